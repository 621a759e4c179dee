#pragma once

// Put an effect's renderers into a window's draw order. `UIEffectSortingLayer` sorts them relative to the
// canvas above (its order plus an offset, so a positive offset draws over the window's graphics and a negative
// one under them); `EffectSortingLayer` sets absolute orders.

#include <string>
#include <vector>

#include "Engine/scene/Component.h"
#include "Support/Ref.h"

namespace engine {
class Renderer;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace LumoGame {

class UIEffectSortingLayer : public engine::Component {
 public:
  static constexpr int kTransparentQueue = 3000;

  int SortOrder() const { return m_sortOrder; }
  void SetSortOrder(int order) { m_sortOrder = order; }
  void ResetLayer();
  void ClearCacheCanvas() { m_cacheCanvas.Reset(); }

 protected:
  void OnEnable() override { ResetLayer(); }
  void Start() override { ResetLayer(); }

 private:
  lumo::Ref<engine::ui::Canvas> m_cacheCanvas;
  int m_sortOrder = 0;
};

class EffectSortingLayer : public engine::Component {
 public:
  using Renderers = std::vector<lumo::Ref<engine::Renderer>>;

  void ResetLayer(bool forceRefreshRenderer = false);
  void ResetLayer(int order, bool forceRefreshRenderer = false);
  void ResetLayer(const Renderers& list) const;
  void ResetLayer(int order, const std::string& sortingLayer, bool forceRefreshRenderer = false);
  static void ResetLayer(const Renderers& list, int order, const std::string& sortingLayer);
  static void AddOrder(const Renderers& list, int order, const std::string& sortingLayer);
  void Destroy() { renderers.clear(); }
  int SortOrder() const { return m_sortOrder; }

 private:
  void RefreshCache(bool force);
  Renderers renderers;
  int m_sortOrder = 0;
};

}  // namespace LumoGame
