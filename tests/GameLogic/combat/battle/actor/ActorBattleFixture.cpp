/*
 * Runs a scripted battle in the kernel and shows it through the actor manager, one test at a time.
 * The constructor fills the global hooks, tables and factories that both sides read, StartBattle
 * builds the context, battle and level on top of them, and Frame moves the kernel and then the
 * display. EndBattle has to come before another StartBattle, which overwrites the battle pointer
 * and the context. The destructor undoes the hooks, since they outlive the fixture.
 */
#include "ActorBattleFixture.h"

#include "BattleCore/actors/PlayerCreateParam.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"

namespace LumoGame::testing {

constexpr float kFrameSeconds = 1.0f / 30.0f;

// Players join the attacking side facing +x and monsters the defending side facing -x, so a hero
// placed left of a monster looks at it.
BattleCore::PlayerEntity* ScriptedLevel::AddPlayer(uint64_t roleId, int32_t bodyType, uint32_t weaponId,
                                                   BattleCore::TSVector pos, uint32_t horseId, uint32_t wingId,
                                                   uint32_t faBaoId) {
  auto build = std::make_shared<BattleCore::PlayerCreateParam>();
  build->m_baseAttrData.MaxHP = 1000;
  build->HP = 1000;
  build->roleId = roleId;
  build->bodyType = bodyType;
  build->weaponID = weaponId;
  build->horse.HorseID = horseId;
  build->wingData.WingID = wingId;
  // A zero id adds no treasure entry at all, while zero horse and wing ids are still written into
  // the build.
  if (faBaoId) build->AddFabaoData(faBaoId, 1, 1, 0, 0);
  auto data =
      BattleCore::ActorEntityCreateData::CreatePlayerCreateData(Context(), build, BattleCore::ActorEntitySide::SideAtk);
  data->m_hasBornPos = true;
  data->m_bornPos = pos;
  data->m_bornForward = BattleCore::TSVector(BattleCore::FP::One, BattleCore::FP::Zero, BattleCore::FP::Zero);
  auto* actor = Context().actorMgr->CreateActorEntity(std::move(data), false);
  // The command manager is keyed by the actor's id, so it can be made only after the entity
  // exists.
  Context().input->CreatePlayerCmdMgr(actor->ActorID());
  return static_cast<BattleCore::PlayerEntity*>(actor);
}

BattleCore::ActorEntity* ScriptedLevel::AddMonster(uint32_t monsterId, BattleCore::TSVector pos) {
  auto data = BattleCore::ActorEntityCreateData::CreateMonsterCreateData(Context(), monsterId,
                                                                         BattleCore::ActorEntitySide::SideDef);
  data->m_hasBornPos = true;
  data->m_bornPos = pos;
  data->m_bornForward = BattleCore::TSVector(-BattleCore::FP::One, BattleCore::FP::Zero, BattleCore::FP::Zero);
  return Context().actorMgr->CreateActorEntity(std::move(data), false);
}

ActorBattleTest::ActorBattleTest() {
  ContentBattleCore();
  ResBinUtil::SetSource(std::make_shared<BuiltGameTables>());
  BattleSortingLayers::Install();
  GameTime::time = 0;
  GameTime::deltaTime = kFrameSeconds;
  actorRoot = &world.CreateNode("ActorRoot");
  ActorBattleHooks::SetActorRoot(actorRoot);
  ActorBattleHooks::SetBattleRoot(actorRoot);
  ActorBattleHooks::SetInBattle(true);
  ZavEntityVisualFactory::Init();
  actors.OnInit();
  // Baseline taken before any battle; tests compare against startActors + n, not against a bare n.
  startActors = actors.ActorCount();
}

ActorBattleTest::~ActorBattleTest() {
  EndBattle();
  actors.ReleaseDestroyed();
  ActorBattleHooks::SetInBattle(false);
  ActorBattleHooks::SetActorRoot(nullptr);
  ActorBattleHooks::SetBattleRoot(nullptr);
  ResBinUtil::SetSource(nullptr);
}

void ActorBattleTest::StartBattle(std::function<void(ScriptedLevel&)> onStart,
                                  std::function<void(ScriptedLevel&)> onUpdate) {
  input = std::make_unique<BattleCore::BattleRuntimeInput>();
  step = std::make_unique<BattleCore::BattleStep>();
  context = BattleCore::BattleCoreMgr::CreateContext(30, 7);
  // The visual factory goes onto the context before the battle exists, so even entities spawned by
  // onStart get their actors.
  ZavEntityVisualFactory::ApplyEntityVisualFactoru(context->visualFactory);
  battle = BattleCore::BattleCoreMgr::CreateBattle(*context);
  BattleCore::StartLevelParam param;
  param.LevelType = BattleCore::LevelLogicType::NormalLevelType;
  param.m_levelID = 1011;
  auto made = std::make_unique<ScriptedLevel>();
  // Ownership passes to the battle in StartLevel; this raw pointer is kept for the tests. Both
  // scripts are set first because onStart already runs during StartLevel.
  level = made.get();
  level->onStart = std::move(onStart);
  level->onUpdate = std::move(onUpdate);
  ASSERT_TRUE(battle->StartLevel(param, *input, *step, std::move(made)));
}

void ActorBattleTest::Frame() {
  step->StepNext();
  step->SchedureFrameJob(false);
  PresentationFrame(kFrameSeconds);
}

void ActorBattleTest::PresentationFrame(float seconds) {
  // The clock moves before anything reads it. Ten calls with 0.02 advance game time by 0.2 s
  // without a kernel step.
  GameTime::deltaTime = seconds;
  GameTime::time += seconds;
  actors.OnUpdate();
  // As the battle system does after each kernel step: views glide toward their entities.
  EntityTransformBinderPool::Instance().Update();
  GameTimerMgr::Instance().Update();
  world.Tick(seconds);
  GameTimerMgr::Instance().LateUpdate();
  actors.OnLateUpdate();
}

void ActorBattleTest::EndBattle() {
  // Lets a test end its battle itself and the destructor call this again. The battle goes before
  // the context it was created on.
  if (!battle) return;
  BattleCore::BattleCoreMgr::DestroyBattle(battle);
  battle = nullptr;
  level = nullptr;
  context.reset();
}

}  // namespace LumoGame::testing
