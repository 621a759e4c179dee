#include <gtest/gtest.h>

#include "../../actors/kinds/SampleTables.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/actors/ai/AIBaseTask.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/skills/buff/BuffState.h"

namespace BattleCore::test {
namespace {

// A confused monster runs the tree the buff names while it lasts, and its own tree again afterwards.
TEST(BuffStateConfusionTest, SwapsTheAiTreeForTheBuffsAndBack) {
  InstallSampleTables();
  ActorBattle battle;
  ActorEntity* monster = battle.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreateMonsterCreateData(*battle.context, kMeleeMonster, ActorEntitySide::SideDef), false);
  AICmpt* ai = monster->GetCmpt<AICmpt>();
  ASSERT_NE(ai, nullptr);
  ASSERT_EQ(ai->Root()->Cfg().ID, 300u);
  BuffStateConfusion confusion(*monster);
  confusion.OnEnter(FP(310) + FP::Half);  // the integer part names the tree
  EXPECT_EQ(ai->Root()->Cfg().ID, 310u);
  EXPECT_FALSE(ai->IsPaused());
  confusion.OnLeave();
  EXPECT_EQ(ai->Root()->Cfg().ID, 300u);
  EXPECT_FALSE(ai->IsPaused());
}

}  // namespace
}  // namespace BattleCore::test
