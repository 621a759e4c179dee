// The martial-hall ladder. Every request is checked against the client's own hall tables and parameters and the
// role's counts of the server day. The ladder is one for all roles of a world (`WuGuanLadder`): its places are held
// by robots (role ids 1 to the parameter InitWuGuanRankCnt, robot n on place n) except those that roles have taken;
// a role starts unplaced, and its rivals are whoever holds the places just above its own.

#include "devserver/martial/WuGuanHandlers.h"
#include "devserver/rules/Shortage.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>

#include "GameProto/net/MartialHall.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/MartialHall.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/martial/WuGuanLadder.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/RoleFight.h"

namespace devserver {

namespace {

using ResDef::TextDefine;
using ResDef::WuGuanFuncID;

// Given when BattlesLeft is below 1, both when a rival is chosen and again when the battle starts
// or is settled without a fight.
constexpr int32_t kErrNoBattle = Refusal(TextDefine::LabelId21180175);
constexpr int32_t kErrBuyLimit = Refusal(TextDefine::LabelId21180157);
constexpr int32_t kErrNoChange = Refusal(TextDefine::LabelId21180338);
constexpr int32_t kErrDrawEarly = Refusal(TextDefine::LabelId21180174);
// Used for a unit or slot that is still locked in a line-up or whose condition is not met, and
// also for a request to unlock one that is already open.
constexpr int32_t kErrLocked = Refusal(TextDefine::LabelId21180147);
constexpr int32_t kErrWrongType = Refusal(TextDefine::LabelId21180148);
constexpr int32_t kErrPlacedTwice = Refusal(TextDefine::LabelId21180149);
// The hall's own refusal texts.
constexpr int32_t kErrUnknown = 99000;    // no such unit, slot or rival
constexpr int32_t kErrNoSweep = 99001;    // the rival cannot be swept
constexpr int32_t kErrTooStrong = 99002;  // the rival is too strong for a quick battle

constexpr size_t kRivals = 5;
// The cap goes both to the ladder's Win and to AddWuGuanRecord.
constexpr size_t kRecordsKept = 20;
constexpr int32_t kWinScore = 30;
constexpr int32_t kLossScore = 10;
constexpr uint32_t kRobotTopFight = 20000;
constexpr uint32_t kRobotFightStep = 800;
constexpr uint32_t kRobotFloorFight = 1000;
// The client takes a hall player without a weapon for a robot: a role that wears none shows with this one.
constexpr int32_t kRoleWeapon = 5001;
// Units and slots share these unlock types. A default one is open to every role and needs no entry
// in the role's lists.
constexpr int32_t kUnlockDefault = 0;
constexpr int32_t kUnlockChapter = 1;
constexpr int32_t kUnlockBattles = 2;
constexpr int32_t kUnlockCurrency = 3;

// A parameter without a row reads as 0, so a missing daily limit allows nothing and a missing
// place count leaves the ladder empty.
int32_t Param(WuGuanFuncID id) {
  const auto* row =
      FindRow<ResDef::WuGuanParamConfig>([id](const auto& r) { return r.FuncID == static_cast<uint32_t>(id); });
  return row ? static_cast<int32_t>(row->FuncParam) : 0;
}

int32_t Places() { return Param(WuGuanFuncID::InitWuGuanRankCnt); }

// The role's hall with today's counts: a new server day starts them again.
StoredWuGuan& Today(StoredRole& role) {
  StoredWuGuan& h = role.wuGuan;
  // Only the three daily counts start again; rank, score, total battles and the line-up carry on.
  // Call this before reading used, bought or changes, or yesterday's counts are taken for today's.
  // It writes to the role it is given, so the reset lasts only if that role is saved.
  if (MoveToLaterDay(h.day, DayOf(Now()))) {
    h.used = 0;
    h.bought = 0;
    h.changes = 0;
  }
  return h;
}

int32_t BattlesLeft(const StoredWuGuan& h) {
  // With 5 battles a day, 2 bought and 6 used, 1 is left. The floor of 0 covers a parameter
  // lowered below what was already used.
  return std::max(Param(WuGuanFuncID::TodayWuGuanBattleCnt) + h.bought - h.used, 0);
}

// ---- units and slots

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Every stage of the chapter won.
bool ChapterCleared(const StoredRole& role, int32_t chapterId) {
  // Tells a chapter with all its stages won from one that has no stages in the table: the latter
  // counts as not cleared, so an unknown chapter id unlocks nothing.
  bool any = false;
  for (const auto& level : ClientTable<ResDef::LevelBaseConfig>()) {
    if (level.ChapterID != chapterId) continue;
    any = true;
    auto won = role.stageWins.find(level.LevelID);
    if (won == role.stageWins.end() || won->second == 0) return false;
  }
  return any;
}

bool UnitUnlocked(const StoredRole& role, const ResDef::WuGuanUnitConfig& unit) {
  // Meeting a battle or chapter condition is not enough here: the unit stays locked until
  // UnlockUnit has put its id into the role's list.
  return unit.UnlockType == kUnlockDefault || Contains(role.wuGuan.units, static_cast<int32_t>(unit.UnitID));
}

// Types other than battles and chapter give false, which sends UnlockSlot to the slot's price.
bool SlotConditionMet(const StoredRole& role, const ResDef::WuGuanDefenceSlotConfig& slot) {
  if (slot.UnlockType == kUnlockBattles) return role.wuGuan.battles >= slot.UnlockParam;
  if (slot.UnlockType == kUnlockChapter) return ChapterCleared(role, slot.UnlockParam);
  return false;
}

bool SlotUnlocked(const StoredRole& role, const ResDef::WuGuanDefenceSlotConfig& slot) {
  return slot.UnlockType == kUnlockDefault || Contains(role.wuGuan.slots, static_cast<int32_t>(slot.SlotID));
}

const ResDef::WuGuanUnitConfig* UnitRow(int32_t id) {
  return FindRow<ResDef::WuGuanUnitConfig>([id](const auto& r) { return r.UnitID == static_cast<uint32_t>(id); });
}

const ResDef::WuGuanDefenceSlotConfig* SlotRow(int32_t id) {
  return FindRow<ResDef::WuGuanDefenceSlotConfig>(
      [id](const auto& r) { return r.SlotID == static_cast<uint32_t>(id); });
}

// The default line-up: the default units in the default slots of their type, in table order.
std::map<int32_t, int32_t> DefaultLineup() {
  std::map<int32_t, int32_t> lineup;
  std::vector<const ResDef::WuGuanUnitConfig*> units;
  for (const auto& u : ClientTable<ResDef::WuGuanUnitConfig>()) {
    if (u.IsBattle == 1) units.push_back(&u);
  }
  // One cursor serves all slot types and only moves forward, so no unit is placed twice. With
  // units A (type 1), B (type 2), C (type 1) and two slots of type 1, the first takes A and the
  // second skips B and takes C; B is then behind the cursor for later slots.
  size_t cursor = 0;
  for (const auto& slot : ClientTable<ResDef::WuGuanDefenceSlotConfig>()) {
    if (slot.UnlockType != kUnlockDefault) continue;
    auto found = std::find_if(units.begin() + static_cast<std::ptrdiff_t>(std::min(cursor, units.size())), units.end(),
                              [&slot](const auto* u) { return u->UnitType == slot.SlotType; });
    // A slot without a matching unit is left out and the cursor stays, so the units it passed over
    // remain available to the next slot.
    if (found == units.end()) continue;
    lineup[static_cast<int32_t>(slot.SlotID)] = static_cast<int32_t>((*found)->UnitID);
    cursor = static_cast<size_t>(found - units.begin()) + 1;
  }
  return lineup;
}

// The line-up that defends the role: its own once it placed a unit, the default one before.
std::map<int32_t, int32_t> Defence(const StoredWuGuan& h) {
  // A stored line-up may hold slots with unit 0. If all are 0 it counts as not placed, and the
  // default one defends.
  const bool placed = std::any_of(h.lineup.begin(), h.lineup.end(), [](const auto& e) { return e.second != 0; });
  return placed ? h.lineup : DefaultLineup();
}

// ---- the push

net::CSNotifyWuGuanData HallPush(StoredRole role) {
  // The role is taken by value so that Today can reset the counts for the push without touching
  // the caller's role, which may be const.
  const StoredWuGuan& h = Today(role);
  net::CSNotifyWuGuanData push{
      .WuGuanRank = h.rank,
      .TodayCanChallengeCnt = BattlesLeft(h),
      .TodayModifyBattleListCnt = std::max(Param(WuGuanFuncID::TodayModifyBattleListCnt) - h.changes, 0),
      .LastDrawHangBootyTime = static_cast<int32_t>(h.lastDraw),
      .WuGuanBattleCnt = h.battles,
      .TodayCanBuyChallengeCnt = std::max(Param(WuGuanFuncID::TodayCanBuyChallengeCnt) - h.bought, 0),
      .WuGuanScore = h.score};
  for (const auto& unit : ClientTable<ResDef::WuGuanUnitConfig>()) {
    if (!UnitUnlocked(role, unit)) continue;
    push.UnlockUnitList.push_back({.ID = static_cast<int32_t>(unit.UnitID), .Type = unit.UnitType, .IsBattle = 0});
  }
  for (const auto& slot : ClientTable<ResDef::WuGuanDefenceSlotConfig>()) {
    // Every slot is sent, locked ones included, with the role's own placement. Before the role
    // places a unit these show 0, although Defence already fights with the default line-up.
    auto placed = h.lineup.find(static_cast<int32_t>(slot.SlotID));
    push.BattleList.push_back({.SlotID = static_cast<int32_t>(slot.SlotID),
                               .SlotType = slot.SlotType,
                               .ID = placed == h.lineup.end() ? 0 : placed->second,
                               .IsUnlock = static_cast<uint8_t>(SlotUnlocked(role, slot) ? 1 : 0)});
  }
  return push;
}

// ---- rivals: the robots of the places just above the role's

uint32_t RobotFight(int32_t place) {
  const uint32_t drop = kRobotFightStep * static_cast<uint32_t>(std::max(place - 1, 0));
  // The power falls by 800 a place: place 1 has 20000, place 2 has 19200, place 24 has 1600, and
  // from place 25 on it stays at 1000. The comparison comes before the subtraction because the
  // numbers are unsigned and would wrap for far places.
  return drop + kRobotFloorFight >= kRobotTopFight ? kRobotFloorFight : kRobotTopFight - drop;
}

net::CSRoleBaseShowData RobotShow(int32_t place) {
  // A robot's role id is its place number. No weapon is set, which is the mark by which the client
  // knows a robot.
  return {.RoleID = static_cast<uint64_t>(place), .Level = 1, .FightVal = RobotFight(place), .BodyType = 1};
}

// A role as the hall shows it, in what it wears.
net::CSRoleBaseShowData RoleShow(const StoredRole& role) {
  net::CSRoleBaseShowData show{.RoleID = role.roleId,
                               .WorldID = static_cast<uint16_t>(role.worldId),
                               .RoleName = role.name,
                               .Level = role.level,
                               .FightVal = RoleFight(role),
                               .BodyType = static_cast<uint8_t>(role.bodyType)};
  SetShownLook(show, role);
  // Must follow SetShownLook, which fills in what the role wears; set earlier, the fallback could
  // not tell whether a weapon is worn.
  if (show.WeaponID == 0) show.WeaponID = kRoleWeapon;
  return show;
}

std::vector<int32_t> RivalPlaces(const WuGuanLadder& ladder, const StoredRole& role) {
  const int32_t own = ladder.PlaceOf(role);
  std::vector<int32_t> places;
  // Starts up to five places above the role and walks down, skipping its own. Place 10 gets 5 to
  // 9; place 3 gets 1, 2, 4, 5 and 6, filled up from below; place 1 gets 2 to 6. The loop also
  // ends at the last place, so a short ladder gives fewer.
  const int32_t first = own == 1 ? 2 : std::max(1, own - static_cast<int32_t>(kRivals));
  for (int32_t p = first; p <= ladder.Places() && places.size() < kRivals; ++p) {
    if (p != own) places.push_back(p);
  }
  return places;
}

// Whether the role or robot is among the role's rivals now; the role itself never is.
bool IsRivalOf(const WuGuanLadder& ladder, const StoredRole& role, uint64_t roleId) {
  // Id 0 stands for no rival chosen, as StartWuGuanBattle passes it, and must never match.
  if (roleId == 0 || roleId == role.roleId) return false;
  const std::vector<int32_t> places = RivalPlaces(ladder, role);
  return std::any_of(places.begin(), places.end(), [&](int32_t p) { return ladder.RivalIdOf(p) == roleId; });
}

net::CSRoleBaseShowData RivalShow(const WuGuanLadder& ladder, int32_t place) {
  // A place without a holder belongs to its robot. RivalFight makes the same choice, so the power
  // shown and the power compared for a quick battle come from the same rival.
  const StoredRole* holder = ladder.HolderOf(place);
  return holder != nullptr ? RoleShow(*holder) : RobotShow(place);
}

uint32_t RivalFight(const WuGuanLadder& ladder, int32_t place) {
  const StoredRole* holder = ladder.HolderOf(place);
  return holder != nullptr ? RoleFight(*holder) : RobotFight(place);
}

// The rival each role chose to fight, until its battle starts or the role leaves the game: the hall's fight button
// chooses the rival and starts the battle at once, each time, so a choice lives no longer than the role's stay.
std::mutex g_rivalsMutex;
// Maps a role id to the id of its chosen rival, which may be a robot's place number. Every access
// holds g_rivalsMutex.
std::map<uint64_t, uint64_t> g_rivals;

void ForgetRival(uint64_t roleId) {
  std::lock_guard lock(g_rivalsMutex);
  g_rivals.erase(roleId);
}

void GetMatchList(GameContext& context) {
  net::CSWuGuanGetMatchListRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) {
    res.Result.Ret = kResultNoRole;
    return context.Reply(std::move(res));
  }
  const WuGuanLadder ladder(context, Places());
  const int32_t own = ladder.PlaceOf(*role);
  // Two conditions make a rival sweepable: the role stands at SaoDangMinRank or better, and the
  // rival is below it. A role on place 3 that qualifies can sweep 4, 5 and 6 but must fight 1 and
  // 2. SettleWithoutFight applies the same test again when the sweep is asked for.
  const bool canSweep = own <= Param(WuGuanFuncID::SaoDangMinRank);
  for (int32_t place : RivalPlaces(ladder, *role)) {
    res.MatchList.push_back({.ShowData = RivalShow(ladder, place),
                             .Rank = place,
                             .IsRobot = static_cast<uint8_t>(ladder.HolderOf(place) == nullptr ? 1 : 0),
                             .IsSaoDang = static_cast<uint8_t>(canSweep && place > own ? 1 : 0)});
  }
  context.Reply(std::move(res));
}

void SetBattleRival(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSWuGuanSetBattleRivalReq>();
  net::CSWuGuanSetBattleRivalRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || !req) {
    res.Result.Ret = kResultNoRole;
    return context.Reply(std::move(res));
  }
  const WuGuanLadder ladder(context, Places());
  // The client's id is checked against the ladder as it stands now, since places may have moved
  // after the match list was sent.
  if (!IsRivalOf(ladder, *role, req->ullRoleID)) {
    res.Result.Ret = kErrUnknown;
  } else if (BattlesLeft(Today(*role)) < 1) {
    res.Result.Ret = kErrNoBattle;
  } else {
    res.ullRoleID = req->ullRoleID;
    res.ShowData = RivalShow(ladder, ladder.RivalPlace(req->ullRoleID));
    // Taken while the ladder is still held, as in SettleWuGuanBattle. Keep this order: code that
    // built a WuGuanLadder while holding g_rivalsMutex could deadlock against it.
    std::lock_guard lock(g_rivalsMutex);
    g_rivals[role->roleId] = req->ullRoleID;
  }
  context.Reply(std::move(res));
}

// ---- the line-up

int32_t CheckLineup(const StoredRole& role, const std::array<net::CSBattleSlotEntry, 6>& list) {
  std::vector<int32_t> used;
  for (const net::CSBattleSlotEntry& entry : list) {
    if (entry.SlotID == 0 && entry.ID == 0) continue;  // padding
    const auto* slot = SlotRow(entry.SlotID);
    if (slot == nullptr) return kErrUnknown;
    // An entry with a slot but no unit leaves that slot empty. It skips the unlock and type
    // checks, so a client may send its locked slots along as empty.
    if (entry.ID == 0) continue;
    const auto* unit = UnitRow(entry.ID);
    if (unit == nullptr) return kErrUnknown;
    if (!SlotUnlocked(role, *slot) || !UnitUnlocked(role, *unit)) return kErrLocked;
    if (unit->UnitType != slot->SlotType) return kErrWrongType;
    // Units are compared across the whole list, so one unit cannot stand in two slots.
    if (Contains(used, entry.ID)) return kErrPlacedTwice;
    used.push_back(entry.ID);
  }
  return 0;
}

void SetBattleSlot(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSWuGuanSetBattleSlotReq>();
  const net::CSWuGuanSetBattleSlotReq body = req ? *req : net::CSWuGuanSetBattleSlotReq{};
  ChangeRole(
      context, net::CSWuGuanSetBattleSlotRes{},
      [&body](StoredRole& role) {
        StoredWuGuan& h = Today(role);
        if (h.changes >= Param(WuGuanFuncID::TodayModifyBattleListCnt)) return kErrNoChange;
        if (const int32_t ret = CheckLineup(role, body.BattleList)) return ret;
        // The list replaces the whole line-up, so a slot that it leaves out becomes empty. This
        // comes after all checks, so a refused list keeps the old line-up and uses up no change.
        h.lineup.clear();
        for (const net::CSBattleSlotEntry& entry : body.BattleList) {
          if (entry.SlotID != 0) h.lineup[entry.SlotID] = entry.ID;
        }
        ++h.changes;
        return 0;
      },
      [&context](const StoredRole& role) { PushWuGuanData(context, role); });
}

void UnlockUnit(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSWuGuanUnlockUnitReq>();
  const int32_t id = req ? static_cast<int32_t>(req->UnitID) : 0;
  ChangeRole(
      context, net::CSWuGuanUnlockUnitRes{.UnitID = static_cast<uint32_t>(id)},
      [id](StoredRole& role) -> net::ProtoResult {
        const auto* unit = UnitRow(id);
        if (unit == nullptr) return {kErrUnknown};
        if (UnitUnlocked(role, *unit)) return {kErrLocked};
        if (unit->UnlockType == kUnlockCurrency) {
          // For this type Param1 is the currency and Param2 the amount; for the types below Param1
          // is the number of battles or the chapter id.
          net::ProtoResult paid = PayOrShort(role, unit->Param1, unit->Param2);
          if (paid.Ret != 0) return paid;
        } else {
          const bool met = unit->UnlockType == kUnlockBattles   ? role.wuGuan.battles >= unit->Param1
                           : unit->UnlockType == kUnlockChapter ? ChapterCleared(role, unit->Param1)
                                                                : false;
          if (!met) return {kErrLocked};
        }
        // Reached only when the price was paid or the condition met. The test for an unlocked unit
        // above keeps an id from being paid for or listed twice.
        role.wuGuan.units.push_back(id);
        return {};
      },
      [&context](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        PushWuGuanData(context, role);
      });
}

// A slot whose condition is met opens for nothing; any other is bought at its shown price.
void UnlockSlot(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSWuGuanUnlockSlotReq>();
  const int32_t id = req ? static_cast<int32_t>(req->SlotID) : 0;
  ChangeRole(
      context, net::CSWuGuanUnlockSlotRes{.SlotID = static_cast<uint32_t>(id)},
      [id](StoredRole& role) -> net::ProtoResult {
        const auto* slot = SlotRow(id);
        if (slot == nullptr) return {kErrUnknown};
        if (SlotUnlocked(role, *slot)) return {kErrLocked};
        // The condition is tried first, so a role that has met it is never charged. Unlike a unit,
        // a slot with an unmet condition can still be had by paying.
        if (!SlotConditionMet(role, *slot)) {
          net::ProtoResult paid = PayOrShort(role, slot->CurrencyType, slot->CurrencyCnt);
          if (paid.Ret != 0) return paid;
        }
        role.wuGuan.slots.push_back(id);
        return {};
      },
      [&context](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        PushWuGuanData(context, role);
      });
}

// ---- battles bought, idle income, sweeps and quick battles

void BuyChallengeCnt(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSWuGuanBuyChallengeCntReq>();
  const int32_t count = req ? req->BuyCnt : 0;
  ChangeRole(
      context, net::CSWuGuanBuyChallengeCntRes{},
      [count](StoredRole& role) -> net::ProtoResult {
        StoredWuGuan& h = Today(role);
        // The limit covers the whole day: with 5 allowed and 3 bought, 2 more pass and 3 are
        // refused in full, not cut down to 2.
        if (count < 1 || h.bought + count > Param(WuGuanFuncID::TodayCanBuyChallengeCnt)) return {kErrBuyLimit};
        const int32_t currency = Param(WuGuanFuncID::BuyBattleCurrencyType);
        // Multiplied in 64 bits because the price of many battles can exceed an int32_t; such a
        // sum is answered as a shortage instead of being narrowed to a wrong price.
        const int64_t price = int64_t{Param(WuGuanFuncID::BuyBattleCurrencyCnt)} * count;
        if (price > INT32_MAX) return ShortOfCurrency(static_cast<uint32_t>(currency));
        net::ProtoResult paid = PayOrShort(role, currency, static_cast<int32_t>(price));
        if (paid.Ret == 0) h.bought += count;
        return paid;
      },
      [&context](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        PushWuGuanData(context, role);
      });
}

const ResDef::WuGuanBaseConfig* IncomeBand(int32_t rank) {
  const auto& rows = ClientTable<ResDef::WuGuanBaseConfig>();
  if (rows.empty()) return nullptr;
  // A role without a place has rank 0, which lies in no band meant for places, so it earns by the
  // table's last row.
  if (rank == 0) return &rows.back();
  auto found =
      std::find_if(rows.begin(), rows.end(), [rank](const auto& r) { return r.RankMin <= rank && rank <= r.RankMax; });
  // A rank between two bands gives null, and DrawIncome then pays nothing.
  return found == rows.end() ? nullptr : &*found;
}

// Pays an amount of a currency that the ladder hands out: its score, gold or diamonds.
void GiveCurrency(StoredRole& role, int32_t type, int32_t amount, net::CSBootyAwardList& awards) {
  // Nothing is added to the award list either, so the client is not shown an empty award.
  if (amount <= 0) return;
  const auto gain = static_cast<uint32_t>(amount);
  net::BootyItemType shown = net::BootyItemType::BOOTY_ITEM_TYPE_WUGUAN_SCORE;
  if (type == equip::kCurrencyGold) {
    role.gold += gain;
    shown = net::BootyItemType::BOOTY_ITEM_TYPE_GOLD;
  } else if (type == equip::kCurrencyDiamond) {
    role.diamond += gain;
    shown = net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND;
  } else {
    // Any type other than gold and diamonds ends up as hall score, so a new currency needs its own
    // branch above.
    role.wuGuan.score += gain;
  }
  awards.AwardItem.push_back({.AwardItemType = static_cast<int32_t>(shown), .AwardItemCnt = amount});
}

// Whole cycles of the accrued time (at most parameter HangMaxTime), drawn no sooner than HangDrawMinTime.
int32_t DrawIncome(StoredRole& role, net::CSBootyAwardList& awards) {
  StoredWuGuan& h = role.wuGuan;
  const uint32_t now = Now();
  // A last draw that lies ahead of the clock counts as no time; the unsigned difference would
  // otherwise become huge and pay the maximum.
  const uint32_t accrued = std::min(now > h.lastDraw ? now - h.lastDraw : 0u,
                                    static_cast<uint32_t>(std::max(Param(WuGuanFuncID::HangMaxTime), 0)));
  if (accrued < static_cast<uint32_t>(std::max(Param(WuGuanFuncID::HangDrawMinTime), 0))) return kErrDrawEarly;
  const int32_t cycle = Param(WuGuanFuncID::HangBootyCycleTime);
  const ResDef::WuGuanBaseConfig* band = IncomeBand(h.rank);
  if (cycle > 0 && band != nullptr) {
    // Only whole cycles pay: 5000 accrued with a cycle of 600 gives 8 cycles, at 10 each 80. The
    // product is formed in 64 bits and capped before it is narrowed.
    const int64_t amount = int64_t{accrued / static_cast<uint32_t>(cycle)} * band->HangCurrencyCnt;
    GiveCurrency(role, band->HangCurrencyType, static_cast<int32_t>(std::min<int64_t>(amount, INT32_MAX)), awards);
  }
  // The clock restarts from now, so the rest of a begun cycle and the time beyond HangMaxTime are
  // lost. It also restarts when no band or cycle was found and nothing was paid.
  h.lastDraw = now;
  return 0;
}

void DrawHangBooty(GameContext& context) {
  net::CSWuGuanDrawHangBootyRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret = role ? DrawIncome(*role, res.BootyList) : kResultNoRole;
  // Read before the answer is moved away. The role is saved before the reply, so the client never
  // hears of income that is not yet stored.
  const bool paid = res.Result.Ret == 0;
  if (paid) context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  if (!paid) return;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  PushWuGuanData(context, *role);
}

// A player online whose place a win took hears of the place it holds now, as it hears of its own battles.
void PushToLoser(const GameContext& context, uint64_t rival) {
  GameConnection* live = LiveRole(context, rival);
  if (live == nullptr) return;
  // The loser is read from the accounts afresh, so call this after the ladder's Win. It runs while
  // the ladder is held, so HallPush must not build a WuGuanLadder of its own.
  if (auto loser = context.accounts.RoleOf(live->uin, live->worldId)) PushTo(*live, HallPush(*loser));
}

// A won battle against a higher place takes that place (its role takes the winner's, and is told so when online);
// every battle counts and pays its score. Returns the rival's place before the battle.
int32_t Conclude(const GameContext& context, WuGuanLadder& ladder, StoredRole& role, uint64_t rival, bool win,
                 net::CSBootyAwardList& awards) {
  StoredWuGuan& h = Today(role);
  // PlaceOf gives an unplaced role a number past the last place; clients and records know that as
  // rank 0.
  const int32_t before = ladder.PlaceOf(role) <= ladder.Places() ? ladder.PlaceOf(role) : 0;
  ++h.used;
  ++h.battles;
  h.rank = before;  // as the ladder holds it, whatever an older copy of the role says
  // Win may change h.rank, so the old rank is kept in before and the record further down is
  // written after this call. An unplaced role that takes place 96 is recorded as going from 0 to
  // 96; after a loss both ranks are the same.
  const int32_t rivalPlace = win ? ladder.Win(role, rival, Now(), kRecordsKept) : ladder.RivalPlace(rival);
  if (win) PushToLoser(context, rival);
  GiveCurrency(role, static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_WUGUAN_SCORE), win ? kWinScore : kLossScore,
               awards);
  AddWuGuanRecord(h, {.rivalId = rival, .time = Now(), .lastRank = before, .rank = h.rank, .victory = win},
                  kRecordsKept);
  return rivalPlace;
}

// The quick battle is the client's offer to a role at least SkipBattleFightPercent of its rival's power.
bool QuickBattleAllowed(const WuGuanLadder& ladder, const StoredRole& role, int32_t place) {
  const int64_t percent = Param(WuGuanFuncID::SkipBattleFightPercent);
  // With a percentage of 120 a rival of power 1000 needs a role of at least 1200. The product is
  // formed in 64 bits, as power times percentage can pass the 32-bit range.
  return int64_t{RoleFight(role)} >= int64_t{RivalFight(ladder, place)} * percent / 100;
}

template <class Res, class Req>
void SettleWithoutFight(GameContext& context, bool sweep) {
  const auto* req = context.request.Body.Get<Req>();
  Res res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || !req) {
    res.Result.Ret = kResultNoRole;
    return context.Reply(std::move(res));
  }
  {
    // The block limits how long the ladder is held: checks, result and saving happen under one
    // lock, so no other role can take the place in between, and it is released before the answer
    // and the pushes go out.
    WuGuanLadder ladder(context, Places());
    StoredWuGuan& h = Today(*role);
    const int32_t own = ladder.PlaceOf(*role);
    const int32_t place = ladder.RivalPlace(req->ullRoleID);
    const bool sweepable = own <= Param(WuGuanFuncID::SaoDangMinRank) && place > own;
    if (!IsRivalOf(ladder, *role, req->ullRoleID)) {
      res.Result.Ret = kErrUnknown;
    } else if (BattlesLeft(h) < 1) {
      res.Result.Ret = kErrNoBattle;
    } else if (sweep && !sweepable) {
      res.Result.Ret = kErrNoSweep;
    } else if (!sweep && !QuickBattleAllowed(ladder, *role, place)) {
      res.Result.Ret = kErrTooStrong;
    } else {
      // There is no fight to lose, so it is settled as a win. A sweep targets a lower place, while
      // a quick battle may win a higher one and move both roles.
      Conclude(context, ladder, *role, req->ullRoleID, true, res.BootyList);
      context.accounts.UpdateRole(context.connection.uin, *role);  // kept while the ladder is still locked
    }
  }
  const bool paid = res.Result.Ret == 0;
  context.Reply(std::move(res));
  if (!paid) return;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  PushWuGuanData(context, *role);
}

void SaoDang(GameContext& context) {
  SettleWithoutFight<net::CSWuGuanSaoDangRes, net::CSWuGuanSaoDangReq>(context, true);
}

void QuickBattle(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSWuGuanQuickBattleReq>();
  // Only the hall's own level may be settled this way. A request without a body goes on to
  // SettleWithoutFight, which answers it.
  if (req != nullptr && req->LevelID != static_cast<uint32_t>(Param(WuGuanFuncID::WuGuanLevelID))) {
    net::CSWuGuanQuickBattleRes res;
    res.Result.Ret = kErrUnknown;
    return context.Reply(std::move(res));
  }
  SettleWithoutFight<net::CSWuGuanQuickBattleRes, net::CSWuGuanQuickBattleReq>(context, false);
}

// ---- records, last season, queried line-ups

// A record's rival as it shows now: a role of the world, else the robot of that place.
net::CSRoleBaseShowData RecordRivalShow(const GameContext& context, uint64_t rivalId) {
  // Ids up to the number of places are robots: with 100 places, id 37 is the robot of place 37,
  // while a larger id is looked up among the world's roles.
  if (rivalId > static_cast<uint64_t>(std::max(Places(), 0))) {
    if (auto other = OtherWorldRole(context, rivalId)) return RoleShow(other->role);
  }
  return RobotShow(static_cast<int32_t>(rivalId));
}

// A line-up as the hall shows it: the role's own, another role's of the world, or a robot's default one.
std::map<int32_t, int32_t> LineupOf(const GameContext& context, const StoredRole* role, uint64_t roleId) {
  // The caller's own role is used as it is, without a lookup. For others, an id that belongs to no
  // role of the world, such as a robot's, falls through to the default line-up.
  if (role != nullptr && roleId == role->roleId) return Defence(role->wuGuan);
  if (auto other = OtherWorldRole(context, roleId)) return Defence(other->role.wuGuan);
  return DefaultLineup();
}

void BattleRecords(GameContext& context) {
  net::CSWuGuanBattleRecordRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) {
    res.Result.Ret = kResultNoRole;
    return context.Reply(std::move(res));
  }
  for (const StoredWuGuanRecord& r : role->wuGuan.records) {
    // Ranks and outcome are shown as stored at the time, but the rival is shown as it is now, so
    // its power may differ from that of the battle.
    res.BattleRecordList.push_back({.RoleBaseData = RecordRivalShow(context, r.rivalId),
                                    .RecordTime = r.time,
                                    .LastRank = r.lastRank,
                                    .Rank = r.rank,
                                    .IsVictory = static_cast<uint8_t>(r.victory ? 1 : 0),
                                    .IsActiveBattle = static_cast<uint8_t>(r.defence ? 0 : 1)});
  }
  context.Reply(std::move(res));
}

// Last season closed with the robots on the first three places.
void LastTopThree(GameContext& context) {
  net::CSWuGuanLastTopThreeRes res;
  for (int32_t place = 1; place <= std::min(Places(), 3); ++place)
    res.LastTopList.push_back({.ShowData = RobotShow(place), .IsRobot = 1, .Rank = place});
  context.Reply(std::move(res));
}

void QueryDefenseList(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSWuGuanQueryDefenseListReq>();
  net::CSWuGuanQueryDefenseListRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  // Without a role or a request this still answers: id 0 belongs to nobody, so the default line-up
  // is shown.
  const std::map<int32_t, int32_t> lineup = LineupOf(context, role ? &*role : nullptr, req ? req->ullRoleID : 0);
  for (const auto& [slot, unit] : lineup) {
    const auto* row = SlotRow(slot);
    // Empty slots are left out here, whereas StartWuGuanBattle sends them with unit 0.
    if (unit != 0 && row != nullptr) res.BattleList.push_back({.SlotID = slot, .SlotType = row->SlotType, .ID = unit});
  }
  context.Reply(std::move(res));
}

}  // namespace

void PushWuGuanData(GameContext& context, const StoredRole& role) { context.Push(HallPush(role)); }

void PushWuGuanAtLogin(GameContext& context, const StoredRole& role) {
  PushWuGuanData(context, role);
  // Tells the client up to which id a role is a robot, the same bound that RecordRivalShow uses.
  context.Push(net::CSWuGuanRobotMaxRoleIdNotify{.RobotMaxRoleID = static_cast<uint32_t>(std::max(Places(), 0))});
}

int32_t StartWuGuanBattle(GameContext& context, uint32_t levelId, net::CSNotifyEnterLevel& push) {
  // For any other level 0 is returned and the push stays untouched, so the caller can ask for
  // every level that starts.
  if (levelId != static_cast<uint32_t>(Param(WuGuanFuncID::WuGuanLevelID))) return 0;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return kResultNoRole;
  uint64_t rival = 0;
  {
    // The choice is copied out and the mutex released before the ladder is built below, which
    // keeps to the lock order of SetBattleRival.
    std::lock_guard lock(g_rivalsMutex);
    auto found = g_rivals.find(role->roleId);
    if (found != g_rivals.end()) rival = found->second;
  }
  // Checked again because the ladder may have moved since the choice; a role that never chose has
  // rival 0 and is refused. The ladder is a temporary and is let go at the end of this condition.
  if (!IsRivalOf(WuGuanLadder(context, Places()), *role, rival)) return kErrUnknown;
  // Starting only checks that a battle is left. It is counted in Conclude, when the result is
  // settled.
  if (BattlesLeft(Today(*role)) < 1) return kErrNoBattle;
  push.HasWuGuan = 1;
  push.WuGuanData.RivalRoleID = rival;
  for (const auto& [slot, unit] : LineupOf(context, &*role, rival)) {
    if (const auto* row = SlotRow(slot)) push.WuGuanData.BattleList.push_back({slot, row->SlotType, unit});
  }
  return 0;
}

std::unique_lock<std::mutex> SettleWuGuanBattle(GameContext& context, StoredRole& role, const ServerBattle& battle,
                                                bool win, net::CSFinLevelRes& res) {
  // A battle outside the hall returns an empty lock and changes nothing.
  if (!battle.wuGuan) return {};
  WuGuanLadder ladder(context, Places());
  // The place must be read before Conclude, since a win moves the role and the answer reports
  // where it stood.
  const int32_t place = ladder.PlaceOf(role);
  const int32_t before = place <= ladder.Places() ? place : 0;
  const int32_t rivalPlace = Conclude(context, ladder, role, battle.wuGuan->RivalRoleID, win, res.BootyList);
  res.WuGuanResult = {.Rank = before, .RivalRank = rivalPlace};
  // The choice is used up, so the next hall battle needs SetBattleRival again.
  ForgetRival(role.roleId);
  PushWuGuanData(context, role);
  // The role is changed here but not saved. The ladder's lock is handed to the caller, who should
  // hold it until the role is stored; otherwise another request could read the ladder with the old
  // places.
  return std::move(ladder).Keep();
}

void FillWuGuanBoard(GameContext& context, const StoredRole* role, size_t wanted, net::CSGetPlayerRankRes& res) {
  const WuGuanLadder ladder(context, Places());
  for (int32_t place = 1; place <= ladder.Places() && res.RankList.size() < wanted; ++place) {
    const StoredRole* holder = ladder.HolderOf(place);
    net::CSRoleBaseShowData show = holder != nullptr ? RoleShow(*holder) : RobotShow(place);
    // Keeps the client's mark of a robot: a board entry without a weapon.
    if (holder == nullptr) show.WeaponID = 0;
    res.RankList.push_back({.BaseData = show, .SpecParam = {place}});
  }
  // A role that is unplaced, or no role at all, gets ranking 0.
  const int32_t own = role != nullptr && ladder.PlaceOf(*role) <= ladder.Places() ? ladder.PlaceOf(*role) : 0;
  res.SelfData.Ranking = static_cast<uint16_t>(own);
  res.SelfData.SpecParam = {own};
}

void AddWuGuanHandlers(GameService& service) {
  // Drops a choice whose battle never came to an end, so that the map does not keep roles that
  // have left. For a role without a choice it does nothing.
  service.OnClose([](GameContext& context) { ForgetRival(context.connection.roleId); });
  service.Handle(net::CSWuGuanSetBattleSlotReq::kCmd, SetBattleSlot);
  service.Handle(net::CSWuGuanGetMatchListReq::kCmd, GetMatchList);
  service.Handle(net::CSWuGuanSetBattleRivalReq::kCmd, SetBattleRival);
  service.Handle(net::CSWuGuanDrawHangBootyReq::kCmd, DrawHangBooty);
  service.Handle(net::CSWuGuanBuyChallengeCntReq::kCmd, BuyChallengeCnt);
  service.Handle(net::CSWuGuanSaoDangReq::kCmd, SaoDang);
  service.Handle(net::CSWuGuanBattleRecordReq::kCmd, BattleRecords);
  service.Handle(net::CSWuGuanLastTopThreeReq::kCmd, LastTopThree);
  service.Handle(net::CSWuGuanQueryDefenseListReq::kCmd, QueryDefenseList);
  service.Handle(net::CSWuGuanUnlockUnitReq::kCmd, UnlockUnit);
  service.Handle(net::CSWuGuanUnlockSlotReq::kCmd, UnlockSlot);
  service.Handle(net::CSWuGuanQuickBattleReq::kCmd, QuickBattle);
}

}  // namespace devserver
