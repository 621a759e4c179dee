/*
 * Keeps the last pushed task configuration and progress, and derives from them which rewards can
 * be claimed, whether the home button shows and whether the red point is lit. Either push replaces
 * its stored list whole and then raises RefreshFBActUI, so listeners read the new state back
 * through the getters. The two lists are joined by TaskID when a question is asked, so a task
 * without a progress entry counts as neither claimable nor claimed. The red point also depends on
 * a seen time kept in the client save data.
 */
#include "GameLogic/activities/fbact/FBActDataMgr.h"

#include <algorithm>

#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fbact/FBActNetMgr.h"
#include "GameLogic/commerce/welfare/NewActivityRedSaveData.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IFBActUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/FuncOpen.h"

namespace LumoGame {

namespace {

constexpr auto kActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_FB_SHARE);
constexpr int32_t kSdkCustomData = 1000;

// Null for an unlisted type is what makes GoToFBPage stop before it calls the SDK.
const char* SdkDataType(uint32_t taskType) {
  switch (taskType) {
    case 1:
      return "FBShare";
    case 2:
      return "FBJump";
    case 3:
      return "FBJoinGroups";
    default:
      return nullptr;
  }
}

}  // namespace

void FBActDataMgr::OnRoleLogout() {
  m_isFBActOpen = false;
  m_fbCfgEntryList.clear();
  m_fbDataList.clear();
  // The portrait belongs to the role's configuration as much as the tasks do.
  m_portraitSrc.clear();
  m_portraitX = 0;
  m_portraitY = 0;
}

void FBActDataMgr::UpdateActCfg(const net::CSFbActCfg& cfg) {
  m_isFBActOpen = !cfg.CSFbActCfgList.empty();
  m_fbCfgEntryList = cfg.CSFbActCfgList;
  // Stable, so tasks with the same SortID keep the order in which the server sent them.
  std::stable_sort(m_fbCfgEntryList.begin(), m_fbCfgEntryList.end(),
                   [](const auto& a, const auto& b) { return a.SortID < b.SortID; });
  m_portraitSrc = cfg.PortraitResource;
  m_portraitX = cfg.PosX;
  m_portraitY = cfg.PosY;
  if (auto* ui = GameEvent::Get<IFBActUI>()) ui->RefreshFBActUI();
}

void FBActDataMgr::UpdateActData(const net::CSFbActData& data) {
  m_fbDataList = data.TaskList;
  if (auto* ui = GameEvent::Get<IFBActUI>()) ui->RefreshFBActUI();
}

// The pointer leads into m_fbDataList, so it holds only until the next progress push or logout
// replaces that list. Use it at once and don't store it.
const net::CSFbActTaskEntry* FBActDataMgr::GetTaskDataEntry(uint32_t taskID) const {
  auto found =
      std::find_if(m_fbDataList.begin(), m_fbDataList.end(), [&](const auto& entry) { return entry.TaskID == taskID; });
  return found == m_fbDataList.end() ? nullptr : &*found;
}

bool FBActDataMgr::HasTaskRecved(uint32_t taskID) const {
  const net::CSFbActTaskEntry* entry = GetTaskDataEntry(taskID);
  return entry != nullptr && entry->IsGetAward == 1;
}

// With needCnt 3, a TaskCnt of 3 and IsGetAward 0 give true; a TaskCnt of 2, or IsGetAward 1,
// gives false.
bool FBActDataMgr::CheckCanTaskGetAward(uint32_t taskID, uint32_t needCnt) const {
  const net::CSFbActTaskEntry* entry = GetTaskDataEntry(taskID);
  return entry != nullptr && entry->TaskCnt >= needCnt && entry->IsGetAward != 1;
}

bool FBActDataMgr::CheckHasCanGetTask() const {
  return std::any_of(m_fbCfgEntryList.begin(), m_fbCfgEntryList.end(),
                     [&](const auto& cfg) { return CheckCanTaskGetAward(cfg.TaskID, cfg.TaskMaxCnt); });
}

// An empty configuration also gives true, which keeps both the button and the red point off before
// the first push and after logout.
bool FBActDataMgr::CheckAllTaskReved() const {
  return std::all_of(m_fbCfgEntryList.begin(), m_fbCfgEntryList.end(),
                     [&](const auto& cfg) { return HasTaskRecved(cfg.TaskID); });
}

// Nothing to claim and not all claimed: lit until the window has been seen on the server's day.
bool FBActDataMgr::CheckFBActRedPoint() const {
  if (!ActivityDataMgr::Instance().IsActivtyOpen(kActivity)) return false;
  // Asked before the seen time, so a reward waiting to be claimed lights the point even if the
  // window was opened today.
  if (CheckHasCanGetTask()) return true;
  if (CheckAllTaskReved()) return false;
  const auto& save = ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>();
  auto seen = save.m_recordDic.find(NewActivityRedSaveData::Key(kActivity));
  if (seen == save.m_recordDic.end()) return true;
  return !TimeUtil::IsTheSameDay(seen->second, TimeUtil::GetSvrLocalSec());
}

bool FBActDataMgr::IsButtonShown() const {
  return FuncOpenMgr::IsOpen(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_FB_OPER_ACT)) &&
         ActivityDataMgr::Instance().IsActivtyOpen(kActivity) && m_isFBActOpen && !CheckAllTaskReved();
}

void FBActDataMgr::GoToFBPage(const net::CSFbActConfigEntry& entry) const {
  // Sent ahead of the SDK checks, so the server hears of the start in builds without the SDK and
  // for unlisted types too.
  FBActNetMgr::Instance().ReqFBActStatus(entry.TaskType);
  if (!ZZavLib::IsSDKVersion()) return;
  const char* type = SdkDataType(entry.TaskType);
  if (type == nullptr) return;
  ZJsonData data;
  data.AddDictData("CustomDataType", type);
  data.AddDictData("CustomDataValue", entry.JmupUrl);
  ZZavLib::DealMessage(kSdkCustomData, ZJson::Serialize(data).value_or(""));
}

void FBActDataMgr::RecordView() const {
  ClientSaveData::Instance().GetSaveData<NewActivityRedSaveData>().MarkSeen(kActivity);
  // FBActUI calls RecordView from its RefreshFBActUI handler, so raising that event here would
  // loop; RefreshFBRed is a separate one.
  if (auto* ui = GameEvent::Get<IFBActUI>()) ui->RefreshFBRed();
}

}  // namespace LumoGame
