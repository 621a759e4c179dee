#pragma once

// The short tap effect shown at the pointer on every press, above all windows. The window manager makes it
// once and updates it each frame.

#include "Support/Ref.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace LumoGame {

class UIManager;

class MouseEffectInputMgr {
 public:
  static constexpr const char* kRootPath = "UI/MouseTopRoot";
  static constexpr const char* kEffectPath = "Effect/UI/pingmudianji/eff_ui_dianji";
  static constexpr int kTopSortingOrder = 9999;

  void Init(UIManager& mgr);
  void Update();
  void OnEffectLoaded(engine::Node* effectGo);
  // Above every window's renderers.
  static void UpperSorting(engine::Node& effectGo);
  engine::Node* Effect() const { return m_cursorClickGo.Get(); }
  static bool Enabled() { return m_enableModule; }

 private:
  void UpdateMouseClick();
  static bool PressedThisFrame();

  UIManager* m_mgr = nullptr;
  lumo::Ref<engine::Node> m_cursorClickGo;
  static inline bool m_enableModule = false;
  static inline lumo::Ref<engine::Node> m_curRootTra;
};

}  // namespace LumoGame
