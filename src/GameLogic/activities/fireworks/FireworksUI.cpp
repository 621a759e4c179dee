/*
 * Runs the main fireworks window: the eggs, the stage boxes with their progress bar, the countdown
 * and the draw animation. Data events lead to Refresh, which redraws from FireworksDataMgr, while
 * clicks go out as requests through FireworksNetMgr. A successful draw raises ChouJiangSuccess,
 * which either shows the rewards at once or builds a list of steps that OnUpdate plays frame by
 * frame before showing them. m_isTurning spans that animation and blocks the buttons meanwhile.
 * The selected stage, m_curSelectStageIdx, is shared by the boxes, the claim button and the target
 * texts. The controller at the end opens the windows on request events.
 */
#include "GameLogic/activities/fireworks/FireworksUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fireworks/FireworksChanceUI.h"
#include "GameLogic/activities/fireworks/FireworksDataMgr.h"
#include "GameLogic/activities/fireworks/FireworksGetGoodsUI.h"
#include "GameLogic/activities/fireworks/FireworksNetMgr.h"
#include "GameLogic/activities/fireworks/FireworksWidgets.h"
#include "GameLogic/activities/lottery/WheelSteps.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFireworksUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

using ResDef::TextDefine;

enum class AdType : int32_t;

namespace {

constexpr int32_t kAdTypeSignReward = 9;

FireworksDataMgr& FwData() { return FireworksDataMgr::Instance(); }
bool FwOpen() { return FireworksDataMgr::IsOpen(); }

std::string Thousands(uint32_t value) { return TextConfigMgr::Instance().GetThousandFormatStr(value); }

// "reached/target", the reached part coloured by whether it has reached the target.
std::string AgainstTarget(uint32_t reached, uint32_t target) {
  // Equality counts as reached: 999 of 1000 takes the first colour, 1000 of 1000 the second. The
  // target part keeps one colour either way.
  return lumo::Format(reached < target ? "<color=#ffd06c>{0}</color>" : "<color=#9dfbcd>{0}</color>",
                      Thousands(reached)) +
         "/" + lumo::Format("<color=#efe2c2>{0}</color>", Thousands(target));
}

}  // namespace

// ---- Rules ----

std::vector<FireworksUI::StepData> FireworksUI::BuildSteps(int32_t start, int32_t target) {
  return BuildWheelSteps(kEggCount, start, target);
}

// A target equal to the one before it counts as reached at once.
float FireworksUI::ProgressValue(uint32_t total, const std::vector<uint32_t>& targets, float boxWidth, float spacing,
                                 float barWidth) {
  // The result is a fraction of the bar, 0 to 1. Targets are expected in ascending order.
  // Returning 1 from the last target on also guarantees that the search below stops at a valid
  // index.
  if (targets.empty() || barWidth <= 0) return 0;
  if (total >= targets.back()) return 1;
  // Marks sit at box centres: the first is half a box from the left, and each later one is a box
  // plus a gap further. With boxes of 100, a gap of 20, a bar of 220 and targets 100 and 300, a
  // total of 50 fills 25, about 0.11. A total of 200 passes one target and is halfway to the next,
  // so it fills 50 + 120 * 0.5 = 110, which is 0.5.
  const float half = boxWidth / 2;
  const float step = boxWidth + spacing;
  size_t i = 0;
  while (i < targets.size() && targets[i] <= total) ++i;
  float filled = 0;
  if (i == 0) {
    filled = targets[0] == 0 ? half : half * static_cast<float>(total) / static_cast<float>(targets[0]);
  } else {
    const uint32_t span = targets[i] - targets[i - 1];
    const float part = span == 0 ? 1 : static_cast<float>(total - targets[i - 1]) / static_cast<float>(span);
    filled = half + static_cast<float>(i - 1) * step + step * part;
  }
  // The bar's width comes from the layout and need not match the boxes' combined width, so the
  // fraction is held within the slider's range.
  return std::clamp(filled / barWidth, 0.0f, 1.0f);
}

// ---- Binding ----

void FireworksUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goBoxInfo, "m_rectContainer/m_goBoxInfo");
  Bind(m_btnBoxReward, "m_rectContainer/m_goBoxInfo/m_btnBoxReward");
  Bind(m_textSvrTotalFireNum, "m_rectContainer/bgNode/TotalFire/svrTotal/m_textSvrTotalFireNum");
  Bind(m_textPersonTotalFireNum, "m_rectContainer/bgNode/TotalFire/personTotal/m_textPersonTotalFireNum");
  Bind(m_textTime, "m_rectContainer/bgNode/LeftTime/m_textTime");
  Bind(m_textTotal, "m_rectContainer/BottomNode/FireNum/total/m_textTotal");
  Bind(m_textPerson, "m_rectContainer/BottomNode/FireNum/person/m_textPerson");
  Bind(m_imgGou, "m_rectContainer/BottomNode/m_btnJumpAni/m_imgGou");
  Bind(m_textAllServAward, "m_rectContainer/boxPanel/imgLine/m_textAllServAward");
  Bind(m_sliderProgress, "m_rectContainer/boxPanel/m_sliderProgress");
  Bind(m_tfBoxNode, "m_rectContainer/boxPanel/m_tfBoxNode");
  Bind(m_itemBox, "m_rectContainer/boxPanel/m_tfBoxNode/m_itemBox");
  Bind(m_textTotalFireNum, "m_rectContainer/ButtonNode/m_btnGetFire/m_textTotalFireNum");
  Bind(m_imgTotalFireIcon, "m_rectContainer/ButtonNode/m_btnGetFire/iconBg/m_imgTotalFireIcon");
  Bind(m_goRedNote, "m_rectContainer/ButtonNode/m_btnGetFire/m_goRedNote");
  Bind(m_imgCostIcon_One, "m_rectContainer/ButtonNode/m_btnPlayOne/costOne/m_imgCostIcon_One");
  Bind(m_textCost_One, "m_rectContainer/ButtonNode/m_btnPlayOne/costOne/m_textCost_One");
  Bind(m_goRedNoteOne, "m_rectContainer/ButtonNode/m_btnPlayOne/m_goRedNoteOne");
  Bind(m_textPlayTenNum, "m_rectContainer/ButtonNode/m_btnPlayTen/m_textPlayTenNum");
  Bind(m_imgCostIcon_Ten, "m_rectContainer/ButtonNode/m_btnPlayTen/costTen/m_imgCostIcon_Ten");
  Bind(m_textCost_Ten, "m_rectContainer/ButtonNode/m_btnPlayTen/costTen/m_textCost_Ten");
  Bind(m_goRedNoteTen, "m_rectContainer/ButtonNode/m_btnPlayTen/m_goRedNoteTen");
  // This box is only the pattern from which ShowStageProcess fills the row, so it stays hidden
  // itself.
  m_itemBox->SetActive(false);
  OnClick("m_rectContainer/m_btnTip", &FireworksUI::OnClickTip);
  OnClick("m_rectContainer/ButtonNode/m_btnClose", &FireworksUI::OnClickClose);
  OnClick("m_rectContainer/BottomNode/m_btnJumpAni", &FireworksUI::OnClickJumpAni);
  OnClick("m_rectContainer/m_goBoxInfo/m_btnBoxReward", &FireworksUI::OnClickBoxReward);
  OnClick("m_rectContainer/ButtonNode/m_btnGetFire", &FireworksUI::OnClickGetFire);
  OnClick("m_rectContainer/ButtonNode/m_btnPlayOne", &FireworksUI::OnClickPlayOne);
  OnClick("m_rectContainer/ButtonNode/m_btnPlayTen", &FireworksUI::OnClickPlayTen);
}

void FireworksUI::BindMemberProperty() {
  SetFit(&engine::ui::RectTransform::Of(*m_rectContainer));
  // The box width is read once from the pattern and later handed to ProgressValue, so the bar
  // follows the layout rather than a number in code.
  m_itemBoxSize = engine::ui::RectTransform::Of(*m_itemBox).SizeDelta().x;
  m_horizontal = m_tfBoxNode->GetComponent<engine::ui::HorizontalOrVerticalLayoutGroup>();
  m_sliderRect = &engine::ui::RectTransform::Of(m_sliderProgress->GetNode());
}

void FireworksUI::RegisterEvent() {
  // Equipment changes redraw the counts and red notes only. OnDataChange also redraws the selected
  // stage's texts and the progress bar, which Refresh leaves alone.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FireworksUI::Refresh);
  AddUIEvent(IFireworksUI_Event::FireworksDataChange, &FireworksUI::OnDataChange);
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &FireworksUI::StartTimer);
  AddUIEvent(IFireworksUI_Event::ChouJiangSuccess, &FireworksUI::StartAnimPrepare);
}

void FireworksUI::OnCreate() {
  // The order here is the egg index used everywhere else: configured cell i is drawn on egg i, and
  // the animation steps name eggs by the same index. Moving a path changes which egg shows which
  // reward and the route of the highlight.
  const char* eggs[] = {"m_rectContainer/EggNode/m_itemBigEgg",      "m_rectContainer/EggNode/EggBg1/m_itemEgg1",
                        "m_rectContainer/EggNode/EggBg1/m_itemEgg2", "m_rectContainer/EggNode/EggBg1/m_itemEgg3",
                        "m_rectContainer/EggNode/EggBg1/m_itemEgg4", "m_rectContainer/EggNode/EggBg2/m_itemEgg5",
                        "m_rectContainer/EggNode/EggBg2/m_itemEgg6", "m_rectContainer/EggNode/EggBg2/m_itemEgg7",
                        "m_rectContainer/EggNode/EggBg2/m_itemEgg8"};
  for (const char* path : eggs) {
    if (auto* egg = CreateWidget<FireworksEggItem>(&Require(path), true)) m_eggItems.push_back(egg);
  }
  StartTimer();
  Refresh();
  m_boxTip = CreateWidget<FireWorksBoxTip>(m_goBoxInfo, true);
  // Must come after Refresh, which creates the boxes, and after m_boxTip exists, or the tip would
  // stay unfilled. Stages are numbered from 1, so the box count is also the last stage's number:
  // with five boxes, stage 5 is asked for.
  RefreshStageReward(static_cast<uint32_t>(m_stageBoxItems.size()), true);
  m_imgGou->SetActive(FwData().IsJumpAni());
  // Set last, so a draw result that arrives while the window is still being built is ignored by
  // StartAnimPrepare.
  m_init = true;
}

void FireworksUI::OnDestroy() {
  // UpdateTime checks this flag and stops itself if a tick still gets through.
  m_inited = false;
  KillTimer(m_gameTimer);
}

// ---- Buttons ----

bool FireworksUI::RefuseWhileTurning(TextDefine tip) const {
  // Returns true when the click must be dropped, having already told the player why. Callers need
  // only leave.
  if (m_isTurning) UIManager::ShowTipMsg(tip);
  return m_isTurning;
}

void FireworksUI::OnClickTip() {
  if (!RefuseWhileTurning(TextDefine::ID_LABEL_MYSTICAL_TREASURE_WAIT_TIPS)) {
    GameEvent::Get<IFireworksUI>()->ShowFireworksChanceUI();
  }
}

void FireworksUI::OnClickClose() {
  // The window has to stay until the turn ends, because the rewards of an animated draw are shown
  // by the last step of PlayTuringAnimAnimation.
  if (!RefuseWhileTurning(TextDefine::ID_LABEL_MYSTICAL_TREASURE_WAIT_TIPS)) Close();
}

void FireworksUI::OnClickJumpAni() {
  if (RefuseWhileTurning(TextDefine::ID_LABEL_MYSTICAL_TREASURE_WAIT_TIPS)) return;
  FwData().UpdateJumpAniState();
  // The mark is read back from the data after the update, so it shows the stored setting and not
  // an assumed one.
  m_imgGou->SetActive(FwData().IsJumpAni());
}

void FireworksUI::OnClickBoxReward() {
  if (!RefuseWhileTurning(TextDefine::ID_LABEL_MYSTICAL_TREASURE_WAIT_TIPS)) {
    FireworksNetMgr::Instance().YanHuaActStageAwardReq(m_curSelectStageIdx);
  }
}

void FireworksUI::OnClickGetFire() {
  if (RefuseWhileTurning(TextDefine::ID_LABEL_MYSTICAL_TREASURE_WAIT_TIPS)) return;
  if (FwOpen()) {
    GameEvent::Get<IFireworksUI>()->ShowFireworksGetGoodsUI();
  } else {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_ACTIVITY_FINISH);
  }
}

void FireworksUI::OnClickPlayOne() {
  if (!RefuseWhileTurning(TextDefine::ID_LABEL_MYSTICAL_TREASURE_WAIT_TIPS)) Draw(1);
}

void FireworksUI::OnClickPlayTen() {
  if (!RefuseWhileTurning(TextDefine::ID_LABEL_LUCKWHELL_NO_END)) Draw(FwData().MultiDrawCount());
}

void FireworksUI::Draw(uint32_t count) {
  if (!FwOpen()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_ACTIVITY_FINISH);
    return;
  }
  // A count of 0 is never sent; it falls through to the same tip as too few fireworks. Holding 7
  // and asking for 10 shows the tip and opens the window where more can be had.
  if (FwData().GetHasFireworkdCnt() >= static_cast<int64_t>(count) && count > 0) {
    FireworksNetMgr::Instance().YanHuaActChouJiangReq(count);
    return;
  }
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_ITEM_NOT_ENOUGH);
  GameEvent::Get<IFireworksUI>()->ShowFireworksGetGoodsUI();
}

// ---- Drawing the window ----

void FireworksUI::Refresh() {
  ShowStageProcess();
  RefreshCost();
  RefreshRedNode();
  RefreshEggInfo();
}

void FireworksUI::OnDataChange() {
  Refresh();
  // Passing false redraws the selected stage without claiming it or opening its tip, since no box
  // was clicked.
  RefreshStageReward(m_curSelectStageIdx, false);
}

// Eggs past the configured cells show empty.
void FireworksUI::RefreshEggInfo() {
  const auto cells = FwData().GetYanHuaCfgList();
  for (size_t i = 0; i < m_eggItems.size(); ++i) {
    m_eggItems[i]->SetValue(i < cells.size() ? cells[i] : net::CSYanHuaActCellEntry{});
  }
}

void FireworksUI::ShowStageProcess() {
  const uint32_t count = FwData().StageCount();
  AdjustIconNum(m_stageBoxItems, count, &m_tfBoxNode->GetTransform(), m_itemBox);
  for (size_t i = 0; i < m_stageBoxItems.size(); ++i) {
    // Boxes count from 0 and stages from 1, so box 0 stands for stage 1. The callback captures
    // this window by plain pointer and must not be called after the window is gone.
    m_stageBoxItems[i]->SetValue(static_cast<uint32_t>(i + 1),
                                 [this](uint32_t stage, bool isClickBox) { RefreshStageReward(stage, isClickBox); });
  }
  RefreshStageRewardBtn();
}

void FireworksUI::RefreshStageRewardBtn() {
  // The button serves whichever stage is selected, so its grey state has to be worked out again
  // after a change of selection as well as after new data.
  UISpriteHelper::SetGray(*m_btnBoxReward, !FwData().CheckCanGetRewardByStage(m_curSelectStageIdx));
  for (StageBoxItem* box : m_stageBoxItems) box->RefreshChoose(m_curSelectStageIdx);
}

void FireworksUI::RefreshStageReward(uint32_t stageIdx, bool isClickBox) {
  auto& data = FwData();
  // The first click on a box selects it and shows its rewards; a second click on the same box
  // claims them if the stage is claimable. If it is not, the click just redraws the details.
  if (isClickBox && stageIdx == m_curSelectStageIdx && data.CheckCanGetRewardByStage(stageIdx)) {
    FireworksNetMgr::Instance().YanHuaActStageAwardReq(stageIdx);
    return;
  }
  const auto* stage = data.GetActStageBootyCfgEntry(stageIdx);
  // An unknown stage number leaves the previous selection and its texts in place.
  if (stage == nullptr) return;
  m_curSelectStageIdx = stageIdx;
  const uint32_t svr = data.GetSvrTotalItemCnt();
  m_textTotal->SetText(AgainstTarget(svr, stage->SvrTarget));
  m_textAllServAward->SetText(lumo::Format("<color=#CB3646>{0}</color>", Thousands(svr)) + "/" +
                              Thousands(stage->SvrTarget));
  m_textPerson->SetText(AgainstTarget(data.GetPlayerItemCnt(), stage->PersonalTarget));
  std::vector<uint32_t> targets;
  // The bar uses the server-wide targets of all the stages and the server total, whichever stage
  // is selected. The player's own count affects only m_textPerson.
  for (uint32_t i = 1; i <= data.StageCount(); ++i) targets.push_back(data.GetActStageBootyCfgEntry(i)->SvrTarget);
  // Without a layout group the boxes are taken to touch, with no gap between them.
  const float spacing = m_horizontal != nullptr ? m_horizontal->Spacing() : 0;
  m_sliderProgress->SetValue(ProgressValue(svr, targets, m_itemBoxSize, spacing, m_sliderRect->SizeDelta().x));
  if (isClickBox && m_boxTip != nullptr) {
    m_goBoxInfo->SetActive(true);
    m_boxTip->SetValue(stage->BootyList);
  }
  RefreshStageRewardBtn();
}

float FireworksUI::Progress() const { return m_sliderProgress->Value(); }

void FireworksUI::RefreshCost() {
  auto& data = FwData();
  const uint32_t multi = data.MultiDrawCount();
  for (engine::ui::Image* icon : {m_imgTotalFireIcon, m_imgCostIcon_One, m_imgCostIcon_Ten}) {
    data.SetFireworksIcon(*icon);
  }
  m_textTotalFireNum->SetText(std::to_string(data.GetHasFireworkdCnt()));
  m_textCost_One->SetText("x1");
  m_textCost_Ten->SetText("x" + std::to_string(multi));
  m_textPlayTenNum->SetText(G::R(TextDefine::ID_LABEL_LUCKWHELL_TURN_TIME, multi));
  m_textSvrTotalFireNum->SetText(std::to_string(data.GetSvrTotalItemCnt()));
  m_textPersonTotalFireNum->SetText(std::to_string(data.GetPlayerItemCnt()));
}

void FireworksUI::RefreshRedNode() {
  m_goRedNote->SetActive(FwData().CheckCanGetItem());
  // The flag picks the draw being tested: false for the single one, true for the multiple one.
  m_goRedNoteOne->SetActive(FwData().CheckCanChouJiang(false));
  m_goRedNoteTen->SetActive(FwData().CheckCanChouJiang(true));
}

// ---- The countdown ----

void FireworksUI::StartTimer() {
  // This also runs on every activity change event. An old timer left running would take a second
  // second off the countdown at each tick.
  KillTimer(m_gameTimer);
  const auto& activities = ActivityDataMgr::Instance();
  const int64_t now = TimeUtil::GetServerSeconds();
  m_inGrace = false;
  // The delayed state is tested first because its countdown runs to EndTime plus DelayTime. With
  // an end at 1000, a delay of 300 and a server time of 1100, 200 seconds remain, where the plain
  // entry would give -100.
  if (const auto* delayed = activities.IsActivityDelayDisappear(FireworksDataMgr::kActivityType)
                                ? activities.GetDelayActivityEntry(FireworksDataMgr::kActivityType)
                                : nullptr) {
    m_inGrace = true;
    m_recoverTime = static_cast<int64_t>(delayed->EndTime) + delayed->DelayTime - now;
    m_inited = true;
  } else if (const auto* entry = activities.GetActivityEntry(FireworksDataMgr::kActivityType)) {
    m_recoverTime = static_cast<int64_t>(entry->EndTime) - now;
    m_inited = true;
  }
  // Until an activity entry has been found once there is no time to show, so the label is left
  // untouched.
  if (!m_inited) return;
  DrawTime();
  if (m_recoverTime > 0) m_gameTimer = AddLoopTimer(1, &FireworksUI::UpdateTime);
}

void FireworksUI::DrawTime() {
  // In the grace period the label already says the activity is over, although the countdown still
  // has seconds left.
  if (m_recoverTime <= 0 || m_inGrace) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;
  }
  m_textTime->SetText(
      TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : "));
}

void FireworksUI::UpdateTime() {
  if (!m_inited) {
    KillTimer(m_gameTimer);
    return;
  }
  // Ticks count down locally without asking for the server time again; the next StartTimer sets
  // the value afresh.
  --m_recoverTime;
  DrawTime();
  if (m_recoverTime <= 0) KillTimer(m_gameTimer);
}

// ---- The draw ----

void FireworksUI::StartAnimPrepare() {
  if (!m_init) return;
  if (FwData().IsJumpAni()) {
    ShowAwards();
    return;
  }
  const int32_t awardId = FwData().GetAwardCellId();
  m_targetIndex = -1;
  // An id of -1 means there is no cell to stop on. The loop is then skipped, so an egg that also
  // reports -1 cannot be matched. If two eggs show the same reward, the one with the lower index
  // wins.
  for (size_t i = 0; i < m_eggItems.size() && awardId != -1; ++i) {
    if (m_eggItems[i]->AwardId() == awardId) {
      m_targetIndex = static_cast<int32_t>(i);
      break;
    }
  }
  // A reward that no egg shows has nothing to stop on: the rewards are shown at once.
  if (m_targetIndex < 0) {
    ShowAwards();
    return;
  }
  SetWheelTurning();
}

void FireworksUI::SetWheelTurning() {
  m_isTurning = true;
  const int32_t start = ZavUtil::RandomRangeInt(0, kEggCount);
  m_pieceList = BuildSteps(start, m_targetIndex);
  m_playIdx = 0;
  m_time = 0;
  // The starting egg lights up at once, before the first step's wait. The bounds check is needed
  // because kEggCount is a constant, while m_eggItems holds only the eggs whose widgets were
  // created.
  if (start < static_cast<int32_t>(m_eggItems.size())) m_eggItems[static_cast<size_t>(start)]->SetSelectAlpha();
}

void FireworksUI::OnUpdate() { PlayTuringAnimAnimation(); }

void FireworksUI::PlayTuringAnimAnimation() {
  if (!m_isTurning) return;
  m_time += GameTime::deltaTime;
  // The end is noticed on the frame after the last step, so the final egg is lit before the
  // rewards appear. The flag is cleared first, which frees the buttons again.
  if (m_playIdx >= m_pieceList.size()) {
    m_isTurning = false;
    ShowAwards();
    return;
  }
  const StepData& step = m_pieceList[m_playIdx];
  if (m_time < step.waitTime) return;
  // Starting again from zero drops any time beyond the wait, so a frame plays at most one step.
  // With a wait of 0.1 and a frame of 0.35, one egg lights up and the next still waits its full
  // time: a slow frame lengthens the animation but skips no egg.
  m_time = 0;
  if (step.index < static_cast<int32_t>(m_eggItems.size()))
    m_eggItems[static_cast<size_t>(step.index)]->SetSelectAlpha();
  ++m_playIdx;
}

// The rewards of a draw are shown once.
void FireworksUI::ShowAwards() {
  auto& data = FwData();
  if (data.IsAwardUpdate()) return;
  // Marked before the window is requested, so a repeated call for the same draw ends at the check
  // above.
  data.SetAwardState();
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(data.AwardList(), false, false, static_cast<AdType>(kAdTypeSignReward));
}

// ---- FireworksUIController ----

void FireworksUIController::RegUIMessage() {
  // Buttons raise these events instead of opening windows themselves, so this controller must be
  // registered before a click can open one.
  AddEventListener(IFireworksUI_Event::ShowFireworksGetGoodsUI, this, &FireworksUIController::ShowFireworksGetGoodsUI);
  AddEventListener(IFireworksUI_Event::ShowFireworksChanceUI, this, &FireworksUIController::ShowFireworksChanceUI);
  AddEventListener(IFireworksUI_Event::ShowFireworksUI, this, &FireworksUIController::ShowFireworksUI);
}

void FireworksUIController::ShowFireworksGetGoodsUI() { UISys::Mgr().ShowWindowAsync<FireworksGetGoodsUI>(); }
void FireworksUIController::ShowFireworksChanceUI() { UISys::Mgr().ShowWindowAsync<FireworksChanceUI>(); }
void FireworksUIController::ShowFireworksUI() { UISys::Mgr().ShowWindowAsync<FireworksUI>(); }

}  // namespace LumoGame
