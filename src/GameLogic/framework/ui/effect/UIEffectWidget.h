#pragma once

// A widget that owns effects made by common effect id, with one canvas-relative sorting component on its own
// node shared by all of them; the base of the model widgets.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class ScrollRect;
}

namespace LumoGame {

class UIEffectGo;
class UIEffectSortingLayer;

class UIEffectWidget : public UIWindowWidget {
 public:
  UIEffectGo* CreateUIEffectGo(engine::Transform* parent, uint32_t effectId, int sortOrder = 0);
  // Destroys a live handle; the list keeps it.
  void RecoveryUIEffectGo(UIEffectGo* go);
  void CheckSortingLayer(int sortOrder = 0);
  void ChangeSortOrder(int sortOrder);
  void ResetSortingLayer();
  void SetScrollRect(engine::ui::ScrollRect* scrollRect) { m_scrollRect = scrollRect; }
  UIEffectSortingLayer* SortingLayer() const { return m_sortingLayer; }

 protected:
  void OnSortingOrderChg() override { ResetSortingLayer(); }

  UIEffectSortingLayer* m_sortingLayer = nullptr;
  engine::ui::ScrollRect* m_scrollRect = nullptr;
  std::vector<UIEffectGo*> m_listEffect;
};

}  // namespace LumoGame
