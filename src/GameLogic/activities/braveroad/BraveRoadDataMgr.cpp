/*
 * Stores the server's brave road pushes in maps and records that the UI reads back. Tasks are
 * split by type into two maps, once for configuration and once for progress, so the two pushes can
 * arrive in either order. Task, token and progress updates raise an event after the data is in
 * place; the award level update raises none.
 */
#include "GameLogic/activities/braveroad/BraveRoadDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBraveRoadUI.h"

namespace LumoGame {

namespace {

// Files an entry of type 1 or 2 under its id: a full push keeps the first entry of an id, a partial one the last.
template <class Key, class Entry>
void FileTask(const Entry& entry, Key id, bool isAll, std::map<Key, Entry>& active, std::map<Key, Entry>& trial) {
  // Stays null for a type other than 1 or 2, and such an entry is dropped.
  std::map<Key, Entry>* target = nullptr;
  if (entry.TaskType == BraveRoadDataMgr::kTaskTypeActive) target = &active;
  if (entry.TaskType == BraveRoadDataMgr::kTaskTypeRoadTrial) target = &trial;
  if (target == nullptr) return;
  if (isAll) {
    // The caller has emptied the maps before a full push, so emplace can only refuse an id
    // repeated within that same push.
    target->emplace(id, entry);
  } else {
    (*target)[id] = entry;
  }
}

void RaiseTaskUpdate() {
  if (auto* ui = GameEvent::Get<IBraveRoadUI>()) ui->BraveRoadTaskDataUpdate();
}

}  // namespace

// Raises no event, so an open view is not told that the data has gone.
void BraveRoadDataMgr::OnRoleLogout() {
  m_dictActiveTaskCfg.clear();
  m_dictRoadTrialCfg.clear();
  m_dictActiveTaskEntry.clear();
  m_dictRoadTrialEntry.clear();
  m_dictTokenCfg.clear();
  m_dictActiveRewardConfig.clear();
  m_tokenOrderData = {};
  m_braveRoadActiveData = {};
  m_braveRoadParamCfg = {};
  m_braveModelConfig = {};
  m_activityStartTime = 0;
  m_activityEndTime = 0;
}

void BraveRoadDataMgr::UpdateTaskConfig(const net::CSTaskConfigData& data) {
  const bool isAll = data.IsAll != 0;
  // Both maps are emptied even when the push carries tasks of one type, as a full push stands for
  // the whole set.
  if (isAll) {
    m_dictActiveTaskCfg.clear();
    m_dictRoadTrialCfg.clear();
  }
  for (const net::CSTaskConfigEntry& entry : data.TaskList) {
    FileTask(entry, entry.TaskID, isAll, m_dictActiveTaskCfg, m_dictRoadTrialCfg);
  }
  RaiseTaskUpdate();
}

void BraveRoadDataMgr::UpdateTaskEntry(const net::CSNotifyTaskData& data) {
  const bool isAll = data.IsAll != 0;
  if (isAll) {
    m_dictActiveTaskEntry.clear();
    m_dictRoadTrialEntry.clear();
  }
  // Progress is filed without looking for a matching configuration; a reader that joins the two
  // maps has to allow for an id present in just one.
  for (const net::CSTaskEntry& entry : data.TaskData) {
    FileTask(entry, entry.TaskID, isAll, m_dictActiveTaskEntry, m_dictRoadTrialEntry);
  }
  RaiseTaskUpdate();
}

// Always a full replacement, with no partial form; of two gifts with the same id the later one
// stays.
void BraveRoadDataMgr::UpdateTokenConfig(const net::CSBraveRoadRewardOrderCfgData& data) {
  m_dictTokenCfg.clear();
  for (const net::CSBraveRoadRewardOrderCfg& gift : data.CfgList) m_dictTokenCfg[gift.GiftID] = gift;
  if (auto* ui = GameEvent::Get<IBraveRoadUI>()) ui->BraveTokenDataUpdate();
}

void BraveRoadDataMgr::UpdateActiveScoreRewardConfig(const net::CSBraveRoadActiveAwardCfg& data) {
  for (const net::CSActiveAwardConfigEntry& entry : data.CfgList) m_dictActiveRewardConfig[entry.AwardLevel] = entry;
}

void BraveRoadDataMgr::UpdateBraveRoadData(const net::CSBraveRoadData& data) {
  // IsAll is a selector here, not the flag of the task pushes: 0 replaces everything including the
  // activity times, 1 only the active data, 2 only the token order data. With 1 or 2 the times
  // keep their earlier values.
  switch (data.IsAll) {
    case 0:
      m_braveRoadActiveData = data.BraveRoadActiveData;
      m_tokenOrderData = data.RewardOrderData;
      m_activityStartTime = data.ActivityStartTime;
      m_activityEndTime = data.ActivityEndTime;
      break;
    case 1:
      m_braveRoadActiveData = data.BraveRoadActiveData;
      break;
    case 2:
      m_tokenOrderData = data.RewardOrderData;
      break;
    // An unknown selector changes no data, yet the event below is still raised.
    default:
      break;
  }
  if (auto* ui = GameEvent::Get<IBraveRoadUI>()) ui->BraveDataUpdate();
}

}  // namespace LumoGame
