/*
 * Keeps the beginner task definitions by id beside the latest task state, and joins the two when
 * asked: the state names its task only by TaskID, which GetCurTaskInfo looks up among the
 * definitions. Until a state has arrived, the queries about the current task answer null or false.
 * A new state raises the refresh event; a new definition list does not.
 */
#include "GameLogic/homeroad/guide/BeginnerGuideDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGuideTaskUI.h"

namespace LumoGame {

void BeginnerGuideDataMgr::UpdateNewGuideTaskCfg(const net::CSNotifyNewGuidTaskCfg& cfg) {
  // Cleared before the count is tested, so an empty push leaves no definitions behind.
  m_taskCfgDict.clear();
  if (cfg.TaskDataCnt() < 1) return;
  for (const net::CSNewGuidTaskCfgEntry& entry : cfg.TaskDataList) {
    m_taskCfgDict.try_emplace(entry.TaskID, entry);  // the first entry of an id wins
  }
}

void BeginnerGuideDataMgr::UpdateNewGuideTaskData(const net::CSNotifyNewGuidTaskData& data) {
  m_csNotifyNewGuidTaskData = data;
  GameEvent::Get<IGuideTaskUI>()->RefreshGuideTaskData();
}

const net::CSNewGuidTaskCfgEntry* BeginnerGuideDataMgr::GetTaskInfoById(int32_t taskId) const {
  auto found = m_taskCfgDict.find(taskId);
  // Points into the map: a new definition list or ClearTaskData ends its life, so look it up again
  // rather than keep it.
  return found == m_taskCfgDict.end() ? nullptr : &found->second;
}

const net::CSNewGuidTaskCfgEntry* BeginnerGuideDataMgr::GetCurTaskInfo() const {
  return m_csNotifyNewGuidTaskData ? GetTaskInfoById(m_csNotifyNewGuidTaskData->TaskID) : nullptr;
}

bool BeginnerGuideDataMgr::CheckTaskAwardIsHave() const {
  return m_csNotifyNewGuidTaskData && m_csNotifyNewGuidTaskData->CompleteTime != 0 &&
         m_csNotifyNewGuidTaskData->HaveReceive == 0;
}

bool BeginnerGuideDataMgr::IsTodayFirstClick() const {
  return m_csNotifyNewGuidTaskData && m_csNotifyNewGuidTaskData->IsClick != 1;
}

void BeginnerGuideDataMgr::ClearTaskData() {
  m_taskCfgDict.clear();
  m_csNotifyNewGuidTaskData.reset();
}

int32_t BeginnerGuideDataMgr::ShownProgress(const net::CSNotifyNewGuidTaskData& data) {
  if (!m_tableBound) {
    m_newGuideTaskConfig.Init([](const ResDef::NewGuideTaskConfig& row) { return row.TaskID; });
    m_tableBound = true;
  }
  const ResDef::NewGuideTaskConfig* row = m_newGuideTaskConfig.Find(data.TaskID);
  return row != nullptr && row->ShowProgress != 0 ? row->ShowProgress : data.CurProgress;
}

}  // namespace LumoGame
