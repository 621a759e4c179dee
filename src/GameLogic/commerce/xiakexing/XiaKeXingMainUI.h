#pragma once

// The season pass window: the round's time left, the pass level and points, one row per pass level with its normal
// award on the left and its token award on the right, claim one or all, and the way to the token purchase. Its
// controller opens it, and the purchase window, on the events of IXiaKeXingUI.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/net/EventRecall.h"
#include "Support/Ref.h"

namespace engine::ui {
class Image;
class Outline;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class UIEffectGo;

// One award cell: the reward icon with the claimed, claimable and token-locked marks, the glow of an unclaimed token
// award and the frame of a claimable award.
class XiaKeXingMainUIItem : public RewardItemEx {
 public:
  static constexpr const char* kName = "XiaKeXingMainUIItem";

  void SetData(const net::CSXiaKeXingConfigEntry* entry, net::XiaKeXingAwardType awardType);
  // Level 1's token cell: the token itself, which opens the purchase window.
  void SetSpecial();
  void SetMaskActive(bool active);

  bool Claimed() const { return m_claimed; }
  bool Claimable() const { return m_claimable; }
  bool Locked() const;
  bool Glowing() const;
  bool Framed() const;

 protected:
  void BindMemberProperty() override;
  void OnDestroy() override;

 private:
  void SetEffect(UIEffectGo*& effect, engine::Node* root, uint32_t effectId, bool show);
  void OnClickCell();

  engine::Node* m_goHadGet = nullptr;
  engine::Node* m_goCanGet = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_goSpecial = nullptr;
  engine::Node* m_goMask = nullptr;
  engine::Node* m_tfEffectGuangRoot = nullptr;
  engine::Node* m_tfEffectKuangRoot = nullptr;
  UIEffectGo* m_guangEffect = nullptr;
  UIEffectGo* m_kuangEffect = nullptr;
  uint32_t m_level = 0;
  net::XiaKeXingAwardType m_awardType = net::XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL;
  bool m_special = false;
  bool m_claimed = false;
  bool m_claimable = false;
  net::CSBootyAwardItem m_first{};
  bool m_hasItem = false;
};

// One pass level: the progress lines above and below its badge, the current-level mark and the two award cells.
class XiaKeXingMainUIItemGroup : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "XiaKeXingMainUIItemGroup";

  void SetData(const net::CSXiaKeXingConfigEntry* entry, size_t count);
  void SetItemData(bool isLeft, const net::CSXiaKeXingConfigEntry* entry, bool isSpecial);

  XiaKeXingMainUIItem* LeftItem() const { return m_leftItem; }
  XiaKeXingMainUIItem* RightItem() const { return m_rightItem; }
  engine::Node* CurrentMark() const { return m_imgLine; }

 protected:
  void BindMemberProperty() override;

 private:
  engine::Node* m_goProcessUp = nullptr;
  engine::ui::Image* m_imgUp = nullptr;
  engine::Node* m_goProcessDown = nullptr;
  engine::ui::Image* m_imgDown = nullptr;
  engine::ui::Image* m_imgLv = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::Node* m_imgLine = nullptr;
  XiaKeXingMainUIItem* m_leftItem = nullptr;
  XiaKeXingMainUIItem* m_rightItem = nullptr;
};

class XiaKeXingMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "XiaKeXingMainUI";
  static constexpr float kRowHeight = 165;

  void RefreshUI(bool focusFristCanGet);
  void RefreshTime();

  const std::vector<XiaKeXingMainUIItemGroup*>& Rows() const { return m_itemGroups; }
  engine::Node* RewardRoot() const { return m_rewardRect; }
  engine::Node* TipsPanel() const { return m_goTips; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void RefreshGetAllBtn();
  void OnDataChange() { RefreshUI(false); }
  void OnClickRule();
  void OnClickBuyToken();
  void OnClickGetAll();

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::ui::Text* m_textTimeLeft = nullptr;
  engine::Node* m_imgProgressBkg = nullptr;
  engine::Node* m_imgProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::ui::Text* m_textLv = nullptr;
  engine::Node* m_goTips = nullptr;
  engine::Node* m_rectAward = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::Node* m_btnGetAll = nullptr;
  engine::ui::Image* m_imgGetAll = nullptr;
  engine::ui::Outline* m_otlnGetAll = nullptr;
  engine::Node* m_rewardRect = nullptr;
  float m_rectX = 0;
  float m_maxProgressW = 0;
  std::vector<XiaKeXingMainUIItemGroup*> m_itemGroups;
  std::vector<net::CSXiaKeXingConfigEntry> m_cacheCfgs;
  GameTimerPtr m_gameTimer;
};

class XiaKeXingUIController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowXiaKeXingMainUI();
  void ShowBuyXiaKeLingUI();
};

}  // namespace LumoGame
