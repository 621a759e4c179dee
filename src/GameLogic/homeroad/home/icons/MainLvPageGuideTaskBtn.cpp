/*
 * Keeps the beginner-task icon in step with the guide data manager. A data push rewrites the
 * task's name and progress first and the red dot second, and a separate event can hide or show the
 * whole icon. CheckFunOpen decides visibility from the feature and the activity, whereas
 * RefreshTaskInfo decides it from whether there is a current task, so the call that ran last sets
 * the active state. A tap reports the day's first click when needed and opens the task window.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageGuideTaskBtn.h"

#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/events/IGuideTaskUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/homeroad/guide/BeginnerGuideDataMgr.h"
#include "GameLogic/homeroad/guide/BeginnerGuideNetMgr.h"
#include "GameLogic/homeroad/guide/GuideTaskUI.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {
constexpr uint32_t kFuncNewGuideTask = 358;
constexpr int32_t kActivityNewGuideTask = 67;
constexpr uint32_t kRedDotEffect = 8;
}  // namespace

void MainLvPageGuideTaskBtn::ScriptGenerator() {
  Bind(m_textTaskDes, "Image/m_textTaskDes");
  Bind(m_textTaskProgress, "Image/m_textTaskProgress");
  Bind(m_itemGuideTaskRedNode, "m_itemGuideTaskRedNode");
}

void MainLvPageGuideTaskBtn::BindMemberProperty() {
  BindClickEvent([](MainLvPageGuideTaskBtn& self) { self.OnClick(self); });
  // The effect hangs under the red dot's node, which ScriptGenerator must have bound before this
  // line dereferences it.
  m_effGo = UIEffectHelper::CreateUIEffectGoById(kRedDotEffect, &m_itemGuideTaskRedNode->GetTransform());
}

void MainLvPageGuideTaskBtn::RegisterEvent() {
  AddUIEvent(IGuideTaskUI_Event::RefreshGuideTaskData, &MainLvPageGuideTaskBtn::OnTaskData);
  AddUIEvent(IGuideTaskUI_Event::HideGuideTaskBtn, &MainLvPageGuideTaskBtn::OnHide);
  AddUIEvent(IGuideTaskUI_Event::RefreshRed, &MainLvPageGuideTaskBtn::RefreshRedPoint);
}

void MainLvPageGuideTaskBtn::OnDestroy() {
  // The button owns the effect it created, so it destroys it here; clearing the pointer keeps a
  // second call from destroying it twice.
  if (m_effGo != nullptr) UIEffectHelper::DestroyGoUiEffect(m_effGo);
  m_effGo = nullptr;
}

void MainLvPageGuideTaskBtn::OnTaskData() {
  RefreshTaskInfo();
  RefreshRedPoint();
}

// The event's flag means hide, hence the negation: true switches the icon off.
void MainLvPageGuideTaskBtn::OnHide(bool isHide) { gameObject()->SetActive(!isHide); }

void MainLvPageGuideTaskBtn::CheckFunOpen() {
  const bool show = FuncOpenMgr::Instance().CheckFuncOpenUint(kFuncNewGuideTask, false) &&
                    ActivityDataMgr::Instance().IsActivtyOpenAndDelay(kActivityNewGuideTask);
  gameObject()->SetActive(show);
  // The red dot is worked out only for a visible icon.
  if (show) RefreshRedPoint();
}

void MainLvPageGuideTaskBtn::RefreshTaskInfo() {
  auto& data = BeginnerGuideDataMgr::Instance();
  const net::CSNotifyNewGuidTaskData* state = data.GetCurGuideTaskData();
  const net::CSNewGuidTaskCfgEntry* task = data.GetCurTaskInfo();
  // Both the player's state and the task's configuration entry are needed for the texts below, so
  // if either is absent the icon disappears instead of showing stale text.
  if (state == nullptr || task == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  m_textTaskDes->SetText(task->TaskName);
  // A nonzero CompleteTime marks the task as complete and shows the progress that the manager
  // supplies in plain text. Otherwise the raw progress is coloured: 3 of 10 becomes
  // "<color=#fb5156>3</color>/10", with only the 3 in red.
  m_textTaskProgress->SetText(
      state->CompleteTime != 0 ? lumo::Format("{0}/{1}", data.ShownProgress(*state), task->ProgressMax)
                               : lumo::Format("<color=#fb5156>{0}</color>/{1}", state->CurProgress, task->ProgressMax));
}

void MainLvPageGuideTaskBtn::RefreshRedPoint() {
  const auto& data = BeginnerGuideDataMgr::Instance();
  // A waiting reward lights the dot whatever was clicked. Without one, it is lit only on the day's
  // first click and only until Clicked() turns true.
  m_itemGuideTaskRedNode->SetActive(data.CheckTaskAwardIsHave() || (data.IsTodayFirstClick() && !data.Clicked()));
}

void MainLvPageGuideTaskBtn::OnClick(MainLvPageGuideTaskBtn&) {
  // The click is reported only while the day's first one is still due, so later taps just open the
  // window.
  if (BeginnerGuideDataMgr::Instance().IsTodayFirstClick()) BeginnerGuideNetMgr::Instance().NewGuideTaskClickReq(1);
  UISys::Mgr().ShowWindowAsync<GuideTaskUI>({[](GuideTaskUI* window) {
    // The window arrives asynchronously and may be null, so Init runs in the callback and only on
    // a real window.
    if (window != nullptr) window->Init();
  }});
}

}  // namespace LumoGame
