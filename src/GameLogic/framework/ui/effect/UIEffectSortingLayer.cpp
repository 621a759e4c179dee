/*
 * Writes sorting orders onto the renderers below a node, in two ways. The canvas-relative
 * component keeps its canvas but gathers the renderers anew on each call, so it has to run again
 * after either order changes. The absolute one works from a renderer list that is filled once and
 * reused until a refresh is forced or the list is cleared.
 */
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"

#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"

namespace LumoGame {

void UIEffectSortingLayer::ResetLayer() {
  if (!m_cacheCanvas) m_cacheCanvas = GetNode().GetComponentInParent<engine::ui::Canvas>();
  engine::ui::Canvas* canvas = m_cacheCanvas.Get();
  if (canvas == nullptr) return;
  // A sorting canvas at order 20 and an offset of -1 give 19.
  int order = canvas->SortingCanvas().SortingOrder() + m_sortOrder;
  for (engine::Renderer* renderer : GetNode().GetComponentsInChildren<engine::Renderer>(true)) {
    if (dynamic_cast<engine::ui::Graphic*>(renderer) != nullptr) continue;  // the window's own graphics
    renderer->SetSortingOrder(order);
    // Lifted into the transparent queue, so that the effect blends over what is behind it.
    if (renderer->RenderQueue() < kTransparentQueue) renderer->SetRenderQueue(kTransparentQueue);
  }
}

void EffectSortingLayer::RefreshCache(bool force) {
  if (!renderers.empty() && !force) return;
  renderers.clear();
  for (engine::Renderer* renderer : GetNode().GetComponentsInChildren<engine::Renderer>(true)) {
    renderers.emplace_back(renderer);
  }
}

void EffectSortingLayer::ResetLayer(bool forceRefreshRenderer) {
  RefreshCache(forceRefreshRenderer);
  ResetLayer(renderers);
}

void EffectSortingLayer::ResetLayer(int order, bool forceRefreshRenderer) {
  m_sortOrder = order;
  ResetLayer(forceRefreshRenderer);
}

void EffectSortingLayer::ResetLayer(const Renderers& list) const {
  for (const auto& renderer : list) {
    if (renderer) renderer->SetSortingOrder(m_sortOrder);
  }
}

// The order given here is not stored: with 5 stored and 9 passed, the renderers go to 9, and a
// later call without an order puts them back to 5.
void EffectSortingLayer::ResetLayer(int order, const std::string& sortingLayer, bool forceRefreshRenderer) {
  RefreshCache(forceRefreshRenderer);
  ResetLayer(renderers, order, sortingLayer);
}

void EffectSortingLayer::ResetLayer(const Renderers& list, int order, const std::string& sortingLayer) {
  for (const auto& renderer : list) {
    if (!renderer) continue;
    if (!sortingLayer.empty()) renderer->SetSortingLayerName(sortingLayer);
    renderer->SetSortingOrder(order);
  }
}

// The shift starts from each renderer's present order, so calls add up: 5 shifted by 2 becomes 7,
// and 9 after a second call.
void EffectSortingLayer::AddOrder(const Renderers& list, int order, const std::string& sortingLayer) {
  for (const auto& renderer : list) {
    if (!renderer) continue;
    if (!sortingLayer.empty()) renderer->SetSortingLayerName(sortingLayer);
    renderer->SetSortingOrder(renderer->SortingOrder() + order);
  }
}

}  // namespace LumoGame
