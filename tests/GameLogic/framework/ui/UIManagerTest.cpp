// The window manager: stacks and sorting orders, the show pass, real taps and masks, asynchronous opening, and
// windows that close themselves from their own handlers with work still pending; and the developer's error text.

#include <gtest/gtest.h>

#include "Engine/tween/Tween.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/ui/LogUI.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

// Runs the window manager on small windows built from these templates and checks what it leaves
// behind: which windows exist, their sorting orders and the hooks that ran. Most windows write
// their hooks to one journal, which the fixture connects before each test and disconnects after
// it. Synchronous shows can be checked at once, while asynchronous ones need driver steps before
// the window is made. Taps go through the driver by node path, so they also test what covers what.
// Another window closes itself with timers, tweens and loads still running.
constexpr const char* kTemplates = R"(
template TestWinA +Canvas
  m_goPanel at=center,0,0 w=500 h=400 col pad=24 gap=16 +Image sprite=dialog_frame
    m_textName "Window" h2 center
    m_btnClose "Close"
    m_btnAct "Act"
    m_imgIcon w=32 h=32 +Image
template TestWinB : TestWinA
template TestWinC : TestWinA
template TestWinTop : TestWinA
template TestWinLow : TestWinA
template TestWinFull : TestWinA
template TestWinNoCanvas
  m_textName "No canvas"
)";

// Notes each hook with its window's name in one shared journal.
template <const char* Name>
class JournalWindow : public UIWindow {
 public:
  static constexpr const char* kName = Name;
  // Each instantiation has its own pointer, so the fixture must set it for every window name it
  // uses. Classes derived from an instantiation share its pointer.
  static inline std::vector<std::string>* journal = nullptr;

  // The null check lets a hook run while no journal is connected, as after the fixture's
  // destructor has cleared the pointers.
  void Note(const std::string& what) {
    if (journal != nullptr) journal->push_back(std::string(Name) + "." + what);
  }

 protected:
  void ScriptGenerator() override {
    Note("ScriptGenerator");
    // A plain name is enough although the text sits under m_goPanel in the template.
    Bind(m_textName, "m_textName");
    OnClick("m_btnClose", &JournalWindow::Close);
  }
  void BindMemberProperty() override { Note("BindMemberProperty"); }
  void RegisterEvent() override { Note("RegisterEvent"); }
  void OnCreate() override { Note("OnCreate"); }
  void OnFirstVisible() override { Note("OnFirstVisible"); }
  void OnVisible() override { Note("OnVisible"); }
  void OnHidden() override { Note("OnHidden"); }
  void OnSortingOrderChg() override { Note("OnSortingOrderChg"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnLoadingDestroy() override { Note("OnLoadingDestroy"); }

  engine::ui::Text* m_textName = nullptr;
};

// A string literal cannot be a template argument, so each name needs a named array. The text must
// match a template above for the window to load.
constexpr char kA[] = "TestWinA";
constexpr char kB[] = "TestWinB";
constexpr char kC[] = "TestWinC";
using WinA = JournalWindow<kA>;
using WinB = JournalWindow<kB>;
using WinC = JournalWindow<kC>;

constexpr char kTop[] = "TestWinTop";
// Differs from the plain windows only in its type, which puts it in another stack, numbered from
// 3000.
class WinTop : public JournalWindow<kTop> {
 public:
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
};
constexpr char kLow[] = "TestWinLow";
class WinLow : public JournalWindow<kLow> {
 public:
  UIWindowType GetWindowType() const override { return UIWindowType::WindowLow; }
};
constexpr char kFull[] = "TestWinFull";
class WinFull : public JournalWindow<kFull> {
 public:
  bool IsFullScreen() const override { return true; }
};
constexpr char kNoCanvas[] = "TestWinNoCanvas";
using WinNoCanvas = JournalWindow<kNoCanvas>;

// No template has this name, so loading it fails. TestWinNoCanvas has a template but fails for
// want of a Canvas.
constexpr char kMissing[] = "TestWinMissing";
using WinMissing = JournalWindow<kMissing>;

// Closes itself from its click, its event handler or a timer, with a tween, a timer and a sprite load still
// running.
class SelfCloser : public UIWindow {
 public:
  // Borrows the template of WinB, so its nodes are found under "TestWinB".
  static constexpr const char* kName = "TestWinB";
  // Counts event and open callbacks together. It is static so that it can be read after the window
  // has gone, and a test must reset it first.
  static inline int handled = 0;
  static inline UISpriteHelper* sprites = nullptr;

 protected:
  void ScriptGenerator() override {
    Bind(m_textName, "m_textName");
    Bind(m_imgIcon, "m_imgIcon");
    OnClick("m_btnAct", &SelfCloser::CloseWithWorkPending);
  }
  void RegisterEvent() override { AddUIEvent(ICommUI_Event::ShowAsyncWaitUI, &SelfCloser::OnWait); }
  // Each line starts work that outlasts the few steps a test runs: a repeating timer, a
  // five-second tween, a long countdown and a sprite load. The tween and the countdown use
  // m_textName, so they must stop when the window goes.
  void OnCreate() override {
    AddLoopTimer(0.01f, &SelfCloser::Tick);
    KeepTween(engine::Tween::To<float>(this, 0, 1, 5, {this, &SelfCloser::Fade}).Id());
    StartCountdown(*m_textName, 1000000);
    if (sprites != nullptr) sprites->SetSprite(*m_imgIcon, "sword", true, true);  // fades in when it comes
  }
  void CloseWithWorkPending() {
    // The open request comes before Close, so that its callback belongs to a window that is gone
    // by the time WinC is ready.
    OpenWindow<WinC>(&SelfCloser::OnOpened);  // a load still pending when this window goes
    Close();
  }
  void OnWait(const std::string&) {
    ++handled;
    Close();
  }
  void OnOpened(WinC*) { ++handled; }
  void Tick() {}
  void Fade(float v) { m_textName->SetColor({1, 1, 1, v}); }

  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
};

class UIManagerTest : public testing::UITest {
 protected:
  UIManagerTest() {
    AddTemplatesOnce(kTemplates, "UIManagerTest");
    // Three separate pointers are aimed at the one journal, so entries from different windows keep
    // their true order.
    for (auto** j : {&WinA::journal, &WinB::journal, &WinC::journal}) *j = &journal;
    JournalWindow<kTop>::journal = JournalWindow<kLow>::journal = JournalWindow<kFull>::journal = &journal;
    WinNoCanvas::journal = WinMissing::journal = &journal;
  }
  // This body runs before the base fixture is torn down, so windows destroyed there no longer
  // write to the journal.
  ~UIManagerTest() override {
    for (auto** j : {&WinA::journal, &WinB::journal, &WinC::journal}) *j = nullptr;
    JournalWindow<kTop>::journal = JournalWindow<kLow>::journal = JournalWindow<kFull>::journal = nullptr;
    WinNoCanvas::journal = WinMissing::journal = nullptr;
  }

  // Tells two states apart: -1 means the manager has no such window, while 0 is the order of a
  // window that is registered but still loading.
  template <class T>
  int32_t Order() {
    T* window = mgr().GetWindow<T>();
    return window == nullptr ? -1 : window->SortingOrder();
  }
};

// The developer's error window reads the text table's lines, with the message and its place.
TEST(LogUITest, TheErrorTextReadsTheTextTablesLinesWithTheMessageAndItsPlace) {
  EXPECT_EQ(LogUI::ErrorText("std::out_of_range: map::at", "tween update"),
            "Client error: please take a screenshot and send it to the group\nMessage: std::out_of_range: map::at\n"
            "Where: tween update");
}

TEST_F(UIManagerTest, StacksNumberTheirWindowsInStepsOfFifty) {
  // Ids count up from 1 in order of showing, and orders are 2000 plus 50 for each place in the
  // stack, so the third window has id 3 and order 2100.
  WinA* a = mgr().ShowWindow<WinA>();
  mgr().ShowWindow<WinB>();
  mgr().ShowWindow<WinC>();
  EXPECT_EQ(a->WindowId(), 1u);
  EXPECT_EQ(mgr().GetWindow<WinC>()->WindowId(), 3u);
  EXPECT_EQ((std::vector{Order<WinA>(), Order<WinB>(), Order<WinC>()}), (std::vector{2000, 2050, 2100}));

  mgr().ShowWindow<WinA>();  // shown again: to the top
  EXPECT_EQ((std::vector{Order<WinB>(), Order<WinC>(), Order<WinA>()}), (std::vector{2000, 2050, 2100}));
  // The gap is closed at once: WinC moves down from 2050 to 2000 and WinA from 2100 to 2050.
  mgr().CloseWindow<WinB>();
  EXPECT_EQ((std::vector{Order<WinC>(), Order<WinA>()}), (std::vector{2000, 2050}));
  EXPECT_EQ(mgr().GetCurTopWindow(), mgr().GetWindow<WinA>());
  // Lists the topmost window first.
  EXPECT_EQ(mgr().GetLogReportWindowName(), "[TestWinA][TestWinC]");

  // Each stack numbers its own windows, so these two get the first order of their stacks whatever
  // the normal stack holds.
  mgr().ShowWindow<WinTop>();
  mgr().ShowWindow<WinLow>();
  EXPECT_EQ(Order<WinTop>(), 3000);
  EXPECT_EQ(Order<WinLow>(), 1000);
}

TEST_F(UIManagerTest, HooksRunInOrderAndSortingWaitsForTheNextShow) {
  WinA* a = mgr().ShowWindow<WinA>();
  EXPECT_EQ(journal, (std::vector<std::string>{"TestWinA.ScriptGenerator", "TestWinA.BindMemberProperty",
                                               "TestWinA.RegisterEvent", "TestWinA.OnCreate", "TestWinA.OnFirstVisible",
                                               "TestWinA.OnSortingOrderChg", "TestWinA.OnVisible"}));
  // Drops the entries of the first show, so the next check sees only what follows.
  journal.clear();
  a->Show(true);  // already visible: nothing
  a->Show(false);
  // Set while hidden, the new order is not reported until the next show, and then once, before
  // OnVisible. Setting the same value again adds nothing.
  a->SetSortingOrder(2400);
  a->SetSortingOrder(2400);
  a->Show(true);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"TestWinA.OnHidden", "TestWinA.OnSortingOrderChg", "TestWinA.OnVisible"}));
}

// WinFull shares the normal stack with WinA alone, so WinLow stays visible although its order is
// lower.
TEST_F(UIManagerTest, AFullScreenWindowHidesOnlyTheWindowsUnderItInItsStack) {
  WinLow* low = mgr().ShowWindow<WinLow>();
  WinA* a = mgr().ShowWindow<WinA>();
  WinTop* top = mgr().ShowWindow<WinTop>();
  mgr().ShowWindow<WinFull>();
  EXPECT_FALSE(a->Visible());
  EXPECT_TRUE(low->Visible());
  EXPECT_TRUE(top->Visible());
  // The node itself is switched off, not just the window's flag.
  EXPECT_FALSE(a->gameObject()->ActiveSelf());
  mgr().CloseWindow<WinFull>();
  EXPECT_TRUE(a->Visible());
}

TEST_F(UIManagerTest, TapsReachOnlyTheTopWindowAndItsMaskClosesIt) {
  mgr().ShowWindow<WinA>();
  auto* b = mgr().ShowWindow<WinB>();
  driver.Step(2);
  // The button of WinA still exists but is covered by WinB and its mask, so the driver refuses the
  // tap. Once WinB has closed, the same tap works.
  EXPECT_THROW(driver.Tap(PathOf("TestWinA", "m_goPanel/m_btnClose")), engine::testing::DriverError);
  ASSERT_NE(b->ModalMask(), nullptr);
  EXPECT_EQ(b->ModalMask()->GetComponent<engine::ui::Button>(), nullptr);  // a plain dimming mask
  driver.Tap(PathOf("TestWinB", "m_goPanel/m_btnClose"));
  EXPECT_EQ(mgr().GetWindow<WinB>(), nullptr);
  driver.Tap(PathOf("TestWinA", "m_goPanel/m_btnClose"));
  EXPECT_EQ(mgr().GetWindow<WinA>(), nullptr);
}

// Inherits name, template and journal from WinC, so only the mask's behaviour differs.
class MaskClosedWindow : public WinC {
 public:
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
};

TEST_F(UIManagerTest, AMaskThatClosesClosesOnlyItsWindow) {
  mgr().ShowWindow<WinA>();
  mgr().ShowWindow<MaskClosedWindow>();
  driver.Step(2);
  TapAt({40, 40});  // the dimmed corner, outside the panel
  EXPECT_EQ(mgr().GetWindow<MaskClosedWindow>(), nullptr);
  // The tap that closed the upper window must not pass through to the one below.
  EXPECT_NE(mgr().GetWindow<WinA>(), nullptr);
  EXPECT_TRUE(mgr().GetWindow<WinA>()->Visible());
}

TEST_F(UIManagerTest, OpeningTwiceWhileLoadingMakesOneWindowAndCallsBoth) {
  std::vector<std::string> calls;
  // Callbacks run in the order of the requests. The first finds the window made but still hidden,
  // the second finds it shown.
  mgr().ShowWindowAsync<WinA>([&](WinA* a) { calls.push_back(a->Visible() ? "first shown" : "first hidden"); });
  mgr().ShowWindowAsync<WinA>([&](WinA* a) { calls.push_back(a->Visible() ? "second shown" : "second hidden"); });
  bool called = false;
  // Only asks for a window and opens none, so with no WinB requested the callback never runs.
  mgr().GetWindowAsync<WinB>([&](WinB*) { called = true; });
  EXPECT_FALSE(mgr().CheckWindowValid<WinA>());
  EXPECT_EQ(Order<WinA>(), 0);  // registered and stacked, but not made yet
  driver.Step(2);
  EXPECT_TRUE(mgr().CheckWindowValid<WinA>());
  EXPECT_EQ(calls, (std::vector<std::string>{"first hidden", "second shown"}));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "TestWinA.OnCreate"), 1);
  EXPECT_FALSE(called);
}

TEST_F(UIManagerTest, HiddenWhileLoadingStaysHiddenAndClosingWhileLoadingSkipsCreation) {
  bool opened = false;
  mgr().ShowWindowAsync<WinB>([&](WinB*) { opened = true; });
  // Closed before its load is done, WinB gets OnLoadingDestroy in place of OnCreate and OnDestroy,
  // and its open callback is dropped.
  mgr().CloseWindow<WinB>();
  mgr().ShowWindowAsync<WinA>();
  // The window object exists as soon as it is requested, so it can be hidden before its nodes are
  // made, and finishing the load must not show it again.
  mgr().GetWindow<WinA>()->Show(false);
  driver.Step(2);
  EXPECT_FALSE(mgr().GetWindow<WinA>()->Visible());
  EXPECT_FALSE(opened);
  EXPECT_EQ(mgr().GetWindow<WinB>(), nullptr);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "TestWinB.OnLoadingDestroy"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "TestWinB.OnCreate"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "TestWinB.OnDestroy"), 0);
}

TEST_F(UIManagerTest, AWindowThatFailsToLoadLeavesNoTraceAndCanBeOpenedAgain) {
  // Announces that errors will be logged, since both loads below are meant to fail.
  log.ExpectErrors();
  mgr().ShowWindowAsync<WinMissing>();
  mgr().ShowWindowAsync<WinNoCanvas>();
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<WinMissing>(), nullptr);
  EXPECT_EQ(mgr().GetWindow<WinNoCanvas>(), nullptr);
  EXPECT_TRUE(mgr().GetAllWindowList().empty());
  // The manager's list and the stack are checked separately, because a failed window has to leave
  // both.
  EXPECT_TRUE(mgr().Stack(WindowStackIndex::StackNormal).m_windowList.empty());
  mgr().ShowWindowAsync<WinNoCanvas>();
  EXPECT_NE(mgr().GetWindow<WinNoCanvas>(), nullptr);  // a new request, not the dead window
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<WinNoCanvas>(), nullptr);
}

// Refuses to be cleared, so only CloseAllWindow(true) removes it.
class KeptWindow : public WinC {
 public:
  bool IsCanClear() const override { return false; }
};

TEST_F(UIManagerTest, ClosingAllKeepsWindowsThatCannotBeClearedUntilLogout) {
  mgr().ShowWindow<WinA>();
  KeptWindow* kept = mgr().ShowWindow<KeptWindow>();
  mgr().ShowWindowAsync<WinB>();
  mgr().CloseAllWindow(false);
  EXPECT_EQ(mgr().GetWindow<WinA>(), nullptr);
  EXPECT_EQ(mgr().GetWindow<WinB>(), nullptr);  // a loading window goes too
  EXPECT_EQ(mgr().GetWindow<KeptWindow>(), kept);
  EXPECT_TRUE(kept->Visible());
  mgr().CloseAllWindow(true);
  EXPECT_EQ(mgr().GetWindow<KeptWindow>(), nullptr);
  // Steps on after everything has closed, so that the load begun for WinB has time to finish with
  // no window waiting.
  driver.Step(3);
}

TEST_F(UIManagerTest, AWindowClosesItselfFromItsClickEventAndCallbackWithWorkPending) {
  SelfCloser::handled = 0;
  UISpriteHelper sprites;  // answers only when the test says so, after every window has gone
  std::function<void(SpriteSaveInfoPtr)> load;
  sprites.SetSpritePathMap({{"sword", "weapons"}});
  // Stores the completion callback and does not call it, so the test decides when the sprite set
  // arrives.
  sprites.SetSetLoader([&](const std::string&, std::function<void(SpriteSaveInfoPtr)> done) { load = done; });
  SelfCloser::sprites = &sprites;
  mgr().ShowWindow<SelfCloser>();
  driver.Step(2);
  driver.Tap(PathOf("TestWinB", "m_goPanel/m_btnAct"));
  driver.Step(3);
  EXPECT_EQ(mgr().GetWindow<SelfCloser>(), nullptr);
  // WinC did open, as the next line shows, so the zero means that the callback was dropped and not
  // that the load failed.
  EXPECT_EQ(SelfCloser::handled, 0);  // its open callback died with it
  EXPECT_NE(mgr().GetWindow<WinC>(), nullptr);

  mgr().ShowWindow<SelfCloser>();
  GameEvent::Get<ICommUI>()->ShowAsyncWaitUI("x");  // its handler closes it while the send runs
  // No window is left to hear the second send, so the count stays at 1.
  GameEvent::Get<ICommUI>()->ShowAsyncWaitUI("x");
  EXPECT_EQ(SelfCloser::handled, 1);
  driver.Step(3);

  // Closed from its own open callback, before it was ever shown.
  mgr().ShowWindowAsync<SelfCloser>([](SelfCloser* w) { w->Close(); });
  driver.Step(3);
  EXPECT_EQ(mgr().GetWindow<SelfCloser>(), nullptr);

  // The sprite set arrives for images that went with their windows.
  SelfCloser::sprites = nullptr;
  // Calling an empty std::function throws, so the test stops here if the loader was never asked
  // for a set.
  ASSERT_TRUE(load);
  auto set = std::make_shared<SpriteSaveInfo>();
  auto sword = std::make_shared<engine::Sprite>();
  sword->name = "sword";
  sword->texture = std::make_shared<engine::Texture>(8, 8, "weapons");
  set->Sprites.push_back(sword);
  // Answers the load late. The images that wanted "sword" are gone, so the helper must skip them
  // and keep no one waiting.
  load(set);
  driver.Step(3);
  EXPECT_EQ(sprites.WaitingCount(), 0u);
}

TEST_F(UIManagerTest, ARequiredNodeThatIsMissingNamesTheClassAndPath) {
  // Takes its name from WinA, which is why the message says TestWinA. The panel in the path exists
  // and only the last node is missing.
  struct Broken : public WinA {
    void ScriptGenerator() override {
      engine::Node* node = nullptr;
      Bind(node, "m_goPanel/m_textNope");
    }
  };
  try {
    // The synchronous show creates the window inside this call, so the bind error reaches the
    // catch below.
    mgr().ShowWindow<Broken>();
    FAIL() << "no error";
  } catch (const UIBindError& e) {
    EXPECT_NE(std::string(e.what()).find("TestWinA: no node at 'm_goPanel/m_textNope'"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace LumoGame
