/*
 * Stores what the server pushes about the lottery and works out from it what can be claimed,
 * collected or drawn. Updates to totals, claimed stages and task progress raise
 * FireworksDataChange once stored; a draw result raises ChouJiangSuccess instead, and the
 * configuration is stored without an event. Until a configuration arrives, the questions fall back
 * to zero, null, empty or a default. Stage indexes start at 1 throughout.
 */
#include "GameLogic/activities/fireworks/FireworksDataMgr.h"

#include <algorithm>

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fireworks/FireworksNetMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFireworksUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {

namespace {

void FireworksChanged() { GameEvent::Get<IFireworksUI>()->FireworksDataChange(); }

}  // namespace

bool FireworksDataMgr::IsOpen() { return ActivityDataMgr::Instance().IsActivtyOpen(kActivityType); }

void FireworksDataMgr::OnLoginData() {
  if (IsOpen()) FireworksNetMgr::Instance().QueryYanHuaActSvrItemCntReq();
}

// Replaces the whole configuration, so pointers to entries of the old one, such as those from
// GetActStageBootyCfgEntry, must not be kept across this call.
void FireworksDataMgr::UpdateFireworksActCfg(const net::CSNotifyYanHuaActCfg& cfg) { m_cfg = cfg; }

void FireworksDataMgr::UpdateTotalItemCnt(uint32_t count) {
  m_svrTotalItemCnt = count;
  FireworksChanged();
}

void FireworksDataMgr::UpdatePlayerItemCnt(uint32_t count) {
  m_playerItemCnt = count;
  FireworksChanged();
}

// A filled push adds to the claimed stages, and an empty one resets them. Holding 1, a push of 1
// and 2 leaves 1 and 2 without a duplicate; an empty push then leaves none.
void FireworksDataMgr::UpdatePlayerBootyRecord(const net::CSNotifyPlayerStageBootyRecord& record) {
  if (record.StageList.empty()) m_recordStageList.clear();
  for (uint32_t stage : record.StageList) {
    if (std::find(m_recordStageList.begin(), m_recordStageList.end(), stage) == m_recordStageList.end()) {
      m_recordStageList.push_back(stage);
    }
  }
  FireworksChanged();
}

// Merges by GetItemType: a pushed entry replaces the one of its type or is appended, and types not
// in the push keep their progress. An empty push clears them all.
void FireworksDataMgr::UpdateFireworksItemConData(const net::CSNotifyGetYanHuaItemCondition& condition) {
  if (condition.YanHuaGetItemList.empty()) m_yanHuaGetItemEntries.clear();
  for (const auto& pushed : condition.YanHuaGetItemList) {
    auto kept = std::find_if(m_yanHuaGetItemEntries.begin(), m_yanHuaGetItemEntries.end(),
                             [&](const auto& entry) { return entry.GetItemType == pushed.GetItemType; });
    if (kept == m_yanHuaGetItemEntries.end()) {
      m_yanHuaGetItemEntries.push_back(pushed);
    } else {
      *kept = pushed;
    }
  }
  FireworksChanged();
}

void FireworksDataMgr::UpdateBootyAward(const net::CSBootyAwardList& list) {
  m_awardList = list;
  // Marks the new draw as not yet handled. This and the list are set before the event, so a
  // listener that reads them finds this draw and not the last one.
  m_isAwardUpdate = false;
  GameEvent::Get<IFireworksUI>()->ChouJiangSuccess();
}

// Reads the fireworks the player holds now from the inventory, whereas m_playerItemCnt is the
// pushed total that the stage targets are measured against.
int32_t FireworksDataMgr::GetHasFireworkdCnt() const {
  const auto* param = GetCsYanHuaActParamCfg();
  const PlayerData* player = CurPlayerData();
  if (param == nullptr || player == nullptr) return 0;
  return static_cast<int32_t>(player->GetItemCountByItemId(param->YanHuaItemID));
}

uint32_t FireworksDataMgr::MultiDrawCount() const {
  const auto* param = GetCsYanHuaActParamCfg();
  return param == nullptr ? kDefaultMultiDraw : param->ChouJiangMulCnt;
}

std::vector<net::CSYanHuaActCellEntry> FireworksDataMgr::GetYanHuaCfgList() const {
  return m_cfg ? m_cfg->YanHuaActCellList : std::vector<net::CSYanHuaActCellEntry>{};
}

const net::CSYanHuaActStageBootyCfgEntry* FireworksDataMgr::GetActStageBootyCfgEntry(uint32_t stageIdx) const {
  // With three stages, 1 to 3 map to elements 0 to 2, and 0 or 4 gives null. StageCount is 0
  // without a configuration, so this test also guards the use of m_cfg below.
  if (stageIdx == 0 || stageIdx > StageCount()) return nullptr;
  return &m_cfg->StageBootyCfgList[stageIdx - 1];
}

// A claimed stage stays HasGet whatever the totals say. Otherwise both targets must be met: with a
// PersonalTarget of 10 and a SvrTarget of 1000, totals of 12 and 900 give NotReached, and 12 and
// 1000 give NotGet.
FireworksRewardState FireworksDataMgr::GetStageRewardState(uint32_t stageIdx) const {
  if (std::find(m_recordStageList.begin(), m_recordStageList.end(), stageIdx) != m_recordStageList.end()) {
    return FireworksRewardState::HasGet;
  }
  const auto* stage = GetActStageBootyCfgEntry(stageIdx);
  if (stage != nullptr && m_playerItemCnt >= stage->PersonalTarget && m_svrTotalItemCnt >= stage->SvrTarget) {
    return FireworksRewardState::NotGet;
  }
  return FireworksRewardState::NotReached;
}

bool FireworksDataMgr::CheckCanGetRewardByStage(uint32_t stageIdx) const {
  return GetStageRewardState(stageIdx) == FireworksRewardState::NotGet;
}

bool FireworksDataMgr::CheckCanGetReward() const {
  for (uint32_t stage = 1; stage <= StageCount(); ++stage) {
    if (CheckCanGetRewardByStage(stage)) return true;
  }
  return false;
}

// Points into m_yanHuaGetItemEntries, where the next progress push may move or overwrite entries,
// so it is for immediate use.
const net::CSYanHuaGetItemEntry* FireworksDataMgr::GetItemConditionEntry(uint32_t getType) const {
  auto found = std::find_if(m_yanHuaGetItemEntries.begin(), m_yanHuaGetItemEntries.end(),
                            [getType](const auto& entry) { return entry.GetItemType == getType; });
  return found == m_yanHuaGetItemEntries.end() ? nullptr : &*found;
}

uint32_t FireworksDataMgr::GetItemHasFinishCnt(uint32_t getType) const {
  const auto* entry = GetItemConditionEntry(getType);
  return entry == nullptr ? 0 : entry->RecordCnt;
}

// Gives only NotReached or NotGet: for a needCnt of 3, a count of 2 is NotReached and 3 is NotGet.
FireworksRewardState FireworksDataMgr::GetItemRewardState(uint32_t getType, uint32_t needCnt) const {
  return GetItemHasFinishCnt(getType) < needCnt ? FireworksRewardState::NotReached : FireworksRewardState::NotGet;
}

bool FireworksDataMgr::CheckCanGetItem() const {
  if (!IsOpen() || !m_cfg) return false;
  return std::any_of(m_cfg->GetItemCfgList.begin(), m_cfg->GetItemCfgList.end(),
                     [this](const auto& task) { return GetItemHasFinishCnt(task.GetType) >= task.Param; });
}

bool FireworksDataMgr::CheckCanChouJiang(bool multi) const {
  if (!IsOpen()) return false;
  // Compared in 64 bits, so that neither the unsigned configured count nor the signed held count
  // changes value. Without a configuration the held count is 0, which is below both 1 and the
  // default.
  const int64_t needed = multi ? MultiDrawCount() : 1;
  return GetHasFireworkdCnt() >= needed;
}

bool FireworksDataMgr::CheckCanOperate() const {
  return CheckCanGetItem() || CheckCanGetReward() || CheckCanChouJiang(false);
}

// Leaves the image as it was when there is no configuration or the item is unknown.
void FireworksDataMgr::SetFireworksIcon(engine::ui::Image& image) const {
  const auto* param = GetCsYanHuaActParamCfg();
  if (param == nullptr) return;
  auto item = ItemConfigData::GetItemConifgData(param->YanHuaItemID);
  if (item) UISpriteHelper::Instance().SetSprite(image, item->IconName());
}

int32_t FireworksDataMgr::GetAwardCellId() const {
  if (m_awardList.AwardItem.empty()) return -1;
  return m_awardList.AwardItem.back().AwardItemID;
}

}  // namespace LumoGame
