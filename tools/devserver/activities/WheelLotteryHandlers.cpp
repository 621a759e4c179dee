// The choose-your-pool lottery (activity 75) and the layered wheel (activity 69): their sample configuration,
// each role's state in them (kept per role with the role in the store), the pushes at login,
// and the choices, draws and claims, each checked against the role's state and the configuration, then paid,
// answered and pushed again. The choose-your-pool winners and the wheel's big-prize winners are server-wide.

#include <algorithm>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "GameProto/net/ActivityPeakDraw.h"
#include "GameProto/net/ActivityTimeLuck.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"
#include "devserver/store/SampleData.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kSecondsPerDay = 86400;
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;
constexpr int32_t kGoods = 1;
constexpr uint32_t kFreeInterval = kSecondsPerDay;
constexpr size_t kMostWinners = 20;
constexpr size_t kMostRecords = 10;
constexpr uint32_t kTopLayer = 6;
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrPick = Refusal(TextDefine::ID_LABEL_TIME_LUCK_TXT4);
const int32_t kErrUnknown = Refusal(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);

std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

template <class List>
const typename List::value_type& PickOne(const List& list) {
  std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
  return list[pick(Engine())];
}

// ---- The choose-your-pool sample configuration ----

using PoolType = net::AwardPoolType;

net::CSTimeLuckActAwardPoolCfgEntry Pool(uint32_t id, uint32_t firstBooty, std::vector<net::CSBootyAwardItem> items) {
  net::CSTimeLuckActAwardPoolCfgEntry pool{.AwardPoolID = id};
  uint32_t booty = firstBooty;
  for (const auto& item : items) pool.BootyAwardCfgList.push_back({.BootyID = booty++, .BootyAwardList = {{item}}});
  return pool;
}

net::CSNotifyTimeLuckActCfg MakeTimeLuckConfig() {
  net::CSNotifyTimeLuckActCfg cfg{.FreeTimeInerval = kFreeInterval};
  // Grid 1 is the board's centre, the treasure; four high-class grids and eight base grids ring it.
  for (uint32_t grid = 1; grid <= 13; ++grid) {
    const PoolType type = grid == 1 ? PoolType::Treasure : grid <= 5 ? PoolType::HighClass : PoolType::Base;
    const uint32_t pool = static_cast<uint32_t>(type);
    const char* rate = grid == 1 ? "2%" : grid <= 5 ? "6%" : "9.25%";
    cfg.BaseCfgList.push_back(
        {.GridID = grid, .AwardType = static_cast<uint32_t>(type), .AwardPoolID = pool, .ShowRate = rate});
  }
  cfg.AwardPoolCfgList = {
      Pool(1, 101, {Award(kGoods, 84004, 1), Award(kGoods, 84003, 3), Award(kDiamond, 0, 888)}),
      Pool(2, 201,
           {Award(kGoods, 84003, 1), Award(kGoods, 84002, 3), Award(kDiamond, 0, 200), Award(kGoods, 84002, 2),
            Award(kGold, 0, 50000), Award(kGoods, 84001, 10)}),
      Pool(3, 301,
           {Award(kGoods, 84001, 2), Award(kGold, 0, 5000), Award(kGoods, 84001, 3), Award(kGold, 0, 8000),
            Award(kDiamond, 0, 20), Award(kGoods, 84002, 1), Award(kGold, 0, 3000), Award(kGoods, 84001, 1),
            Award(kDiamond, 0, 10), Award(kGold, 0, 12000)})};
  cfg.ProgressAwardCfgList = {{.LotteryCnt = 10, .BootyAwardList = Awards({Award(kGoods, 84002, 2)})},
                              {.LotteryCnt = 30, .BootyAwardList = Awards({Award(kGoods, 84003, 1)})},
                              {.LotteryCnt = 60, .BootyAwardList = Awards({Award(kGoods, 84004, 1)})}};
  cfg.LotteryTypeCfgList = {{.LotteryCnt = 1, .MoneyType = kDiamond, .MoneyCnt = 60},
                            {.LotteryCnt = 10, .MoneyType = kDiamond, .MoneyCnt = 540}};
  return cfg;
}

// ---- The layered wheel's sample configuration ----

net::CSNotifyPeakActCfg MakePeakConfig() {
  net::CSNotifyPeakActCfg cfg{.CostType = kDiamond, .OneCostCnt = 50, .TenCostCnt = 450};
  uint32_t number = 1;
  const net::CSBootyAwardItem plain[] = {Award(kGold, 0, 3000), Award(kGoods, 84005, 1), Award(kDiamond, 0, 10),
                                         Award(kGoods, 84006, 1)};
  for (uint32_t layer = 1; layer < kTopLayer; ++layer) {
    for (size_t i = 0; i < std::size(plain); ++i) {
      net::CSBootyAwardItem item = plain[i];
      item.AwardItemCnt *= static_cast<int32_t>(layer);
      cfg.CfgList.push_back({.DangWei = layer, .AwardNO = number++, .BootyAwardList = {{item}}, .ShowRate = "18%"});
    }
    cfg.CfgList.push_back({.DangWei = layer,
                           .AwardNO = number++,
                           .BootyAwardList = Awards({Award(kGoods, 84008, 1)}),
                           .IsEnterNext = 1,
                           .ShowRate = "28%"});
  }
  const net::CSBootyAwardItem prizes[] = {Award(kGoods, 84007, 1), Award(kGoods, 84004, 1), Award(kDiamond, 0, 1888),
                                          Award(kGoods, 84003, 5)};
  for (const auto& prize : prizes) {
    cfg.CfgList.push_back({.DangWei = kTopLayer, .AwardNO = number++, .BootyAwardList = {{prize}}, .ShowRate = "25%"});
  }
  return cfg;
}

net::CSNotifyPeakActRoundsCfg MakePeakRoundsConfig() {
  net::CSNotifyPeakActRoundsCfg cfg;
  const int32_t rounds[] = {1, 3, 6, 10, 15};
  for (size_t i = 0; i < std::size(rounds); ++i) {
    cfg.CfgList.push_back({.ActivitySubID = 1,
                           .Rounds = rounds[i],
                           .ICON = i < 2 ? "yongpan/box_jade" : "yongpan/box_gold",
                           .AwardID = static_cast<uint32_t>(i + 1),
                           .BootyAwardList = Awards({Award(kDiamond, 0, 50 * static_cast<int32_t>(i + 1)),
                                                     Award(kGoods, 84006, static_cast<int32_t>(i + 1))})});
  }
  return cfg;
}

}  // namespace

const net::CSNotifyTimeLuckActCfg& TimeLuckSampleConfig() {
  static const net::CSNotifyTimeLuckActCfg cfg = MakeTimeLuckConfig();
  return cfg;
}

const net::CSNotifyPeakActCfg& PeakSampleConfig() {
  static const net::CSNotifyPeakActCfg cfg = MakePeakConfig();
  return cfg;
}

const net::CSNotifyPeakActRoundsCfg& PeakRoundsSampleConfig() {
  static const net::CSNotifyPeakActRoundsCfg cfg = MakePeakRoundsConfig();
  return cfg;
}

namespace {

// ---- Each role's state ----

struct TimeLuckRoleState {
  std::map<uint32_t, uint32_t> choices;  // grid to candidate
  uint32_t draws = 0;
  uint32_t luck = 0;
  uint32_t lastFreeTime = 0;
  std::map<uint32_t, uint32_t> reached;  // stage to the time it was reached
  std::set<uint32_t> claimed;
  bool clicked = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TimeLuckRoleState, choices, draws, luck, lastFreeTime, reached, claimed,
                                                clicked)

struct PeakRoleState {
  uint32_t floor = 1;
  uint32_t freeAt = 0;  // server time of the next free single draw
  std::deque<uint32_t> records;
  int32_t rounds = 0;
  std::vector<int32_t> taken;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PeakRoleState, floor, freeAt, records, rounds, taken)

struct WheelRoleState {
  TimeLuckRoleState luck;
  PeakRoleState peak;
  bool seeded = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WheelRoleState, luck, peak, seeded)

struct PeakWinner {
  std::string name;
  uint32_t awardNo = 0;
};

std::mutex g_wheelMutex;
std::map<uint64_t, WheelRoleState> g_wheelStates;

// The winners' feeds open with two of the world's sample players, those of the ranking boards, whom a player can
// also find and befriend; no feed names someone who is nowhere in the world.
std::string SamplePlayerName(size_t i) {
  const auto& players = Samples().rankPlayers;
  return players.empty() ? std::string{} : SampleFeedName(players[i % players.size()]);
}

std::vector<net::CSGlobalTimeLuckActDataEntry>& LuckWinners() {
  static std::vector<net::CSGlobalTimeLuckActDataEntry> winners{
      {.Name = SamplePlayerName(0), .AwardList = Awards({Award(kGoods, 84004, 1)})},
      {.Name = SamplePlayerName(1), .AwardList = Awards({Award(kDiamond, 0, 888)})}};
  return winners;
}

std::vector<PeakWinner>& PeakWinners() {
  static std::vector<PeakWinner> winners{{SamplePlayerName(0), 27}, {SamplePlayerName(1), 29}};
  return winners;
}

// Puts both winners' feeds back as they were before the change under way when the store does not keep it, so that
// they name nobody for a draw that never happened. Called once a change, under the lock, before its first winner.
void WinnersUntilKept() {
  WhenNotKept([luck = LuckWinners(), peak = PeakWinners()] {
    std::lock_guard lock(g_wheelMutex);
    LuckWinners() = luck;
    PeakWinners() = peak;
  });
}

const net::CSTimeLuckActAwardPoolCfgEntry* PoolOf(uint32_t poolId) {
  for (const auto& pool : TimeLuckSampleConfig().AwardPoolCfgList) {
    if (pool.AwardPoolID == poolId) return &pool;
  }
  return nullptr;
}

const net::CSTimeLuckActBaseCfgEntry* GridOf(uint32_t gridId) {
  for (const auto& grid : TimeLuckSampleConfig().BaseCfgList) {
    if (grid.GridID == gridId) return &grid;
  }
  return nullptr;
}

const net::CSTimeLuckActBootyAwardEntry* CandidateOf(uint32_t gridId, uint32_t bootyId) {
  const auto* grid = GridOf(gridId);
  const auto* pool = grid == nullptr ? nullptr : PoolOf(grid->AwardPoolID);
  if (pool == nullptr) return nullptr;
  for (const auto& candidate : pool->BootyAwardCfgList) {
    if (candidate.BootyID == bootyId) return &candidate;
  }
  return nullptr;
}

// The sample role has filled every grid with its pool's first candidates and has its free draw waiting; it meets the
// summit wheel with no round drawn, and its draw records are only the draws it makes.
WheelRoleState& WheelStateOf(uint64_t roleId) {
  WheelRoleState& state = g_wheelStates[roleId];
  if (!state.seeded) {
    state.seeded = true;
    std::map<uint32_t, uint32_t> next;
    for (const auto& grid : TimeLuckSampleConfig().BaseCfgList) {
      const auto* pool = PoolOf(grid.AwardPoolID);
      uint32_t& index = next[grid.AwardPoolID];
      if (pool != nullptr && index < pool->BootyAwardCfgList.size()) {
        state.luck.choices[grid.GridID] = pool->BootyAwardCfgList[index++].BootyID;
      }
    }
  }
  return state;
}

net::CSNotifyTimeLuckActData TimeLuckData(const TimeLuckRoleState& state) {
  net::CSNotifyTimeLuckActData data{.IsTotal = 1,
                                    .AllLotteryCnt = state.draws,
                                    .CurLotteryCnt = state.draws,
                                    .LuckValue = state.luck,
                                    .LastFreeTime = state.lastFreeTime,
                                    .IsClick = static_cast<uint8_t>(state.clicked ? 1 : 0)};
  for (const auto& [grid, booty] : state.choices) {
    const auto* candidate = CandidateOf(grid, booty);
    data.BaseDataList.push_back({.GridID = grid,
                                 .BootyID = booty,
                                 .BootyAwardList = candidate ? candidate->BootyAwardList : net::CSBootyAwardList{}});
  }
  for (const auto& [stage, time] : state.reached) {
    data.ProgressAwardDataList.push_back(
        {.LotteryCnt = stage, .CompleteTime = time, .HaveReceive = static_cast<uint8_t>(state.claimed.count(stage))});
  }
  return data;
}

net::CSNotifyPeakActData PeakData(const PeakRoleState& state, uint32_t now) {
  net::CSNotifyPeakActData data{.FreeResetTime = state.freeAt > now ? state.freeAt - now : 0,
                                .FloorCnt = state.floor,
                                .Rounds = state.rounds,
                                .RoundAwardList = state.taken};
  data.RecordList.assign(state.records.begin(), state.records.end());
  return data;
}

void Append(net::CSBootyAwardList& into, const net::CSBootyAwardList& from) {
  into.AwardItem.insert(into.AwardItem.end(), from.AwardItem.begin(), from.AwardItem.end());
}

// Runs `change` on the role and its wheel state under the lock; a success keeps the role, answers and pushes the
// role data and the feature's state. A refusal answers its text alone, pays nothing and leaves the state as it was.
template <class Res, class Change, class PushState>
void ChangeWheel(GameContext& context, Res res, Change change, PushState push) {
  std::lock_guard lock(g_wheelMutex);
  WheelRoleState& state = WheelStateOf(context.connection.roleId);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret = role ? ChangeCopy(state, [&](WheelRoleState& s) { return change(*role, s, res); }) : kResultNoRole;
  if (res.Result.Ret != 0) {
    context.Reply(Res{.Result = res.Result});
    return;
  }
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  push(state);
}

auto PushLuck(GameContext& context) {
  return [&context](const WheelRoleState& state) {
    context.Push(TimeLuckData(state.luck));
    context.Push(net::CSNotifyGlobalTimeLuckActData{.GlobalDataList = LuckWinners()});
  };
}

auto PushPeak(GameContext& context) {
  return [&context](const WheelRoleState& state) { context.Push(PeakData(state.peak, Now())); };
}

// ---- The choose-your-pool requests ----

// Each choice must be a candidate of its grid's pool, and no candidate may fill two grids.
int32_t ApplyChoices(TimeLuckRoleState& state, const std::vector<net::CSTimeLuckActChooseGridDataList>& list) {
  std::map<uint32_t, uint32_t> choices = state.choices;
  for (const auto& choice : list) {
    if (CandidateOf(choice.GridID, choice.BootyID) == nullptr) return kErrPick;
    choices[choice.GridID] = choice.BootyID;
  }
  std::set<uint32_t> used;
  for (const auto& [grid, booty] : choices) {
    if (!used.insert(booty).second) return kErrPick;
  }
  state.choices = std::move(choices);
  return 0;
}

void ChooseAward(GameContext& c) {
  const auto& req = Body<net::CSTimeLuckActChooseAwardReq>(c);
  ChangeWheel(
      c, net::CSTimeLuckActChooseAwardRes{},
      [&](StoredRole&, WheelRoleState& s, auto&) { return ApplyChoices(s.luck, req.ChooseDataList); }, PushLuck(c));
}

const net::CSTimeLuckLotteryTypeCfgEntry* LotteryKind(uint32_t count) {
  for (const auto& kind : TimeLuckSampleConfig().LotteryTypeCfgList) {
    if (kind.LotteryCnt == count) return &kind;
  }
  return nullptr;
}

// A single draw is free once per interval; every other draw pays its kind's price. Every grid needs a choice. A
// price not met puts the refusal naming its currency in `result`.
int32_t PayLuckDraw(StoredRole& role, TimeLuckRoleState& state, const net::CSTimeLuckLotteryTypeCfgEntry& kind,
                    net::ProtoResult& result) {
  const uint32_t now = Now();
  const auto& cfg = TimeLuckSampleConfig();
  if (state.choices.size() < cfg.BaseCfgList.size()) return kErrPick;
  if (kind.LotteryCnt == 1 && state.lastFreeTime + cfg.FreeTimeInerval <= now) {
    state.lastFreeTime = now;
    return 0;
  }
  if (equip::PayCurrency(role, kind.MoneyType, kind.MoneyCnt)) return 0;
  return RefuseWith(result, ShortOfCurrency(static_cast<uint32_t>(kind.MoneyType)));
}

void RecordLuckWinner(const StoredRole& role, const net::CSBootyAwardList& won) {
  LuckWinners().push_back({.Name = role.name, .AwardList = won});
  if (LuckWinners().size() > kMostWinners) LuckWinners().erase(LuckWinners().begin());
}

// The winners list goes to every other role on the server as well.
void BroadcastLuckWinners(GameContext& c) {
  c.connection.Service().PushToRoles(
      net::BuildCSMsg(net::CSNotifyGlobalTimeLuckActData{.GlobalDataList = LuckWinners()}, 0), &c.connection);
}

// Each draw hits a grid and pays the candidate chosen for it; the treasure grid's hits join the winners, which are
// broadcast.
void LuckDraw(GameContext& c) {
  const uint32_t count = Body<net::CSTimeLuckActLotteryReq>(c).LotteryCnt;
  bool newWinner = false;
  ChangeWheel(
      c, net::CSTimeLuckActLotteryRes{},
      [&](StoredRole& role, WheelRoleState& s, auto& out) {
        const auto* kind = LotteryKind(count);
        if (kind == nullptr) return kErrUnknown;
        if (const int32_t refused = PayLuckDraw(role, s.luck, *kind, out.Result)) return refused;
        WinnersUntilKept();
        for (uint32_t i = 0; i < count; ++i) {
          const auto& grid = PickOne(TimeLuckSampleConfig().BaseCfgList);
          const auto* candidate = CandidateOf(grid.GridID, s.luck.choices[grid.GridID]);
          out.HitGridData.HitGridList.push_back(grid.GridID);
          if (candidate == nullptr) continue;
          Append(out.BootyAwardList, candidate->BootyAwardList);
          if (grid.AwardType == static_cast<uint32_t>(PoolType::Treasure)) {
            RecordLuckWinner(role, candidate->BootyAwardList);
            newWinner = true;
          }
        }
        s.luck.draws += count;
        s.luck.luck += 10 * count;
        for (const auto& stage : TimeLuckSampleConfig().ProgressAwardCfgList) {
          if (s.luck.draws >= stage.LotteryCnt && s.luck.reached.count(stage.LotteryCnt) == 0) {
            s.luck.reached[stage.LotteryCnt] = Now();
          }
        }
        GrantAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const WheelRoleState& state) {
        PushLuck(c)(state);
        if (newWinner) BroadcastLuckWinners(c);
      });
}

void RecvStage(GameContext& c) {
  const uint32_t stage = Body<net::CSTimeLuckActRecvAwardReq>(c).LotteryCnt;
  ChangeWheel(
      c, net::CSTimeLuckActRecvAwardRes{},
      [&](StoredRole& role, WheelRoleState& s, auto& out) {
        const auto& stages = TimeLuckSampleConfig().ProgressAwardCfgList;
        auto found = std::find_if(stages.begin(), stages.end(), [&](const auto& e) { return e.LotteryCnt == stage; });
        if (found == stages.end() || s.luck.reached.count(stage) == 0) return kErrNotReached;
        if (!s.luck.claimed.insert(stage).second) return kErrClaimed;
        out.BootyAwardList = found->BootyAwardList;
        GrantAwards(role, out.BootyAwardList);
        return 0;
      },
      PushLuck(c));
}

void LuckClick(GameContext& c) {
  ChangeWheel(
      c, net::CSTimeLuckActClickRes{},
      [&](StoredRole&, WheelRoleState& s, auto&) {
        s.luck.clicked = true;
        return 0;
      },
      PushLuck(c));
}

// ---- The layered wheel's requests ----

const net::CSPeakRewardCfgEntry& DrawOnLayer(uint32_t layer) {
  std::vector<const net::CSPeakRewardCfgEntry*> entries;
  for (const auto& entry : PeakSampleConfig().CfgList) {
    if (entry.DangWei == layer) entries.push_back(&entry);
  }
  return *PickOne(entries);
}

void TakePrize(const StoredRole& role, PeakRoleState& peak, const net::CSPeakRewardCfgEntry& prize) {
  // The latest first: the window's log shows only its first lines.
  peak.records.push_front(prize.AwardNO);
  if (peak.records.size() > kMostRecords) peak.records.pop_back();
  if (peak.floor == kTopLayer) {
    PeakWinners().push_back({role.name, prize.AwardNO});
    ++peak.rounds;
    peak.floor = 1;
  } else if (prize.IsEnterNext == 1) {
    ++peak.floor;
  }
}

int32_t PayPeakDraw(StoredRole& role, PeakRoleState& state, uint32_t count, uint32_t now, net::ProtoResult& result) {
  const auto& cfg = PeakSampleConfig();
  if (count == 1 && state.freeAt <= now) {
    state.freeAt = now + kFreeInterval;
    return 0;
  }
  const uint32_t price = count == 10 ? cfg.TenCostCnt : cfg.OneCostCnt * count;
  if (equip::PayCurrency(role, static_cast<int32_t>(cfg.CostType), static_cast<int32_t>(price))) return 0;
  return RefuseWith(result, ShortOfCurrency(static_cast<uint32_t>(cfg.CostType)));
}

// Each draw is made on the current layer; an advancing prize lifts the role one layer, and a prize of the top
// layer completes a round and starts the next at layer 1. The wheel stops on the draw's advancing prize, or on
// its first: both lie on the layer the request began on.
void PeakDraw(GameContext& c) {
  const uint32_t count = Body<net::CSPeakActDrawReq>(c).DrawCnt;
  ChangeWheel(
      c, net::CSPeakActDrawRes{},
      [&](StoredRole& role, WheelRoleState& s, auto& out) {
        if (count != 1 && count != 5 && count != 10) return kErrUnknown;
        PeakRoleState& peak = s.peak;
        const uint32_t now = Now();
        if (const int32_t refused = PayPeakDraw(role, peak, count, now, out.Result)) return refused;
        WinnersUntilKept();
        const uint32_t startFloor = peak.floor;
        for (uint32_t i = 0; i < count; ++i) {
          const auto& prize = DrawOnLayer(peak.floor);
          const bool advances = prize.IsEnterNext == 1 && peak.floor == startFloor;
          if (i == 0 || advances) out.AwardNO = static_cast<int32_t>(prize.AwardNO);
          Append(out.BootyAwardList, prize.BootyAwardList);
          TakePrize(role, peak, prize);
        }
        GrantAwards(role, out.BootyAwardList);
        return 0;
      },
      PushPeak(c));
}

void TakeRounds(GameContext& c) {
  const int32_t round = Body<net::CSPeakActRoundsReq>(c).Rounds;
  ChangeWheel(
      c, net::CSPeakActRoundsRes{},
      [&](StoredRole& role, WheelRoleState& s, auto& out) {
        const auto& boxes = PeakRoundsSampleConfig().CfgList;
        auto box = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.Rounds == round; });
        if (box == boxes.end() || round <= 0 || s.peak.rounds < round) return kErrNotReached;
        if (std::count(s.peak.taken.begin(), s.peak.taken.end(), round) != 0) return kErrClaimed;
        s.peak.taken.push_back(round);
        out.BootyAwardList = box->BootyAwardList;
        GrantAwards(role, out.BootyAwardList);
        return 0;
      },
      PushPeak(c));
}

}  // namespace

std::vector<net::CSPlayerRankData> PeakBigPrizeRecords() {
  std::lock_guard lock(g_wheelMutex);
  std::vector<net::CSPlayerRankData> list;
  for (auto it = PeakWinners().rbegin(); it != PeakWinners().rend(); ++it) {
    net::CSPlayerRankData entry;
    entry.BaseData.RoleName = it->name;
    entry.SpecParam = {static_cast<int32_t>(it->awardNo)};
    list.push_back(std::move(entry));
  }
  return list;
}

// The sample events open with the world and run for a week.
void AddWheelLotteryActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t) {
  for (auto type : {ResDef::ActivityType::ACTIVITY_TYPE_TIME_LUCK_ACT, ResDef::ActivityType::ACTIVITY_TYPE_PEAK_ACT}) {
    activities.ActivityList.push_back({.ActivityID = 8400 + static_cast<int32_t>(type),
                                       .ActivityType = static_cast<int32_t>(type),
                                       .OpenTime = WorldOpenTime(),
                                       .EndTime = WorldOpenTime() + 7 * kSecondsPerDay});
  }
}

void PushWheelLotteryAtLogin(GameContext& context) {
  std::lock_guard lock(g_wheelMutex);
  const WheelRoleState& state = WheelStateOf(context.connection.roleId);
  context.Push(TimeLuckSampleConfig());
  context.Push(TimeLuckData(state.luck));
  context.Push(net::CSNotifyGlobalTimeLuckActData{.GlobalDataList = LuckWinners()});
  context.Push(PeakSampleConfig());
  context.Push(PeakRoundsSampleConfig());
  context.Push(PeakData(state.peak, Now()));
}

void AddWheelLotteryHandlers(GameService& service) {
  service.KeepRoleState(KeepStates("wheelLottery", g_wheelMutex, g_wheelStates));
  service.Handle(net::CSTimeLuckActChooseAwardReq::kCmd, ChooseAward);
  service.Handle(net::CSTimeLuckActLotteryReq::kCmd, LuckDraw);
  service.Handle(net::CSTimeLuckActRecvAwardReq::kCmd, RecvStage);
  service.Handle(net::CSTimeLuckActClickReq::kCmd, LuckClick);
  service.Handle(net::CSPeakActDrawReq::kCmd, PeakDraw);
  service.Handle(net::CSPeakActRoundsReq::kCmd, TakeRounds);
}

}  // namespace devserver
