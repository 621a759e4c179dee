// The long-press and double-click extension, and the slide-in of a window's items.

#include <gtest/gtest.h>

#include "Engine/core/Time.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonExtension.h"
#include "GameLogic/framework/commonui/CommBGWidget.h"
#include "GameLogic/framework/commonui/CommonUIAnimationMgr.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {
namespace {

// The slide tests below rest on the cards' places: x is -200, 0 and 200 at rest. The button has no
// trigger of its own here, and the tests find nodes by these names.
constexpr const char* kTemplates = R"(
template CommonWidgetsHostUI +Canvas
  m_btnJump at=center,0,400 w=200 h=80 +Image sprite=btn_primary
  m_goCards at=center,0,0 w=700 h=200
    Card1 at=center,-200,0 w=120 h=160 +Image sprite=card_bg
    Card2 at=center,0,0 w=120 h=160 +Image sprite=card_bg
    Card3 at=center,200,0 w=120 h=160 +Image sprite=card_bg
  m_goFrame at=center,0,-400 w=600 h=300 +Image sprite=dialog_frame
    ImageTitle at=top,0,-10 w=320 h=64 +Image sprite=dialog_title
      m_textTitle "Title" h2 center color=ink
    m_btnClose at=topright,-10,-10 w=64 h=64 +Image sprite=btn_close +Button
)";

class HostUI : public UIWindow {
 public:
  // The same name as the template above; the frame test's tap path uses it too.
  static constexpr const char* kName = "CommonWidgetsHostUI";
};

class CommonWidgetsTest : public testing::UITest {
 protected:
  // The templates must be registered before the window that is built from them is shown.
  CommonWidgetsTest() {
    AddTemplatesOnce(kTemplates, "CommonWidgetsTest");
    host = mgr().ShowWindow<HostUI>();
    driver.Step();  // lays the cards out
  }
  // Steps whole frames, so it ends on the first frame at or past the time and may run up to a
  // frame long. Bounds in the tests leave room for that.
  void Wait(float seconds) {
    double end = engine::Time::TimeSinceStart() + seconds;
    while (engine::Time::TimeSinceStart() < end) driver.Step();
  }
  engine::Node& Card(int i) { return host->Require("Card" + std::to_string(i)); }
  // The position is relative to m_goCards, so Card1 at rest reads -200.
  float X(int i) {
    engine::ui::RectTransform::Of(Card(i)).GetRect();
    return Card(i).GetTransform().LocalPosition().x;
  }

  HostUI* host = nullptr;
};

class ButtonExtensionTest : public CommonWidgetsTest {
 protected:
  // The trigger is fetched after the widget is created, since the template gives the node none.
  ButtonExtensionTest() {
    ext = host->CreateWidget<ButtonExtension>("m_btnJump");
    ext->m_onClick = [this] { ++clicks; };
    ext->m_onPress = [this] { ++presses; };
    ext->m_onDoubleClick = [this] { ++doubles; };
    trigger = host->Require("m_btnJump").GetComponent<engine::ui::EventTrigger>();
  }
  // These three call the trigger directly, with no hit test and no pointer state behind them, so a
  // test may send a click with no press before it.
  void Down() { trigger->OnPointerDown(data); }
  void Up() { trigger->OnPointerUp(data); }
  void Click() { trigger->OnPointerClick(data); }

  ButtonExtension* ext = nullptr;
  engine::ui::EventTrigger* trigger = nullptr;
  engine::ui::PointerEventData data;
  int clicks = 0, presses = 0, doubles = 0;
};

TEST_F(ButtonExtensionTest, AHeldPointerPressesEveryFrameAndItsClickIsSwallowed) {
  ASSERT_NE(trigger, nullptr);
  Down();
  // The two waits bracket the hold time: nothing at 0.9 seconds, at least one press by 1.1.
  Wait(0.9f);
  EXPECT_EQ(presses, 0);
  Wait(0.2f);
  EXPECT_TRUE(ext->IsPress());
  int afterFirst = presses;
  EXPECT_GE(afterFirst, 1);
  driver.Step(3);
  // Once the hold has begun, three frames give exactly three more presses.
  EXPECT_EQ(presses, afterFirst + 3);
  Up();
  Click();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ext->IsPress());
}

TEST_F(ButtonExtensionTest, APressOnceFiresOnlyOnce) {
  ext->m_responseOnceByPress = true;
  Down();
  Wait(1.5f);
  EXPECT_EQ(presses, 1);
}

TEST_F(ButtonExtensionTest, LeavingTheNodeCancelsThePress) {
  Down();
  Wait(1.2f);
  // No release is sent: leaving the node alone must clear the down state, or the presses would go
  // on through the next wait.
  trigger->OnPointerExit(data);
  int fired = presses;
  Wait(0.5f);
  EXPECT_EQ(presses, fired);
  EXPECT_FALSE(ext->IsDown());
}

TEST_F(ButtonExtensionTest, TwoClicksWithinTheIntervalMakeADoubleClickAndStayTwoClicks) {
  Click();
  Wait(0.3f);
  Click();
  // Both clicks still count as single clicks. The double click also sets the click counter back to
  // 0, so the third click below starts a new pair and does not fire a second double.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(ext->ClickTimes(), 0);
  // A second click after the interval is a new single click.
  Click();
  Wait(1.2f);
  Click();
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(doubles, 1);
}

TEST_F(ButtonExtensionTest, TheNodesOldEntriesAreReplaced) {
  int old = 0;
  engine::Node& node = host->Require("m_btnJump");
  // This listener is added to the trigger of the first widget. Creating a second widget on the
  // same node clears it, so the click below must not reach it.
  node.GetComponent<engine::ui::EventTrigger>()->Add(engine::ui::EventType::PointerClick,
                                                     engine::ui::EventTrigger::Listener([&old](auto&) { ++old; }));
  host->CreateWidget<ButtonExtension>(&node);
  Click();
  EXPECT_EQ(old, 0);
}

TEST_F(CommonWidgetsTest, TheFrameShowsItsTitleAndRunsEveryCloseAction) {
  auto* frame = host->CreateWidget<CommBGWidget>("m_goFrame");
  ASSERT_NE(frame, nullptr);
  frame->BindTitle(static_cast<int32_t>(ResDef::TextDefine::ID_LABEL_COMM_TIP));
  EXPECT_EQ(host->Require("m_goFrame/ImageTitle/m_textTitle").GetComponent<engine::ui::Text>()->GetText(), "Notice");
  driver.Step();
  driver.Screenshot("commonui-frame");
  std::vector<std::string> ran;
  // Close actions add up and run in the order they were bound. The one that closes the host comes
  // last, as "save" must have run by then.
  frame->BindCloseAction([&ran] { ran.push_back("save"); });
  frame->BindCloseAction([&ran, this] {
    ran.push_back("close");
    host->Close();
  });
  driver.Tap(testing::UITest::PathOf("CommonWidgetsHostUI", "m_goFrame/m_btnClose"));
  EXPECT_EQ(ran, (std::vector<std::string>{"save", "close"}));
  EXPECT_EQ(mgr().GetWindow<HostUI>(), nullptr);
}

class CommonUIAnimationTest : public CommonWidgetsTest {
 protected:
  // The cards are added in order 1 to 3, each 680 off its place, and those past the limit are
  // dropped. The caller must keep the returned manager alive for as long as the run should go on.
  std::unique_ptr<CommonUIAnimationMgr> Make(bool sequence, int32_t limit, std::function<void()> done) {
    auto anim = std::make_unique<CommonUIAnimationMgr>(host, std::move(done));
    anim->SetAnimationData(680, sequence, 1, limit);
    for (int i = 1; i <= 3; ++i) {
      anim->SetAnimatioinItem(&Card(i), nullptr, UIANIMATIONTYPE::ANIMAT_TORIGHT, false);
    }
    return anim;
  }
};

TEST_F(CommonUIAnimationTest, ItemsStartOffToOneSideAndExtraOnesAreIgnored) {
  auto anim = Make(true, 2, nullptr);
  EXPECT_EQ(anim->ItemCount(), 2u);
  // Moving to the right starts on the left: Card1 goes from -200 to -880 and Card2 from 0 to -680.
  EXPECT_FLOAT_EQ(X(1), -200 - 680.0f);
  EXPECT_FLOAT_EQ(X(2), -680.0f);
  EXPECT_FLOAT_EQ(X(3), 200.0f);  // beyond the limit: untouched
  // Only the start place is worked out from the card's present one: 680 below for a move up, and
  // 200 + 680 = 880 for a move to the left.
  EXPECT_EQ(anim->SetPosByType(&Card(3), UIANIMATIONTYPE::ANIMAT_TOUP), (engine::Vec3{200, -680, 0}));
  EXPECT_EQ(anim->SetPosByType(&Card(3), UIANIMATIONTYPE::ANIMAT_TOLEFT), (engine::Vec3{880, 0, 0}));
}

TEST_F(CommonUIAnimationTest, BatchesFollowOneAnotherAndTheLastReportEndsTheRun) {
  int done = 0;
  auto anim = Make(true, 12, [&done] { ++done; });
  anim->StartAnimation();
  driver.Step(2);
  EXPECT_GT(X(1), -880.0f);
  EXPECT_FLOAT_EQ(X(2), -680.0f);  // waits for the first to cover most of its way
  driver.WaitFor([&] { return X(2) > -680.0f; }, 120, "the second card starts");
  // At most 12 percent of the way may be left when the second card starts. That is 81.6 of 680, so
  // the first must be past about -282.6, the extra 1 being slack.
  EXPECT_GT(X(1), -200 - 0.12f * 680 - 1);
  driver.WaitFor([&] { return done == 1; }, 300, "the run ends");
  EXPECT_EQ(anim->ItemCount(), 0u);
  // The further frames show that the cards settle at -200, 0 and 200 and that done is not reported
  // a second time.
  driver.Step(60);
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(X(i), -400 + 200.0f * i, 0.5f);
  EXPECT_EQ(done, 1);
}

TEST_F(CommonUIAnimationTest, AllTogetherMoveAtOnceAndOnlyTheLastAddedReports) {
  int done = 0;
  auto anim = Make(false, 12, [&done] { ++done; });
  anim->StartAnimation();
  driver.Step(2);
  // Card i starts at -1080 + 200 * i, so each of the three must have moved more than 80 within two
  // frames.
  for (int i = 1; i <= 3; ++i) EXPECT_GT(X(i), -1000 + 200.0f * i);
  driver.WaitFor([&] { return done == 1; }, 300, "the run ends");
  EXPECT_EQ(anim->ItemCount(), 0u);
}

TEST_F(CommonUIAnimationTest, ADestroyedItemOrManagerStopsQuietly) {
  int done = 0;
  auto anim = Make(false, 12, [&done] { ++done; });
  anim->StartAnimation();
  driver.Step(2);
  // The manager goes in the middle of the run and the cards go with the host after it. The 120
  // frames are longer than the slide could need, yet done must stay 0.
  anim.reset();  // the reports of its items are skipped
  host->Close();
  driver.Step(120);
  EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace LumoGame
