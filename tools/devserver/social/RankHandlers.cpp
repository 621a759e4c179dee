// The ranking boards: the sample players and the asking role, ordered by the board's value (level on the level
// board, fight value on every other). The role's own place comes back in SelfData.

#include <algorithm>
#include <limits>
#include <vector>

#include "GameProto/net/Rank.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/martial/WuGuanHandlers.h"
#include "devserver/modes/GodTreeHandlers.h"
#include "devserver/modes/GrottoHandlers.h"
#include "devserver/modes/PveModes.h"
#include "devserver/modes/RoadModes.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/modes/TotemHandlers.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/store/SampleData.h"

namespace devserver {

namespace {

constexpr size_t kMostEntries = 128;  // what one answer can carry

struct Entry {
  net::CSRoleBaseShowData base;
  int32_t value = 0;
};

constexpr int32_t kBoardLevel = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_LEVEL);
constexpr int32_t kBoardEndless = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUJING);
constexpr int32_t kBoardWorldBoss = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_WORLD_BOSS);
constexpr uint32_t kSampleWavePerLevels = 4;      // a sample player's best wave: one wave for every four levels
constexpr uint32_t kSampleDamagePerLevel = 3000;  // and its damage on the world boss, some fights of a minute
constexpr int32_t kBoardSecretRealm = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_MIJING);
constexpr uint32_t kSampleScorePerLevel = 40;  // and its best secret-realm score of the day
constexpr int32_t kBoardGrotto = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_MYSTICAL_GROTTO);
constexpr uint32_t kSampleLevelsPerTier = 10;  // and its grotto tier: one for every ten levels
constexpr int32_t kBoardGodTree = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_GODTREE_ACHI_VAL);
constexpr uint32_t kSampleGodTreePerLevel = 2;  // and its god-tree achievement value
constexpr int32_t kBoardTotem = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_PENPENGTUTENG);
constexpr uint32_t kSampleTotemPerLevel = 30;  // and its best totem score of the day
constexpr int32_t kBoardSpend = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_CONSUME_ACT);
constexpr int32_t kBoardCrossSpend = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_CROSS_SVR_CONSUME_ACT);
constexpr uint32_t kSampleSpendPerLevel = 150;  // and the diamonds it spent while the spending ranking runs

bool SpendBoard(int32_t board) { return board == kBoardSpend || board == kBoardCrossSpend; }

// A sample player's value on a board.
int32_t BoardValue(int32_t board, uint32_t level, uint32_t fight) {
  if (board == kBoardEndless) return static_cast<int32_t>(level / kSampleWavePerLevels);
  if (board == kBoardWorldBoss) return static_cast<int32_t>(level * kSampleDamagePerLevel);
  if (board == kBoardSecretRealm) return static_cast<int32_t>(level * kSampleScorePerLevel);
  if (board == kBoardGrotto) return static_cast<int32_t>(level / kSampleLevelsPerTier);
  if (board == kBoardGodTree) return static_cast<int32_t>(level * kSampleGodTreePerLevel);
  if (board == kBoardTotem) return static_cast<int32_t>(level * kSampleTotemPerLevel);
  if (SpendBoard(board)) return static_cast<int32_t>(level * kSampleSpendPerLevel);
  return static_cast<int32_t>(board == kBoardLevel ? level : fight);
}

// The role's own value: its best wave and its damage on the mode boards.
int32_t RoleBoardValue(int32_t board, const StoredRole& role, uint32_t fight) {
  if (board == kBoardEndless) return EndlessBoardValue(role);
  if (board == kBoardWorldBoss) return WorldBossBoardValue(role);
  if (board == kBoardSecretRealm) return SecretRealmBoardValue(role);
  if (board == kBoardGrotto) return GrottoBoardValue(role);
  if (board == kBoardGodTree) return GodTreeBoardValue(role);
  if (board == kBoardTotem) return TotemBoardValue(role.roleId);
  if (SpendBoard(board)) {
    return static_cast<int32_t>(std::min<uint64_t>(role.diamondsSpent, std::numeric_limits<int32_t>::max()));
  }
  return BoardValue(board, role.level, fight);
}

// The figures of a value as the board's rows carry them: the world boss's damage in whole record units and the
// rest, which the client joins again; every other board's value as it stands.
std::vector<int32_t> SpecOf(int32_t board, int32_t value) {
  if (board != kBoardWorldBoss) return {value};
  const auto [count, rest] = SplitWorldBossDamage(static_cast<uint64_t>(std::max(value, 0)));
  return {count, rest};
}

// A sample player's row. Every board sets the samples beside the world's players, so a sample is named as one there,
// as the friend lists and the feeds name it.
Entry SampleEntry(const RankPlayer& player, uint64_t roleId, int32_t worldId, int32_t board) {
  Entry entry;
  entry.base.RoleID = roleId;
  entry.base.WorldID = static_cast<uint16_t>(worldId);
  entry.base.RoleName = SampleFeedName(player);
  entry.base.Level = player.level;
  entry.base.FightVal = player.fight;
  entry.base.MenPaiID = player.menPai;
  entry.base.BodyType = static_cast<uint8_t>(player.bodyType);
  entry.value = BoardValue(board, player.level, player.fight);
  return entry;
}

Entry RoleEntry(const StoredRole& role, int32_t board) {
  Entry entry;
  entry.base.RoleID = role.roleId;
  entry.base.WorldID = static_cast<uint16_t>(role.worldId);
  entry.base.RoleName = role.name;
  entry.base.Level = role.level;
  entry.base.FightVal = RoleFight(role);
  entry.base.BodyType = static_cast<uint8_t>(role.bodyType);
  entry.base.TitleID = role.heads.title;
  entry.base.Head = static_cast<uint16_t>(role.heads.headId);  // the head worn now, as the role's own row shows
  entry.base.HeadSex = role.heads.headSex;
  entry.base.HeadFrame = static_cast<int32_t>(role.heads.frame);
  entry.base.MenPaiID = role.sect.menPaiId;
  SetShownLook(entry.base, role);  // the boards' models wear what the role wears
  entry.value = RoleBoardValue(board, role, entry.base.FightVal);
  return entry;
}

// The sample players and every role of the asking role's world, the best first.
std::vector<Entry> Entries(const GameContext& context, int32_t board) {
  std::vector<Entry> entries;
  uint64_t sampleId = kFirstSamplePlayerId;
  const int32_t worldId = context.connection.worldId;
  for (const RankPlayer& player : Samples().rankPlayers) {
    entries.push_back(SampleEntry(player, sampleId++, worldId, board));
  }
  for (const auto& [uin, role] : context.accounts.RolesOfWorld(worldId)) {
    Entry entry = RoleEntry(role, board);
    if (board == kBoardSecretRealm && entry.value <= 0) continue;  // the day's best lists only who scored today
    entries.push_back(std::move(entry));
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.value > b.value; });
  return entries;
}

void GetRank(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGetPlayerRankReq>();
  net::CSGetPlayerRankRes res;
  if (req == nullptr) {
    res.Result.Ret = 1;
    context.Reply(std::move(res));
    return;
  }
  res.RankTypeID = req->RankTypeID;
  if (req->RankTypeID == static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_BUY_PET_DATA)) {
    res.RankList = PetCatchRecords();
    context.Reply(std::move(res));
    return;
  }
  if (req->RankTypeID == static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_PEAKACT_DATA)) {
    res.RankList = PeakBigPrizeRecords();
    context.Reply(std::move(res));
    return;
  }
  if (auto board = TeamBossBoard(context, req->RankTypeID, req->TopCnt)) {
    context.Reply(std::move(*board));
    return;
  }
  size_t wanted = req->TopCnt > 0 ? static_cast<size_t>(req->TopCnt) : kMostEntries;
  if (req->RankTypeID == static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN)) {
    auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
    FillWuGuanBoard(context, role ? &*role : nullptr, std::min(wanted, kMostEntries), res);
    context.Reply(std::move(res));
    return;
  }
  std::vector<Entry> entries = Entries(context, req->RankTypeID);
  if (req->RankTypeID == kBoardSecretRealm) {
    // A role without a score today has no place, and its own row says so.
    auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
    res.SelfData.SpecParam = {role ? SecretRealmBoardValue(*role) : 0};
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (entry.base.RoleID == context.connection.roleId) {
      res.SelfData.Ranking = static_cast<uint16_t>(i + 1);
      res.SelfData.SpecParam = SpecOf(req->RankTypeID, entry.value);
    }
    if (res.RankList.size() < std::min(wanted, kMostEntries)) {
      res.RankList.push_back(
          net::CSPlayerRankData{.BaseData = entry.base, .SpecParam = SpecOf(req->RankTypeID, entry.value)});
    }
  }
  context.Reply(std::move(res));
}

}  // namespace

uint16_t SecretRealmPlace(const StoredRole& role) {
  const int32_t value = SecretRealmBoardValue(role);
  if (value <= 0) return 0;
  size_t ahead = 0;
  for (const RankPlayer& player : Samples().rankPlayers) {
    if (BoardValue(kBoardSecretRealm, player.level, player.fight) > value) ++ahead;
  }
  return static_cast<uint16_t>(ahead + 1);
}

void AddRankHandlers(GameService& service) { service.Handle(net::CSGetPlayerRankReq::kCmd, GetRank); }

}  // namespace devserver
