#pragma once

// The wheel events of the development server: each role's vault turns and boxes, money-tree tiers and charge,
// lucky-wheel turns and boxes, treasure finds and score, and diamond-return figures, kept per role with the role in
// the store; and what the events share between roles: the vault's ring of winners and
// the money tree's latest wins.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "GameProto/net/ActivityLuckyBag.h"
#include "GameProto/net/ActivityXianJunVault.h"

namespace devserver {

struct RoleStateKeeper;

struct WheelKindState {
  uint32_t turns = 0;
  uint32_t lastFree = 0;
  bool finalHit = false;
  std::vector<uint32_t> boxes;  // NeedTurnCnt of the boxes claimed, in claim order
};

struct LuckRoleState {
  uint32_t vaultTurns = 0;
  uint32_t vaultLuck = 0;
  uint32_t vaultLastFree = 0;
  std::vector<uint32_t> vaultBoxes;
  int16_t treeTiersDone = 0;
  uint32_t treeCharged = 0;  // CumuMoneyNum: what charges have counted towards the tree
  std::map<uint32_t, WheelKindState> wheels;
  uint32_t wheelBoughtDiamonds = 0;  // ActBuyDiamond
  std::vector<uint32_t> huntFound;
  uint32_t huntScore = 0;
  uint32_t returnChargeRMB = 0;
  uint32_t returnChargeDiamond = 0;
  uint32_t returnConsumed = 0;
  uint32_t returnGiven = 0;
  int32_t returnTaken = 0;
};

struct LuckSharedState {
  uint32_t vaultIdx = 0;  // the ring slot the next winner takes
  std::vector<net::CSGlobalXianJunActDataEntry> vaultRing;
  std::vector<net::CSZhaoCaiActRecordEntry> treeRecords;  // newest first
};

std::mutex& LuckMutex();
// The role's state, made at its first use; callers hold the mutex.
LuckRoleState& LuckStateOf(uint64_t roleId);
// The roles' states, kept with each role in the store.
RoleStateKeeper KeepLuckStates();
LuckSharedState& LuckShared();

}  // namespace devserver
