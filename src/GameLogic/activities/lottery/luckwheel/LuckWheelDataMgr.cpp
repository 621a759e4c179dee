/*
 * Stores what the server pushes about the lucky wheels in maps keyed by wheel type, and derives
 * free turns, claimable boxes and charge turns from them on demand. The Hand methods raise no
 * events, so whoever calls them has to trigger the refresh. Ordinary wheels become free by elapsed
 * time, while the charge wheel compares turns earned through bought diamonds with turns taken.
 * Nothing derived is cached, so an answer always reflects the latest pushes.
 */
#include "GameLogic/activities/lottery/luckwheel/LuckWheelDataMgr.h"

#include <algorithm>

#include "GameLogic/framework/core/TimeUtil.h"

namespace LumoGame {

namespace {

constexpr auto kChargeWheel = static_cast<uint32_t>(net::TurnTableType::TURN_TABLE_TYPE_CHARGE);

// Returns a pointer into the map, or null for an unknown key. Unlike operator[] it inserts
// nothing, so it works on the const maps of the getters.
template <class Map>
const typename Map::mapped_type* FindIn(const Map& map, uint32_t key) {
  auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// Covers each field of the class; a field added later must be reset here as well, or it carries
// over to the next role.
void LuckWheelDataMgr::OnRoleLogout() {
  m_TurnTableParamCfg.clear();
  m_TurnTableTurnData.clear();
  m_turnTableCellListDic.clear();
  m_boxBootyCfgEntryListDic.clear();
  m_boxAwardData.clear();
  m_AwardItemListDic.clear();
  m_chargeTurnTableCfg.reset();
  m_curChargeDiamond = 0;
}

// The push replaces the whole table; if a type occurs twice, its last row stays.
void LuckWheelDataMgr::HandTurnTableParamCfg(const net::CSNotifyTurnTableParamCfg& cfg) {
  m_TurnTableParamCfg.clear();
  for (const auto& row : cfg.TurnTableParamCfgList) m_TurnTableParamCfg[static_cast<uint32_t>(row.TurnTableType)] = row;
}

void LuckWheelDataMgr::HandTurnTableCellList(const net::CSNotifyTurnTableCellCfg& cfg) {
  // Cells are appended below, so without this clear a repeated push would list them twice.
  m_turnTableCellListDic.clear();
  for (const auto& cell : cfg.TurnTableCellList) {
    m_turnTableCellListDic[static_cast<uint32_t>(cell.TurnTableType)].push_back(cell);
  }
}

void LuckWheelDataMgr::HandTurnTableBoxList(const net::CSNotifyTurnTableBoxCfg& cfg) {
  m_boxBootyCfgEntryListDic.clear();
  for (const auto& box : cfg.TurnTableBoxBootyCfgList) {
    m_boxBootyCfgEntryListDic[static_cast<uint32_t>(box.TurnTableType)].push_back(box);
  }
}

// A push marked total holds every kind; any other updates the kinds it lists.
void LuckWheelDataMgr::HandTurnTableData(const net::CSNotifyTurnTableTurnData& data) {
  if (data.Total == 1) m_TurnTableTurnData.clear();
  for (const auto& row : data.TurnTableList) m_TurnTableTurnData[static_cast<uint32_t>(row.TurnTableType)] = row;
}

// Unless the push is total, its boxes are merged into those already known as claimed. Claimed
// boxes 5 and 10 with a push of 10 and 20 become 5, 10, 20; the search before the append keeps 10
// from being stored twice.
void LuckWheelDataMgr::HandTurnTableBoxAwardData(const net::CSNotifyTurnTableAwardData& data) {
  if (data.Total == 1) m_boxAwardData.clear();
  for (const auto& entry : data.TurnTableAwardList) {
    const auto type = static_cast<uint32_t>(entry.TurnTableType);
    auto found = m_boxAwardData.find(type);
    if (found == m_boxAwardData.end()) {
      m_boxAwardData[type] = entry.AwardBoxList;
      continue;
    }
    for (uint32_t box : entry.AwardBoxList) {
      if (std::find(found->second.begin(), found->second.end(), box) == found->second.end()) {
        found->second.push_back(box);
      }
    }
  }
}

void LuckWheelDataMgr::HandChargeTurnTableCfg(const net::CSGetNotifyChargeTurnTableCfg& cfg) {
  m_chargeTurnTableCfg = cfg;
}

// The pushed value is a running total that replaces the old one, not an amount to add.
void LuckWheelDataMgr::HandTurnTableBuyDiamond(const net::CSNotifyTurnTableBuyDiamond& data) {
  m_curChargeDiamond = data.ActBuyDiamond;
}

void LuckWheelDataMgr::UpdataAward(const net::CSTurntableTurnRes& res) {
  auto& history = m_AwardItemListDic[static_cast<uint32_t>(res.TurnTableType)];
  // Inserting each award at the front reverses the reply's order: awards A, B on a history of C
  // give B, A, C.
  for (const auto& award : res.BootyAwardList.AwardItem) history.insert(history.begin(), award);
  // The oldest entries sit at the back and are cut first: 18 kept entries and 5 new ones make 23,
  // of which the last 3 go.
  if (history.size() > kAwardHistory) history.resize(kAwardHistory);
}

const net::CSTurnTableParamCfgEntry* LuckWheelDataMgr::GetCurTurnTableParamCfg(uint32_t type) const {
  return FindIn(m_TurnTableParamCfg, type);
}

// Returns a copy, so a wheel without turn data still gets a usable entry that carries its type and
// defaults elsewhere. Callers need no null check.
net::CSTurnTableEntry LuckWheelDataMgr::GetCurTurnTableTurnData(uint32_t type) const {
  if (const auto* row = FindIn(m_TurnTableTurnData, type)) return *row;
  return net::CSTurnTableEntry{.TurnTableType = type};
}

const std::vector<net::CSTurnTableCellEntry>* LuckWheelDataMgr::GetCurTableCellList(uint32_t type) const {
  return FindIn(m_turnTableCellListDic, type);
}

// Null if the wheel has no cells or none is flagged; with several flagged, the first counts.
const net::CSTurnTableCellEntry* LuckWheelDataMgr::GetFinalRewardEntry(uint32_t type) const {
  const auto* cells = GetCurTableCellList(type);
  if (cells == nullptr) return nullptr;
  auto found = std::find_if(cells->begin(), cells->end(), [](const auto& cell) { return cell.IsFinalReward != 0; });
  return found == cells->end() ? nullptr : &*found;
}

const std::vector<net::CSTurnTableBoxBootyCfgEntry>* LuckWheelDataMgr::GetCurBoxBootyCfgList(uint32_t type) const {
  return FindIn(m_boxBootyCfgEntryListDic, type);
}

const std::vector<net::CSBootyAwardItem>* LuckWheelDataMgr::AwardHistory(uint32_t type) const {
  return FindIn(m_AwardItemListDic, type);
}

// The id is a box's NeedTurnCnt, which is how CheckBoxCanGetByType passes it.
bool LuckWheelDataMgr::GetBoxIsAward(uint32_t type, uint32_t id) const {
  const auto* claimed = FindIn(m_boxAwardData, type);
  return claimed != nullptr && std::find(claimed->begin(), claimed->end(), id) != claimed->end();
}

bool LuckWheelDataMgr::CheckBoxCanGetByType(uint32_t type) const {
  const auto* boxes = GetCurBoxBootyCfgList(type);
  if (GetCurTableCellList(type) == nullptr || boxes == nullptr) return false;
  const uint32_t total = GetCurTurnTableTurnData(type).TotalTurnCnt;
  return std::any_of(boxes->begin(), boxes->end(), [&](const auto& box) {
    // With 10 turns made, boxes at 5, 10 and 20, and box 5 claimed, box 10 makes this true; box 20
    // is still out of reach.
    return total >= box.NeedTurnCnt && !GetBoxIsAward(type, box.NeedTurnCnt);
  });
}

// Walks the wheels that have parameters, so a wheel with boxes but no parameter row is not
// considered.
bool LuckWheelDataMgr::CheckBoxCanGet() const {
  return std::any_of(m_TurnTableParamCfg.begin(), m_TurnTableParamCfg.end(),
                     [&](const auto& entry) { return CheckBoxCanGetByType(entry.first); });
}

bool LuckWheelDataMgr::IsFreeTurnWheelbyType(uint32_t type) const {
  return IsFreeTurnWheelAt(type, TimeUtil::GetServerSeconds());
}

// Whole seconds throughout: a float loses seconds at present-day server times.
bool LuckWheelDataMgr::IsFreeTurnWheelAt(uint32_t type, int64_t serverSeconds) const {
  const auto* param = GetCurTurnTableParamCfg(type);
  if (GetCurTableCellList(type) == nullptr || param == nullptr) return false;
  const net::CSTurnTableEntry data = GetCurTurnTableTurnData(type);
  // The charge wheel ignores the clock: it has a turn as long as fewer turns were taken than
  // earned.
  if (type == kChargeWheel) return data.TotalTurnCnt < GetCurChargeWheelCount();
  // With a last free turn at 1000 and an interval of 3600, the turn is free from second 4600 on.
  // Widening to 64 bits first keeps the difference signed.
  return serverSeconds - int64_t{data.LastFreeTime} >= int64_t{param->FreeInterval};
}

bool LuckWheelDataMgr::IsFreeTurnWheel() const {
  return std::any_of(m_TurnTableParamCfg.begin(), m_TurnTableParamCfg.end(),
                     [&](const auto& entry) { return IsFreeTurnWheelbyType(entry.first); });
}

// The guard for the divisions in GetCurChargeWheelCount and NeedBuyDiamondVal: it excludes a
// CircleUnit of 0 and makes sure that bought diamonds minus the start can't wrap below zero.
bool LuckWheelDataMgr::InCircle() const {
  return m_chargeTurnTableCfg && m_chargeTurnTableCfg->StartCircleBuyDiamondVal != 0 &&
         m_chargeTurnTableCfg->CircleUnit != 0 && m_curChargeDiamond >= m_chargeTurnTableCfg->StartCircleBuyDiamondVal;
}

// The last tier reached in list order wins; past the circle start every further unit earns one more turn.
uint32_t LuckWheelDataMgr::GetCurChargeWheelCount() const {
  if (!m_chargeTurnTableCfg) return 0;
  uint32_t count = 0;
  for (const auto& tier : m_chargeTurnTableCfg->ChargeTurnTableCfgList) {
    if (m_curChargeDiamond >= tier.BuyDiamondVal) count = tier.TurnCnt;
  }
  if (InCircle()) {
    // Example: tiers of 1 turn at 100, 2 at 300 and 3 at 500, a circle starting at 500 and a unit
    // of 200. With 950 bought, the tiers give 3 and 450 / 200 adds 2, so 5 turns are earned.
    count += (m_curChargeDiamond - m_chargeTurnTableCfg->StartCircleBuyDiamondVal) / m_chargeTurnTableCfg->CircleUnit;
  }
  return count;
}

uint32_t LuckWheelDataMgr::ChargeTurnsLeft() const {
  const uint32_t earned = GetCurChargeWheelCount();
  const uint32_t taken = GetCurTurnTableTurnData(kChargeWheel).TotalTurnCnt;
  // Both counts are unsigned, so a plain difference would wrap to a huge number whenever more
  // turns were taken than earned.
  return earned > taken ? earned - taken : 0;
}

uint32_t LuckWheelDataMgr::NeedBuyDiamondVal() const {
  if (!m_chargeTurnTableCfg) return 0;
  const auto& cfg = *m_chargeTurnTableCfg;
  if (InCircle()) {
    // Counts the unit in progress as well. With a start of 500, a unit of 200 and 950 bought, this
    // gives 3, so the next turn is due at 1100 and 150 diamonds are missing. Exactly on a
    // boundary, a full unit is missing.
    const uint32_t units = (m_curChargeDiamond - cfg.StartCircleBuyDiamondVal) / cfg.CircleUnit + 1;
    return cfg.StartCircleBuyDiamondVal + units * cfg.CircleUnit - m_curChargeDiamond;
  }
  const uint32_t count = GetCurChargeWheelCount();
  // Looks for the tier that grants one turn more than now. With 350 bought and tiers of 2 turns at
  // 300 and 3 at 500, the count is 2 and the tier of 3 turns leaves 150 to buy.
  for (const auto& tier : cfg.ChargeTurnTableCfgList) {
    if (tier.TurnCnt == count + 1)
      return tier.BuyDiamondVal > m_curChargeDiamond ? tier.BuyDiamondVal - m_curChargeDiamond : 0;
  }
  // Past the last tier without a circle, or with a gap in the tiers: the start of the circle, if it lies ahead.
  if (cfg.StartCircleBuyDiamondVal > m_curChargeDiamond && cfg.CircleUnit != 0) {
    return cfg.StartCircleBuyDiamondVal - m_curChargeDiamond;
  }
  return 0;
}

}  // namespace LumoGame
