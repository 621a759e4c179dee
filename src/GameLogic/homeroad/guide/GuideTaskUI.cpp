/*
 * Draws the current beginner task from BeginnerGuideDataMgr and redraws it whenever a new state is
 * pushed. Its buttons either send the claim through BeginnerGuideNetMgr or follow the task's jump
 * row to another window. The claim leaves the window open; it closes when the hide event comes
 * with the last reward.
 */
#include "GameLogic/homeroad/guide/GuideTaskUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/events/IGuideTaskUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UIJumpMsg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/homeroad/guide/BeginnerGuideDataMgr.h"
#include "GameLogic/homeroad/guide/BeginnerGuideNetMgr.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

void GuideTaskUI::ScriptGenerator() {
  Bind(m_textTaskTitle, "m_bg/Image/ImgStoneBg/ImageTop/m_textTaskTitle");
  Bind(m_tfContent, "m_bg/Image/ImgStoneBg/ScrollllView/Viewport/m_tfContent");
  Bind(m_itemReward, "m_bg/Image/ImgStoneBg/ScrollllView/Viewport/m_tfContent/m_itemReward");
  Bind(m_textTaskDes, "m_bg/Image/ImgStoneBg/m_textTaskDes");
  Bind(m_btnReceive, "m_bg/m_btnReceive");
  Bind(m_btnGoToTask, "m_bg/m_btnGoToTask");
  OnClick("m_bg/topNode/m_btnClose", &GuideTaskUI::Close);
  OnClick("m_bg/m_btnReceive", &GuideTaskUI::OnClickReceive);
  OnClick("m_bg/m_btnGoToTask", &GuideTaskUI::OnClickGoTo);
  // The reward cell is only the template FillList works from, so it stays hidden itself.
  m_itemReward->SetActive(false);
}

void GuideTaskUI::RegisterEvent() {
  // Init doubles as the refresh handler, so it must bear being run again on a filled window.
  AddUIEvent(IGuideTaskUI_Event::RefreshGuideTaskData, &GuideTaskUI::Init);
  AddUIEvent(IGuideTaskUI_Event::HideGuideTaskBtn, &GuideTaskUI::OnHideGuideTaskBtn);
}

void GuideTaskUI::Init() {
  auto& data = BeginnerGuideDataMgr::Instance();
  const net::CSNotifyNewGuidTaskData* state = data.GetCurGuideTaskData();
  const net::CSNewGuidTaskCfgEntry* task = data.GetCurTaskInfo();
  // Without a state or its definition, the window keeps what it showed before.
  if (state == nullptr || task == nullptr) return;
  m_textTaskTitle->SetText(task->TaskName);
  // A finished task may show the table's number: with CurProgress 3, ShowProgress 5 and
  // ProgressMax 5 it reads a green (5/5). An unfinished one always shows the raw count, a red
  // (3/5).
  const std::string progress =
      state->CompleteTime != 0
          ? lumo::Format("(<color=#16A35C>{0}/{1}</color>)", data.ShownProgress(*state), task->ProgressMax)
          : lumo::Format("(<color=#E53B1F>{0}/{1}</color>)", state->CurProgress, task->ProgressMax);
  m_textTaskDes->SetText(task->TaskDesc + progress);
  const auto& awards = task->BootyAwardList.AwardItem;
  FillList(m_rewardList, awards.size(), &m_tfContent->GetTransform(), m_itemReward, [&](RewardItemEx& item, size_t i) {
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards[i]);
    item.InitItem(&show);
    // The callback copies `show`, since the click comes long after this local is gone.
    item.SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        &item, [show](RewardItemEx*) { RewardItemEquip::SimpleClickBootyFunc(show); }));
  });
  // Exactly one of the two buttons shows; a finished task whose reward was already taken gets the
  // go button.
  const bool claimable = data.CheckTaskAwardIsHave();
  m_btnReceive->SetActive(claimable);
  m_btnGoToTask->SetActive(!claimable);
}

void GuideTaskUI::OnHideGuideTaskBtn(bool isHide) {
  if (isHide) Close();
}

// The server decides: a claim without a waiting reward shows the tip and still asks.
void GuideTaskUI::OnClickReceive() {
  auto& data = BeginnerGuideDataMgr::Instance();
  if (!data.CheckTaskAwardIsHave()) UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_GUIDE_TASK_NO_FINISH_TIP);
  if (const auto* state = data.GetCurGuideTaskData())
    BeginnerGuideNetMgr::Instance().NewGuideTaskRewardReq(state->TaskID);
}

void GuideTaskUI::OnClickGoTo() {
  const net::CSNewGuidTaskCfgEntry* task = BeginnerGuideDataMgr::Instance().GetCurTaskInfo();
  if (task == nullptr) return;
  const ResDef::GetGoodsWayConfig* way =
      ItemConfigMgr::Instance().GetGetGoodsWayConfig(static_cast<uint32_t>(task->TaskJump));
  // A task without a jump row just closes the window, while a feature that is still closed leaves
  // it open.
  if (way == nullptr) {
    Close();
    return;
  }
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(static_cast<uint32_t>(way->FuncID), true)) return;
  UIJumpMsg::Instance().TaskJumpUI({way->ParameterList.begin(), way->ParameterList.end()});
  Close();
}

}  // namespace LumoGame
