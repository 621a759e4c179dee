/*
 * Lists the sect's tasks as rows and keeps each row's buttons, bar and countdown current. The
 * window hands each row its config once through InitItem, and a timer then calls RefreshState on
 * all rows every second. Rows store no state of their own: they work it out from MenPaiDataMgr
 * each time, so a tap only sends a request through MenPaiNetMsgMgr and a later tick shows what
 * came of it.
 */
#include "GameLogic/sects/sect/windows/MenPaiTaskUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kPrivilegeMenPaiTask = 2;

std::string TaskOfficeName(uint32_t menPaiId, uint32_t level) {
  // An office without a name gives an empty string, so callers need no null test.
  const std::string* name = MenPaiCfgMgr::Instance().GetOfficeName(menPaiId, level);
  return name == nullptr ? std::string() : *name;
}

}  // namespace

void MenPaiTaskUIItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_textOfficeLv, "m_textOfficeLv");
  Bind(m_textTime, "m_textTime");
  Bind(m_rectRewardNode, "m_rectRewardNode");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_goStart, "m_goStart");
  Bind(m_goGet, "m_goGet");
  Bind(m_goProgressBar, "m_goProgressBar");
  Bind(m_imgProgressBar, "m_imgProgressBar");
  Bind(m_textProgressBar, "m_textProgressBar");
  Bind(m_goHaveXiaKeXing, "m_goHaveXiaKeXing");
  m_itemReward->SetActive(false);
  // The full width has to be read here, before RefreshState first resizes the bar; read later, a
  // shortened bar would pass for the full one.
  m_proBarMaxWidth = m_imgProgressBar->SizeDelta().x;
  OnClick("m_btnStart", &MenPaiTaskUIItem::OnClickStartBtn);
  OnClick("m_btnGet", &MenPaiTaskUIItem::OnClickGetBtn);
}

void MenPaiTaskUIItem::InitItem(const ResDef::MenPaiTaskConfig* config) {
  // A null config leaves the row as it was; if it never had one, State reports Idle and taps do
  // nothing.
  if (config == nullptr) return;
  m_cfgCache = config;
  m_textName->SetText(config->TaskName);
  m_textDesc->SetText(config->Desc);
  m_textOfficeLv->SetText(G::R(
      NeedsHigherOffice() ? TextDefine::ID_COLOR_MENPAI_TASK_LV_NOT_ENOUGH : TextDefine::ID_COLOR_MENPAI_TASK_LV_ENOUGH,
      TaskOfficeName(config->MenPaiID, config->MinOffice)));
  // TaskTime is in seconds and shown in whole hours, so 7200 shows 2.
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_COMM_HOUR2, config->TaskTime / 3600));
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(config->BootyID);
  // No reward rows counts as zero, so the callback below, which dereferences rows, does not run.
  const size_t count = rows == nullptr ? 0 : rows->size();
  const int32_t level = CurrentPlayerLevel();
  const PrivilegeValue<float> privilege = PrivilegeDataMgr::Instance().GetPrivilegeFloatVal(kPrivilegeMenPaiTask);
  FillList(m_rewardItems, count, &m_rectRewardNode->GetTransform(), m_itemReward, [&](RewardItemNew& icon, size_t i) {
    const ResDef::BootyConfig& row = *(*rows)[i];
    // A reward outside the player's level still gets its icon, only hidden, which keeps icon i
    // matched to row i. ShownRewards counts the active icons for the same reason.
    const bool shown = BootyConfigMgr::FitsLevel(row, level);
    icon.gameObject()->SetActive(shown);
    if (!shown) return;
    BootyBaseShowData data = BootyHelper::GetBaseShowData(row);
    // The privilege is a fraction added to the amount and rounded down: 0.25 on 10 gives 12.5,
    // shown as 12. Only the data for display is changed, not the config row.
    if (privilege.have)
      data.Num = static_cast<int32_t>(std::floor((privilege.value + 1) * static_cast<float>(data.Num)));
    icon.InitItem(&data, false, true);
    icon.ActiveName(false);
  });
  m_goHaveXiaKeXing->SetActive(XiaKeXingDataMgr::Instance().HaveBuyXiaKeLing());
  // Draws the state now, so the row does not wait for the first tick.
  RefreshState();
}

const std::string& MenPaiTaskUIItem::TimeText() const { return m_textTime->GetText(); }

size_t MenPaiTaskUIItem::ShownRewards() const {
  return static_cast<size_t>(std::count_if(m_rewardItems.begin(), m_rewardItems.end(),
                                           [](RewardItemNew* icon) { return icon->gameObject()->ActiveSelf(); }));
}

bool MenPaiTaskUIItem::NeedsHigherOffice() const {
  // An office equal to MinOffice is enough: with MinOffice 3, office 2 gives true and office 3
  // gives false.
  return m_cfgCache != nullptr && MenPaiDataMgr::Instance().GetCurMenPaiOfficeLv() < m_cfgCache->MinOffice;
}

MenPaiTaskState MenPaiTaskUIItem::State() const {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  // IsTaskComplete takes no id and speaks of the task under way, so it means something for this
  // row only after IsDoingTask has matched its id.
  if (m_cfgCache == nullptr || !data.IsDoingTask(m_cfgCache->TaskID)) return MenPaiTaskState::Idle;
  return data.IsTaskComplete() ? MenPaiTaskState::Finished : MenPaiTaskState::Running;
}

void MenPaiTaskUIItem::RefreshState() {
  if (m_cfgCache == nullptr) return;
  const MenPaiTaskState state = State();
  // Exactly one of the three nodes is active for any state.
  m_goProgressBar->SetActive(state == MenPaiTaskState::Running);
  m_goGet->SetActive(state == MenPaiTaskState::Finished);
  m_goStart->SetActive(state == MenPaiTaskState::Idle);
  // A task above the player's office keeps its button, whose tap says why, but greys it beforehand.
  UISpriteHelper::SetGray(*m_goStart, NeedsHigherOffice());
  // The bar and the countdown matter only while the task runs.
  if (state != MenPaiTaskState::Running) return;
  const int64_t now = TimeUtil::GetServerSeconds();
  const int64_t start = MenPaiDataMgr::Instance().GetTaskStartTime(m_cfgCache->TaskID);
  const int64_t length = m_cfgCache->TaskTime;
  // A task of no length counts as full, which avoids dividing by zero. For 7200 seconds with 1800
  // gone the ratio is 0.25, and the time left below is 5400.
  const float ratio = length == 0 ? 1.0f : static_cast<float>(now - start) / static_cast<float>(length);
  // Clamped at both ends: a start time ahead of the clock gives an empty bar, and an overdue task
  // stays at full width.
  m_imgProgressBar->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal,
                                              std::min(m_proBarMaxWidth, m_proBarMaxWidth * std::max(0.0f, ratio)));
  const int64_t left = std::max<int64_t>(0, start + length - now);
  m_textProgressBar->SetText(TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::HourMinSecType, " : "));
}

// The order of the tests matters. A task already under way is ignored, and the office is checked
// before anything is sent, so a refused tap neither collects another task's reward nor asks to
// break it off.
void MenPaiTaskUIItem::OnClickStartBtn() {
  if (m_cfgCache == nullptr) return;
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  // Copied out so that the callbacks below carry the id itself and do not read the row's config
  // later.
  const uint32_t taskId = m_cfgCache->TaskID;
  if (data.IsDoingTask(taskId)) return;
  if (NeedsHigherOffice()) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_MENPAI_TASK_LV_NOT_ENOUGH);
    return;
  }
  MenPaiNetMsgMgr& net = MenPaiNetMsgMgr::Instance();
  // Id 0 means that no task is under way.
  if (data.GetDoingTaskId() == 0) {
    net.MenPaiStartTaskReq(taskId);
    return;
  }
  // A finished task is collected first and this one starts after the reply, instead of the finished one again.
  if (data.IsTaskComplete()) {
    net.MenPaiFinishTaskReq(data.GetDoingTaskId(),
                            {this, [taskId] { MenPaiNetMsgMgr::Instance().MenPaiStartTaskReq(taskId); }});
    return;
  }
  // Reached only while another task is still running. Confirming sends just the start request for
  // the new task; cancelling has an empty handler and sends nothing.
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = G::R(TextDefine::ID_LABEL_MENPAI_TASK_BREAK_TASK);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "common_btn_big_green", {});
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "common_btn_big_yellow",
                      [taskId] { MenPaiNetMsgMgr::Instance().MenPaiStartTaskReq(taskId); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

void MenPaiTaskUIItem::OnClickGetBtn() {
  // Asks again at the tap, since the button may be up to a second behind the data.
  if (m_cfgCache != nullptr && MenPaiDataMgr::Instance().IsDoingTask(m_cfgCache->TaskID)) {
    MenPaiNetMsgMgr::Instance().MenPaiFinishTaskReq(m_cfgCache->TaskID);
  }
}

void MenPaiTaskUI::ScriptGenerator() {
  Bind(m_textOffice, "m_textOffice");
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_itemTask, "m_itemTask");
  m_itemTask->SetActive(false);
  OnClick("m_btnClose", &MenPaiTaskUI::Close);
}

void MenPaiTaskUI::OnCreate() {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  // Filled before the rows, which take their configs from it by index.
  m_dataCache = MenPaiCfgMgr::Instance().GetMenPaiTaskCfgs(data.GetCurMenPaiId());
  FillList(m_items, m_dataCache.size(), &m_tfItemRoot->GetTransform(), m_itemTask,
           [this](MenPaiTaskUIItem& item, size_t i) { item.InitItem(m_dataCache[i]); });
  m_textOffice->SetText(TaskOfficeName(data.GetCurMenPaiId(), data.GetCurMenPaiOfficeLv()));
  // The tick moves the countdown and also turns a task from Running to Finished, since this window
  // listens to no event for that. Task list and office name are read once, on creation.
  AddLoopTimer(1, &MenPaiTaskUI::RefreshAllState);
}

void MenPaiTaskUI::RefreshAllState() {
  for (MenPaiTaskUIItem* item : m_items) item->RefreshState();
}

}  // namespace LumoGame
