#include "Engine/ui/Selectable.h"
#include "Engine/ui/TapShield.h"
#include "UiTest.h"

namespace engine::ui {
namespace {

using testing::UiTest;

// Notes the pointer events it hears.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  explicit Recorder(std::vector<std::string>* journal = nullptr) : journal(journal) {}
  std::vector<std::string>* journal;
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void Note(const char* what) { journal->push_back(GetNode().Name() + "." + what); }
};

TEST_F(UiTest, RaycastsStopAtNearlyClearImagesAndPassThroughWhereAsked) {
  auto& back = MakeImage("back", nullptr, {300, 300});
  auto& glass = MakeImage("glass", nullptr, {300, 300});
  glass.SetAlpha(0.01f);
  Vec2 centre = Screen({0, 0});
  EXPECT_EQ(EventSystem::Current().Raycast({centre.x, UiScreen::Size().y - centre.y}), &glass);

  struct Case {
    const char* what;
    std::function<void()> apply;
    Graphic* hit;
  };
  auto& group = glass.GetNode().AddComponent<CanvasGroup>();
  const Case cases[] = {
      {"raycast target off", [&] { glass.SetRaycastTarget(false); }, &back},
      {"group lets pointers through", [&] { glass.SetRaycastTarget(true), group.SetBlocksRaycasts(false); }, &back},
      {"invisible group still blocks", [&] { group.SetBlocksRaycasts(true), group.SetAlpha(0); }, &glass},
      {"inactive", [&] { glass.GetNode().SetActive(false); }, &back},
  };
  for (const Case& c : cases) {
    c.apply();
    std::vector<std::string> journal;
    Graphic* hit = EventSystem::Current().Raycast({centre.x, UiScreen::Size().y - centre.y});
    EXPECT_EQ(hit, c.hit) << c.what;
  }
}

// A graphic scaled to nothing on an axis, as a flat scale (x, y, 0) makes it, takes no hits: it used to take every
// point as its origin, over whatever lay under it.
TEST_F(UiTest, AGraphicFlattenedInDepthIsNotHitEverywhere) {
  auto& back = MakeImage("back", nullptr, {600, 600});
  auto& icon = MakeImage("icon", nullptr, {50, 50});
  icon.GetNode().GetTransform().SetLocalScale({0.75f, 0.75f, 0});
  const Vec2 far = Screen({200, 200});
  EXPECT_EQ(EventSystem::Current().Raycast({far.x, UiScreen::Size().y - far.y}), &back);
}

// A raycast works the canvas's graphics out again only when something that decides a hit changed since the last
// one: each change here comes between two raycasts with no frame, draw or layout between them.
TEST_F(UiTest, RaycastsSeeEveryChangeOfTheTreeSinceTheLastOne) {
  auto& back = MakeImage("back", nullptr, {600, 600});
  Node& hidden = Make("hidden");
  hidden.SetActive(false);
  // The mask shows only its own 100 x 100; the image inside it reaches far past it.
  Node& mask = Make("mask", nullptr, {100, 100});
  mask.AddComponent<RectMask2D>();
  auto& masked = MakeImage("masked", &mask, {600, 600});
  auto& front = MakeImage("front", nullptr, {300, 300});
  auto at = [&](Vec2 canvasPoint) {
    Vec2 window = Screen(canvasPoint);
    return EventSystem::Current().Raycast({window.x, UiScreen::Size().y - window.y});
  };
  ASSERT_EQ(at({0, 0}), &front);
  ASSERT_EQ(at({200, 0}), &back) << "outside the mask, the masked image takes nothing";

  struct Case {
    const char* what;
    std::function<void()> apply;
    Vec2 point;
    Graphic* hit;
  };
  Image* added = nullptr;
  Canvas* nested = nullptr;
  const Case cases[] = {
      {"the front image disabled", [&] { front.SetEnabled(false); }, {0, 0}, &masked},
      {"enabled again", [&] { front.SetEnabled(true); }, {0, 0}, &front},
      {"a graphic added on top", [&] { added = &MakeImage("added", nullptr, {50, 50}); }, {0, 0}, nullptr},
      {"the added one destroyed", [&] { world.Destroy(added->GetNode()); }, {0, 0}, &front},
      {"moved under a hidden parent",
       [&] { front.GetTransform().SetParent(&hidden.GetTransform(), false); },
       {0, 0},
       &masked},
      {"moved back, behind the others",
       [&] {
         front.GetTransform().SetParent(&canvasNode->GetTransform(), false);
         front.GetTransform().SetAsFirstSibling();
       },
       {0, 0},
       &masked},
      {"the mask disabled", [&] { mask.GetComponent<RectMask2D>()->SetEnabled(false); }, {200, 0}, &masked},
      {"the mask enabled again", [&] { mask.GetComponent<RectMask2D>()->SetEnabled(true); }, {200, 0}, &back},
      {"the mask moved by its transform alone",
       [&] { mask.GetTransform().SetLocalPosition({200, 0, 0}); },
       {200, 0},
       &masked},
      {"a canvas that sorts alone, behind its parent",
       [&] {
         nested = &mask.AddComponent<Canvas>();
         nested->SetSortingOrder(-1);
         nested->SetOverrideSorting(true);
       },
       {200, 0},
       &back},
      {"the canvas sorting with its parent again", [&] { nested->SetOverrideSorting(false); }, {200, 0}, &masked},
  };
  for (const Case& c : cases) {
    c.apply();
    Graphic* expected = c.hit != nullptr ? c.hit : added;
    EXPECT_EQ(at(c.point), expected) << c.what;
  }
}

TEST_F(UiTest, ClicksBubbleToTheNearestHandlerAndADragCancelsTheClick) {
  std::vector<std::string> journal;
  Node& card = Make("card", nullptr, {300, 300});
  card.AddComponent<Recorder>(&journal);
  Node& icon = MakeImage("icon", &card, {100, 100}).GetNode();  // no handler of its own
  // A scroll view above takes drags, so a drag on the card is possible.
  canvasNode->AddComponent<EventTrigger>().Add(EventType::Drag, [](PointerEventData&) {});

  Tap(Screen({0, 0}));
  EXPECT_EQ(journal, (std::vector<std::string>{"card.down", "card.up", "card.click"}));

  journal.clear();
  Drag(Screen({0, 0}), Screen({0, 40}));
  EXPECT_EQ(journal, (std::vector<std::string>{"card.down", "card.up"}));

  journal.clear();
  // A small wobble under the threshold is still a click.
  auto& events = EventSystem::Current();
  events.Pointer(0, PointerPhase::Down, Screen({0, 0}));
  events.Pointer(0, PointerPhase::Move, Screen({3, 4}));
  events.Pointer(0, PointerPhase::Up, Screen({3, 4}));
  EXPECT_EQ(journal.back(), "card.click");

  journal.clear();
  // Released elsewhere: no click.
  events.Pointer(1, PointerPhase::Down, Screen({0, 0}));
  events.Pointer(1, PointerPhase::Up, Screen({0, 500}));
  EXPECT_EQ(journal, (std::vector<std::string>{"card.down", "card.up"}));
  (void)icon;
}

TEST_F(UiTest, ButtonsClickOnlyWhenInteractable) {
  auto& image = MakeImage("button", nullptr, {200, 80});
  auto& button = image.GetNode().AddComponent<Button>();
  int clicks = 0;
  button.OnClick().AddListener([&clicks] { ++clicks; });
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);

  auto& events = EventSystem::Current();
  events.Pointer(0, PointerPhase::Down, Screen({0, 0}));
  EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
  EXPECT_EQ(image.StateTint(), button.Colors().pressed);
  events.Pointer(0, PointerPhase::Up, Screen({0, 0}));
  EXPECT_EQ(clicks, 2);

  button.SetInteractable(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(image.StateTint(), button.Colors().disabled);
  button.SetInteractable(true);
  image.GetNode().AddComponent<CanvasGroup>().SetInteractable(false);
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 2);
}

// A button that opens a window over itself, with a button of the window under the same spot: quick taps on the
// opener are one burst, and the window takes none of them; a tap after a pause is the player's own.
TEST_F(UiTest, TheTapsThatOpenAWindowAreNotDeliveredToIt) {
  auto& opener = MakeImage("opener", nullptr, {200, 80}).GetNode().AddComponent<Button>();
  Node& window = Make("window", nullptr, {750, 1334});
  window.SetActive(false);
  auto& inner = MakeImage("inner", &window, {200, 80}).GetNode().AddComponent<Button>();
  auto& shield = window.AddComponent<TapShield>();
  int opened = 0;
  int pressed = 0;
  opener.OnClick().AddListener([&] {
    ++opened;
    window.SetActive(true);
    shield.Open();
  });
  inner.OnClick().AddListener([&pressed] { ++pressed; });
  auto frame = [](float seconds) { Time::BeginFrame(seconds); };

  frame(0.1f);
  Tap(Screen({0, 0}));
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(TapBursts::Current().TakesPress(inner.GetNode()));
  for (int tap = 0; tap < 4; ++tap) {  // a tap every 0.2 s keeps the burst going
    frame(0.2f);
    Tap(Screen({0, 0}));
  }
  EXPECT_EQ(pressed, 0) << "the window took a tap of the burst that opened it";
  EXPECT_EQ(opened, 1) << "the window's graphics still hold the burst's taps";

  for (int paused = 0; paused < 20; ++paused) frame(1.0f / 60);  // a third of a second's pause
  EXPECT_TRUE(TapBursts::Current().TakesPress(inner.GetNode()));
  Tap(Screen({0, 0}));
  EXPECT_EQ(pressed, 1);
  frame(0.05f);
  Tap(Screen({0, 0}));
  EXPECT_EQ(pressed, 2) << "a double tap inside a window that was already open is delivered";
}

// The click that opens a window, the long frame in which it loads (as long as a frame may count, a third of a
// second), and the second click of a double click, read after that frame: it came within the double-click time of
// the first, so the window takes none of it. A click after a pause of ordinary frames is the player's own.
TEST_F(UiTest, ADoubleClickReadAfterTheFrameThatLoadedTheWindowIsStillOneBurst) {
  auto& opener = MakeImage("opener", nullptr, {200, 80}).GetNode().AddComponent<Button>();
  Node& window = Make("window", nullptr, {750, 1334});
  window.SetActive(false);
  auto& inner = MakeImage("inner", &window, {200, 80}).GetNode().AddComponent<Button>();
  auto& shield = window.AddComponent<TapShield>();
  opener.OnClick().AddListener([&] {
    window.SetActive(true);
    shield.Open();
  });
  int pressed = 0;
  inner.OnClick().AddListener([&pressed] { ++pressed; });
  auto& events = EventSystem::Current();

  Time::BeginFrame(1.0f);
  events.Pointer(0, PointerPhase::Down, Screen({0, 0}));
  Time::BeginFrame(1.0f / 60);
  events.Pointer(0, PointerPhase::Up, Screen({0, 0}));  // the click opens the window, which loads
  Time::BeginFrame(1.0f / 3);
  Tap(Screen({0, 0}));
  EXPECT_EQ(pressed, 0) << "the double click's second press reached the window it opened";

  for (int paused = 0; paused < 20; ++paused) Time::BeginFrame(1.0f / 60);
  Tap(Screen({0, 0}));
  EXPECT_EQ(pressed, 1) << "a click after a pause is the player's own";
}

// Input is read at the start of a frame: a press read in the frame after the one that opened a window came while
// that frame ran, before the window was ever drawn, and the window does not take it, even as the first press of a
// burst. A press read a frame later is the player's own.
TEST_F(UiTest, APressReadJustAfterAWindowOpenedCameBeforeItWasDrawn) {
  int pressed = 0;
  Node& window = MakeCountingWindow(pressed);

  Time::BeginFrame(1.0f);
  ShowShielded(window);  // the frame that opens it, long as a loading frame is
  EXPECT_TRUE(window.ActiveSelf());
  Time::BeginFrame(1.0f / 3);
  EXPECT_FALSE(TapBursts::Current().TakesPress(*window.FindByName("inner")));
  Tap(Screen({0, 0}));
  EXPECT_EQ(pressed, 0) << "a press made before the window was drawn reached it";

  Time::BeginFrame(1.0f);
  Tap(Screen({0, 0}));
  EXPECT_EQ(pressed, 1);
}

// A window held for its first second (a battle's result over the skill buttons) takes no tap of a player who
// taps steadily, each tap a burst of its own, until the second has passed.
TEST_F(UiTest, AWindowHeldForASecondTakesNoneOfASteadyStreamOfTapsUntilThen) {
  int pressed = 0;
  Node& window = MakeCountingWindow(pressed);

  Time::BeginFrame(1.0f);
  ShowShielded(window);
  window.GetComponent<TapShield>()->HoldFor(1.0);
  for (int tap = 0; tap < 2; ++tap) {
    Time::BeginFrame(0.4f);  // slower than a burst
    Tap(Screen({0, 0}));
  }
  EXPECT_EQ(pressed, 0) << "a tap of the stream left the window in its first second";
  Time::BeginFrame(0.4f);
  Tap(Screen({0, 0}));
  EXPECT_EQ(pressed, 1);
}

// A window that comes up by itself (a skill offer, a battle's result) under a player tapping a skill button as
// fast as it recovers takes none of that stream of taps, however long it goes on, nor does a window opened while it
// lasts (home after the result). A tap after a pause is the player's own, and a stream begun after is too.
TEST_F(UiTest, AWindowThatCameUpByItselfTakesNoneOfTheStreamOfTapsItCameUnder) {
  int offered = 0;
  int home = 0;
  auto [offer, next] = BeginStreamOverTwoWindows(offered, home, 2);
  ShowHoldingStream(offer);
  TapSteadily(6);
  EXPECT_EQ(offered, 0) << "a tap of the stream that was tapping the battle picked in the window";
  HoldTapStream();  // the result closes
  offer.SetActive(false);
  ShowShielded(next);
  TapSteadily(3);
  EXPECT_EQ(home, 0) << "the window that came back after the result took a tap of the stream";
  EXPECT_FALSE(TapBursts::Current().TakesPress(*next.FindByName("inner")));

  Time::BeginFrame(1.5f);
  EXPECT_TRUE(TapBursts::Current().TakesPress(*next.FindByName("inner")));
  Tap(Screen({0, 0}));
  EXPECT_EQ(home, 1) << "a tap after a pause";
  next.SetActive(false);
  ShowHoldingStream(offer);
  TapSteadily(2);
  EXPECT_EQ(offered, 0) << "the stream went on";
  Time::BeginFrame(1.5f);
  Tap(Screen({0, 0}));
  TapSteadily(2);
  EXPECT_EQ(offered, 3) << "a stream begun after the window came up is the player's";
}

// A window that home queues to greet the player comes up under a player tapping home: the window asked for takes
// none of the stream of taps in progress; the one after it, opened by a tap of the stream, is the player's.
TEST_F(UiTest, TheWindowAskedToHoldTheStreamOfTapsTakesNoneOfItAndTheNextOneDoes) {
  int greeting = 0;
  int opened = 0;
  auto [greet, next] = BeginStreamOverTwoWindows(greeting, opened, 1);
  HoldTapStreamOfNextWindow();
  ShieldReorderedRows(greet);  // a node's shield is not the window asked for
  greet.GetComponent<TapShield>()->OpenWindow();
  greet.GetComponent<TapShield>()->OpenWindow();  // made and shown in one frame
  greet.SetActive(true);
  TapSteadily(4);
  EXPECT_EQ(greeting, 0) << "the greeting took a tap of the stream it came up under";
  greet.SetActive(false);
  next.AddComponent<TapShield>().OpenWindow();
  next.SetActive(true);
  TapSteadily(3);
  EXPECT_EQ(opened, 2) << "only the window asked for holds the stream";
}

// A list whose rows change their order while a finger is down, as a row that sells out moves last: the press held
// through the change and the next tap of the burst take no row, since the row under the finger is another; a tap
// after a pause is the player's own.
TEST_F(UiTest, RowsThatChangeTheirOrderUnderAPressTakeNoneOfTheBurst) {
  Node& list = Make("list", nullptr, {750, 1334});
  auto& row = MakeImage("row", &list, {200, 80}).GetNode().AddComponent<Button>();
  int clicks = 0;
  row.OnClick().AddListener([&clicks] { ++clicks; });
  auto frame = [](float seconds) { Time::BeginFrame(seconds); };
  auto& events = EventSystem::Current();

  frame(1.0f);
  events.Pointer(0, PointerPhase::Down, Screen({0, 0}));
  ShieldReorderedRows(list);  // the rows were sorted again while the finger was down
  events.Pointer(0, PointerPhase::Up, Screen({0, 0}));
  EXPECT_EQ(clicks, 0) << "the held press took the row that moved under it";
  frame(0.1f);
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 0) << "the burst's next tap took the row that moved under it";

  for (int paused = 0; paused < 25; ++paused) frame(1.0f / 60);
  Tap(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TheMouseHoversWhileAFingerLeavesOnRelease) {
  auto& image = MakeImage("button", nullptr, {200, 80});
  auto& button = image.GetNode().AddComponent<Button>();
  auto& events = EventSystem::Current();
  events.Pointer(-1, PointerPhase::Move, Screen({0, 0}));
  EXPECT_EQ(button.CurrentState(), Selectable::State::Highlighted);
  events.Pointer(-1, PointerPhase::Move, Screen({0, 300}));
  EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
  Tap(Screen({0, 0}));
  EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
  EXPECT_FALSE(events.IsPointerOverUi(0));
}

TEST_F(UiTest, TogglesInAGroupKeepOneOnUnlessSwitchingOffIsAllowed) {
  auto& group = canvasNode->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto& image = MakeImage("tab" + std::to_string(i), nullptr, {100, 50});
    RectTransform::Of(image.GetNode()).SetAnchoredPosition({i * 120.0f, 0});
    auto& toggle = image.GetNode().AddComponent<Toggle>();
    toggle.SetGroup(&group);
    toggles.push_back(&toggle);
  }
  toggles[0]->SetIsOn(true);
  Tap(Screen({120, 0}));
  EXPECT_FALSE(toggles[0]->IsOn());
  EXPECT_TRUE(toggles[1]->IsOn());
  Tap(Screen({120, 0}));
  EXPECT_TRUE(toggles[1]->IsOn());  // the last one on stays on
  group.SetAllowSwitchOff(true);
  Tap(Screen({120, 0}));
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiTest, SlidersFollowTheDragInWholeNumbers) {
  Node& track = Make("slider", nullptr, {200, 20});
  track.AddComponent<Image>();
  Node& fillArea = Make("fillArea", &track);
  RectTransform::Of(fillArea).Stretch();
  Node& fill = Make("fill", &fillArea);
  RectTransform::Of(fill).SetSizeDelta({0, 0});
  auto& slider = track.AddComponent<Slider>();
  slider.SetFillRect(&RectTransform::Of(fill));
  slider.SetMinValue(0);
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.OnValueChanged().AddListener([&values](float v) { values.push_back(v); });
  Drag(Screen({-100, 0}), Screen({-27, 0}), 4);  // 73 of 200 along: 3.65, rounds to 4
  EXPECT_FLOAT_EQ(slider.Value(), 4);
  EXPECT_FLOAT_EQ(RectTransform::Of(fill).Size().x, 80);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(values.back(), 4);
  slider.SetDirection(SlideDirection::RightToLeft);
  Tap(Screen({95, 0}));  // near the right end, which is the start
  EXPECT_FLOAT_EQ(slider.Value(), 0);
}

}  // namespace
}  // namespace engine::ui
