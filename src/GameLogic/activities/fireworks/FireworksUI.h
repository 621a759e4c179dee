#pragma once

// The fireworks lottery's main window: nine eggs, the fireworks held and the draw buttons, the two running
// totals with the stage boxes along a progress bar, the selected stage's rewards and the time left. A draw steps
// a highlight over the eggs that slows and stops on the won cell, then shows the rewards. Its controller opens it
// and its two secondary windows.

#include <cstdint>
#include <vector>

#include "GameLogic/activities/lottery/WheelSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/TextDefine.h"

namespace engine::ui {
class HorizontalOrVerticalLayoutGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class FireWorksBoxTip;
class FireworksEggItem;
class StageBoxItem;

class FireworksUI : public UIWindow {
 public:
  static constexpr const char* kName = "FireworksUI";
  static constexpr int32_t kEggCount = 9;

  using StepData = WheelStep;
  // The steps of a draw that starts on egg `start` and stops on egg `target`: two fast passes over egg 0, then a
  // slowing lap, then four beats on the target.
  static std::vector<StepData> BuildSteps(int32_t start, int32_t target);
  // The fill of the progress bar for server total `total` against the stages' server targets, with boxes of width
  // `boxWidth` spaced `spacing` apart on a bar `barWidth` long: the fill reaches a box's centre with its target.
  static float ProgressValue(uint32_t total, const std::vector<uint32_t>& targets, float boxWidth, float spacing,
                             float barWidth);

  void RefreshStageReward(uint32_t stageIdx, bool isClickBox);
  uint32_t CurSelectStageIdx() const { return m_curSelectStageIdx; }
  bool IsTurning() const { return m_isTurning; }
  const std::vector<StepData>& Steps() const { return m_pieceList; }
  int32_t TargetIndex() const { return m_targetIndex; }
  const std::vector<StageBoxItem*>& StageBoxes() const { return m_stageBoxItems; }
  FireWorksBoxTip* BoxTip() const { return m_boxTip; }
  float Progress() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool RefuseWhileTurning(ResDef::TextDefine tip) const;
  void OnClickTip();
  void OnClickClose();
  void OnClickJumpAni();
  void OnClickBoxReward();
  void OnClickGetFire();
  void OnClickPlayOne();
  void OnClickPlayTen();
  void Draw(uint32_t count);
  void Refresh();
  void OnDataChange();
  void RefreshEggInfo();
  void ShowStageProcess();
  void RefreshStageRewardBtn();
  void RefreshCost();
  void RefreshRedNode();
  void StartTimer();
  void UpdateTime();
  void DrawTime();
  void StartAnimPrepare();
  void SetWheelTurning();
  void PlayTuringAnimAnimation();
  void ShowAwards();

  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goBoxInfo = nullptr;
  engine::Node* m_btnBoxReward = nullptr;
  engine::ui::Text* m_textSvrTotalFireNum = nullptr;
  engine::ui::Text* m_textPersonTotalFireNum = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Text* m_textTotal = nullptr;
  engine::ui::Text* m_textPerson = nullptr;
  engine::Node* m_imgGou = nullptr;
  engine::ui::Text* m_textAllServAward = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::Node* m_tfBoxNode = nullptr;
  engine::Node* m_itemBox = nullptr;
  engine::ui::Text* m_textTotalFireNum = nullptr;
  engine::ui::Image* m_imgTotalFireIcon = nullptr;
  engine::Node* m_goRedNote = nullptr;
  engine::ui::Image* m_imgCostIcon_One = nullptr;
  engine::ui::Text* m_textCost_One = nullptr;
  engine::Node* m_goRedNoteOne = nullptr;
  engine::ui::Text* m_textPlayTenNum = nullptr;
  engine::ui::Image* m_imgCostIcon_Ten = nullptr;
  engine::ui::Text* m_textCost_Ten = nullptr;
  engine::Node* m_goRedNoteTen = nullptr;

  std::vector<FireworksEggItem*> m_eggItems;
  std::vector<StageBoxItem*> m_stageBoxItems;
  FireWorksBoxTip* m_boxTip = nullptr;
  uint32_t m_curSelectStageIdx = 0;
  std::vector<StepData> m_pieceList;
  int32_t m_targetIndex = -1;
  float m_time = 0;
  bool m_isTurning = false;
  size_t m_playIdx = 0;
  bool m_init = false;
  bool m_inited = false;
  bool m_inGrace = false;
  int64_t m_recoverTime = 0;
  GameTimerPtr m_gameTimer;
  float m_itemBoxSize = 0;
  engine::ui::HorizontalOrVerticalLayoutGroup* m_horizontal = nullptr;
  engine::ui::RectTransform* m_sliderRect = nullptr;
};

class FireworksUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowFireworksGetGoodsUI();
  void ShowFireworksChanceUI();
  void ShowFireworksUI();
};

}  // namespace LumoGame
