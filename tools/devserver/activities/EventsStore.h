#pragma once

// The collection events of the development server: each role's achievement claims, account binding, social
// tasks, cave treasure round and gathering-of-heroes progress, kept per role with the role in the
// store, and the state the gathering shares between roles.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

namespace devserver {

struct RoleStateKeeper;

struct CaveTreasureState {
  uint32_t round = 1;
  uint32_t openCnt = 0;
  uint32_t finalPoolId = 0;
  std::map<uint32_t, std::pair<uint32_t, bool>> cells;  // cell id to (pool id, holds the final prize)
  std::map<uint32_t, uint32_t> giftsBought;             // gift id to purchases
  std::map<uint32_t, uint32_t> tasksDone;               // task id to claims or purchases
  std::set<uint32_t> milestonesClaimed;                 // by opening count
};

struct GatheringState {
  uint32_t commitCnt = 0;
  std::set<int32_t> selfClaimed;    // personal milestones by stage
  std::set<int32_t> globalClaimed;  // shared stage boxes by stage
  uint32_t usedTickets = 0;
  uint32_t chargeMoney = 0;
  std::set<uint32_t> chargeClaimed;  // recharge tiers by money
  std::set<uint32_t> countClaimed;   // count boxes by count
  std::map<int32_t, int32_t> giftsBought;
  std::set<int32_t> signedDays;
};

struct EventsRoleState {
  std::set<uint32_t> achieveClaimed;
  int32_t bindAwardTime = 0;
  std::map<uint32_t, uint32_t> fbTaskCnt;  // task id to times done
  std::set<uint32_t> fbClaimed;
  CaveTreasureState cave;
  GatheringState gathering;
};

std::mutex& EventsMutex();
// The role's state, made at its first use; callers hold the mutex.
EventsRoleState& EventsStateOf(uint64_t roleId);
// The roles' states, kept with each role in the store.
RoleStateKeeper KeepEventsStates();
// The fragments handed in by every role, for the gathering's shared picture.
uint32_t& GatheringSharedProgress();

}  // namespace devserver
