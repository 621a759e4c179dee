/*
 * Builds bosses, players, pets, summons and ShenJi machines through the battle's actor manager and
 * checks what they take from the sample tables: attributes, skills, AI trees, buffs, position and
 * lifetime. A create param or build is filled first and then handed to the manager, so whatever
 * should shape an actor has to be set before that call. Later changes are driven by setting HP,
 * sending an event, calling a component's update or stepping the world. The expected ids and
 * numbers mirror the rows in SampleTables.cpp, and the two have to be changed together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ActorTestSupport.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ai/AICmpt.h"
#include "BattleCore/actors/ai/ActorHatredCmpt.h"
#include "BattleCore/actors/kinds/BianShenCmpt.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/NpcEntity.h"
#include "BattleCore/actors/kinds/PetEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/actors/kinds/SummonPetEntity.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "SampleTables.h"

namespace BattleCore::test {
namespace {

// The tables are shared by the whole process, while the battle is a member and thus new for each
// test; a test may change the context, as the skill editor one does, without touching the next.
class KindsTest : public testing::Test {
 protected:
  void SetUp() override { InstallSampleTables(); }

  // Without a param the monster comes from its row alone; with one, the wave's rates and life time
  // go in as well. A null from the manager stays null through the cast, so tests can check for a
  // refused creation.
  MonsterEntity* Monster(uint32_t id, std::shared_ptr<MonsterCreateParam> param = nullptr) {
    auto data =
        param ? ActorEntityCreateData::CreateMonsterCreateData(*world.context, param, id, ActorEntitySide::SideDef)
              : ActorEntityCreateData::CreateMonsterCreateData(*world.context, id, ActorEntitySide::SideDef);
    return static_cast<MonsterEntity*>(world.Mgr().CreateActorEntity(std::move(data), false));
  }
  // The smallest build that gives a living player: HP above zero and a weapon with an equipment
  // row. Tests change the returned object before passing it to Player.
  std::shared_ptr<PlayerCreateParam> Build() {
    auto build = std::make_shared<PlayerCreateParam>();
    build->roleId = 7;
    build->roleName = "Lin";
    build->HP = 500;
    build->weaponID = kSampleWeapon;
    return build;
  }
  PlayerEntity* Player(std::shared_ptr<PlayerCreateParam> build) {
    return static_cast<PlayerEntity*>(world.Mgr().CreateActorEntity(
        ActorEntityCreateData::CreatePlayerCreateData(*world.context, build, ActorEntitySide::SideAtk), true));
  }
  // Names of the actor's attribute sets in their stored order, so a test can check which sets
  // exist and which was added last.
  static std::vector<std::string> ImpactSets(const ActorEntity& actor) {
    std::vector<std::string> names;
    for (const auto& set : actor.Data().BaseImpacts()) names.push_back(set->Name());
    return names;
  }

  ActorBattle world;
};

TEST_F(KindsTest, AMonsterIsBuiltFromItsRowAndModel) {
  MonsterEntity* boss = Monster(kBossMonster);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->GetActorName(), "103");
  EXPECT_EQ(boss->Data().AttrData().MaxHP, 10000);
  EXPECT_EQ(boss->Data().HP(), 10000);
  EXPECT_EQ(boss->Data().AttrData().Damage, FP(50));
  // The two turn speeds come from model row 10 and not from the monster's row; they differ, so a
  // swap would show.
  EXPECT_EQ(boss->ConfigData().m_moveRotSpeed, FP(720));
  EXPECT_EQ(boss->ConfigData().m_aimRotSpeed, FP(540));
  EXPECT_TRUE(boss->IsBoss());
  EXPECT_EQ(boss->GetSkillByIdx(1), 4002u);
  // Indexes start at 0 and the row has four skill slots, so index 4 is just past the end and gives
  // 0.
  EXPECT_EQ(boss->GetSkillByIdx(4), 0u);
  EXPECT_EQ(ImpactSets(*boss), (std::vector<std::string>{"MonsterDefault", "MonsterExtAddAttr"}));
  ASSERT_NE(boss->GetCmpt<AICmpt>(), nullptr);
  EXPECT_EQ(boss->GetCmpt<AICmpt>()->Root()->Cfg().ID, 320u);
  EXPECT_NE(boss->GetCmpt<ActorHatredCmpt>(), nullptr);
  EXPECT_EQ(Monster(kMeleeMonster)->GetCmpt<ActorHatredCmpt>(), nullptr);  // HatredId 0
  EXPECT_EQ(Monster(4242), nullptr);                                       // no row: no monster
}

TEST_F(KindsTest, AWaveScalesAMonsterOnlyWithBothRates) {
  auto param = std::make_shared<MonsterCreateParam>();
  // Both rates are set, so both apply: 10000 × 2 is 20000 HP and 50 × 1.5 is 75 damage.
  param->m_hpAddRate = FP(2);
  param->m_atkAddRate = FP::Half + FP::One;
  param->m_damageReduceRate = FP(3);
  MonsterEntity* scaled = Monster(kBossMonster, param);
  EXPECT_EQ(scaled->Data().AttrData().MaxHP, 20000);
  EXPECT_EQ(scaled->Data().AttrData().Damage, FP(75));
  EXPECT_EQ(ImpactSets(*scaled).back(), "MonsterParamAddAttr");
  // 0.1 of the default set, and the extra 0.1 raised to three times its value by the wave.
  EXPECT_EQ(scaled->Data().AttrData().DamageReduce, FP::EN1 + FP::EN1 + FP(2) * FP::EN1);

  auto halfParam = std::make_shared<MonsterCreateParam>();
  // The attack rate keeps its default, and the HP rate alone must then have no effect either: HP
  // stays at 10000, not 20000.
  halfParam->m_hpAddRate = FP(2);
  MonsterEntity* unscaled = Monster(kBossMonster, halfParam);
  EXPECT_EQ(unscaled->Data().AttrData().MaxHP, 10000);
  EXPECT_EQ(unscaled->Data().AttrData().Damage, FP(50));
}

TEST_F(KindsTest, HpBandsSwitchTheMonstersAIAndSkillsInTableOrder) {
  MonsterEntity* boss = Monster(kBossMonster);
  EXPECT_EQ(boss->CurTransCfg(), nullptr);  // full HP lies in no band
  // 6000 of 10000 is 60 percent and falls in the upper band, from one half to one. Setting the HP
  // makes the switch at once; no frame is stepped before the skill and the AI root are read.
  boss->Data().SetHP(6000);
  ASSERT_NE(boss->CurTransCfg(), nullptr);
  EXPECT_EQ(boss->GetSkillByIdx(0), 4201u);
  EXPECT_EQ(boss->GetCmpt<AICmpt>()->Root()->Cfg().ID, 331u);
  boss->Data().SetHP(5500);  // the same band changes nothing
  EXPECT_EQ(boss->GetSkillByIdx(0), 4201u);
  // 40 percent falls in the lower band, which has its own first skill and its own tree.
  boss->Data().SetHP(4000);
  EXPECT_EQ(boss->GetSkillByIdx(0), 4101u);
  EXPECT_EQ(boss->GetCmpt<AICmpt>()->Root()->Cfg().ID, 330u);
}

TEST_F(KindsTest, AWorldBossWithoutHPDiesAtTheNextFrame) {
  // This row has 0 HP, yet the boss is created alive; it dies in the first step and not at its
  // creation.
  MonsterEntity* boss = Monster(kWorldBoss);
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(boss->IsDied());
  world.Step(1);
  EXPECT_TRUE(boss->IsDied());
}

TEST_F(KindsTest, InTheSkillEditorAMonsterHasNeitherAINorHatred) {
  // The flag has to be set before the monster is created, because the components are chosen while
  // it is built.
  world.context->IsSkillEditor = true;
  MonsterEntity* boss = Monster(kBossMonster);
  EXPECT_EQ(boss->GetCmpt<AICmpt>(), nullptr);
  EXPECT_EQ(boss->GetCmpt<ActorHatredCmpt>(), nullptr);
  boss->Data().SetHP(4000);  // a band without an AI to switch
  EXPECT_EQ(boss->GetSkillByIdx(0), 4101u);
}

TEST_F(KindsTest, APlayerTakesItsSkillsFromItsWeapon) {
  PlayerEntity* player = Player(Build());
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetActorName(), "Lin");
  // The weapon leads to its skills in two steps: its equipment row names equip model 60, and the
  // weapon skill row of model 60 gives 6001 as the active and 6002 as the attack skill. The bullet
  // path is found under the same model.
  EXPECT_EQ(player->m_originSkillId, 6001u);
  EXPECT_EQ(player->GetSkillByIdx(3), 6001u);
  EXPECT_EQ(player->WeaponSkillId(), 6002u);
  EXPECT_EQ(player->m_curBulletPath, "bullet/sword");
  EXPECT_EQ(player->WeaponType(), 1);
  EXPECT_EQ(player->Data().HP(), 500);
  // Tree 360 comes from the PlayerAIID parameter; the build itself names no AI.
  EXPECT_EQ(player->GetCmpt<AICmpt>()->Root()->Cfg().ID, 360u);

  auto noRow = Build();
  // No equipment row has this id, and the player is refused altogether instead of being created
  // unarmed.
  noRow->weaponID = 4711;
  EXPECT_EQ(Player(noRow), nullptr);
  auto dead = Build();
  dead->HP = 0;
  EXPECT_TRUE(Player(dead)->IsDied());
}

TEST_F(KindsTest, APlayerKeepsAtMostFourFormsInItsSlots) {
  auto build = Build();
  // Type 2 does not fight and is passed over without using up a slot, so types 1, 3, 4 and 5 fill
  // the four slots and type 6 finds none left.
  for (int32_t type = 1; type <= 6; ++type) {
    auto form = std::make_shared<BianShenEntry>();
    form->m_bianShenType = type;
    form->m_isFighting = type != 2;
    build->AddBianShenData(form);
  }
  PlayerEntity* player = Player(build);
  ASSERT_NE(player, nullptr);
  std::vector<int32_t> slots;
  for (const auto& slot : player->Data().BianShenEntrys) slots.push_back(slot->m_bianShenType);
  EXPECT_EQ(slots, (std::vector<int32_t>{1, 3, 4, 5}));
}

TEST_F(KindsTest, ATransformationLastsItsRoundedUpDurationInTicks) {
  auto build = Build();
  auto form = std::make_shared<BianShenEntry>();
  form->m_bianShenType = kSampleForm;
  form->m_bianShenStarLv = 2;
  form->m_isFighting = true;
  // The four rows have different second values, which decide when a skill counts: 8001 is learned
  // from the start, 8002 is listed during the transformation, and 8003 joins the learned ones once
  // it is over.
  for (uint32_t id : {31u, 32u, 33u, 34u}) form->AddSkillId(id);
  build->AddBianShenData(form);
  // Has to be in the build before the player is created, as the player's attributes are made from
  // it.
  build->m_baseAttrData.HuaShenSkillAddTime = FP::One + FP::Half;
  PlayerEntity* player = Player(build);
  auto* cmpt = player->GetCmpt<BianShenCmpt>();
  ASSERT_NE(cmpt, nullptr);
  EXPECT_EQ(cmpt->UnDeadBuffId(), 9001);

  ActorEntityEventHelper::SetActorBianShenStart(*player, kSampleForm);
  EXPECT_EQ(cmpt->BianShenTime(), FP(13) + FP::Half);  // 10 + 2 for the star + 1.5
  EXPECT_EQ(player->Data().GetBianShenEntry(kSampleForm)->m_leftBianShenCount, -1);
  EXPECT_EQ(cmpt->DuringSkillList(), std::vector<uint32_t>{8002});
  EXPECT_EQ(player->Data().LearnBianShenSkillIdList(), std::vector<uint32_t>{8001});
  // Each call takes one off the duration. 13.5 is still running after 13 calls and over after the
  // 14th, so a started last part counts as a whole tick.
  for (int tick = 1; tick <= 13; ++tick) cmpt->UpdateTime();
  EXPECT_EQ(cmpt->BianShenType(), kSampleForm);
  cmpt->UpdateTime();
  EXPECT_EQ(cmpt->BianShenType(), 0u);
  EXPECT_TRUE(cmpt->DuringSkillList().empty());
  EXPECT_EQ(player->Data().LearnBianShenSkillIdList(), (std::vector<uint32_t>{8001, 8003}));
}

// The buff tables of this process are the buff samples: 2, 3 and 5 last 5 s, 4 stacks for ever.
TEST_F(KindsTest, ActorsAreBornWithTheirEquipmentFormRecoveryAndBornBuffs) {
  auto build = Build();
  // The four buffs have four sources or ids to tell them apart: 2 and 4 are the equipment's, 3 is
  // the recovery buff named by a parameter, and 5 comes with form skill 35.
  build->EquipBuffList = {2, 4};
  auto form = std::make_shared<BianShenEntry>();
  form->m_bianShenType = kSampleForm;
  form->m_isFighting = true;
  form->AddSkillId(35);  // while fighting: buff 5
  build->AddBianShenData(form);
  PlayerEntity* player = Player(build);
  ASSERT_NE(player->BuffMgr, nullptr);
  for (int32_t id : {2, 4, 3, 5}) EXPECT_NE(player->BuffMgr->GetBuffItem(id), nullptr) << "buff " << id;
  // A form that does not fight brings no buff; a dead player gets no recovery.
  auto idle = Build();
  idle->roleId = 8;
  // The second build gets the same form object as the first. The flag may change here because the
  // first player already exists and its buffs have been checked.
  form->m_isFighting = false;
  idle->AddBianShenData(form);
  idle->HP = 0;
  PlayerEntity* dead = Player(idle);
  ASSERT_NE(dead->BuffMgr, nullptr);
  EXPECT_EQ(dead->BuffMgr->GetBuffItem(5), nullptr);
  EXPECT_EQ(dead->BuffMgr->GetBuffItem(3), nullptr);

  MonsterEntity* monster = Monster(kBuffedMonster);
  ASSERT_NE(monster->BuffMgr, nullptr);
  EXPECT_NE(monster->BuffMgr->GetBuffItem(2), nullptr);
  EXPECT_NE(monster->BuffMgr->GetBuffItem(4), nullptr);
  EXPECT_TRUE(Monster(kPlainMonster)->BuffMgr->Buffs().empty());
}

TEST_F(KindsTest, PetsAreBornBesideTheirPlayerFromTheirRows) {
  auto build = Build();
  // Adds one pet to the captured build; a look of 0 leaves the pet its own model. It has to be
  // called before the player is created.
  auto pet = [&](int32_t id, int32_t quality, int32_t look) {
    auto param = std::make_shared<PetCreateParam>();
    param->m_petID = id;
    param->m_quality = quality;
    param->m_huanHuaId = look;
    build->AddPetParam(param);
  };
  pet(kSamplePet, 1, 0);
  pet(999, 1, 0);  // no row: skipped
  pet(kSamplePet, 2, 5);
  PlayerEntity* player = Player(build);
  auto* pets = player->GetCmpt<PetMgrCmpt>();
  ASSERT_NE(pets, nullptr);
  world.Step(1);  // the pet component starts at the player's first step
  // Of the three pets asked for, the one without a row leaves no gap in the list, so the third
  // becomes the second entry and stands at the right.
  ASSERT_EQ(pets->Pets().size(), 2u);
  PetEntity* first = pets->Pets()[0].Get();
  PetEntity* second = pets->Pets()[1].Get();
  EXPECT_EQ(first->SkillID(), 7001u);   // quality level 1 is quality 2
  EXPECT_EQ(second->SkillID(), 7002u);  // quality level 2 is quality 3
  EXPECT_EQ(first->CreateData()->m_bornPos, TSVector(FP::NegativeOne, FP::Zero, FP::Zero));
  EXPECT_EQ(second->CreateData()->m_bornPos, TSVector(FP::One, FP::Zero, FP::Zero));
  EXPECT_EQ(second->ConfigData().m_walkRadius, FP::ParseOrThrow("0.4"));  // its transformed look's model
  EXPECT_EQ(first->GetOwnerEntity(), player);
  EXPECT_EQ(first->Target(), player);
  EXPECT_EQ(first->GetCmpt<AICmpt>()->Root()->Cfg().ID, 340u);
  // Both pets are of the same kind, and the list has a single entry for the two.
  EXPECT_EQ(pets->GetPetDamagesByActor().Size(), 1u);

  // The player's death empties the list and kills the pets. The pointer taken earlier is still
  // read afterwards, so the entity has to outlive its place in the list.
  ActorEntityEventHelper::SendStateEvent(*player, ActorStateEvent::Actor_Die);
  EXPECT_TRUE(pets->Pets().empty());
  EXPECT_TRUE(first->IsDied());
}

// A pet is set down beside its player wherever the player stands, never past a wall the player stands against:
// at its birth (a relive included, where the player fell) and when a wave puts the players back.
TEST_F(KindsTest, PetsAreSetDownBesideTheirPlayerOnItsSideOfTheWalls) {
  auto build = Build();
  for (int32_t i = 0; i < 2; ++i) {
    auto param = std::make_shared<PetCreateParam>();
    param->m_petID = kSamplePet;
    param->m_quality = 1;
    build->AddPetParam(param);
  }
  const int32_t wall = BattleLayer::BounderLayer();
  // Walls with their faces at x = -8.5 and x = 8.5.
  for (int32_t side : {-1, 1})
    world.context->levelMapGrid2dMgr->AddBoxCollider(TSVector2(FP(side * 9), FP::Zero), TSVector2(FP::One, FP(40)),
                                                     wall, 0, nullptr);
  const FP face = FP(8) + FP::Half;
  PlayerEntity* player = Player(build);
  const TSVector atLeftWall(-FP(8) + FP::Half / FP(5), FP::Zero, FP(3));  // x = -7.9
  // The player has to stand at the wall before the first step, since that step creates the pets
  // around it.
  player->SetPosition(atLeftWall);
  world.Step(1);
  auto* pets = player->GetCmpt<PetMgrCmpt>();
  ASSERT_EQ(pets->Pets().size(), 2u);
  PetEntity* left = pets->Pets()[0].Get();
  PetEntity* right = pets->Pets()[1].Get();
  EXPECT_EQ(right->Position(), atLeftWall + TSVector(FP::One, FP::Zero, FP::Zero));
  // One unit to the left of x = -7.9 would be -8.9, behind the wall's face at -8.5. The pet has to
  // stop its walk radius short of the face, which leaves it nearer than one unit to the player.
  EXPECT_GE(left->Position().x, -face + left->ConfigData().RuntimeWalkRadius) << left->Position().x.AsFloat();
  EXPECT_LT(TSVector::Distance(left->Position(), atLeftWall), FP::One);
  EXPECT_EQ(left->Position().z, atLeftWall.z);

  const TSVector atRightWall(FP(8) - FP::Half / FP(5), FP::Zero, -FP(2));
  player->SetPosition(atRightWall);
  // Puts the pets back at once, without a step. This time the left pet has room at x = 6.9, and
  // the right one would land at 8.9 and is held back.
  world.Mgr().ResetPetPos();
  EXPECT_EQ(left->Position(), atRightWall - TSVector(FP::One, FP::Zero, FP::Zero));
  EXPECT_LE(right->Position().x, face - right->ConfigData().RuntimeWalkRadius) << right->Position().x.AsFloat();
  EXPECT_EQ(right->Position().z, atRightWall.z);
}

TEST_F(KindsTest, ASummonsAIGrowsWithItsSkillCount) {
  auto summon = [&](int skills) {
    auto elem = std::make_shared<PlayerSummonElemData>();
    elem->SummonID = 1;
    elem->AwakeType = 1;
    elem->AwakeLevel = 2;
    for (int i = 1; i <= skills; ++i) elem->SummonSkillElemDatas.push_back({static_cast<uint32_t>(i), 1});
    // The pet helper is called without a pet param, and the result is then turned into a summon by
    // its type and summon data. Both have to be set before the data is moved into the manager.
    auto data = ActorEntityCreateData::CreatePetCreateData(*world.context, nullptr, ActorEntitySide::SideAtk);
    data->m_actorType = ActorEntityType::eSummonPet;
    data->m_summonData = elem;
    data->m_summonCanShowTime = 5;
    return static_cast<SummonPetEntity*>(world.Mgr().CreateActorEntity(std::move(data), false));
  };
  SummonPetEntity* two = summon(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->SkillIDList(), (std::vector<uint32_t>{7101, 7102}));
  EXPECT_EQ(two->GetAITaskID(), 371u);
  // The base row lists the trees 370 to 373. No skills still gives the first tree, two give the
  // second, and five lie beyond the list and give 0. Skills 3 to 5 have no row but still count;
  // dropping them first would give 371 here too.
  EXPECT_EQ(summon(0)->GetAITaskID(), 370u);
  EXPECT_EQ(summon(5)->GetAITaskID(), 0u);
  EXPECT_EQ(two->Data().AttrData().MoveSpeed, FP(2));
}

TEST_F(KindsTest, TheBuildsSummonsAreCalledBehindThePlayerForTheirFightTime) {
  auto build = Build();
  for (uint32_t id : {1u, 99u}) {
    PlayerSummonElemData elem;
    elem.SummonID = id;
    elem.SummonSkillElemDatas = {{1, 1}};
    build->summonData.m_elemDatas.push_back(elem);
  }
  PlayerEntity* player = Player(build);
  ASSERT_NE(player, nullptr);
  // Creating the player may add actors of its own, so the call is measured against the count after
  // it.
  const size_t before = world.Mgr().Actors().size();
  EXPECT_EQ(SummonPetEntity::CallBuildSummons(*player), 1);  // summon 99 has no base row
  ASSERT_EQ(world.Mgr().Actors().size(), before + 1);
  // Relies on the manager adding new actors at the end of its list.
  auto* summon = static_cast<SummonPetEntity*>(world.Mgr().Actors().back());
  EXPECT_EQ(summon->ActorType(), ActorEntityType::eSummonPet);
  EXPECT_EQ(summon->Side(), player->Side());
  EXPECT_EQ(summon->Position(), player->Position() + TSVector(FP::Zero, FP::Zero, -FP::One));
  EXPECT_EQ(summon->SkillIDList(), std::vector<uint32_t>{7101});
  // A fight time of 2 at thirty frames a second makes 60 frames. After 59 the summon must still
  // live; the one frame beyond 60 leaves room for the step in which the death is noticed.
  for (uint32_t frame = 1; frame <= 59; ++frame) world.Step(frame);
  EXPECT_FALSE(summon->IsDied());
  for (uint32_t frame = 60; frame <= 61; ++frame) world.Step(frame);
  EXPECT_TRUE(summon->IsDied());  // two seconds at thirty frames
}

TEST_F(KindsTest, AShenJiMachineNeitherMovesNorIsPushedAndDiesAtItsTime) {
  auto param = std::make_shared<NpcCreateParam>();
  param->ID = 11;
  param->AITaskID = 360;
  param->HaveLifeCycle = true;
  param->LifeCycleTime = FP(2);
  param->AddSkillId(9100);
  // Added twice on purpose: the skill list must hold the id once.
  param->AddSkillId(9100);
  auto* npc = static_cast<NpcEntity*>(world.Mgr().CreateActorEntity(
      ActorEntityCreateData::CreateShenJiCreateData(*world.context, param, ActorEntitySide::SideAtk), false));
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->ActorType(), ActorEntityType::eShenJi);
  EXPECT_EQ(npc->SkillList, std::vector<uint32_t>{9100});
  EXPECT_TRUE(npc->ConfigData().m_noMove && npc->ConfigData().m_noPushMoved);
  EXPECT_NE(npc->AICmptRef, nullptr);
  // Stops at the death, or at frame 61 if it never comes, so a machine that lives too long fails
  // the check below instead of looping on.
  for (uint32_t frame = 1; frame <= 61 && !npc->IsDied(); ++frame) world.Step(frame);
  EXPECT_TRUE(npc->IsDied());
}

}  // namespace
}  // namespace BattleCore::test
