/*
 * Runs the actor manager through hand-stepped battle frames and through its lookups and searches.
 * Actor ids matter throughout: they start at 2, follow creation order, decide by parity which
 * frames step a monster, and break ties between equal distances. A logging component records the
 * steps, while the manager's create and destroy callbacks show when actors come and go. Step sets
 * battle time from the frame number, so skipping frame numbers also skips time.
 */
#include "BattleCore/actors/ActorEntityMgr.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/kernel/camera/BattleCameraMgr.h"

namespace BattleCore::test {
namespace {

// Logs each of its actor's steps as "<actor id>:<step in raw FP>".
class StepLog : public ActorEntityCmpt {
 public:
  void FixedUpdate(FP dt) override {
    steps->push_back(std::to_string(m_actor->ActorID()) + ":" + std::to_string(dt.RawValue()));
    if (onStep) onStep();
  }
  // Must be set before the actor's first step, since FixedUpdate writes through it unchecked. The
  // fixture's Log does so right after adding the component.
  std::vector<std::string>* steps = nullptr;
  std::function<void()> onStep;
};

class ActorEntityMgrTest : public ::testing::Test {
 protected:
  StepLog& Log(ActorEntity& actor) {
    auto* log = actor.AddCmpt<StepLog>();
    log->steps = &steps;
    return *log;
  }
  ActorBattle world{true};
  // Bound to the manager inside world, so world has to be declared first.
  ActorEntityMgr& mgr = world.Mgr();
  std::vector<std::string> steps;
};

TEST_F(ActorEntityMgrTest, PlayersStepEveryFrameAndTheOthersOnAlternateFrames) {
  ActorEntity* monster2 = world.Monster();
  ActorEntity* monster3 = world.Monster();
  PlayerEntity* player = world.Player();
  ASSERT_EQ(monster2->ActorID(), 2u);  // the first id given is 2
  ASSERT_EQ(monster3->ActorID(), 3u);
  Log(*monster2), Log(*monster3), Log(*player);
  const std::string dt = std::to_string(world.context->deltaTime.RawValue());
  // An actor stepped on every second frame is given twice the frame time, so its own time keeps
  // pace with that of a player.
  const std::string dt2 = std::to_string((world.context->deltaTime * FP::Two).RawValue());
  world.Step(1);
  // A monster is stepped when its id plus the frame number is odd: 2 + 1 = 3 steps id 2 here, and
  // 2 + 3 = 5 steps id 3 in frame 2. The player has id 4 and is stepped in both.
  EXPECT_EQ(steps, (std::vector<std::string>{"2:" + dt2, "4:" + dt}));
  steps.clear();
  world.Step(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"3:" + dt2, "4:" + dt}));
}

TEST_F(ActorEntityMgrTest, AnActorCreatedDuringTheWalkIsSteppedInIt) {
  PlayerEntity* player = world.Player();  // id 2
  ActorEntity* spawned = nullptr;
  Log(*player).onStep = [&] {
    if (spawned) return;
    spawned = world.Monster();  // id 3: stepped on even frames
    Log(*spawned);
  };
  // Frame 2 is needed because the spawned monster gets id 3; in an odd frame it would be skipped
  // whether or not the walk reached it.
  world.Step(2);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[1].substr(0, 2), "3:");
}

TEST_F(ActorEntityMgrTest, AMonsterEventWaitsForItsUnsteppedFrame) {
  ActorEntity* monster = world.Monster();  // id 2: stepped on odd frames, flushed on even ones
  // Delivers the events left over from creation, so that the log cleared next holds only what the
  // steps cause.
  monster->FlushVisualEvent();
  world.log.lines.clear();
  // Toggling makes the step a real change of state, which is what queues an event for the visual.
  Log(*monster).onStep = [&] { monster->SetActiveSelf(!monster->ActiveSelf()); };
  world.Step(1);
  EXPECT_TRUE(world.log.lines.empty());
  // The monster is not stepped in frame 2, so the event queued in frame 1 is delivered now, and no
  // second toggle adds to it.
  world.Step(2);
  EXPECT_EQ(world.log.lines.size(), 1u);
}

TEST_F(ActorEntityMgrTest, DeadMonstersGoWhenTheirWaitIsOverAndPlayersStay) {
  ActorEntity* quick = world.Monster();
  ActorEntity* slow = world.Monster();
  PlayerEntity* player = world.Player();
  std::vector<uint32_t> destroyed;
  struct Watcher : lumo::Tracked {
  } watcher;
  mgr.OnActorDestory.Add({&watcher, [&](ActorEntity* actor) { destroyed.push_back(actor->ActorID()); }});
  // Only slow gets a longer wait; quick keeps its configured one, which is over by the first
  // frame.
  slow->ConfigData().m_diedDestroyTime = FP(1);
  world.context->time = FP::Zero;
  // The cast gives the braced list a single element type, which the range-based for needs to
  // deduce it.
  for (ActorEntity* actor : {quick, slow, static_cast<ActorEntity*>(player)})
    ActorEntityEventHelper::SendStateEvent(*actor, ActorStateEvent::Actor_Die);
  // The dead player is not put on the list of actors waiting for removal, so only the two monsters
  // count.
  EXPECT_EQ(mgr.DiedActors().size(), 2u);
  world.Step(1);
  EXPECT_EQ(destroyed, std::vector<uint32_t>{quick->ActorID()});
  world.Step(29);  // battle time just below 1 s
  EXPECT_EQ(destroyed.size(), 1u);
  EXPECT_NE(mgr.GetActorById(slow->ActorID()), nullptr);
  // 31 frames of about 1/30 s give roughly 1.03 s, past the wait of 1 s. Frame 30 would still fall
  // just short because the frame time is rounded down.
  world.Step(31);
  EXPECT_EQ(destroyed, (std::vector<uint32_t>{2, 3}));
  EXPECT_EQ(mgr.GetActorById(3), nullptr);
  EXPECT_EQ(mgr.GetAllActorsBySide(ActorEntitySide::SideDef)->size(), 0u);
  // The player stays in the manager although it died along with the monsters.
  EXPECT_EQ(mgr.Actors(), (ActorList{player}));
  EXPECT_TRUE(player->IsDied());
}

TEST_F(ActorEntityMgrTest, NearestFirstBreaksTiesByActorId) {
  // Ids follow creation: far is 2, tieHigh 3, tieLow 4 and friendly 5.
  ActorEntity* far = world.Monster();
  ActorEntity* tieHigh = world.Monster();
  ActorEntity* tieLow = world.Monster();
  ActorEntity* friendly = world.Monster(ActorEntitySide::SideAtk);
  far->SetPosition(TSVector(FP(5), FP::Zero, FP::Zero));
  tieHigh->SetPosition(TSVector(FP::Zero, FP::Zero, FP(2)));
  tieLow->SetPosition(TSVector(FP(2), FP::Zero, FP::Zero));
  // It stands exactly on the search centre, so it would come first in the results if the side
  // filter let it through.
  friendly->SetPosition(TSVector::zero);
  // With true the filter matches sides other than the given one, so the SideDef monsters pass and
  // the SideAtk one does not.
  const ActorEntitySideFilter enemies(ActorEntitySide::SideAtk, true);
  // Ids 2 (far), 3 and 4 tie at distance 2: 3 before 4.
  EXPECT_EQ(mgr.FindNearActorBySide(TSVector::zero, enemies, FP::Zero, 10, nullptr, true),
            (ActorList{tieHigh, tieLow, far}));
  EXPECT_EQ(mgr.FindNearActorBySide(TSVector::zero, enemies, FP(-3), 2, nullptr, true), (ActorList{tieHigh, tieLow}));
  // Within 3 (strictly below 9 squared), skipping an ignored actor.
  EXPECT_EQ(mgr.FindNearActorBySide(TSVector::zero, enemies, FP(3), 10, tieHigh, true), (ActorList{tieLow}));
  // The limit is exclusive: the tied actors are at squared distance 4, which is not below 2
  // squared. The result is an empty list, not nullopt.
  EXPECT_EQ(mgr.FindNearActorBySide(TSVector::zero, enemies, FP(2), 10, nullptr, true), ActorList{});
  // Only one actor is asked for, so the tie at distance 2 goes to id 3.
  EXPECT_EQ(mgr.FindNearActor(TSVector::zero, enemies, FP::NegativeOne, 1, nullptr, true), (ActorList{tieHigh}));
}

// The grid search widens ring by ring until enough are found; the rings decide, not the distance itself.
TEST_F(ActorEntityMgrTest, TheGridSearchTakesRingsUntilEnoughAreFound) {
  ActorEntity* near = world.Monster();
  ActorEntity* mid = world.Monster();
  ActorEntity* far = world.Monster();
  near->SetPosition(TSVector(FP::Half, FP::Zero, FP::Zero));
  mid->SetPosition(TSVector(FP::Zero, FP::Zero, FP(-2)));
  far->SetPosition(TSVector(FP(9), FP::Zero, FP::Zero));
  // The grid search looks actors up by cell, so their new positions are entered into the grid
  // before the first query.
  for (ActorEntity* actor : {near, mid, far}) actor->transform->UpdateGrid();
  const ActorEntitySideFilter enemies(ActorEntitySide::SideAtk, true);
  EXPECT_EQ(mgr.FindNearActor(TSVector::zero, enemies, FP(3), 10, nullptr, true), (ActorList{near, mid}));
  // near is found in an inner ring and fills the count of 1, so the search stops before it gets to
  // mid.
  EXPECT_EQ(mgr.FindNearActor(TSVector::zero, enemies, FP(3), 1, nullptr, true), (ActorList{near}));
  // The last ring is a box as wide as the distance (plus a cell each side): at 9 away, 12 misses and 20 finds.
  EXPECT_EQ(mgr.FindNearActor(TSVector::zero, enemies, FP(12), 10, nullptr, true), (ActorList{near, mid}));
  // A box 20 wide reaches 10 to each side of the centre, past far at 9. One 12 wide reaches only 6
  // plus a cell.
  EXPECT_EQ(mgr.FindNearActor(TSVector::zero, enemies, FP(20), 10, nullptr, true), (ActorList{near, mid, far}));
  // Nothing is near x = 50, and the grid search reports that as nullopt, so callers must check for
  // a value before using the list.
  EXPECT_EQ(mgr.FindNearActor(TSVector(FP(50), FP::Zero, FP::Zero), enemies, FP(3), 10, nullptr, true), std::nullopt);
}

TEST_F(ActorEntityMgrTest, TheScreenSearchTakesTheActorsInTheCastersCameraBox) {
  PlayerEntity* player = world.Player();
  ActorEntity* seen = world.Monster();
  ActorEntity* outside = world.Monster();
  seen->SetPosition(TSVector(FP(2), FP::Zero, FP(3)));
  outside->SetPosition(TSVector(FP(20), FP::Zero, FP::Zero));
  const ActorEntitySideFilter enemies(ActorEntitySide::SideAtk, true);
  EXPECT_EQ(mgr.FindNearActorByScreen(player, enemies, 10), std::nullopt);  // no camera yet
  world.battle->CameraMgr->AddCameraBox(player);
  EXPECT_EQ(mgr.FindNearActorByScreen(player, enemies, 10), (ActorList{seen}));
  // With a camera box present, a count of 0 gives an empty list; nullopt is the answer when the
  // caster has no box.
  EXPECT_EQ(mgr.FindNearActorByScreen(player, enemies, 0), ActorList{});
}

TEST_F(ActorEntityMgrTest, AClosePlayerAtDistanceZeroCountsAsNotFound) {
  ActorEntity* monster = world.Monster();
  // Neither this player nor the monster is moved, so the distance between them is zero.
  PlayerEntity* onTop = world.Player(1);
  PlayerEntity* away = world.Player(2);
  PlayerEntity* farther = world.Player(3);
  away->SetPosition(TSVector(FP(4), FP::Zero, FP::Zero));
  farther->SetPosition(TSVector(FP(6), FP::Zero, FP::Zero));
  // The player at distance zero is passed over, which leaves away at 4 ahead of farther at 6.
  EXPECT_EQ(mgr.GetClosePlayer(*monster), away);
  // The second argument is a player to leave out, so the next nearest one is returned.
  EXPECT_EQ(mgr.GetClosePlayer(*monster, *away), farther);
  ActorEntityEventHelper::SendStateEvent(*away, ActorStateEvent::Actor_Die);
  // A dead player no longer qualifies, even though it stays in the manager.
  EXPECT_EQ(mgr.GetClosePlayer(*monster), farther);
  // Confirms that the player at distance zero really was created; without it the results above
  // would not show that it is passed over.
  EXPECT_NE(onTop, nullptr);
}

TEST_F(ActorEntityMgrTest, LookupsByRoleIdAndType) {
  PlayerEntity* player = world.Player(77);
  EXPECT_EQ(mgr.FindPlayerEntityByRoleId(77), player);
  EXPECT_EQ(mgr.FindPlayerEntityByRoleId(78), nullptr);
  EXPECT_FALSE(mgr.IsMultiPlayer());
  // A type without a kind gives none and still uses its id up.
  EXPECT_EQ(mgr.CreateActorEntity(
                ActorEntityCreateData::CreatePetCreateData(*world.context, nullptr, ActorEntitySide::SideAtk), false),
            nullptr);
  // The player took id 2 and the refused pet id 3.
  EXPECT_EQ(world.Monster()->ActorID(), 4u);
}

TEST_F(ActorEntityMgrTest, AFailedCreationIsDestroyedAndNotAnnounced) {
  std::vector<std::string> events;
  struct Watcher : lumo::Tracked {
  } watcher;
  mgr.OnActorCreate.Add({&watcher, [&](ActorEntity* actor) { events.push_back("create"); }});
  mgr.OnActorDestory.Add({&watcher, [&](ActorEntity* actor) { events.push_back("destroy"); }});
  // Without the equipment table a shadow copy with a weapon cannot be built.
  auto build = std::make_shared<PlayerCreateParam>();
  build->weaponID = 7;
  auto data = ActorEntityCreateData::CreatePlayerCreateData(*world.context, build, ActorEntitySide::SideAtk);
  // Changes the type after the description is made, so a player's build data goes through the
  // creation of a shadow copy.
  data->m_actorType = ActorEntityType::eShadowPlayer;
  EXPECT_EQ(mgr.CreateActorEntity(std::move(data), false), nullptr);
  // Listeners of the destroy callback must cope with an actor whose creation was never announced
  // to them.
  EXPECT_EQ(events, std::vector<std::string>{"destroy"});
  EXPECT_TRUE(mgr.Actors().empty());
  // The failed actor must also leave the list of its side, or searches by side would still find
  // it.
  EXPECT_TRUE(mgr.GetAllActorsBySide(ActorEntitySide::SideAtk)->empty());
  world.Step(1);  // the half-built actor is freed now
  // The failed creation used up id 2, so ids are not handed out again.
  EXPECT_EQ(world.Monster()->ActorID(), 3u);
}

}  // namespace
}  // namespace BattleCore::test
