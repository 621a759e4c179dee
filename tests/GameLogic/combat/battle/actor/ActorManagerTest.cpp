// The actor manager's tables: the local player's actor is the controlled one, a creation that fails leaves no
// trace, and a boss's death is announced once before it is torn down.

#include <gtest/gtest.h>

#include "ActorBattleFixture.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/visual/EditorCameraFollow.h"
#include "GameLogic/framework/input/EditorTouchMove.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"

namespace LumoGame::testing {
namespace {

// Battles are started with a known local player, role 42, and the actor tables are compared with
// the kernel entities the level script added. The fixture sets the player data in its constructor,
// before a test starts its battle, because the manager picks the controlled actor by that role as
// actors are created. Tests then create or destroy through the manager or the kernel and look at
// the lookups, the counts and the hooks.
class ActorManagerTest : public ActorBattleTest {
 protected:
  ActorManagerTest() {
    CreateCurPlayerData().UpdateRoleBaseData({.RoleID = 42, .RoleName = "Lin"}, false);
    actors.OnActorCreate.emplace_back([this](GameActor* actor) { created.push_back(actor); });
  }
  ~ActorManagerTest() override {
    // The hooks capture this fixture and, in the boss test, a vector local to the test body that
    // is already gone here. They are cleared first so that no later creation or death can call
    // into them.
    actors.OnActorCreate.clear();
    actors.OnBossActorDie.clear();
    DropCurPlayerData();
  }
  std::vector<GameActor*> created;
};

TEST_F(ActorManagerTest, TheLocalPlayersActorIsControlledUntilItGoes) {
  BattleCore::PlayerEntity* self = nullptr;
  BattleCore::PlayerEntity* other = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    other = l.AddPlayer(7, 1, 5001, Pos(2, 0));
    self = l.AddPlayer(42, 2, 5002, Pos(0, 0));
  });
  Frame();
  GameActor* mine = actors.GetActorByEntity(self);
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(actors.CtrlActor(), mine);
  EXPECT_TRUE(mine->IsCtrlActor());
  EXPECT_FALSE(actors.GetActorByEntity(other)->IsCtrlActor());
  EXPECT_EQ(actors.GetActorByRoleID(42), mine);
  EXPECT_EQ(actors.GetActorByRoleID(7), actors.GetActorByEntity(other));
  // The entity is destroyed in the kernel, not through the actor manager, so the lookups below
  // show that the manager follows it and keeps no pointer to a dead actor.
  context->actorMgr->DestroyActor(*self);
  EXPECT_EQ(actors.CtrlActor(), nullptr);
  EXPECT_EQ(actors.GetActorByRoleID(42), nullptr);
}

TEST_F(ActorManagerTest, AFailedCreationLeavesNoActor) {
  BattleCore::ActorEntity* slime = nullptr;
  StartBattle([&](ScriptedLevel& l) { slime = l.AddMonster(101, Pos(0, 0)); });
  Frame();
  // The slime's own creation has already been reported, so the list is emptied to hold nothing but
  // what the refused calls might add.
  created.clear();
  const size_t count = actors.ActorCount();
  // A player's kind refuses an entity of another class; a type without an actor class makes nothing.
  EXPECT_EQ(actors.CreateActor(static_cast<int32_t>(BattleCore::EntityTypeDefine::EntityHero), *slime), nullptr);
  EXPECT_EQ(actors.CreateActor(static_cast<int32_t>(BattleCore::EntityTypeDefine::EntityTrap), *slime), nullptr);
  EXPECT_EQ(actors.ActorCount(), count);
  EXPECT_TRUE(created.empty());
  // The refused calls were given an entity that already has an actor; its entries by entity and by
  // id must still lead to that same actor.
  EXPECT_EQ(actors.GetActorByEntity(slime), actors.GetActorByID(slime->ActorID()));
}

TEST_F(ActorManagerTest, ABossDeathIsAnnouncedOnceBeforeTheTearDown) {
  BattleCore::ActorEntity* boss = nullptr;
  BattleCore::ActorEntity* slime = nullptr;
  std::vector<bool> aliveWhenAnnounced;
  actors.OnBossActorDie.emplace_back([&](GameActor* actor) { aliveWhenAnnounced.push_back(!actor->IsDestroyed()); });
  StartBattle([&](ScriptedLevel& l) {
    boss = l.AddMonster(103, Pos(0, 3));
    slime = l.AddMonster(101, Pos(3, 0));
  });
  Frame();
  // It starts at -1 so that the 0 expected below proves the call wrote it.
  int32_t mine = -1;
  EXPECT_EQ(actors.GetCurMonsterCount(mine), 2);
  EXPECT_EQ(mine, 0);
  context->actorMgr->DestroyActor(*boss);
  context->actorMgr->DestroyActor(*slime);
  // Two actors died but one entry is there, as a slime is no boss; its value true means the hook
  // ran while the boss's actor was not yet destroyed.
  EXPECT_EQ(aliveWhenAnnounced, std::vector<bool>{true});
  EXPECT_EQ(actors.GetCurMonsterCount(mine), 0);
}

// The skill editor's camera follows the controlled actor once it is created, not the others.
TEST_F(ActorManagerTest, TheSkillEditorCameraFollowsTheControlledActorWhenItIsCreated) {
  auto& editor = SkillEditorCameraMgr::Instance();
  // The editor is initialised before the battle so that it is already there when the actors are
  // created.
  ASSERT_TRUE(editor.OnInit());
  BattleCore::PlayerEntity* self = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    // The controlled player is added first, so a camera that simply took the latest actor would
    // end on the other one.
    self = l.AddPlayer(42, 2, 5002, Pos(0, 0));
    l.AddPlayer(7, 1, 5001, Pos(2, 0));
  });
  Frame();
  ASSERT_NE(editor.CurrCamera(), nullptr);
  EXPECT_EQ(editor.CurrCamera()->FollowCtrl().FollowActor(), actors.GetActorByEntity(self));
  editor.OnDestroy();
}

}  // namespace
}  // namespace LumoGame::testing
