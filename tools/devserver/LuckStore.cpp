/*
 * Holds the per-role and shared luck state in function-local statics, created on first use, and
 * hands the per-role map with its mutex to KeepStates.
 */
#include "devserver/LuckStore.h"

#include "devserver/KeptState.h"

namespace devserver {

// Fields missing from the JSON take their default values, so older data still loads after a field
// is added.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WheelKindState, turns, lastFree, finalHit, boxes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LuckRoleState, vaultTurns, vaultLuck, vaultLastFree, vaultBoxes,
                                                treeTiersDone, treeCharged, wheels, wheelBoughtDiamonds, huntFound,
                                                huntScore, returnChargeRMB, returnChargeDiamond, returnConsumed,
                                                returnGiven, returnTaken)

namespace {

std::map<uint64_t, LuckRoleState>& States() {
  static std::map<uint64_t, LuckRoleState> states;
  return states;
}

}  // namespace

std::mutex& LuckMutex() {
  static std::mutex mutex;
  return mutex;
}

// Creates a default state for a role not seen before. Hold LuckMutex while using the reference.
LuckRoleState& LuckStateOf(uint64_t roleId) { return States()[roleId]; }

RoleStateKeeper KeepLuckStates() { return KeepStates("luck", LuckMutex(), States()); }

LuckSharedState& LuckShared() {
  static LuckSharedState shared;
  return shared;
}

}  // namespace devserver
