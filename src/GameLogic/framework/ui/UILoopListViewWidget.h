#pragma once

// Item widgets on a recycling list: only the rows in sight exist as nodes, and a recycled row keeps the widget
// it was first bound to.

#include <cstdint>
#include <vector>

#include "Engine/ui/LoopListView.h"
#include "GameLogic/framework/core/ZavDictionary.h"
#include "GameLogic/framework/ui/UIEventItem.h"

namespace LumoGame {

class UILoopItemWidget : public UIEventItem<UILoopItemWidget> {
 public:
  engine::ui::LoopListItem* LoopItem() const { return m_loopItem.Get(); }
  void SetLoopItem(engine::ui::LoopListItem* item) { m_loopItem = item; }
  int32_t Index() const { return m_index; }
  virtual void UpdateItem(int32_t index) { m_index = index; }

 private:
  lumo::Ref<engine::ui::LoopListItem> m_loopItem;
  int32_t m_index = 0;
};

template <class T>
class UILoopListViewWidget : public UIWindowWidget {
 public:
  engine::ui::LoopListView* LoopRectView() const { return m_loopRectView.Get(); }

  // An item from the list's template named after T.
  T* CreateItem() { return CreateItem(UIClassName<T>()); }
  T* CreateItem(std::string_view templateName) {
    engine::ui::LoopListView* view = LoopRectView();
    return view == nullptr ? nullptr : ItemOn(view->NewListViewItem(templateName));
  }
  T* CreateItem(engine::Node& templateNode) {
    engine::ui::LoopListView* view = LoopRectView();
    if (view == nullptr) return nullptr;
    view->AddTemplate(templateNode);
    return ItemOn(view->NewListViewItem(templateNode.Name()));
  }
  // Every item widget made so far, in the order they were first made.
  std::vector<T*> GetItemList() {
    std::vector<T*> items;
    for (int32_t i = 0; i < m_itemCache.Count(); ++i) items.push_back(m_itemCache.GetValue(i));
    return items;
  }

 protected:
  void BindMemberProperty() override {
    m_loopRectView = gameObject()->template GetComponent<engine::ui::LoopListView>();
  }
  void OnDestroy() override { m_itemCache.Clear(); }

 private:
  T* ItemOn(engine::Node* node) {
    if (node == nullptr) return nullptr;
    auto key = node->InstanceId();
    if (T** cached = m_itemCache.TryGetValue(key)) return *cached;
    T* item = CreateWidget<T>(node, true);
    if (item == nullptr) return nullptr;
    item->SetLoopItem(node->template GetComponent<engine::ui::LoopListItem>());
    m_itemCache.Add(key, item);
    return item;
  }

  lumo::Ref<engine::ui::LoopListView> m_loopRectView;
  ZavDictionary<int64_t, T*> m_itemCache;
};

}  // namespace LumoGame
