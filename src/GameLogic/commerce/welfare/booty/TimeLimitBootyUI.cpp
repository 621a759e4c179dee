/*
 * Carries the home pop-up from the decision to show it through to its closing. StartProgress
 * either ends its step at once or requests the window and sets the shared IsOpen flag. The window
 * is filled by Init once it exists, and again whenever a refresh event arrives. Its OnDestroy
 * raises the close event, on which the progress step ends, so the step lasts as long as the window
 * does. The toggle only writes a time to the role's save, which CheckIsNewDay reads at the next
 * decision.
 */
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ITimeLimitBootyUI.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UIJumpMsg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameProto/res/Goods.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

int32_t BootyActivity() { return static_cast<int32_t>(WelfareActivity::TimeLimitBooty); }

}  // namespace

void ShowTimeLimitBootyUI() {
  // Creation is asynchronous, so Init has to run from the callback, when the bound nodes exist;
  // the null check covers a callback that brings no window.
  UISys::Mgr().ShowWindowAsync<TimeLimitBootyUI>({[](TimeLimitBootyUI* window) {
    if (window != nullptr) window->Init();
  }});
}

// ---- TimeLimitBootyRewardItem ----

void TimeLimitBootyRewardItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  // The handler reads m_award at the time of the click, so SetValue can change the reward without
  // binding the button again.
  OnClick("m_btn", [this] { RewardItemEquip::ClickItemFunc(nullptr, &m_award, 0, true, false); });
}

void TimeLimitBootyRewardItem::SetValue(const net::CSBootyAwardItem& award) {
  m_award = award;
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(award);
  // An item without an icon name keeps the sprite it already has.
  if (!show.Icon.empty()) UISpriteHelper::Instance().SetSprite(*m_imgIcon, show.Icon);
}

// ---- TimeLimitBootyUI ----

void TimeLimitBootyUI::ScriptGenerator() {
  Bind(m_textTitleTop, "Content/Title/m_textTitleTop");
  Bind(m_textTitleBottom, "Content/Title/m_textTitleBottom");
  Bind(m_textDescribe, "Content/m_textDescribe");
  Bind(m_textTime, "Content/m_textTime");
  Bind(m_rectRoot, "Content/ScrollRect/Viewport/m_rectRoot");
  Bind(m_itemReward, "Content/ScrollRect/Viewport/m_rectRoot/m_itemReward");
  // This node is the template that FillList gets for the reward rows, so it stays hidden itself.
  m_itemReward->SetActive(false);
  Bind(m_toggleNotAsk, "Content/m_toggleNotAsk");
  OnClick("Content/m_btnGoTo", &TimeLimitBootyUI::OnClickGoTo);
  OnClick("Content/m_btnClose", &TimeLimitBootyUI::Close);
  m_toggleNotAsk->OnValueChanged().AddListener({this, [this](bool on) { OnToggleNotAsk(on); }});
}

void TimeLimitBootyUI::RegisterEvent() {
  // A new announcement that arrives while the window is open refills it in place.
  AddUIEvent(ITimeLimitBootyUI_Event::RefreshTimeLimitBootyConfig, &TimeLimitBootyUI::Init);
}

void TimeLimitBootyUI::OnCreate() { AddLoopTimer(1, &TimeLimitBootyUI::UpdateTimer); }

void TimeLimitBootyUI::OnDestroy() {
  m_toggleNotAskIsFirstChange = true;
  // TimeLimitBootyProgress listens for this event and ends its step on it, so it must be raised
  // however the window was closed.
  GameEvent::Get<ITimeLimitBootyUI>()->OnTimeLimitBootyUIClose();
}

// Safe to repeat: it rewrites the texts, rows and toggle from the stored announcement, and without
// one it leaves the window as it is.
void TimeLimitBootyUI::Init() {
  const net::CSNotifyTimelimitBootyCfg* config = TimeLimitBootyDataMgr::Instance().GetTimeLimitBooty();
  if (config == nullptr) return;
  m_textTitleTop->SetText(config->ActivityNameUp);
  m_textTitleBottom->SetText(config->ActivityNameDown);
  m_textDescribe->SetText(config->ActivityDesc);
  const auto& awards = config->BootyAwardList.AwardItem;
  FillList(m_rewards, awards.size(), &m_rectRoot->GetTransform(), m_itemReward,
           [&](TimeLimitBootyRewardItem& item, size_t i) { item.SetValue(awards[i]); });
  // Without an activity entry m_endTime keeps its former value; at the initial 0 the countdown
  // shows zero.
  if (const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(BootyActivity())) m_endTime = entry->EndTime;
  // Writes the time now rather than leaving the text stale until the loop timer first fires.
  UpdateTimer();
  // Setting the toggle here writes nothing.
  m_toggleNotAskIsFirstChange = true;
  // The box is ticked when the saved time falls on the current day. A saved 0 counts as an earlier
  // day and leaves it clear.
  m_toggleNotAsk->SetIsOnWithoutNotify(!TimeLimitBootyDataMgr::CheckIsNewDay());
  m_toggleNotAskIsFirstChange = false;
}

bool TimeLimitBootyUI::NotAskTicked() const { return m_toggleNotAsk->IsOn(); }

void TimeLimitBootyUI::UpdateTimer() {
  // Worked out from the server clock on every call, so late ticks add no drift. The signed type
  // matters: an end of 1000 at time 1010 gives -10, which is raised to 0 instead of wrapping to a
  // huge value.
  const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(m_endTime) - TimeUtil::GetServerSeconds());
  m_textTime->SetText(
      G::R(TextDefine::LabelId21180336,
           TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::ChineseDayHourMinSecType, " : ")));
}

void TimeLimitBootyUI::OnToggleNotAsk(bool on) {
  if (m_toggleNotAskIsFirstChange) return;
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // Ticking stores the present time, which silences the pop-up for the rest of the day; unticking
  // stores 0, which CheckIsNewDay treats as an earlier day.
  save.LastClickTimeLimitBootyNotTipTime = on ? TimeUtil::GetServerSeconds() : 0;
  save.Save();
}

// The announcement, the way looked up by its JumpID and the function's open state must all pass
// before the jump. A failed check leaves the window open; it closes only after the jump was
// requested.
void TimeLimitBootyUI::OnClickGoTo() {
  const net::CSNotifyTimelimitBootyCfg* config = TimeLimitBootyDataMgr::Instance().GetTimeLimitBooty();
  if (config == nullptr) return;
  const ResDef::GetGoodsWayConfig* way = ItemConfigMgr::Instance().GetGetGoodsWayConfig(config->JumpID);
  if (way == nullptr) return;
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(static_cast<uint32_t>(way->FuncID), true)) return;
  UIJumpMsg::Instance().JumpUI(std::vector<uint32_t>(way->ParameterList.begin(), way->ParameterList.end()));
  Close();
}

// ---- TimeLimitBootyProgress ----

void TimeLimitBootyProgress::Init() {
  AddEventListener(ITimeLimitBootyUI_Event::OnTimeLimitBootyUIClose, this,
                   &TimeLimitBootyProgress::OnTimeLimitBootyUIClose);
}

void TimeLimitBootyProgress::StartProgress() {
  auto& data = TimeLimitBootyDataMgr::Instance();
  // Shows the window only if the activity runs, "not today" was not ticked today, this login has
  // not shown it yet, the home screen is valid and no battle is on.
  if (!ActivityDataMgr::Instance().IsActivtyOpen(BootyActivity()) || !TimeLimitBootyDataMgr::CheckIsNewDay() ||
      data.IsOpen || !UISys::Mgr().CheckWindowValid<GameMainUI>() || BattleSys::Instance().IsInBattle()) {
    // Nothing was opened, so no close event will come; the step has to end itself here.
    EndProgress();
    return;
  }
  ShowTimeLimitBootyUI();
  // Set on the request, not on the close, so a later run in the same login stops at the check
  // above.
  data.IsOpen = true;
  // A battle window over the home screen means the queue ran at the wrong time: report it and take the window away.
  if (UISys::Mgr().GetUIWindowByType("BattleMainUI") != nullptr ||
      UISys::Mgr().GetUIWindowByType("WorldBossBattleMainUI") != nullptr) {
    ZCrashReport::ReportException("TimeLimitBootyProgress error ", "游戏局内界面显示弹窗", ZLogger::StackTrace());
    UISys::Mgr().CloseWindow<TimeLimitBootyUI>();
  }
}

}  // namespace LumoGame
