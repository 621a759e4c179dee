/*
 * Declares the gift window and the two small widgets it keeps lists of, one for a favour level
 * point and one for an attribute line. InitUI takes the NPC id, and two selections are then held
 * side by side: an item for the gift panel and a favour level for the reward panel. Public methods
 * change the item, send gifts or show the reward panel, while the read-only accessors expose the
 * current selection and lists. The private refresh methods are split by area, so one part can be
 * redrawn without the others.
 */
#pragma once

// Giving gifts to one sect NPC: its header, the favour bar, the gift panel (the three gift items with the held
// counts, the favour a gift gives, the bonuses of this level and the next, one or ten gifts) and the reward panel
// (the favour levels that carry a reward, with their items and the claim button).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MenPaiNpcHaoGanConfig;
struct ResAttrImpactData;
}  // namespace ResDef

namespace LumoGame {

// This header uses ItemConfigData only through shared_ptr and RewardItemEx only through raw
// pointers, so forward declarations are enough. Code that reads their members has to include the
// full types.
class ItemConfigData;
class RewardItemEx;

// A point carries its own favour level and a callback that takes a level, so one handler can serve
// a whole row of points. The level reads 0 and the callback is empty until they are set.
class MenPaiGiftUILevelPointItem : public UIEventItem<MenPaiGiftUILevelPointItem> {
 public:
  static constexpr const char* kName = "MenPaiGiftUILevelPointItem";

  void Init(uint32_t level, std::function<void(uint32_t)> callback);
  void SetActive(bool selected);
  uint32_t GetHaoGanDuLv() const { return m_haoGanLevel; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgPoint = nullptr;
  uint32_t m_haoGanLevel = 0;
  std::function<void(uint32_t)> m_onClickPointItemCallback;
};

class MenPaiNpcGiftAttrItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiNpcGiftAttrItem";

  void Init(const ResDef::ResAttrImpactData& attr);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textAtr = nullptr;
};

class MenPaiNpcGiftUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiNpcGiftUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void InitUI(uint32_t npcId);

  // The id is stored signed and returned unsigned; it reads 0 as long as no item was selected.
  uint32_t SelectedItem() const { return static_cast<uint32_t>(m_selectItemId); }
  uint32_t SelectedLevel() const { return m_selectHaoGanDuLevel; }
  // Returns a reference to the window's own list, not a copy, so it must not outlive the window
  // and its contents can change with a later refresh.
  const std::vector<std::shared_ptr<ItemConfigData>>& GiftItems() const { return m_cfgCache; }
  // The selected favour level's reward cells.
  const std::vector<RewardItemEx*>& RewardCells() const { return m_rewardRewardPanelItems; }
  void SelectItem(uint32_t itemId);
  void SendGifts(bool ten);
  void ShowRewardPanel();
  int32_t EffectPlays() const { return m_effectPlays; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  // Being const, it can only work out a level; storing the result in m_selectHaoGanDuLevel is up
  // to the caller.
  uint32_t ChooseRewardLevel() const;
  void RefreshHaoGan();
  void RefreshGiftPanel(bool resetSelect);
  void RefreshGiftIcons();
  void RefreshAttrPanel();
  void RefreshRewardPanel();
  void SelectLevel(uint32_t level);
  void MoveLevel(int32_t step);
  void ShowGiftPanel();
  void OnNpcDataChange();
  void OnEquipChange();
  void PlayHaoGanEffect();

  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Image* m_imgNpcOfficer = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textOffice = nullptr;
  engine::ui::Text* m_textNpcDescribe = nullptr;
  engine::ui::Image* m_imgHaoGanState = nullptr;
  engine::ui::Text* m_textHaoGanState = nullptr;
  engine::ui::RectTransform* m_imgProgressBar = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_goGiftNoSelect = nullptr;
  engine::Node* m_goRewardNoSelect = nullptr;
  engine::Node* m_goRewardPanelTabRedNote = nullptr;
  engine::Node* m_goGiftPanel = nullptr;
  engine::Node* m_rectGiftRoot = nullptr;
  engine::Node* m_itemGiftGift = nullptr;
  engine::ui::Text* m_textGiftDesc = nullptr;
  engine::ui::Text* m_textAttrPanelCurName = nullptr;
  engine::Node* m_tfCurAttr = nullptr;
  engine::Node* m_goNextHaoGanDu = nullptr;
  engine::ui::Text* m_textAttrPanelNextName = nullptr;
  engine::Node* m_tfNextAttr = nullptr;
  engine::Node* m_itemCommAttr = nullptr;
  engine::Node* m_goMaxLevelTip = nullptr;
  engine::Node* m_goRewardPanel = nullptr;
  engine::ui::Text* m_textRewardPanelCurName = nullptr;
  engine::Node* m_rectRewardGiftRoot = nullptr;
  engine::Node* m_itemRewardGift = nullptr;
  engine::Node* m_tfLevelPointRoot = nullptr;
  engine::Node* m_itemLevelPoint = nullptr;
  engine::Node* m_btnReceive = nullptr;
  engine::ui::Image* m_imageBtnReceive = nullptr;
  engine::ui::Text* m_textBtnReceive = nullptr;
  engine::Node* m_goReceiveRedNote = nullptr;
  engine::Node* m_goHasReceive = nullptr;
  std::vector<RewardItemEx*> m_rewardGiftPanelItems;
  std::vector<RewardItemEx*> m_rewardRewardPanelItems;
  std::vector<MenPaiGiftUILevelPointItem*> m_itemLevelPointList;
  std::vector<MenPaiNpcGiftAttrItem*> m_currItems;
  std::vector<MenPaiNpcGiftAttrItem*> m_nextItems;
  engine::Node* m_haoGanEffect = nullptr;
  GameTimerPtr m_effectTimer;
  int32_t m_effectPlays = 0;
  // Starts at 0, and a fill width taken as a share of it stays 0 until the real full width is
  // stored.
  float m_proBarMaxWidth = 0;
  uint32_t m_npcId = 0;
  int32_t m_selectItemId = 0;
  uint32_t m_selectHaoGanDuLevel = 1;
  // Favour levels and values are unsigned and can really be 0, so -1 marks "nothing seen yet"
  // without being confused with a real reading.
  int32_t m_lastHaoGanLv = -1;
  int32_t m_lastHaoGanVal = -1;
  // The cached items are shared, so they stay alive as long as this list holds them. The favour
  // rows below are plain pointers to const data, which this window neither changes nor keeps
  // alive.
  std::vector<std::shared_ptr<ItemConfigData>> m_cfgCache;
  std::vector<const ResDef::MenPaiNpcHaoGanConfig*> m_haoGanRewardConfigList;
};

}  // namespace LumoGame
