#pragma once

// A growing list of identical widgets made from one template inside a window. Widgets past the count in use
// are hidden and kept; a hidden one is shown again before any new one is made, and none is ever destroyed.
//
// The window makes the widgets (`CreateWidgetByPrefab<T>(template, parent, visible)`), a widget is shown and
// hidden with `SetActive` and filled with `Refresh(value)`.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace LumoGame {

template <class T, class V, class Window>
class ZavUIPrefabList : public std::vector<T*> {
 public:
  ZavUIPrefabList(Window& parentWindowBase, engine::Transform* parent, engine::Node& prefab)
      : m_window(&parentWindowBase), m_parent(parent), m_template(&prefab) {}

  T* CreateT() { return m_window->template CreateWidgetByPrefab<T>(*m_template, m_parent, true); }

  void AdjustNum(int32_t num, const std::vector<V>* values, bool reverse) {
    auto& widgets = static_cast<std::vector<T*>&>(*this);
    while (m_validCount < num) {
      if (static_cast<size_t>(m_validCount) < widgets.size()) {
        widgets[static_cast<size_t>(m_validCount)]->SetActive(true);
      } else {
        widgets.push_back(CreateT());
      }
      ++m_validCount;
    }
    while (m_validCount > num) {
      --m_validCount;
      widgets[static_cast<size_t>(m_validCount)]->SetActive(false);
    }
    if (values == nullptr) {
      return;
    }
    for (int32_t i = 0; i < num; ++i) {
      int32_t from = reverse ? num - 1 - i : i;
      widgets[static_cast<size_t>(i)]->Refresh(values->at(static_cast<size_t>(from)));
    }
  }
  int32_t ValidCount() const { return m_validCount; }

 private:
  Window* m_window;
  engine::Transform* m_parent;
  engine::Node* m_template;
  int32_t m_validCount = 0;
};

}  // namespace LumoGame
