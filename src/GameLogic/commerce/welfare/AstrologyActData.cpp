/*
 * Mirrors the astrology activity's server state in maps and lists, and tells the UI which part
 * changed. A configuration push rebuilds every map, while a data or record push either replaces
 * what is held or adds to it, depending on its total flag. The state is always updated before the
 * events go out, so listeners can read the new values directly.
 */
#include "GameLogic/commerce/welfare/AstrologyActData.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IAstrologyActUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

namespace {

// Clears first, so entries the server dropped disappear and an empty list leaves an empty map.
// When two entries have the same key, the later one wins.
template <class Entry, class Key>
void Rebuild(std::map<uint32_t, Entry>& map, const std::vector<Entry>& list, Key key) {
  map.clear();
  for (const Entry& entry : list) map[key(entry)] = entry;
}

// Replaces the entry of the same id in place, or appends it.
template <class Entry, class Id>
void Merge(std::vector<Entry>& list, const Entry& entry, Id id) {
  for (Entry& kept : list) {
    if (id(kept) == id(entry)) {
      kept = entry;
      return;
    }
  }
  list.push_back(entry);
}

}  // namespace

void AstrologyActData::UpdateActCfg(const net::CSNotifyAstrologyActCfg& cfg) {
  ZeroTime = cfg.ZeroTime;
  CostMoneyType = cfg.MoneyType;
  MultipDrawCnt = cfg.MultyDrawCnt;
  Rebuild(m_cellCfgDic, cfg.CellCfgList, [](const auto& e) { return e.CellID; });
  Rebuild(m_chargeCfgDic, cfg.ChargeCfgList, [](const auto& e) { return e.DangCi; });
  Rebuild(m_consumeCfgDic, cfg.ConsumeCfgList, [](const auto& e) { return e.DangCi; });
  Rebuild(m_taskCfgDic, cfg.TaskCfgList, [](const auto& e) { return e.TaskID; });
  // Chests are keyed by the number of draws that opens them, not by an id of their own.
  Rebuild(m_boxCfgDic, cfg.BoxCfgList, [](const auto& e) { return e.DrawTimes; });
  Rebuild(m_creditCfgDic, cfg.CreditCfgList, [](const auto& e) { return e.ExchangeID; });
  // Takes the last chest's draw count as the maximum, which relies on the server listing chests in
  // ascending order. The check avoids calling back() on an empty list; the earlier maximum then
  // stays.
  if (!cfg.BoxCfgList.empty()) MaxDrawTimes = cfg.BoxCfgList.back().DrawTimes;
  GameEvent::Get<IAstrologyActUI>()->UpdateActCfg();
}

// The counters are absolute values and are overwritten by every push, partial or total. Only the
// lists depend on the flag.
void AstrologyActData::UpdateActData(const net::CSNotifyAstrologyActData& data) {
  OwnMoneyCnt = data.MoneyCnt;
  DrawnTimes = data.DrawnTimes;
  ChargeDiamond = data.ChargeDiamond;
  ConsumeDiamond = data.ConsumeDiamond;
  Credit = data.Credit;
  if (PlayerData* player = CurPlayerData()) player->UpdateAstroCredit(Credit);
  const bool total = data.IsTotal == 1;
  // Clearing before the shared code below lets a total push go through the same appends and merges
  // as a partial one.
  if (total) {
    m_rewardedChargeList.clear();
    m_rewardedConsumeList.clear();
    m_taskDataList.clear();
    m_boxDataList.clear();
    m_creditDataList.clear();
  }
  m_rewardedChargeList.insert(m_rewardedChargeList.end(), data.RewardedChargeList.begin(),
                              data.RewardedChargeList.end());
  m_rewardedConsumeList.insert(m_rewardedConsumeList.end(), data.RewardedConsumeList.begin(),
                               data.RewardedConsumeList.end());
  // Tasks and exchanges carry progress that changes, so a known id is updated in place. The reward
  // and chest lists hold bare numbers and are simply appended to.
  for (const auto& task : data.TaskList) Merge(m_taskDataList, task, [](const auto& e) { return e.TaskID; });
  for (const auto& credit : data.CreditDataList) {
    Merge(m_creditDataList, credit, [](const auto& e) { return e.ExchangeID; });
  }
  m_boxDataList.insert(m_boxDataList.end(), data.BoxDataList.begin(), data.BoxDataList.end());
  auto* ui = GameEvent::Get<IAstrologyActUI>();
  // A total push raises one general event in place of the separate ones.
  if (total) {
    ui->UpdateActData();
    return;
  }
  // A partial push announces just the lists it carried. One that holds only tasks raises
  // OnTaskDataUpdate and then OnCountDataUpdate, which always follows because the counters were
  // overwritten.
  if (!data.RewardedChargeList.empty()) ui->OnRechargeDataUpdate();
  if (!data.RewardedConsumeList.empty()) ui->OnConsumeDataUpdate();
  if (!data.TaskList.empty()) ui->OnTaskDataUpdate();
  if (!data.BoxDataList.empty()) ui->OnBoxDataUpdate();
  if (!data.CreditDataList.empty()) ui->OnExchangeDataUpdate();
  ui->OnCountDataUpdate();
}

void AstrologyActData::UpdateDrawnRecord(const net::CSNotifyAstrologyActDrawnRecord& record) {
  if (record.IsTotal == 1) m_drawnRecordList.clear();
  m_drawnRecordList.insert(m_drawnRecordList.end(), record.RecordList.begin(), record.RecordList.end());
  GameEvent::Get<IAstrologyActUI>()->OnDrawnRecordUpdate();
}

// The index is good until the next data push: a total one rebuilds the list, possibly in another
// order. Check for -1 before using it.
int32_t AstrologyActData::GetAstrologyTaskDataEntryIndex(uint32_t taskId) const {
  for (size_t i = 0; i < m_taskDataList.size(); ++i) {
    if (m_taskDataList[i].TaskID == taskId) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t AstrologyActData::GetAstrologyExchangeDataEntryIndex(uint32_t exchangeId) const {
  for (size_t i = 0; i < m_creditDataList.size(); ++i) {
    if (m_creditDataList[i].ExchangeID == exchangeId) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace LumoGame
