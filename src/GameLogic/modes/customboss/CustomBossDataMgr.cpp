/*
 * Holds the role's custom boss state and tells the windows when it changes. Server messages enter
 * through the Hand methods and the player's buff choices through the Add and Remove methods; both
 * store first and raise the matching ICustomBossUI event afterwards, so listeners read the new
 * state. ReqBossBufComfire finally joins the saved boss id with its chosen buffs and sends them.
 */
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICustomBossUI.h"
#include "GameLogic/modes/customboss/CustomBossCfgMgr.h"
#include "GameLogic/modes/customboss/CustomBossNetMgr.h"

namespace LumoGame {

namespace {

// May return null, so every use tests it; the data is stored either way.
ICustomBossUI* Ui() { return GameEvent::Get<ICustomBossUI>(); }

}  // namespace

// The next role has not opened the window yet: its entry shows the red note again. The chosen boss is in the
// role's own save record and stays there.
void CustomBossDataMgr::OnRoleLogout() {
  ShowRedNote = true;
  m_bossAddBuffId.clear();
  m_bossData.clear();
  m_awarddataList.clear();
  m_fightHistory.clear();
  m_bestHardPointToday = 0;
}

int32_t CustomBossDataMgr::CurSelectBossID() const {
  return ClientSaveData::Instance().GetSaveData<ActorSaveData>().CurCustomBossID;
}

void CustomBossDataMgr::SetCurSelectBossID(int32_t bossId) {
  ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  if (save.CurCustomBossID == bossId) return;
  save.CurCustomBossID = bossId;
  save.Save();
}

void CustomBossDataMgr::HandBossData(const net::CSNotifyCustomBossData& data) {
  // A total push replaces everything known, while any other push overwrites the bosses it names
  // and leaves the rest.
  if (data.IsTotal == 1) m_bossData.clear();
  for (const net::CSCustomBossEntry& entry : data.BossList) m_bossData[entry.BossID] = entry;
  if (auto* ui = Ui()) ui->RefreshBossData();
}

void CustomBossDataMgr::HandCustomBossPlayerData(const net::CSNotifyCustomBossPlayerData& data) {
  m_bestHardPointToday = static_cast<int32_t>(data.BestHardPointToday);
  // The claimed thresholds arrive as a full list each time, so the old ones are dropped and not
  // merged.
  m_awarddataList.clear();
  for (const net::CsCustomBossAwardEntry& entry : data.AwardList) m_awarddataList.push_back(entry.HardPoint);
  if (auto* ui = Ui()) ui->RefreshAwardUIData();
}

void CustomBossDataMgr::HandbattleHistory(const net::CSGetCustomBossRecordRes& res) {
  m_fightHistory = res.RecordList;
  if (auto* ui = Ui()) ui->RefreshPlayerBattleInfo();
}

// The pointer stays valid until a total push or a logout clears the map; a partial push rewrites
// the entry in place.
const net::CSCustomBossEntry* CustomBossDataMgr::GetBossData(uint32_t bossId) const {
  auto found = m_bossData.find(bossId);
  return found == m_bossData.end() ? nullptr : &found->second;
}

void CustomBossDataMgr::RaiseBuffChange() {
  if (auto* ui = Ui()) ui->RefreshBossBuff();
}

void CustomBossDataMgr::AddBossBuff(int32_t bossId, int32_t buffId) {
  std::vector<int32_t>& chosen = m_bossAddBuffId[bossId];
  // A buff is held once at most. This matters because redrawing a toggle can report a buff that is
  // already chosen.
  if (std::find(chosen.begin(), chosen.end(), buffId) == chosen.end()) chosen.push_back(buffId);
  RaiseBuffChange();
}

// Fills the whole list before raising a single event, so toggles switched on by the redraw find
// their buffs already present. Earlier picks keep their place: with 3 chosen and rows 1, 2, 3 the
// list becomes 3, 1, 2.
void CustomBossDataMgr::AddBossALLBuff(int32_t bossId) {
  if (const auto* rows = CustomBossCfgMgr::Instance().GetBuffListByBossId(bossId)) {
    for (const ResDef::CustomBossBuffConfig* row : *rows) {
      std::vector<int32_t>& chosen = m_bossAddBuffId[bossId];
      if (std::find(chosen.begin(), chosen.end(), row->BuffID) == chosen.end()) chosen.push_back(row->BuffID);
    }
  }
  RaiseBuffChange();
}

void CustomBossDataMgr::RemoveBossBuff(int32_t bossId, int32_t buffId) {
  auto found = m_bossAddBuffId.find(bossId);
  // The boss's entry stays even when its list runs empty, so readers must accept an empty list as
  // well as null.
  if (found != m_bossAddBuffId.end()) std::erase(found->second, buffId);
  RaiseBuffChange();
}

void CustomBossDataMgr::RemoveBossAllBuff(int32_t bossId) {
  auto found = m_bossAddBuffId.find(bossId);
  if (found != m_bossAddBuffId.end()) found->second.clear();
  RaiseBuffChange();
}

bool CustomBossDataMgr::GetBuffIsSelect(int32_t bossId, int32_t buffId) const {
  const std::vector<int32_t>* chosen = GetCurBossSelectBuffs(bossId);
  return chosen != nullptr && std::find(chosen->begin(), chosen->end(), buffId) != chosen->end();
}

const std::vector<int32_t>* CustomBossDataMgr::GetCurBossSelectBuffs(int32_t bossId) const {
  auto found = m_bossAddBuffId.find(bossId);
  return found == m_bossAddBuffId.end() ? nullptr : &found->second;
}

bool CustomBossDataMgr::IsGetAwarded(int32_t hardPoint) const {
  // Negative values are ruled out before the cast, which would turn -1 into 4294967295.
  return hardPoint >= 0 && std::find(m_awarddataList.begin(), m_awarddataList.end(),
                                     static_cast<uint32_t>(hardPoint)) != m_awarddataList.end();
}

bool CustomBossDataMgr::IsCanGetAll() const {
  for (const ResDef::CustomBossAwardConfig* row : CustomBossCfgMgr::Instance().GetAwardConfigs()) {
    if (row->HardPoint <= m_bestHardPointToday && !IsGetAwarded(row->HardPoint)) return true;
  }
  return false;
}

void CustomBossDataMgr::ReqBossBufComfire() const {
  const int32_t bossId = CurSelectBossID();
  const std::vector<int32_t>* chosen = GetCurBossSelectBuffs(bossId);
  // Having no choice is valid and sends an empty list. The boss id is the saved one, which the
  // main window sets when it opens and at each change of boss.
  CustomBossNetMgr::Instance().CustomBossCustomReq(bossId, chosen ? *chosen : std::vector<int32_t>{});
}

}  // namespace LumoGame
