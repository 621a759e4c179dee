/*
 * Loads a skeleton model under the widget's root node, places it by its configuration row and
 * attaches the row's effects to it. OnCreate has to run first, since it finds the root and sets up
 * the sorting group; until then a load request only stores the id. Each load removes the previous
 * model and effects, and OnDestroy releases whatever is left.
 */
#include "GameLogic/uimodel/UIActorSkeletonWidget.h"

#include "Engine/render/Renderer.h"
#include "Engine/scene/World.h"
#include "GameLogic/battle/actor/ActorModelLoader.h"
#include "GameLogic/battle/level/BattleDisplayCfg.h"
#include "GameLogic/core/ZavUtil.h"
#include "GameLogic/resources/ZResources.h"
#include "GameLogic/ui/GameLayer.h"
#include "GameLogic/ui/UIWindow.h"
#include "GameProto/res/Fashion.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

namespace {

// The window effects of a costume effect group, each on its attach point of the model (the model itself when the
// point is missing).
std::vector<lumo::Ref<engine::Node>> CreateFashionKindEffects(engine::Node& model, uint32_t effectId, int layer) {
  std::vector<lumo::Ref<engine::Node>> made;
  auto rows = ModelConfigMgr::Instance().GetFashionKindEffectCfg(effectId, false);
  // An effect id without rows gives an empty list, which the callers treat as nothing to show.
  if (!rows) return made;
  for (const ResDef::FashionKindEffectConfig* row : *rows) {
    engine::Transform* parent = row->Dummy.empty() ? nullptr : model.GetTransform().Find(row->Dummy);
    engine::Node* effect = ZResources::AllocGameObject(row->Path, parent ? parent : &model.GetTransform());
    // One effect that cannot be made is skipped and the others still appear.
    if (effect == nullptr) continue;
    // A scale of 0 or less leaves the effect at the scale it was made with.
    if (row->Scale > 0) effect->GetTransform().SetLocalScale(engine::Vec3(row->Scale));
    ZavUtil::SetLayer(effect, layer);
    made.emplace_back(effect);
  }
  return made;
}

}  // namespace

void UIActorSkeletonWidget::OnCreate() {
  m_modelRootTrans = &Require("UIModelRoot").GetTransform();
  // Multiplies the scale set in the layout instead of replacing it: a root at 1 ends at 100, one
  // at 0.5 at 50.
  m_modelRootTrans->SetLocalScale(m_modelRootTrans->LocalScale() * m_curScale);
  m_modelRootTrans->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  m_sortingGroup = &gameObject()->GetOrAddComponent<engine::SortingGroup>();
  RefreshSkeletonSorting();
}

// The load completes within this call, so `onCreate` runs before it returns. It runs after
// placement and sorting but before the model's effects are made, so it must not count on them.
void UIActorSkeletonWidget::UpdateDisPlayInfoAsync(uint32_t modelId, std::function<void()> onCreate) {
  // Stored before the row is checked, so CurModelId() reports the last id asked for, even if no
  // model came of it.
  m_curModelId = modelId;
  const ResDef::SkeletonModelConfig* row = ModelConfigMgr::Instance().GetSkeletonModelCfg(modelId);
  if (row == nullptr || m_modelRootTrans == nullptr) return;
  // A new load replaces the model of the one before.
  DestroyEffect();
  if (m_model) ActorModelLoader::Destroy(*m_model);
  m_model = ActorModelLoader::Load(row->ModelFile, m_modelRootTrans);
  if (!m_model) return;
  ZavUtil::SetLayer(m_model.Get(), GameLayer::UILayer());
  m_model->GetTransform().SetLocalPosition(engine::Vec3(row->UIOffsetX, row->UIOffsetY, 0));
  m_model->GetTransform().SetLocalScale(engine::Vec3(row->UIScale, row->UIScale, 0));
  RefreshSkeletonSorting(true);
  if (onCreate) onCreate();
  m_effectID = row->SelfEffectID;
  CreateModelEffect();
}

void UIActorSkeletonWidget::RefreshSkeletonSorting(bool) {
  if (!m_sortingGroup) return;
  UIWindow* window = OwnerWindow();
  // The model sorts just above its window: a window at 200 gives 201 with the default m_sortOrder
  // of 1, and no window gives 1.
  m_sortingGroup->SetSortingOrder((window != nullptr ? window->SortingOrder() : 0) + m_sortOrder);
}

void UIActorSkeletonWidget::CreateModelEffect() {
  // Clearing first lets this be called again without stacking a second set of effects.
  DestroyEffect();
  if (m_effectID == 0 || !m_model) return;
  m_goEffList = CreateFashionKindEffects(*m_model, m_effectID, GameLayer::UILayer());
}

void UIActorSkeletonWidget::DestroyEffect() {
  for (lumo::Ref<engine::Node>& effect : m_goEffList) {
    // Effects hang under the model and may already be gone with it; their references then read
    // false and are skipped.
    if (effect) engine::Destroy(*effect);
  }
  m_goEffList.clear();
}

void UIActorSkeletonWidget::OnDestroy() {
  if (m_sortingGroup) engine::Destroy(*m_sortingGroup);
  m_sortingGroup = nullptr;
  if (m_model) ActorModelLoader::Destroy(*m_model);
  m_model = nullptr;
  DestroyEffect();
}

}  // namespace LumoGame
