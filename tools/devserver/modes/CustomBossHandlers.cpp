// The custom boss: the bosses' weakened state, today's best difficulty and claimed thresholds, the global defeat
// record, the fight with chosen buffs (a level the server starts itself) and the claims. Each request is checked
// against the client's custom-boss tables; a fight raises the best only once its re-run confirmed a win.

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <set>

#include "GameProto/net/Account.h"
#include "GameProto/net/CustomBoss.h"
#include "GameProto/res/CustomBoss.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/ShopRules.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t kErrUnknownBoss = 4101;
constexpr int32_t kErrBadBuff = Refusal(ResDef::TextDefine::ID_TIPS_SRV_CUSTOM_BOSS_BAD_BUFF);
constexpr int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
constexpr int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
constexpr uint32_t kBossLevelBase = 8700;  // boss N is fought in level 8700 + N
constexpr size_t kMaxBuffs = 20;
constexpr size_t kMaxRecords = 50;
constexpr uint32_t kWeakSeconds = 3600;
constexpr int32_t kWeakSampleBoss = 2;

// A fight asked for: its role, the boss and the difficulty of its chosen buffs, by battle.
struct BossFight {
  uint64_t roleId = 0;
  uint32_t bossId = 0;
  int32_t difficulty = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BossFight, roleId, bossId, difficulty)

std::mutex g_mutex;
std::map<uint64_t, BossFight> g_fights;               // kept with its role
std::deque<net::CsCustomBossGlobalRecord> g_records;  // the newest first

const ResDef::CustomBossConfig* BossRow(uint32_t id) {
  return FindRow<ResDef::CustomBossConfig>([id](const auto& r) { return r.BossID == static_cast<int32_t>(id); });
}

const ResDef::CustomBossBuffConfig* BuffRow(uint32_t bossId, uint32_t buffId) {
  return FindRow<ResDef::CustomBossBuffConfig>([&](const auto& r) {
    return r.BossID == static_cast<int32_t>(bossId) && r.BuffID == static_cast<int32_t>(buffId);
  });
}

StoredCustomBoss& Today(StoredRole& role) {
  StoredCustomBoss& boss = role.elementModes.customBoss;
  const uint32_t today = ElementModeDay(ElementModeNow());
  if (IsLaterDay(boss.day, today)) boss = {.day = today};
  return boss;
}

net::CSNotifyCustomBossPlayerData PlayerPush(StoredRole role) {
  const StoredCustomBoss& boss = Today(role);
  net::CSNotifyCustomBossPlayerData push{.BestHardPointToday = static_cast<uint32_t>(std::max(boss.best, 0))};
  for (uint32_t claimed : boss.claimed) push.AwardList.push_back({.HardPoint = claimed});
  return push;
}

// The second boss stands weakened for the hour after each login, so that the window shows the state.
net::CSNotifyCustomBossData BossPush() {
  net::CSNotifyCustomBossData push{.IsTotal = 1};
  for (const auto& row : ClientTable<ResDef::CustomBossConfig>()) {
    const bool weak = row.BossID == kWeakSampleBoss;
    push.BossList.push_back({.BossID = static_cast<uint32_t>(row.BossID),
                             .IsWeak = static_cast<uint8_t>(weak ? 1 : 0),
                             .WeakEndTime = weak ? ElementModeNow() + kWeakSeconds : 0});
  }
  return push;
}

// The difficulty of the fight: the boss's own, and each chosen buff's once; a buff of another boss, a repeated
// one or too many refuse the fight.
int32_t Difficulty(const net::CSCustomBossCustomReq& req, int32_t& difficulty) {
  const ResDef::CustomBossConfig* boss = BossRow(req.BossID);
  if (boss == nullptr) return kErrUnknownBoss;
  if (req.BuffList.size() > kMaxBuffs) return kErrBadBuff;
  std::set<uint32_t> seen;
  difficulty = boss->HardPoint;
  for (uint32_t buffId : req.BuffList) {
    const ResDef::CustomBossBuffConfig* buff = BuffRow(req.BossID, buffId);
    if (buff == nullptr || !seen.insert(buffId).second) return kErrBadBuff;
    difficulty += buff->HardPoint;
  }
  return 0;
}

void Fight(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSCustomBossCustomReq>();
  net::CSCustomBossCustomRes res;
  int32_t difficulty = 0;
  res.Result.Ret = req == nullptr ? kErrUnknownBoss : Difficulty(*req, difficulty);
  const uint32_t levelId = req ? kBossLevelBase + req->BossID : 0;
  if (res.Result.Ret == 0 && !IsKnownLevel(levelId)) res.Result.Ret = kErrUnknownBoss;
  if (res.Result.Ret == 0 && !context.accounts.RoleOf(context.connection.uin, context.connection.worldId))
    res.Result.Ret = kResultNoRole;
  context.Reply(res);
  if (res.Result.Ret != 0) return;
  const uint64_t gid = StartServerLevel(context, levelId);
  if (gid == 0) return;
  const uint64_t roleId = context.connection.roleId;
  std::lock_guard lock(g_mutex);
  // The new battle replaced the role's earlier one, whose fight no report settles any more.
  std::erase_if(g_fights, [roleId](const auto& entry) { return entry.second.roleId == roleId; });
  g_fights[gid] = {.roleId = roleId, .bossId = req->BossID, .difficulty = difficulty};
}

// The thresholds a claim takes: every reached and unclaimed one, or the one named; none is a refusal.
int32_t Claim(StoredRole& role, const net::CSCustomBossAwardReq& req, net::CSBootyAwardList& awards) {
  StoredCustomBoss& boss = Today(role);
  std::vector<const ResDef::CustomBossAwardConfig*> taken;
  for (const auto& row : ClientTable<ResDef::CustomBossAwardConfig>()) {
    const bool named = req.IsAll == 1 || row.HardPoint == static_cast<int32_t>(req.HardPoint);
    if (!named || row.HardPoint < 0) continue;
    const bool claimed =
        std::find(boss.claimed.begin(), boss.claimed.end(), static_cast<uint32_t>(row.HardPoint)) != boss.claimed.end();
    if (req.IsAll != 1 && claimed) return kErrClaimed;
    if (req.IsAll != 1 && row.HardPoint > boss.best) return kErrNotReached;
    if (!claimed && row.HardPoint <= boss.best) taken.push_back(&row);
  }
  if (taken.empty()) return kErrNotReached;
  for (const ResDef::CustomBossAwardConfig* row : taken) {
    boss.claimed.push_back(static_cast<uint32_t>(row->HardPoint));
    for (const net::CSBootyAwardItem& item : BootyAwards(static_cast<int32_t>(row->BootyID)).AwardItem)
      awards.AwardItem.push_back(item);
  }
  GrantAwards(role, awards);
  return 0;
}

void ClaimAward(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSCustomBossAwardReq>();
  net::CSCustomBossAwardRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret = !role ? kResultNoRole : !req ? kErrNotReached : Claim(*role, *req, res.BootyAwardList);
  if (res.Result.Ret == 0) context.accounts.UpdateRole(context.connection.uin, *role);
  const bool paid = res.Result.Ret == 0;
  if (!paid) res.BootyAwardList = {};
  context.Reply(std::move(res));
  if (!paid) return;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  context.Push(PlayerPush(*role));
}

void Record(GameContext& context) {
  net::CSGetCustomBossRecordRes res;
  std::lock_guard lock(g_mutex);
  res.RecordList.assign(g_records.begin(), g_records.end());
  context.Reply(std::move(res));
}

}  // namespace

void SettleCustomBossBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win) {
  BossFight fight;
  {
    std::lock_guard lock(g_mutex);
    auto found = g_fights.find(battle.battleGid);
    if (found == g_fights.end()) return;
    fight = found->second;
    g_fights.erase(found);
    if (win) {
      // A settling that the store does not keep names nobody in the records.
      WhenNotKept([before = g_records] {
        std::lock_guard lock(g_mutex);
        g_records = before;
      });
      g_records.push_front({.BossID = fight.bossId,
                            .DefeatTime = ElementModeNow(),
                            .RoleID = role.roleId,
                            .RoleName = role.name,
                            .BirthSvrID = static_cast<uint16_t>(role.worldId)});
      if (g_records.size() > kMaxRecords) g_records.pop_back();
    }
  }
  if (!win) return;
  StoredCustomBoss& boss = Today(role);
  boss.best = std::max(boss.best, fight.difficulty);
  context.Push(PlayerPush(role));
}

void AddCustomBossHandlers(GameService& service) {
  service.KeepRoleState(KeepByBattle("customBossFights", g_mutex, g_fights));
  service.Handle(net::CSCustomBossCustomReq::kCmd, Fight);
  service.Handle(net::CSCustomBossAwardReq::kCmd, ClaimAward);
  service.Handle(net::CSGetCustomBossRecordReq::kCmd, Record);
}

void PushCustomBossAtLogin(GameContext& context, const StoredRole& role) {
  context.Push(BossPush());
  context.Push(PlayerPush(role));
}

}  // namespace devserver
