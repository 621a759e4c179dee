#pragma once

// A recycling list on a scroll view: only the rows in sight exist, and rows leaving the view are reused.
//
// Rows come from templates (the children of the content when the list starts, or added by name) and are
// pooled by template name. The row callback gets an index and returns a filled row made with
// `NewListViewItem`; returning null ends the list there, so the count may be as large as an int goes and
// nothing is ever sized by it. Rows may differ in height; each is measured after it is filled.

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/ui/ScrollRect.h"

namespace engine::ui {

// On each row: which template it came from and which index it shows.
class LoopListItem : public Component {
 public:
  int ItemIndex() const { return index_; }
  const std::string& TemplateName() const { return templateName_; }
  // Stable for the life of the row, through every reuse.
  int64_t ItemId() const;

 private:
  friend class LoopListView;
  int index_ = -1;
  std::string templateName_;
};

class LoopListView : public Component {
 public:
  using GetItem = lumo::Callback<Node*(LoopListView&, int)>;

  // Starts the list with `count` rows (at most; a null row ends it sooner), at the top.
  void InitListView(int count, GetItem onGetItem);
  // A row of the template `name`: a pooled one, or a new copy. Null for an unknown template.
  Node* NewListViewItem(std::string_view name);
  void AddTemplate(Node& templateNode);
  // Changes the count; keeps the rows in place unless `resetPosition`.
  void SetListItemCount(int count, bool resetPosition = true);
  int ItemCount() const { return count_; }
  // Fills every shown row again.
  void RefreshAllShownItem();
  // Shows row `index` `offset` below the top of the view.
  void MovePanelToItemIndex(int index, float offset = 0);
  void SetItemSpacing(float v) { spacing_ = v; }
  void SetPadding(float top, float bottom);
  void SetArrangement(Axis axis) { axis_ = axis; }

  int ShownItemCount() const { return static_cast<int>(rows_->size()); }
  // The shown row of data index `index`, or null when it is not in sight.
  Node* ShownItemByIndex(int index) const;
  std::vector<Node*> ShownItems() const;
  // The end of the list when a row callback returned null; -1 while not known.
  int KnownEnd() const { return knownEnd_; }
  ScrollRect& Scroll() const;

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct Row {
    lumo::Ref<Node> node;
    int index;
    float size;
    float offset;  // from the content's start
  };
  bool HasIndex(int64_t index) const;
  // Asks for and places row `index`; false at the end of the list.
  bool MakeRow(int index, bool atFront);
  void Recycle(Row& row);
  void RecycleAll();
  void UpdateRows();
  void Place();
  float ViewSize() const;
  float ScrollAmount() const;  // how far the content has moved on, from its start
  void Shift(float amount);    // moves the content on by `amount` without a visible scroll
  float Extent(const RectTransform& rect) const;

  GetItem onGetItem_;
  int count_ = 0;
  int knownEnd_ = -1;
  float spacing_ = 0;
  float padStart_ = 0, padEnd_ = 0;
  Axis axis_ = Axis::Vertical;
  Transient<std::deque<Row>> rows_;
  Transient<std::unordered_map<std::string, lumo::Ref<Node>>> templates_;
  Transient<std::unordered_map<std::string, std::vector<lumo::Ref<Node>>>> pool_;
  bool updating_ = false;
};

}  // namespace engine::ui
