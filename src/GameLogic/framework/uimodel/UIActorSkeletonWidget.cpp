/*
 * Loads a skeletal model for a window and keeps it, its effects and its draw order in step.
 * OnCreate prepares the model root and must run before a load, because it hands that root to the
 * inner skeleton widget. A request goes through the config row to an asynchronous load, and
 * OnModelCreated then finishes the node: layer, offset, scale, sorting, callback, effects.
 */
#include "GameLogic/framework/uimodel/UIActorSkeletonWidget.h"

#include "Engine/render/Renderer.h"
#include "Engine/scene/World.h"
#include "GameLogic/combat/battle/actor/ActorModelWidget.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/ui/GameLayer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

UIActorSkeletonWidget::UIActorSkeletonWidget() : m_actorSkeletonWidget(std::make_unique<ActorSkeletonWidget>()) {}

UIActorSkeletonWidget::~UIActorSkeletonWidget() = default;

engine::Node* UIActorSkeletonWidget::SkeletonModel() const { return m_actorSkeletonWidget->SkeletonModel(); }

void UIActorSkeletonWidget::OnCreate() {
  StandModelOnSlot(rectTransform());
  m_modelRootTrans = &Require("UIModelRoot").GetTransform();
  // Multiplies the template's own scale, so a root authored at 1 ends at 100 and one at 0.5 ends
  // at 50.
  m_modelRootTrans->SetLocalScale(m_modelRootTrans->LocalScale() * m_curScale);
  m_modelRootTrans->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  m_actorSkeletonWidget->Init(m_modelRootTrans);
  m_sortingGroup = &gameObject()->GetOrAddComponent<engine::SortingGroup>();
  RefreshSkeletonSorting();
}

void UIActorSkeletonWidget::UpdateDisPlayInfoAsync(uint32_t modelId, std::function<void()> onCreate) {
  // Stored before the row lookup: for an id without a row CurModelId already returns the new id
  // while the former model stays.
  m_curModelId = modelId;
  const ResDef::SkeletonModelConfig* row = ModelConfigMgr::Instance().GetSkeletonModelCfg(modelId);
  if (row == nullptr) return;
  // The old model goes at once; its effects with it.
  DestroyEffect();
  m_actorSkeletonWidget->AsyncCreateModel(
      row, [this, modelId, onCreate = std::move(onCreate)]() mutable { OnModelCreated(modelId, std::move(onCreate)); });
}

void UIActorSkeletonWidget::OnModelCreated(uint32_t modelId, std::function<void()> onCreate) {
  const ResDef::SkeletonModelConfig* row = ModelConfigMgr::Instance().GetSkeletonModelCfg(modelId);
  engine::Node* model = SkeletonModel();
  if (row == nullptr || model == nullptr) return;
  ZavUtil::SetLayer(model, GameLayer::UILayer());
  model->GetTransform().SetLocalPosition(engine::Vec3(row->UIOffsetX, row->UIOffsetY, 0));
  model->GetTransform().SetLocalScale(engine::Vec3(row->UIScale, row->UIScale, 0));
  RefreshSkeletonSorting(true);
  // Runs before the effects exist, so the callback finds the placed model but not its effects.
  if (onCreate) onCreate();
  m_effectID = row->SelfEffectID;
  CreateModelEffect();
}

void UIActorSkeletonWidget::RefreshSkeletonSorting(bool) {
  if (!m_sortingGroup) return;
  UIWindow* window = OwnerWindow();
  // The offset keeps the model just above its window: a window at 2000 gives 2001.
  m_sortingGroup->SetSortingOrder((window != nullptr ? window->SortingOrder() : 0) + m_sortOrder);
}

void UIActorSkeletonWidget::CreateModelEffect() {
  // Clearing first keeps repeated calls from stacking effects; an effect id of 0 then leaves the
  // model bare.
  DestroyEffect();
  engine::Node* model = SkeletonModel();
  if (m_effectID == 0 || model == nullptr) return;
  m_goEffList = ActorModelEffects::CreateFashionKindEffectByEffID(*model, m_effectID, GameLayer::UILayer(), false);
}

void UIActorSkeletonWidget::DestroyEffect() { ActorModelEffects::DestroyEffect(m_goEffList); }

void UIActorSkeletonWidget::OnDestroy() {
  if (m_sortingGroup) engine::Destroy(*m_sortingGroup);
  m_sortingGroup = nullptr;
  m_actorSkeletonWidget->OnDestroy();
  DestroyEffect();
}

}  // namespace LumoGame
