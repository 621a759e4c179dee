/*
 * Holds each role's collection event state in one in-memory map, beside a mutex and a counter
 * shared between roles. The function-local statics are built at first use. EventsStateOf and
 * GatheringSharedProgress do not lock, so EventsMutex must be held for as long as the references
 * they return are used.
 */
#include "devserver/activities/EventsStore.h"

#include "devserver/frame/KeptState.h"

namespace devserver {

// The field names double as the JSON keys; a key absent from stored text leaves its field at the
// default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CaveTreasureState, round, openCnt, finalPoolId, cells, giftsBought,
                                                tasksDone, milestonesClaimed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GatheringState, commitCnt, selfClaimed, globalClaimed, usedTickets,
                                                chargeMoney, chargeClaimed, countClaimed, giftsBought, signedDays)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventsRoleState, achieveClaimed, bindAwardTime, fbTaskCnt, fbClaimed,
                                                cave, gathering)

namespace {

std::map<uint64_t, EventsRoleState>& States() {
  static std::map<uint64_t, EventsRoleState> states;
  return states;
}

}  // namespace

std::mutex& EventsMutex() {
  static std::mutex mutex;
  return mutex;
}

EventsRoleState& EventsStateOf(uint64_t roleId) { return States()[roleId]; }

RoleStateKeeper KeepEventsStates() { return KeepStates("events", EventsMutex(), States()); }

uint32_t& GatheringSharedProgress() {
  static uint32_t progress = 0;
  return progress;
}

}  // namespace devserver
