#pragma once

// The choose-your-pool draw window: a start page at the first visit, then the board of thirteen grids with the
// rewards chosen for them, the draw buttons with their prices or the free draw's countdown, the progress stages
// along a bar, the latest winner and the activity's countdown. A draw runs a light three times round the grids,
// lifts the hit grids into a result row and then opens the reward window with the offer to draw again.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/ActivityTimeLuck.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;

// One grid of the board, made on a slot.
class DiyTreasuryAwardItem : public UIEventItem<DiyTreasuryAwardItem> {
 public:
  static constexpr const char* kName = "DiyTreasuryAwardItem";
  // The frame of an item of `quality`: the centre grid (grid 1) has frames of its own; none above quality 7.
  static std::string FrameOf(uint32_t gridId, uint32_t quality);

  void RefreshUI(uint32_t gridId, uint32_t awardType);
  void ShowAnimation(bool show);
  void ShowGetAnimation(bool show);
  uint32_t GridId() const { return m_gridId; }
  bool HasItem() const { return m_hasItem; }
  const net::CSBootyAwardItem& BootyAward() const { return m_bootyAward; }
  bool LightShown() const;
  bool HitShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickItem();

  uint32_t m_gridId = 0;
  bool m_hasItem = false;
  net::CSBootyAwardItem m_bootyAward;
  engine::Node* m_tfItemRoot = nullptr;
  engine::ui::Image* m_imgQuality = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_tfshansuo = nullptr;
  engine::Node* m_tfget = nullptr;
};

// One progress stage: its reward, the draws it needs and its state.
class DiyTreasuryProgressItem : public UIEventItem<DiyTreasuryProgressItem> {
 public:
  static constexpr const char* kName = "DiyTreasuryProgressItem";
  void RefreshUI(const net::CSTimeLuckProgressCfgEntry& entry);
  const net::CSTimeLuckProgressCfgEntry& Entry() const { return m_entry; }
  void OnPress();

 protected:
  void ScriptGenerator() override;

 private:
  net::CSTimeLuckProgressCfgEntry m_entry;
  RewardItemEquip* m_equipItem = nullptr;
  engine::Node* m_goShine = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_tfEffect = nullptr;
  engine::Node* m_goSelect = nullptr;
  engine::Node* m_goGot = nullptr;
  engine::ui::Image* m_imgPoint = nullptr;
  engine::ui::Text* m_textGetCnt = nullptr;
};

// The latest winner's line.
class DiyTreasuryWinnerItem : public UIEventItem<DiyTreasuryWinnerItem> {
 public:
  static constexpr const char* kName = "DiyTreasuryWinnerItem";
  void RefreshUI(const std::string& name, const net::CSBootyAwardItem& item);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textDice = nullptr;
  engine::ui::Text* m_textAward = nullptr;
};

class DiyTreasuryUI : public UIWindow {
 public:
  static constexpr const char* kName = "DiyTreasuryUI";
  static constexpr size_t kSlotCount = 13;
  static constexpr float kTurnTimeInterval = 3.1f;
  static constexpr int32_t kTurnNum = 3;
  static constexpr float kEndTimeInterval = 2.3f;
  static constexpr float kMaxLineLenght = 518;
  static constexpr float kLineLenghtOffset = 10;

  // The progress bar's length for `allCnt` draws against the stages' counts, `current` being the index of the
  // stage the bar runs towards.
  static float LineLength(const std::vector<uint32_t>& stages, size_t current, uint32_t allCnt);

  void RefreshUI();
  bool IsAnimationPlay() const { return isAnimationPlay; }
  DiyTreasuryAwardItem* AwardItem(uint32_t gridId) const;
  const std::vector<DiyTreasuryProgressItem*>& ProgressItems() const { return m_progressItems; }
  float LineValue() const;
  float ItemIntervalTime() const { return m_itemIntervalTime; }
  bool ResultRowShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnClickStart();
  void OnClickDiy();
  void OnToggleAnima(bool on);
  void OnClickRule();
  void OnClickRecord();
  void OnClickOne();
  void OnClickXCnt();
  bool CanPay(const net::CSTimeLuckLotteryTypeCfgEntry& kind) const;
  void RefreshPages();
  void RefreshCosts();
  static void RebuildCostLayout(engine::ui::Text& amount);
  void RefreshBaseAwardUI();
  void UpdateActivityTime();
  void TickActivityTime();
  void UpdateFreeTime();
  void TickFreeTime();
  void RefreshProgressAwardUI();
  void RefreshLineInfo();
  void RefreshWinnerInfo();
  void OnAwardResult(uint32_t count, std::vector<uint32_t> hits);
  void StepLight(float now);
  void EndLight();
  void StartResultRow();
  void EndAnimation();
  DiyTreasuryAwardItem* ItemAt(size_t gridIndex) const;

  engine::Node* m_rectLayout = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_goStrart = nullptr;
  engine::ui::Text* m_textStartTime = nullptr;
  engine::Node* m_btnStartClose = nullptr;
  engine::Node* m_goBg = nullptr;
  engine::Node* m_tfLuckAwardRoot = nullptr;
  engine::Node* m_tfAnimaEffect = nullptr;
  engine::ui::Text* m_textLuckNum = nullptr;
  engine::ui::Toggle* m_toggleAnima = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfWinnerRoot = nullptr;
  engine::Node* m_itemWinner = nullptr;
  engine::ui::Image* m_imgLineValue = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::ui::Text* m_textCumulative = nullptr;
  engine::ui::Text* m_textBtnOne = nullptr;
  engine::ui::Text* m_textFreeTime = nullptr;
  engine::Node* m_goCostLayout = nullptr;
  std::optional<bool> m_shownFree;  // the single draw's button as last laid out
  engine::ui::Image* m_imgOneCost = nullptr;
  engine::ui::Text* m_textOneCost = nullptr;
  engine::ui::Image* m_imgXCntCost = nullptr;
  engine::ui::Text* m_textXCntCost = nullptr;
  engine::Node* m_btnClose = nullptr;
  engine::Node* m_goGotAwawdLayout = nullptr;
  engine::Node* m_tfLuckGotAwardRoot = nullptr;

  std::vector<engine::Node*> m_objItemList;
  std::map<uint32_t, DiyTreasuryAwardItem*> m_awardItems;
  std::vector<DiyTreasuryProgressItem*> m_progressItems;
  std::vector<DiyTreasuryWinnerItem*> m_winnerItems;
  std::vector<uint32_t> result;
  std::vector<net::CSTimeLuckActBaseCfgEntry> m_baseCfg;
  bool isAnimationPlay = false;
  float phaseTime = 0;
  float m_itemIntervalTime = 0;
  size_t gridIndex = 0;
  int32_t itemTimeIndex = 1;
  bool m_isTurnAnimationClose = false;
  bool m_isEndAnimationStart = false;
  bool m_isEndAnimationClose = false;
  GameTimerPtr m_activityTimer;
  GameTimerPtr m_freeTimer;
  // Where each hit grid's widget sat on the board while it is lifted into the result row.
  struct Home {
    engine::Transform* parent = nullptr;
    engine::Vec2 anchorMin, anchorMax, position, size;
  };
  std::map<uint32_t, Home> m_homes;
};

}  // namespace LumoGame
