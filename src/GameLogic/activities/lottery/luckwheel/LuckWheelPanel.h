#pragma once

// A lucky wheel's page: the cells round the wheel, the pointer that turns to the hit cell, the boxes of
// cumulative turns on their bar, the turns taken and the final-reward line; the charge wheel adds its turns
// left. The reward window's again button spins once more through the page's own checks.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/net/ActivityTurntable.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class UIEffectGo;

class LuckWheelItem : public RewardItemNew {
 public:
  static constexpr const char* kName = "LuckWheelItem";
  void SetValue(const net::CSTurnTableCellEntry& cell);
  uint32_t CellId() const { return m_CellId; }

 protected:
  void BindMemberProperty() override;

 private:
  void OnClickCell();
  void ReplaceQualityEffect(int32_t quality);

  engine::ui::Image* m_imgSelect = nullptr;
  engine::ui::Text* m_textAwardType = nullptr;
  engine::Node* m_tfEffectRoot = nullptr;
  uint32_t m_CellId = 0;
  net::CSTurnTableCellEntry m_curEntry;
  UIEffectGo* m_effectGoQuality = nullptr;
};

class LuckWheelBoxTipItem;

class LuckWheelBoxTip : public UIWindowWidget {
 public:
  static constexpr const char* kName = "LuckWheelBoxTip";
  static float PanelX(size_t index);
  void SetValue(const net::CSTurnTableBoxBootyCfgEntry& row, size_t index);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goPanel = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<LuckWheelBoxTipItem*> luckWheelBoxTipItems;
};

class LuckWheelBox : public UIWindowWidget {
 public:
  static constexpr const char* kName = "LuckWheelBox";
  void SetValue(const net::CSTurnTableBoxBootyCfgEntry& row, size_t index, LuckWheelBoxTip* tip);
  bool IsCanGet() const { return isCanGet; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickBox();

  engine::ui::Image* m_imgBox = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_goReceive = nullptr;
  engine::Node* m_tfEffectRoot = nullptr;
  // The claimable glow; its object may arrive after the box is made, and keeps the handle's scale and state.
  UIEffectGo* m_effect = nullptr;
  LuckWheelBoxTip* m_luckWheelBoxTip = nullptr;
  std::optional<net::CSTurnTableBoxBootyCfgEntry> m_curBoxData;
  bool isCanGet = false;
  size_t m_curIndex = 0;
};

class LuckWheelPanelBase : public ChildPageBase {
 public:
  static constexpr const char* kName = "LuckWheelPanelBase";
  // The bar gives each box a fifth; past the last box it runs on towards twice its need.
  static float Progress(uint32_t total, const std::vector<uint32_t>& needs);
  // The pointer's end angle for a hit in `index` after a stop at `lastAngle`, and the degrees it turns.
  static float TargetAngle(int32_t index);
  static float TurnDegrees(float targetAngle, float lastAngle);

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void OnClickPlayOneBtn();
  void OnClickPlayTenBtn();
  uint32_t Kind() const { return m_curTurnTableType; }
  bool IsTurning() const { return m_isTurning; }
  float LastAngle() const { return m_lastAngle; }
  const std::vector<LuckWheelItem*>& Cells() const { return m_LuckWheelItems; }
  const std::vector<LuckWheelBox*>& Boxes() const { return m_luckWheelBoxes; }
  float Fill() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnHidden() override;
  virtual void RefreshOther() {}

  engine::ui::Text* m_textTip = nullptr;
  uint32_t m_curTurnTableType = 0;

 private:
  void Refresh();
  void SetTurnWheelPanel();
  void SetBox();
  void SetProgress();
  void SetTipInfo();
  void OnTurnTableSucc(const net::CSTurntableTurnRes& res);
  void StartPointRotate();
  void OnRotateDone();
  void SetAwardUI();
  bool SkipFlag() const;
  LuckWheelBoxTip* SharedTip() const;
  bool RefuseSpin() const;

  engine::Node* m_tfItemNode = nullptr;
  engine::Node* m_tfPoint = nullptr;
  engine::Node* m_tfCloneItemNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::Node* m_tfBoxNode = nullptr;
  engine::Node* m_goBox = nullptr;
  engine::ui::Text* m_textTotalCnt = nullptr;
  std::vector<LuckWheelItem*> m_LuckWheelItems;
  std::vector<LuckWheelBox*> m_luckWheelBoxes;
  bool m_isJumpAnima = false;
  std::optional<net::CSTurntableTurnRes> m_curTurnResult;
  int32_t m_currentAwardIndex = 0;
  float m_lastAngle = 0;
  float m_targetAngle = 0;
  bool m_isTurning = false;
  int m_tween = 0;
};

class DarenWheelPanel : public LuckWheelPanelBase {
 public:
  static constexpr const char* kName = "DarenWheelPanel";
};

class ChargeWheelPanel : public LuckWheelPanelBase {
 public:
  static constexpr const char* kName = "ChargeWheelPanel";

 protected:
  void ScriptGenerator() override;
  void RefreshOther() override;

 private:
  engine::ui::Text* m_textChargeTurns = nullptr;
};

}  // namespace LumoGame
