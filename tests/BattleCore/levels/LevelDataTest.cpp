/*
 * Checks the reader that turns level JSON into LevelData, and the cache that sits between the
 * level code and the host. The reader tests feed text straight in, while the cache test registers
 * a driver that counts the loads reaching it. The cache is shared by the whole process, so that
 * test clears it first, and it unregisters its stack-allocated driver before returning.
 */
#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/config/LevelDataReader.h"
#include "BattleCore/skills/SkillJson.h"

namespace BattleCore::test {
namespace {

TEST(LevelDataTest, AMapPieceReadsItsMonstersAndObstaclesWithExactDecimals) {
  auto data = ReadLevelData(R"({"m_LevelId": 7,
      "m_Monsters": [{"m_Id": 100, "m_Position": {"x": 1.5, "y": -2}, "m_Wave": 2}],
      "m_Obstacles": [{"m_Id": 12, "m_Position": {"x": 0.1, "y": 3}, "m_Params": [1, 0.25, 0]}]})",
                            "level/7.json");
  EXPECT_EQ(data->m_LevelId, 7u);
  ASSERT_EQ(data->m_Monsters.size(), 1u);
  EXPECT_EQ(data->m_Monsters[0].m_Position, TSVector2(FP::ParseOrThrow("1.5"), FP(-2)));
  EXPECT_EQ(data->m_Monsters[0].m_Wave, 2);
  ASSERT_EQ(data->m_Obstacles.size(), 1u);
  // 0.1 has no exact binary form, so the expected value is parsed from the same decimal text
  // instead of a floating-point literal.
  EXPECT_EQ(data->m_Obstacles[0].m_Position.x, FP::ParseOrThrow("0.1"));
  EXPECT_EQ(data->m_Obstacles[0].m_Params[1], FP::ParseOrThrow("0.25"));
  // Absent fields keep their defaults.
  EXPECT_TRUE(ReadLevelData("{}", "empty.json")->m_Monsters.empty());
}

TEST(LevelDataTest, BadLevelDataIsRefusedNamingTheFileAndField) {
  struct Case {
    const char* json;
    // Text the error must contain: for a nested field, the file name and then the path with its
    // array index.
    const char* names;
  } cases[] = {
      {R"({"m_LevelId": 1, "m_Boss": 2})", "m_Boss"},
      {R"({"m_Monsters": [{"m_Id": -1}]})", "level.json.m_Monsters[0].m_Id"},
      {R"({"m_Obstacles": [{"m_Id": 3, "m_Params": [1]}]})", "level.json.m_Obstacles[0].m_Params"},
      {R"({"m_LevelId": )", "level.json"},
  };
  for (const auto& c : cases) {
    try {
      ReadLevelData(c.json, "level.json");
      // Reached only when the reader threw nothing.
      ADD_FAILURE() << c.json;
    } catch (const SkillDataError& error) {
      EXPECT_NE(std::string(error.what()).find(c.names), std::string::npos) << error.what();
    }
  }
}

class CountingDriver : public FakeDriver {
 public:
  std::shared_ptr<LevelData> LoadLevelData(const std::string& path) override {
    ++asked;
    return path == "known" ? std::make_shared<LevelData>() : nullptr;
  }
  int asked = 0;
};

TEST(LevelDataTest, EachPathIsAskedOfTheHostOnceUntilTheCacheIsCleared) {
  CountingDriver driver;
  BattleCoreMgr::RegDriver(&driver);
  auto& cache = BattleLevelConfigMgr::Instance();
  cache.ClearCache();
  auto first = cache.LoadLevelData("known");
  EXPECT_EQ(cache.LoadLevelData("known"), first);
  EXPECT_EQ(cache.LoadLevelData("missing"), nullptr);
  EXPECT_EQ(cache.LoadLevelData("missing"), nullptr);
  // Four loads reach the host twice, once per path: the null answer for the missing path is
  // remembered too.
  EXPECT_EQ(driver.asked, 2);
  BattleCoreMgr::ClearLevelCache();
  cache.LoadLevelData("missing");
  EXPECT_EQ(driver.asked, 3);
  BattleCoreMgr::RegDriver(nullptr);
}

}  // namespace
}  // namespace BattleCore::test
