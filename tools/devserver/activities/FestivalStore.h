#pragma once

// The festival event and the fireworks lottery of the development server: their sample configuration, each
// role's progress (kept with the role in the store), and the server-wide fireworks total.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>

#include "GameProto/net/ActivityChargeGift.h"
#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityFireworks.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/EventFestival.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

class AccountStore;
struct RoleStateKeeper;

struct FestivalRoleState {
  bool seeded = false;                       // the sample fireworks and words given at the first login
  std::map<uint8_t, int32_t> spent;          // per currency type, while the festival runs
  uint64_t diamondsSeen = kSpendingNotSeen;  // the role's diamonds spent when `spent` last counted them
  uint64_t goldSeen = kSpendingNotSeen;      // and its gold spent
  std::set<int32_t> consumeClaimed;          // consumption tier ids
  int32_t charged = 0;                       // diamonds charged while the festival runs
  std::set<int32_t> chargeClaimed;           // charge tier amounts
  std::map<int32_t, int32_t> dailyCharged;   // festival day to diamonds charged
  std::map<uint32_t, uint32_t> giftsBought;
  std::map<uint32_t, uint32_t> exchanged;
  uint32_t fireworksGained = 0;
  std::set<uint32_t> stagesClaimed;
  std::map<uint32_t, uint32_t> taskProgress;  // task kind to progress
};

std::mutex& FestivalMutex();
// The role's progress, made at its first use; callers hold the mutex.
FestivalRoleState& FestivalStateOf(uint64_t roleId);
// The roles' states, kept with each role in the store.
RoleStateKeeper KeepFestivalStates();
// Fireworks gained by every role of the server; callers hold the mutex.
uint32_t& ServerFireworks();
// The same, counting first what the roles of the world gained before this run of the server: what their festival
// states kept with them say, read once from each store (a restarted server's is a new one) and world, before this
// run's gains count. Callers hold the mutex.
uint32_t& ServerFireworks(const AccountStore& accounts, int32_t worldId);

net::CSNotifyFestActCfg FestivalTheme();
net::CSGetFestCumuConsumeConfRes FestivalConsumeConfig(uint32_t now);
const net::CSGetFestCumuChargeConfRes& FestivalChargeConfig();
const net::CSNotifyFestLianXuChargeCfg& FestivalLianXuConfig();
const net::CSNotifyFestLevelLimitGiftCfg& FestivalGiftConfig();
const net::CSNotifyFestivalJiziCfg& FestivalWordConfig();
const net::CSNotifyYanHuaActCfg& FireworksConfig();
// The festival's activity types and the lottery's, as the open-activity list carries them.
const std::vector<int32_t>& FestivalActivityTypes();
// The festival's week, from the world's first day.
EventWindow FestivalRun();

// Whether a role's first login brings the festival's sample fireworks and words (off unless asked for).
void SetFestivalSamples(bool on);

}  // namespace devserver
