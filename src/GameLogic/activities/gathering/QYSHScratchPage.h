#pragma once

// The gathering of heroes' scratch-ticket page: three ticket slots scratched with the finger once the server has
// drawn their cards, the one-key scratch of every shown ticket, the prize list, the tickets held, the count-box
// strip with its reward pop-up, and the button to the recharge window.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/commonui/UIEraseMask.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/net/EventGatheringOfHeroes.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

// A prize of the prize list.
class QYSHScartchTicketItem : public RewardItemNew {
 public:
  static constexpr const char* kName = "QYSHScartchTicketItem";

  void SetValue(const net::CSBootyAwardItem& item, engine::ui::ScrollRect* scrollView);

 protected:
  void ScriptGenerator() override;

 private:
  std::optional<net::CSBootyAwardItem> m_item;
};

// One ticket slot. A slot is free, drawing (touched, its request sent), scratching (its card stored, the brush
// set), or finished (the cover gone, its reward window pending or open).
class QYSHScratchTicketItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHScratchTicketItem";

  void SetIndex(uint32_t index) { m_index = index; }
  uint32_t Index() const { return m_index; }
  UIEraseMaskStateEnum CoverState() const { return m_eraseMask.CheckEraseState(); }
  bool IsDrawing() const { return m_drawing; }
  bool IsOneKey() const { return isOneKey; }
  void SetOneKey(bool oneKey) { isOneKey = oneKey; }
  void TakeCard(uint32_t cardId, bool oneKey);
  void HideCover() { m_eraseMask.RefreshOver(); }
  void RestoreCover() { m_eraseMask.RefreshShow(); }
  void OverAction();
  // The touch of a fresh cover asks for its card, once until the answer or the refusal, and never while another
  // scratch is still out.
  void OnTouch();
  const std::vector<RewardItemEx*>& Symbols() const { return m_rewardItems; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void CheckProgress() { m_eraseMask.CheckEraseProgress(); }
  void ShowReward();
  void FitSymbolsUnderCover(size_t count);

  uint32_t m_index = 0;
  bool isOneKey = false;
  bool m_drawing = false;
  UIEraseMask m_eraseMask;
  std::shared_ptr<engine::Texture> m_maskTexture;
  engine::Node* m_rectBottom = nullptr;
  engine::Node* m_rectTopSTBG = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_rectRushArea = nullptr;
  std::vector<RewardItemEx*> m_rewardItems;
  GameTimerPtr m_gameTimer;
  GameTimerPtr m_awardShowTime;
};

class QYSHBoxCumuPageItem : public UIEventItem<QYSHBoxCumuPageItem> {
 public:
  static constexpr const char* kName = "QYSHBoxCumuPageItem";

  void SetEntry(const net::CSScratchTicketCntCfgEntry& entry);
  void RefreshState();
  const net::CSScratchTicketCntCfgEntry& Entry() const { return m_cfgEntry; }
  bool IsGlowing() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickBox();

  net::CSScratchTicketCntCfgEntry m_cfgEntry;
  engine::ui::Image* m_imgBox = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_goEffect = nullptr;
};

// The strip of count boxes under the tickets: a bar filled by the tickets used.
class QYSHBoxCumuPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHBoxCumuPage";

  float Fill() const;
  const std::vector<QYSHBoxCumuPageItem*>& Boxes() const { return m_itemList; }
  // The bar's fill for u tickets used against the boxes' counts.
  static float FillFor(uint32_t used, const std::vector<int32_t>& counts);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void UpdateCumuData();

  std::vector<QYSHBoxCumuPageItem*> m_itemList;
  float m_boxNodeWidth = 0;
  engine::ui::Image* m_imgslider = nullptr;
  engine::Node* m_rectBoxNode = nullptr;
  engine::Node* m_itemCntAward = nullptr;
  engine::ui::Text* m_textAllCount = nullptr;
};

class QYSHScartchTicketBoxTipItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHScartchTicketBoxTipItem";

  void SetItem(const net::CSBootyAwardItem& item);

 protected:
  void ScriptGenerator() override;

 private:
  RewardItemEx* m_RewardItem = nullptr;
  engine::Node* m_tfIcon = nullptr;
  engine::Node* m_itemRewardItem = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

// The pop-up listing a count box's rewards.
class QYSHScartchTicketBoxTip : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QYSHScartchTicketBoxTip";

  void SetValue(const net::CSBootyAwardList& awards, float posX);
  // The pop-up's x for the number of items shown.
  static float ClampX(float posX, size_t items);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goPanel = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemBoxAward = nullptr;
  std::vector<QYSHScartchTicketBoxTipItem*> luckWheelBoxTipItems;
};

class QYSHScartchTicketPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "QYSHScartchTicketPage";

  const std::vector<QYSHScratchTicketItem*>& Tickets() const { return m_stItems; }
  uint32_t TicketsHeld() const { return currScartchtIicketNum; }
  QYSHBoxCumuPage* BoxStrip() const { return m_qyshBoxCumuPage; }
  QYSHScartchTicketBoxTip* BoxTip() const { return m_boxTipPage; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UpdateScartchTicketNum();
  void UpdateCardShow();
  void ShowsScartchTicketAllAward();
  void ShowPayHint();
  void OnDataChanged();
  void OnAwardDataChanged(uint32_t index, uint32_t cardId, bool isOneKey);
  void OnCheckCurrIsAwardShow();
  void OnShowBoxTip(const net::CSBootyAwardList& awards, float posX);
  void OnOneKey();
  void OnCloseArea();
  void ShowOneKeyReward();
  void OnTicketIcon();

  std::vector<QYSHScratchTicketItem*> m_stItems;
  std::vector<QYSHScartchTicketItem*> m_rewardItems;
  uint32_t currScartchtIicketNum = 0;
  QYSHBoxCumuPage* m_qyshBoxCumuPage = nullptr;
  QYSHScartchTicketBoxTip* m_boxTipPage = nullptr;
  GameTimerPtr m_maskTime;
  GameTimerPtr m_oneKeyTime;
  engine::Node* m_itemAward = nullptr;
  engine::ui::ScrollRect* m_scrollLeftAward = nullptr;
  engine::Node* m_tfLeftAwardNode = nullptr;
  engine::ui::Text* m_textSTHint = nullptr;
  engine::ui::Text* m_textSTNum = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  engine::Node* m_btnSTCloseArea = nullptr;
  engine::Node* m_tfSTContnetNode = nullptr;
  engine::Node* m_itemST = nullptr;
  engine::Node* m_goNullBG = nullptr;
};

}  // namespace LumoGame
