#pragma once

// A short tap effect at the pointer on every press, above all windows.

#include "Support/Ref.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace LumoGame {

class UIManager;

class MouseEffectInputMgr : public lumo::Tracked {
 public:
  static constexpr const char* kRootPath = "UI/MouseTopRoot";
  static constexpr const char* kEffectPath = "Effect/UI/pingmudianji/eff_ui_dianji";
  static constexpr int kTopSortingOrder = 9999;

  void Init(UIManager& mgr);
  void Update();
  void OnEffectLoaded(engine::Node* effectGo);
  static void UpperSorting(engine::Node& effectGo);
  void UpdateMouseClick();

  engine::Node* EffectGo() const { return m_cursorClickGo.Get(); }

 private:
  UIManager* m_mgr = nullptr;
  bool m_enableModule = false;
  lumo::Ref<engine::Node> m_curRoot;
  lumo::Ref<engine::Node> m_cursorClickGo;
};

}  // namespace LumoGame
