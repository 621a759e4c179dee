// The level page's feature icons on the real templates: the columns follow the feature table, the official-
// welfare group folds to one row, the beginner-task icon follows the pushed task, the countdown caption, and the
// tour and play-tip rules of the page.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "../../../FeatureTables.h"
#include "../../../framework/config/TableFixture.h"
#include "../../../framework/ui/UITextChecks.h"
#include "../../../framework/ui/sprite/SpritePixels.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/commerce/welfare/carnival/SevenDayHappyDataMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IMainPageLvCommunityUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/guide/BeginnerGuideDataMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityDataMgr.h"
#include "GameLogic/homeroad/home/icons/MainLevelPageBtnBase.h"
#include "GameLogic/homeroad/home/icons/MainLvPageGuideTaskBtn.h"
#include "GameLogic/homeroad/home/icons/MainLvPageOfficialWelfareBtnGroup.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"
#include "GameLogic/homeroad/tour/TourDataMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityVipService.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Task.h"

namespace LumoGame {
namespace {

constexpr const char* kTemplates = R"(
template IconPageHostUI +Canvas
  m_tfPage stack
)";

class IconPageHostUI : public UIWindow {
 public:
  static constexpr const char* kName = "IconPageHostUI";
};

constexpr uint32_t kNow = 1'800'000'000;  // a Friday, 08:00 UTC

class MainLevelPageIconsTest : public testing::UITest {
 protected:
  static void SetUpTestSuite() {
    lumo::test::SourceScope tables;
    ResDef::ChapterConfig chapter;
    chapter.ChapterID = 101;
    chapter.Difficult = 1;
    chapter.ChapterType = 1;
    chapter.ChapterNum = 1;
    tables.Put(std::vector<ResDef::ChapterConfig>{chapter});
    tables.Put(std::vector<ResDef::LevelBaseConfig>{{.LevelID = 1011, .ChapterID = 101}});
    LevelCfgMgr::Instance() = LevelCfgMgr();
    LevelCfgMgr::Instance().GetChapterCfg(101);
    LevelCfgMgr::Instance().GetLevelCfg(1011);
    LevelCfgMgr::Instance().GetLevelCfgs(101);
    PlayerLevelData::GetChapterCfg(101);
  }
  static void TearDownTestSuite() { test::LoadBuiltLevelTables(); }
  MainLevelPageIconsTest() {
    AddTemplatesOnce(kTemplates, "MainLevelPageIconsTest");
    TimeUtil::SetServerTime(kNow, 0);
    ClientSaveData::Instance().SetRoleId(5002);
    PlayerData& player = CreateCurPlayerData();
    player.roleid = 5002;
    net::CSUnLockChapterInfo unlocked{.ChapterID = 101, .UnlockLevelList = {{.LevelID = 1011, .FinLevelCnt = 0}}};
    player.LevelData().InitData({.UnlockList = {unlocked}});
    FuncOpenMgr::Instance().OnRoleLogout();
    ActivityDataMgr::Instance().OnRoleLogout();
    BeginnerGuideDataMgr::Instance().ClearTaskData();
    SelectChapterDataMgr::Instance().OnRoleLogout();  // the page starts on the choice of a fresh login, 1011
  }
  ~MainLevelPageIconsTest() override {
    FuncOpenMgr::Instance().OnRoleLogout();
    ActivityDataMgr::Instance().OnRoleLogout();
    BeginnerGuideDataMgr::Instance().ClearTaskData();
    TourDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
    ClientSaveData::Instance().SetRoleId(std::nullopt);
  }

  static void Open(std::vector<uint32_t> ids) {
    FuncOpenMgr::Instance().CheckOpenList({.FuncOpenedList = std::move(ids)});
  }
  MainLevelPage& Build() {
    host = mgr().ShowWindow<IconPageHostUI>();
    page = host->CreateWidgetByType<MainLevelPage>(&host->Require("m_tfPage").GetTransform(), true);
    driver.Step(2);
    return *page;
  }
  bool Shown(uint32_t funcId) const { return page->BtnDict().at(funcId)->gameObject()->ActiveSelf(); }
  // The answer of a welfare-group icon's own check, as the icon hands it to the group.
  static void AnswerGroupCheck(int32_t funcId, bool show) {
    GameEvent::Get<IMainPageLvCommunityUI>()->OnCheckFuncOpen(funcId, lumo::Callback<bool()>([show] { return show; }));
  }

  IconPageHostUI* host = nullptr;
  MainLevelPage* page = nullptr;
};

TEST_F(MainLevelPageIconsTest, IconsFollowTheFeatureTableAndAnOpeningAddsItsIcon) {
  Open({308, 310});
  MainLevelPage& shown = Build();
  EXPECT_TRUE(Shown(308));
  for (uint32_t closed : {312u, 309u, 106u, 382u, 227u}) EXPECT_FALSE(Shown(closed)) << closed;
  EXPECT_EQ(shown.BtnDict().at(312)->gameObject()->Name(), "FUNC_TYPE_ACHIEVE");
  EXPECT_EQ(shown.BtnDict().at(309)->gameObject()->Name(), "FUNC_TYPE_MAIL");
  EXPECT_EQ(shown.BtnDict().at(308)->Cfg()->FuncName, "Rankings");
  EXPECT_FALSE(shown.BtnDict().at(308)->RedPoint()->ActiveSelf());  // the ranking icon has no dot
  EXPECT_TRUE(shown.Require("TopLayer/m_btnTravel").ActiveSelf());
  EXPECT_FALSE(shown.Require("TopLayer/m_btnPlay").ActiveSelf());

  Open({308, 310, 312, 7});  // a later list announces 312 and 7
  EXPECT_TRUE(Shown(312));
  EXPECT_TRUE(shown.Require("TopLayer/m_btnPlay").ActiveSelf());
  // Two icons in the top row: the row opens to their width and the fold button shows.
  driver.Step(10);
  const float width = engine::ui::RectTransform::Of(shown.Require("m_rectIconScrollView")).SizeDelta().x;
  EXPECT_GT(width, 80.0f);  // wider than one folded icon
  EXPECT_LE(width, 400.0f);
  EXPECT_TRUE(shown.Require("m_btnIconScrollView").ActiveSelf());

  // Folding narrows the row to one icon's room and mirrors the button; a second tap opens it again.
  auto viewportWidth = [&] {
    return engine::ui::RectTransform::Of(shown.Require("m_rectIconScrollView")).SizeDelta().x;
  };
  const float mirror = shown.Require("m_btnIconScrollView").GetTransform().LocalScale().x;
  shown.OnClickIconScrollViewBtn();
  driver.Step(20);
  EXPECT_FLOAT_EQ(viewportWidth(), 80.0f);
  EXPECT_FLOAT_EQ(shown.Require("m_btnIconScrollView").GetTransform().LocalScale().x, -mirror);
  shown.OnClickIconScrollViewBtn();
  driver.Step(20);
  EXPECT_FLOAT_EQ(viewportWidth(), width);
  EXPECT_FALSE(MainLevelPage::ScrollViewFold());
}

// Two events behind one caption or one picture read as one feature: each icon of the page has its own.
TEST_F(MainLevelPageIconsTest, EveryIconHasACaptionAndAPictureOfItsOwn) {
  MainLevelPage& shown = Build();
  std::map<std::string, uint32_t> captions;
  std::map<std::vector<uint32_t>, uint32_t> pictures;
  for (const auto& [funcId, button] : shown.BtnDict()) {
    const ResDef::FuncOpenConfig* cfg = button->Cfg();
    if (cfg == nullptr) continue;
    const auto caption = captions.try_emplace(cfg->FuncName, funcId);
    EXPECT_TRUE(caption.second) << funcId << " and " << caption.first->second << " read " << cfg->FuncName;
    const engine::SpritePtr sprite = engine::tpl::TemplateLibrary::Default().Sprite(cfg->FuncIcon);
    ASSERT_NE(sprite, nullptr) << cfg->FuncIcon;
    const auto picture = pictures.try_emplace(testing::PictureOf(*sprite), funcId);
    EXPECT_TRUE(picture.second) << funcId << " draws " << cfg->FuncIcon << " as " << picture.first->second << " does";
  }
  EXPECT_EQ(shown.BtnDict().at(334)->Cfg()->FuncName, "Seven-day carnival");
  EXPECT_EQ(shown.BtnDict().at(8701)->Cfg()->FuncName, "Tribal carnival");
}

// A long feature name takes two lines of the column rather than shrinking below the page's small texts.
TEST_F(MainLevelPageIconsTest, EveryCaptionFitsItsBoxInWholeWordsAtAReadableSize) {
  MainLevelPage& shown = Build();
  for (const auto& [funcId, button] : shown.BtnDict()) {
    const ResDef::FuncOpenConfig* cfg = button->Cfg();
    if (cfg == nullptr || cfg->FuncName.empty()) continue;
    const auto* caption = button->Require("m_textName").GetComponent<engine::ui::Text>();
    ASSERT_NE(caption, nullptr) << funcId;
    EXPECT_EQ(caption->GetText(), cfg->FuncName);
    testing::ExpectReadableCaption(*caption, 18, 2);
  }
}

TEST_F(MainLevelPageIconsTest, TheWelfareGroupCountsItsVisibleIconsAndFoldsToOneRow) {
  MainLevelPage& shown = Build();
  MainLvPageOfficialWelfareBtnGroup& group = *shown.WelfareGroup();
  EXPECT_FALSE(group.gameObject()->ActiveSelf());  // no icon of the group can show yet
  EXPECT_FALSE(group.IsFold());                    // no stored record: open
  AnswerGroupCheck(316, true);
  AnswerGroupCheck(390, true);
  AnswerGroupCheck(391, true);
  AnswerGroupCheck(391, true);  // the same answer twice counts once
  AnswerGroupCheck(999, true);  // not an icon of the group
  EXPECT_EQ(group.ActiveBtnCount(), 3);
  EXPECT_EQ(group.ShowBtnCount(), 3);
  EXPECT_TRUE(group.gameObject()->ActiveSelf());
  const float open = engine::ui::RectTransform::Of(*group.gameObject()).SizeDelta().y;
  driver.Step(2);
  // The last row's caption stands inside the group's view, above the fold button.
  auto rect = [](engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); };
  const float caption = rect(shown.BtnDict().at(391)->Require("m_textName")).y;
  EXPECT_GE(caption, rect(group.Require("m_rectIconScrollView/m_tfViewPort")).y - 0.5f) << "the caption is cut off";
  const engine::Rect fold = rect(group.Require("m_rectIconScrollView/m_btnIconScrollView"));
  EXPECT_GE(caption, fold.y + fold.h - 0.5f) << "the fold button covers the caption";

  group.OnClickIconScrollViewBtn();
  EXPECT_TRUE(group.IsFold());
  EXPECT_EQ(group.ShowBtnCount(), 1);
  const float folded = engine::ui::RectTransform::Of(*group.gameObject()).SizeDelta().y;
  EXPECT_FLOAT_EQ(open - folded, 2 * (group.RowHeight() + 8));
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<OfficialWelfareBtnGroupSaveData>().m_isFold, 1);

  for (int32_t id : {316, 390, 391}) AnswerGroupCheck(id, false);
  EXPECT_FALSE(group.gameObject()->ActiveSelf());  // nothing visible: hidden whatever the fold
}

// The group is one entry of the right column, yet with its five open rows the column's two entries stand taller
// than its view: the column scrolls by their height, and a drag brings the group's last icon, the store review,
// into view.
TEST_F(MainLevelPageIconsTest, TheRightColumnScrollsByItsHeightSoADragReachesTheWelfareGroupsLastIcon) {
  MainLevelPage& shown = Build();
  shown.BtnDict().at(313)->gameObject()->SetActive(true);  // the season pass above the group, as its opening shows it
  for (int32_t id : {316, 390, 386, 330, 391}) AnswerGroupCheck(id, true);
  GameEvent::Get<ILevelUI>()->OnRefreshMainLevelPageBtn();
  driver.Step(2);
  engine::Node& column = shown.Require("TopLayer/m_tfTopRightAchorsH2/m_scrollTopRightScrollViewH2");
  auto& scroll = *column.GetComponent<engine::ui::ScrollRect>();
  EXPECT_TRUE(scroll.Vertical());
  auto& review = engine::ui::RectTransform::Of(*shown.BtnDict().at(391)->gameObject());
  const engine::Rect view = scroll.Viewport().WorldRect();
  ASSERT_LT(review.WorldRect().y, view.y) << "the review icon starts below the column's fold";

  driver.Drag(column.GetTransform().Path(), {0, 400});
  driver.Step(60);
  EXPECT_GE(review.WorldRect().y, view.y - 0.5f) << "the drag brings the review icon into view";
  EXPECT_LE(review.WorldRect().y + review.WorldRect().h, view.y + view.h + 0.5f);
  EXPECT_TRUE(scroll.Vertical()) << "the column still scrolls after the move";
}

// Both icon columns start below the chapter's banner, so a scrolled icon is clipped short of it rather than
// drawn under it.
TEST_F(MainLevelPageIconsTest, BothIconColumnsStopShortOfTheChapterBanner) {
  MainLevelPage& shown = Build();
  driver.Step(2);
  auto rect = [&](std::string_view path) { return engine::ui::RectTransform::Of(shown.Require(path)).WorldRect(); };
  const engine::Rect banner = rect("TopLayer/m_rectTitle");
  for (const char* column : {"TopLayer/m_tfTopLeftAchorsH2/m_scrollTopLeftScrollViewH2",
                             "TopLayer/m_tfTopRightAchorsH2/m_scrollTopRightScrollViewH2"}) {
    const engine::Rect view = rect(column);
    EXPECT_LE(view.y + view.h, banner.y + 0.5f) << column;
  }
}

// A caption cut at a column's fold stands a clear gap above the fold arrow, not against it.
TEST_F(MainLevelPageIconsTest, BothIconColumnsEndAClearGapAboveTheirFoldArrows) {
  MainLevelPage& shown = Build();
  driver.Step(2);
  auto rect = [&](std::string_view path) { return engine::ui::RectTransform::Of(shown.Require(path)).WorldRect(); };
  const std::pair<const char*, const char*> columns[] = {{"TopLayer/m_tfTopLeftAchorsH2/m_scrollTopLeftScrollViewH2",
                                                          "TopLayer/m_tfTopLeftAchorsH2/m_tfLeftIconScrollView"},
                                                         {"TopLayer/m_tfTopRightAchorsH2/m_scrollTopRightScrollViewH2",
                                                          "TopLayer/m_tfTopRightAchorsH2/m_tfRightIconScrollView"}};
  for (const auto& [column, fold] : columns) {
    const engine::Rect view = rect(column);
    const engine::Rect arrow = rect(fold);
    EXPECT_GE(view.y - (arrow.y + arrow.h), 12.f) << column;
  }
}

TEST_F(MainLevelPageIconsTest, TheGuideTaskIconShowsTheTaskAndItsDot) {
  Open({358});
  ActivityDataMgr::Instance().OnActivityOpenConfig(net::CSNotifyActivityOpenConfig{
      .ActivityList = {{.ActivityID = 1, .ActivityType = 67, .OpenTime = kNow - 60, .EndTime = kNow + 3600}}});
  auto& data = BeginnerGuideDataMgr::Instance();
  data.UpdateNewGuideTaskCfg({.TaskDataList = {{.TaskID = 7, .TaskName = "Clear stages", .ProgressMax = 5},
                                               {.TaskID = 7, .TaskName = "A repeated id", .ProgressMax = 9}}});
  EXPECT_EQ(data.TaskCount(), 1u);  // the first entry of an id wins
  data.UpdateNewGuideTaskData({.TaskID = 7, .CurProgress = 2, .IsClick = 1});
  MainLevelPage& shown = Build();
  MainLvPageGuideTaskBtn& icon = *shown.GuideTaskBtn();
  auto text = [&](const char* path) { return icon.Require(path).GetComponent<engine::ui::Text>()->GetText(); };
  EXPECT_TRUE(icon.gameObject()->ActiveSelf());
  EXPECT_EQ(text("Image/m_textTaskDes"), "Clear stages");
  EXPECT_EQ(text("Image/m_textTaskProgress"), "<color=#fb5156>2</color>/5");
  EXPECT_FALSE(icon.RedNode()->ActiveSelf());  // clicked today, nothing to claim

  data.UpdateNewGuideTaskData({.TaskID = 7, .CurProgress = 5, .CompleteTime = kNow, .IsClick = 1});
  EXPECT_EQ(text("Image/m_textTaskProgress"), "5/5");
  EXPECT_TRUE(icon.RedNode()->ActiveSelf());  // the reward waits

  data.UpdateNewGuideTaskData({.TaskID = 8, .CurProgress = 0, .IsClick = 1});
  EXPECT_FALSE(icon.gameObject()->ActiveSelf());  // no definition for the task
}

TEST_F(MainLevelPageIconsTest, ACountdownCountsDaysIntoHoursAndHidesTheIconWhenItRunsOut) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  for (const Case& c : {Case{86400, "24:00:00"}, Case{3599, "00:59:59"}, Case{360000, "100:00:00"},
                        Case{90061, "25:01:01"}, Case{59, "00:00:59"}}) {
    EXPECT_EQ(MainLevelPageBtnBase::FormatLeftTime(c.seconds), c.text) << c.seconds;
  }
  Open({308});
  MainLevelPage& shown = Build();
  MainLevelPageBtnBase& icon = *shown.BtnDict().at(308);
  auto& caption = *icon.Require("m_textTime").GetComponent<engine::ui::Text>();
  icon.InitTime(100, "Test");
  icon.InitTime(1, "Test");  // replaces the time, keeps the one timer
  EXPECT_EQ(caption.GetText(), "00:00:01");
  EXPECT_TRUE(caption.GetNode().ActiveSelf());
  driver.Step(70);
  EXPECT_FALSE(caption.GetNode().ActiveSelf());
  EXPECT_TRUE(icon.gameObject()->ActiveSelf());
  driver.Step(70);
  EXPECT_FALSE(icon.gameObject()->ActiveSelf());
  EXPECT_FALSE(icon.TimerRunning());
}

// The level and chapter gifts count down under their pictures: each time stands clear of its icon and its name,
// inside its own cell, so that neither runs over the icon beside or below it.
TEST_F(MainLevelPageIconsTest, AGiftsTimeStandsUnderItsOwnIconClearOfItsName) {
  const auto meets = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  Open({322, 323});
  MainLevelPage& shown = Build();
  for (uint32_t funcId : {322u, 323u}) {
    MainLevelPageBtnBase& icon = *shown.BtnDict().at(funcId);
    icon.gameObject()->SetActive(true);
    icon.InitTime(7000, "Test");
  }
  driver.Step(4);
  for (uint32_t funcId : {322u, 323u}) {
    MainLevelPageBtnBase& icon = *shown.BtnDict().at(funcId);
    const auto rectOf = [&](std::string_view name) {
      return engine::ui::RectTransform::Of(icon.Require(name)).WorldRect();
    };
    const engine::Rect time = rectOf("m_textTime");
    EXPECT_FALSE(meets(time, rectOf("m_imgBg"))) << funcId << ": the time runs over the icon";
    EXPECT_FALSE(meets(time, rectOf("m_textName"))) << funcId << ": the time runs over the name";
    EXPECT_TRUE(testing::RectHolds(engine::ui::RectTransform::Of(*icon.gameObject()).WorldRect(), time)) << funcId;
  }
  driver.Screenshot("home-gift-timers");
}

TEST_F(MainLevelPageIconsTest, TheTourDotWaitsForTheRewardsToAgeAndTheFastTourMarkIsPerRoleAndDay) {
  Open({310});
  MainLevelPage& shown = Build();
  engine::Node& dot = shown.Require("TopLayer/m_btnTravel/m_itemReceiveRedNode");
  auto& save = ClientSaveData::Instance().GetSaveData<FastTourSaveData>();
  save.m_lastFastTourTimeStr = "5002_" + std::to_string(kNow - 60);  // a fast tour today: no fast-tour dot
  net::CSBootyAwardList three{.AwardItem = {{.AwardItemType = 2, .AwardItemCnt = 1},
                                            {.AwardItemType = 2, .AwardItemCnt = 1},
                                            {.AwardItemType = 2, .AwardItemCnt = 1}}};
  const auto wait = static_cast<uint32_t>(ParamConfigMgr::Instance().GetIntParam(277));
  serverClock.At(kNow);
  shown.RefreshReceiveRed(kNow - wait, three);  // exactly parameter 277 ago
  EXPECT_FALSE(dot.ActiveSelf());
  shown.RefreshReceiveRed(kNow - wait - 1, three);
  EXPECT_TRUE(dot.ActiveSelf());
  shown.RefreshReceiveRed(kNow - 7200, {});
  EXPECT_FALSE(dot.ActiveSelf());

  EXPECT_FALSE(TourDataMgr::Instance().IsShowFastTourRedDot());
  save.m_lastFastTourTimeStr = "5002_" + std::to_string(kNow - 86400);  // yesterday's: the dot answers stamina
  EXPECT_EQ(TourDataMgr::Instance().IsShowFastTourRedDot(), TourDataMgr::Instance().IsEnoughFastTourTili());
  save.m_lastFastTourTimeStr = "4001_" + std::to_string(kNow);  // another role's mark is dropped
  TourDataMgr::Instance().IsShowFastTourRedDot();
  EXPECT_EQ(save.m_lastFastTourTimeStr, "");
  save.m_lastFastTourTimeStr = "broken";
  TourDataMgr::Instance().IsShowFastTourRedDot();
  EXPECT_EQ(save.m_lastFastTourTimeStr, "");
}

TEST_F(MainLevelPageIconsTest, APlayTipIsOfferedOncePerLoginAndAtMostItsCountADay) {
  ResDef::ChallengeActivityCfg row{.ChallengeID = 114, .PopUpNum = 2};
  auto& offered = MainActivityDataMgr::Instance().IsPopPlayTips;
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  offered.clear();
  save.PopPlayTipsNumDic.clear();
  EXPECT_TRUE(MainLevelPage::CehckPlyaTipsShowNum(row));
  EXPECT_FALSE(MainLevelPage::CehckPlyaTipsShowNum(row));  // once per login
  offered.clear();                                         // the next login
  EXPECT_TRUE(MainLevelPage::CehckPlyaTipsShowNum(row));
  offered.clear();
  EXPECT_FALSE(MainLevelPage::CehckPlyaTipsShowNum(row));  // twice today already
  EXPECT_EQ(save.PopPlayTipsNumDic["PopPlayTips114"], 2);

  save.LastPopUpPlayTipsTime = static_cast<int32_t>(kNow - 86400);
  EXPECT_TRUE(MainLevelPage::CheckIsPlayTipsNewDay());
  MainLevelPage::SavePlayTipsData();
  EXPECT_FALSE(MainLevelPage::CheckIsPlayTipsNewDay());
  EXPECT_TRUE(save.PopPlayTipsNumDic.empty());
}

// The carnival's icon stands while its function, its activity and its own times allow; its watch hides it at the
// tick where the server time reaches the end, though the activity entry still runs.
TEST_F(MainLevelPageIconsTest, TheCarnivalIconHidesAtTheTickWhereTheServerTimeReachesItsEnd) {
  constexpr uint32_t kCarnivalFunc = 334;
  net::CSNotifyActivityOpenConfig list;
  list.ActivityList.push_back(
      {.ActivityID = 5033, .ActivityType = 33, .OpenTime = kNow - 86400, .EndTime = kNow + 86400});
  ActivityDataMgr::Instance().OnActivityOpenConfig(list);
  auto& carnival = SevenDayHappyDataMgr::Instance();
  constexpr uint32_t kEnd = kNow + 60;
  carnival.UpdateTaskData({.FullList = 1, .ActOpenTime = kNow - 100, .ActEndTime = kEnd});
  Open({});
  Build();
  EXPECT_FALSE(Shown(kCarnivalFunc)) << "the function is closed";
  Open({kCarnivalFunc});
  GameEvent::Get<IWelfareUI>()->CheckSevenDayEntrance();
  ASSERT_TRUE(Shown(kCarnivalFunc));
  // The server clock runs on in real time from where it is set, and a loaded machine may take seconds for the
  // frames of one tick: set well before the end the icon stays, set to the end the watch's next tick hides it.
  TimeUtil::SetServerTime(kEnd - 30, 0);
  driver.Step(65);
  EXPECT_TRUE(Shown(kCarnivalFunc)) << "before the end";
  TimeUtil::SetServerTime(kEnd, 0);
  driver.Step(65);
  EXPECT_FALSE(Shown(kCarnivalFunc)) << "the end's tick";
  carnival.OnRoleLogout();
}

}  // namespace
}  // namespace LumoGame
