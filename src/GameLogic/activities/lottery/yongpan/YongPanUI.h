#pragma once

// The layered wheel's window: six layers of prizes with the player's layer marked, the draw buttons (one, five
// and ten, the single draw free when the server says so), the activity's and the free draw's countdowns, the
// latest draws, and the presentation: a highlight runs round the current layer's prizes, slows and stops on the
// drawn prize, then the reward window opens. The rounds strip along the bottom is in YongPanRounds.h.

#include <cstdint>
#include <vector>

#include "GameLogic/activities/lottery/WheelSteps.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/net/ActivityPeakDraw.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class YongPanDataMgr;
class YongPanRoundsAwardItem;
class YongPanRoundsBoxTipsUI;

// A prize of a layer: the reward icon with the ladder mark and the highlight.
class YongPanLayerRewardItem : public RewardItemEx {
 public:
  static constexpr const char* kName = "YongPanLayerRewardItem";
  void Refresh(bool isJinJi);
  void RefreshFinalReward(bool isFinal);
  // The highlight flashes on and fades out over 0.2 s.
  void SetSelectAlpha();
  bool JinJiShown() const;
  float SelectAlpha() const;

 protected:
  void BindMemberProperty() override;
  void OnCreate() override;

 private:
  engine::Node* m_imgJinJi = nullptr;
  engine::ui::Image* m_imgSel = nullptr;
  engine::ui::Image* m_imgFrame = nullptr;
  int m_tween = 0;
};

// One layer: its prizes, the current-layer marker, and the presentation of a draw made on it.
class YongPanLayerItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "YongPanLayerItem";
  using StepData = WheelStep;
  static constexpr float m_durationVal = 0.01f;
  static constexpr int32_t m_loopTimes = 1;
  static constexpr int32_t m_startLoopTime = 2;
  static constexpr float m_startDur = 0.02f;
  // The steps of a presentation over `count` prizes from `start` to `target`.
  static std::vector<StepData> BuildSteps(int32_t count, int32_t start, int32_t target);

  void Refresh(int32_t maxLayer, int32_t layer);
  void ShowReward(int32_t layer);
  void SetCurrent(bool current);
  void SetJumpAnim(bool on) { m_isJumpAnim = on; }
  void StartTurn();
  int32_t Layer() const { return m_layer; }
  bool IsCurrent() const;
  bool IsTurning() const { return m_isTurning; }
  const std::vector<StepData>& Steps() const { return m_pieceList; }
  const std::vector<YongPanLayerRewardItem*>& Awards() const { return m_awardItems; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void SetWheelTurning();
  void DoAfterEndTurn();

  int32_t m_layer = 0;
  int32_t m_maxLayer = 6;
  bool m_init = false;
  std::vector<YongPanLayerRewardItem*> m_awardItems;
  std::vector<StepData> m_pieceList;
  int32_t m_targetIndex = -1;
  float m_time = 0;
  bool m_isTurning = false;
  size_t m_playIdx = 0;
  bool m_isJumpAnim = false;
  engine::Node* m_goScrollViewReward = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemTemplate = nullptr;
  engine::Node* m_rectSelPanel = nullptr;
  engine::Node* m_rectFinalAwardParent = nullptr;
};

// One line of the latest draws.
class YongPanRecordInfo : public UIWindowWidget {
 public:
  static constexpr const char* kName = "YongPanRecordInfo";
  void SetText(const std::string& text);
  std::string Text() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textInfo = nullptr;
};

class YongPanUI : public UIWindow {
 public:
  static constexpr const char* kName = "YongPanUI";
  static constexpr int32_t kLayerCount = 6;
  // The rounds bar: each box owns an equal share, filled linearly from the previous box's rounds to its own.
  static float RoundsProgress(int32_t rounds, const std::vector<int32_t>& thresholds);

  void Refresh();
  void RefreshRoundsAwards();
  void SetCloseBtnActive(bool on);
  bool CloseBtnActive() const;
  const std::vector<YongPanLayerItem*>& Layers() const { return m_layerItemList; }
  const std::vector<YongPanRecordInfo*>& Records() const { return m_recordList; }
  const std::vector<YongPanRoundsAwardItem*>& RoundsBoxes() const { return m_roundsAwardItems; }
  YongPanRoundsBoxTipsUI* BoxTip() const { return m_boxTipPage; }
  float RoundsValue() const;
  bool FreeToRoll() const { return m_isFreeToRoll; }
  std::string PlayOneText() const;
  bool RedPointShown() const;
  void OnClickPlayOne();
  void OnClickPlayFive();
  void OnClickPlayTen();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnDataChanged();
  void RefreshFree();
  void RefreshRecordInfo();
  void RefreshLayer();
  void FollowLayer();
  void SetTimeText();
  void StartTimer();
  void UpdateTime();
  void ShowFreeTime();
  void StartTurn();
  void EndTurn();
  void ShowBoxTip(const net::CSBootyAwardList& list, float posX);
  void OnToggleJumpAnim(bool on);
  void OnClickCloseReward();
  void OnClickTip();
  void OnClickHuoJiang();
  bool RefuseWhileTurning();
  void UpdateSliderProgress();

  YongPanDataMgr* ypDataMgr = nullptr;
  std::vector<YongPanLayerItem*> m_layerItemList;
  std::vector<YongPanRecordInfo*> m_recordList;
  std::vector<YongPanRoundsAwardItem*> m_roundsAwardItems;
  YongPanRoundsBoxTipsUI* m_boxTipPage = nullptr;
  bool m_isFreeToRoll = false;
  int32_t m_curLayer = 0;
  int32_t CurrShowRewardLayer = 0;
  bool m_init = false;
  bool m_inited = false;
  GameTimerPtr m_gameTimer;
  int64_t m_recoverTime = 0;
  int64_t m_resetFreeTime = 0;

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::ui::Button* m_btnClose = nullptr;
  engine::Node* m_btnCloseReward = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Toggle* m_toggleJumpAnim = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goTextItem = nullptr;
  engine::ui::Text* m_textPlayOne = nullptr;
  engine::Node* m_goCost_One = nullptr;
  engine::ui::Image* m_imgCostIcon_One = nullptr;
  engine::ui::Text* m_textCost_One = nullptr;
  engine::Node* m_goFree_One = nullptr;
  engine::ui::Text* m_textFreeTime_One = nullptr;
  engine::Node* m_goRedPoint = nullptr;
  engine::Node* m_goCost_Five = nullptr;
  engine::ui::Image* m_imgCostIcon_Five = nullptr;
  engine::ui::Text* m_textCost_Five = nullptr;
  engine::ui::Image* m_imgCostIcon_Ten = nullptr;
  engine::ui::Text* m_textCost_Ten = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textRoundsCnt = nullptr;
  engine::Node* m_tfBoxNode = nullptr;
  engine::Node* m_itemBox = nullptr;
  engine::Node* m_itemBoxInfo = nullptr;
};

}  // namespace LumoGame
