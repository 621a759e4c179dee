#include <gtest/gtest.h>

#include "../FxTestSupport.h"
#include "../actor/ActorBattleFixture.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "Engine/render/Camera.h"
#include "Engine/testing/UiDriver.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/combat/battle/skill/BuffVisualCmpt.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/combat/battle/skill/SkillCasterVisualCmpt.h"
#include "GameLogic/combat/battle/skill/SkillImpactCmptVisual.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameProto/res/Buff.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kIronSkin = 2201;

class SkillVisualBattle : public ActorBattleTest {
 protected:
  SkillVisualBattle() {
    effects.OnDestroy();  // effects that earlier tests left in the shared system
    effects.OnInit();
    ZResources::RegistImp(resources);
    ZScriptBehaviour::RegistImp(std::make_shared<ScriptBehaviourImp>());
  }
  ~SkillVisualBattle() override {
    // The battle goes first: its actors free their effects as they leave, and none may outlive the test.
    EndBattle();
    actors.ReleaseDestroyed();
    effects.OnDestroy();
    EffectUtil::ClearAll();
    ZResources::RegistImp(nullptr);
    ZScriptBehaviour::RegistImp(nullptr);
  }

  // A kernel frame, then the effects' loads and their late update.
  void EffectFrame() {
    Frame();
    resources->CompleteAll();
    effects.OnLateUpdate();
  }

  std::shared_ptr<HeldLoadResources> resources = std::make_shared<HeldLoadResources>();

  // Frames until the check holds; false when it never does.
  template <class F>
  bool FramesUntil(int limit, F&& check) {
    for (int i = 0; i < limit; ++i) {
      EffectFrame();
      if (check()) return true;
    }
    return false;
  }

  EffectSys& effects = EffectSys::Instance();
  BattleCore::PlayerEntity* hero = nullptr;
};

// Hits as the battle screens hear them: caster, damage and the skill or buff that dealt it.
struct DamageListener : lumo::Tracked {
  DamageListener() {
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    GameEvent::AddListener(IBattleLogic_Event::OnActorDamage.Id(), this, &DamageListener::OnDamage);
  }
  ~DamageListener() override {
    GameEvent::RemoveListener(IBattleLogic_Event::OnActorDamage.Id(), this, &DamageListener::OnDamage);
  }
  void OnDamage(uint32_t casterId, int32_t damage, const BattleCore::SkillImpactSource& source) {
    hits.push_back({casterId, damage, source.m_skillId});
  }
  struct Hit {
    uint32_t caster;
    int32_t damage;
    uint32_t skill;
  };
  std::vector<Hit> hits;
};

GameActor* ActorOf(BattleCore::ActorEntity* entity) { return ActorManager::Instance().GetActorByEntity(entity); }

// The monsters strike the hero with their sample skills: every cast shows its effect while its animation plays and
// frees it afterwards, and after the battle no visual is left.
TEST_F(SkillVisualBattle, CastsCreateAndFreeTheirEffectsAndTheBattleEndsWithNone) {
  const size_t startEffects = effects.LiveEffectCount();
  DamageListener damage;
  StartBattle([this](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(0, 0));
    l.AddMonster(kSlime, Pos(1.2f, 0));
    l.AddMonster(kBoss, Pos(-1.5f, 0.5f));
  });
  bool sawCast = false;
  bool sawEffect = false;
  for (int i = 0; i < 300 && !(sawCast && sawEffect); ++i) {
    EffectFrame();
    for (GameActor* entry : ActorManager::Instance().GetAllActor()) {
      auto* caster = entry->GetCmpt<SkillCasterVisualCmpt>();
      if (caster && caster->PlayCount() > 0) sawCast = true;
    }
    if (effects.LiveEffectCount() > startEffects) sawEffect = true;
  }
  EXPECT_TRUE(sawCast);
  EXPECT_TRUE(sawEffect);
  // Every hit shown is told with its caster and the skill that dealt it.
  for (int i = 0; i < 300 && damage.hits.empty(); ++i) EffectFrame();
  ASSERT_FALSE(damage.hits.empty());
  EXPECT_NE(damage.hits.front().caster, 0u);
  EXPECT_GT(damage.hits.front().damage, 0);
  EXPECT_NE(damage.hits.front().skill, 0u);
  LevelLogicVisual& levelVisual = BattleSys::Instance().LogicVisual();
  EXPECT_NE(levelVisual.GetBattleLogicData(), nullptr);
  EndBattle();
  // The level's visual lets go of the destroyed level logic.
  EXPECT_EQ(levelVisual.GetBattleLogicData(), nullptr);
  EXPECT_EQ(levelVisual.GetPlayerSkillLevel(1, kSword), 0);
  for (int i = 0; i < 90; ++i) {
    PresentationFrame(1.0f / 30);
    effects.OnLateUpdate();
  }
  EffectUtil::Prune();
  EXPECT_EQ(effects.LiveEffectCount(), startEffects);
  EXPECT_EQ(EffectUtil::LiveEffectPosCount(), 0u);
}

// A heal shows the heal effect on the healed actor.
TEST_F(SkillVisualBattle, AHealShowsTheHealEffect) {
  StartBattle([this](ScriptedLevel& l) { hero = l.AddPlayer(1, 1, kSword, Pos(0, 0)); });
  EffectFrame();
  const size_t before = effects.LiveEffectCount();
  BattleCore::DamageInfo heal;
  heal.damage = -50;
  ActorOf(hero)->GetCmpt<SkillImpactCmptVisual>()->ProcessEntityImpact(0, heal, nullptr, nullptr);
  EffectFrame();
  EXPECT_EQ(effects.LiveEffectCount(), before + 1);
}

// A buff's loop shows on its actor while the buffs are visible, goes when they hide, comes back when they show,
// and ends with the buff, which plays the end effect.
TEST_F(SkillVisualBattle, ABuffLoopFollowsVisibilityAndEndsWithTheBuff) {
  StartBattle([this](ScriptedLevel& l) { hero = l.AddPlayer(1, 1, kSword, Pos(0, 0)); });
  Frames(3);
  GameActor* actor = ActorOf(hero);
  ASSERT_NE(actor, nullptr);
  ResDef::BuffVisualConfig row;
  row.BuffVisualID = 6;
  row.Effect[0] = {.Effect = "Effect/Battle/eff_buff_guard", .EffectDummy = "DM_ACTOR_S_BREAST"};
  row.EndEffect = {.Effect = "Effect/Battle/eff_buff_end", .EffectDummy = "DM_ACTOR_S_BREAST", .DurTime = 0.5f};
  std::unique_ptr<BuffVisualItem> item = GameMemPool<BuffVisualItem>::Instance().Alloc();
  const size_t before = effects.LiveEffectCount();
  item->Init(kIronSkin, actor, &row);
  ASSERT_EQ(item->m_effectList.size(), 1u);
  item->SetVisible(false);
  item->SetVisible(false);
  EXPECT_TRUE(item->m_effectList.empty());
  item->SetVisible(true);
  ASSERT_EQ(item->m_effectList.size(), 1u);
  const uint64_t loop = item->m_effectList[0];
  GameMemPool<BuffVisualItem>::Instance().Free(std::move(item));
  EffectObject* ended = effects.GetEffectObject(loop);
  EXPECT_TRUE(ended == nullptr || ended->IsMarkedToDestroy() || ended->IsDelayDestroying());
  EXPECT_GT(effects.LiveEffectCount(), before);  // the end effect
  for (int i = 0; i < 40; ++i) EffectFrame();
  EXPECT_EQ(effects.GetEffectObject(loop), nullptr);
}

}  // namespace
}  // namespace LumoGame::testing

namespace LumoGame::testing {
namespace {

// A cast, a buff and hits in one frame, for looking at.
TEST_F(SkillVisualBattle, ScreenshotOfACastABuffAndAHit) {
  StartBattle([this](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(0, 0));
    l.AddMonster(kSlime, Pos(1.2f, 0.3f));
    l.AddMonster(kBoss, Pos(-1.6f, 0.6f));
  });
  Frames(3);
  hero->GetCmpt<BattleCore::BuffManger>()->AddBuff(kIronSkin, nullptr, false, 0);
  const bool casting = FramesUntil(300, [] {
    for (GameActor* actor : ActorManager::Instance().GetAllActor()) {
      auto* caster = actor->GetCmpt<SkillCasterVisualCmpt>();
      if (caster && caster->PlayCount() > 0 && actor->GetActorType() == ActorType::eMonster) return true;
    }
    return false;
  });
  EXPECT_TRUE(casting);
  for (int i = 0; i < 8; ++i) EffectFrame();
  engine::Node& cameraNode = world.CreateNode("BattleCamera");
  cameraNode.GetTransform().SetPosition(engine::Vec3(0, 20, 0.2f));
  cameraNode.GetTransform().SetLocalEulerAngles(engine::Vec3(90, 0, 0));
  auto& camera = cameraNode.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(3);
  camera.SetBackgroundColor(engine::ColorFromRgb(0x5d7a4a));
  engine::testing::UiDriver driver(world);
  ASSERT_NE(driver.Screenshot("battle-skill-visuals", {900, 600}), nullptr);
}

}  // namespace
}  // namespace LumoGame::testing
