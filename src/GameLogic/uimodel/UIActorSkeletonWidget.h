#pragma once

// A window widget that shows a skeletal 2D model by model id, loaded under its "UIModelRoot" child and sorted
// with the window like the actor widget.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/ui/effect/UIEffectWidget.h"

namespace engine {
class SortingGroup;
}

namespace LumoGame {

class UIActorSkeletonWidget : public UIEffectWidget {
 public:
  // Nothing happens for a model id without a skeleton model row; the callback then never runs.
  void UpdateDisPlayInfoAsync(uint32_t modelId, std::function<void()> onCreate = {});
  void RefreshSkeletonSorting(bool forceRefreshRenderer = false);
  void CreateModelEffect();
  void DestroyEffect();

  engine::Node* SkeletonModel() const { return m_model.Get(); }
  uint32_t CurModelId() const { return m_curModelId; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnSortingOrderChg() override { RefreshSkeletonSorting(); }

 private:
  uint32_t m_effectID = 0;
  std::vector<lumo::Ref<engine::Node>> m_goEffList;
  lumo::Ref<engine::Node> m_model;
  uint32_t m_curModelId = 0;
  engine::Transform* m_modelRootTrans = nullptr;
  int32_t m_sortOrder = 1;
  float m_curScale = 100;
  lumo::Ref<engine::SortingGroup> m_sortingGroup;
};

}  // namespace LumoGame
