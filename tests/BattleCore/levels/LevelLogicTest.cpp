#include <gtest/gtest.h>

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "BattleCore/levels/logic/BattleSkillEditorLogic.h"
#include "BattleCore/levels/logic/BattleWuGuanLevelLogic.h"
#include "BattleCore/levels/logic/NormalLevelLogic.h"
#include "BattleCore/levels/logic/WuJinLevelLogic.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "LevelTestSupport.h"
#include "LevelTestTables.h"

namespace BattleCore::test {
namespace {

using LT = LevelLogicType;

FP Frame(int32_t n) { return FP(n) / FP(30); }

// The first frame whose battle time reached the limit (frame times are truncated thirtieths).
void ExpectEndedAt(const LevelBattle& b, FP limit) {
  EXPECT_GE(b.Time(), limit);
  EXPECT_LT(b.Time(), limit + b.context->deltaTime);
}

TEST(LevelLogicTest, WavesSpawnHoldTheNextRowUntilKilledAndTheLastWaveWins) {
  LevelBattle b(LevelBattle::Param(LT::NormalLevelType, kWaveLevel));
  ASSERT_TRUE(b.started);
  b.Frames(2);
  // The first pass spawns two of the three, at the born pool's fixed point; the event reaches the screens a frame on.
  EXPECT_EQ(b.Monsters().size(), 2u);
  EXPECT_EQ(b.Monsters()[0]->Position(), TSVector(FP(3), FP::Zero, FP(4)));
  EXPECT_EQ(b.log->waveCounts, std::vector<int32_t>{1});
  b.Frames(30);
  EXPECT_EQ(b.Monsters().size(), 3u);
  // A kill-all wave holds row 2, whatever the time.
  b.Frames(90);
  EXPECT_EQ(b.Monsters().size(), 3u);
  EXPECT_EQ(b.log->waveCounts.size(), 1u);
  EXPECT_EQ(b.Logic().GetRefreshMonsterTime(), Frame(1));
  b.KillAllMonsters();
  b.RunUntilFinished(200);
  ASSERT_TRUE(b.context->IsBattleFinish);
  EXPECT_EQ(b.battle->GetBattleEndReason(), BattleEndReason::Reason_KillAllMonster);
  EXPECT_EQ(b.log->waveCounts, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(b.Logic().GetCurLevelMonsterMgr()->GetCurLevelPlayWaveCount(), 1);
  b.Frames(3);
  EXPECT_EQ(b.log->endReason, static_cast<int32_t>(BattleEndReason::Reason_KillAllMonster));
}

TEST(LevelLogicTest, AResetWaveInATwoPlayerLevelMakesASpawnerPerPlayerAndKeepsTheLast) {
  LevelBattle b(LevelBattle::Param(LT::NormalLevelType, kResetLevel, 2));
  ASSERT_TRUE(b.started);
  b.Frames(2);
  // Both players are put back and each creation reports the wave (the merged event shows the second); only the
  // last spawner runs, so one monster comes.
  EXPECT_EQ(b.log->waveCounts, std::vector<int32_t>{2});
  EXPECT_EQ(b.Logic().GetCurLevelMonsterMgr()->GetEndlessWaveCount(), 2);
  EXPECT_EQ(b.Logic().GetCurLevelMonsterMgr()->Gid, 2u);
  EXPECT_EQ(b.Monsters().size(), 1u);
  b.Frames(90);  // the two-second wave ends and is freed; the spawner left behind stays harmless
  EXPECT_EQ(b.Logic().GetCurLevelMonsterMgr()->GetCurLevelPlayWaveCount(), 1);
}

TEST(LevelLogicTest, APlainMonsterLaterInThePassCancelsTheBossWhoseLandingWasShown) {
  LevelBattle b(LevelBattle::Param(LT::NormalLevelType, kBossPassLevel));
  ASSERT_TRUE(b.started);
  b.Frames(2);
  EXPECT_EQ(b.log->Count(LEVEL_BOSS_SHOW_POS), 1u);
  b.Frames(70);  // two more passes, a second apart
  // Every pass shows the boss's landing, then the plain monster cancels it: only plain monsters come.
  EXPECT_EQ(b.log->Count(LEVEL_BOSS_SHOW_POS), 3u);
  const auto monsters = b.Monsters();
  EXPECT_EQ(monsters.size(), 3u);
  for (ActorEntity* monster : monsters) EXPECT_EQ(monster->ActorCfgID(), kLevelTestMonster);
}

// A wave that ends when its boss falls ends so however many others fall after it in the same frame, as the boss and
// the guard beside it fall to one blow.
TEST(LevelLogicTest, AWaveEndedByItsBossFallingEndsWhenAGuardFallsInTheSameFrame) {
  LevelBattle b(LevelBattle::Param(LT::NormalLevelType, kBossFallsLevel));
  ASSERT_TRUE(b.started);
  b.Frames(120);  // the boss lands, then its guard comes in the next pass
  const auto monsters = b.Monsters();
  ASSERT_EQ(monsters.size(), 2u);
  ASSERT_TRUE(monsters[0]->IsBoss());
  b.KillAllMonsters();  // the boss first, then the guard
  b.RunUntilFinished(10);
  ASSERT_TRUE(b.context->IsBattleFinish);
  EXPECT_EQ(b.battle->GetBattleEndReason(), BattleEndReason::Reason_KillAllMonster);
}

// Steps the frames, in which the boss comes, and fells everything: the boss's fall wins.
void ExpectTheBossComesAndItsFallWins(LevelBattle& b, int32_t frames) {
  b.Frames(frames);
  const auto monsters = b.Monsters();
  ASSERT_TRUE(std::any_of(monsters.begin(), monsters.end(), [](ActorEntity* m) { return m->IsBoss(); }))
      << "the boss came";
  b.KillAllMonsters();
  b.RunUntilFinished(10);
  ASSERT_TRUE(b.context->IsBattleFinish);
  EXPECT_EQ(b.battle->GetBattleEndReason(), BattleEndReason::Reason_KillAllMonster);
}

// A wave that ends when its boss falls brings its boss even where a plain monster later in the same pass would cancel
// a boss waiting to land: the boss lands when its landing time comes, alone or in a team, and its fall wins.
TEST(LevelLogicTest, ABossWhoseFallEndsTheWaveLandsThoughAMonsterLaterInThePassWouldCancelIt) {
  for (int32_t players : {1, 2}) {
    SCOPED_TRACE(players);
    LevelBattle b(LevelBattle::Param(LT::NormalLevelType, kBossWaitedLevel, players));
    ASSERT_TRUE(b.started);
    ExpectTheBossComesAndItsFallWins(b, 120);
  }
}

// The boss's pass finds no born point beside the player at the border, and its two guards fill the wave: the wave
// spawns on as they fall, so the list comes round to the boss, whose fall wins.
TEST(LevelLogicTest, ABossWhoseFallEndsTheWaveComesRoundAgainWhenItsPassFoundNoPlaceForIt) {
  LevelBattle b(LevelBattle::Param(LT::NormalLevelType, kBossSkippedLevel));
  ASSERT_TRUE(b.started);
  PlayerEntity* player = b.context->actorMgr->GetPlayerEntityList().front();
  player->SetPosition(TSVector(FP(9), FP::Zero, FP::Zero));
  b.Frames(2);  // the boss's pass: its point lies past the border
  EXPECT_EQ(b.log->Count(LEVEL_BOSS_SHOW_POS), 0u);
  player->SetPosition(TSVector::zero);
  b.Frames(90);
  ASSERT_EQ(b.Monsters().size(), 2u);
  b.KillAllMonsters();
  ExpectTheBossComesAndItsFallWins(b, 90);
}

TEST(LevelLogicTest, TheTimeLimitEndsTheLevelAtItsSecond) {
  LevelBattle b(LevelBattle::Param(LT::XianDaoXunDanLevelType, kTimeLevel));
  ASSERT_TRUE(b.started);
  EXPECT_EQ(b.Logic().m_levelLogicType, LT::XianDaoXunDanLevelType);
  b.RunUntilFinished(200);
  EXPECT_EQ(b.battle->GetBattleEndReason(), BattleEndReason::Reason_TimeOver);
  ExpectEndedAt(b, FP(2));
}

TEST(LevelLogicTest, StartsWithoutTheDataTheyNeedAreRefused) {
  struct Case {
    const char* what;
    StartLevelParam param;
  };
  auto noPlayers = [](LT type, uint32_t level) { return LevelBattle::Param(type, level, 0); };
  StartLevelParam bossWithoutPlayer = noPlayers(LT::WorldBossLevelType, kBossLevel);
  bossWithoutPlayer.m_worldBossParam = std::make_shared<WorldBossParam>();
  std::vector<Case> cases = {
      {"normal level without a row", LevelBattle::Param(LT::NormalLevelType, kNoRowLevel)},
      {"endless level without a row", LevelBattle::Param(LT::WuJinLevelType, kNoRowLevel)},
      {"world boss without a row", LevelBattle::Param(LT::WorldBossLevelType, kNoRowLevel)},
      {"grotto without a row", LevelBattle::Param(LT::MysticalGrottoLevelType, kNoRowLevel)},
      {"god tree without a row", LevelBattle::Param(LT::GodTreeLevelType, kNoRowLevel)},
      {"martial hall without waves", LevelBattle::Param(LT::WuGuanZhengBaLevelType, kTimeLevel)},
      {"martial hall without a player", noPlayers(LT::WuGuanZhengBaLevelType, kWuGuanLevel)},
      {"world boss without a player", bossWithoutPlayer},
      {"skill editor without its parameters", LevelBattle::Param(LT::SkillEditorType, 0)},
      {"PvP, which has no logic", LevelBattle::Param(LT::PVPLevelType, kWaveLevel)},
  };
  for (auto& c : cases) {
    LevelBattle b(c.param);
    EXPECT_FALSE(b.started) << c.what;
    EXPECT_FALSE(b.battle->IsStartBattle()) << c.what;
  }
}

TEST(LevelLogicTest, AWaveWhosePoolIsMissingEndsAtOnceWithoutMonsters) {
  LevelBattle b(LevelBattle::Param(LT::NormalLevelType, kMissingPool));
  ASSERT_TRUE(b.started);
  b.Frames(3);
  EXPECT_TRUE(b.Monsters().empty());
  EXPECT_EQ(b.Logic().GetCurLevelMonsterMgr()->GetCurLevelPlayWaveCount(), 1);
  EXPECT_TRUE(b.Logic().GetCurLevelMonsterMgr()->IsFinish());
}

TEST(LevelLogicTest, EndlessStartsAtItsEntryWaveAndWinsAtTheWaveCap) {
  StartLevelParam param = LevelBattle::Param(LT::WuJinLevelType, kEndlessLevel);
  param.m_WuJingParam = std::make_shared<WuJingParam>(WuJingParam{.BeginWave = 3, .ReRandomSkillCount = 4});
  LevelBattle b(param);
  ASSERT_TRUE(b.started);
  b.Frames(1);
  EXPECT_EQ(b.Logic().GetCurWave(), 3);
  EXPECT_EQ(b.Logic().GetCurReRandomSkillCount(), 4);
  // The clock jumped to the entry row's time and ran one frame.
  EXPECT_EQ(b.Logic().GetRefreshMonsterTime(), FP(2) + b.context->deltaTime);
  const int32_t frames = b.RunUntilFinished(400);
  EXPECT_EQ(b.battle->GetBattleEndReason(), BattleEndReason::Reason_KillAllMonster);
  EXPECT_EQ(b.Logic().GetCurLevelPlayWaveCount(), 2);
  // Rows 3, 4 and 5 started (one a second); the second freed wave (row 4, two seconds long) ends the battle.
  EXPECT_EQ(b.Logic().GetCurWave(), 5);
  EXPECT_GT(frames, 90);
}

TEST(LevelLogicTest, AnEndlessEntryWaveBelowOneStartsAtTheFirstWave) {
  for (int32_t begin : {0, -4}) {
    StartLevelParam param = LevelBattle::Param(LT::WuJinLevelType, kEndlessLevel);
    param.m_WuJingParam = std::make_shared<WuJingParam>(WuJingParam{.BeginWave = begin});
    LevelBattle b(param);
    ASSERT_TRUE(b.started);
    b.Frames(2);
    EXPECT_EQ(b.Logic().GetCurWave(), 1) << begin;
    EXPECT_EQ(b.log->waveCounts, std::vector<int32_t>{1}) << begin;
  }
}

TEST(LevelLogicTest, TheWorldBossFightsOnlyForTheTimeThatIsLeft) {
  StartLevelParam param = LevelBattle::Param(LT::WorldBossLevelType, kBossLevel);
  param.m_worldBossParam = std::make_shared<WorldBossParam>();
  param.m_worldBossParam->BattleTime = 280;
  param.GetPlayerParam(0)->WorldBossSelectSkillList = {{.SkillID = 5, .SkillLv = 1}};
  LevelBattle b(param);
  ASSERT_TRUE(b.started);
  b.RunUntilFinished(1000);
  EXPECT_EQ(b.battle->GetBattleEndReason(), BattleEndReason::Reason_TimeOver);
  ExpectEndedAt(b, FP(20));
  // A carried-over choice skips the start offer.
  EXPECT_EQ(b.log->Count(LEVEL_START_ROLL_SKILL), 0u);
  EXPECT_EQ(b.battle->GetCurrSnap().m_playerData[0].m_worldBossExtraData.m_skillDatas,
            (std::vector<LevelBoxSkillData>{{5, 1}}));
}

// The pick has two ends, the kernel's own timer and the start that the pick's window sends when its wall-clock
// count runs out; on a slow machine the two come at different frames. The fight starts once, at the first: a late
// start neither lengthens the fight nor calls up a second boss.
TEST(LevelLogicTest, AWorldBossPickEndedByItsTimerIgnoresTheWindowsLateStart) {
  auto fight = [](bool lateStart) {
    StartLevelParam param = LevelBattle::Param(LT::WorldBossLevelType, kBossLevel);
    param.m_worldBossParam = std::make_shared<WorldBossParam>();
    param.m_worldBossParam->BattleTime = 280;
    LevelBattle b(param);
    EXPECT_TRUE(b.started);
    b.Frames(30);
    EXPECT_EQ(b.log->Count(LEVEL_START_ROLL_SKILL), 1u);
    const size_t spawned = b.Monsters().size();
    EXPECT_EQ(spawned, 1u) << "the timer started the fight";
    if (lateStart) b.input.ReSetWaveStartPlayCmd(b.context->actorMgr->m_listPlayer.front(), 0);
    b.Frames(30);
    EXPECT_EQ(b.Monsters().size(), spawned);
    b.RunUntilFinished(1000);
    return b.Time();
  };
  EXPECT_EQ(fight(true), fight(false));
}

StartLevelParam HallParam() {
  StartLevelParam param = LevelBattle::Param(LT::WuGuanZhengBaLevelType, kWuGuanLevel);
  auto hall = std::make_shared<WuGuanZhengBaParam>();
  hall->RivalRoleID = 77;
  hall->BattleUnitList = {{.SlotID = 1, .SlotType = 1, .ID = 1},
                          {.SlotID = 2, .SlotType = 2, .ID = 2},
                          {.SlotID = 3, .SlotType = 1, .ID = 3}};
  hall->BattleUnitNum = 3;
  param.m_wuGuanZhengBaParam = hall;
  return param;
}

TEST(LevelLogicTest, TheMartialHallArrangesTheRivalsWavesWithAFenceBeforeTheBoss) {
  LevelBattle b(HallParam());
  ASSERT_TRUE(b.started);
  b.Frames(1);
  // Only unit 2 weighs anything for the first wave; the boss unit 3 gets the fence (0) in front of it.
  const auto& ids = b.log->unitIds;
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids[0], 2);
  const auto boss = std::find(ids.begin(), ids.end(), 3);
  ASSERT_NE(boss, ids.begin());
  EXPECT_EQ(*(boss - 1), 0);
  auto& logic = static_cast<BattleWuGuanLevelLogic&>(b.Logic());
  EXPECT_EQ(logic.ArrangedWaves().size(), 4u);
  EXPECT_EQ(logic.ArrangedWaves()[0]->WavePoolID, 42u);
  // The fight waits for the 5-second choice; a 60-second limit then ends it at 65 seconds.
  b.RunUntilFinished(3000);
  EXPECT_TRUE(b.context->IsBattleFinish);
  EXPECT_EQ(b.battle->GetCurrSnap().m_playerData[0].m_wuGuanExtraData.RivalRoleID, 77u);
  EXPECT_EQ(b.battle->GetCurrSnap().m_playerData[0].m_wuGuanExtraData.BattleUnitList->size(), 3u);
}

// A re-roll swaps one offered skill for one that is not on offer, never the one it replaces; an index past the
// offer changes nothing.
TEST(LevelLogicTest, AMartialHallReRollSwapsOneOfferForASkillNotOnOffer) {
  LevelBattle b(HallParam());
  ASSERT_TRUE(b.started);
  b.Frames(1);
  auto& logic = static_cast<BattleWuGuanLevelLogic&>(b.Logic());
  ActorEntity& player = *b.context->actorMgr->GetPlayerEntityList().at(0);
  const std::vector<LevelBoxSkillData> first = logic.CachedRoll().SkillList;
  ASSERT_EQ(first.size(), 3u);
  logic.ClientReRandomSkill(player, 3);
  EXPECT_EQ(logic.CachedRoll().SkillList, first);
  for (uint32_t roll = 0; roll < 12; ++roll) {
    const uint32_t index = roll % 3;
    const std::vector<LevelBoxSkillData> before = logic.CachedRoll().SkillList;
    logic.ClientReRandomSkill(player, index);
    const std::vector<LevelBoxSkillData>& after = logic.CachedRoll().SkillList;
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NE(after[index].SkillID, before[index].SkillID) << roll;
    for (uint32_t other = 0; other < 3; ++other) {
      if (other != index) {
        EXPECT_EQ(after[other], before[other]) << roll;
      }
    }
    EXPECT_EQ(after[index].SkillLv, after[index].SkillID == 503 ? 2 : after[index].SkillID == 505 ? 3 : 1);
  }
}

TEST(LevelLogicTest, EndingAGodTreeRestWavePaysEveryPlayerAndMovesTheWavesOn) {
  StartLevelParam param = LevelBattle::Param(LT::GodTreeLevelType, kGodTreeLevel);
  param.m_godTreeParam = std::make_shared<GodTreeParam>();
  LevelBattle b(param);
  ASSERT_TRUE(b.started);
  auto& logic = static_cast<BattleGodTreeLevelLogic&>(b.Logic());
  auto* player = b.context->actorMgr->GetPlayerEntityList().at(0);
  ActorBootyCmpt* purse = player->GetBootyMgr();
  ASSERT_NE(purse, nullptr);
  // Outside a rest wave the command pays nothing.
  b.Frames(2);
  logic.StartPlaySpecialLevel(false);
  EXPECT_EQ(purse->ShowKuangShi, 0);
  b.Frames(31);
  ASSERT_TRUE(b.Logic().GetCurLevelMonsterMgr()->GetCurWave());
  ASSERT_TRUE(b.Logic().GetCurLevelMonsterMgr()->GetCurWave()->IsReposeWave());
  const size_t waves = b.log->waveCounts.size();
  logic.StartPlaySpecialLevel(false);
  EXPECT_EQ(purse->ShowKuangShi, 50);
  b.Frames(2);
  EXPECT_EQ(b.log->waveCounts.size(), waves + 1);
  EXPECT_FALSE(logic.HandelPlayerMoneyCost(player, 51, true));
  EXPECT_TRUE(logic.HandelPlayerMoneyCost(player, 50, true));
  EXPECT_EQ(purse->ShowKuangShi, 0);
}

TEST(LevelLogicTest, ReliveRestoresADeadPlayerOnlyAndCountsIt) {
  LevelBattle b(LevelBattle::Param(LT::NormalLevelType, kTimeLevel));
  ASSERT_TRUE(b.started);
  b.Frames(1);
  PlayerEntity* player = b.context->actorMgr->GetPlayerEntityList().at(0);
  b.Logic().RelivePlayer(*player, FP::One, 0);
  EXPECT_EQ(player->Data().TotalReliveCnt, 0);
  player->Data().SetHP(0);
  player->SetCurrState(ActorStateID::Die);
  b.Logic().RelivePlayer(*player, FP::Half, 0);
  EXPECT_EQ(player->Data().TotalReliveCnt, 1);
  EXPECT_EQ(player->Data().HP(), (FP(player->Data().AttrData().MaxHP) * FP::Half).AsInt());
  b.Frames(1);
  EXPECT_EQ(b.log->Count(LEVEL_PLAYER_ENTITY_RELIVE), 1u);
}

TEST(LevelLogicTest, TheSkillEditorNeverEndsAndKeepsBulletsInItsSquare) {
  StartLevelParam param = LevelBattle::Param(LT::SkillEditorType, 0, 0);
  param.SkillEditorParam = std::make_shared<SkillEditorRunParam>(SkillEditorRunParam{.casterResID = 100});
  LevelBattle b(param);
  ASSERT_TRUE(b.started);
  EXPECT_TRUE(b.context->IsSkillEditor);
  b.Frames(120);
  EXPECT_FALSE(b.context->IsBattleFinish);
  auto& logic = b.Logic();
  EXPECT_TRUE(logic.IsBulletInView(TSVector2(FP(8), FP::Zero), TSVector2::zero, 0));
  EXPECT_FALSE(logic.IsBulletInView(TSVector2(FP(8) + FP::EN2, FP::Zero), TSVector2::zero, 0));
  TSVector normal;
  EXPECT_TRUE(logic.GetIntersectionPoint(TSVector2::zero, TSVector2(FP(-9), FP(9)), TSVector2::zero, 0, normal));
  EXPECT_EQ(normal, TSVector(FP::One, FP::Zero, FP::Zero));
  EXPECT_EQ(logic.GetRangeConfig(), TSVector2(FP(8), FP(8)));
}

TEST(LevelLogicTest, ViewEdgesAreTestedLeftTopRightBottom) {
  const TSVector2 min(FP::Zero, FP::Zero), max(FP(10), FP(10));
  struct Case {
    TSVector2 from, to;
    bool crosses;
    TSVector normal;
  } cases[] = {
      {{FP(5), FP(5)}, {FP(-1), FP(5)}, true, TSVector(FP::One, FP::Zero, FP::Zero)},
      {{FP(5), FP(5)}, {FP(5), FP(11)}, true, TSVector(FP::Zero, FP::Zero, -FP::One)},
      {{FP(5), FP(5)}, {FP(11), FP(5)}, true, TSVector(-FP::One, FP::Zero, FP::Zero)},
      {{FP(5), FP(5)}, {FP(5), FP(-1)}, true, TSVector(FP::Zero, FP::Zero, FP::One)},
      // Through the corner (0, 0): the left edge comes first.
      {{FP(5), FP(5)}, {FP(-1), FP(-1)}, true, TSVector(FP::One, FP::Zero, FP::Zero)},
      {{FP(5), FP(5)}, {FP(6), FP(6)}, false, TSVector::zero},
      {{FP(5), FP(5)}, {FP(5), FP(5)}, false, TSVector::zero},
  };
  for (const auto& c : cases) {
    TSVector normal(FP(9), FP(9), FP(9));
    EXPECT_EQ(NormalLevelLogic::CrossViewEdge(c.from, c.to, min, max, normal), c.crosses);
    EXPECT_EQ(normal, c.normal);
  }
}

}  // namespace
}  // namespace BattleCore::test
