// The secret realm (function 112, activity 24): each role's battles of the day, free ones first, up to the
// parameter table's most; the best scores of today and of all time and the score held; the place on board 112;
// the rank and score award tables; and the score of a battle: the client reports the score it counted just before
// the level's finish, and the server records it only when the re-run's kills give the same score within the
// parameter table's limit.

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>

#include "GameLogic/modes/mijing/MiJingScoreRule.h"
#include "GameProto/net/SecretRealm.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/XianDao.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/modes/RoadModes.h"

namespace devserver {

namespace {

using ResDef::MiJingFuncID;
using ResDef::TextDefine;

constexpr int32_t kErrNoBattle = static_cast<int32_t>(TextDefine::ID_LABEL_MIJING_MAX_CHALLENGE_NUM);
constexpr auto kErrScore = static_cast<TextDefine>(95200);  // the reported score is out of bounds
constexpr int32_t kSecretRealmActivity = 24;
constexpr uint32_t kGold = 2;
constexpr uint32_t kDiamond = 3;

int32_t Param(MiJingFuncID id) {
  const auto* row =
      FindRow<ResDef::MiJingParamConfig>([id](const auto& r) { return r.MiJingFuncID == static_cast<int32_t>(id); });
  return row ? static_cast<int32_t>(row->FuncVal) : 0;
}

StoredSecretRealm& RealmToday(StoredRole& role) {
  if (MoveToLaterDay(role.secretRealm.day, DayOf(Now()))) {
    role.secretRealm.battles = 0;
    role.secretRealm.bestToday = 0;
  }
  return role.secretRealm;
}

net::CSNotifyPlayerMiJingData RealmPush(StoredRole role) {
  const StoredSecretRealm& s = RealmToday(role);
  const int32_t free = std::min(s.battles, Param(MiJingFuncID::MiJingFreeCount));
  return {.FreeBattleNum = free,
          .BattleCount = s.battles - free,
          .BestScoreToday = s.bestToday,
          .BestScoreHis = s.bestEver,
          .Ranking = SecretRealmPlace(role),
          .MiJingScore = s.score};
}

net::CSBootyAwardList Award(int32_t gold, int32_t diamonds) {
  return {.AwardItem = {{.AwardItemType = kGold, .AwardItemCnt = gold},
                        {.AwardItemType = kDiamond, .AwardItemCnt = diamonds}}};
}

// The day's rank awards: the first three places alone, then bands.
net::CSMiJingRankAwardConfigNotify RankAwards() {
  return {.ConfigList = {{.MinRank = 1, .MaxRank = 1, .BootyAwardList = Award(3000, 100)},
                         {.MinRank = 2, .MaxRank = 2, .BootyAwardList = Award(2000, 80)},
                         {.MinRank = 3, .MaxRank = 3, .BootyAwardList = Award(1500, 60)},
                         {.MinRank = 4, .MaxRank = 10, .BootyAwardList = Award(1000, 40)},
                         {.MinRank = 11, .MaxRank = 50, .BootyAwardList = Award(500, 20)}}};
}

net::CSMiJingScoreAwardConfigNotify ScoreAwards() {
  return {.ConfigList = {{.MinScore = 100, .MaxScore = 499, .BootyAwardList = Award(300, 0)},
                         {.MinScore = 500, .MaxScore = 999, .BootyAwardList = Award(800, 10)},
                         {.MinScore = 1000, .MaxScore = 99999, .BootyAwardList = Award(1500, 30)}}};
}

// The score each role reported for its running battle, until the battle is settled or another starts; kept with its
// role, as its battle is: the client reports the score just before the battle's end report, which a server restarted
// since settles.
std::mutex g_reportsMutex;
std::map<uint64_t, net::MiJingBattleResult> g_reports;

std::optional<net::MiJingBattleResult> TakeReport(uint64_t roleId) {
  std::lock_guard lock(g_reportsMutex);
  auto it = g_reports.find(roleId);
  if (it == g_reports.end()) return std::nullopt;
  const net::MiJingBattleResult report = it->second;
  g_reports.erase(it);
  return report;
}

// A limit of 0 is none.
bool WithinLimit(int32_t score) {
  const int32_t limit = Param(MiJingFuncID::MaxMiJingScoreLimit);
  return score >= 0 && (limit <= 0 || score <= limit);
}

// The re-run's kills score the battle, whatever its end: the realm is held until the time or the hero runs out.
// A report that is missing or disagrees records nothing.
std::optional<uint32_t> VerifiedScore(uint64_t roleId, uint64_t kills) {
  const std::optional<net::MiJingBattleResult> report = TakeReport(roleId);
  const int32_t score = LumoGame::MiJingScoreOfKills(kills);
  if (!report || report->MiJingScore != score || !WithinLimit(score)) return std::nullopt;
  return static_cast<uint32_t>(score);
}

void MiJingBattleFin(GameContext& context) {
  const auto& req = Body<net::CSMiJingBattleFinReq>(context);
  net::CSMiJingBattleFinRes res;
  if (context.connection.roleId == 0) {
    res.Result.Ret = kResultNoRole;
  } else if (!WithinLimit(req.BattleResult.MiJingScore) || req.BattleResult.MiJingMaxWave < 0) {
    res.Result.Ret = Refusal(kErrScore);
  } else {
    std::lock_guard lock(g_reportsMutex);
    g_reports[context.connection.roleId] = req.BattleResult;
  }
  context.Reply(res);
}

void PlayerMiJingData(GameContext& context) {
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId))
    context.Push(RealmPush(*role));
}

}  // namespace

bool IsSecretRealmLevel(uint32_t levelId) {
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  return level != nullptr && level->ChapterID != 0 && level->ChapterID == Param(MiJingFuncID::MiJingChapterID);
}

int32_t StartSecretRealmBattle(GameContext& context, StoredRole& role, uint32_t) {
  StoredSecretRealm& s = RealmToday(role);
  if (s.battles >= Param(MiJingFuncID::MiJingChallengeMaxCount)) return kErrNoBattle;
  ++s.battles;
  TakeReport(role.roleId);
  context.Push(RealmPush(role));
  return 0;
}

void SettleSecretRealmBattle(GameContext& context, StoredRole& role, const net::CSBattlePlayerRunData& own,
                             net::CSFinLevelRes&) {
  StoredSecretRealm& s = RealmToday(role);
  if (const std::optional<uint32_t> score = VerifiedScore(role.roleId, own.KillMonsterNum)) {
    s.bestToday = std::max(s.bestToday, *score);
    s.bestEver = std::max(s.bestEver, *score);
    s.score = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{s.score} + *score, UINT32_MAX));
  }
  context.Push(RealmPush(role));
}

int32_t SecretRealmBoardValue(const StoredRole& role) {
  const StoredSecretRealm& s = role.secretRealm;
  return !IsLaterDay(s.day, DayOf(Now())) ? static_cast<int32_t>(std::min<uint32_t>(s.bestToday, INT32_MAX)) : 0;
}

void AddRoadModeActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  const uint32_t dayStart = DayStartOf(now);
  activities.ActivityList.push_back({.ActivityID = 89500 + kSecretRealmActivity,
                                     .ActivityType = kSecretRealmActivity,
                                     .OpenTime = dayStart,
                                     .EndTime = dayStart + kDaySeconds - 1});
}

void AddSecretRealmHandlers(GameService& service) {
  service.KeepRoleState(KeepStates("secretRealmReport", g_reportsMutex, g_reports));
  service.Handle(net::CSPlayerMiJingDataReq::kCmd, PlayerMiJingData);
  service.Handle(net::CSMiJingBattleFinReq::kCmd, MiJingBattleFin);
}

void PushSecretRealmAtLogin(GameContext& context, const StoredRole& role) {
  context.Push(RankAwards());
  context.Push(ScoreAwards());
  context.Push(RealmPush(role));
}

}  // namespace devserver
