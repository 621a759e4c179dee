/*
 * Builds and runs the character model shown inside a window, without a battle entity behind it.
 * The constructor sets up listeners, the scene effect root and the model nodes with their parts;
 * the UpdateDisplayInfo overloads then say what to show. As parts appear, ModelShow events reach
 * UpdateUISceneEffect, which refreshes the mount pose and chooses the scene effects. One part at a
 * time owns those effects, recorded in curSceenEffectType, where MaxModelType means none.
 * OnDestroy releases the effects, the spirit and the nodes.
 */
#include "GameLogic/framework/uimodel/UIActorModel.h"

#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/World.h"
#include "Engine/tween/Tween.h"
#include "GameLogic/combat/battle/actor/ActorAnimator.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/effect/EffectSortingHelper.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/GameLayer.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/spirit/SpiritConfigMgr.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/SpiritSummon.h"

namespace LumoGame {

namespace {

// Scene effects of the body draw behind the model's parts inside the widget's sorting group.
constexpr int kBodyEffectOrder = -5;

// The spirit floats by the model's shoulder, in the model's own units, and drifts up and down.
constexpr float kSpiritX = 0.95f;
constexpr float kSpiritY = 1.45f;
constexpr float kSpiritSize = 0.7f;
constexpr float kSpiritDrift = 0.12f;
constexpr float kSpiritDriftTime = 1.4f;
constexpr int kSpiritOrder = 3;

// The parts a window model shows, in the order they are added.
constexpr ModelType kParts[] = {ModelType::MainModelType,      ModelType::WeaponModelType,    ModelType::ClothModelType,
                                ModelType::HorseModelType,     ModelType::EffectModelType,    ModelType::WingModelType,
                                ModelType::FaBaoModelTypeLeft, ModelType::FaBaoModelTypeRight};

void ResetLocal(engine::Transform& transform) {
  transform.SetLocalPose(engine::Vec3(0), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
}

// A missing row gives an empty list. Zero entries of the config array are kept here and skipped
// later by ShowSceneEffects.
std::vector<uint32_t> SceneEffectIds(const ResDef::ModelConfig* row) {
  if (row == nullptr) return {};
  return std::vector<uint32_t>(std::begin(row->UISceneEffectID), std::end(row->UISceneEffectID));
}

}  // namespace

UIActorModel::UIActorModel(engine::Transform& parent) {
  // The listeners are added before CreateNewModel adds the parts, so events raised during that
  // step are heard too. The handlers can therefore run early, and UpdateUISceneEffect allows for a
  // missing display.
  Event().AddEventListener(static_cast<int32_t>(ActorEventType::ModelShow),
                           lumo::Callback<void(int32_t)>(this, &UIActorModel::UpdateUISceneEffect), this);
  Event().AddEventListener(static_cast<int32_t>(ActorEventType::ModelLoadStateChg),
                           lumo::Callback<void(bool)>(this, &UIActorModel::OnModelLoadStateChg), this);
  CreateUISceneEffectRoot(parent);
  CreateLoadingEffect();
  CreateNewModel(parent);
}

UIActorModel::~UIActorModel() = default;

// Effects are created as children of this root, so replacing the root also empties the list that
// pointed at them.
void UIActorModel::CreateUISceneEffectRoot(engine::Transform& parent) {
  if (m_sceneEffectRoot) engine::World::Current().Destroy(*m_sceneEffectRoot);
  m_sceneEffectRoot = &engine::World::Current().CreateNode("SceneEffectRoot", &parent);
  ResetLocal(m_sceneEffectRoot->GetTransform());
  m_sceneEffect.clear();
}

// Leaves m_loadingEffect null: an effect held from before is hidden and destroyed, and none is
// made in its place.
void UIActorModel::CreateLoadingEffect() {
  if (UIEffectHelper::IsAlive(m_loadingEffect)) {
    m_loadingEffect->SetActive(false);
    UIEffectHelper::DestroyGoUiEffect(m_loadingEffect);
  }
  m_loadingEffect = nullptr;
}

// Builds two levels, a logic node under the parent and a display node below it, with named
// attachment points under the display node. All start with no offset, no rotation and unit scale.
void UIActorModel::CreateNewModel(engine::Transform& parent) {
  engine::Node& logic = engine::World::Current().CreateNode("Model", &parent);
  ResetLocal(logic.GetTransform());
  engine::Node& display = engine::World::Current().CreateNode("", &logic.GetTransform());
  ResetLocal(display.GetTransform());
  ZavUtil::SetLayer(&logic, GameLayer::UIActorLayer());
  for (const char* name : {"DM_ACTOR_S_ROOT", "DM_ACTOR_S_ROOT_HORSE", "DM_ACTOR_S_BREAST", "DM_ACTOR_S_HEAD"}) {
    engine::Node& point = engine::World::Current().CreateNode(name, &display.GetTransform());
    ResetLocal(point.GetTransform());
    // The points are created after the SetLayer call on the logic node, so each one needs its
    // layer set here.
    point.SetLayer(GameLayer::UIActorLayer());
  }
  InitWithoutEntity(logic, display);
  SetAnimator(AddCmpt<ActorAnimator>());
  // Set before the loop, because the flag is passed on to each AddModel call.
  Display()->DisplayInfo().IsShowInUI = true;
  for (ModelType type : kParts) Display()->AddModel(type, Display()->DisplayInfo().IsShowInUI);
  // The model starts hidden; nothing in this constructor shows it again.
  SetVisible(false);
}

void UIActorModel::UpdateDisplayInfo(int32_t bodyType, uint32_t clothId, uint32_t weaponID, uint32_t horseID,
                                     uint32_t equipSuitStarLv, uint32_t wingID, uint32_t faBaoIDLeft,
                                     uint32_t faBaoIDRight, bool showModelSceneEffect) {
  if (Display() == nullptr) return;
  if (Animator()) Animator()->SetBool(AnimatorParamDefine::Show(), true);
  // Stored before the display info changes, so a part shown as a result of the change is handled
  // with the new setting.
  m_showSceneEffect = showModelSceneEffect;
  Display()->DisplayInfo().SetPlayerDisplay(bodyType, clothId, weaponID, horseID, equipSuitStarLv, wingID, faBaoIDLeft,
                                            faBaoIDRight);
  // Comes last because it reads the horse id that SetPlayerDisplay has just been given.
  ResetMountAnimation();
}

// Shows a model by its single id. The mount pose is not reset here; that happens in
// UpdateUISceneEffect when the body is shown.
void UIActorModel::UpdateDisplayInfo(uint32_t modelID, bool showIdle1, bool showModelSceneEffect) {
  if (Display() == nullptr) return;
  if (Animator()) Animator()->SetBool(AnimatorParamDefine::Show(), showIdle1);
  m_showSceneEffect = showModelSceneEffect;
  Display()->DisplayInfo().SetMonsterDisplay(modelID);
}

// Replaces the floating companion. The old one is destroyed before the lookup, so an id without a
// spirit row or an activation item simply leaves no companion. The picture is the icon of the item
// that activates the spirit.
void UIActorModel::SetSpiritID(uint32_t spiritID) {
  m_spiritID = spiritID;
  if (Display() != nullptr) Display()->DisplayInfo().SetSpiritID(spiritID);
  DestroySpirit();
  const ResDef::SpiritBaseConfig* base = SpiritConfigMgr::Instance().GetSpiritBaseConfig(spiritID);
  const ResDef::GoodsConfig* goods =
      base == nullptr ? nullptr : ItemConfigMgr::Instance().GetGoodsConfig(base->ActivateItemID);
  if (goods == nullptr || LogicObj() == nullptr) return;
  engine::Node& node = engine::World::Current().CreateNode("SpiritCompanion", &LogicObj()->GetTransform());
  node.GetTransform().SetLocalPose(engine::Vec3(kSpiritX, kSpiritY, 0), engine::Quat(1, 0, 0, 0), engine::Vec3(1));
  node.SetLayer(GameLayer::UIActorLayer());
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer.SetSize({kSpiritSize, kSpiritSize});
  renderer.SetSortingOrder(kSpiritOrder);
  UISpriteHelper::Instance().SetSprite(renderer, goods->IconName_Man);
  // The height swings between 1.45 and 1.45 + 0.12 = 1.57, relative to the logic node.
  engine::Tween::MoveLocalY(node, kSpiritY + kSpiritDrift, kSpiritDriftTime)
      .SetEase(engine::Ease::InOutSine)
      .SetPingPong();
  m_spiritGo = &node;
}

// Clearing the reference makes a second call do nothing, so both SetSpiritID and OnDestroy can
// call this freely.
void UIActorModel::DestroySpirit() {
  if (m_spiritGo) engine::World::Current().Destroy(*m_spiritGo);
  m_spiritGo = nullptr;
}

engine::Node* UIActorModel::GetModelGo(ModelType type) const {
  return Display() != nullptr ? Display()->GetModelGo(type) : nullptr;
}

void UIActorModel::ResetHorseModelOffset() {
  // The cast gives null when there is no horse part or it is of another type, and the method then
  // changes nothing.
  auto* horse = Display() ? dynamic_cast<ActorHorseModel*>(Display()->GetModel(ModelType::HorseModelType)) : nullptr;
  if (!horse) return;
  horse->ResetUiPos();
  horse->ResetUiScale();
}

void UIActorModel::UpdateUISceneEffect(int32_t type) {
  const auto shown = static_cast<ModelType>(type);
  ResetHorseModelOffset();
  // A body or a mount made anew takes the pose of the parts shown now: a rider sits in every window that shows him.
  if (shown == ModelType::MainModelType || shown == ModelType::HorseModelType) ResetMountAnimation();
  // A new body clears the effects whoever owns them; another part clears only its own. With wing
  // effects on show, a new horse leaves them alone and the check below returns, while a new body
  // removes them and may claim the place.
  if (shown == ModelType::MainModelType || shown == curSceenEffectType) DeleteSceneEffect();
  if (!m_showSceneEffect || Display() == nullptr || curSceenEffectType != ModelType::MaxModelType) return;
  const ActorDisplayInfo& info = Display()->DisplayInfo();
  switch (shown) {
    case ModelType::MainModelType:
      // Only body effects are sorted behind the model; horse and wing effects keep the order they
      // were created with.
      ShowSceneEffects(shown, SceneEffectIds(info.BodyModelConfig), true);
      break;
    case ModelType::HorseModelType:
      ShowSceneEffects(shown, SceneEffectIds(info.HorseModelConfig), false);
      break;
    case ModelType::WingModelType:
      ShowSceneEffects(shown, SceneEffectIds(info.WingModelCfg), false);
      break;
    default:
      break;
  }
}

// Creates an effect for each nonzero id. Ownership is taken inside the loop, after the zero check:
// ids {0, 12} make one effect and claim the place for this part, while {0, 0} claim nothing and
// leave it open for another part.
void UIActorModel::ShowSceneEffects(ModelType type, const std::vector<uint32_t>& ids, bool sortBehind) {
  for (uint32_t id : ids) {
    if (id == 0) continue;
    curSceenEffectType = type;
    UIEffectGo* effect =
        UIEffectHelper::CreateUIEffectGoById(id, m_sceneEffectRoot ? &m_sceneEffectRoot->GetTransform() : nullptr);
    m_sceneEffect.push_back(effect);
    // An effect that was not made or is already gone stays in the list but gets no layer or order;
    // DeleteSceneEffect checks again before destroying it.
    if (!sortBehind || !UIEffectHelper::IsAlive(effect)) continue;
    effect->SetLayer(GameLayer::UILayer());
    effect->AddEffectSortingLayer(kBodyEffectOrder);
  }
}

// Goes from the newest effect to the oldest. Resetting curSceenEffectType is what lets the next
// part show its effects, since UpdateUISceneEffect returns early while an owner is set.
void UIActorModel::DeleteSceneEffect() {
  for (auto it = m_sceneEffect.rbegin(); it != m_sceneEffect.rend(); ++it) {
    if (UIEffectHelper::IsAlive(*it)) UIEffectHelper::DestroyGoUiEffect(*it);
  }
  m_sceneEffect.clear();
  curSceenEffectType = ModelType::MaxModelType;
}

void UIActorModel::ShowLoadingEffect() {
  if (UIEffectHelper::IsAlive(m_loadingEffect)) m_loadingEffect->SetActive(true);
}

void UIActorModel::HideLoadingEffect() {
  if (UIEffectHelper::IsAlive(m_loadingEffect)) m_loadingEffect->SetActive(false);
}

void UIActorModel::OnModelLoadStateChg(bool isLoading) {
  if (isLoading) {
    ShowLoadingEffect();
  } else {
    HideLoadingEffect();
  }
}

// Releases what this class created itself before the base Destroy() runs. The effects go before
// the root they hang under, and the spirit before the model it is attached to. The destructor is
// defaulted, so this method has to be called for the cleanup to happen.
void UIActorModel::OnDestroy() {
  if (UIEffectHelper::IsAlive(m_loadingEffect)) UIEffectHelper::DestroyGoUiEffect(m_loadingEffect);
  m_loadingEffect = nullptr;
  DeleteSceneEffect();
  DestroySpirit();
  if (m_sceneEffectRoot) engine::World::Current().Destroy(*m_sceneEffectRoot);
  Destroy();
}

void UIActorModel::ResetMountAnimation() {
  if (Display() == nullptr || Animator() == nullptr) return;
  const ActorDisplayInfo& info = Display()->DisplayInfo();
  // The horse id decides, not whether a horse model has loaded. Any nonzero id gives both mount
  // layers weight 1 and sets the Mount flag; id 0 gives weight 0 and clears it.
  const int32_t mounted = info.Source().m_horseID != 0 ? 1 : 0;
  ActorAnimator& animator = *Animator();
  animator.SetLayerWeight(static_cast<int32_t>(ActorAnimLayer::MountLayer), mounted);
  animator.SetLayerWeight(static_cast<int32_t>(ActorAnimLayer::HorseLayer), mounted);
  animator.SetBool(AnimatorParamDefine::Mount(), mounted != 0);
  animator.SetInteger(AnimatorParamDefine::MountIndex(), static_cast<int32_t>(info.MountIndex));
}

}  // namespace LumoGame
