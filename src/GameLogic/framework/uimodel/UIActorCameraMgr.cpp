/*
 * Keeps a list of live model widgets and picks the topmost as current. Registering only marks the
 * list dirty, so several registrations in a frame cost one sort in LateUpdate, while unregistering
 * refreshes at once. The refresh also switches the shared root on or off.
 */
#include "GameLogic/framework/uimodel/UIActorCameraMgr.h"

#include <algorithm>

#include "Engine/scene/World.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"

namespace LumoGame {

namespace {

// The defaulted comparison goes through the fields in declaration order, so their order is the
// priority. An active widget in a visible window with order 1 ranks above one in a hidden window
// with order 50.
struct WidgetRank {
  bool windowVisible;
  bool active;
  int32_t order;
  auto operator<=>(const WidgetRank&) const = default;
};

WidgetRank RankOf(const UIActorWidget& widget) {
  const UIWindow* window = widget.OwnerWindow();
  const engine::Node* node = widget.gameObject();
  return {window != nullptr && window->Visible(), node != nullptr && node->ActiveInHierarchy(),
          window != nullptr ? window->SortingOrder() : 0};
}

}  // namespace

void UIActorCameraMgr::RegUIActorModel(UIActorWidget* actorWidget) {
  if (actorWidget == nullptr) return;
  // A second registration adds no entry but still asks for a refresh.
  if (std::find(m_listActorWidget.begin(), m_listActorWidget.end(), actorWidget) == m_listActorWidget.end())
    m_listActorWidget.push_back(actorWidget);
  m_dirtyRefresh = true;
}

void UIActorCameraMgr::UnRegUIActorModel(UIActorWidget* widget) {
  std::erase(m_listActorWidget, widget);
  // Refreshing now rather than in LateUpdate keeps m_currWidget from pointing at the removed
  // widget.
  RefreshUIActorCam();
}

void UIActorCameraMgr::LateUpdate() {
  if (m_dirtyRefresh) RefreshUIActorCam();
}

void UIActorCameraMgr::RefreshUIActorCam() {
  m_dirtyRefresh = false;
  m_currWidget = nullptr;
  if (m_listActorWidget.empty()) {
    SwitchCameraVisible(false);
    return;
  }
  // Equal ranks keep their order in the list, so among equals at the top the later entry becomes
  // current.
  std::stable_sort(m_listActorWidget.begin(), m_listActorWidget.end(),
                   [](const UIActorWidget* a, const UIActorWidget* b) { return RankOf(*a) < RankOf(*b); });
  m_currWidget = m_listActorWidget.back();
  SwitchCameraVisible(true);
}

void UIActorCameraMgr::SwitchCameraVisible(bool visible) {
  m_created = visible;
  if (engine::Transform* root = ActorConfigRoot()) root->GetNode().SetActive(visible);
}

engine::Transform* UIActorCameraMgr::ActorConfigRoot() {
  // The root is made on first use, even when that use is to hide it, and is marked persistent.
  if (!m_uiActorConfigRoot) {
    engine::Node& root = engine::World::Current().CreateNode("UIActorConfigRoot");
    root.GetTransform().SetPosition(engine::Vec3(0));
    root.GetTransform().SetRotation(engine::Quat(1, 0, 0, 0));
    engine::World::Current().MarkPersistent(root);
    m_uiActorConfigRoot = &root;
  }
  return &m_uiActorConfigRoot->GetTransform();
}

}  // namespace LumoGame
