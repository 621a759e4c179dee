/*
 * Builds one small level from table rows registered at start-up and steps battles through it,
 * checking how obstacles turn into items and what those do to actors over time. The level's map
 * group holds a single map of eleven obstacles, so the item counts in the tests follow from that
 * list. A test makes its own battle, lets the first step load the piece of ground around the
 * player, then moves actors by hand and steps to chosen times. Results are read from the item
 * manager, the actors' buffs and the recorded visual events.
 */
#include "BattleCore/levels/items/LevelItemMgr.h"

#include <gtest/gtest.h>

#include "../LevelTestSupport.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/skills/buff/BuffManger.h"

namespace BattleCore::test {
namespace {

constexpr uint32_t kLevel = 9400;
// Rows() lists its rows in this same order, so the row index is the id minus 11: kProp is 20 and
// its row is rows[9]. A kind inserted in the middle shifts the indices used there.
enum Item : uint32_t { kTrap = 11, kSpike, kWheel, kIce, kGrass, kPad, kTarget, kBed, kAirWall, kProp, kShown, kPlain };

MapItemCfg Row(uint32_t id, uint8_t type, FP w = FP::One, FP h = FP::One) {
  return MapItemCfg{.ItemID = id, .Width = w, .Height = h, .Type = type};
}

std::vector<MapItemCfg> Rows() {
  std::vector<MapItemCfg> rows = {Row(kTrap, 9, FP(2), FP(2)),
                                  Row(kSpike, 4),
                                  Row(kWheel, 6, FP(3)),
                                  Row(kIce, 8),
                                  Row(kGrass, 7, FP(2), FP(2)),
                                  Row(kPad, 10),
                                  Row(kTarget, 10),
                                  Row(kBed, 14),
                                  Row(kAirWall, 13),
                                  Row(kProp, 12),
                                  Row(kShown, 11),
                                  Row(kPlain, 1)};
  // Trap, spike and ice share buff 2, so HasBuff(player, 2) cannot tell which of them gave it. A
  // test that looks at one of them has to keep the player off the others.
  rows[0].BuffId = rows[1].BuffId = rows[3].BuffId = 2;
  rows[3].AutoDestroy = 1;
  rows[4].ForMonsterBuffId = 2, rows[4].DotTime = FP::One;
  // The pad's parameters are the id of the item it leads to and the seconds a player has to stay
  // on it. The target's own row, rows[6], leaves its parameters unset.
  rows[5].param = {FP(static_cast<int32_t>(kTarget)), FP(2), {}, {}, {}, {}};
  // The second value is the rebirth time: a prop broken near the start is still gone at 5 seconds
  // and back at 11.
  rows[9].param = {FP(static_cast<int32_t>(kLevelTestMonster)), FP(10), FP(100), {}, {}, {}};
  return rows;
}

// The default is three default-made parameters. The bed passes its index instead, and the air wall
// its sizes, where a list that is too short is refused.
ObstacleData At(uint32_t id, int32_t x, int32_t z, std::vector<FP> params = std::vector<FP>(3)) {
  return ObstacleData{.m_Id = id, .m_Position = TSVector2(FP(x), FP(z)), .m_Params = std::move(params)};
}

// Pieces are 30 by 30 and the obstacles lie within 12 of the origin, so piece (0, 0) holds them
// all. A player at x = 210 stands 210 / 30 = 7 pieces away, with that piece out of view.
LevelBaseConfig Level() {
  return LevelBaseConfig{.LevelID = kLevel, .MapGroupID = 41, .BaseMapWidth = FP(30), .BaseMapHeight = FP(30)};
}

const bool kRows =
    AddLevelRows(std::vector{Level()}) &&
    AddLevelRows(std::vector{MapConfig{.MapID = 41, .LevelCfgPath = "maps/test/items"}}) &&
    AddLevelRows(std::vector{MapGroupConfig{41, 1, 41}}) && AddLevelRows(Rows()) &&
    AddLevelMap("maps/test/items", {At(kTrap, 5, 5), At(kSpike, -5, 5), At(kWheel, 5, -5), At(kIce, -5, -5),
                                    At(kGrass, 10, 0), At(kPad, -10, 0), At(kTarget, 0, 10), At(kBed, 0, -10, {FP(3)}),
                                    At(kProp, 12, 12), At(kShown, 1, 1), At(kPlain, -12, -12)});

TSVector Pos(FP x, FP z) { return TSVector(x, FP::Zero, z); }

// An actor without a buff manager counts as having no buff.
bool HasBuff(const ActorEntity& actor, int32_t id) {
  if (!actor.BuffMgr) return false;
  for (const auto& buff : actor.BuffMgr->Buffs())
    if (buff->BuffID == id) return true;
  return false;
}

template <class T>
T* Find(LevelTestBattle& h, uint32_t id) {
  // Null when the item is missing and also when it is of another class, so the callers' null
  // checks cover the type as well.
  return dynamic_cast<T*>(h.logic->items->GetItemEntityByCfgId(id));
}

TEST(LevelItemMgrTest, ObstaclesBecomeItemsWithTheirColliders) {
  LevelTestBattle h(kLevel);
  h.Step();
  LevelItemMgr& items = *h.logic->items;
  EXPECT_EQ(items.Items().size(), 9u);  // every obstacle but the shown one and the prop, which is a monster
  // Colliders and bodies are looked up by the item's Uid, not by its configured id.
  const uint32_t plain = items.GetItemEntityByCfgId(kPlain)->Uid;
  EXPECT_TRUE(items.HasCollider(plain) && items.HasBody(plain));
  const uint32_t bed = items.GetItemEntityByCfgId(kBed)->Uid;
  EXPECT_FALSE(items.HasCollider(bed) || items.HasBody(bed));
  EXPECT_EQ(Find<MapItemBedEntity>(h, kBed)->Index(), 3);
  // A result of 0 means that no item was made; the wall added below gets a Uid other than 0.
  EXPECT_EQ(items.AddObstacles(At(kShown, 0, 0), TSVector2::zero), 0u);
  EXPECT_EQ(items.AddObstacles(At(kAirWall, 0, 0, {FP(2)}), TSVector2::zero), 0u);  // a wall needs two sizes
  const uint32_t wall = items.AddObstacles(At(kAirWall, 0, 0, {FP(2), FP(3)}), TSVector2::zero);
  EXPECT_TRUE(wall != 0 && items.IsAirWall(wall) && items.HasCollider(wall));
  items.RmvObstacles(wall);
  EXPECT_FALSE(items.IsAirWall(wall));
}

TEST(LevelItemMgrTest, TrapsHurtThroughTheirBuffAndSpikesOnlyWhileRaised) {
  LevelTestBattle h(kLevel);
  PlayerEntity& player = *h.logic->players[0];
  h.Step();
  // Half a unit from the trap's (5, 5), within its size of 2 by 2.
  PlaceCornerAt(player, TSVector2(FP(11) / FP(2), FP(11) / FP(2)));
  h.Step();
  EXPECT_TRUE(HasBuff(player, 2));
  JianciTrapEntity* spike = Find<JianciTrapEntity>(h, kSpike);
  ASSERT_NE(spike, nullptr);
  h.StepTo(FP::One);
  EXPECT_TRUE(spike->m_isVisible);  // raised for the first two seconds
  h.StepTo(FP(3));
  EXPECT_FALSE(spike->m_isVisible);
  // A fresh battle, because the first player already carries buff 2 from the trap. This one steps
  // onto the spike at 2.5, while it is lowered: still no buff at 3.5, but one at 4.2, just after
  // the spike rises again at 4.
  LevelTestBattle lowered(kLevel);
  lowered.StepTo(FP(5) / FP(2));
  PlaceCornerAt(*lowered.logic->players[0], TSVector2(FP(-5), FP(5)));
  lowered.StepTo(FP(7) / FP(2));
  EXPECT_FALSE(HasBuff(*lowered.logic->players[0], 2));
  lowered.StepTo(FP(21) / FP(5));
  EXPECT_TRUE(HasBuff(*lowered.logic->players[0], 2));
  // The spike is second in the map's list, hence index 1. Lowering at 2 seconds and rising at 4
  // make at least two changes.
  EXPECT_GE(lowered.Visuals(EntityTypeDefine::EntityMapItem)[1]->Count(LEVEL_JIANCI_TRAP_VISIBLE_CHG), 2);
}

TEST(LevelItemMgrTest, AWheelSlidesOutAndBack) {
  LevelTestBattle h(kLevel);
  h.Step();
  WheelTrapEntity* wheel = Find<WheelTrapEntity>(h, kWheel);
  ASSERT_NE(wheel, nullptr);
  FP furthest = FP::Zero;
  for (int i = 0; i < 40; ++i) {
    h.Step();
    furthest = FP::Max(furthest, wheel->transform->position().x - FP(5));
  }
  // The travel equals the row's width of 3. Exact equality shows that the wheel reaches the end
  // and does not overshoot; the next check shows that it has turned back by the last step.
  EXPECT_EQ(furthest, FP(3));
  EXPECT_LT(wheel->transform->position().x - FP(5), FP(3));
}

TEST(LevelItemMgrTest, IceDestroysItselfOnceThoughTwoActorsStandOnIt) {
  LevelTestBattle h(kLevel, {LevelTestPlayer{}, LevelTestPlayer{}});
  h.Step();
  LevelItemEntity* ice = h.logic->items->GetItemEntityByCfgId(kIce);
  ASSERT_NE(ice, nullptr);
  for (PlayerEntity* player : {h.logic->players[0], h.logic->players[1]})
    PlaceCornerAt(*player, TSVector2(FP(-5), FP(-5)));
  h.StepTo(FP::Half);
  EXPECT_TRUE(HasBuff(*h.logic->players[0], 2));  // both found in the step that destroyed it
  EXPECT_TRUE(HasBuff(*h.logic->players[1], 2));
  const auto& items = h.logic->items->Items();
  // The pointer is compared only as an address, since the item it named may no longer exist.
  EXPECT_EQ(std::find(items.begin(), items.end(), ice), items.end());
  h.logic->players[0]->SetPosition(Pos(FP(210), FP::Zero));
  h.logic->players[1]->SetPosition(Pos(FP(210), FP::Zero));
  h.Step(2);  // the pieces leave the view; removing the destroyed ice again does nothing
  EXPECT_EQ(h.logic->items->Items().size(), 9u);  // the far piece's own
}

TEST(LevelItemMgrTest, GrassSlowsMonstersAtItsPaceAndHidesPlayers) {
  LevelTestBattle h(kLevel);
  h.Step();
  ActorEntity* monster = h.AddMonster(TSVector::zero);
  PlaceCornerAt(*monster, TSVector2(FP(21) / FP(2), FP::Half));
  PlayerEntity& player = *h.logic->players[0];
  PlaceCornerAt(player, TSVector2(FP(21) / FP(2), FP::Half));
  h.StepTo(FP::Half);
  EXPECT_TRUE(HasBuff(*monster, 2));
  GrassEntity* grass = Find<GrassEntity>(h, kGrass);
  ASSERT_NE(grass, nullptr);
  // A copy, so it keeps the old value when the entry moves on. The entry is compared rather than
  // the buff, which is already there after the first second and could not show a second dose.
  const FP first = grass->m_dotActorDic.at(monster->ActorID());
  h.StepTo(FP(3) / FP(2));
  EXPECT_GE(grass->m_dotActorDic.at(monster->ActorID()) - first, FP::One);  // once a second, not every step
  player.SetPosition(Pos(FP::Zero, FP::Zero));
  h.StepTo(FP(2));
  // Entering the grass records 0 and leaving it records 1. Only the last two values are checked,
  // so earlier events do not matter.
  std::vector<int32_t> shown;
  for (const auto& [id, param] : h.Visuals(EntityTypeDefine::EntityHero)[0]->events)
    if (id == ACTOR_GRASS_INTENSITY) shown.push_back(std::get<int32_t>(param));
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.back(), 1);  // out of the grass
  EXPECT_EQ(shown[shown.size() - 2], 0);
}

TEST(LevelItemMgrTest, APadMovesAPlayerWhoStaysForItsLoadingTime) {
  LevelTestBattle h(kLevel);
  PlayerEntity& player = *h.logic->players[0];
  h.Step();
  PlaceCornerAt(player, TSVector2(FP(-10), FP::Zero));
  // Short of the two seconds the pad needs, so the player is still loading when moved away.
  h.StepTo(FP(19) / FP(10));
  player.SetPosition(Pos(FP::Zero, FP::Zero));
  h.Step();
  EXPECT_FALSE(Find<TeleporterPos>(h, kPad)->IsLoading(player.ActorID()));  // stepping off cancels
  PlaceCornerAt(player, TSVector2(FP(-10), FP::Zero));
  // The wait is counted from the second arrival, with a tenth of a second to spare. The player
  // ends at (0, 10), the position of kTarget.
  h.StepTo(h.context->time + FP(2) + FP::EN1);
  EXPECT_EQ(player.Position(), Pos(FP::Zero, FP(10)));
  h.Step(90);
  EXPECT_EQ(player.Position(), Pos(FP::Zero, FP(10)));  // arriving on a pad does not send the player back
}

// The side's list can be null, which gives an empty result. The vector is a snapshot and does not
// follow later deaths or rebirths.
std::vector<ActorEntity*> LivingProps(LevelTestBattle& h) {
  std::vector<ActorEntity*> living;
  if (const ActorList* monsters = h.context->actorMgr->GetAllActorsBySide(ActorEntitySide::SideDef))
    for (ActorEntity* monster : *monsters)
      if (!monster->IsDied() && !monster->IsDestroyed()) living.push_back(monster);
  return living;
}

TEST(LevelItemMgrTest, ABrokenPropReturnsOnlyAfterItsRebirthTime) {
  LevelTestBattle h(kLevel);
  PlayerEntity& player = *h.logic->players[0];
  h.Step();
  ASSERT_EQ(LivingProps(h).size(), 1u);
  ActorEntity* prop = LivingProps(h)[0];
  // Read while the prop is alive. The later checks go through this id to the manager's record, so
  // they do not depend on which actor stands for the prop at that moment.
  const uint32_t uid = prop->CreateData()->m_monsterParam->m_destructibleId;
  auto alive = [&] {
    const DestructibleEntityData* state = h.logic->items->GetDestructibleData(uid);
    return state && state->m_curActorEntity && !state->m_curActorEntity->IsDied();
  };
  EXPECT_EQ(prop->Target(), &player);
  // The actor enters its dying state first, then the manager is told, which queues the prop once
  // for rebirth.
  ActorEntityEventHelper::SendStateEvent(*prop, ActorStateEvent::Actor_Die);
  h.logic->items->OnActorDie(*prop);
  EXPECT_EQ(h.logic->items->WaitingRebornCount(), 1u);
  // Goes out of view, lets time pass there and comes back. The step after each move is what makes
  // the piece leave or enter the view.
  auto visit = [&](FP when) {
    player.SetPosition(Pos(FP(210), FP::Zero));
    h.Step();
    h.StepTo(when);
    // Back where the view window differs from (0, 0)-(0, 0), which the map reads as unchanged.
    player.SetPosition(Pos(FP::Zero, FP(4)));
    h.Step();
  };
  EXPECT_FALSE(alive());
  visit(FP(5));
  EXPECT_FALSE(alive());  // not yet
  visit(FP(11));
  EXPECT_TRUE(alive());
  EXPECT_EQ(h.logic->items->WaitingRebornCount(), 0u);
  // A prop whose piece leaves the view dies with it, without a rebirth time.
  player.SetPosition(Pos(FP(210), FP::Zero));
  h.Step();
  EXPECT_FALSE(alive());
  EXPECT_TRUE(h.logic->items->GetDestructibleData(uid)->m_isSystemKill);
}

}  // namespace
}  // namespace BattleCore::test

namespace BattleCore::test {
namespace {

// Operating a slot takes its owner, and under a public plan also a building on it. Under a
// non-public plan the owner can operate it even when it is empty.
TEST(LevelItemMgrTest, ABuildSlotServesItsOwnerAndAPublicOneOnlyWithABuilding) {
  LevelTestBattle h(kLevel);
  h.Step();
  MapItemBedEntity* slot = Find<MapItemBedEntity>(h, kBed);
  ASSERT_NE(slot, nullptr);
  PlayerEntity* player = h.logic->players[0];
  EXPECT_FALSE(slot->CheckCanOperate(player));  // no plan row has named an owner
  slot->UpdateDataInfo(GodTreePositionPlanType::GODTREE_PLAN_PUBLIC, GodTreePositionPlayerType::GODTREE_PLAYER_CAPTAIN);
  EXPECT_TRUE(slot->CheckIsOwnActor(player));
  EXPECT_FALSE(slot->CheckCanOperate(player));
  slot->SetHaveBuilding(true);
  EXPECT_TRUE(slot->CheckCanOperate(player));
  slot->SetHaveBuilding(false);
  EXPECT_FALSE(slot->CheckCanOperate(player));
  slot->UpdateDataInfo(GodTreePositionPlanType::GODTREE_PLAN_NONPUBLIC,
                       GodTreePositionPlayerType::GODTREE_PLAYER_MEMBER_ONE);
  EXPECT_TRUE(slot->CheckCanOperate(player));  // a non-public plan keeps the owner it had
  // Alone in the battle, the player owns the second seat's bed as well: no one else could ever work it.
  slot->m_ownEntity = {};
  // The owner was cleared just before, so the ownership found next comes from this update and is
  // not left over from the captain's.
  slot->UpdateDataInfo(GodTreePositionPlanType::GODTREE_PLAN_PUBLIC,
                       GodTreePositionPlayerType::GODTREE_PLAYER_MEMBER_ONE);
  EXPECT_TRUE(slot->CheckIsOwnActor(player));
  slot->SetHaveBuilding(true);
  EXPECT_TRUE(slot->CheckCanOperate(player)) << "its machine can be pulled down";
}

}  // namespace
}  // namespace BattleCore::test
