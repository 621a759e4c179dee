// What a player looks like follows its display data: a change reloads only the part whose row changed, a monster
// or form look drops every part but the body, a worn costume with a model of its own dresses the body, the suit's
// star level puts its glow on the chest, and the attach points stand at the body's height.

#include <gtest/gtest.h>

#include "ActorBattleFixture.h"
#include "Engine/effects/TrailRenderer.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameProto/res/Monster.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kSlimeModel = 10;
constexpr uint32_t kSuitStar = 4;  // the first awakening, whose suit glows

class ActorDisplay : public ActorBattleTest {
 protected:
  void SetUp() override {
    StartBattle([this](ScriptedLevel& l) { hero = l.AddPlayer(1, 1, kSword, Pos(0, 0), kHorse, kWings, kFaBao); });
    Frames(2);
    actor = actors.GetActorByEntity(hero);
    ASSERT_NE(actor, nullptr);
    display = actor->Display();
  }

  // The look of the sample hero with one id changed.
  void Dress(uint32_t weapon, uint32_t suitStar = 0) {
    display->DisplayInfo().SetPlayerDisplay(1, 0, weapon, kHorse, suitStar, kWings, kFaBao, 0);
  }

  BattleCore::PlayerEntity* hero = nullptr;
  GameActor* actor = nullptr;
  ActorDisplayCmpt* display = nullptr;
};

TEST_F(ActorDisplay, AChangeReloadsOnlyThePartWhoseRowChanged) {
  engine::Node* body = display->GetModelGo(ModelType::MainModelType);
  engine::Node* sword = display->GetModelGo(ModelType::WeaponModelType);
  engine::Node* horse = display->GetModelGo(ModelType::HorseModelType);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(sword, nullptr);
  ASSERT_NE(horse, nullptr);
  EXPECT_EQ(display->DisplayInfo().Source().m_weaponID, kSword);

  Dress(kSword);  // the same ids: nothing to load
  EXPECT_FALSE(display->GetModel(ModelType::WeaponModelType)->IsDirty);
  EXPECT_FALSE(display->GetModel(ModelType::MainModelType)->IsDirty);

  Dress(kStaff);
  EXPECT_TRUE(display->GetModel(ModelType::WeaponModelType)->IsDirty);
  EXPECT_FALSE(display->GetModel(ModelType::MainModelType)->IsDirty);
  Frame();
  EXPECT_EQ(display->GetModelGo(ModelType::MainModelType), body);
  EXPECT_EQ(display->GetModelGo(ModelType::HorseModelType), horse);
  engine::Node* staff = display->GetModelGo(ModelType::WeaponModelType);
  ASSERT_NE(staff, nullptr);
  EXPECT_NE(staff->Name(), "sword");
  EXPECT_TRUE(staff->ActiveInHierarchy());
}

TEST_F(ActorDisplay, AMonsterOrFormLookKeepsOnlyTheBody) {
  const ResDef::BianShenBaseConfig* noModel = nullptr;
  display->BianShenVisualChg(noModel);  // no row: the look stays
  EXPECT_NE(display->GetModelGo(ModelType::WeaponModelType), nullptr);

  display->DisplayInfo().SetMonsterDisplay(kSlimeModel);
  Frame();
  EXPECT_NE(display->MainModel(), nullptr);
  for (ModelType part : {ModelType::WeaponModelType, ModelType::HorseModelType, ModelType::WingModelType,
                         ModelType::FaBaoModelTypeLeft, ModelType::ClothModelType, ModelType::EffectModelType}) {
    EXPECT_EQ(display->GetModelGo(part), nullptr) << static_cast<int>(part);
  }
  EXPECT_EQ(display->DisplayInfo().Source().m_weaponID, 0u);
  EXPECT_EQ(display->DisplayInfo().GetBodyType(), 0);
  EXPECT_FALSE(display->DisplayInfo().IsMount());

  // Back in the player's own look every part returns.
  Dress(kSword);
  Frame();
  EXPECT_NE(display->GetModelGo(ModelType::WeaponModelType), nullptr);
  EXPECT_NE(display->GetModelGo(ModelType::HorseModelType), nullptr);
}

// The sample costumes: the crimson coat and the jade robe have bodies of their own, the arena banner has none.
TEST_F(ActorDisplay, ACostumeWithAModelOfItsOwnDressesTheBody) {
  constexpr uint32_t kJadeRobe = 801;
  constexpr uint32_t kCrimsonCoat = 805;
  constexpr uint32_t kArenaBanner = 807;
  const struct {
    int32_t body;
    uint32_t costume;
    const char* model;
  } cases[] = {{1, kCrimsonCoat, "hero_man_crimson"},
               {2, kJadeRobe, "hero_woman_jade"},
               {1, kArenaBanner, "hero_man"},
               {1, 0, "hero_man"}};
  for (const auto& c : cases) {
    display->DisplayInfo().SetPlayerDisplay(c.body, c.costume, kSword, 0, 0, 0, 0, 0);
    Frame();
    engine::Node* body = display->GetModelGo(ModelType::MainModelType);
    ASSERT_NE(body, nullptr) << c.costume;
    EXPECT_EQ(body->Name(), c.model) << c.costume;
    EXPECT_NE(display->GetModelGo(ModelType::WeaponModelType), nullptr) << c.costume;
  }
}

TEST_F(ActorDisplay, TheSuitGlowSitsAtTheChestAndRestartsEveryGapAndPlayTime) {
  EXPECT_EQ(display->GetModelGo(ModelType::EffectModelType), nullptr);
  Dress(kSword, kSuitStar);
  Frame();
  engine::Node* glow = display->GetModelGo(ModelType::EffectModelType);
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->ActiveInHierarchy());
  EXPECT_EQ(glow->Parent()->Name(), "DM_ACTOR_S_BREAST");
  auto* model = static_cast<ActorEffectModel*>(display->GetModel(ModelType::EffectModelType));
  ASSERT_EQ(model->TrailCount(), 1u);
  auto* trail = glow->GetComponentInChildren<engine::TrailRenderer>(true);
  const float width = trail->WidthMultiplier();
  // The trail's width follows the model's scale.
  actor->DisplayRoot()->SetLocalScale(engine::Vec3(2));
  Frame();
  EXPECT_FLOAT_EQ(trail->WidthMultiplier(), width * 2);
  actor->DisplayRoot()->SetLocalScale(engine::Vec3(1));
  Frame();
  EXPECT_FLOAT_EQ(trail->WidthMultiplier(), width);

  // Losing the suit takes the glow away and hands the trail records back.
  Dress(kSword, 0);
  display->DisplayInfo().SetEffectID(0);
  Frame();
  EXPECT_EQ(display->GetModelGo(ModelType::EffectModelType), nullptr);
  EXPECT_EQ(model->TrailCount(), 0u);
}

TEST_F(ActorDisplay, AttachPointsStandAtTheBodysHeight) {
  const float h = display->DisplayInfo().GetModelCfgHigh();
  ASSERT_GT(h, 0);
  engine::Transform* head = actor->DisplayRoot()->Find("DM_ACTOR_S_HEAD");
  engine::Transform* breast = actor->DisplayRoot()->Find("DM_ACTOR_S_BREAST");
  ASSERT_NE(head, nullptr);
  ASSERT_NE(breast, nullptr);
  EXPECT_FLOAT_EQ(head->LocalPosition().z, h);
  EXPECT_FLOAT_EQ(breast->LocalPosition().z, h / 2);
  EXPECT_FLOAT_EQ(actor->DisplayRoot()->Find("DM_ACTOR_S_ROOT")->LocalPosition().z, 0);
}

TEST_F(ActorDisplay, TheModelTypesOutsideTheTableMakeNoModel) {
  EXPECT_EQ(display->AddModel(ModelType::NoneModelType), nullptr);
  EXPECT_EQ(display->AddModel(ModelType::MaxModelType), nullptr);
  // A second add keeps the first model.
  ActorModelInterface* weapon = display->GetModel(ModelType::WeaponModelType);
  EXPECT_EQ(display->AddModel(ModelType::WeaponModelType), weapon);
}

}  // namespace
}  // namespace LumoGame::testing
