/*
 * Turns the ids that describe an actor's look into configuration rows and keeps one model object
 * per model type in step with them. A setter that resolves to a different row marks that one model
 * dirty; the component's Update then has the models resolve, hides them while any is loading and
 * shows them together. Model objects report creation and destruction back through callbacks, which
 * rebind attach points, drop the cached height and tell the other models and the actor's
 * listeners. Events of the bound battle entity drive position, facing, active state and, for the
 * controlled actor, the battle UI. The model slots own the objects while a second list holds plain
 * pointers to the same ones, so both must change together.
 */
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"

#include <algorithm>
#include <optional>

#include "BattleCore/actors/ActorEntity.h"
#include "Engine/animation/BoneFollower.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/World.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreDriver.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/level/PlayerArrowCtrl.h"
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameProto/res/BianShen.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

constexpr int32_t kRoleBodyFemale = 2;

// The enumerator's value is the index into m_actorModels, which is sized by MaxModelType. Callers
// check the range themselves.
size_t Slot(ModelType type) { return static_cast<size_t>(type); }

int32_t Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

// An item without an equipment row gives 0, which the callers treat as having no model of its own.
uint32_t EquipModelOf(uint32_t itemId) {
  const ResDef::EquipConfig* row = ActorConfigs::GetEquipConfig(itemId);
  return row ? row->EquipModelID : 0;
}

// A costume's fashion row: the cloth item's own, or the item id itself when the item names none.
const ResDef::FashionConfig* FashionOf(uint32_t clothId) {
  const ResDef::EquipConfig* row = ActorConfigs::GetEquipConfig(clothId);
  // With a row whose FashionID is 7 the lookup uses 7; with FashionID 0, or with no row at all, it
  // uses clothId itself.
  const uint32_t fashionId = row && row->FashionID != 0 ? static_cast<uint32_t>(row->FashionID) : clothId;
  return ItemConfigMgr::Instance().GetFashionConfig(fashionId);
}

// The cloth model a costume pairs with a body type: the cloth item's model, or the costume's own id when the worn
// cloth is a costume rather than an equipment item.
uint32_t ClothModelOf(uint32_t clothId) {
  return ActorConfigs::GetEquipConfig(clothId) != nullptr ? EquipModelOf(clothId) : clothId;
}

// Two lookups in a row, item to model id to model row; a miss at either step ends in null, which
// the setters store as an empty slot.
const ResDef::ModelConfig* ModelOfFaBao(uint32_t faBaoId) {
  const ResDef::FaBaoBaseConfig* row = ActorConfigs::GetFaBaoBaseConfig(faBaoId);
  return row ? ActorConfigs::GetModelConfig(row->ModelID) : nullptr;
}

}  // namespace

// --- ActorDisplayInfo ---

bool ActorDisplayInfo::IsBattleMount() const { return ActorBattleHooks::IsInBattle() && IsMount(); }

float ActorDisplayInfo::GetModelCfgHigh() const { return BodyModelConfig ? BodyModelConfig->CapsuleHeight : 0.0f; }

// Without an owner the rows still change but nothing is scheduled, so a display info can be filled
// on its own, outside a component.
void ActorDisplayInfo::MarkModelDirty(ModelType type) {
  if (m_ownCmpt) m_ownCmpt->SetModelDirty(type);
}

template <class Row>
void ActorDisplayInfo::Assign(const Row*& field, const Row* row, ModelType type) {
  // Rows are compared by address, so setting the same look twice costs no reload. The setters
  // store their id before calling this, so the id can change while the row, and with it the model,
  // stays as it was.
  if (field == row) return;
  field = row;
  MarkModelDirty(type);
}

void ActorDisplayInfo::SetBodyResId(uint32_t modelId) {
  m_bodyResId = modelId;
  Assign(BodyModelConfig, ActorConfigs::GetModelConfig(modelId), ModelType::MainModelType);
}

void ActorDisplayInfo::SetWeaponResId(uint32_t itemId) {
  // The parameter is an item id but the stored value is the model id found through it; 0 when the
  // item has no equipment row.
  m_weaponResId = EquipModelOf(itemId);
  Assign(WeaponModelCfg, ActorConfigs::GetWeaponModelConfig(m_weaponResId), ModelType::WeaponModelType);
}

void ActorDisplayInfo::SetClothResId(uint32_t itemId, bool useDefault) {
  uint32_t cloth = EquipModelOf(itemId);
  // The default replaces only a model id of 0, so an item that names its own model keeps it even
  // when useDefault is set.
  if (cloth == 0 && useDefault) cloth = static_cast<uint32_t>(Param(ResDef::FuncIdDef::DefaultClothID));
  // The cloth model depends on the body type as well as the cloth, so m_source.m_bodyType has to
  // be set before this call. SetPlayerDisplay fills the source first for that reason, and
  // SetSingleBody clears it first, which makes the body type 0 here.
  m_clothResId = ActorConfigs::GetPlayerModelId(m_source.m_bodyType, cloth);
  Assign(ClothModelCfg, ActorConfigs::GetWeaponModelConfig(m_clothResId), ModelType::ClothModelType);
}

void ActorDisplayInfo::SetHorseResId(uint32_t fashionId) {
  // Two ids are kept for the mount: the appearance id as requested, and below it the model id that
  // the appearance resolves to, 0 when the appearance has no row.
  m_horseFashionId = fashionId;
  const ResDef::HorseFashionExConfig* fashion = ActorConfigs::GetHorseFashionExCfg(fashionId);
  m_horseResId = fashion ? fashion->ModelID : 0;
  const ResDef::ModelConfig* row = ActorConfigs::GetModelConfig(m_horseResId);
  if (row == HorseModelConfig) return;
  MountIndex = row ? fashion->MountIndex : 0;
  Assign(HorseModelConfig, row, ModelType::HorseModelType);
}

void ActorDisplayInfo::SetWingResID(uint32_t fashionId) {
  m_wingResID = fashionId;
  // Wings take one more step than the body: the appearance id is mapped to a model id, and that id
  // to the row. m_wingResID keeps the appearance id, not the model id.
  Assign(WingModelCfg, ActorConfigs::GetModelConfig(ActorConfigs::GetWingModelCfgByFashionID(fashionId)),
         ModelType::WingModelType);
}

void ActorDisplayInfo::SetEffectID(uint32_t effectId) {
  m_effectID = effectId;
  Assign(EffectCfg, ActorConfigs::GetActorEffectCfg(effectId), ModelType::EffectModelType);
}

void ActorDisplayInfo::SetFaBaoResIDLeft(uint32_t faBaoId) {
  m_faBaoResIDLeft = faBaoId;
  Assign(FaBaoModelCfgLeft, ModelOfFaBao(faBaoId), ModelType::FaBaoModelTypeLeft);
}

void ActorDisplayInfo::SetFaBaoResIDRight(uint32_t faBaoId) {
  m_faBaoResIDRight = faBaoId;
  Assign(FaBaoModelCfgRight, ModelOfFaBao(faBaoId), ModelType::FaBaoModelTypeRight);
}

void ActorDisplayInfo::SetPlayerDisplay(int32_t bodyType, uint32_t clothId, uint32_t weaponID, uint32_t horseID,
                                        uint32_t equipSuitStarLv, uint32_t wingID, uint32_t faBaoIDLeft,
                                        uint32_t faBaoIDRight) {
  // The whole source is written before anything is resolved, because the resolving step reads
  // several of these fields together, body type and cloth id for instance. The spirit id is not a
  // parameter and keeps its value.
  m_source.m_bodyType = bodyType;
  m_source.m_clothId = clothId;
  m_source.m_weaponID = weaponID;
  m_source.m_horseID = horseID;
  m_source.m_equipSuitStarLv = equipSuitStarLv;
  m_source.m_wingID = wingID;
  m_source.m_faBaoIDLeft = faBaoIDLeft;
  m_source.m_faBaoIDRight = faBaoIDRight;
  RefreshPlayerDisplay();
}

void ActorDisplayInfo::RefreshPlayerDisplay() {
  const ActorDisplaySource& src = m_source;
  const ResDef::FashionConfig* fashion = FashionOf(src.m_clothId);
  // Looked up only for a costume flagged WithModel. Body type and cloth are combined into one
  // player model id, and the row found there names the body model to use.
  const ResDef::WeaponClothModelConfig* whole = fashion && fashion->WithModel != 0
                                                    ? ActorConfigs::GetWeaponModelConfig(ActorConfigs::GetPlayerModelId(
                                                          src.m_bodyType, ClothModelOf(src.m_clothId)))
                                                    : nullptr;
  if (fashion && fashion->WithModel != 0) {
    // The costume is the whole body: no separate cloth layer over it.
    if (whole) SetBodyResId(whole->ModelID);
    // Cloth id 0 with useDefault off keeps the cloth model at 0 instead of falling back to the
    // default cloth, which would otherwise be drawn over the costume.
    SetClothResId(0, false);
  } else {
    // Only body type 2 takes the female default; 1 and 0 (none) both take the male one.
    const auto body = src.m_bodyType == kRoleBodyFemale ? ResDef::FuncIdDef::FemaleDefaultBodyID
                                                        : ResDef::FuncIdDef::MaleDefaultBodyID;
    SetBodyResId(static_cast<uint32_t>(Param(body)));
    SetClothResId(src.m_clothId, true);
  }
  SetWeaponResId(src.m_weaponID);
  SetHorseResId(src.m_horseID);
  SetWingResID(src.m_wingID);
  if (const ResDef::EquipStarLvSuitConfig* suit =
          ItemConfigMgr::Instance().GetEquipStarLvSuitConfig(src.m_equipSuitStarLv))
    SetEffectID(suit->EffectID);
  SetFaBaoResIDLeft(src.m_faBaoIDLeft);
  SetFaBaoResIDRight(src.m_faBaoIDRight);
}

void ActorDisplayInfo::SetSingleBody(uint32_t modelID) {
  // Has to come first: SetClothResId reads the body type from the source. It also drops the ids of
  // the earlier look, so Source() no longer describes a player, and a later RefreshPlayerDisplay
  // has nothing of that look to resolve.
  m_source.Clear();
  SetBodyResId(modelID);
  SetWeaponResId(0);
  SetClothResId(0, true);
  SetHorseResId(0);
  SetFaBaoResIDLeft(0);
  SetFaBaoResIDRight(0);
  SetWingResID(0);
}

void ActorDisplayInfo::SetMonsterDisplay(uint32_t modelID) { SetSingleBody(modelID); }
void ActorDisplayInfo::SetBianShenDisplay(uint32_t modelID) { SetSingleBody(modelID); }

// --- ActorEntityTransformBinder ---

void ActorEntityTransformBinder::DoSetTransformPos(const engine::Vec3& position, const engine::Quat&,
                                                   const engine::Vec3& scale, bool isInit) {
  for (auto& node : m_listTrans) {
    engine::Node* n = node.Get();
    // An entry can outlive its node, so a node that is gone is skipped and the others still move.
    if (!n) continue;
    n->GetTransform().SetPosition(position);
    // The view stands upright whatever way the entity was born facing: an actor born facing along x (a pet
    // summoned with its player's facing, a monster facing the player) would otherwise lie turned a quarter, and
    // the models show that facing already through the rotation callback.
    if (isInit) n->GetTransform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    n->GetTransform().SetLocalScale(scale);
  }
}

// --- ActorDisplayCmpt ---

void ActorDisplayCmpt::Awake() {
  // Set before any early return, since the display info can only mark models dirty through its
  // owner.
  m_displayInfo.SetOwner(this);
  GameActor* actor = OwnActor();
  if (!actor) return;
  const ActorType type = actor->GetActorType();
  // Actors made for a window are never bound to an entity here, and neither is one without an
  // entity. They still get their attach points below.
  if (type != ActorType::eUIActor && type != ActorType::eUIMonster && actor->BindEntity()) BindEntity(*actor);
  RebindDummy();
}

void ActorDisplayCmpt::BindEntity(GameActor& actor) {
  // The entity is dereferenced without a check; Awake calls this only after BindEntity() returned
  // one.
  BattleCore::ActorEntity& entity = *actor.BindEntity();
  const bool player = entity.ActorType() == BattleCore::ActorEntityType::eGamePlayer;
  const float smooth = BattleCoreUtil::SmoothDeltaTime();
  if (entity.transform && actor.LogicTrans()) {
    // Entities that are not players get twice the smoothing value: with a smooth value of 0.05 a
    // player's binder receives 0.05 and a monster's 0.1.
    m_binder.Create(*entity.transform, player ? smooth : smooth * 2);
    m_binder.SetTransPosChgCallBack({this, &ActorDisplayCmpt::OnTransPosChg});
    m_binder.SetTransRotChgCallBack({this, &ActorDisplayCmpt::OnTransRotChg});
    m_binder.AddTrans(*actor.LogicTrans());
  }
  // The body stands at the near edge of the entity's walking circle.
  const engine::Vec3 feet(0, 0, -entity.ConfigData().RuntimeWalkRadius.AsFloat());
  if (actor.DisplayRoot()) actor.DisplayRoot()->SetLocalPosition(feet);
  if (actor.ShadowRoot()) actor.ShadowRoot()->SetLocalPosition(feet);
  using Handler = void (ActorDisplayCmpt::*)(int32_t);
  const std::pair<int32_t, Handler> common[] = {
      {BattleCore::ACTOR_SELF_ACTIVE, &ActorDisplayCmpt::OnEntityActiveChanged},
      {BattleCore::BASE_TRANSFROM_CHANGE, &ActorDisplayCmpt::OnEntityTransformChanged},
      {BattleCore::BASE_TRANSFROM_INIT_POS, &ActorDisplayCmpt::OnEntityTransformInit}};
  const std::pair<int32_t, Handler> players[] = {
      {BattleCore::PLAYER_ENTITY_MP_CHG, &ActorDisplayCmpt::OnEntityMpChg},
      {BattleCore::PLAYER_ENTITY_ZHAOSHI_CHG, &ActorDisplayCmpt::OnEntityZhaoShiChg},
      {BattleCore::ACTOR_COLLECT_GOLD, &ActorDisplayCmpt::OnCollectGoldVisual},
      {BattleCore::ACTOR_COLLECT_KUANGSHI, &ActorDisplayCmpt::OnCollectKuangShiVisual}};
  for (const auto& [id, handler] : common) AddEntityEventListener(id, lumo::Callback<void(int32_t)>(this, handler));
  // Mana, move, gold and ore events are listened to on player entities only. Their handlers narrow
  // it further to the controlled actor through CtrlEntity.
  if (player) {
    for (const auto& [id, handler] : players) AddEntityEventListener(id, lumo::Callback<void(int32_t)>(this, handler));
  }
  actor.Event().AddEventListener(static_cast<int32_t>(ActorEventType::AnimRun),
                                 lumo::Callback<void()>(this, &ActorDisplayCmpt::OnRunStepAnim), this);
}

GoDummyPoint* ActorDisplayCmpt::ActorDummy() { return EffectUtil::ActorDummyPoints(OwnActor()); }

void ActorDisplayCmpt::RebindDummy() {
  // With no main model loaded the points are refreshed with null, so they do not go on using the
  // transform of a model that is gone.
  if (GoDummyPoint* points = ActorDummy()) points->Refresh(m_mainModel ? &m_mainModel->GetTransform() : nullptr);
}

void ActorDisplayCmpt::OnEntityTransformChanged(int32_t) { m_binder.Sync(); }
void ActorDisplayCmpt::OnEntityTransformInit(int32_t) { m_binder.SyncInit(); }

void ActorDisplayCmpt::OnEntityActiveChanged(int32_t) {
  GameActor* actor = OwnActor();
  if (!actor || !actor->BindEntity()) return;
  const bool active = actor->BindEntity()->ActiveSelf();
  // The models are switched as well as the logic object, so each model object knows its state and
  // does not depend on the node alone.
  for (ActorModelInterface* model : m_allModel) model->Enable(active);
  if (actor->LogicObj()) actor->LogicObj()->SetActive(active);
}

void ActorDisplayCmpt::OnTransPosChg() {
  GameActor* actor = OwnActor();
  if (!actor || !ActorBattleHooks::IsInBattle()) return;
  // The draw order is reset on each move only once there is a body. A body that arrives later gets
  // its order from ModelCreate.
  if (m_mainModel) actor->ResetOrder();
  ItemArrowCtrl::Instance().RefreshShow(actor->IsCtrlActor());
  PlayerArrowCtrl::Instance().RefreshShow(*actor);
}

void ActorDisplayCmpt::OnTransRotChg(const engine::Quat& rotation) {
  GameActor* actor = OwnActor();
  if (!actor) return;
  // The facing is reduced to a sign; an orientation of exactly 0 counts as -1, the same value
  // m_orientation starts with.
  const int32_t orientation = BattleCoreUtil::GetOrientation(rotation) > 0 ? 1 : -1;
  m_orientation = orientation;
  // Only the sign goes to the models, while the event sent below carries the full rotation.
  for (ActorModelInterface* model : m_allModel) model->OnTransRotChg(orientation);
  ActorEventHelper::RefreshOrientation(*actor, rotation);
}

BattleCore::ActorEntity* ActorDisplayCmpt::CtrlEntity() {
  GameActor* actor = OwnActor();
  return actor && actor->IsCtrlActor() ? actor->BindEntity() : nullptr;
}

void ActorDisplayCmpt::OnEntityMpChg(int32_t eventId) {
  BattleCore::ActorEntity* entity = CtrlEntity();
  if (!entity) return;
  // The UI is refreshed on every change of the controlled actor, but the report further down is
  // sent only when the event carries a bool that is true. A false value, or a parameter of another
  // type, stops after the refresh.
  if (IBattleUI* ui = GameEvent::Get<IBattleUI>()) ui->MainPlayerMPChg();
  const auto& param = entity->EventParam().GetCurrentParam(eventId);
  const bool* report = std::get_if<bool>(&param);
  if (!report || !*report) return;
  const BattleCore::ActorData& data = entity->Data();
  LevelNetMsgMgr::Instance().ReportLevelRunDataReq(data.HP(), data.MP().RawValue(), data.AutoReliveCnt, data.Shield(),
                                                   data.NoDeathCount());
}

void ActorDisplayCmpt::OnEntityZhaoShiChg(int32_t) {
  if (!CtrlEntity()) return;
  if (IBattleUI* ui = GameEvent::Get<IBattleUI>()) ui->MainPlayerZhaoShiChg();
}

void ActorDisplayCmpt::OnCollectGoldVisual(int32_t eventId) {
  BattleCore::ActorEntity* entity = CtrlEntity();
  IBattleUI* ui = GameEvent::Get<IBattleUI>();
  if (!entity || !ui) return;
  const auto& param = entity->EventParam().GetCurrentParam(eventId);
  // The parameter is a variant, and get_if yields null when it holds another type, so the number
  // shown is left alone. Gold is read as uint64_t but ore below as int64_t; the type has to match
  // what the event stores, because get_if does not convert.
  if (const auto* gold = std::get_if<uint64_t>(&param)) ui->RefreshCollectGoldNum(*gold);
}

void ActorDisplayCmpt::OnCollectKuangShiVisual(int32_t eventId) {
  BattleCore::ActorEntity* entity = CtrlEntity();
  IBattleUI* ui = GameEvent::Get<IBattleUI>();
  if (!entity || !ui) return;
  const auto& param = entity->EventParam().GetCurrentParam(eventId);
  if (const auto* ore = std::get_if<int64_t>(&param)) ui->RefreshCollectKuangShiNum(*ore);
}

void ActorDisplayCmpt::OnRunStepAnim() {
  // While mounted it is the mount's row that supplies the step sound, not the rider's.
  const ResDef::ModelConfig* row =
      m_displayInfo.IsMount() ? m_displayInfo.HorseModelConfig : m_displayInfo.BodyModelConfig;
  GameActor* actor = OwnActor();
  if (!row || row->StepVisualEffect.empty() || row->StepSoundID == 0 || !actor || !actor->LogicTrans()) return;
  AudioSys::GameMgr().Play2DSoundEffect(GameAudioMixType::SceneSound, row->StepSoundID);
}

void ActorDisplayCmpt::BianShenVisualChg(const ResDef::BianShenBaseConfig* baseCfg) {
  // The model is checked before the switch because SetBianShenDisplay clears the source and
  // replaces the body at once; an unknown model id would leave the actor with no body row.
  if (!baseCfg || !ActorConfigs::GetModelConfig(baseCfg->ModelID)) return;
  m_displayInfo.SetBianShenDisplay(baseCfg->ModelID);
}

ActorModelInterface* ActorDisplayCmpt::AddModel(ModelType type, bool showInUi) {
  const size_t slot = Slot(type);
  // Slot 0 is refused, so no model is ever stored there and GetModel returns null for it.
  if (slot == 0 || slot >= m_actorModels.size()) return nullptr;
  // A second call for the same type returns the existing model and ignores showInUi.
  if (m_actorModels[slot]) return m_actorModels[slot].get();
  GameActor* actor = OwnActor();
  if (!actor) return nullptr;
  // The callbacks capture this component, so a model must not outlive it; the slots own the models
  // and OnDestroy releases them.
  auto model = ActorModelFactory::Create(
      *actor, type, m_displayInfo, [this](ModelType t, engine::Node* go) { ModelCreate(t, go); },
      [this](ModelType t) { ModelDestroy(t); }, [this](ModelType t) { BeforeModelDestroy(t); }, showInUi);
  if (!model) return nullptr;
  ActorModelInterface* raw = model.get();
  m_actorModels[slot] = std::move(model);
  m_allModel.push_back(raw);
  // A new model starts dirty and the loop is requested, because Update stops itself once nothing
  // is loading and would not notice the model otherwise.
  raw->IsDirty = true;
  m_modelDirty = true;
  RequestLoopUpdate();
  return raw;
}

void ActorDisplayCmpt::RemoveModel(ModelType type) {
  const size_t slot = Slot(type);
  if (slot == 0 || slot >= m_actorModels.size() || !m_actorModels[slot]) return;
  ActorModelInterface* model = m_actorModels[slot].get();
  // Destroy runs while the model is still in both the slot and the list, so any callback it raises
  // reaches this model as well. The raw pointer leaves the list before the slot frees the object,
  // otherwise m_allModel would hold a dangling pointer.
  model->Destroy();
  m_allModel.erase(std::remove(m_allModel.begin(), m_allModel.end(), model), m_allModel.end());
  m_actorModels[slot].reset();
}

ActorModelInterface* ActorDisplayCmpt::GetModel(ModelType type) const {
  const size_t slot = Slot(type);
  return slot < m_actorModels.size() ? m_actorModels[slot].get() : nullptr;
}

engine::Node* ActorDisplayCmpt::GetModelGo(ModelType type) const {
  ActorModelInterface* model = GetModel(type);
  return model ? model->Object() : nullptr;
}

void ActorDisplayCmpt::MarkModelChanged() {
  // Sets only the component's flag; each model keeps its own IsDirty as it was. SetModelDirty sets
  // both for a single model.
  m_modelDirty = true;
  RequestLoopUpdate();
}

void ActorDisplayCmpt::MarkModelDirty() { MarkModelChanged(); }

void ActorDisplayCmpt::SetModelDirty(ModelType type) {
  ActorModelInterface* model = GetModel(type);
  // A type without a model object needs no mark: the row is already stored in the display info,
  // and AddModel marks a new model dirty itself.
  if (!model) return;
  model->IsDirty = true;
  MarkModelChanged();
}

// The loading state machine: every dirty model resolves its path; while any loads, all stay hidden; once none
// does, all show together.
void ActorDisplayCmpt::Update() {
  // Read before anything below changes the flag; comparing old and new state makes the load event
  // go out on transitions, not on every tick.
  const bool wasLoading = m_isLoading;
  if (m_modelDirty) {
    m_modelDirty = false;
    // Walks a copy, so a model added to m_allModel during a CheckDirty call cannot invalidate the
    // iteration.
    for (ActorModelInterface* model : std::vector<ActorModelInterface*>(m_allModel)) model->CheckDirty();
    // Forces the pass below to run to its end even if everything resolved at once, since the
    // models have just been hidden and only that pass shows them again.
    m_isLoading = true;
    for (ActorModelInterface* model : m_allModel) model->Show(false);
  }
  if (!m_isLoading) {
    StopLoopUpdate();
    return;
  }
  // With no models at all this is false, so an empty actor finishes in the same tick.
  m_isLoading = std::any_of(m_allModel.begin(), m_allModel.end(), [](auto* model) { return model->IsLoading; });
  GameActor* actor = OwnActor();
  if (m_isLoading) {
    // If loading takes three ticks, the first sends true, the second sends nothing and the third
    // sends false. If every model is ready within the first tick, wasLoading is false and
    // m_isLoading ends false, so neither event is sent. A model marked dirty during loading does
    // not send true again.
    if (!wasLoading && actor) actor->Event().SendEvent(static_cast<int32_t>(ActorEventType::ModelLoadStateChg), true);
    return;
  }
  for (ActorModelInterface* model : std::vector<ActorModelInterface*>(m_allModel)) model->Show(true);
  StopLoopUpdate();
  if (wasLoading && actor) actor->Event().SendEvent(static_cast<int32_t>(ActorEventType::ModelLoadStateChg), false);
}

void ActorDisplayCmpt::ModelCreate(ModelType type, engine::Node* go) {
  GameActor* actor = OwnActor();
  // Stored before the models and listeners are told, so that MainModel() already returns the new
  // node when they ask.
  if (type == ModelType::MainModelType) m_mainModel = go;
  // Zero means not measured, so the next GetHpBarHeight measures again.
  m_drawnHeight = 0;
  RebindDummy();
  for (ActorModelInterface* model : std::vector<ActorModelInterface*>(m_allModel)) model->OnModelCreate(type, go);
  // Only the body decides the heights of the static points and the draw order, so other parts skip
  // this step.
  if (type == ModelType::MainModelType) {
    RefreshStaticDummyPos();
    if (actor) actor->ResetOrder();
  }
  if (actor) ActorEventHelper::SendModelCreated(*actor, type);
}

void ActorDisplayCmpt::BeforeModelDestroy(ModelType type) {
  for (ActorModelInterface* model : m_allModel) model->OnBeforeModelDestroy(type);
}

void ActorDisplayCmpt::ModelDestroy(ModelType type) {
  // The mirror of ModelCreate: the reference is cleared first, so attach points and listeners no
  // longer see the old body.
  if (type == ModelType::MainModelType) m_mainModel = nullptr;
  m_drawnHeight = 0;
  RebindDummy();
  for (ActorModelInterface* model : m_allModel) model->OnModelDestroy(type);
  if (GameActor* actor = OwnActor()) ActorEventHelper::SendModelDestroy(*actor, type);
}

void ActorDisplayCmpt::OnVisibleChg(bool visible) {
  // The models only hear of the change here; marking the component changed makes the next Update
  // run CheckDirty on them all and then show or hide them together.
  for (ActorModelInterface* model : m_allModel) model->OnVisibleChg(visible);
  MarkModelChanged();
}

void ActorDisplayCmpt::OnVisibleChgToModel(ModelType type, bool visible) {
  if (ActorModelInterface* model = GetModel(type)) model->OnVisibleChg(visible);
}

void ActorDisplayCmpt::SetModelVisibleByType(bool visible, ModelType type) {
  for (ActorModelInterface* model : m_allModel) model->SetModelVisibleByType(visible, type);
}

void ActorDisplayCmpt::DisableHighLight() {
  for (ActorModelInterface* model : m_allModel) model->DisableHighLight();
}

void ActorDisplayCmpt::UpdateHighLight(float phase) {
  for (ActorModelInterface* model : m_allModel) model->UpdateHighLight(phase);
}

void ActorDisplayCmpt::EnableHighLight(const engine::Color& color, float phase) {
  for (ActorModelInterface* model : m_allModel) model->EnableHighLight(color, phase);
}

void ActorDisplayCmpt::SetActorColor(const engine::Color& color) {
  for (ActorModelInterface* model : m_allModel) model->SetActorColor(color);
}

float ActorDisplayCmpt::GetHpBarHeight() const {
  // Measured on first request and cached in a mutable field. A result of 0 or less is not kept as
  // valid, so each call tries again until a body is loaded, and meanwhile the configured capsule
  // height is returned.
  if (m_drawnHeight <= 0) m_drawnHeight = MeasureDrawnHeight();
  return m_drawnHeight > 0 ? m_drawnHeight : m_displayInfo.GetModelCfgHigh();
}

namespace {

// The local top of a sprite body: its first idle frame, which every sprite body rests in.
std::optional<float> SpriteBodyTop(const ResDef::ModelConfig* body, const engine::SpriteRenderer* renderer) {
  engine::SpritePtr sprite = renderer ? renderer->GetSprite() : nullptr;
  MonsterFrameSprites* pool = body ? FrameSpriteManager::Instance().GeFrameSpritePool(body->FrameConfigFile) : nullptr;
  // The idle frame replaces the one being shown, so the height does not depend on which frame
  // happens to play at the moment of measuring. The renderer's sprite is used only when there is
  // no idle list or it is empty.
  if (const auto* idle = pool ? pool->GetSpriteList("idle") : nullptr; idle && !idle->empty()) sprite = idle->front();
  // Guards the division below.
  if (!sprite || sprite->pixelsPerUnit <= 0) return std::nullopt;
  // The part of the sprite above its pivot, in units: 200 pixels high at 100 pixels per unit with
  // pivot.y 0.1 gives 2 * 0.9 = 1.8.
  return static_cast<float>(sprite->region.h) / sprite->pixelsPerUnit * (1 - sprite->pivot.y);
}

}  // namespace

float ActorDisplayCmpt::MeasureDrawnHeight() const {
  GameActor* actor = const_cast<ActorDisplayCmpt*>(this)->OwnActor();
  engine::Node* model = GetModelGo(ModelType::MainModelType);
  if (actor == nullptr || model == nullptr) return 0;
  std::optional<engine::Vec3> top;
  if (const auto* skeleton = model->GetComponent<engine::SkeletonRenderer>()) {
    if (const engine::Skeleton* live = skeleton->GetSkeleton()) {
      // A fresh skeleton built from the same data stands in its setup pose, so the running
      // animation does not affect the height and the live skeleton is left untouched. The skin is
      // copied over because it decides which attachments are drawn.
      engine::Skeleton rest(live->DataPtr());
      if (const engine::Skin* skin = live->CurrentSkin()) rest.SetSkin(skin->name);
      top = skeleton->SkeletonToWorld({0, rest.DrawnTop()});
    }
  } else if (std::optional<float> local =
                 SpriteBodyTop(m_displayInfo.BodyModelConfig, model->GetComponent<engine::SpriteRenderer>())) {
    top = model->GetTransform().TransformPoint({0, *local, 0});
  }
  // Height is measured along z, the up axis of battle models: a top at z 3.5 over an actor at z
  // 1.5 gives 2. No top found gives 0, which the caller takes as not measured.
  return top ? top->z - actor->Position().z : 0;
}

void ActorDisplayCmpt::RefreshStaticDummyPos() {
  RebindDummy();
  GameActor* actor = OwnActor();
  if (!actor || !actor->DisplayRoot()) return;
  const float h = m_displayInfo.GetModelCfgHigh();
  // Battle models stand up from the ground plane toward +z, as the camera sees them.
  const std::pair<const char*, float> points[] = {
      {"DM_ACTOR_S_ROOT", 0}, {"DM_ACTOR_S_ROOT_HORSE", 0}, {"DM_ACTOR_S_BREAST", h * 0.5f}, {"DM_ACTOR_S_HEAD", h}};
  // With a capsule height of 1.8 the breast point sits at 0.9 and the head point at 1.8; without a
  // body row all of them sit at the root. Names not found under the display root are skipped.
  for (const auto& [name, height] : points) {
    if (engine::Transform* point = actor->DisplayRoot()->Find(name))
      point->SetLocalPose(engine::Vec3(0, 0, height), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
  }
}

engine::Transform* ActorDisplayCmpt::FindDummyPoint(const std::string& name) const {
  GameActor* actor = const_cast<ActorDisplayCmpt*>(this)->OwnActor();
  if (!actor || !actor->DisplayRoot()) return nullptr;
  // A node already under the display root wins over a bone of the same name.
  if (engine::Transform* point = actor->DisplayRoot()->Find(name)) return point;
  return FindBonePoint(name);
}

// An attach point on a bone of the body (or of the mount): a node under the display root that follows the bone.
engine::Transform* ActorDisplayCmpt::FindBonePoint(const std::string& name) const {
  GameActor* actor = const_cast<ActorDisplayCmpt*>(this)->OwnActor();
  // Expects an actor with a display root, which FindDummyPoint has checked. The body is tried
  // before the mount, so a bone name found in both resolves to the body's.
  for (ModelType type : {ModelType::MainModelType, ModelType::HorseModelType}) {
    engine::Node* obj = GetModelGo(type);
    auto* skeleton = obj ? obj->GetComponent<engine::SkeletonRenderer>() : nullptr;
    if (!skeleton || !skeleton->BoneWorldPosition(name)) continue;
    const std::string pointName = "Bone_" + name;
    if (engine::Transform* existing = actor->DisplayRoot()->Find(pointName)) {
      auto* follower = existing->GetNode().GetComponent<engine::BoneFollower>();
      // A follower made for an earlier skeleton cannot be reused after the model was reloaded, so
      // its node is destroyed and a new one made. It goes immediately, so that two nodes of the
      // same name never stand side by side.
      if (follower && follower->Target() == skeleton) return existing;
      engine::World::Current().DestroyImmediate(existing->GetNode());
    }
    engine::Node& point = engine::World::Current().CreateNode(pointName, actor->DisplayRoot());
    auto& follower = point.AddComponent<engine::BoneFollower>();
    follower.followScale = true;
    follower.keepZ = false;
    follower.SetSkeleton(skeleton);
    follower.SetBone(name);
    // Places the point now, so the caller gets a transform already at the bone and need not wait
    // for the next update.
    follower.Follow();
    return &point.GetTransform();
  }
  return nullptr;
}

engine::SortingGroup& ActorDisplayCmpt::EnsureSortingGroup() {
  // Callers must have checked the actor and its display root, as both are dereferenced here. Layer
  // and order set earlier, while there was no root, are applied when the group is first obtained.
  if (!m_sortingGroup) {
    GameActor* actor = OwnActor();
    m_sortingGroup = &actor->DisplayRoot()->GetNode().GetOrAddComponent<engine::SortingGroup>();
    m_sortingGroup->SetSortingLayerId(m_sortingLayerID);
    m_sortingGroup->SetSortingOrder(m_sortingOrder);
  }
  return *m_sortingGroup;
}

void ActorDisplayCmpt::SetSortingLayerID(int32_t layerId) {
  // The shortcut holds only once a group exists. Without one, even an unchanged value goes on, so
  // that setting layer 0, the starting value, still creates the group.
  if (m_sortingGroup && layerId == m_sortingLayerID) return;
  m_sortingLayerID = layerId;
  if (OwnActor() && OwnActor()->DisplayRoot()) EnsureSortingGroup().SetSortingLayerId(layerId);
}

void ActorDisplayCmpt::SetSortingOrder(int32_t order) {
  if (m_sortingGroup && order == m_sortingOrder) return;
  m_sortingOrder = order;
  if (OwnActor() && OwnActor()->DisplayRoot()) EnsureSortingGroup().SetSortingOrder(order);
}

void ActorDisplayCmpt::OnDestroy() {
  // Every model hears of each destruction, so all stay alive until the last object is gone; the list keeps its
  // entries until then.
  for (auto& slot : m_actorModels) {
    if (slot) slot->Destroy();
  }
  // The plain pointers go before the slots free the objects they point to.
  m_allModel.clear();
  for (auto& slot : m_actorModels) slot.reset();
  m_binder.Destroy();
}

}  // namespace LumoGame
