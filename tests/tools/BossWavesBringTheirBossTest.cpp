// Every stage whose boss wave ends when its boss falls brings that boss and is won by its fall, alone and in a team
// of two, over seeds: the bot fights what comes and takes every offer and chest at once, as a player whose windows
// pause the battle does, since the battle stands still while a window is open.

#include <gtest/gtest.h>

#include <string>

#include "BattleCore/kernel/Battle.h"
#include "replay/ReplayHost.h"
#include "replay/ReplayRun.h"

namespace {

struct StageRun {
  uint32_t level;
  int32_t players;
};

std::string StageRunName(const testing::TestParamInfo<StageRun>& info) {
  return std::to_string(info.param.level) + (info.param.players == 1 ? "Alone" : "InATeam");
}

class BossWavesBringTheirBossTest : public testing::TestWithParam<StageRun> {
 protected:
  BossWavesBringTheirBossTest() : m_host(lumo::replay::DefaultContentDir()) {
    BattleCore::BattleCoreMgr::RegDriver(&m_host);
  }
  ~BossWavesBringTheirBossTest() override { BattleCore::BattleCoreMgr::RegDriver(nullptr); }

  lumo::replay::ReplayHost m_host;
};

constexpr int32_t kSeeds = 2;
constexpr uint32_t kFps = 30;
constexpr uint32_t kStageSeconds = 300;  // the road's time limit

TEST_P(BossWavesBringTheirBossTest, TheBossComesAndItsFallWinsTheStage) {
  const StageRun run = GetParam();
  // A weak hero and one as strong as a role raised far past the stage, who fells the guards as they come.
  for (int32_t damage : {150, 5000})
    for (int32_t seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE("damage " + std::to_string(damage) + " seed " + std::to_string(seed));
      auto start = lumo::replay::BotStart(run.level, 1, seed, kFps * kStageSeconds, run.players);
      for (auto& player : start.players) player.hp = player.maxHp = 30000, player.damage = damage;
      lumo::replay::BotSummary summary;
      const lumo::replay::Recording recording = lumo::replay::RecordBattle(start, &summary);
      EXPECT_TRUE(recording.result.win) << "after " << recording.result.frames / kFps << " s, " << summary.kills
                                        << " kills";
      EXPECT_EQ(summary.bossKills, 1);
      EXPECT_LT(recording.result.frames, kFps * kStageSeconds);
    }
}

std::vector<StageRun> AloneAndInATeam(std::initializer_list<uint32_t> levels) {
  std::vector<StageRun> runs;
  for (uint32_t level : levels)
    for (int32_t players : {1, 2}) runs.push_back({level, players});
  return runs;
}

// The road's, the elite road's, the custom boss's and the team bosses' stages whose boss wave ends as its boss falls.
INSTANTIATE_TEST_SUITE_P(EndedByTheBoss, BossWavesBringTheirBossTest,
                         testing::ValuesIn(AloneAndInATeam({1013, 1021, 1022, 1031, 1032, 9011, 9012, 9021, 9031, 8703,
                                                            88021, 88031})),
                         StageRunName);

}  // namespace
