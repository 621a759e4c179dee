// Widgets: factories and counts, canvases inside windows, the update lists, list items and their bindings, the
// recycling list, and tabs with their pages.

#include <gtest/gtest.h>

#include <tuple>

#include "Engine/core/Time.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/ServerClock.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

// The tests open one host window built from these templates, hang small stub widgets on its nodes,
// and check what the widget framework does with them. The fixture adds the templates before it
// shows the window, since the window is found by its template name. The stubs record what they are
// told in a static counter, a member or the shared page log, and the tests compare those records
// with the expected order of calls. Real pointer input and stepped frames drive the rest, so
// layout, releases and countdowns are checked after the driver has stepped.
constexpr const char* kTemplates = R"(
template WidgetHostUI +Canvas
  m_goGrid row gap=8 at=center,0,300 w=700 h=120
  m_goItem w=100 h=100 proto +Image sprite=card_bg
    m_textName "Item" small center
  m_goCanvasItem w=100 h=100 proto +Canvas order=1205
  m_goList : LoopList at=center,0,-200 w=600 h=500
    m_goContent
      TestRow h=80 row pad=8 +Image sprite=list_row
        m_textName "Row"
  m_goTabs row at=top,0,-60 w=700 h=80 gap=8
  m_goPages at=center,0,0 w=700 h=600
  m_goTopPages at=top,0,-120 w=600 h=400
template TestTab w=160 h=64
  SelectNode +Image sprite=tab_on
    SelectText +Text text=Tab color=ink align=center raycast=no
  NoSelectNode +Image sprite=tab_off
    NoSelectText +Text text=Tab color=paper align=center raycast=no
  m_goRedNote at=topright,0,0 w=24 h=24 hidden +Image sprite=red_dot
template TestPageOne col +Image sprite=panel_light
  m_textName "Page one" h2
template TestPageTwo col +Image sprite=panel_light
  m_textName "Page two" h2
)";

class Item : public UIWindowWidget {
 public:
  static constexpr const char* kName = "Item";
  // Shared by all instances and not reset by the fixture, so a test that counts updates sets it to
  // zero first.
  static inline int updates = 0;

 protected:
  void OnUpdate() override { ++updates; }
};

// Overrides nothing, so it never asks for updates. It has no template name of its own and is made
// from a node that the test passes in.
class Quiet : public UIWindowWidget {};

// Keeps the window order it was last told of, as a model's drawing order does.
class OrderProbe : public UIWindowWidget {
 public:
  // Starts at a value that no window order in these tests takes, so a probe that was never told is
  // told apart from one that was.
  int32_t seen = -1;

 protected:
  // The call carries no order; the probe reads it from the owning window, which must have its new
  // order by then.
  void OnSortingOrderChg() override { seen = OwnerWindow()->SortingOrder(); }
};

// Needs a node its row does not have: its creation throws once it has joined its parent.
class Broken : public UIWindowWidget {
 protected:
  void ScriptGenerator() override { Bind(m_missing, "m_goMissing"); }
  engine::Node* m_missing = nullptr;
};

// The window under each test. It makes the inherited Update public, so that a test can run one
// update pass by itself and read its result.
class HostUI : public UIWindow {
 public:
  static constexpr const char* kName = "WidgetHostUI";
  using UIWindowBase::Update;
};

class TestRow : public UILoopItemWidget {
 public:
  // The name of the row node under m_goContent in the list's template. The binding tests put the
  // same class on a plain grid item instead.
  static constexpr const char* kName = "TestRow";
};

class ListWidget : public UILoopListViewWidget<TestRow> {};

class TestTab : public SwitchTabItem {
 public:
  static constexpr const char* kName = "TestTab";
};

// Pages write here rather than into a test's local, because the page manager constructs them and a
// test has no chance to hand them anything.
struct PageLog {
  std::vector<std::string> lines;
};
PageLog pageLog;

// The name is a template parameter, so each name makes a class of its own, and the page manager
// keeps one object per class. A string literal cannot be such an argument, hence the named arrays
// below.
template <const char* Name>
class TestPage : public ChildPageBase {
 public:
  static constexpr const char* kName = Name;
  void OnCreate() override { pageLog.lines.push_back(std::string(Name) + ".create"); }
  void OnPageShowed(int32_t from, int32_t to) override {
    pageLog.lines.push_back(std::string(Name) + ".showed " + std::to_string(from) + ">" + std::to_string(to));
  }
};
constexpr char kOne[] = "TestPageOne";
constexpr char kTwo[] = "TestPageTwo";
// No template in the text above has this name, so a page of this class cannot be built.
constexpr char kMissing[] = "TestPageMissing";

class UIWidgetTest : public testing::UITest {
 protected:
  UIWidgetTest() {
    // The library outlives a single test, so the text goes in once per process under this key;
    // adding it must come before the window is shown.
    AddTemplatesOnce(kTemplates, "UIWidgetTest");
    host = mgr().ShowWindow<HostUI>();
    // The log is global and would otherwise still hold the lines of the test before.
    pageLog.lines.clear();
  }
  // The path is relative to the host window's root.
  engine::Node& Node(const char* path) { return host->Require(path); }
  engine::Transform* Grid() { return &Node("m_goGrid").GetTransform(); }

  HostUI* host = nullptr;
};

TEST_F(UIWidgetTest, AdjustIconNumGrowsAndTrimsFromTheEnd) {
  std::vector<Item*> items;
  host->AdjustIconNum(items, 3, Grid(), &Node("m_goItem"));
  host->AdjustIconNum(items, 5, Grid(), &Node("m_goItem"));
  ASSERT_EQ(items.size(), 5u);
  // Kept to prove that trimming leaves the earliest widgets in place as the same objects, not as
  // new ones in equal number.
  Item* first = items[0];
  Item* second = items[1];
  host->AdjustIconNum(items, 2, Grid(), &Node("m_goItem"));
  EXPECT_EQ(items, (std::vector<Item*>{first, second}));
  // The grid's nodes are counted after a frame has passed, while the vector is already short when
  // the call returns.
  driver.Step();
  EXPECT_EQ(Node("m_goGrid").ChildCount(), 2u);  // each trimmed root released once
  host->AdjustIconNum(items, 0, Grid(), &Node("m_goItem"));
  driver.Step();
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(Node("m_goGrid").ChildCount(), 0u);
  EXPECT_TRUE(host->Children().empty());
}

TEST_F(UIWidgetTest, AWidgetWhoseCreationThrowsLeavesItsParentWithoutIt) {
  // A healthy sibling made first shows that the failed creation takes only itself out of the
  // parent's children.
  Quiet* kept = host->CreateWidgetByPrefab<Quiet>(Node("m_goItem"), Grid());
  EXPECT_THROW(host->CreateWidgetByPrefab<Broken>(Node("m_goItem"), Grid()), std::exception);
  EXPECT_EQ(host->Children(), (std::vector<UIWindowBase*>{kept}));
  driver.Step();
  host->Close();  // destroys its children: the thrown one is no longer among them
  driver.Step();
}

TEST_F(UIWidgetTest, AWidgetsCanvasesKeepTheirOffsetAboveTheWindow) {
  Quiet* widget = host->CreateWidgetByPrefab<Quiet>(Node("m_goCanvasItem"), Grid());
  ASSERT_NE(widget, nullptr);
  // The template gives this canvas order 1205, and under the window at 2000 it stands at 2005. The
  // 5 above the window is what must survive: at 2100 it becomes 2105.
  EXPECT_EQ(widget->gameObject()->GetComponent<engine::ui::Canvas>()->SortingOrder(), 2000 + 5);
  host->SetSortingOrder(2100);
  EXPECT_EQ(widget->gameObject()->GetComponent<engine::ui::Canvas>()->SortingOrder(), 2105);
}

// A page built hidden under a tab holds a model: the window's order reaches the model when the page is shown.
TEST_F(UIWidgetTest, AWidgetHiddenWhileItsWindowsOrderChangesTakesTheOrderWhenShown) {
  Quiet* page = host->CreateWidgetByPrefab<Quiet>(Node("m_goItem"), Grid());
  ASSERT_NE(page, nullptr);
  // The probe sits one level below the page, so the order has to pass through the page to reach
  // it.
  auto* probe = page->CreateWidget<OrderProbe>(&page->Require("m_textName"));
  ASSERT_NE(probe, nullptr);
  page->Show(false);
  host->SetSortingOrder(2300);
  EXPECT_NE(probe->seen, 2300) << "a hidden page is not walked";
  page->Show(true);
  EXPECT_EQ(probe->seen, 2300);
  host->SetSortingOrder(2400);  // shown: at once
  EXPECT_EQ(probe->seen, 2400);
}

TEST_F(UIWidgetTest, OnlyElementsThatUpdateStayInTheUpdateList) {
  // Clears what other tests' items have counted.
  Item::updates = 0;
  Item* busy = host->CreateWidgetByPrefab<Item>(Node("m_goItem"), Grid());
  host->CreateWidgetByPrefab<Quiet>(Node("m_goItem"), Grid());
  // Update returns whether anything still wants updating. It is called directly, without stepping
  // frames, so two calls give exactly two updates of the one busy item.
  EXPECT_TRUE(host->Update());
  EXPECT_TRUE(host->Update());
  EXPECT_EQ(Item::updates, 2);
  busy->Show(false);
  EXPECT_FALSE(host->Update());  // only the quiet widget is left
  EXPECT_EQ(Item::updates, 2);
}

TEST_F(UIWidgetTest, ARebindReplacesTheCallbackAndTheParameters) {
  Quiet* plain = host->CreateWidgetByPrefab<Quiet>(Node("m_goItem"), Grid());
  // Wraps the node the plain widget already stands on, so the row class gets its bindings without
  // a list around it.
  auto* item = host->CreateWidget<TestRow>(plain->gameObject());
  std::vector<std::string> calls;
  // An empty callback is a valid binding. The three bindings in a row must leave only the last:
  // one tap gives one call, and it reads parameter 3, not 1 or 2.
  item->BindClickEvent(nullptr, 1);
  item->BindClickEvent([&](UILoopItemWidget& i) { calls.push_back("first"); }, 2);
  item->BindClickEvent(
      [&](UILoopItemWidget& i) { calls.push_back(std::to_string(std::any_cast<int>(i.EventParam1()))); }, 3);
  driver.Step(2);
  driver.Tap(testing::UITest::PathOf("WidgetHostUI", "m_goGrid/m_goItem"));
  EXPECT_EQ(calls, (std::vector<std::string>{"3"}));
}

TEST_F(UIWidgetTest, TheGameButtonBindingsTellALongPressFromATap) {
  Quiet* plain = host->CreateWidgetByPrefab<Quiet>(Node("m_goItem"), Grid());
  auto* item = host->CreateWidget<TestRow>(plain->gameObject());
  std::vector<std::string> calls;
  item->BindClickEventEx([&](UILoopItemWidget&) { calls.push_back("click"); });
  item->BindPressEventEx(
      [&](UILoopItemWidget& i, bool held) {
        calls.push_back((held ? "held " : "end ") + std::to_string(std::any_cast<int>(i.EventParam1())));
      },
      7, {}, {}, 0.5f);
  // Lets the new item take its place in the grid before a screen point is read from it.
  driver.Step(2);
  auto press = [&](double seconds) {
    glm::vec2 point = driver.WindowPoint(*item->gameObject());
    auto& events = engine::ui::EventSystem::Current();
    events.Pointer(0, engine::ui::PointerPhase::Down, point);
    // The hold is measured on the engine's clock, which moves with the stepped frames, so its
    // length does not depend on the machine's speed.
    double end = engine::Time::UnscaledTime() + seconds;
    while (engine::Time::UnscaledTime() < end) driver.Step();
    events.Pointer(0, engine::ui::PointerPhase::Up, point);
    driver.Step();
  };
  // 0.7 seconds is past the 0.5 second threshold: the press reports held, then its end, and no
  // click follows.
  press(0.7);
  EXPECT_EQ(calls, (std::vector<std::string>{"held 7", "end 7"}));
  calls.clear();
  // 0.1 seconds stays below the threshold, so held is not reported. The end of the press still is,
  // and it comes before the click.
  press(0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"end 7", "click"}));
}

TEST_F(UIWidgetTest, EachDragBindingCallsItsOwnActionWithTheItem) {
  Quiet* plain = host->CreateWidgetByPrefab<Quiet>(Node("m_goItem"), Grid());
  auto* item = host->CreateWidget<TestRow>(plain->gameObject());
  std::vector<std::string> calls;
  // The returned action keeps its own copy of the label, and it compares addresses to check that
  // the dragged item is the one that was bound.
  auto log = [&](std::string what) {
    return [&calls, item, what](UILoopItemWidget& dragged, engine::ui::PointerEventData&) {
      calls.push_back(&dragged == item ? what : what + " of another item");
    };
  };
  item->BindBeginDragEvent(log("begin"), 4);
  item->BindDragEvent(log("drag"), 4);
  item->BindEndDragEvent(log("end"), 4);
  driver.Step(2);
  glm::vec2 point = driver.WindowPoint(*item->gameObject());
  auto& events = engine::ui::EventSystem::Current();
  events.Pointer(0, engine::ui::PointerPhase::Down, point);
  driver.Step();
  // Two moves give one begin and two drags: the first move both starts the drag and counts as a
  // drag.
  for (float dx : {40.0f, 80.0f}) {
    events.Pointer(0, engine::ui::PointerPhase::Move, point + glm::vec2(dx, 0));
    driver.Step();
  }
  events.Pointer(0, engine::ui::PointerPhase::Up, point + glm::vec2(80, 0));
  driver.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
  EXPECT_EQ(std::any_cast<int>(item->EventParam1()), 4);
}

TEST_F(UIWidgetTest, ARecycledRowKeepsItsWidget) {
  ListWidget* list = host->CreateWidget<ListWidget>("m_goList");
  ASSERT_NE(list, nullptr);
  std::vector<int32_t> shown;
  // The list asks for a row by index whenever one comes into view. CreateItem may hand back a row
  // used before, so UpdateItem must give it its new index each time.
  list->LoopRectView()->InitListView(40, {list, [list, &shown](engine::ui::LoopListView&, int index) -> engine::Node* {
                                            TestRow* row = list->CreateItem();
                                            row->UpdateItem(index);
                                            shown.push_back(index);
                                            return row->gameObject();
                                          }});
  driver.Step(3);
  // Rows are 80 high in a list 500 high, so only a handful is needed for the 40 entries.
  size_t made = list->GetItemList().size();
  EXPECT_GT(made, 0u);
  EXPECT_LT(made, 40u);
  list->LoopRectView()->MovePanelToItemIndex(30);
  driver.Step(3);
  EXPECT_GT(*std::max_element(shown.begin(), shown.end()), 29);
  auto items = list->GetItemList();
  EXPECT_LE(items.size(), made + 2);  // rows were reused, not made anew
  // Sorting this copy puts equal pointers side by side, so a widget listed twice would be found.
  std::sort(items.begin(), items.end());
  EXPECT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
}

TEST_F(UIWidgetTest, TabsMakePagesOnFirstSelectionAndShareOneObjectPerClass) {
  SwitchPageMgr pages(&Node("m_goTabs").GetTransform(), &Node("m_goPages").GetTransform(), host);
  // Tab 1 holds page one, tab 2 both pages and tab 3 page two. Each class is bound twice, yet the
  // log below has one create line for each.
  pages.BindChildPage<TestPage<kOne>>(1, "One");
  pages.BindChildPage<TestPage<kOne>>(2, "Both");
  pages.BindChildPage<TestPage<kTwo>>(2, "Both");
  pages.BindChildPage<TestPage<kTwo>>(3, "Two");
  std::vector<std::string> switches;
  pages.AddSwitchAction(
      [&](int32_t from, int32_t to) { switches.push_back(std::to_string(from) + ">" + std::to_string(to)); });
  EXPECT_EQ(pages.GetCurShowType(), SwitchPageMgr::kNoTab);
  // Set before any page exists; the page made later still finds it as its first shared value.
  pages.SetShareParam(0, std::string("shared"));
  // Makes a tab for each of the three bound types and selects type 1, which is the first switch in
  // the list below, from -100 (no tab) to 1.
  pages.CreatTabByType<TestTab>(1, false);
  EXPECT_EQ(pages.TabCount(), 3);
  pages.SwichPage(9);  // never bound
  pages.SwichPage(2);
  pages.SwichPage(2);
  // The unbound 9 leaves no trace. Choosing tab 2 again does call the switch action, as 2>2, but
  // the pages are not told they were shown a second time.
  EXPECT_EQ(switches, (std::vector<std::string>{"-100>1", "1>2", "2>2"}));
  EXPECT_EQ(pageLog.lines,
            (std::vector<std::string>{"TestPageOne.create", "TestPageOne.showed -100>1", "TestPageTwo.create",
                                      "TestPageOne.showed 1>2", "TestPageTwo.showed 1>2"}));
  auto* one = pages.GetChildPage<TestPage<kOne>>();
  ASSERT_NE(one->ShareData1(), nullptr);
  EXPECT_EQ(std::any_cast<std::string>(*one->ShareData1()), "shared");
  // Page one is not bound to tab 3, so it is hidden; it is the same object that tabs 1 and 2
  // shared.
  pages.SwichPage(3);
  EXPECT_FALSE(one->Visible());
  EXPECT_TRUE(pages.GetSwitchTabItem(3)->IsSelect());
  EXPECT_FALSE(pages.GetSwitchTabItem(1)->IsSelect());
  pages.SetTabRedNode(7, true);  // no such tab: nothing

  driver.Step(2);
  // All three tabs have the same node name, and the path leads to the first, which shows its
  // unselected side while tab 3 is chosen.
  driver.Tap(testing::UITest::PathOf("WidgetHostUI", "m_goTabs/TestTab/NoSelectNode"));
  EXPECT_EQ(pages.GetCurShowType(), 1);
}

// A page stretches over its parent wherever that parent is pinned: one pinned by its top edge does not leave the
// page hanging half its height above it.
TEST_F(UIWidgetTest, APageLiesOverItsParentWhateverCornerThatParentIsPinnedTo) {
  for (const char* parent : {"m_goPages", "m_goTopPages"}) {
    SwitchPageMgr pages(Grid(), &Node(parent).GetTransform(), host);
    pages.BindChildPage<TestPage<kOne>>(1, "One");
    pages.CreatTabByType<TestTab>(1, false);
    driver.Step();
    auto* page = pages.GetChildPage<TestPage<kOne>>();
    ASSERT_NE(page, nullptr);
    // Compared in world space, so the result does not depend on how either node is anchored.
    const engine::Rect want = engine::ui::RectTransform::Of(Node(parent)).WorldRect();
    const engine::Rect got = engine::ui::RectTransform::Of(*page->gameObject()).WorldRect();
    EXPECT_EQ(std::make_tuple(got.x, got.y, got.w, got.h), std::make_tuple(want.x, want.y, want.w, want.h)) << parent;
  }
}

TEST_F(UIWidgetTest, ACountdownShowsTheTimeLeftAndEndsOnce) {
  // 3 hours, 4 minutes and 5 seconds make 11045 seconds. A negative time is shown as zero, not
  // with a minus sign.
  EXPECT_EQ(UIWindowBase::FormatCountdown(3 * 3600 + 4 * 60 + 5), "03:04:05");
  EXPECT_EQ(UIWindowBase::FormatCountdown(-7), "00:00:00");
  auto* text = Node("m_goItem/m_textName").GetComponent<engine::ui::Text>();
  int ended = 0;
  // The text is written at once, before any frame is stepped.
  host->StartCountdown(*text, TimeUtil::GetServerSeconds() + 3600, "Ends in {0}");
  EXPECT_EQ(text->GetText(), "Ends in 01:00:00");
  // Takes over the same text from the hour-long countdown. Its end is already five seconds past,
  // and the empty format shows the bare time.
  host->StartCountdown(*text, TimeUtil::GetServerSeconds() - 5, {}, {host, [&] { ++ended; }});
  // One and a half seconds of frames, long enough for a callback repeated every second to show up
  // as a second call.
  driver.Step(90);
  EXPECT_EQ(text->GetText(), "00:00:00");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(host->TimerCount(), 0u);  // the ticking stops with the last countdown
}

// A window test's server clock moves with the frames the test steps, a second in sixty, and not with the time the
// machine takes to run them.
TEST_F(UIWidgetTest, TheServerClockMovesWithTheSteppedFramesAlone) {
  TimeUtil::SetServerTime(1'800'000'000, 0);
  // Read back after the set, so the loop checks only how far the clock moves: 60 frames for each
  // second.
  const int32_t start = TimeUtil::GetServerSeconds();
  for (int32_t second = 1; second <= 3; ++second) {
    driver.Step(60);
    EXPECT_EQ(TimeUtil::GetServerSeconds(), start + second);
  }
}

TEST_F(UIWidgetTest, APageWithoutATemplateIsSkipped) {
  SwitchPageMgr pages(Grid(), &Node("m_goPages").GetTransform(), host);
  pages.BindChildPage<TestPage<kMissing>>(1, "Missing");
  pages.BindChildPage<TestPage<kOne>>(1, "Missing");
  pages.SwichPage(1);
  // The page object exists although its window node could not be built, and the next page bound to
  // the same tab is still made and shown.
  EXPECT_FALSE(pages.GetChildPage<TestPage<kMissing>>()->IsCreated());
  EXPECT_TRUE(pages.GetChildPage<TestPage<kOne>>()->Visible());
}

}  // namespace
}  // namespace LumoGame
