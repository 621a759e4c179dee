// The cave treasure: a round's cells hide the ordinary prizes and the chosen final prize, drawn on the server as
// each cell opens for the configured number of keys; the final prize found, its cell starts the next round. The
// tasks, the currency offer, the opening milestones and the gift pack bought through the pay route pay the rest.

#include <algorithm>
#include <random>

#include "GameProto/net/Account.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/activities/EventsSamples.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
// Besides a task already claimed, this answers a final prize chosen after the round's first cell
// is open.
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
// Answers an opening while no final prize is chosen, and a choice that is unknown or belongs to a
// later round.
const int32_t kErrChoose = Refusal(TextDefine::ID_LABEL_DONFXUNBAO_TURNING_REAWRD);

// The result points into the list passed in, so that list must outlive it; null when no pool has
// the ID.
const net::CSCaveTreasurePoolCfgEntry* Pool(const std::vector<net::CSCaveTreasurePoolCfgEntry>& pools, uint32_t id) {
  auto found = std::find_if(pools.begin(), pools.end(), [&](const auto& p) { return p.PoolID == id; });
  return found == pools.end() ? nullptr : &*found;
}

// Each entry of cells maps a cell ID to a pair: the pool ID of its prize and whether that is the
// final prize. The flag is needed because the two kinds of prize are looked up in separate lists.
bool FinalDrawn(const CaveTreasureState& cave) {
  return std::any_of(cave.cells.begin(), cave.cells.end(), [](const auto& cell) { return cell.second.second; });
}

net::CSNotifyCaveTreasureData CaveData(const StoredRole& role, const CaveTreasureState& cave) {
  net::CSNotifyCaveTreasureData data{.Round = cave.round,
                                     .OpenCnt = cave.openCnt,
                                     .FinalPoolID = cave.finalPoolId,
                                     .ItemCnt = ItemCount(role, kCaveKey)};
  for (const auto& [cell, prize] : cave.cells) {
    data.PoolDataList.push_back(
        {.CellID = cell, .PoolID = prize.first, .IsFianlPrize = static_cast<uint8_t>(prize.second ? 1 : 0)});
  }
  for (const auto& [gift, bought] : cave.giftsBought) data.GiftDataList.push_back({.GiftID = gift, .BuyCnt = bought});
  // Ordinary tasks all measure openCnt and report a claim through HaveDrawn. A currency offer uses
  // the same tasksDone count as its number of purchases, so it shows progress 0 and fills BuyCnt
  // instead.
  for (const auto& task : CaveConfig().TaskCfgList) {
    auto done = cave.tasksDone.find(task.TaskID);
    const uint32_t count = done == cave.tasksDone.end() ? 0 : done->second;
    const bool offer = task.BuyCurType != 0;
    data.TaskDataList.push_back({.TaskID = task.TaskID,
                                 .Progress = static_cast<int32_t>(offer ? 0 : cave.openCnt),
                                 .HaveDrawn = static_cast<uint8_t>(!offer && count > 0 ? 1 : 0),
                                 .BuyCnt = offer ? count : 0});
  }
  data.OpenCntDataList.assign(cave.milestonesClaimed.begin(), cave.milestonesClaimed.end());
  return data;
}

// Runs `change` on the role and its cave state; a success pays the awards it sets, answers and pushes the data. A
// refusal may name what it lacks in the result it is given, and leaves the state as it was.
template <class Res, class Change>
void ChangeCave(GameContext& context, Change change) {
  // Held until the pushes are done, so two requests cannot change the same cave state at once. A
  // change must not lock EventsMutex again.
  std::lock_guard lock(EventsMutex());
  CaveTreasureState& cave = EventsStateOf(context.connection.roleId).cave;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  Res res;
  net::CSBootyAwardList awards;
  res.Result.Ret = role ? ChangeCopy(cave, [&](CaveTreasureState& s) { return change(*role, s, awards, res.Result); })
                        : kResultNoRole;
  if (res.Result.Ret != 0) {
    // Answers with a fresh reply holding only the result. Returning here also skips UpdateRole, so
    // nothing the change did to the role is written back.
    context.Reply(Res{.Result = res.Result});
    return;
  }
  GrantAwards(*role, awards);
  // Reply types without a BootyAwardList field compile too; their awards are still granted, just
  // not listed in the answer.
  if constexpr (requires { res.BootyAwardList; }) res.BootyAwardList = awards;
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  context.Push(CaveData(*role, cave));
}

// The prize behind a new cell: one of the round's prizes not yet found, the final prize among them.
std::pair<uint32_t, bool> DrawPrize(const CaveTreasureState& cave) {
  // Gathers what is left and picks evenly from it. With 8 ordinary pools, 3 of them found and the
  // final prize still hidden, 6 entries remain and the final prize has a chance of 1 in 6.
  std::vector<std::pair<uint32_t, bool>> left;
  for (const auto& pool : CaveConfig().PoolCfgList) {
    // A final prize does not count as finding an ordinary pool, even if the two IDs are equal.
    const bool found = std::any_of(cave.cells.begin(), cave.cells.end(), [&](const auto& cell) {
      return !cell.second.second && cell.second.first == pool.PoolID;
    });
    if (!found) left.emplace_back(pool.PoolID, false);
  }
  if (!FinalDrawn(cave)) left.emplace_back(cave.finalPoolId, true);
  // One engine serves all calls; OpenCell is the sole caller and draws under EventsMutex, so the
  // engine is not used by two threads at once.
  static std::mt19937 random{std::random_device{}()};
  // The list must not be empty, or the upper bound would wrap. The cell check in OpenCell ensures
  // this while the pool IDs are distinct, as there are as many cells as prizes.
  return left[std::uniform_int_distribution<size_t>(0, left.size() - 1)(random)];
}

void OpenCell(GameContext& c) {
  const uint32_t cellId = Body<net::CSCaveTreasureOpenPrizeReq>(c).CellID;
  ChangeCave<net::CSCaveTreasureOpenPrizeRes>(
      c, [&](StoredRole& role, CaveTreasureState& cave, auto& awards, auto& result) {
        const auto& cfg = CaveConfig();
        if (cave.finalPoolId == 0) return kErrChoose;
        // IDs run from 0 to the number of ordinary pools inclusive, which leaves one cell for the
        // final prize: 8 pools make cells 0 to 8, nine in all.
        if (cellId > cfg.PoolCfgList.size() || cave.cells.contains(cellId)) return kErrNotReached;
        // Keys are taken after the cell is checked, so a wrong or already open cell costs nothing.
        if (!TakeItems(role, cfg.ItemID, cfg.ItemCnt)) return RefuseWith(result, ShortOfItem(cfg.ItemID));
        const auto prize = DrawPrize(cave);
        cave.cells[cellId] = prize;
        ++cave.openCnt;
        const auto* pool = Pool(prize.second ? cfg.FinalPrizeCfgList : cfg.PoolCfgList, prize.first);
        if (pool != nullptr) awards = pool->BootyAwardList;
        return 0;
      });
}

void NextRound(GameContext& c) {
  ChangeCave<net::CSCaveTreasureEnterNextRoundRes>(c, [&](StoredRole&, CaveTreasureState& cave, auto&, auto&) {
    if (!FinalDrawn(cave)) return kErrNotReached;
    ++cave.round;
    // Only the cells and the choice of final prize start afresh. The opening count, tasks,
    // milestones and gift purchases carry on through the rounds.
    cave.cells.clear();
    cave.finalPoolId = 0;
    return 0;
  });
}

// A final prize is chosen before the round's first opening, from those its round allows.
void SelectFinal(GameContext& c) {
  const uint32_t poolId = Body<net::CSCaveTreasureSelectFinalReq>(c).PoolID;
  ChangeCave<net::CSCaveTreasureSelectFinalRes>(c, [&](StoredRole&, CaveTreasureState& cave, auto&, auto&) {
    const auto* pool = Pool(CaveConfig().FinalPrizeCfgList, poolId);
    // In round 2 the pools marked for rounds 1 and 2 may be chosen, and one marked 3 is refused.
    if (pool == nullptr || pool->Round > cave.round) return kErrChoose;
    // Until a cell is open the choice may be changed freely; afterwards it stays until NextRound
    // clears it.
    if (!cave.cells.empty()) return kErrClaimed;
    cave.finalPoolId = poolId;
    return 0;
  });
}

void FinishTask(GameContext& c) {
  const uint32_t taskId = Body<net::CSCaveTreasureTaskFinishReq>(c).TaskID;
  ChangeCave<net::CSCaveTreasureTaskFinishRes>(
      c, [&](StoredRole& role, CaveTreasureState& cave, auto& awards, auto& result) {
        const auto& tasks = CaveConfig().TaskCfgList;
        auto task = std::find_if(tasks.begin(), tasks.end(), [&](const auto& t) { return t.TaskID == taskId; });
        if (task == tasks.end()) return kErrNotReached;
        // This adds a zero entry for a task not done before. A refusal below leaves no trace of
        // it, since the change works on a copy of the state.
        uint32_t& done = cave.tasksDone[taskId];
        if (task->BuyCurType != 0) {
          if (done >= task->BuyLimitCnt) return kErrLimit;
          const bool diamonds = task->BuyCurType == 3;
          uint32_t& wallet = diamonds ? role.diamond : role.gold;
          // Type 3 is paid in diamonds and any other nonzero type in gold. The test comes before
          // the subtraction because the unsigned wallet would wrap below zero.
          if (wallet < task->BuyCurCnt) return RefuseWith(result, ShortOfCurrency(diamonds ? 3u : 2u));
          wallet -= task->BuyCurCnt;
          CountPaid(role, &wallet, task->BuyCurCnt);
        } else {
          if (done > 0) return kErrClaimed;
          // Openings are compared, not spent, so one opening count can complete several tasks.
          if (cave.openCnt < task->MaxProgress) return kErrNotReached;
        }
        ++done;
        awards = task->BootyAwardList;
        return 0;
      });
}

void ClaimMilestones(GameContext& c) {
  const auto& req = Body<net::CSCaveTreasureOpenCntAwardReq>(c);
  ChangeCave<net::CSCaveTreasureOpenCntAwardRes>(c, [&](StoredRole&, CaveTreasureState& cave, auto& awards, auto&) {
    for (const auto& milestone : CaveConfig().OpenCntCfgList) {
      // A single claim must name a milestone's exact opening count; a claim of all passes over
      // this test and takes whatever is due.
      if (req.IsAllAward == 0 && milestone.OpenCnt != req.OpenCnt) continue;
      if (cave.openCnt < milestone.OpenCnt || cave.milestonesClaimed.contains(milestone.OpenCnt)) continue;
      cave.milestonesClaimed.insert(milestone.OpenCnt);
      awards.AwardItem.insert(awards.AwardItem.end(), milestone.BootyList.AwardItem.begin(),
                              milestone.BootyList.AwardItem.end());
    }
    // Empty awards mean that nothing was due: the milestone is unknown, not reached or already
    // claimed.
    return awards.AwardItem.empty() ? kErrNotReached : 0;
  });
}

}  // namespace

void PushCaveTreasure(GameContext& context, const StoredRole& role, const EventsRoleState& state) {
  context.Push(CaveConfig());
  context.Push(CaveData(role, state.cave));
}

// Returns 0 for goods that are not a cave gift, leaving them to other checks.
int32_t CaveChargeRefusal(const EventsRoleState& state, uint32_t goodsId, uint32_t waiting) {
  const auto& gifts = CaveConfig().GiftCfgList;
  auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return g.GiftID == goodsId; });
  if (gift == gifts.end()) return 0;
  const auto bought = state.cave.giftsBought.find(gift->GiftID);
  // Purchases still waiting count as made: with a limit of 2, one bought and one waiting refuse a
  // third order. The 64-bit sum cannot wrap.
  const int64_t made = (bought == state.cave.giftsBought.end() ? 0 : bought->second) + int64_t{waiting};
  return made >= gift->LimitCnt ? kErrLimit : 0;
}

// The pay route has given the pack's goods; the event counts the purchase and shows what it gave.
void OnCaveCharge(GameContext& context, EventsRoleState& state, uint32_t goodsId) {
  // Locks nothing itself, unlike ChangeCave, so guarding the state falls to the caller. Goods that
  // are not a cave gift are ignored.
  const auto& gifts = CaveConfig().GiftCfgList;
  auto gift = std::find_if(gifts.begin(), gifts.end(), [&](const auto& g) { return g.GiftID == goodsId; });
  if (gift == gifts.end()) return;
  ++state.cave.giftsBought[gift->GiftID];
  context.Push(net::CSCaveTreasureBuyGiftRes{.BootyAwardList = gift->BootyAwardList});
  // The role is needed only for the key count in the pushed data; without a role the purchase
  // still counts.
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
    context.Push(CaveData(*role, state.cave));
  }
}

void AddCaveTreasureHandlers(GameService& service) {
  service.Handle(net::CSCaveTreasureOpenPrizeReq::kCmd, OpenCell);
  service.Handle(net::CSCaveTreasureEnterNextRoundReq::kCmd, NextRound);
  service.Handle(net::CSCaveTreasureSelectFinalReq::kCmd, SelectFinal);
  service.Handle(net::CSCaveTreasureTaskFinishReq::kCmd, FinishTask);
  service.Handle(net::CSCaveTreasureOpenCntAwardReq::kCmd, ClaimMilestones);
}

}  // namespace devserver
