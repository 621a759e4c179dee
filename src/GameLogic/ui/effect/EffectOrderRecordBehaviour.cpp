/*
 * Records renderer sorting when an effect wakes so it can be restored later, and passes effects
 * with enabled renderers to the mask clipping.
 */
#include "GameLogic/ui/effect/EffectOrderRecordBehaviour.h"

#include "Engine/scene/Node.h"
#include "GameLogic/ui/effect/UIClipEffectMgr.h"

namespace LumoGame {

void EffectOrderRecordBehaviour::Awake() {
  // Starting empty keeps a repeated Awake from recording a renderer twice.
  OriginalSoringInfos.clear();
  for (engine::Renderer* renderer : GetNode().GetComponentsInChildren<engine::Renderer>(true)) {
    // A renderer disabled at this moment is not recorded, so RestoreOrders leaves it alone.
    if (!renderer->Enabled()) continue;
    OriginalSoringInfos.push_back({renderer, renderer->SortingLayerId(), renderer->SortingOrder()});
  }
}

void EffectOrderRecordBehaviour::RestoreOrders() {
  for (auto& info : OriginalSoringInfos) {
    // The reference reads false once its renderer is gone.
    if (!info.Renderer) continue;
    info.Renderer->SetSortingLayerId(info.OriginalLayerID);
    info.Renderer->SetSortingOrder(info.OriginalOrder);
  }
}

void UIParticleMaskBehaviour::Awake() {
  m_masked = 0;
  for (engine::Renderer* renderer : GetNode().GetComponentsInChildren<engine::Renderer>()) {
    if (renderer->Enabled()) ++m_masked;
  }
  if (m_masked > 0) UIClipEffectMgr::Instance().CheckClipEffect(&GetNode());
}

}  // namespace LumoGame
