#include "ListScrollProbe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/UiCommon.h"
#include "Support/Format.h"
#include "Support/Ref.h"

namespace LumoGame::testing {
namespace {

using engine::ui::EventSystem;
using engine::ui::PointerPhase;
using engine::ui::ScrollRect;

// Window pixels a probe drag moves the finger, and canvas units a wheel step moves a list.
constexpr float kDragPixels = 120;
constexpr int kDragSteps = 6;
constexpr float kWheelStep = 40;
// A list drawn over a button in plain sight is the window's look; one that the player cannot see is a trap.
constexpr float kUnseenAlpha = 0.1f;

struct LongList {
  ScrollRect* scroll;
  int axis;        // 0 across, 1 up and down
  float overflow;  // how much longer than its view the content is
};

std::string PathOf(const engine::Node& node) { return node.GetTransform().Path(); }

bool IsUnder(const engine::Node& node, const engine::Node& root) {
  for (const engine::Node* n = &node; n != nullptr; n = n->Parent()) {
    if (n == &root) return true;
  }
  return false;
}

// Whether a graphic is one of the list's own that lie behind its rows: its node's, or its viewport's.
bool IsBehindTheRows(const ScrollRect& scroll, const engine::Node& graphic) {
  const engine::Node* content = scroll.Content() != nullptr ? &scroll.Content()->GetNode() : nullptr;
  return IsUnder(graphic, scroll.GetNode()) && (content == nullptr || !IsUnder(graphic, *content));
}

bool Encloses(const engine::Rect& outer, const engine::Rect& inner) {
  return outer.x <= inner.x + 0.5f && outer.y <= inner.y + 0.5f && outer.x + outer.w >= inner.x + inner.w - 0.5f &&
         outer.y + outer.h >= inner.y + inner.h - 0.5f;
}

bool OnScreen(glm::vec2 point, glm::vec2 screen) {
  return point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y;
}

// A recycling list's content only spans the rows it shows, never much longer than its view: the rows of its own
// count that lie before or after those are what it hides.
int HiddenRows(const engine::ui::LoopListView& loop) {
  const std::vector<engine::Node*> shown = loop.ShownItems();
  if (shown.empty()) return 0;
  const int end = loop.KnownEnd() >= 0 ? std::min(loop.KnownEnd(), loop.ItemCount()) : loop.ItemCount();
  // An open count with no end met yet says nothing of what follows.
  if (end == std::numeric_limits<int>::max()) return 0;
  const auto index = [](engine::Node* row) { return row->GetComponent<engine::ui::LoopListItem>()->ItemIndex(); };
  return index(shown.front()) + std::max(0, end - 1 - index(shown.back()));
}

// How much longer than its view a recycling list is, its hidden rows taken as long as the shown ones.
float RecyclingOverflow(const engine::ui::LoopListView& loop, float shown, float view) {
  const float row = shown / static_cast<float>(std::max(1, loop.ShownItemCount()));
  return std::max(1.0f, shown - view + row * static_cast<float>(HiddenRows(loop)));
}

std::vector<LongList> FindLongLists(engine::Node& root, glm::vec2 screen,
                                    const std::function<glm::vec2(const engine::Node&)>& windowPoint) {
  engine::ui::LayoutRebuilder::RebuildDirty();
  std::vector<LongList> lists;
  for (ScrollRect* scroll : root.GetComponentsInChildren<ScrollRect>(false)) {
    engine::ui::RectTransform* content = scroll->Content();
    if (!scroll->IsActiveAndEnabled() || content == nullptr || !content->GetNode().ActiveInHierarchy()) continue;
    if (!OnScreen(windowPoint(scroll->Viewport().GetNode()), screen)) continue;
    const engine::Rect view = scroll->Viewport().WorldRect();
    const engine::Rect shown = content->WorldRect();
    if (view.w < 1 || view.h < 1) continue;
    auto* loop = scroll->GetNode().GetComponent<engine::ui::LoopListView>();
    if (loop != nullptr && HiddenRows(*loop) > 0) {
      const int axis = scroll->Vertical() ? 1 : 0;
      const float overflow =
          axis == 1 ? RecyclingOverflow(*loop, shown.h, view.h) : RecyclingOverflow(*loop, shown.w, view.w);
      lists.push_back({scroll, axis, overflow});
      continue;
    }
    // A vertical list is probed up and down, a list of one axis along it.
    if (scroll->Vertical() && shown.h > view.h + 2) {
      lists.push_back({scroll, 1, shown.h - view.h});
    } else if (scroll->Horizontal() && shown.w > view.w + 2) {
      lists.push_back({scroll, 0, shown.w - view.w});
    }
  }
  return lists;
}

// Where a node's top (or left) edge stands in the list's view, in the view's units along the list's axis.
float ViewOffset(const LongList& list, engine::Node& node) {
  const engine::ui::RectTransform& viewport = list.scroll->Viewport();
  const engine::Rect view = viewport.WorldRect();
  const engine::Rect at = engine::ui::RectTransform::Of(node).WorldRect();
  if (list.axis == 1) return (at.y + at.h - view.y - view.h) * viewport.GetRect().h / view.h;
  return (at.x - view.x) * viewport.GetRect().w / view.w;
}

// How far the content stands: its own edge, or for a recycling list, which moves its content back whenever it
// recycles a row, the edge of the first row shown, known by its index.
struct Mark {
  float at = 0;
  int row = -1;
};

engine::ui::LoopListView* Recycling(const LongList& list) {
  auto* loop = list.scroll->GetNode().GetComponent<engine::ui::LoopListView>();
  return loop != nullptr && loop->ShownItemCount() > 0 ? loop : nullptr;
}

Mark MarkOf(const LongList& list) {
  if (engine::ui::LoopListView* loop = Recycling(list)) {
    engine::Node* first = loop->ShownItems().front();
    return {ViewOffset(list, *first), first->GetComponent<engine::ui::LoopListItem>()->ItemIndex()};
  }
  return {ViewOffset(list, list.scroll->Content()->GetNode()), -1};
}

float MovedSince(const LongList& list, const Mark& mark) {
  if (mark.row < 0) return std::abs(ViewOffset(list, list.scroll->Content()->GetNode()) - mark.at);
  engine::ui::LoopListView* loop = Recycling(list);
  engine::Node* row = loop != nullptr ? loop->ShownItemByIndex(mark.row) : nullptr;
  // A row that went out of sight went further than any probe asks.
  return row == nullptr ? std::numeric_limits<float>::infinity() : std::abs(ViewOffset(list, *row) - mark.at);
}

// The finger's way along the list's axis, in window pixels, that brings on what the list hides: up the screen
// while it shows its top, left while it shows its left end.
float FingerWay(const LongList& list) {
  if (engine::ui::LoopListView* loop = Recycling(list)) {
    const bool atStart = loop->ShownItemByIndex(0) != nullptr;
    return atStart ? -1.0f : 1.0f;
  }
  const float n = list.scroll->NormalizedPosition()[list.axis];
  return list.axis == 1 ? (n >= 0.5f ? -1.0f : 1.0f) : (n < 0.5f ? -1.0f : 1.0f);
}

// What a press at the list's middle lands on, when that is not the list or something in it.
std::string Covered(const LongList& list, glm::vec2 point) {
  engine::ui::Graphic* hit =
      EventSystem::Current().Raycast({point.x, static_cast<float>(engine::ui::UiScreen::Size().y) - point.y});
  if (hit == nullptr) return "nothing";
  return IsUnder(hit->GetNode(), list.scroll->GetNode()) ? "" : PathOf(hit->GetNode());
}

void Drag(const ListScrollHost& host, glm::vec2 from, glm::vec2 delta) {
  if (host.drag) {
    host.drag(from, from + delta, kDragSteps);
    return;
  }
  auto& events = EventSystem::Current();
  events.Pointer(0, PointerPhase::Down, from);
  host.step();
  for (int i = 1; i <= kDragSteps; ++i) {
    events.Pointer(0, PointerPhase::Move, from + delta * (static_cast<float>(i) / kDragSteps));
    host.step();
  }
  events.Pointer(0, PointerPhase::Up, from + delta);
  host.step();
}

// One notch, towards the player when `way` is up the screen (negative), as a finger going up brings on what lies
// below.
void Wheel(const ListScrollHost& host, glm::vec2 at, float way) {
  if (host.wheel) {
    host.wheel(at, -way);
    return;
  }
  EventSystem::Current().Scroll(at, {0, way * kWheelStep});
  host.step();
}

// Puts the list back where the mark was taken: a recycling list by its row, as its content holds only those shown.
void PutBack(const LongList& list, const Mark& mark, glm::vec2 normalized) {
  if (engine::ui::LoopListView* loop = Recycling(list); loop != nullptr && mark.row >= 0) {
    loop->MovePanelToItemIndex(mark.row, list.axis == 1 ? -mark.at : mark.at);
  } else {
    list.scroll->SetNormalizedPosition(normalized);
  }
  list.scroll->StopMovement();
}

// Why the list did not follow a drag and a wheel step, or empty when it did.
std::string Probe(const LongList& list, const ListScrollHost& host) {
  if (host.settle) host.settle();
  const glm::vec2 point = host.windowPoint(list.scroll->Viewport().GetNode());
  if (std::string cover = Covered(list, point); !cover.empty()) {
    return "a press in its middle lands on " + cover;
  }
  const glm::vec2 start = list.scroll->NormalizedPosition();
  const float way = FingerWay(list);
  glm::vec2 delta(0);
  delta[list.axis] = way * kDragPixels;
  const Mark before = MarkOf(list);
  const float wanted = 0.5f * std::min(list.overflow, kDragPixels / 2);
  Drag(host, point, delta);
  list.scroll->StopMovement();
  std::string why;
  if (const float moved = MovedSince(list, before); moved < wanted) {
    why = lumo::Format("a drag of {0} moved it {1}", kDragPixels, moved);
  }
  if (why.empty() && list.axis == 1) {
    PutBack(list, before, start);
    host.step();
    if (host.settle) host.settle();
    const Mark wheelBefore = MarkOf(list);
    Wheel(host, point, way);
    list.scroll->StopMovement();
    if (const float moved = MovedSince(list, wheelBefore); moved < 0.5f * std::min(list.overflow, kWheelStep)) {
      why = lumo::Format("a wheel step of {0} moved it {1}", kWheelStep, moved);
    }
  }
  PutBack(list, before, start);
  host.step();
  return why;
}

}  // namespace

// A content that its parent's layout group places is put back wherever the list moves it, long or short.
std::vector<std::string> ContentsPlacedByALayout(engine::Node& root) {
  std::vector<std::string> faults;
  for (ScrollRect* scroll : root.GetComponentsInChildren<ScrollRect>(true)) {
    engine::ui::RectTransform* content = scroll->Content();
    engine::Node* parent = content != nullptr ? content->GetNode().Parent() : nullptr;
    auto* group = parent != nullptr ? parent->GetComponent<engine::ui::LayoutGroup>() : nullptr;
    if (group == nullptr || !group->Enabled()) continue;
    auto* element = content->GetNode().GetComponent<engine::ui::LayoutElement>();
    if (element != nullptr && element->IgnoreLayout()) continue;
    faults.push_back(PathOf(scroll->GetNode()) + ": its content is placed by the layout of " + PathOf(*parent));
  }
  return faults;
}

std::vector<std::string> ListsThatDoNotScroll(engine::Node& root, const ListScrollHost& host) {
  std::vector<std::string> faults = ContentsPlacedByALayout(root);
  for (const LongList& list : FindLongLists(root, host.screen, host.windowPoint)) {
    lumo::Ref<ScrollRect> alive(list.scroll);
    std::string why = Probe(list, host);
    if (!why.empty()) faults.push_back((alive ? PathOf(alive->GetNode()) : std::string("a list")) + ": " + why);
  }
  return faults;
}

std::vector<std::string> ButtonsUnderAList(engine::Node& root,
                                           const std::function<glm::vec2(const engine::Node&)>& windowPoint) {
  engine::ui::LayoutRebuilder::RebuildDirty();
  std::vector<std::string> faults;
  const std::vector<engine::ui::Selectable*> buttons = root.GetComponentsInChildren<engine::ui::Selectable>(false);
  for (ScrollRect* scroll : root.GetComponentsInChildren<ScrollRect>(false)) {
    if (!scroll->IsActiveAndEnabled() || (!scroll->Horizontal() && !scroll->Vertical())) continue;
    const engine::Rect list = engine::ui::RectTransform::Of(scroll->GetNode()).WorldRect();
    for (engine::ui::Selectable* button : buttons) {
      engine::Node& node = button->GetNode();
      const engine::Rect at = engine::ui::RectTransform::Of(node).WorldRect();
      if (!button->IsActiveAndEnabled() || IsUnder(node, scroll->GetNode()) || Encloses(at, list)) continue;
      const glm::vec2 point = windowPoint(node);
      const engine::ui::Graphic* top =
          EventSystem::Current().Raycast({point.x, static_cast<float>(engine::ui::UiScreen::Size().y) - point.y});
      if (top != nullptr && top->Alpha() < kUnseenAlpha && IsBehindTheRows(*scroll, top->GetNode())) {
        faults.push_back(PathOf(node) + " lies under the list " + PathOf(scroll->GetNode()));
      }
    }
  }
  return faults;
}

size_t LongListCount(engine::Node& root, glm::vec2 screen, const std::function<glm::vec2(const engine::Node&)>& point) {
  return FindLongLists(root, screen, point).size();
}

}  // namespace LumoGame::testing
