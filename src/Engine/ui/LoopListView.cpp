/*
 * Keeps a short run of rows in a deque, with their index, length and offset from the content's
 * start, and refits that run to the view in UpdateRows. Offsets count from the first live row, so
 * when a row joins or leaves at the front, the other offsets and the content's position change by
 * the same step and nothing appears to move. MakeRow fills and measures a row, Recycle pools it,
 * and Place writes the offsets to the rectangles. A jump or refresh recycles everything and builds
 * outwards from one row. InitListView has to come first: without a row callback, updates and jumps
 * return at once.
 */
#include "Engine/ui/LoopListView.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Layout.h"

namespace engine::ui {

int64_t LoopListItem::ItemId() const { return GetNode().InstanceId(); }

ScrollRect& LoopListView::Scroll() const { return GetNode().GetOrAddComponent<ScrollRect>(); }

void LoopListView::SetPadding(float top, float bottom) {
  padStart_ = top;
  padEnd_ = bottom;
}

void LoopListView::AddTemplate(Node& templateNode) {
  templateNode.SetActive(false);
  // Adding a second template under the same name replaces the first; rows already pooled under
  // that name stay in the pool.
  templates_.value[templateNode.Name()] = lumo::Ref<Node>(&templateNode);
}

// The count is only an upper bound: once a callback has returned null, `knownEnd_` cuts the list
// short. With a count of 1000 and a null at 40, index 39 exists and 40 does not.
bool LoopListView::HasIndex(int64_t index) const {
  return index >= 0 && index < count_ && (knownEnd_ < 0 || index < knownEnd_);
}

float LoopListView::Extent(const RectTransform& rect) const {
  return axis_ == Axis::Vertical ? rect.GetRect().h : rect.GetRect().w;
}

float LoopListView::ViewSize() const { return Extent(Scroll().Viewport()); }

float LoopListView::ScrollAmount() const {
  RectTransform* content = Scroll().Content();
  if (content == nullptr) {
    return 0;
  }
  // Content moves up (+y) in a vertical list and left (-x) in a horizontal one as the user scrolls
  // on, so the sign flips to make "further on" positive for both axes.
  return axis_ == Axis::Vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

void LoopListView::Shift(float amount) {
  Scroll().ShiftContent(axis_ == Axis::Vertical ? Vec2(0, amount) : Vec2(-amount, 0));
}

void LoopListView::InitListView(int count, GetItem onGetItem) {
  ScrollRect& scroll = Scroll();
  RectTransform* content = scroll.Content();
  if (content == nullptr) {
    Log::Error("LoopListView: the scroll view has no content");
    return;
  }
  if (templates_->empty()) {
    Node& node = content->GetNode();
    std::vector<Node*> children;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
      children.push_back(node.Child(i));
    }
    for (Node* child : children) {
      AddTemplate(*child);
    }
  }
  // Anchors and pivot sit on the content's leading edge, so its anchored position is the scroll
  // distance itself, which is what ScrollAmount reads.
  bool vertical = axis_ == Axis::Vertical;
  content->SetAnchors(vertical ? Vec2(0, 1) : Vec2(0, 0), vertical ? Vec2(1, 1) : Vec2(0, 1));
  content->SetPivot(vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
  content->SetAnchoredPosition({0, 0});
  // The content spans the view across the list.
  Vec2 delta = content->SizeDelta();
  delta[vertical ? 0 : 1] = 0;
  content->SetSizeDelta(delta);
  scroll.SetHorizontal(!vertical);
  scroll.SetVertical(vertical);
  // The callback is still unset only on the first start, so starting the list again does not add a
  // second listener.
  if (!onGetItem_.IsValid()) {
    scroll.OnValueChanged().AddListener({this, [this](Vec2) { UpdateRows(); }});
  }
  onGetItem_ = std::move(onGetItem);
  RecycleAll();
  count_ = count;
  knownEnd_ = -1;
  scroll.StopMovement();
  UpdateRows();
}

Node* LoopListView::NewListViewItem(std::string_view name) {
  auto found = templates_->find(std::string(name));
  if (found == templates_->end() || found->second.Get() == nullptr) {
    Log::Errorf("LoopListView: no row template named \"{0}\"", name);
    return nullptr;
  }
  auto& pool = pool_.value[std::string(name)];
  // A pooled node may have been destroyed meanwhile; such entries are dropped until a live one
  // turns up or the pool is empty.
  while (!pool.empty()) {
    lumo::Ref<Node> pooled = pool.back();
    pool.pop_back();
    if (Node* node = pooled.Get()) {
      node->SetActive(true);
      return node;
    }
  }
  RectTransform* content = Scroll().Content();
  Node& clone = GetWorld().Clone(*found->second, content != nullptr ? &content->GetTransform() : nullptr);
  clone.SetName(found->second->Name());
  auto& item = clone.GetOrAddComponent<LoopListItem>();
  // Recycle files the row under this name, so it must be the name asked for here or later requests
  // would miss the pooled row.
  item.templateName_ = std::string(name);
  clone.SetActive(true);
  return &clone;
}

bool LoopListView::MakeRow(int index, bool atFront) {
  Node* node = nullptr;
  Guarded("LoopListView row", [&] { node = onGetItem_(*this, index); });
  if (node == nullptr) {
    // A null row fixes the end at the lowest index that gave one, which stops UpdateRows from
    // asking for it again until the count is set anew.
    knownEnd_ = knownEnd_ < 0 ? index : std::min(knownEnd_, index);
    return false;
  }
  auto& item = node->GetOrAddComponent<LoopListItem>();
  item.index_ = index;
  RectTransform& rect = RectTransform::Of(*node);
  // The row is measured before its anchors change. On the list axis the new anchors coincide, so a
  // size delta equal to the measured size keeps that length, while across the list a delta of 0
  // makes the row span the content.
  LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  float size = Extent(rect);
  bool vertical = axis_ == Axis::Vertical;
  rect.SetAnchors(vertical ? Vec2(0, 1) : Vec2(0, 0), vertical ? Vec2(1, 1) : Vec2(0, 1));
  rect.SetPivot(vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
  Vec2 delta = rect.SizeDelta();
  delta[vertical ? 0 : 1] = 0;
  delta[vertical ? 1 : 0] = size;
  rect.SetSizeDelta(delta);
  auto& rows = rows_.value;
  if (atFront) {
    // The new row takes the `padStart_` slot and the others move along by its size plus spacing.
    // The content shifts by the same step: with size 100 and spacing 10, a row at offset 0 goes to
    // 110 and a scroll of -5 becomes 105, so it stays put on screen.
    float step = size + spacing_;
    for (Row& r : rows) {
      r.offset += step;
    }
    rows.push_front(Row{lumo::Ref<Node>(node), index, size, padStart_});
    Shift(step);
  } else {
    float offset = rows.empty() ? padStart_ : rows.back().offset + rows.back().size + spacing_;
    rows.push_back(Row{lumo::Ref<Node>(node), index, size, offset});
  }
  return true;
}

void LoopListView::Recycle(Row& row) {
  Node* node = row.node.Get();
  if (node == nullptr) {
    return;
  }
  node->SetActive(false);
  auto* item = node->GetComponent<LoopListItem>();
  pool_.value[item != nullptr ? item->TemplateName() : node->Name()].push_back(row.node);
}

void LoopListView::RecycleAll() {
  for (Row& row : rows_.value) {
    Recycle(row);
  }
  rows_->clear();
}

// Pixels of slack between taking a row out and putting it back, against rounding at the edge.
constexpr float kHysteresis = 0.5f;

void LoopListView::UpdateRows() {
  // The row callback may lead back here while rows are being made; `updating_` turns that call
  // away, since the loops below are still working on the same deque.
  if (updating_ || !onGetItem_.IsValid() || Scroll().Content() == nullptr) {
    return;
  }
  updating_ = true;
  auto& rows = rows_.value;
  std::erase_if(rows, [](const Row& r) { return r.node.Get() == nullptr; });
  if (rows.empty() && HasIndex(0)) {
    MakeRow(0, false);
  }
  float view = ViewSize();
  // Taking out or adding rows at one end can make work at the other, so the passes repeat until
  // one changes nothing. At least one row stays in, which keeps `front()` and `back()` valid.
  for (bool changed = !rows.empty(); changed;) {
    changed = false;
    float scroll = ScrollAmount();
    // Rows wholly before the view go back to the pool, and the rest move up to the content's start; but not
    // while the view reaches past the last row, where an elastic edge will pull them back into sight.
    // A row leaves only when the gap after it is out of sight too, and by more than the hysteresis, so that
    // taking it out never brings the view back in front of the next one (which would add it again, for ever).
    while (rows.size() > 1 && rows.front().offset + rows.front().size + spacing_ + kHysteresis < scroll &&
           rows.back().offset + rows.back().size >= scroll + view) {
      // With size 100 and spacing 10, the row at offset 0 leaves once the scroll passes 110.5. At
      // 111 the next row drops to offset 0 and the scroll to 1, so the loop below does not ask for
      // the old row back.
      float step = rows.front().size + spacing_;
      Recycle(rows.front());
      rows.pop_front();
      for (Row& r : rows) {
        r.offset -= step;
      }
      Shift(-step);
      scroll -= step;
      changed = true;
    }
    while (scroll < rows.front().offset && HasIndex(rows.front().index - 1) && MakeRow(rows.front().index - 1, true)) {
      scroll = ScrollAmount();
      changed = true;
    }
    // The mirror case at the far end: the row before this one ends `spacing_` ahead of it, still
    // beyond the view by more than the hysteresis, so the fill loop below has no reason to add
    // this one again.
    while (rows.size() > 1 && rows.back().offset - spacing_ - kHysteresis > scroll + view &&
           rows.front().offset <= scroll) {
      Recycle(rows.back());
      rows.pop_back();
      changed = true;
    }
    while (rows.back().offset + rows.back().size < scroll + view && HasIndex(rows.back().index + 1) &&
           MakeRow(rows.back().index + 1, false)) {
      changed = true;
    }
  }
  Place();
  updating_ = false;
}

// The content is only as long as the rows that exist now plus padding, whatever the count. Offsets
// grow downwards while y grows upwards, hence the minus sign.
void LoopListView::Place() {
  RectTransform* content = Scroll().Content();
  const auto& rows = rows_.value;
  bool vertical = axis_ == Axis::Vertical;
  float end = padStart_;
  for (const Row& row : rows) {
    if (Node* node = row.node.Get()) {
      RectTransform::Of(*node).SetAnchoredPosition(vertical ? Vec2(0, -row.offset) : Vec2(row.offset, 0));
    }
    end = row.offset + row.size;
  }
  content->SetSizeWithCurrentAnchors(axis_, end + padEnd_);
}

void LoopListView::SetListItemCount(int count, bool resetPosition) {
  count_ = std::max(0, count);
  knownEnd_ = -1;
  if (resetPosition || rows_->empty()) {
    MovePanelToItemIndex(0, 0);
    return;
  }
  RefreshAllShownItem();
}

void LoopListView::RefreshAllShownItem() {
  auto& rows = rows_.value;
  if (rows.empty()) {
    UpdateRows();
    return;
  }
  int first = rows.front().index;
  // Taken before the rows are recycled, so the first row comes back at the same distance from the
  // view's top. Offset 10 at scroll 60 gives -50, and the jump then sets the scroll to 10 + 50 =
  // 60.
  float offsetInView = rows.front().offset - ScrollAmount();
  MovePanelToItemIndex(first, offsetInView);
}

void LoopListView::MovePanelToItemIndex(int index, float offset) {
  if (!onGetItem_.IsValid() || Scroll().Content() == nullptr) {
    return;
  }
  ScrollRect& scroll = Scroll();
  scroll.StopMovement();
  RecycleAll();
  int last = knownEnd_ >= 0 ? std::min(count_, knownEnd_) - 1 : count_ - 1;
  index = std::clamp(index, 0, std::max(0, last));
  RectTransform* content = scroll.Content();
  auto setScroll = [&](float amount) {
    Vec2 p = content->AnchoredPosition();
    p[axis_ == Axis::Vertical ? 1 : 0] = axis_ == Axis::Vertical ? amount : -amount;
    content->SetAnchoredPosition(p);
  };
  setScroll(0);
  // A row past the end steps back to the last one there is.
  while (index >= 0 && HasIndex(index) && !MakeRow(index, false)) {
    --index;
  }
  if (rows_->empty()) {
    Place();
    return;
  }
  // The only row now sits at `padStart_`, so this scroll puts it `offset` below the view's top.
  // UpdateRows then fills in the neighbours on both sides.
  setScroll(padStart_ - offset);
  UpdateRows();
  // At the end, the last row sits at the bottom of the view rather than leaving a gap below it.
  const Row& back = rows_->back();
  // With the end at 500, a view of 300 and a scroll of 350, the scroll goes back to 200 and
  // UpdateRows adds the rows that come into sight above. A list shorter than the view would get a
  // negative scroll, so it is set to 0 and starts at the top.
  float end = back.offset + back.size + padEnd_;
  if (!HasIndex(back.index + 1) && end < ScrollAmount() + ViewSize()) {
    setScroll(end - ViewSize());
    UpdateRows();
    if (rows_->front().index == 0 && ScrollAmount() < 0) {
      setScroll(0);
    }
  }
}

Node* LoopListView::ShownItemByIndex(int index) const {
  for (const Row& row : rows_.value) {
    if (row.index == index) {
      return row.node.Get();
    }
  }
  return nullptr;
}

std::vector<Node*> LoopListView::ShownItems() const {
  std::vector<Node*> out;
  for (const Row& row : rows_.value) {
    if (Node* n = row.node.Get()) {
      out.push_back(n);
    }
  }
  return out;
}

// Running each frame picks up a resized view or a destroyed row even when no scroll event comes.
void LoopListView::LateUpdate() { UpdateRows(); }

void LoopListView::OnDestroy() {
  rows_->clear();
  pool_->clear();
}

}  // namespace engine::ui
