#include "GameLogic/framework/ui/ActingWindow.h"

#include <utility>

#include "GameLogic/framework/ui/UIBase.h"

namespace LumoGame {

lumo::Ref<UIWindowBase>& ActingWindow::Innermost() {
  static lumo::Ref<UIWindowBase> innermost;
  return innermost;
}

ActingWindow::ActingWindow(UIWindowBase* element) : m_outer(std::exchange(Innermost(), element)) {}

ActingWindow::~ActingWindow() { Innermost() = m_outer; }

// A page or a row dies with its window, which may outlive them: the window is what is filled.
lumo::Ref<lumo::Tracked> ActingWindow::Current() {
  UIWindowBase* element = Innermost().Get();
  if (element == nullptr || element->IsDestroyed()) return {};
  while (element->Parent() != nullptr) element = element->Parent();
  return element;
}

}  // namespace LumoGame
