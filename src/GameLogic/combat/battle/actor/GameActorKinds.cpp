/*
 * Gives each kind of battle actor its look, components and leaving steps. OnCreate reads the
 * kernel entity or its creation data, resolves configuration rows, writes the body into the
 * display info and sets the animator; returning false stops GameActor::Create. Once the body
 * configuration is confirmed, OnEnterMap adds state, skill and bar components and lists the model
 * parts to show. OnLeaveMap ends what entering began, such as timers, the camera's hold on a
 * player or a closing effect. Values needed after OnCreate are kept in members, since later steps
 * do not read the creation data again.
 */
#include "GameLogic/combat/battle/actor/GameActorKinds.h"

#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/ShadowPlayerEntity.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/NpcEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorStateVisual.h"
#include "GameLogic/combat/battle/actor/HpBar.h"
#include "GameLogic/combat/battle/actor/TitleDisplay.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/PlayerArrowCtrl.h"
#include "GameLogic/combat/battle/skill/BuffVisualCmpt.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/combat/battle/skill/SkillImpactCmptVisual.h"
#include "GameLogic/combat/battle/skill/SkillRepeatVisualMgr.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/growth/bianshen/BianShenVisualCmpt.h"
#include "GameLogic/martial/shenji/ShenJiBattleLook.h"
#include "GameLogic/social/chat/EmjioDisplay.h"

namespace LumoGame {

namespace {

void AddModels(ActorDisplayCmpt& display, std::initializer_list<ModelType> types) {
  for (ModelType type : types) display.AddModel(type);
}

// The first and second treasures of a player's build, 0 when missing.
std::pair<uint32_t, uint32_t> FaBaoIds(const BattleCore::PlayerCreateParam& build) {
  // Each slot is checked against the count on its own: a build with one treasure gives its id and
  // 0.
  const int32_t count = build.GetFabaoCnt();
  return {count > 0 ? build.GetFabaoData(0).FaBaoID : 0u, count > 1 ? build.GetFabaoData(1).FaBaoID : 0u};
}

void SetPlayerDisplay(ActorDisplayInfo& info, const BattleCore::PlayerCreateParam& build, bool withFaBao) {
  auto [left, right] = withFaBao ? FaBaoIds(build) : std::pair<uint32_t, uint32_t>{0, 0};
  info.SetPlayerDisplay(build.bodyType, build.clothID, build.weaponID, build.horse.HorseID, build.equipSuitStar,
                        build.wingData.WingID, left, right);
}

// The visuals shared by monsters, pets, shadows, summons and npcs. withSkill is off for actors
// that cast nothing, which then carry no caster component.
void AddCommonStateVisuals(GameActor& actor, bool withSkill) {
  actor.AddCmpt<ActorSMVisual>();
  actor.AddCmpt<BuffVisualCmpt>();
  actor.AddCmpt<BuffStateVisualCmpt>();
  if (withSkill) actor.AddCmpt<SkillCasterVisualCmpt>();
}

}  // namespace

// --- GamePlayer ---

void GamePlayer::CreateModel(BattleCore::ActorEntity& playerEntity) {
  auto* player = dynamic_cast<BattleCore::PlayerEntity*>(&playerEntity);
  const BattleCore::PlayerCreateParam* build = player ? player->Build() : nullptr;
  if (!build) return;
  SetPlayerDisplay(Display()->DisplayInfo(), *build, true);
  // OnEnterMap compares this id with the local role to decide whether this is the player's own
  // hero, so it must be set in OnCreate.
  m_roleId = build->roleId;
}

// Both checks come before any use of the build, because CreateModel returns silently when it is
// missing and the actor would go on without a look.
bool GamePlayer::OnCreate(BattleCore::ActorEntity& entity) {
  auto* player = dynamic_cast<BattleCore::PlayerEntity*>(&entity);
  if (!player || !player->Build()) {
    ZLogger::EditorFatal("invalid player entity");
    return false;
  }
  CreateModel(entity);
  SetAnimator(AddCmpt<ActorAnimator>());
  return true;
}

void GamePlayer::OnEnterMap() {
  AddCmpt<ActorSMVisual>();
  AddCmpt<BuffVisualCmpt>();
  AddCmpt<BianShenVisualCmpt>();
  AddCmpt<BuffStateVisualCmpt>();
  AddCmpt<SkillCasterVisualCmpt>();
  // The skill editor takes the entity marked as the start actor; a battle takes the player whose
  // role id is the local one. It has to be settled before the arrow check below.
  SetCtrlActor(GameRuntime::IsSkillEditor() ? BindEntity()->IsStartActor() : ActorHelper::IsSelfRoleId(m_roleId));
  AddCmpt<HpBar>()->m_alwaysVisible = true;
  m_emjioDisplay = AddCmpt<EmjioDisplay>();
  m_titleDisplay = AddCmpt<TitleDisplay>();
  AddModels(*Display(),
            {ModelType::MainModelType, ModelType::WeaponModelType, ModelType::ClothModelType, ModelType::HorseModelType,
             ModelType::EffectModelType, ModelType::WingModelType, ModelType::FaBaoModelTypeLeft,
             ModelType::FaBaoModelTypeRight, ModelType::OrientationModelType, ModelType::ActorShadowModelType});
  // Other players get an arrow; the controlled hero does not. GameActor::Destroy removes it.
  if (!IsCtrlActor()) PlayerArrowCtrl::Instance().CreatePlayerArrow(this);
  if (auto* impact = AddCmpt<SkillImpactCmptVisual>()) impact->InitPlayer();
  // Tests the role id again instead of IsCtrlActor, and skips the camera when no battle system
  // exists, as the leave step does.
  if (!GameRuntime::IsSkillEditor() && ActorHelper::IsSelfRoleId(m_roleId) && BattleSys::HasInstance())
    BattleSys::Instance().CameraManager().SetControllActor(this);
}

void GamePlayer::HandEmjio(int32_t emojiId) {
  if (m_emjioDisplay) m_emjioDisplay->HandEmjio(emojiId);
}

// Sent for every player that leaves, including those that never took the camera in OnEnterMap.
void GamePlayer::OnLeaveMap() {
  if (!GameRuntime::IsSkillEditor() && BattleSys::HasInstance())
    BattleSys::Instance().CameraManager().OnPlayerDestroy(this);
}

// --- GameMonster ---

uint32_t GameMonster::GetActorConfigId() const { return m_cfg ? m_cfg->MonsterID : 0; }

bool GameMonster::IsFlyMonster() const { return m_cfg && m_cfg->IsFly == 1; }

bool GameMonster::OnCreate(BattleCore::ActorEntity& entity) {
  auto* monster = dynamic_cast<BattleCore::MonsterEntity*>(&entity);
  // The id in the creation data wins; the entity's own is used only when there is no such data,
  // and 0 when the entity is not a monster either.
  const uint32_t monsterId =
      entity.CreateData() ? entity.CreateData()->m_monsterID : (monster ? monster->MonsterID() : 0);
  m_cfg = ActorConfigs::GetMonsterCfg(monsterId);
  if (!m_cfg) return false;
  ActorDisplayInfo& info = Display()->DisplayInfo();
  info.SetMonsterDisplay(m_cfg->ModelID);
  // Without a body row no animator is made, yet the result is still true: EnterMap then finds the
  // same null, logs it and refuses the actor.
  if (const ResDef::ModelConfig* body = info.BodyModelConfig) {
    // Components are filed under the exact type passed to AddCmpt, so a FrameAnimator is not found
    // by GetCmpt<ActorAnimator>. SetAnimator makes Animator() work for both.
    ActorAnimator* animator = body->ShowType == 0 ? AddCmpt<FrameAnimator>() : AddCmpt<ActorAnimator>();
    SetAnimator(animator);
    if (animator) animator->OnInit();
  }
  return true;
}

// m_cfg is used unchecked here because OnCreate fails without it. Outside the skill editor a
// monster is never the controlled actor.
void GameMonster::OnEnterMap() {
  SetCtrlActor(GameRuntime::IsSkillEditor() && BindEntity()->IsStartActor());
  AddCommonStateVisuals(*this, m_cfg->IsPlaySkill == 1);
  AddModels(*Display(), {ModelType::MainModelType, ModelType::ActorShadowModelType});
  if (m_cfg->ShowEliteIcon == 1) Display()->AddModel(ModelType::ActorEliteSignType);
  if (auto* impact = AddCmpt<SkillImpactCmptVisual>()) impact->InitMonster(*m_cfg);
  // A boss with IsShowHp 0 and IsShowBossHp 1 has an overhead bar in battle but none in the skill
  // editor. An ordinary monster depends on IsShowHp alone.
  const bool bossOverheadBar = BindEntity()->IsBoss() && !GameRuntime::IsSkillEditor() && m_cfg->IsShowBossHp == 1;
  if (m_cfg->IsShowHp == 1 || bossOverheadBar) AddCmpt<HpBar>();
  // Every boss raises the HUD's boss bar; its own row decides only about the bar over its head.
  if (m_cfg->IsBoss == 1) {
    RaiseBossBarOnceInSight();
    PlayBornEffect();
  }
}

// A boss born beyond the view walks in: the HUD's bar rises when it stands on the screen, or once it is hit, so
// that no bar stands over a field without its boss.
void GameMonster::RaiseBossBarOnceInSight() {
  // Captures nothing, so its copy inside the timer callback depends on no state of this actor.
  const auto raise = [] {
    if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->ShowBossHpBar(true, true);
  };
  // Already in sight means no timer at all; otherwise the check repeats every 0.1 seconds until it
  // succeeds or the monster leaves the map.
  if (BossInSight()) return raise();
  GameTimerMgr::Instance().CreateLoopTimer(m_bossBarTimer, "WaitBossInSight", 0.1f,
                                           lumo::Callback<void()>(this, [this, raise] {
                                             if (!BossInSight()) return;
                                             // Ends the polling, so the bar is raised once.
                                             GameTimerMgr::Instance().DestroyTimer(m_bossBarTimer);
                                             raise();
                                           }));
}

// In sight: hit already, or its body shown with its feet on the screen below the HUD's top strip (230 of the
// design screen's 1334 points), where the body standing up from them shows; feet at the screen's top edge leave
// the body above it.
bool GameMonster::BossInSight() {
  constexpr float kTopStrip = 230.0f / 1334.0f;
  BattleCore::ActorEntity* entity = BindEntity();
  // Answers true so that a wait without an entity ends instead of polling on.
  if (entity == nullptr) return true;
  // Damage counts before any view check, so a boss hit from afar raises its bar even with no
  // camera or hidden models.
  if (entity->Data().HP() < entity->Data().AttrData().MaxHP) return true;
  if (ActorBattleHooks::BattleCamera() == nullptr) return false;  // the battle's view not up yet
  const engine::Node* body = Display() != nullptr ? Display()->MainModel() : nullptr;
  if (body == nullptr || !body->ActiveInHierarchy()) return false;  // its models still hidden
  const engine::Vec3 feet = BattleWorldToUI(Position());            // y from the screen's bottom
  const engine::Vec2 screen = engine::ui::UiScreen::Size();
  // The strip is a share of the height, so it scales: on a screen 1334 high the feet may stand up
  // to 1334 - 230 = 1104, on one 2668 high up to 2208. The sides have no margin, and the edges
  // themselves count as inside.
  return feet.x >= 0 && feet.x <= screen.x && feet.y >= 0 && feet.y <= screen.y * (1 - kTopStrip);
}

void GameMonster::PlayBornEffect() {
  const ResDef::ModelConfig* body = Display()->DisplayInfo().BodyModelConfig;
  // Without a born effect the timer below is not started either, so OnBossActorAppear is not sent
  // for such a boss.
  if (!body || body->BronEffect.Path.empty()) return;
  const ResDef::ModelEffectConfig& born = body->BronEffect;
  // The limit object comes from a getter rather than being built here, so the fields that matter
  // are written before each use.
  EffectNumLimitParam* limit = EffectNumLimitParam::GetTempNumLimitParam();
  limit->ForceCreate = false;
  limit->LimitType = EffectNumLimitType::BronEffect;
  EffectSys::Instance().CreateWorldPosEffect(born.Path, EffectUtil::GetDummyPointPosition(this, born.Dummy),
                                             engine::Vec3(0, 0, 1), born.Scale, born.DurTime,
                                             SkillEffectSortlayer::SORTLAYER_ACTOR_TOP, 0, limit);
  // A timer still running is kept, so a second call replays the effect but does not announce the
  // boss twice.
  if (!GameTimer::IsNull(m_bornEffectTimer)) return;
  // The effect's own duration is the delay, so the interface hears of the boss when the effect's
  // time is up.
  m_bornEffectTimer = GameTimerMgr::Instance().CreateOnceTimer("WaitEffect", body->BronEffect.DurTime,
                                                               lumo::Callback<void()>(this, [this] {
                                                                 // The handle is cleared before the event goes out,
                                                                 // so a handler that leads back here finds no timer
                                                                 // pending.
                                                                 m_bornEffectTimer.reset();
                                                                 if (auto* ui = GameEvent::Get<IBattleUI>())
                                                                   ui->OnBossActorAppear();
                                                               }));
}

// Both timers call back into this monster, so they are stopped here: a boss that leaves during its
// born effect announces nothing, and one that never came into sight raises no bar.
void GameMonster::OnLeaveMap() {
  if (!GameTimer::IsNull(m_bornEffectTimer)) GameTimerMgr::Instance().DestroyTimer(m_bornEffectTimer);
  m_bornEffectTimer.reset();
  GameTimerMgr::Instance().DestroyTimer(m_bossBarTimer);
}

// --- GamePet ---

bool GamePet::OnCreate(BattleCore::ActorEntity& entity) {
  const auto* data = entity.CreateData();
  const auto* param = data ? data->m_petParam.get() : nullptr;
  if (!param) return false;
  const ResDef::PetBaseConfig* base = ActorConfigs::GetPetBaseConfig(static_cast<uint32_t>(param->m_petID));
  if (!base) return false;
  m_petId = base->PetID;
  // The look row is optional: when the pet has none for its look id, the base row's model is
  // shown. A missing base row, by contrast, fails the creation.
  const ResDef::PetHuanHuaConfig* look =
      ActorConfigs::GetPetHuanHuaConfig(base->PetID, static_cast<uint32_t>(param->m_huanHuaId));
  Display()->DisplayInfo().SetMonsterDisplay(look ? look->ModelID : base->ModelID);
  SetAnimator(AddCmpt<ActorAnimator>());
  return true;
}

// Pets get no bar and no skill impact component, unlike players and monsters.
void GamePet::OnEnterMap() {
  SetCtrlActor(GameRuntime::IsSkillEditor() && BindEntity()->IsStartActor());
  AddCommonStateVisuals(*this, true);
  AddModels(*Display(), {ModelType::MainModelType, ModelType::ActorShadowModelType});
}

// --- GameShadowPlayer ---

bool GameShadowPlayer::OnCreate(BattleCore::ActorEntity& entity) {
  auto* shadow = dynamic_cast<BattleCore::ShadowPlayerEntity*>(&entity);
  const auto* data = shadow ? shadow->CreateData() : nullptr;
  // The build is read from the shadow's creation data, and a failure at any step of the chain ends
  // in the same null check.
  const BattleCore::PlayerCreateParam* build = data ? data->m_playerParam.get() : nullptr;
  if (!build) {
    ZLogger::EditorFatal("invalid player entity");
    return false;
  }
  // The treasures are passed as 0, which matches OnEnterMap leaving out both treasure models.
  SetPlayerDisplay(Display()->DisplayInfo(), *build, false);
  Display()->DisplayInfo().SetSpiritID(build->ShadowData.CurShadowEntry.SpiritID);
  SetAnimator(AddCmpt<ActorAnimator>());
  return true;
}

void GameShadowPlayer::OnEnterMap() {
  AddCommonStateVisuals(*this, true);
  if (auto* impact = AddCmpt<SkillImpactCmptVisual>()) impact->InitPlayer();
  // A shadow is never controlled, not even in the skill editor, where the other kinds ask
  // IsStartActor.
  SetCtrlActor(false);
  AddModels(*Display(),
            {ModelType::MainModelType, ModelType::WeaponModelType, ModelType::ClothModelType, ModelType::HorseModelType,
             ModelType::EffectModelType, ModelType::WingModelType, ModelType::ShadowPlayerEffectType});
}

// --- GameSummonPet ---

bool GameSummonPet::OnCreate(BattleCore::ActorEntity& entity) {
  const auto* data = entity.CreateData();
  const auto* summon = data ? data->m_summonData.get() : nullptr;
  if (!summon) return false;
  const ResDef::SummonBaseConfig* base = ActorConfigs::GetSummonBaseConfig(summon->SummonID);
  if (!base) return false;
  // The awakened row is looked up by id, type and level and replaces the model only when it
  // exists; the base row must exist in either case.
  const ResDef::SummonAwakeConfig* awake =
      ActorConfigs::GetSummonAwakeConfig(summon->SummonID, summon->AwakeType, summon->AwakeLevel);
  Display()->DisplayInfo().SetMonsterDisplay(awake ? awake->ModelID : base->ModelID);
  // Both times are kept for the bar, which is created only in OnEnterMap.
  m_canShowTime = data->m_summonCanShowTime;
  m_fightTime = data->m_summonShowTime;
  SetAnimator(AddCmpt<ActorAnimator>());
  return true;
}

void GameSummonPet::OnEnterMap() {
  SetCtrlActor(GameRuntime::IsSkillEditor() && BindEntity()->IsStartActor());
  AddCommonStateVisuals(*this, true);
  AddCmpt<HpBar>()->UpdateSummon(static_cast<float>(m_canShowTime), static_cast<float>(m_fightTime));
  // Only the body is added; a summon has no ground shadow model.
  Display()->AddModel(ModelType::MainModelType);
}

// --- GameNpc ---

bool GameNpc::OnCreate(BattleCore::ActorEntity& entity) {
  // An entity that is not an NpcEntity keeps model 0 and OnCreate still succeeds, so EnterMap's
  // check of the body row decides whether the actor stays.
  uint32_t model = 0;
  if (auto* npc = dynamic_cast<BattleCore::NpcEntity*>(&entity)) {
    model = npc->ModelID;
    if (BattleCore::ActorEntityCreateData* data = npc->CreateData()) m_npcCreateParam = data->m_npcParam;
    // The entry lives in its owner's creation data, which may go first: the ids are kept for the leave effect.
    if (const BattleCore::ShenJiEntry* entry = m_npcCreateParam ? m_npcCreateParam->m_shenJiParam : nullptr) {
      m_shenJiId = entry->ShenJiID;
      m_shenJiRefitId = entry->RefitID;
    }
    const auto kind = npc->ActorType();
    // Any other entity kind leaves m_actorType at its initial value. The two hooks below branch on
    // it.
    if (kind == BattleCore::ActorEntityType::eShenJi) m_actorType = ActorType::eShenJi;
    if (kind == BattleCore::ActorEntityType::eNpc) m_actorType = ActorType::eNpc;
  }
  Display()->DisplayInfo().SetMonsterDisplay(model);
  SetAnimator(AddCmpt<ActorAnimator>());
  return true;
}

void GameNpc::OnEnterMap() {
  SetCtrlActor(GameRuntime::IsSkillEditor() && BindEntity()->IsStartActor());
  auto* npc = dynamic_cast<BattleCore::NpcEntity*>(BindEntity());
  // The cast can give null, in which case the actor gets no caster component and its life below
  // counts as 0.
  AddCommonStateVisuals(*this, npc && npc->HaveSkill());
  if (auto* impact = AddCmpt<SkillImpactCmptVisual>()) impact->InitPlayer();
  AddModels(*Display(), {ModelType::MainModelType, ModelType::ActorShadowModelType});
  if (m_actorType == ActorType::eShenJi) {
    PlayShenJiEffect(*this, m_shenJiId, m_shenJiRefitId, ShenJiEffectKind::Enter);
    const float life = npc ? npc->LifeTime().AsFloat() : 0.0f;
    // The lifetime is passed for both values, where GameSummonPet passes two separate times.
    AddCmpt<HpBar>()->UpdateSummon(life, life);
  }
}

// Uses the ids copied in OnCreate, as the entry they came from may be gone. GameActor::Destroy
// calls this before it destroys the nodes, so the actor's position can still be read.
void GameNpc::OnLeaveMap() {
  if (m_actorType == ActorType::eShenJi) PlayShenJiEffect(*this, m_shenJiId, m_shenJiRefitId, ShenJiEffectKind::Leave);
}

}  // namespace LumoGame
