/*
 * Checks the comparison of a replayed battle's snapshot with the run data reported for it. A pair
 * of matching records is built, each case alters one detail, and CheckSnap must answer with the
 * code and the exact message of the first difference it meets. A second test looks at the
 * conversion of a player's rewards into the fixed-size list of the report, which the pair also
 * uses to fill its own rows.
 */
#include "GameLogic/combat/battle/level/BattleCheck.h"

#include <gtest/gtest.h>

#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"

namespace LumoGame::BattleCheck {
namespace {

using Code = net::CSBattleCheckResult;

// Two players with a little of everything, replayed and recorded alike.
struct Pair {
  // The snapshot is filled first and the report copied from it, so an unchanged pair passes.
  // Distinct values per player (HP 900 and 901, damage 5000 and 5001) let a message show whose row
  // differed.
  Pair() {
    snap.m_playerCount = 2;
    snap.m_monsterCount = 4;
    for (int32_t j = 0; j < 2; ++j) {
      auto& run = snap.m_playerData[j];
      run.m_roleID = 100 + j;
      run.m_HP = 900 + j;
      run.m_MP = BattleCore::FP(3);
      run.m_damage = 5000 + j;
      run.m_killMonsterNum = 7;
      // The reward rows sit behind a shared pointer, so each player needs a vector before rows are
      // added. The 70 rows exceed the 64 that a report holds, so the equal case also covers a cut
      // list.
      run.m_bootAwardCfgs = std::make_shared<std::vector<BattleCore::BootyConfig>>();
      for (int32_t k = 0; k < 70; ++k) run.m_bootAwardCfgs->push_back({.ItemType = 2, .ItemID = k, .ItemCnt = 1});
    }
    check.MonsterCount = 4;
    for (int32_t j = 0; j < 2; ++j) {
      const auto& run = snap.m_playerData[j];
      // MP is a fixed-point number and travels as its raw value, not as a rounded integer.
      net::CSBattlePlayerRunData row{.RoleID = run.m_roleID, .HP = run.m_HP, .MP = run.m_MP.RawValue()};
      row.Damage = run.m_damage;
      row.KillMonsterNum = run.m_killMonsterNum;
      SetStageBootyList(run, row.BootyAwardList);
      check.PlayerRunData.push_back(row);
    }
  }
  BattleCore::BattleRuntimeCheckSnap snap;
  net::CSBattlePlayerRunCheckData check;
};

TEST(BattleCheckTest, TheFirstDifferenceGivesItsCodeInTheFixedOrder) {
  struct Case {
    const char* name;
    std::function<void(Pair&)> change;
    // The frame count of the replay; the report's is 1003 throughout. A gap of 3 (1000) is still
    // accepted, a gap of 4 (999) is not.
    int64_t frame;
    Code code;
    // Compared character by character, spaces included. The replayed value comes first and the
    // reported one second, as in 5001,5002.
    std::string message;
  };
  const std::vector<Case> cases = {
      {"equal", [](Pair&) {}, 1003, Code::CS_BATTLE_CHECK_OK, ""},
      {"three frames off", [](Pair&) {}, 1000, Code::CS_BATTLE_CHECK_OK, ""},
      {"four frames off", [](Pair&) {}, 999, Code::CS_BATTLE_CHECK_FRAMECOUNT_ERR,
       "check simulate framecount failed:999,1003, playerCount:2 playerHP:900,900"},
      {"player count", [](Pair& p) { p.check.PlayerRunData.pop_back(); }, 1003, Code::CS_BATTLE_CHECK_PLAYER_COUNT,
       "check player countfailed:2,1"},
      {"second damage", [](Pair& p) { p.check.PlayerRunData[1].Damage += 1; }, 1003,
       Code::CS_BATTLE_CHECK_PLAYER_DAMAGE_ERR, "check simulate Damage failed:5001,5002 role:101"},
      {"hp before damage",
       [](Pair& p) {
         // HP and damage both differ here, and only the HP code may come back, which pins the
         // order of the two checks.
         p.check.PlayerRunData[0].HP = 1;
         p.check.PlayerRunData[0].Damage = 1;
       },
       1003, Code::CS_BATTLE_CHECK_PLAYER_HP_ERR, "check simulate hp failed:900,1 role:100"},
      {"endless data without endless", [](Pair& p) { p.check.PlayerRunData[0].WuJingData.Wave = 9; }, 1003,
       Code::CS_BATTLE_CHECK_OK, ""},
      {"endless wave",
       [](Pair& p) {
         // Endless data is compared only when the snapshot says it has some; the case before sets
         // the same wave without this flag and passes.
         p.snap.m_playerData[0].HaveWuJinLevelData = true;
         p.check.PlayerRunData[0].WuJingData.Wave = 9;
       },
       1003, Code::CS_BATTLE_CHECK_WUJIN_WAVE_ERR, "check simulate WuJinLevelDataWave failed:0,9 role:100"},
      {"reward run parameter",
       [](Pair& p) { p.check.PlayerRunData[1].BootyAwardList.AwardItem[3].AwardItemRunParam[1] = 2; }, 1003,
       Code::CS_BATTLE_CHECK_PLAYER_AWARD_ITEM_RUN_PARAM,
       "check award item runParam failed, Index:3 ItemID:3, runParamIdx:1, val:0,2 role:101"},
      {"monsters last", [](Pair& p) { p.check.MonsterCount = 5; }, 1003, Code::CS_BATTLE_CHECK_PLAYER_MONSTERCNT_ERR,
       "check simulate monster count failed:4,5 "},
  };
  for (const Case& c : cases) {
    // A change alters its pair for good, so every case starts from a new one.
    Pair pair;
    c.change(pair);
    CheckOutcome outcome = CheckSnap(c.frame, pair.snap, 1003, pair.check);
    EXPECT_EQ(outcome.code, c.code) << c.name;
    EXPECT_EQ(outcome.message, c.message) << c.name;
  }
}

TEST(BattleCheckTest, TheRewardListKeepsTheFirst64RowsWithTheirParameters) {
  BattleCore::BattlePlayRuntimeData run;
  run.m_bootAwardCfgs = std::make_shared<std::vector<BattleCore::BootyConfig>>();
  // The ID, the count and the first parameter all follow k, so a row that was shifted or mixed up
  // would show.
  for (int32_t k = 0; k < 70; ++k)
    run.m_bootAwardCfgs->push_back({.ItemType = 1, .ItemID = 4000 + k, .ItemCnt = k, .ItemParam = {k, 2, 3}});
  net::CSBootyAwardList list;
  SetStageBootyList(run, list);
  ASSERT_EQ(list.AwardItemCnt(), 64);
  // Index 63 is the last row kept: k = 63 gives ID 4063, count 63 and parameters 63, 2, 3. Rows 64
  // to 69 are dropped.
  EXPECT_EQ(list.AwardItem[63].AwardItemID, 4063);
  EXPECT_EQ(list.AwardItem[63].AwardItemCnt, 63);
  EXPECT_EQ(list.AwardItem[63].AwardItemParam, (std::array<int32_t, 3>{63, 2, 3}));
  // The configured reward has no run parameters, so these stay zero.
  EXPECT_EQ(list.AwardItem[63].AwardItemRunParam, (std::array<int32_t, 2>{0, 0}));
}

}  // namespace
}  // namespace LumoGame::BattleCheck
