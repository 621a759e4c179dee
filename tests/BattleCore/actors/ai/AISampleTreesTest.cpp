#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../ActorTestSupport.h"
#include "../kinds/SampleTables.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/ai/AITasks.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/PetEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"

namespace BattleCore::test {
namespace {

void CollectTypes(const AIBaseTask& task, std::set<uint32_t>& types) {
  types.insert(task.Cfg().Type);
  for (const auto& child : task.Children()) CollectTypes(*child, types);
}

class AISampleTreesTest : public testing::Test {
 protected:
  void SetUp() override { InstallSampleTables(); }

  void RecordMoves(ActorEntity& actor) {
    actor.Event().AddEventListener<TSVector, FP>(
        ActorEntityEventType::CtrlMoveToPos,
        lumo::Callback<void(TSVector, FP)>(&watcher, [this](TSVector pos, FP stop) { moves.push_back({pos, stop}); }),
        &watcher);
  }

  struct Move {
    TSVector pos;
    FP stop;
  };
  struct Watcher : lumo::Tracked {
  } watcher;
  ActorBattle world;
  std::vector<Move> moves;
};

TEST_F(AISampleTreesTest, TheSampleRootsReachEveryTaskKind) {
  auto* owner = world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreateMonsterCreateData(*world.context, kPlainMonster, ActorEntitySide::SideDef), false);
  std::set<uint32_t> types;
  for (uint32_t root : {300u, 310u, 320u, 330u, 331u, 340u, 350u, 360u})
    CollectTypes(*AIBaseTask::CreateAIProcesser(*MonsterCfgMgr::Instance().GetAITaskConfig(root), owner), types);
  std::set<uint32_t> all{101, 102};
  for (uint32_t type = 1; type <= 19; ++type) all.insert(type);
  EXPECT_EQ(types, all);
}

TEST_F(AISampleTreesTest, TheRangedMonsterPicksItsTargetAndActsByDistance) {
  auto* ranged = world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreateMonsterCreateData(*world.context, kRangedMonster, ActorEntitySide::SideDef), false);
  auto build = std::make_shared<PlayerCreateParam>();
  build->HP = 100;
  auto* player = world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreatePlayerCreateData(*world.context, build, ActorEntitySide::SideAtk), true);
  player->SetPosition(TSVector(FP(8), FP::Zero, FP::Zero));  // squared distance 64: the third child
  auto* ai = ranged->GetCmpt<AICmpt>();
  for (int i = 0; i < 12; ++i) ai->FixedUpdate(FP::One);
  EXPECT_EQ(ranged->Target(), player);
  // Selected, chose by distance, and now waits at the cast by range, which keeps looking for an enemy: the
  // battle's search goes through the collision grid, which this battle has not filled.
  auto& sequence = static_cast<AISequeneceTask&>(*ai->Root());
  EXPECT_TRUE(sequence.IsRunning());
  EXPECT_EQ(sequence.m_index, 2);
  EXPECT_TRUE(static_cast<AIPlaySkillByDistanceTask&>(*sequence.Children()[2]).m_curPlayNoTargetNeedKeep);
}

TEST_F(AISampleTreesTest, APetOutOfReachRunsToItsMaster) {
  auto build = std::make_shared<PlayerCreateParam>();
  build->HP = 100;
  auto pet = std::make_shared<PetCreateParam>();
  pet->m_petID = kSamplePet;
  build->AddPetParam(pet);
  auto* player = static_cast<PlayerEntity*>(world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreatePlayerCreateData(*world.context, build, ActorEntitySide::SideAtk), true));
  world.Step(1);
  PetEntity* companion = player->GetCmpt<PetMgrCmpt>()->Pets().at(0).Get();
  player->SetPosition(TSVector(FP(20), FP::Zero, FP::Zero));  // beyond the outer distance of 5
  RecordMoves(*companion);
  auto* ai = companion->GetCmpt<AICmpt>();
  for (int i = 0; i < 4; ++i) ai->FixedUpdate(FP::One);
  // The first update only enters the follow and the second orders the run; the third finds the pet walking,
  // orders once more and ends the task, so the fourth enters it again.
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(companion->CurrState(), ActorStateID::Move);
  for (const Move& move : moves) {
    EXPECT_EQ(move.pos, player->Position());
    EXPECT_EQ(move.stop, FP::One);  // the inner distance
  }
}

}  // namespace
}  // namespace BattleCore::test
