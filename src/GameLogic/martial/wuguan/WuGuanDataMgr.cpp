/*
 * Holds the role's ladder state and answers the windows' questions about it. OnInit builds one
 * entry per unit row and slot row, and the server's messages then overwrite these entries or
 * replace whole lists. Apart from the robot bound, each such update ends by raising an IWuGuanUI
 * event, so that listeners read state that is already complete. Line-up edits go to
 * TempSlotDatalist, a separate copy, and reach the server only through SetUnitListGoToBattle. The
 * units, skills and rival of the running battle are kept beside this.
 */
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using ResDef::WuGuanFuncID;

namespace {

// Must equal the array size in the declaration of BattleSlotEntries, or the return there does not
// compile.
constexpr size_t kWireSlots = 6;
constexpr int32_t kUnitTypeHuFa = 1;
constexpr int32_t kUnitTypeDiZi = 2;

// Takes the event as a member pointer, so one helper serves every event without arguments; nothing
// happens when no interface is returned.
void RaiseWuGuan(void (IWuGuanUI::*method)()) {
  if (auto* ui = GameEvent::Get<IWuGuanUI>()) (ui->*method)();
}

int32_t RankedPlaces() { return WuGuanCfgMgr::Instance().GetIntParam(WuGuanFuncID::InitWuGuanRankCnt); }

// Without player data the chapter counts as not cleared, so conditions built on it stay unmet.
bool ChapterCleared(int32_t chapterId) {
  PlayerData* player = CurPlayerData();
  return player != nullptr && player->CheckChapterUnlock(chapterId, 1);
}

}  // namespace

bool WuGuanDataMgr::OnInit() {
  WuGuanCfgMgr& cfg = WuGuanCfgMgr::Instance();
  // Clearing first keeps a second call from doubling the entries. Afterwards neither vector
  // changes size, which keeps the pointers handed out by GetWuGuanUnitData and GetWuGuanSlotData
  // valid.
  m_dictWuGuanUnitData.clear();
  m_dictWuGuanSlotData.clear();
  for (const ResDef::WuGuanUnitConfig& row : cfg.GetAllWuGuanUnitCfg())
    m_dictWuGuanUnitData.emplace_back().InitData(&row);
  for (const ResDef::WuGuanDefenceSlotConfig& row : cfg.GetDefenceSlotCfgList())
    m_dictWuGuanSlotData.emplace_back().InitSlot(&row);
  return true;
}

// Everything of the role goes, so that the next role sees none of it until its own push; the robot bound is the
// server's and stays.
void WuGuanDataMgr::OnRoleLogout() {
  m_csNotifyWuGuanData.reset();
  m_wuGuanMatchPlayerList.clear();
  // Entries are emptied in place, not removed: they stand for table rows, and only OnInit creates
  // them.
  for (WuGuanUnitData& unit : m_dictWuGuanUnitData) unit.ClearData();
  for (WuGuanSlotData& slot : m_dictWuGuanSlotData) slot.ClearData();
  m_tempUnitDatas.clear();
  TempSlotDatalist.clear();
  m_wuGuanLastSeasonTopList.clear();
  m_todayCanBuyChallengeCnt = 0;
  m_wuGuanScore = 0;
  m_myWuGuanRank = 0;
  m_myTodayBattleCnt = 0;
  TotalWuGuanBattleCnt = 0;
  TotalWuGuanChangeUnitCnt = 0;
  m_dictMyWuGuanUnLockUnitDatas.clear();
  m_battleUnitCfgList.clear();
  m_battleSkillList.clear();
  CurrReRandomSkillCnt = 0;
  CurrBattleWave = 0;
  m_curBattleMatchPlayerData = WuGuanInfoData();
}

// ---- queries

int32_t WuGuanDataMgr::GetWuGuanRank() const { return m_csNotifyWuGuanData ? m_csNotifyWuGuanData->WuGuanRank : 0; }

int32_t WuGuanDataMgr::GetLastDrawHangBootyTime() const {
  return m_csNotifyWuGuanData ? m_csNotifyWuGuanData->LastDrawHangBootyTime : 0;
}

int32_t WuGuanDataMgr::GetTodayCanChallengeCnt() const {
  return m_csNotifyWuGuanData ? m_csNotifyWuGuanData->TodayCanChallengeCnt : 0;
}

const std::vector<WuGuanInfoData>* WuGuanDataMgr::GetWuGuanLastSeasonTop() const {
  return m_wuGuanLastSeasonTopList.empty() ? nullptr : &m_wuGuanLastSeasonTopList;
}

// With 100 ranked places a server rank of 0 becomes 101, so an unranked role sorts and compares
// behind everyone ranked. GetRankStr(101) then gives the unranked text, just as it does for 0.
int32_t WuGuanDataMgr::GetRankVal(int32_t fromSvrRank) { return fromSvrRank > 0 ? fromSvrRank : RankedPlaces() + 1; }

std::string WuGuanDataMgr::GetRankStr(int32_t rankVal, bool /*fromSvrRank*/) {
  if (rankVal >= 1 && rankVal <= RankedPlaces()) return std::to_string(rankVal);
  return G::R(TextDefine::LabelId21180207);
}

WuGuanUnitData* WuGuanDataMgr::GetWuGuanUnitData(int32_t unitId) {
  auto found = std::find_if(m_dictWuGuanUnitData.begin(), m_dictWuGuanUnitData.end(),
                            [unitId](const WuGuanUnitData& u) { return u.UnitId == unitId; });
  return found == m_dictWuGuanUnitData.end() ? nullptr : &*found;
}

WuGuanSlotData* WuGuanDataMgr::GetWuGuanSlotData(int32_t slotId) {
  auto found = std::find_if(m_dictWuGuanSlotData.begin(), m_dictWuGuanSlotData.end(),
                            [slotId](const WuGuanSlotData& s) { return s.m_slotId == slotId; });
  return found == m_dictWuGuanSlotData.end() ? nullptr : &*found;
}

// Walks the table's rows of the type and looks up each entry, which gives table order. The
// pointers lead to the stored entries, so a write through them changes the role's state.
std::vector<WuGuanUnitData*> WuGuanDataMgr::GetWuGuanUnitDataListByType(int32_t unitType) {
  std::vector<WuGuanUnitData*> list;
  const auto* rows = WuGuanCfgMgr::Instance().GetWuGuanUnitCfgsByUnitType(unitType);
  if (rows == nullptr) return list;
  for (const ResDef::WuGuanUnitConfig* row : *rows) {
    if (WuGuanUnitData* unit = GetWuGuanUnitData(static_cast<int32_t>(row->UnitID))) list.push_back(unit);
  }
  return list;
}

std::string WuGuanDataMgr::GetTypeNameByUnitType(int32_t unitType) {
  if (unitType == kUnitTypeHuFa) return G::R(TextDefine::LabelId21180201);
  if (unitType == kUnitTypeDiZi) return G::R(TextDefine::LabelId21180202);
  return {};
}

std::vector<const ResDef::WuGuanUnitConfig*> WuGuanDataMgr::GetDefUnitCfgList() {
  std::vector<const ResDef::WuGuanUnitConfig*> list;
  for (const ResDef::WuGuanUnitConfig& row : WuGuanCfgMgr::Instance().GetAllWuGuanUnitCfg()) {
    if (row.IsBattle == 1) list.push_back(&row);
  }
  return list;
}

std::vector<const ResDef::WuGuanDefenceSlotConfig*> WuGuanDataMgr::GetDefDefenceSlotCfgList() {
  std::vector<const ResDef::WuGuanDefenceSlotConfig*> list;
  for (const ResDef::WuGuanDefenceSlotConfig& row : WuGuanCfgMgr::Instance().GetDefenceSlotCfgList()) {
    if (row.UnlockType == 0) list.push_back(&row);
  }
  return list;
}

// A role that has placed no unit defends with the default units in the open default slots of their type.
std::vector<WuGuanSlotData> WuGuanDataMgr::GetMyWuGuanSlotDatas() const {
  // A copy, so the default units filled in below never reach the role's stored slots.
  std::vector<WuGuanSlotData> slots = m_dictWuGuanSlotData;
  const bool placed = std::any_of(slots.begin(), slots.end(), [](const WuGuanSlotData& s) { return s.UnitId != 0; });
  if (placed) return slots;
  const std::vector<const ResDef::WuGuanUnitConfig*> units = GetDefUnitCfgList();
  // The cursor only moves forward, so no default unit is placed twice. With unit types 1, 1, 2 and
  // open default slots of types 1, 2, 1, the first slot takes unit 0, the second skips to unit 2,
  // and the third finds the list used up and stays empty.
  size_t cursor = 0;
  for (WuGuanSlotData& slot : slots) {
    if (cursor >= units.size()) break;
    auto found = std::find_if(units.begin() + static_cast<std::ptrdiff_t>(cursor), units.end(),
                              [&slot](const auto* u) { return u->UnitType == slot.SlotType; });
    // A slot that does not qualify leaves the cursor where it is, so the unit found stays
    // available for the next slot.
    if (found == units.end() || !slot.IsUnLock() || !slot.IsDefSlot()) continue;
    slot.UnitId = static_cast<int32_t>((*found)->UnitID);
    cursor = static_cast<size_t>(found - units.begin()) + 1;
  }
  return slots;
}

bool WuGuanDataMgr::CheckUnitInBattleInMySlotDatas(int32_t unitId, bool andCheckTempSlots) const {
  const auto holds = [unitId](const WuGuanSlotData& s) { return s.UnitId == unitId; };
  // Goes through the line-up with defaults, so while the role has placed nothing, a default unit
  // counts as being in battle.
  const std::vector<WuGuanSlotData> mine = GetMyWuGuanSlotDatas();
  if (std::any_of(mine.begin(), mine.end(), holds)) return true;
  return andCheckTempSlots && std::any_of(TempSlotDatalist.begin(), TempSlotDatalist.end(), holds);
}

// Param1 changes meaning with UnlockType: a currency for 3, a number of battles for 2, a chapter
// for 1. Any other type is never met, so such a unit is never reported as unlockable.
bool WuGuanDataMgr::UnitConditionMet(const ResDef::WuGuanUnitConfig& cfg) const {
  switch (cfg.UnlockType) {
    case 3: {
      PlayerData* player = CurPlayerData();
      // A negative amount must be refused before the cast to unsigned, which would turn -1 into
      // 4294967295.
      return player != nullptr && cfg.Param2 >= 0 &&
             player->CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(cfg.Param1),
                                         static_cast<uint32_t>(cfg.Param2), false);
    }
    case 2:
      return TotalWuGuanBattleCnt >= cfg.Param1;
    case 1:
      return ChapterCleared(cfg.Param1);
    default:
      return false;
  }
}

// True only while the condition holds and the unit is still locked. A row without an entry counts
// as locked.
bool WuGuanDataMgr::CheckUnitIsCanUnLock(const ResDef::WuGuanUnitConfig* cfg) {
  if (cfg == nullptr || !UnitConditionMet(*cfg)) return false;
  const WuGuanUnitData* unit = GetWuGuanUnitData(static_cast<int32_t>(cfg->UnitID));
  return unit == nullptr || !unit->IsUnLock();
}

bool WuGuanDataMgr::CheckHaveUnitCanUnLock() {
  for (const ResDef::WuGuanUnitConfig& row : WuGuanCfgMgr::Instance().GetAllWuGuanUnitCfg()) {
    if (CheckUnitIsCanUnLock(&row)) return true;
  }
  return false;
}

// Uses the same UnlockType cases as UnitConditionMet, so a new type has to be added to both.
// Without player data the owned amount shows as 0.
std::string WuGuanDataMgr::GetUnLockDesc(const ResDef::WuGuanUnitConfig* cfg) const {
  if (cfg == nullptr) return {};
  switch (cfg->UnlockType) {
    case 3: {
      PlayerData* player = CurPlayerData();
      const uint32_t owned = player ? player->GetMoney(static_cast<ResDef::CurrencyType>(cfg->Param1)) : 0;
      return G::R(TextDefine::LabelId21180200, UICommonCfg::GetCurrencyName(cfg->Param1), owned, cfg->Param2);
    }
    case 2:
      return G::R(TextDefine::LabelId21180199, TotalWuGuanBattleCnt, cfg->Param1);
    case 1:
      return G::R(TextDefine::LabelId21180198, cfg->Param1);
    default:
      return {};
  }
}

// Tests the row's condition alone, neither its currency cost nor whether the slot is already open.
// Type 0, the default slots, has no condition to meet and gives false.
bool WuGuanDataMgr::CheckSlotIsCanUnLock(const ResDef::WuGuanDefenceSlotConfig* cfg) const {
  if (cfg == nullptr) return false;
  if (cfg->UnlockType == 2) return TotalWuGuanBattleCnt >= cfg->UnlockParam;
  if (cfg->UnlockType == 1) return ChapterCleared(cfg->UnlockParam);
  return false;
}

std::string WuGuanDataMgr::GetSlotUnLockDesc(const ResDef::WuGuanDefenceSlotConfig* cfg) const {
  if (cfg == nullptr) return {};
  std::string condition;
  if (cfg->UnlockType == 2) {
    // Red below the required number of battles, green from it on: with 5 required, 4 is red and 5
    // is green, matching the >= in CheckSlotIsCanUnLock.
    const char* colour = TotalWuGuanBattleCnt < cfg->UnlockParam ? "#B7323D" : "#268952";
    condition = G::R(TextDefine::LabelId21180204, colour, TotalWuGuanBattleCnt, cfg->UnlockParam);
  } else if (cfg->UnlockType == 1) {
    condition = G::R(TextDefine::LabelId21180203, cfg->UnlockParam);
  }
  const std::string cost =
      G::R(TextDefine::LabelId21180205, UICommonCfg::GetCurrencyIconName(cfg->CurrencyType, true), cfg->CurrencyCnt);
  // Slots without a condition show the cost alone, with no joining text in front of it.
  if (condition.empty()) return cost;
  return condition + G::R(TextDefine::LabelId21180206) + cost;
}

// The bound is the larger of the server's highest robot id and the number of ranked places. Before
// any robot message, with 100 places, ids 1 to 100 count as robots; a pushed 5000 raises that to
// 5000. The inner max keeps a negative parameter from becoming a huge unsigned bound.
bool WuGuanDataMgr::CheckIsRobotByRoleId(uint64_t roleId) const {
  if (roleId == 0) return false;
  const uint64_t bound = std::max<uint64_t>(m_maxRobotRoleId, static_cast<uint64_t>(std::max(RankedPlaces(), 0)));
  return roleId <= bound;
}

bool WuGuanDataMgr::WuGuanIsHaveRed() {
  // While the function is closed no red point shows, whatever the units or the last click say.
  if (!FuncOpenMgr::IsOpen(ResDef::FuncType::FUNC_TYPE_WUGUAN)) return false;
  return CheckHaveUnitCanUnLock() || CheckToDayNeedClickBattleBtn();
}

bool WuGuanDataMgr::CheckToDayNeedClickBattleBtn() const {
  return IsNewDay(ClientSaveData::Instance().GetSaveData<WuGuanSaveData>().LastClickTime);
}

// A day turns at the reset offset after each server-local midnight; a stored 0 is always a new day.
bool WuGuanDataMgr::IsNewDay(int32_t lastTime) {
  const auto offset = static_cast<uint32_t>(
      std::ceil(ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::DayResetTime))));
  // Both times are converted to server-local seconds before the comparison, so the device's time
  // zone has no part in when the day turns.
  const auto last = static_cast<uint32_t>(TimeUtil::UTCToSvrLocalSec(lastTime));
  const auto now = static_cast<uint32_t>(TimeUtil::GetSvrLocalSec());
  return TimeUtil::CalcPassTimes(last, now, offset) != 0;
}

std::optional<int32_t> WuGuanDataMgr::GetUnitIdInListByRandom(const std::vector<int32_t>& idList) {
  // Needed before the distribution is built: size() - 1 on an empty list would wrap around to the
  // largest size_t.
  if (idList.empty()) return std::nullopt;
  std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, idList.size() - 1);
  return idList[pick(engine)];
}

// ---- the working line-up

void WuGuanDataMgr::CloneSlotDatasToTempSlotDatalist(const std::vector<WuGuanSlotData>& slotDatas) {
  // The argument must not be TempSlotDatalist itself, since the clear would empty it before
  // anything is copied.
  TempSlotDatalist.clear();
  for (const WuGuanSlotData& slot : slotDatas) TempSlotDatalist.emplace_back().Clone(slot);
}

// A full line-up is drawn anew; one with gaps keeps its units and only its empty open slots are filled.
void WuGuanDataMgr::SetUnitListByEasyShuttle() {
  // Starts from the stored line-up, so edits made so far in the working copy are dropped.
  CloneSlotDatasToTempSlotDatalist(m_dictWuGuanSlotData);
  // These pointers lead into TempSlotDatalist, which must not grow or shrink until the loops below
  // are done.
  std::vector<WuGuanSlotData*> open;
  for (WuGuanSlotData& slot : TempSlotDatalist) {
    if (slot.IsUnLock()) open.push_back(&slot);
  }
  const bool full = std::all_of(open.begin(), open.end(), [](const WuGuanSlotData* s) { return s->UnitId != 0; });
  // A copy, because drawn units are erased from it while the role's list of unlocked units has to
  // stay whole.
  std::map<int32_t, std::vector<int32_t>> pool = m_dictMyWuGuanUnLockUnitDatas;
  // Gaps are filled around the units kept, so that none of them is drawn a second time.
  if (!full) {
    for (const WuGuanSlotData* slot : open) {
      auto list = pool.find(slot->SlotType);
      if (list != pool.end()) std::erase(list->second, slot->UnitId);
    }
  }
  for (WuGuanSlotData* slot : open) {
    auto list = pool.find(slot->SlotType);
    if (list == pool.end()) continue;
    const std::optional<int32_t> id = GetUnitIdInListByRandom(list->second);
    if (!id) continue;
    const WuGuanUnitData* unit = GetWuGuanUnitData(*id);
    // With gaps, a filled slot also draws but discards the result, and the unit stays in the pool.
    // Take two open slots of one type holding 11 and 0 and a pool of 11 and 12: 11 is removed
    // beforehand, the first slot draws 12 and keeps 11, then the second draws 12 and takes it.
    if (unit == nullptr || !unit->IsUnLock() || (!full && slot->UnitId != 0)) continue;
    slot->UnitId = *id;
    // Erasing the placed unit keeps a later slot of the same type from drawing it again.
    list->second.erase(std::find(list->second.begin(), list->second.end(), *id));
  }
  RaiseWuGuan(&IWuGuanUI::UpdateGoToBattleUnitList);
}

// Fills each open slot that is still empty with the first fitting unit of its type in table order,
// with no random draw. A slot for which none fits stays empty.
void WuGuanDataMgr::UnitListSpaceFilling() {
  std::vector<int32_t> used;
  for (WuGuanSlotData& slot : TempSlotDatalist) {
    if (!slot.IsUnLock() || slot.UnitId != 0) continue;
    for (const WuGuanUnitData* unit : GetWuGuanUnitDataListByType(slot.SlotType)) {
      if (unit->IsInBattle() || unit->SlotId != 0) continue;
      // Choices made in this pass are not yet marked on the units, so this list keeps one unit
      // from filling two gaps.
      if (std::find(used.begin(), used.end(), unit->UnitId) != used.end()) continue;
      slot.UnitId = unit->UnitId;
      used.push_back(unit->UnitId);
      break;
    }
  }
}

// The request carries exactly six entries: the first six slots, padded with empty ones.
std::array<net::CSBattleSlotEntry, 6> WuGuanDataMgr::BattleSlotEntries(const std::vector<WuGuanSlotData>& slots) {
  // Value-initialised, so with four slots the last two entries stay empty; of eight slots only the
  // first six are sent.
  std::array<net::CSBattleSlotEntry, kWireSlots> entries{};
  for (size_t i = 0; i < kWireSlots && i < slots.size(); ++i)
    entries[i] = {.SlotID = slots[i].m_slotId, .ID = slots[i].UnitId};
  return entries;
}

void WuGuanDataMgr::SetUnitListGoToBattle() {
  // Gaps are filled before the entries are built, so the request carries the completed line-up.
  // The stored slots do not change here; UpdateWuGuanData rewrites them from the server's data.
  UnitListSpaceFilling();
  WuGuanNetMgr::Instance().WuGuanSetBattleSlotReq(BattleSlotEntries(TempSlotDatalist));
}

// ---- the ladder battle

void WuGuanDataMgr::SetBattleUnitCfgList(const std::vector<int32_t>* unitList) {
  m_battleUnitCfgList.clear();
  if (unitList != nullptr) {
    for (int32_t id : *unitList) {
      // Id 0 keeps its place as a null entry, while an unknown id is dropped and later ones move
      // up: 5, 0, 99, 7 without a row 99 gives row 5, null, row 7. Readers of the list must expect
      // null.
      if (id == 0) {
        m_battleUnitCfgList.push_back(nullptr);
      } else if (const auto* row = WuGuanCfgMgr::Instance().GetWuGuanUnitCfg(static_cast<uint32_t>(id))) {
        m_battleUnitCfgList.push_back(row);
      }
    }
  }
  RaiseWuGuan(&IWuGuanUI::RefreshBattleUnitWaveInfo);
}

void WuGuanDataMgr::SetBattleSkillList(const BattleCore::BattleRollSkillEventParam* param) {
  // Cleared before the null check, so a null param leaves an empty list instead of the previous
  // skills.
  m_battleSkillList.clear();
  if (param != nullptr) m_battleSkillList = param->SkillList;
}

void WuGuanDataMgr::HandelBattleMatchPlayerEvent(const net::CSWuGuanSetBattleRivalRes& resData) {
  // The robot flag is worked out here from the role id, so it depends on the bound known when the
  // message arrives.
  const bool robot = CheckIsRobotByRoleId(resData.ShowData.RoleID);
  m_curBattleMatchPlayerData.RefreshData(&resData.ShowData, 0, false, robot);
}

void WuGuanDataMgr::StartEnterWuGuanLevel() {
  // No level request goes out while the player is matching or in a match team; a tip is shown
  // instead.
  const net::MatchPlayerStatus state = PvpSys::Instance().MatchState;
  if (state == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_MATCH ||
      state == net::MatchPlayerStatus::MATCH_PLAYER_STATUS_TEAM) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  LevelNetMsgMgr::Instance().StartLevelReq(WuGuanCfgMgr::Instance().GetIntParam(WuGuanFuncID::WuGuanLevelID), 1);
}

// ---- from the protocol

void WuGuanDataMgr::UpdateWuGuanData(const net::CSNotifyWuGuanData& data) {
  m_csNotifyWuGuanData = data;
  m_myWuGuanRank = data.WuGuanRank;
  TotalWuGuanBattleCnt = data.WuGuanBattleCnt;
  m_myTodayBattleCnt = data.TodayCanChallengeCnt;
  TotalWuGuanChangeUnitCnt = data.TodayModifyBattleListCnt;
  // The message is a full snapshot that lists only what the role has now. Without this reset, a
  // unit taken out of the line-up would keep its old SlotId.
  for (WuGuanUnitData& unit : m_dictWuGuanUnitData) unit.ClearData();
  for (WuGuanSlotData& slot : m_dictWuGuanSlotData) slot.ClearData();
  m_dictMyWuGuanUnLockUnitDatas.clear();
  const size_t unlocked = data.UnlockUnitList.size();
  for (size_t i = 0; i < unlocked; ++i) {
    const net::CSUnlockUnitEntry& entry = data.UnlockUnitList[i];
    WuGuanUnitData* unit = GetWuGuanUnitData(entry.ID);
    // Units without a table row are left out of the unlocked lists too, so the random line-up
    // cannot draw them.
    if (unit == nullptr) continue;
    std::vector<int32_t>& ids = m_dictMyWuGuanUnLockUnitDatas[entry.Type];
    // Each id is listed once per type; a repeated one could be drawn for two slots, since placing
    // it erases only one occurrence.
    if (std::find(ids.begin(), ids.end(), entry.ID) == ids.end()) ids.push_back(entry.ID);
    unit->RefreshData(entry.ID, entry.IsBattle);
  }
  const size_t slots = data.BattleList.size();
  for (size_t i = 0; i < slots; ++i) {
    const net::CSBattleUnitEntry& entry = data.BattleList[i];
    WuGuanSlotData* slot = GetWuGuanSlotData(entry.SlotID);
    if (slot == nullptr) continue;
    slot->UpdateSlotData(entry.ID, entry.IsUnlock == 1);
    // Links the unit back to its slot, so that both sides of the line-up agree; an id without an
    // entry is passed over.
    if (WuGuanUnitData* unit = GetWuGuanUnitData(entry.ID)) unit->SlotId = entry.SlotID;
  }
  m_todayCanBuyChallengeCnt = data.TodayCanBuyChallengeCnt;
  // The actor event fires only on a real change. The old score is saved before the overwrite
  // because the event passes both values; after a logout the comparison starts from 0.
  if (data.WuGuanScore != m_wuGuanScore) {
    const uint32_t old = m_wuGuanScore;
    m_wuGuanScore = data.WuGuanScore;
    if (auto* actor = GameEvent::Get<IActorLogicEvent>()) actor->OnMainPlayerWuGuanChange(old, m_wuGuanScore);
  }
  // Raised last, once units, slots and score are all in place, because listeners may query this
  // object at once.
  RaiseWuGuan(&IWuGuanUI::UpdateWuGuanData);
  RaiseWuGuan(&IWuGuanUI::UpdateWuGuanRedPoint);
}

void WuGuanDataMgr::UpdateWuGuanRobotData(const net::CSWuGuanRobotMaxRoleIdNotify& data) {
  m_csNotifyWuGuanRobotData = data;
  m_maxRobotRoleId = data.RobotMaxRoleID;
}

void WuGuanDataMgr::UpdateWuGuanMatchPlayerData(const net::CSWuGuanGetMatchListRes& data) {
  m_wuGuanMatchPlayerList.clear();
  const PlayerData* player = CurPlayerData();
  const size_t count = data.MatchList.size();
  for (size_t i = 0; i < count; ++i) {
    const net::CSWuGuanMatchPlayerEntry& entry = data.MatchList[i];
    // The role is no rival of its own; without player data no entry is filtered out.
    if (player != nullptr && entry.ShowData.RoleID == player->roleid) continue;
    m_wuGuanMatchPlayerList.emplace_back().RefreshData(entry);
  }
  // The stable sort keeps the server's order among entries of equal rank.
  std::stable_sort(m_wuGuanMatchPlayerList.begin(), m_wuGuanMatchPlayerList.end(),
                   [](const WuGuanInfoData& a, const WuGuanInfoData& b) { return a.m_rank < b.m_rank; });
  RaiseWuGuan(&IWuGuanUI::UpdateWuGuanMatchPlayerListData);
}

void WuGuanDataMgr::UpdateQueryWuGuanUnitData(const net::CSWuGuanQueryDefenseListRes& data) {
  // Holds a single queried line-up: each answer replaces the one before, and the role's own units
  // are untouched.
  m_tempUnitDatas.clear();
  const size_t count = data.BattleList.size();
  for (size_t i = 0; i < count; ++i) {
    const net::CSBattleDefenseEntry& entry = data.BattleList[i];
    m_tempUnitDatas.emplace_back().RefreshData(entry.ID, entry.SlotType, entry.SlotID);
  }
  RaiseWuGuan(&IWuGuanUI::UpdateLineUpData);
}

void WuGuanDataMgr::UpdateWuGuanMatchListData(const net::CSWuGuanBattleRecordRes& data) {
  // The records are not kept in this object; they only travel with the event.
  const std::vector<net::CSBattleRecordEntry> records = data.BattleRecordList;
  if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->UpDateWuGuanRecordData(records);
}

void WuGuanDataMgr::UpdataWuGuanLastTopThreeData(const net::CSWuGuanLastTopThreeRes& data) {
  // An empty answer leaves the list empty, and GetWuGuanLastSeasonTop then returns null.
  m_wuGuanLastSeasonTopList.clear();
  const size_t count = data.LastTopList.size();
  for (size_t i = 0; i < count; ++i) m_wuGuanLastSeasonTopList.emplace_back().RefreshData(data.LastTopList[i]);
  std::stable_sort(m_wuGuanLastSeasonTopList.begin(), m_wuGuanLastSeasonTopList.end(),
                   [](const WuGuanInfoData& a, const WuGuanInfoData& b) { return a.m_rank < b.m_rank; });
  RaiseWuGuan(&IWuGuanUI::UpdateWuGuanLastTopThreeData);
}

}  // namespace LumoGame
