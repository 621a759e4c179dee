#include "devserver/activities/LuckStore.h"

#include "devserver/activities/LuckSamples.h"
#include "devserver/frame/KeptState.h"
#include "devserver/store/SampleData.h"

namespace devserver {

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

// A new world's vault feed opens with two of the world's sample players, those of the ranking boards, and the
// rare prizes they won: the feed is never an empty panel, and it names no one who is nowhere in the world.
LuckSharedState NewWorldShared() {
  LuckSharedState shared;
  const auto& players = Samples().rankPlayers;
  const auto& cells = VaultConfig().XianJunActCfgList;
  for (size_t i = 0; i < players.size() && i < 2 && i + 1 < cells.size(); ++i) {
    shared.vaultRing.push_back({.Name = SampleFeedName(players[i]), .AwardList = cells[i + 1].BootyList});
  }
  shared.vaultIdx = static_cast<uint32_t>(shared.vaultRing.size());
  return shared;
}

}  // namespace

std::mutex& LuckMutex() {
  static std::mutex mutex;
  return mutex;
}

LuckRoleState& LuckStateOf(uint64_t roleId) { return States()[roleId]; }

RoleStateKeeper KeepLuckStates() { return KeepStates("luck", LuckMutex(), States()); }

LuckSharedState& LuckShared() {
  static LuckSharedState shared = NewWorldShared();
  return shared;
}

}  // namespace devserver
