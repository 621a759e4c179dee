/*
 * Creates effects by id, lists the live ones and keeps their draw order tied to one sorting
 * component. That component is added with the first live effect at the earliest, and until it
 * exists the calls that change or reapply the order do nothing.
 */
#include "GameLogic/framework/ui/effect/UIEffectWidget.h"

#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"

namespace LumoGame {

UIEffectGo* UIEffectWidget::CreateUIEffectGo(engine::Transform* parent, uint32_t effectId, int sortOrder) {
  UIEffectGo* go = UIEffectHelper::CreateUIEffectGoById(effectId, parent, nullptr, false);
  // A handle that is not alive goes back to the caller unlisted and unsorted.
  if (!UIEffectHelper::IsAlive(go)) return go;
  m_listEffect.push_back(go);
  ResetSortingLayer();
  go->CheckClipEffect();
  if (m_sortingLayer == nullptr && gameObject() != nullptr) {
    m_sortingLayer = &gameObject()->GetOrAddComponent<UIEffectSortingLayer>();
    m_sortingLayer->SetSortOrder(sortOrder);
    go->BindSortingLayer(m_sortingLayer);
  }
  return go;
}

void UIEffectWidget::RecoveryUIEffectGo(UIEffectGo* go) {
  if (UIEffectHelper::IsAlive(go)) UIEffectHelper::DestroyGoUiEffect(go);
}

void UIEffectWidget::CheckSortingLayer(int sortOrder) {
  if (m_sortingLayer != nullptr) m_sortingLayer->SetSortOrder(sortOrder);
  ResetSortingLayer();
}

void UIEffectWidget::ChangeSortOrder(int sortOrder) { CheckSortingLayer(sortOrder); }

void UIEffectWidget::ResetSortingLayer() {
  if (m_sortingLayer == nullptr) return;
  // The search starts at the shared component's node, so sorting components on the nodes below are
  // reapplied too, each with its own offset.
  for (auto* sorting : m_sortingLayer->GetNode().GetComponentsInChildren<UIEffectSortingLayer>()) {
    sorting->ResetLayer();
  }
}

}  // namespace LumoGame
