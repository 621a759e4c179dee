// The ranked boss challenge (activity 74): each boss of the client's tables has a ladder of places, held by their
// guardian monsters until a player takes them. A role challenges a place with one of its daily battles (more are
// bought with diamonds); the battle runs through the level flow, and a win that the re-run confirms takes the place,
// while the player who held it moves to the challenger's old place. Two sample players hold places from the start.
// The free and the paid gift, and the last ten battle records of each role, complete the mode. The activity runs
// from the start of each server day for a week, so every request comes while it is open.

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/XianYuan.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/WorldBoss.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/store/SampleData.h"

namespace devserver {

namespace {

using ResDef::TextDefine;
using ResDef::XianYuanParam;

constexpr int32_t kActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_XIANYUAN);
constexpr uint32_t kRoundDays = 7;  // the activity's round: a week
constexpr size_t kMostRecords = 10;
constexpr int32_t kErrNoPlace = static_cast<int32_t>(TextDefine::ID_LABEL_XIANYUAN_CHOOSE_CHALLANGE);
constexpr int32_t kErrNoBattle = static_cast<int32_t>(TextDefine::ID_LABEL_XIANYUAN_BUY_FIGHT_TIP);
constexpr int32_t kErrBought = static_cast<int32_t>(TextDefine::ID_LABEL_FB_ALREADY_GET);
constexpr int32_t kErrDiamonds = static_cast<int32_t>(TextDefine::ID_LABEL_COMM_DIAMOND);
constexpr int32_t kErrNoGift = 9110;
constexpr int32_t kErrNoLevel = 9118;
// The statuses of a record line.
constexpr int32_t kBeatPlayer = 1;
constexpr int32_t kBeatGuardian = 2;
constexpr int32_t kLostToPlayer = 3;
constexpr int32_t kLostToGuardian = 4;
constexpr uint32_t kDiamond = 3;

uint32_t Today() { return DayOf(Now()); }

// A missing row reads as 0 and a row's value may be negative, so the battle count and price are
// clamped at 0 before they are cast to unsigned.
int32_t Param(XianYuanParam id) {
  const auto* row =
      FindRow<ResDef::XianYuanParamConfig>([id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
  return row == nullptr ? 0 : row->FuncVal;
}

using Place = std::pair<uint32_t, uint32_t>;  // boss and rank

// The players holding places; a place missing from the ladder is its guardian's.
struct Ladder {
  // Seats and sample players are paired by index up to the shorter list, so a single sample player
  // would take only rank 1 of boss 8801. The role id is kFirstSamplePlayerId plus that index,
  // which RoleModel reverses.
  Ladder() {
    const auto& players = Samples().rankPlayers;
    const std::vector<Place> seats{{8801, 1}, {8801, 5}};
    for (size_t i = 0; i < seats.size() && i < players.size(); ++i) {
      const RankPlayer& p = players[i];
      holders[seats[i]] = {.XianYuanRank = seats[i].second,
                           .FightVal = p.fight,
                           .RoleID = kFirstSamplePlayerId + i,
                           .Name = p.name,
                           .HeadSex = static_cast<uint8_t>(p.bodyType)};
    }
  }
  // Guards `holders`: the handlers, the settlement and the login push take it before they read or
  // change the map.
  std::mutex mutex;
  // Keyed by boss, then rank, so a walk meets one boss's places in rising rank. The entry repeats
  // its key's rank, so an entry moved to another place needs its XianYuanRank changed too.
  std::map<Place, net::CSXianYuanGlobalDataEntry> holders;
};

// Built with its sample holders on first use and kept in memory only; the bossId and rank stored
// with each role are what Seat rebuilds a lost place from.
Ladder& TheLadder() {
  static Ladder ladder;
  return ladder;
}

const ResDef::XianYuanRankConfig* PlaceRow(uint32_t boss, uint32_t rank) {
  return FindRow<ResDef::XianYuanRankConfig>(
      [&](const auto& r) { return r.XianYuanID == boss && r.XianYuanRank == rank; });
}

// The first boss of the tables, where a role without a place begins.
uint32_t FirstBoss() {
  const auto& bosses = ClientTable<ResDef::XianYuanBaseConfig>();
  return bosses.empty() ? 0 : bosses.front().XianYuanID;
}

// Clears only the day's counters; the place, the gifts and the records last from day to day.
void NewDay(StoredXianYuan& x) {
  if (!MoveToLaterDay(x.day, Today())) return;
  x.used = 0;
  x.bought = 0;
}

// The day's allowance plus the battles bought, less those used: an allowance of 5 with 2 bought
// and 3 used leaves 4. The comparison comes before the unsigned subtraction, which would wrap to a
// huge number if the table's allowance fell below what is already used.
uint32_t LeftBattles(const StoredXianYuan& x) {
  const uint32_t total =
      static_cast<uint32_t>(std::max(0, Param(XianYuanParam::XIANYUAN_PARAM_DAILY_BATTLE_NUM))) + x.bought;
  return total > x.used ? total - x.used : 0;
}

// A snapshot: fight value, name and body are those of the moment the role is seated, and later
// changes to the role do not reach the ladder until its entry is written again.
net::CSXianYuanGlobalDataEntry HolderOf(const StoredRole& role, uint32_t rank) {
  return {.XianYuanRank = rank,
          .FightVal = RoleFight(role),
          .RoleID = role.roleId,
          .Name = role.name,
          .HeadSex = static_cast<uint8_t>(role.bodyType)};
}

// Seats the role on its stored place when the ladder lost it (a restarted server) and nobody else holds it.
// Called with the ladder locked.
void Seat(Ladder& ladder, const StoredRole& role) {
  const StoredXianYuan& x = role.xianYuan;
  if (x.rank == 0) return;
  auto found = ladder.holders.find({x.bossId, x.rank});
  if (found == ladder.holders.end()) ladder.holders[{x.bossId, x.rank}] = HolderOf(role, x.rank);
}

// Does not roll the day over, so NewDay must have run on the role for LeftBattleNum to be today's.
// A role without a place is shown the first boss, with rank 0 and no XianJing.
net::CSNotifyXianYuanData DataPush(const StoredRole& role) {
  const StoredXianYuan& x = role.xianYuan;
  const auto* row = x.rank == 0 ? nullptr : PlaceRow(x.bossId, x.rank);
  return {.XianYuanID = x.bossId != 0 ? x.bossId : FirstBoss(),
          .XianYuanRank = x.rank,
          .LeftBattleNum = LeftBattles(x),
          .XianJing = row ? row->OccupyXianJingCnt : 0,
          .RecordRedNode = 0};
}

net::CSNotifyXianYuanGiftCfg GiftOffers() {
  net::CSNotifyXianYuanGiftCfg push;
  for (const auto& gift : ClientTable<ResDef::XianYuanGiftConfig>()) {
    push.CfgList.push_back({.GiftID = gift.GiftID,
                            .MoneyType = gift.MoneyType,
                            .MoneyCnt = gift.MoneyCnt,
                            .BootyAwardList = BootyAwards(static_cast<int32_t>(gift.BootyID))});
  }
  return push;
}

net::CSNotifyXianYuanGiftData GiftsBought(const StoredRole& role) {
  return {.GiftEndTime = Now() + static_cast<uint32_t>(Param(XianYuanParam::XIANYUAN_PARAM_GIFT_DURATION_TIME)),
          .BuyGiftList = role.xianYuan.gifts};
}

void AddRecord(StoredXianYuan& x, uint32_t boss, uint32_t rank, const std::string& name, int32_t status) {
  x.records.push_back({Now(), boss, rank, name, status});
  // The front record is the oldest, so the eleventh pushes out the first.
  if (x.records.size() > kMostRecords) x.records.erase(x.records.begin());
}

void Records(GameContext& context) {
  net::CSGetXianYuanRecordRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) res.Result.Ret = kResultNoRole;
  // Without a role this walks an empty temporary, so the refusal goes out with an empty list.
  for (const auto& r : role ? role->xianYuan.records : std::vector<StoredXianYuanRecord>{}) {
    res.RecordList.push_back(
        {.RecordTime = r.time, .XianYuanID = r.bossId, .XianYuanRank = r.rank, .Name = r.name, .Status = r.status});
  }
  context.Reply(std::move(res));
}

void Holders(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSNotifyGlobalXianYuanDataReq>();
  net::CSNotifyGlobalXianYuanData res;
  if (req == nullptr) return context.Reply(std::move(res));
  res.XianYuanID = req->XianYuanID;
  Ladder& ladder = TheLadder();
  std::lock_guard lock(ladder.mutex);
  // Done before the walk, so that the asker's own place is listed even if the ladder had lost it.
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) Seat(ladder, *role);
  for (const auto& [place, holder] : ladder.holders) {
    // Both ends of the range count, and guardians' places are not sent: ranks 1 to 5 of boss 8801,
    // with just the two sample players seated, give ranks 1 and 5.
    if (place.first == req->XianYuanID && place.second >= req->MinXianYuanRank && place.second <= req->MaxXianYuanRank)
      res.DataList.push_back(holder);
  }
  context.Reply(std::move(res));
}

// A role can buy each gift once. One with MoneyCnt 0 passes whatever its MoneyType; a priced one
// must cost diamonds, and any other currency is refused just like too few diamonds.
int32_t CheckGift(const StoredRole& role, const ResDef::XianYuanGiftConfig* gift) {
  if (gift == nullptr) return kErrNoGift;
  const auto& bought = role.xianYuan.gifts;
  if (std::find(bought.begin(), bought.end(), gift->GiftID) != bought.end()) return kErrBought;
  if (gift->MoneyCnt != 0 && (gift->MoneyType != kDiamond || role.diamond < gift->MoneyCnt)) return kErrDiamonds;
  return 0;
}

void BuyGift(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSXianYuanBuyGiftReq>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  const auto* gift =
      req ? FindRow<ResDef::XianYuanGiftConfig>([&](const auto& r) { return r.GiftID == req->GiftID; }) : nullptr;
  net::CSXianYuanBuyGiftRes res;
  // A missing request leaves `gift` null, which CheckGift refuses, so past the next line both the
  // role and the gift exist.
  res.Result.Ret = !role ? kResultNoRole : CheckGift(*role, gift);
  if (res.Result.Ret != 0) return context.Reply(std::move(res));
  equip::PayDiamonds(*role, gift->MoneyCnt);
  role->xianYuan.gifts.push_back(gift->GiftID);
  res.BootyAwardList = BootyAwards(static_cast<int32_t>(gift->BootyID));
  GrantAwards(*role, res.BootyAwardList);
  // Stored once the payment, the bought mark and the award are all on the role, so that the three
  // are kept together.
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  context.Push(GiftsBought(*role));
}

void BuyBattle(GameContext& context) {
  // Clamped before the cast, since a negative price would turn enormous: -1 would ask for
  // 4,294,967,295 diamonds.
  const uint32_t price = static_cast<uint32_t>(std::max(0, Param(XianYuanParam::XIANYUAN_PARAM_BATTLE_NUM_PRICE)));
  ChangeRole(
      context, net::CSBuyXianYuanBattleCountRes{},
      [price](StoredRole& role) {
        if (role.diamond < price) return kErrDiamonds;
        // Must come before the increment, or the next roll-over would wipe a battle bought as the
        // first act of a new day.
        NewDay(role.xianYuan);
        equip::PayDiamonds(role, price);
        ++role.xianYuan.bought;
        return 0;
      },
      [&context](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        context.Push(DataPush(role));
      });
}

// Rolls the day over on the role it is given, so the caller then counts and saves today's battles.
// The level is checked here too, so that an unknown one is refused before a battle is spent.
int32_t CheckChallenge(StoredRole& role, const net::CSXianYuanBattleReq& req) {
  const auto* row = PlaceRow(req.XianYuanID, req.XianYuanRank);
  if (row == nullptr || req.XianYuanRank == 0) return kErrNoPlace;
  const StoredXianYuan& x = role.xianYuan;
  if (x.bossId == req.XianYuanID && x.rank == req.XianYuanRank) return kErrNoPlace;  // its own place
  NewDay(role.xianYuan);
  if (LeftBattles(role.xianYuan) == 0) return kErrNoBattle;
  return IsKnownLevel(row->LevelID) ? 0 : kErrNoLevel;
}

void Challenge(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSXianYuanBattleReq>();
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSXianYuanBattleRes res;
  res.Result.Ret = !role ? kResultNoRole : req == nullptr ? kErrNoPlace : CheckChallenge(*role, *req);
  if (res.Result.Ret != 0) return context.Reply(std::move(res));
  // Spent at the start, and the settlement gives nothing back, so a lost battle costs as much as a
  // won one.
  ++role->xianYuan.used;
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  context.Push(DataPush(*role));
  const Place place{req->XianYuanID, req->XianYuanRank};
  // PlaceRow cannot be null here, as CheckChallenge has already found this row. The place is
  // copied into the callback and travels with the battle, which is how SettleRankedBattle knows
  // what was fought for.
  StartModeLevel(context, *role, PlaceRow(place.first, place.second)->LevelID,
                 [place](ServerBattle& battle) { battle.rankedPlace = place; });
}

void RoleModel(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRoleModelInfoReq>();
  net::CSRoleModelInfoRes res{.RoleID = req ? req->RoleID : 0};
  const auto& players = Samples().rankPlayers;
  auto own = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (req != nullptr && own && own->roleId == req->RoleID) {
    res.BodyType = static_cast<uint8_t>(own->bodyType);
  } else if (req != nullptr && req->RoleID >= kFirstSamplePlayerId &&
             req->RoleID < kFirstSamplePlayerId + players.size()) {
    // The range test keeps the index inside `players`: kFirstSamplePlayerId + 1 gives players[1].
    res.BodyType = static_cast<uint8_t>(players[req->RoleID - kFirstSamplePlayerId].bodyType);
  } else {
    res.Result.Ret = kErrNoPlace;
  }
  context.Reply(std::move(res));
}

}  // namespace

// A battle without a rankedPlace is left alone. The role is changed but not saved here, so the
// caller has to store it. The ladder stays locked from the look-up to the last write, so that two
// wins over the same place are settled one after the other.
void SettleRankedBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win) {
  if (!battle.rankedPlace) return;
  const auto [boss, rank] = *battle.rankedPlace;
  const auto* bossRow = FindRow<ResDef::XianYuanBaseConfig>([boss](const auto& r) { return r.XianYuanID == boss; });
  if (bossRow == nullptr) return;
  Ladder& ladder = TheLadder();
  std::lock_guard lock(ladder.mutex);
  auto found = ladder.holders.find({boss, rank});
  // False for a guardian's place, and also when the role itself is the holder: then nobody is
  // dislodged and the record takes a guardian status.
  const bool player = found != ladder.holders.end() && found->second.RoleID != role.roleId;
  // The name is copied here, and the whole entry further down, because the winner's entry
  // overwrites the holder's before the record is made.
  const std::string rival = player ? found->second.Name : std::string{};
  StoredXianYuan& x = role.xianYuan;
  if (!win) {
    AddRecord(x, boss, rank, rival, player ? kLostToPlayer : kLostToGuardian);
    context.Push(DataPush(role));
    return;
  }
  // The one who held the place takes the challenger's old place, or none.
  std::optional<net::CSXianYuanGlobalDataEntry> dislodged;
  if (player) dislodged = found->second;
  if (x.rank != 0) ladder.holders.erase({x.bossId, x.rank});
  // Places are exchanged only within one boss: a role going from rank 5 to rank 2 leaves rank 5 to
  // the player it beat. If it had no place, or one on another boss, the beaten player drops off
  // the ladder.
  if (dislodged && x.rank != 0 && x.bossId == boss) {
    dislodged->XianYuanRank = x.rank;
    ladder.holders[{boss, x.rank}] = *dislodged;
  }
  ladder.holders[{boss, rank}] = HolderOf(role, rank);
  x.bossId = boss;
  x.rank = rank;
  AddRecord(x, boss, rank, rival, player ? kBeatPlayer : kBeatGuardian);
  context.Push(DataPush(role));
}

void PushRankedBossAtLogin(GameContext& context, const StoredRole& role) {
  {
    Ladder& ladder = TheLadder();
    std::lock_guard lock(ladder.mutex);
    Seat(ladder, role);
  }
  // A copy, as the role is read-only here: the client sees today's count, while the role's own
  // counters roll over at its next purchase or challenge.
  StoredRole day = role;
  NewDay(day.xianYuan);
  context.Push(DataPush(day));
  context.Push(GiftOffers());
  context.Push(GiftsBought(role));
}

void AddRankedBossHandlers(GameService& service) {
  service.Handle(net::CSGetXianYuanRecordReq::kCmd, Records);
  service.Handle(net::CSNotifyGlobalXianYuanDataReq::kCmd, Holders);
  service.Handle(net::CSXianYuanBuyGiftReq::kCmd, BuyGift);
  service.Handle(net::CSBuyXianYuanBattleCountReq::kCmd, BuyBattle);
  service.Handle(net::CSXianYuanBattleReq::kCmd, Challenge);
  service.Handle(net::CSRoleModelInfoReq::kCmd, RoleModel);
  // The record mark is never set here, so clearing it changes nothing; the request has no answer.
  service.Handle(net::CSXianYuanClearRedNodeReq::kCmd, [](GameContext&) {});
}

void AddTeamModeActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  const uint32_t weekStart = RoundStartOf(now, kRoundDays);
  // EndTime is the last second of the seven days that begin at weekStart, not the first second
  // after them.
  activities.ActivityList.push_back({.ActivityID = 7800 + kActivity,
                                     .ActivityType = kActivity,
                                     .OpenTime = weekStart,
                                     .EndTime = weekStart + kRoundDays * kDaySeconds - 1});
}

// ---- both modes ----

void SettleTeamModeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win) {
  if (battle.coop) role.teamBattle.reset();  // ended, with the settlement kept in the same change
  // No mode is tested here: the first call goes by the level of a win, the second by the battle's
  // ranked place.
  if (win) SettleTeamBossWin(context, role, battle.levelId);
  SettleRankedBattle(context, role, battle, win);
}

void AddTeamModeHandlers(GameService& service) {
  AddTeamBossHandlers(service);
  AddRankedBossHandlers(service);
}

void PushTeamModesAtLogin(GameContext& context, const StoredRole& role) {
  PushTeamBossAtLogin(context, role);
  PushRankedBossAtLogin(context, role);
}

}  // namespace devserver
