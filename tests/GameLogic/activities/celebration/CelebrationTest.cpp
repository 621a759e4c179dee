// The immortal celebration's data and windows over sample pushes: the red dots, the task list's order and its
// stages, the logout, the end compared in whole seconds; the sign page's day states, the gift cells, the task
// rows, the countdown, the archery's bar, opening scroll, bands and a shot out of range; the box popup.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "CelebrationSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationMainUI.h"
#include "GameLogic/activities/celebration/SevenSignPage.h"
#include "GameLogic/activities/celebration/SevenSignRetroActiveUI.h"
#include "GameLogic/activities/celebration/ShotArrowPage.h"
#include "GameLogic/activities/celebration/TaskLiftPage.h"
#include "GameLogic/activities/celebration/WelfareGiftPage.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {
namespace {

using ResDef::TextDefine;

// Fixture for tests over manager singletons that outlive a single test. Tests that need data of
// their own push it after the fill, since Open fills the samples again and would overwrite it.
class CelebrationTest : public testing::UITest {
 protected:
  // Runs before the base fixture's destructor, also when an assertion has ended the test early, so
  // the next test starts without this one's pushes.
  ~CelebrationTest() override { testing::ClearCelebrationSamples(); }

  // Fills the samples before showing the window, because the pages read the managers when they are
  // built. The result is null if the window did not open.
  ImmortalCelebrationMainUI* Open(ImmortalCelebrationTab tab) {
    testing::FillCelebrationSamples();
    // The window opens asynchronously, so the page is switched in the callback that receives it;
    // the ten steps below give it time to finish.
    mgr().ShowWindowAsync<ImmortalCelebrationMainUI>(
        [tab](ImmortalCelebrationMainUI* window) { window->PageMgr()->SwichPage(static_cast<int32_t>(tab)); });
    driver.Step(10);
    return mgr().GetWindow<ImmortalCelebrationMainUI>();
  }

  template <class Page>
  Page& PageOf(ImmortalCelebrationTab tab) {
    ImmortalCelebrationMainUI* window = Open(tab);
    // An ASSERT macro returns void and cannot stand in a function that returns a reference, hence
    // EXPECT here.
    EXPECT_NE(window, nullptr);
    return *window->PageMgr()->GetChildPage<Page>();
  }
};

ImmortalCelebrationDataMgr& Data() { return CelebrationData(); }

// The name has to exist below the widget, as the result is dereferenced directly. Nodes that are
// switched off are looked up this way too, which is how tests check that something is hidden.
engine::Node& Child(UIWindowWidget& widget, const char* name) { return *widget.gameObject()->FindByName(name); }

// A day card's reward names stand clear of its claim button.
void ExpectNamesClearOfTheClaimButton(SevenSignItem& item) {
  // Both rectangles are taken in world space; the name and the button need not share a parent, so
  // local positions could not be compared.
  const engine::Rect button = engine::ui::RectTransform::Of(Child(item, "m_btnAward")).WorldRect();
  for (engine::ui::Text* name : testing::ShownTexts(*item.gameObject(), "m_textName")) {
    EXPECT_FALSE(testing::RectsOverlap(engine::ui::RectTransform::Of(name->GetNode()).WorldRect(), button))
        << name->GetText();
  }
}

// The node itself has to carry the Image; children are not searched.
bool Grey(engine::Node& node) { return node.GetComponent<engine::ui::Image>()->Grey(); }
std::string TextOf(UIWindowWidget& widget, const char* name) {
  return Child(widget, name).GetComponent<engine::ui::Text>()->GetText();
}

// Walks through the four sections' dots on one set of samples, replacing only the push whose rule
// is being tested.
TEST_F(CelebrationTest, TheRedDotsFollowTheirRules) {
  EXPECT_FALSE(Data().CheckSevenSignRedPoint()) << "before any sign push";
  testing::FillCelebrationSamples();
  EXPECT_TRUE(Data().CheckSevenSignRedPoint()) << "day 3 with two signed";
  // Three records against day 3 leave nothing to sign, and the dot goes out. The samples had two.
  Data().UpdateImmortalCelebrationSignData({.ActEndTime = 1, .Day = 3, .DataList = {{1, 0, 1}, {2, 0, 1}, {3, 0, 1}}});
  EXPECT_FALSE(Data().CheckSevenSignRedPoint()) << "day 3 with three signed";

  EXPECT_TRUE(Data().CheckTaskRedPoint()) << "task 2 is done and unclaimed";
  EXPECT_TRUE(Data().CheckShotArrowRedPoint()) << "arrows held";
  EXPECT_TRUE(Data().CheckGiftRedPoint()) << "the free gift is there";
  // Uses up the free gift, 1 of 1. The diamond gift still has its 3 purchases left, yet the dot
  // goes out.
  Data().UpdateGiftData({.DataList = {{.GiftRank = 1, .BuyCnt = 1}}});
  EXPECT_FALSE(Data().CheckGiftRedPoint()) << "only the first free gift decides";
}

// Held arrows alone light this dot, so they are taken out of play first. What remains is a
// comparison of counts: at 150 one box is reached and none claimed, which lights it; one reached
// and one claimed does not.
TEST_F(CelebrationTest, TheArcheryDotCountsReachedBoxesAgainstClaimedOnesWithoutArrows) {
  testing::FillCelebrationSamples();
  // Copies the current configuration and changes just the arrow's item, so the boxes and rings
  // stay as the samples set them.
  Data().NotifyShotArrowCfg([] {
    auto cfg = Data().ArcheryCfg();
    cfg.ArcheryType = 1;  // an item nobody holds
    return cfg;
  }());
  EXPECT_TRUE(Data().CheckShotArrowRedPoint()) << "box 100 reached at 150";
  Data().NotifyShotArrowData({.Score = 150, .DataList = {{.ScoreCnt = 100, .HaveDrawn = 1}}});
  EXPECT_FALSE(Data().CheckShotArrowRedPoint());
  EXPECT_TRUE(Data().isReceived(100));
  EXPECT_FALSE(Data().IsScoreCanHaveDrawn(100));
  // True although the score is 150: the answer tells that box 200 has no claim, not that it has
  // been reached.
  EXPECT_TRUE(Data().IsScoreCanHaveDrawn(200));
}

// Checks the order in which the list ranks task states, then that a task once listed is not taken
// off when a later push reports a lower stage.
TEST_F(CelebrationTest, TasksListUnstartedFirstThenClaimableThenInProgressThenClaimedAndStagesOnlyAdd) {
  testing::FillCelebrationSamples();
  auto ids = [] {
    std::vector<uint32_t> out;
    for (const auto& task : Data().DisplayTaskCfgList()) out.push_back(task.TaskID);
    return out;
  };
  // Task 2 is claimable, 3 is in progress and 1 is claimed.
  EXPECT_EQ(ids(), (std::vector<uint32_t>{2, 3, 1})) << "stage 2 not reached";
  // A copy, edited here and pushed back whole.
  auto data = Data().TaskData();
  data.Stage = 2;
  data.DataList.push_back({.TaskID = 2, .Stage = 1, .Progress = 3, .HaveDrawn = 1});
  // Position 1 is still the old, unclaimed entry of task 2, because the new one went to the end.
  // The list is now 1 claimed, 3 in progress, 2 claimed.
  data.DataList.erase(data.DataList.begin() + 1);
  Data().UpdateImmortalCelebrationTaskData(data);
  EXPECT_EQ(ids(), (std::vector<uint32_t>{4, 3, 1, 2})) << "task 4 has no entry yet; claimed tasks sink";
  EXPECT_FALSE(Data().CheckTaskRedPoint()) << "the unstarted task is skipped, the next is in progress";
  // Back to stage 1 and without any entries, yet task 4 of stage 2 remains among the four.
  Data().UpdateImmortalCelebrationTaskData({.Stage = 1});
  EXPECT_EQ(ids().size(), 4u) << "a listed task stays";
}

// The displayed list is built when task data arrives, not when the configuration does. With the
// data first, task 7 stays out until the second data push, so the order of the two pushes matters.
TEST_F(CelebrationTest, ALateTaskConfigurationWaitsForTheNextDataPush) {
  Data().UpdateImmortalCelebrationTaskData({.Stage = 1});
  Data().UpdateImmortalCelebrationTaskCfg({.CfgList = {{.TaskID = 7, .Stage = 1, .MaxProgress = 1}}});
  EXPECT_TRUE(Data().DisplayTaskCfgList().empty());
  Data().UpdateImmortalCelebrationTaskData({.Stage = 1});
  EXPECT_EQ(Data().DisplayTaskCfgList().size(), 1u);
}

TEST_F(CelebrationTest, LogoutLeavesNothingOfTheRole) {
  testing::FillCelebrationSamples();
  // Adds the result of a shot to the samples, so the logout has an award list and a shot's score
  // to clear as well.
  Data().UpdateArcheryOneShot({.AwardItem = {{2, 0, 700}}}, 7);
  Data().OnRoleLogout();
  EXPECT_FALSE(Data().SignList().has_value());
  EXPECT_EQ(Data().ActSignCurrentDay(), 0u);
  // Both times go back to the manager's own marker for an unset time, not to a time that could be
  // mistaken for a real one.
  EXPECT_EQ(Data().ActOpenTime(), ImmortalCelebrationDataMgr::kNoTime);
  EXPECT_EQ(Data().ActEndTime(), ImmortalCelebrationDataMgr::kNoTime);
  EXPECT_TRUE(Data().DisplayTaskCfgList().empty());
  EXPECT_TRUE(Data().TaskCfg().CfgList.empty());
  EXPECT_TRUE(Data().ArcheryCfg().RewardCfgList.empty());
  EXPECT_EQ(Data().ArcheryData().Score, 0u);
  EXPECT_EQ(Data().Score(), 0u);
  EXPECT_TRUE(Data().ArcheryAwardList().AwardItem.empty());
  EXPECT_TRUE(Data().GiftData().DataList.empty());
  EXPECT_FALSE(Data().AnyRedPoint());
}

// A float would round today's second counts to multiples of 128 and close the event up to two minutes early.
TEST_F(CelebrationTest, TheEventIsOpenToItsLastWholeSecond) {
  TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  // The gift push carries the event's times by itself, so no other sample is needed. Closing at
  // now + 1 leaves exactly one second.
  Data().UpdateGiftData({.ActOpenTime = now - 10, .ActEndTime = now + 1});
  EXPECT_TRUE(Data().IsImmortalCelebrationOpen());
  EXPECT_EQ(Data().SecondsLeft(), 1);
  // The closing time is exclusive: in the second that equals ActEndTime the event is already over.
  Data().UpdateGiftData({.ActOpenTime = now - 10, .ActEndTime = now});
  EXPECT_FALSE(Data().IsImmortalCelebrationOpen());
  Data().UpdateGiftData({.ActOpenTime = now + 1, .ActEndTime = now + 100});
  EXPECT_FALSE(Data().IsImmortalCelebrationOpen()) << "not yet open";
}

TEST_F(CelebrationTest, TheWindowOpensOnTheSignPageWithDay2MissedAndTheLaterDaysInTheFuture) {
  SevenSignPage& page = PageOf<SevenSignPage>(ImmortalCelebrationTab::Sign);
  using S = SevenSignItem::State;
  // Index k stands for day k + 1. Days 1 and 3 have records, day 2 lies before the current day
  // without one, and days 4 to 7 are still to come.
  const S expected[] = {S::Claimed, S::Missed, S::Claimed, S::Future, S::Future, S::Future, S::Future};
  ASSERT_EQ(page.SignItems().size(), 7u);
  for (size_t k = 0; k < 7; ++k) {
    SevenSignItem& item = *page.SignItems()[k];
    EXPECT_EQ(SevenSignItem::StateOf(static_cast<uint32_t>(k + 1)), expected[k]) << k;
    EXPECT_EQ(Child(item, "m_goHadGet").ActiveSelf(), expected[k] == S::Claimed) << k;
    EXPECT_EQ(Child(item, "m_goBuQian").ActiveSelf(), expected[k] == S::Missed) << k;
    EXPECT_EQ(Child(item, "m_goNotCanGetMask").ActiveSelf(), expected[k] == S::Future) << k;
    // The button is there for a missed day alone; today's card has none, because day 3 is already
    // signed.
    EXPECT_EQ(Child(item, "m_btnAward").ActiveSelf(), expected[k] == S::Missed) << k;
    // Days 1 to 5 show their first award only; the grand days all three.
    size_t shown = 0;
    for (auto* cell : item.RewardItems()) shown += cell->gameObject()->ActiveSelf() ? 1 : 0;
    // Indexes 0 to 4 are days 1 to 5; 5 and 6 are the two grand days.
    EXPECT_EQ(shown, k < 5 ? 1u : 3u) << k;
    ExpectNamesClearOfTheClaimButton(item);
  }
  // The missed day's card hides its day label.
  EXPECT_FALSE(Child(*page.SignItems()[1], "m_textDay").ActiveSelf());
  EXPECT_EQ(TextOf(page, "m_textCurrentDay"), G::R(TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_SIGN_DAY, 3));

  page.SignItems()[4]->OnClickAwardBtn();  // a future day
  page.SignItems()[0]->OnClickAwardBtn();  // a claimed one
  // Windows open over several frames, so checking for null right after the clicks would pass even
  // if one were on its way.
  driver.Step(5);
  EXPECT_EQ(mgr().GetWindow<SevenSignRetroActiveUI>(), nullptr);
  page.SignItems()[1]->OnClickAwardBtn();  // the missed day
  driver.Step(5);
  ASSERT_NE(mgr().GetWindow<SevenSignRetroActiveUI>(), nullptr);
  EXPECT_EQ(mgr().GetWindow<SevenSignRetroActiveUI>()->Day(), 2u);
  auto& retro = *mgr().GetWindow<SevenSignRetroActiveUI>();
  // The price comes from the sign configuration's ReSignMoneyCount of 50. The description below
  // takes the same 50 and then the missed day, 2.
  EXPECT_EQ(retro.gameObject()->FindByName("m_textCurrency")->GetComponent<engine::ui::Text>()->GetText(), "x50");
  EXPECT_EQ(retro.gameObject()->FindByName("m_textRetroActive")->GetComponent<engine::ui::Text>()->GetText(),
            G::R(TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_RETROACTIVE_DESC, 50, 2));
}

TEST_F(CelebrationTest, TheCountdownSplitsTheSecondsLeftAndTicksOneASecond) {
  SevenSignPage& page = PageOf<SevenSignPage>(ImmortalCelebrationTab::Sign);
  // The samples end a day, an hour, a minute and a second after they were filled; a slow machine may have taken
  // some seconds of it since.
  const int64_t left = page.ActivityTime();
  // The exact value depends on how long the window took to open, so a range of 60 seconds is
  // accepted, and the expected text is computed from the value the page really holds.
  ASSERT_LE(left, testing::kCelebrationSecondsLeft);
  ASSERT_GT(left, testing::kCelebrationSecondsLeft - 60) << left;
  // For 90,061: 90,061 / 86,400 gives 1 day, the remaining 3,661 / 3,600 gives 1 hour, 90,061 %
  // 3,600 is 61 and gives 1 minute, and 90,061 % 60 leaves 1 second.
  const auto days = static_cast<int32_t>(left / 86400), hours = static_cast<int32_t>(left % 86400 / 3600),
             minutes = static_cast<int32_t>(left % 3600 / 60), seconds = static_cast<int32_t>(left % 60);
  EXPECT_EQ(TextOf(page, "m_textLeftTime"),
            G::R(TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_LEFT_TIME, days, hours, minutes, seconds));
  // Called directly and without stepping the driver, so the one second less comes from this call.
  page.UpdateTime();
  EXPECT_EQ(page.ActivityTime(), left - 1);
}

// Opens the window by hand, since Open would refill the samples and bring back an end time in the
// future. No tab is chosen: the sign page is the one the window starts on.
TEST_F(CelebrationTest, ACountdownAtItsEndShowsTheEndText) {
  testing::FillCelebrationSamples();
  const auto now = static_cast<uint32_t>(TimeUtil::GetServerSeconds());
  Data().UpdateGiftData({.ActOpenTime = now - 100, .ActEndTime = now - 1});
  mgr().ShowWindowAsync<ImmortalCelebrationMainUI>();
  driver.Step(10);
  auto& page = *mgr().GetWindow<ImmortalCelebrationMainUI>()->PageMgr()->GetChildPage<SevenSignPage>();
  EXPECT_EQ(TextOf(page, "m_textLeftTime"), G::R(TextDefine::ID_LABEL_SPRING_ACTIVITY_OVER));
}

// Each of the three gifts is paid for differently, and the cells are checked in the
// configuration's order: free, diamonds, money.
TEST_F(CelebrationTest, GiftCellsShowPurchasesLeftAndASoldOutGiftGreysAndGoesLast) {
  WelfareGiftPage& page = PageOf<WelfareGiftPage>(ImmortalCelebrationTab::Gift);
  ASSERT_EQ(page.GiftItems().size(), 3u);
  WelfareGiftItem& free = *page.GiftItems()[0];
  WelfareGiftItem& diamond = *page.GiftItems()[1];
  WelfareGiftItem& money = *page.GiftItems()[2];
  // The two numbers are purchases left and the limit. A gift without a purchase record has its
  // whole limit left.
  EXPECT_EQ(TextOf(free, "m_textLimit"), G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, 1, 1)) << "never bought";
  EXPECT_EQ(TextOf(free, "m_textAward"), G::R(TextDefine::ID_LABEL_COMM_FREE)) << "a free gift reads free";
  EXPECT_TRUE(Child(free, "m_textAward").ActiveSelf());
  EXPECT_FALSE(Child(free, "m_goDiamond").ActiveSelf()) << "no diamond and no 0";
  EXPECT_EQ(TextOf(diamond, "m_textDiamond"), "60");
  EXPECT_TRUE(Child(diamond, "m_goDiamond").ActiveSelf());
  EXPECT_FALSE(Child(diamond, "m_textAward").ActiveSelf());
  EXPECT_TRUE(Child(money, "m_textAward").ActiveSelf());
  // 3 bought of 3 leaves 0.
  EXPECT_EQ(TextOf(money, "m_textLimit"), G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, 0, 3));
  EXPECT_FALSE(Child(money, "m_btnAward").GetComponent<engine::ui::Selectable>()->Interactable());
  EXPECT_TRUE(Grey(Child(money, "m_btnAward")));
  engine::Transform& cell = money.gameObject()->GetTransform();
  // The last sibling is the last cell in the layout, whatever the gift's place in GiftItems.
  EXPECT_EQ(cell.SiblingIndex(), cell.Parent()->ChildCount() - 1);
  EXPECT_TRUE(money.IsMoneyGift());
  EXPECT_FALSE(diamond.IsMoneyGift());
}

TEST_F(CelebrationTest, TaskRowsShowProgressInColourAndTheirState) {
  TaskLiftPage& page = PageOf<TaskLiftPage>(ImmortalCelebrationTab::Task);
  driver.Step(5);
  const std::vector<TaskItem*> rows = page.ShownRows();
  // Task 4 waits for stage 2, so three of the four configured tasks have a row. They stand in the
  // order 2, 3, 1.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Entry().TaskID, 2u);
  // The colour tag encloses the progress alone; the target and the brackets keep the label's own
  // colour.
  EXPECT_EQ(TextOf(*rows[0], "m_textTaskDesc"), "Shoot 3 arrows(<color=#e45c1a>3</color>/3)");
  EXPECT_TRUE(Child(*rows[0], "m_btnAward").GetComponent<engine::ui::Selectable>()->Interactable());
  EXPECT_EQ(TextOf(*rows[0], "m_textAward"), G::R(TextDefine::ID_LABEL_IMMORTAL_CELEBRATION_CAN_AWARD));
  // Task 3 at 40 of 100 keeps its button, which cannot be pressed and carries the text for an
  // unfinished goal. A claimed row shows an image in place of the button.
  EXPECT_FALSE(Child(*rows[1], "m_btnAward").GetComponent<engine::ui::Selectable>()->Interactable());
  EXPECT_EQ(TextOf(*rows[1], "m_textAward"), G::R(TextDefine::ID_LABEL_ACHIEVE_UNDONE));
  EXPECT_TRUE(Child(*rows[2], "m_imgAward").ActiveSelf()) << "claimed";
  EXPECT_FALSE(Child(*rows[2], "m_btnAward").ActiveSelf());
}

// With three boxes each one owns a third of the bar, filled in proportion to the way from the box
// before. At 150 that is one full third plus half of the next, 1/3 + 1/6 = 1/2; above the last box
// the bar stays full.
TEST_F(CelebrationTest, TheBarGivesEachBoxAnEqualShare) {
  ShotArrowPage& page = PageOf<ShotArrowPage>(ImmortalCelebrationTab::ShotArrow);
  struct Case {
    uint32_t score;
    float fill;
  };
  for (Case c : {Case{150, 0.5f}, Case{50, 1.0f / 6}, Case{300, 1}, Case{400, 1}, Case{200, 2.0f / 3}, Case{0, 0}}) {
    // The end time is sent along unchanged, so that a push meant to move the score does not close
    // the event.
    Data().NotifyShotArrowData({.ActEndTime = static_cast<uint32_t>(Data().ActEndTime()), .Score = c.score});
    EXPECT_NEAR(page.CalcSliderPercent(), c.fill, 1e-5) << c.score;
  }
  // One box, 100, lies behind a score of 150.
  EXPECT_EQ(page.GetBeforeInternalNum(150), 1u);
  EXPECT_EQ(page.GetCurrentUpperLimit(150), 100);
  // 301 is past the last box at 300, so there is no further limit and -1 says so.
  EXPECT_EQ(page.GetCurrentUpperLimit(301), -1);
  EXPECT_EQ(page.GetScoreOffset(301), 300u);
}

TEST_F(CelebrationTest, TheBoxListOpensScrolledToTheBoxesStillToReach) {
  // Each box passed moves the content 83 to the left from a start of 50: 50 - 415 = -365.
  EXPECT_FLOAT_EQ(ShotArrowPage::InitialContentX(5, 10, 7), 50 - 5 * 83);
  // The shift stops while the last three boxes still fill the view: with ten boxes, 8 moves no
  // further than 7 would, 50 - 581 = -531.
  EXPECT_FLOAT_EQ(ShotArrowPage::InitialContentX(8, 10, 7), 83 * (3 - 10) + 50);
  // Near the start the third argument, 7, comes back as it is.
  EXPECT_FLOAT_EQ(ShotArrowPage::InitialContentX(2, 10, 7), 7) << "the list stays at its start";
  EXPECT_FLOAT_EQ(ShotArrowPage::InitialContentX(1, 3, 7), 50) << "three boxes all fit";
}

TEST_F(CelebrationTest, AShotLandsInItsRingsBandAndAScoreOutOfRangePlaysNothing) {
  ShotArrowPage& page = PageOf<ShotArrowPage>(ImmortalCelebrationTab::ShotArrow);
  auto* target = page.gameObject()->FindByName("m_goTarget");
  // The height from which the bands are measured lies 15 below the target's anchored position.
  const float y = engine::ui::RectTransform::Of(*target).AnchoredPosition().y - 15;
  driver.Step(2);
  const engine::Transform& arrow = page.gameObject()->FindByName("m_imgArrow")->GetTransform();
  // Copied before the first shot, while arrow is a reference that follows the node through its
  // flight.
  const engine::Vec3 rest = arrow.LocalPosition();
  struct Case {
    uint32_t score;
    int32_t band;
    float inner, outer;
  };
  // Inner and outer bound the distance from the centre, so a higher score lies closer in: a 10
  // within 26, a 9 from 26 to 56, a 5 from 133 to 192.
  for (Case c : {Case{10, 4, 0, 26}, Case{7, 1, 90, 133}, Case{5, 0, 133, 192}, Case{9, 3, 26, 56}}) {
    Data().UpdateArcheryOneShot({.AwardItem = {{2, 0, 100}}}, c.score);
    EXPECT_EQ(page.GetIndexForArrow(), c.band) << c.score;
    EXPECT_TRUE(page.IsPlaying());
    // A shot may land above or below the centre; only the distance counts.
    const float distance = std::abs(page.ShotTargetY() - y);
    EXPECT_GE(distance, c.inner - 1e-3) << c.score;
    EXPECT_LE(distance, c.outer + 1e-3) << c.score;
    driver.Step(10);
    EXPECT_FALSE(page.IsPlaying()) << "landed";
    EXPECT_FLOAT_EQ(arrow.LocalPosition().y, rest.y) << "back in the bow after " << c.score;
    ASSERT_NE(mgr().GetUIWindowByType("GetRewardUI"), nullptr) << c.score;
    // Closed in each round, or the next round's check would find this window instead of its own.
    mgr().CloseWindow("GetRewardUI");
    driver.Step(2);
  }
  // Score 0 belongs to no ring. The band is -1 and no flight begins, so nothing has to finish
  // before the next shot.
  Data().UpdateArcheryOneShot({}, 0);
  EXPECT_EQ(page.GetIndexForArrow(), -1);
  EXPECT_FALSE(page.IsPlaying()) << "the buttons stay usable";
  driver.Step(10);
  EXPECT_EQ(mgr().GetUIWindowByType("GetRewardUI"), nullptr);
}

TEST_F(CelebrationTest, AReachedBoxGlowsAClaimedOneGreysAndAnUnreachedOneShowsItsAwards) {
  testing::FillCelebrationSamples();
  // Box 100 gets a record without HaveDrawn, box 200 is reached without any record, and 300 stays
  // out of reach. The push has to come after the fill and before the window opens, which is why
  // Open is not used.
  Data().NotifyShotArrowData(
      {.ActEndTime = static_cast<uint32_t>(Data().ActEndTime()), .Score = 250, .DataList = {{.ScoreCnt = 100}}});
  mgr().ShowWindowAsync<ImmortalCelebrationMainUI>([](ImmortalCelebrationMainUI* w) {
    w->PageMgr()->SwichPage(static_cast<int32_t>(ImmortalCelebrationTab::ShotArrow));
  });
  driver.Step(10);
  ShotArrowPage& page = *mgr().GetWindow<ImmortalCelebrationMainUI>()->PageMgr()->GetChildPage<ShotArrowPage>();
  std::vector<ShotArrowBoxItem*> boxes = page.ShownBoxes();
  ASSERT_EQ(boxes.size(), 2u) << "the last box shows only as the final box";
  EXPECT_TRUE(Grey(Child(*boxes[0], "m_imgIcon"))) << "a record, though not drawn";
  EXPECT_TRUE(Child(*boxes[0], "m_textNum1").ActiveSelf());
  EXPECT_TRUE(Child(*boxes[1], "m_textNum").ActiveSelf()) << "200 reached";
  EXPECT_TRUE(boxes[1]->HasGlow());
  // Asking for the glow a second time leaves it in place.
  boxes[1]->UpdateEffect(true);
  EXPECT_TRUE(boxes[1]->HasGlow());
  EXPECT_TRUE(Child(*page.FinalGift(), "m_textNum1").ActiveSelf()) << "300 not reached";

  // A click on a box that is not reached opens the popup with its contents. Box 300 holds a single
  // award.
  page.OnClickBoxItem(*page.FinalGift());
  ASSERT_TRUE(page.BoxDisplayPage()->gameObject()->ActiveSelf());
  ASSERT_EQ(page.BoxDisplayPage()->RewardList().size(), 1u);
  EXPECT_FLOAT_EQ(page.BoxDisplayPage()->RewardList()[0]->gameObject()->GetTransform().LocalScale().x, 0.7f);
  // The popup is filled again while open, first with more awards than before and then with fewer;
  // the count has to follow both ways, with no cells left over from the longer list.
  page.BoxDisplayPage()->ShowBootyList({.AwardItem = {{2, 0, 1}, {3, 0, 2}, {1, 92001, 3}, {2, 0, 4}, {3, 0, 5}}});
  EXPECT_EQ(page.BoxDisplayPage()->RewardList().size(), 5u);
  page.BoxDisplayPage()->ShowBootyList({.AwardItem = {{2, 0, 1}, {3, 0, 2}}});
  EXPECT_EQ(page.BoxDisplayPage()->RewardList().size(), 2u);
  page.BoxDisplayPage()->OnClickClickShowBoxBtn();
  EXPECT_FALSE(page.BoxDisplayPage()->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace LumoGame
