#pragma once

// A window widget that shows a skeletal 2D model by model id, loaded under its "UIModelRoot" child and sorted
// with the window like the actor widget.

#include <cstdint>
#include <functional>
#include <memory>

#include "GameLogic/combat/battle/actor/ActorModelEffects.h"
#include "GameLogic/framework/ui/effect/UIEffectWidget.h"

namespace engine {
class SortingGroup;
}

namespace LumoGame {

class ActorSkeletonWidget;

class UIActorSkeletonWidget : public UIEffectWidget {
 public:
  UIActorSkeletonWidget();
  ~UIActorSkeletonWidget() override;

  // The model arrives on a later frame and replaces a pending load. Nothing happens for a model id without a
  // skeleton model row; the callback then never runs.
  void UpdateDisPlayInfoAsync(uint32_t modelId, std::function<void()> onCreate = {});
  void RefreshSkeletonSorting(bool forceRefreshRenderer = false);
  void CreateModelEffect();
  void DestroyEffect();

  engine::Node* SkeletonModel() const;
  ActorSkeletonWidget& SkeletonWidget() const { return *m_actorSkeletonWidget; }
  uint32_t CurModelId() const { return m_curModelId; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnSortingOrderChg() override { RefreshSkeletonSorting(); }

 private:
  void OnModelCreated(uint32_t modelId, std::function<void()> onCreate);

  uint32_t m_effectID = 0;
  ModelEffectList m_goEffList;
  std::unique_ptr<ActorSkeletonWidget> m_actorSkeletonWidget;
  uint32_t m_curModelId = 0;
  engine::Transform* m_modelRootTrans = nullptr;
  int32_t m_sortOrder = 1;
  float m_curScale = 100;
  lumo::Ref<engine::SortingGroup> m_sortingGroup;
};

}  // namespace LumoGame
