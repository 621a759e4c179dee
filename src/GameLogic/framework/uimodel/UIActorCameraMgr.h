#pragma once

// The window manager's registry of live model widgets: it names the topmost one and keeps the shared
// "UIActorConfigRoot" object on while any model widget is registered. Models draw in their windows' order, so
// there is no camera of their own.

#include <vector>

#include "Engine/scene/Node.h"
#include "Support/Ref.h"

namespace LumoGame {

class UIActorWidget;
class UIManager;

class UIActorCameraMgr {
 public:
  explicit UIActorCameraMgr(UIManager& uiMgr) : m_uiMgr(&uiMgr) {}

  void RegUIActorModel(UIActorWidget* actorWidget);
  void UnRegUIActorModel(UIActorWidget* widget);
  // Orders the widgets hidden windows first, then inactive objects, then by window order; the last is current.
  void RefreshUIActorCam();
  void LateUpdate();
  void SwitchCameraVisible(bool visible);
  void ResetCamera() { SwitchCameraVisible(false); }
  void SetCurrWidget(UIActorWidget* widget) { m_currWidget = widget; }
  void Create() { m_created = true; }
  void DestroyCamera() { m_created = false; }
  void OnWindowVisibleChanged() {}
  void CheckShadowCaster() {}

  engine::Transform* ActorConfigRoot();
  UIActorWidget* CurrWidget() const { return m_currWidget; }
  bool DirtyRefresh() const { return m_dirtyRefresh; }
  size_t WidgetCount() const { return m_listActorWidget.size(); }

 private:
  std::vector<UIActorWidget*> m_listActorWidget;
  std::vector<UIActorWidget*> m_listMonsterWidget;
  UIManager* m_uiMgr = nullptr;
  lumo::Ref<engine::Node> m_uiActorConfigRoot;
  bool m_created = false;
  UIActorWidget* m_currWidget = nullptr;
  bool m_dirtyRefresh = false;
};

}  // namespace LumoGame
