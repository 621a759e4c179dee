// The built templates: every stock part on one screen at two sizes, the sample dialog, the test driver, and where
// every template's shades and scroll views stand and take presses.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Engine/EngineTest.h"
#include "Engine/render/Camera.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"

namespace engine::tpl {
namespace {

class TemplateGalleryTest : public engine::testing::EngineTest {
 protected:
  TemplateGalleryTest() {
    ui::UiScreen::SetSize({750, 1334});
    ui::EventSystem::Current().Reset();
    Node& cameraNode = world.CreateNode("Camera");
    cameraNode.GetTransform().SetPosition({0, 0, -10});
    cameraNode.AddComponent<Camera>().SetBackgroundColor(ColorFromRgb(0x1b2624));
    canvas = &world.CreateNode("Canvas");
    canvas->AddComponent<ui::Canvas>();
    ui::RectTransform::Of(*canvas);
  }

  Node& Open(const char* name) { return library().Instantiate(name, &canvas->GetTransform()); }

  static TemplateLibrary& library() { return TemplateLibrary::Default(); }

  // Fills a task list with `count` rows.
  static void FillTasks(Node& list, int count) {
    auto& view = *list.GetComponent<ui::LoopListView>();
    view.InitListView(count, [](ui::LoopListView& v, int index) -> Node* {
      Node* row = v.NewListViewItem("m_itemTask");
      FindNode(*row, "m_textName").GetComponent<ui::Text>()->SetText("Task " + std::to_string(index + 1));
      FindNode(*row, "m_textDesc")
          .GetComponent<ui::Text>()
          ->SetText(index % 3 == 0 ? "Escort the caravan" : "Gather " + std::to_string(index % 7 + 2) + " jade herbs");
      return row;
    });
  }

  Node* canvas = nullptr;
  engine::testing::UiDriver driver{world};
};

TEST_F(TemplateGalleryTest, EveryTemplateChecksAgainstTheBuiltSprites) {
  ASSERT_TRUE(library().Has("Gallery")) << "the content build made no templates";
  library().Check();
  for (const char* stock :
       {"Screen",    "TabbedScreen", "Dialog",  "TipsPanel", "Card",     "Button",    "CostButton", "Tab",     "Toggle",
        "Bar",       "Input",        "VScroll", "HScroll",   "LoopList", "RewardRow", "TaskRow",    "AttrRow", "RedDot",
        "ModelSlot", "FxDot",        "FxGlow",  "FxFrame",   "FxBurst",  "FxTrail",   "FxFly"}) {
    EXPECT_TRUE(library().Has(stock)) << stock;
  }
}

TEST_F(TemplateGalleryTest, EveryStockPartDrawsAtBothScreenSizes) {
  Node& gallery = Open("Gallery");
  FillTasks(FindNode(gallery, "m_goBody/m_goTasks"), 20);
  driver.Step(20);  // effects under way
  for (glm::ivec2 size : {glm::ivec2(750, 1334), glm::ivec2(1080, 2400)}) {
    auto frame = driver.Screenshot("gallery-" + std::to_string(size.x), size);
    EXPECT_EQ(frame->Width(), size.x);
  }
}

TEST_F(TemplateGalleryTest, DriverTapsTypesAndRefusesHiddenOrCoveredTargets) {
  Open("Gallery");
  driver.Step();
  driver.Tap("Canvas/Gallery/m_goBody/m_toggleMusic");
  EXPECT_TRUE(driver.Find("Canvas/Gallery/m_goBody/m_toggleMusic").GetComponent<ui::Toggle>()->IsOn());
  driver.Tap("Canvas/Gallery/m_goTabs/m_tabRows");
  EXPECT_TRUE(driver.Find("Canvas/Gallery/m_goTabs/m_tabRows").GetComponent<ui::Toggle>()->IsOn());
  driver.Type("Canvas/Gallery/m_goBody/m_inputName", "Qinglong");
  EXPECT_EQ(driver.Find("Canvas/Gallery/m_goBody/m_inputName").GetComponent<ui::InputField>()->GetText(), "Qinglong");

  int clicks = 0;
  auto& start = *driver.Find("Canvas/Gallery/m_goBody/m_btnStart").GetComponent<ui::Button>();
  start.OnClick().AddListener([&clicks] { ++clicks; });
  driver.Tap("Canvas/Gallery/m_goBody/m_btnStart");
  EXPECT_EQ(clicks, 1);

  Node& dialog = Open("SampleListDialog");  // above the gallery, covering the button
  EXPECT_THROW(driver.Tap("Canvas/Gallery/m_goBody/m_btnStart"), engine::testing::DriverError);
  EXPECT_EQ(clicks, 1);
  dialog.SetActive(false);
  driver.Find("Canvas/Gallery/m_goBody/m_btnStart").SetActive(false);
  EXPECT_THROW(driver.Tap("Canvas/Gallery/m_goBody/m_btnStart"), engine::testing::DriverError);
  EXPECT_THROW(driver.Tap("Canvas/Gallery/m_goBody/m_btnNowhere"), engine::testing::DriverError);
  EXPECT_THROW(driver.WaitForText("Canvas/Gallery/m_textTitle", "Never", 5), engine::testing::DriverError);
  driver.WaitForText("Canvas/Gallery/m_goTopBar/m_textTitle", "Gallery", 1);
}

TEST_F(TemplateGalleryTest, SampleDialogShowsAThousandRowListWithFewLiveRows) {
  Node& dialog = Open("SampleListDialog");
  Node& list = FindNode(dialog, "m_goBody/m_goList");
  FillTasks(list, 1000);
  auto& view = *list.GetComponent<ui::LoopListView>();
  driver.Step(2);
  EXPECT_GT(view.ShownItemCount(), 2);
  EXPECT_LE(view.ShownItemCount(), 8);
  for (int i = 0; i < 6; ++i) {
    driver.Drag(list.GetTransform().Path(), {0, 600});
    driver.Step(30);
    EXPECT_LE(view.ShownItemCount(), 8);
  }
  EXPECT_EQ(view.ShownItemByIndex(0), nullptr) << "the drags moved down the list";
  EXPECT_EQ(FindNode(dialog, "m_goTitle/m_textTitle").GetComponent<ui::Text>()->GetText(), "Sect tasks");
  driver.Screenshot("sample-list-dialog");
}

TEST_F(TemplateGalleryTest, AnUnchangedScreenDoesNoLayoutOrTextWork) {
  Node& dialog = Open("SampleListDialog");
  FillTasks(FindNode(dialog, "m_goBody/m_goList"), 30);
  driver.Step(3);
  ui::UiStats::Reset();
  driver.Step(10);
  EXPECT_EQ(ui::UiStats::Get().layoutPasses, 0);
  EXPECT_EQ(ui::UiStats::Get().textLayouts, 0);
  EXPECT_EQ(ui::UiStats::Get().meshRebuilds, 0);
}

// A shade: the dark or see-through button behind a window or panel whose tap closes it, named as one and tinted
// with a colour that lets what is under it show.
bool IsShadeName(const std::string& name) {
  static const std::regex shade("m_btn(\\w*Mask|ClosePanel|CloseTip|CloseReward|SkipAnim)");
  return std::regex_match(name, shade);
}

bool IsShade(const TemplateNode& node) {
  if (!IsShadeName(node.name)) {
    return false;
  }
  auto image = std::ranges::find(node.components, std::string("Image"), &TemplateComponent::type);
  const std::string* colour = image == node.components.end() ? nullptr : image->fields.Find("color");
  return colour != nullptr && colour->size() == 9 && colour->substr(7) != "ff";
}

bool InFlow(const TemplateNode& parent) {
  return parent.Has("row") || parent.Has("col") || parent.Key("grid") != nullptr;
}

bool HasStockButtonSize(const TemplateNode& node) {
  const std::string* w = node.Key("w");
  const std::string* h = node.Key("h");
  return w != nullptr && h != nullptr && *w == "220" && *h == "84";
}

// Buttons below `parent` that are placed by no flow and no `at`, and so sit in the parent's middle at the stock
// button's size: written to cover the parent, they cover a button's box of it.
void StockSizedButtons(const TemplateNode& parent, std::vector<std::string>& out) {
  for (const TemplateNode& child : parent.children) {
    const bool button = std::ranges::any_of(child.components, [](const auto& c) { return c.type == "Button"; });
    if (button && child.Key("at") == nullptr && !InFlow(parent) && HasStockButtonSize(child) &&
        !HasStockButtonSize(parent)) {
      out.push_back(child.file + ":" + std::to_string(child.line) + " " + child.name);
    }
    StockSizedButtons(child, out);
  }
}

void ShadeNames(const TemplateNode& node, std::set<std::string>& out) {
  for (const TemplateNode& child : node.children) {
    if (IsShade(child)) {
      out.insert(child.name);
    }
    ShadeNames(child, out);
  }
}

void Shades(Transform& transform, const std::set<std::string>& names, std::vector<ui::RectTransform*>& out) {
  for (Transform* child : transform.Children()) {
    if (names.contains(child->GetNode().Name())) {
      out.push_back(&ui::RectTransform::Of(child->GetNode()));
    }
    Shades(*child, names, out);
  }
}

TEST_F(TemplateGalleryTest, NoButtonOutOfAFlowTakesTheStockSizeInItsParentsMiddle) {
  std::vector<std::string> found;
  for (const std::string& name : library().Names()) {
    StockSizedButtons(library().Resolved(name), found);
  }
  EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

TEST_F(TemplateGalleryTest, EveryShadeCoversWhatItStandsIn) {
  int shades = 0;
  for (const std::string& name : library().Names()) {
    std::set<std::string> names;
    ShadeNames(library().Resolved(name), names);
    if (names.empty()) {
      continue;
    }
    Node& built = Open(name.c_str());
    driver.Step();
    std::vector<ui::RectTransform*> found;
    Shades(built.GetTransform(), names, found);
    for (ui::RectTransform* shade : found) {
      ++shades;
      Rect own = shade->WorldRect();
      Rect parent = shade->ParentRect()->WorldRect();
      const Rect slack{own.x - 0.5f, own.y - 0.5f, own.w + 1, own.h + 1};
      EXPECT_TRUE(slack.Contains(parent.Min()) && slack.Contains(parent.Max()))
          << name << "/" << shade->GetNode().Name() << ": " << own.w << " x " << own.h << " in " << parent.w << " x "
          << parent.h;
    }
    world.DestroyImmediate(built);
  }
  EXPECT_GT(shades, 20);
}

bool HoldsAScrollView(const TemplateNode& node) {
  return std::ranges::any_of(node.components,
                             [](const auto& c) { return c.type == "ScrollRect" || c.type == "LoopListView"; }) ||
         std::ranges::any_of(node.children, HoldsAScrollView);
}

bool IsUnder(const Node& node, const Node& root) {
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    if (n == &root) {
      return true;
    }
  }
  return false;
}

// Whether a mask above the view cuts the point away, as a strip in a row that its list scrolled out of sight.
bool MaskedAbove(const Node& view, Vec2 point) {
  for (const Node* n = view.Parent(); n != nullptr; n = n->Parent()) {
    const auto* mask = n->GetComponent<ui::RectMask2D>();
    if (mask != nullptr && mask->IsActiveAndEnabled() && !mask->Contains(point)) {
      return true;
    }
  }
  return false;
}

// Where a press at `point` of the view goes, when no row lies under it: empty when the view takes its drag, else
// what takes the press. What is drawn over the whole view is not the view's own doing and is passed over.
std::optional<std::string> GapFault(const ui::ScrollRect& scroll, Vec2 point) {
  const Node& view = scroll.GetNode();
  const Node* content = scroll.Content() != nullptr ? &scroll.Content()->GetNode() : nullptr;
  const std::vector<ui::Graphic*> hits = ui::EventSystem::Current().RaycastAll(point);
  auto own = std::ranges::find_if(hits, [&](ui::Graphic* g) { return IsUnder(g->GetNode(), view); });
  if (own == hits.end()) {
    return hits.empty() ? std::string("nothing") : hits.front()->GetNode().GetTransform().Path();
  }
  Node& hit = (*own)->GetNode();
  if (content != nullptr && &hit != content && IsUnder(hit, *content)) {
    return std::nullopt;  // a row: not a gap
  }
  Node* taker = ui::ExecuteEvents::GetEventHandler(&hit, ui::EventType::Drag);
  if (taker == &view) {
    return std::string();
  }
  return hit.GetTransform().Path() + ", whose drag goes to " +
         (taker != nullptr ? taker->GetTransform().Path() : std::string("nothing"));
}

bool Scrolls(const ui::ScrollRect& scroll) { return scroll.Horizontal() || scroll.Vertical(); }

// Each scroll view that scrolls, shown with what holds it (a template hides the list of a tab not yet chosen).
std::vector<ui::ScrollRect*> ShownScrollViews(Node& built) {
  std::vector<ui::ScrollRect*> views;
  for (ui::ScrollRect* scroll : built.GetComponentsInChildren<ui::ScrollRect>(true)) {
    if (!Scrolls(*scroll)) {
      continue;
    }
    for (Node* n = &scroll->GetNode(); n != nullptr && n != built.Parent(); n = n->Parent()) {
      n->SetActive(true);
    }
    views.push_back(scroll);
  }
  return views;
}

// Presses over a grid of the view's points: the number of gaps that reached the view, or the first that did not.
struct GapProbe {
  int reached = 0;
  std::string fault;
};

GapProbe ProbeGaps(const ui::ScrollRect& scroll) {
  GapProbe probe;
  const Rect view = scroll.Viewport().WorldRect();
  if (view.w < 8 || view.h < 8) {
    return probe;
  }
  for (float fx : {0.1f, 0.5f, 0.9f}) {
    for (float fy : {0.1f, 0.5f, 0.9f}) {
      const Vec2 point{view.x + view.w * fx, view.y + view.h * fy};
      if (MaskedAbove(scroll.GetNode(), point)) {
        continue;
      }
      const std::optional<std::string> fault = GapFault(scroll, point);
      if (fault && !fault->empty()) {
        probe.fault = *fault;
        return probe;
      }
      probe.reached += fault ? 1 : 0;
    }
  }
  return probe;
}

// A drag begun in a gap between a list's rows, or below its last one, scrolls the list: the press lands on a
// graphic of the view's own (the graphic on its node, as the stock lists have, or a viewport's that fills it),
// not on the panel behind it.
TEST_F(TemplateGalleryTest, APressInAGapOfEveryScrollViewReachesTheView) {
  int reached = 0;
  std::vector<std::string> faults;
  for (const std::string& name : library().Names()) {
    if (!HoldsAScrollView(library().Resolved(name))) {
      continue;
    }
    Node& built = Open(name.c_str());
    const std::vector<ui::ScrollRect*> views = ShownScrollViews(built);
    driver.Step();
    for (ui::ScrollRect* scroll : views) {
      const GapProbe probe = ProbeGaps(*scroll);
      reached += probe.reached;
      if (!probe.fault.empty()) {
        faults.push_back(scroll->GetNode().GetTransform().Path() + ": a press lands on " + probe.fault);
      }
    }
    world.DestroyImmediate(built);
  }
  for (const std::string& fault : faults) {
    ADD_FAILURE() << fault;
  }
  EXPECT_GT(reached, 200);
}

}  // namespace
}  // namespace engine::tpl
