#pragma once

// The window whose own code runs now: its creation and that of its pages, or the callback that opened it. What it
// asks of the server then is asked to fill it, so that the request layer can tell, when it must ask again, whether
// the window still stands.

#include "Support/Ref.h"

namespace LumoGame {

class UIWindowBase;

class ActingWindow {
 public:
  explicit ActingWindow(UIWindowBase* element);
  ~ActingWindow();
  ActingWindow(const ActingWindow&) = delete;
  ActingWindow& operator=(const ActingWindow&) = delete;

  // The top window of the innermost element acting, or an empty handle when no window's code runs.
  static lumo::Ref<lumo::Tracked> Current();

 private:
  lumo::Ref<UIWindowBase> m_outer;
  static lumo::Ref<UIWindowBase>& Innermost();
};

}  // namespace LumoGame
