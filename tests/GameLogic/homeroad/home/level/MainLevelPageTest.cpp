// The level page on the sample chapter 101 (levels 1011 to 1013): which stage is selected for the role's
// progress, the progress bar, tapping a stage, the difficulty toggles and the tall-screen layout.

#include "GameLogic/homeroad/home/level/LevelDifficultToggleItem.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../../../FeatureTables.h"
#include "../../../framework/config/TableFixture.h"
#include "../../../framework/ui/UITextChecks.h"
#include "../../../social/teaminvite/SeatLooks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/platform/RecordingMiniGameHost.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/home/level/LevelPageMakeTeamUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameLogic/social/team/TeamInviteInfoUI.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kTemplates = R"(
template LevelPageHostUI +Canvas
  m_tfPage stack
)";

class LevelPageHostUI : public UIWindow {
 public:
  static constexpr const char* kName = "LevelPageHostUI";
};

constexpr const char* kStages = "TopLayer/m_goSectionScrollView/Viewport/m_tfSectionContent";

net::CSLevelData Progress(std::initializer_list<std::pair<int32_t, int32_t>> levels) {
  net::CSUnLockChapterInfo chapter{.ChapterID = 101};
  for (auto [id, finished] : levels) chapter.UnlockLevelList.push_back({.LevelID = id, .FinLevelCnt = finished});
  return {.UnlockList = {chapter}};
}

class MainLevelPageTest : public testing::UITest {
 protected:
  // Chapter 101 with three stages; the second costs 5 stamina.
  static void SetUpTestSuite() {
    lumo::test::SourceScope tables;
    ResDef::ChapterConfig chapter;
    chapter.ChapterID = 101;
    chapter.Difficult = 1;
    chapter.ChapterType = 1;
    chapter.ChapterNum = 1;
    chapter.Name = "Bamboo road";
    ResDef::ChapterConfig elite = chapter;
    elite.ChapterID = 901;
    elite.Difficult = 2;
    elite.Name = "Mountain gate";
    tables.Put(std::vector<ResDef::ChapterConfig>{chapter, elite});
    tables.Put(
        std::vector<ResDef::LevelBaseConfig>{{.LevelID = 1011, .ChapterID = 101},
                                             {.LevelID = 1012, .ChapterID = 101, .OpenConsumeTiLi = 5},
                                             {.LevelID = 1013, .ChapterID = 101},
                                             {.LevelID = 9011, .ChapterID = 901, .Sort = 1, .OpenConsumeTiLi = 8},
                                             {.LevelID = 9012, .ChapterID = 901, .Sort = 2, .OpenConsumeTiLi = 9}});
    LevelCfgMgr::Instance() = LevelCfgMgr();  // tables another test loaded are dropped
    LevelCfgMgr::Instance().GetChapterCfg(101);
    LevelCfgMgr::Instance().GetLevelCfg(1011);
    LevelCfgMgr::Instance().GetLevelCfgs(101);
    PlayerLevelData::GetChapterCfg(101);
    PlayerLevelData::GetChapterCfg(901);
  }
  static void TearDownTestSuite() { test::LoadBuiltLevelTables(); }
  MainLevelPageTest() {
    AddTemplatesOnce(kTemplates, "MainLevelPageTest");
    ClientSaveData::Instance().SetRoleId(5001);
    PlayerData& player = CreateCurPlayerData();
    player.roleName = "Lan Yue";
    player.FightVal = 1280;
  }
  ~MainLevelPageTest() override {
    DropCurPlayerData();
    ClientSaveData::Instance().SetRoleId(std::nullopt);
  }

  MainLevelPage& Open(const net::CSLevelData& progress) {
    CurPlayerData()->LevelData().InitData(progress);
    host = mgr().ShowWindow<LevelPageHostUI>();
    page = host->CreateWidgetByType<MainLevelPage>(&host->Require("m_tfPage").GetTransform(), true);
    driver.Step(2);
    return *page;
  }
  std::string Text(std::string_view path) const {
    return page->Require(path).GetComponent<engine::ui::Text>()->GetText();
  }
  glm::vec2 Size(std::string_view path) const { return engine::ui::RectTransform::Of(page->Require(path)).SizeDelta(); }
  glm::vec2 Position(std::string_view path) const {
    return engine::ui::RectTransform::Of(page->Require(path)).AnchoredPosition();
  }
  // An invitation to the road's first stage from player 7001.
  static void Invite() {
    net::CSNotifyInviteBattle notify{.LevelID = 1011, .LevelDiffcult = 1};
    notify.InviteRoleBaseData.RoleID = 7001;
    TeamSys::Instance().AddInviteData(notify);
  }
  void TapStage(int index) {
    const auto& content = page->Require(kStages).GetTransform();
    // The stage cells follow the progress bar and the hidden template.
    TapAt(driver.WindowPoint(content.GetChild(static_cast<size_t>(index) + 2)->GetNode()));
  }

  LevelPageHostUI* host = nullptr;
  MainLevelPage* page = nullptr;
};

TEST_F(MainLevelPageTest, NewRoleSeesChapter101WithLevel1011Selected) {
  MainLevelPage& shown = Open(Progress({{1011, 0}}));
  EXPECT_EQ(shown.SelectLevelID(), 1011u);
  EXPECT_EQ(shown.SelectDifficultType(), 1);
  EXPECT_EQ(shown.StageCount(), 3u);
  EXPECT_EQ(Text("TopLayer/m_rectTitle/m_textChapterOrder"), "1.");
  EXPECT_EQ(Text("TopLayer/m_rectTitle/m_textChapterName"), "Bamboo road");
  EXPECT_FALSE(page->Require("TopLayer/m_btnEnter/m_textCostStma").ActiveInHierarchy()) << "a free stage";
  EXPECT_EQ(Text("TopLayer/m_tfTopLeftAchorsH/m_itemRoleNode/m_textName"), "Lan Yue");
  EXPECT_EQ(Text("TopLayer/m_tfTopLeftAchorsH/m_itemRoleNode/FightingNode/m_textFighting"), "1280");
  EXPECT_EQ(Size("TopLayer/m_goSectionScrollView"), glm::vec2(360, 120));
  EXPECT_EQ(Size(std::string(kStages) + "/Image/m_rectProgress"), glm::vec2(0, 6));
  EXPECT_TRUE(page->Require("TopLayer/m_btnEnter").ActiveInHierarchy());
  EXPECT_FALSE(page->Require("TopLayer/m_goTeammate").ActiveSelf());
  EXPECT_FALSE(page->Require("TopLayer/m_btnTeamInvite").ActiveSelf());
  driver.Screenshot("home-level-page");
}

// A name as long as a role may have shows whole inside the name panel, left of the feature row.
TEST_F(MainLevelPageTest, TheLongestRoleNamesShowWholeInTheNamePanel) {
  const char* name = "TopLayer/m_tfTopLeftAchorsH/m_itemRoleNode/m_textName";
  for (const char* roleName : {"Home Tester", "WWWWWWWWWWWW", "剑气纵横三万"}) {
    CurPlayerData()->roleName = roleName;
    Open(Progress({{1011, 0}}));
    const auto* text = page->Require(name).GetComponent<engine::ui::Text>();
    ASSERT_EQ(text->GetText(), roleName);
    const engine::Rect box = engine::ui::RectTransform::Of(page->Require(name)).WorldRect();
    const engine::Rect panel =
        engine::ui::RectTransform::Of(page->Require("TopLayer/m_tfTopLeftAchorsH/m_itemRoleNode")).WorldRect();
    EXPECT_LE(text->Layout().size.x, box.w + 0.5f) << roleName;
    EXPECT_LE(box.x + box.w, panel.x + panel.w + 0.5f) << roleName;
    EXPECT_GE(text->Layout().fontSize, 14) << roleName;  // still readable
    if (std::string_view(roleName) == "WWWWWWWWWWWW") driver.Screenshot("home-level-page-long-name");
    mgr().CloseWindow<LevelPageHostUI>();
    driver.Step(2);
  }
}

// Once the hero road's icon joins the chapter title, the title's row still holds the order, the name, the
// difficulty, the info button and the icon inside its banner.
TEST_F(MainLevelPageTest, TheHeroRoadIconStaysInsideTheChapterBanner) {
  Open(Progress({{1011, 0}}));
  engine::Node& title = page->Require("TopLayer/m_rectTitle");
  const auto& row = title.GetTransform();
  ASSERT_NE(row.GetChild(row.ChildCount() - 1), nullptr);
  row.GetChild(row.ChildCount() - 1)->GetNode().SetActive(true);  // the hero road's icon, the row's last
  driver.Step(2);
  const engine::Rect banner = engine::ui::RectTransform::Of(title).WorldRect();
  for (size_t i = 0; i < row.ChildCount(); ++i) {
    engine::Node& part = row.GetChild(i)->GetNode();
    if (!part.ActiveSelf()) continue;
    const engine::Rect box = engine::ui::RectTransform::Of(part).WorldRect();
    EXPECT_GE(box.x, banner.x - 0.5f) << part.Name();
    EXPECT_LE(box.x + box.w, banner.x + banner.w + 0.5f) << part.Name();
  }
  // The hero road's icon and its red dot stand level with the map button, inside the banner and clear of it.
  // The hero road's icon and its red dot stand level with the map button, inside the banner and clear of it.
  engine::Node& road = row.GetChild(row.ChildCount() - 1)->GetNode();
  const auto part = [&](std::string_view name) -> engine::Node& {
    engine::Node* found = road.FindByName(name);
    if (found == nullptr) throw std::runtime_error(std::string("no ") + std::string(name) + " under " + road.Name());
    return *found;
  };
  part("m_tfRedPoint").SetActive(true);
  driver.Step(2);
  const auto rect = [](engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); };
  const engine::Rect map = rect(page->Require("TopLayer/m_rectTitle/m_btnInfo"));
  const engine::Rect frame = rect(part("m_imgBg"));
  EXPECT_NEAR(frame.y + frame.h / 2, map.y + map.h / 2, 2.0f) << "the hero road's icon stands level with the map";
  EXPECT_FALSE(testing::RectsOverlap(frame, map));
  for (const char* name : {"m_imgBg", "m_imgIcon", "m_tfRedPoint"}) {
    const engine::Rect box = rect(part(name));
    EXPECT_GE(box.y, banner.y - 0.5f) << name;
    EXPECT_LE(box.y + box.h, banner.y + banner.h + 0.5f) << name;
  }
  const char* name = "TopLayer/m_rectTitle/m_textChapterName";
  const auto* text = page->Require(name).GetComponent<engine::ui::Text>();
  EXPECT_LE(text->Layout().size.x, engine::ui::RectTransform::Of(page->Require(name)).WorldRect().w + 0.5f);
  driver.Screenshot("home-level-page-hero-road-title");
}

TEST_F(MainLevelPageTest, NormalIsSelectedAndEliteLockedUntilItsFeatureOpens) {
  MainLevelPage& shown = Open(Progress({{1011, 0}}));
  ASSERT_EQ(shown.DifficultToggles().size(), 2u);
  const LevelDifficultToggleItem& normal = *shown.DifficultToggles()[0];
  const LevelDifficultToggleItem& elite = *shown.DifficultToggles()[1];
  EXPECT_EQ(normal.GetChapterDifficult(), 1);
  EXPECT_FALSE(normal.IsLock());
  EXPECT_TRUE(normal.gameObject()->GetTransform().Find("m_goSelectNode")->GetNode().ActiveSelf());
  EXPECT_EQ(elite.GetChapterDifficult(), 2);
  EXPECT_TRUE(elite.IsLock());
  EXPECT_TRUE(elite.gameObject()->GetTransform().Find("m_goLockNode")->GetNode().ActiveSelf());
  EXPECT_FALSE(elite.gameObject()->GetTransform().Find("m_goNoSelectNode")->GetNode().ActiveSelf());
}

TEST_F(MainLevelPageTest, SelectsTheFirstUnfinishedStageOrTheLast) {
  struct Case {
    net::CSLevelData progress;
    uint32_t selected;
    float bar;
  };
  const Case cases[] = {
      {Progress({{1011, 1}, {1012, 0}}), 1012, 120},
      {Progress({{1011, 2}, {1012, 1}, {1013, 0}}), 1013, 240},
      {Progress({{1011, 1}, {1012, 1}, {1013, 3}}), 1013, 240},  // all finished: the last stage
  };
  for (const Case& c : cases) {
    MainLevelPage& shown = Open(c.progress);
    EXPECT_EQ(shown.SelectLevelID(), c.selected);
    EXPECT_EQ(Size(std::string(kStages) + "/Image/m_rectProgress"), glm::vec2(c.bar, 6));
    host->Close();
    driver.Step(2);
  }
}

TEST_F(MainLevelPageTest, ATappedStageHoldsUntilTheNextRefresh) {
  MainLevelPage& shown = Open(Progress({{1011, 1}, {1012, 0}}));
  TapStage(2);  // locked: past the first unfinished stage
  EXPECT_EQ(shown.SelectLevelID(), 1012u);
  EXPECT_EQ(Text("TopLayer/m_btnEnter/m_textCostStma"), "x5");
  EXPECT_TRUE(page->Require("TopLayer/m_btnEnter/m_textCostStma").ActiveInHierarchy());
  TapStage(0);
  EXPECT_EQ(shown.SelectLevelID(), 1011u);
  EXPECT_EQ(shown.SelectCostStma(), 0);
  EXPECT_FALSE(page->Require("TopLayer/m_btnEnter/m_textCostStma").ActiveInHierarchy());
  GameEvent::Get<IActorLogicEvent>()->OnMainPlayerLevelDataChange();
  EXPECT_EQ(shown.SelectLevelID(), 1012u);
}

// A pending team invitation shows its button with the count where a tap reaches it: clear of the icon columns on
// both sides (the sign-in icon among them), of the stage row, of a new role's guide task and the play tips, which are
// drawn over what lies under them, and on the road of the chapter picture, in an elite chapter of the team's seats.
// The invitation comes while the chapter is shown, as one does at home, and before the chapter is chosen.
TEST_F(MainLevelPageTest, TheInviteButtonShowsTheCountClearOfTheIconColumnsStagesAndSeats) {
  net::CSLevelData progress = Progress({{1011, 1}, {1012, 1}, {1013, 1}});
  progress.UnlockList.push_back({.ChapterID = 901, .UnlockLevelList = {{9011, 1}, {9012, 1}}});
  MainLevelPage& shown = Open(progress);
  for (const char* node : {"TopLayer/m_itemGuideTask", "TopLayer/m_btnPlay", "TopLayer/m_btnPlay/m_itemTips"}) {
    page->Require(node).SetActive(true);  // as a new role's home shows them
  }
  auto rect = [&](std::string_view path) { return engine::ui::RectTransform::Of(page->Require(path)).WorldRect(); };
  const engine::Node& button = page->Require("TopLayer/m_btnTeamInvite");
  for (const bool whileShown : {true, false}) {
    for (const uint32_t stage : {1013u, 9011u}) {
      SCOPED_TRACE(::testing::Message() << stage << (whileShown ? ", invited while shown" : ", invited before"));
      if (!whileShown) Invite();
      shown.RefreshBySelect(stage);
      driver.Step(2);
      if (whileShown) {
        Invite();
        driver.Step(2);
      }
      ASSERT_TRUE(button.ActiveInHierarchy());
      EXPECT_EQ(Text("TopLayer/m_btnTeamInvite/m_textTeamInviteNum"), "(1)");
      if (stage == 9011u && whileShown) driver.Screenshot("home-level-page-invite-elite");
      const engine::Rect place = rect("TopLayer/m_btnTeamInvite");
      EXPECT_TRUE(place.x >= 0 && place.x + place.w <= 750 && place.y >= 0 && place.y + place.h <= 1334);
      std::vector<const char*> others{"TopLayer/m_tfTopLeftAchorsH2",
                                      "TopLayer/m_tfTopRightAchorsH2",
                                      "TopLayer/m_goSectionScrollView",
                                      "TopLayer/m_btnEnter",
                                      "TopLayer/m_rectGroupType",
                                      "TopLayer/m_itemMakeTeam",
                                      "TopLayer/m_itemGuideTask/Image",
                                      "TopLayer/m_btnPlay/m_itemTips",
                                      "TopLayer/m_rectTitle"};
      if (stage == 1013u) others.push_back("ChapterNode/m_btnSelectChapter");
      for (const char* other : others) {
        if (page->Require(other).ActiveInHierarchy()) {
          EXPECT_FALSE(testing::RectsOverlap(place, rect(other))) << other;
        }
      }
      // In an elite chapter it stands on the picture itself, inside its frame and clear of it.
      if (stage == 9011u) {
        const engine::Rect picture = rect("ChapterNode/m_btnSelectChapter/m_imgSelectChapter");
        EXPECT_TRUE(picture.x + 6 <= place.x && place.x + place.w <= picture.x + picture.w - 6 &&
                    picture.y + 6 <= place.y && place.y + place.h <= picture.y + picture.h - 6)
            << "the button (" << place.x << ", " << place.y << ", " << place.w << " x " << place.h
            << ") on the frame of the picture (" << picture.x << ", " << picture.y << ", " << picture.w << " x "
            << picture.h << ")";
      }
      const engine::ui::Graphic* top = engine::ui::EventSystem::Current().Raycast(place.Center());
      const engine::Node* hit = top == nullptr ? nullptr : &top->GetNode();
      while (hit != nullptr && hit != &button) hit = hit->Parent();
      EXPECT_EQ(hit, &button) << "under " << (top == nullptr ? "nothing" : top->GetNode().GetTransform().Path());
      TapAt(driver.WindowPoint(button));
      driver.Step(3);
      EXPECT_TRUE(mgr().CheckWindowValid<TeamInviteInfoUI>()) << "the tap reaches the button";
      if (auto* window = mgr().GetWindow<TeamInviteInfoUI>()) mgr().CloseWindow(window);
      TeamSys::Instance().RemoveInviteData(7001);
      driver.Step(2);
      EXPECT_FALSE(button.ActiveInHierarchy()) << "no invitation left";
    }
  }
  EXPECT_TRUE(page->Require("TopLayer/m_itemMakeTeam").ActiveInHierarchy()) << "the elite chapter shows its seats";
}

// The invitations button reads "Invites (1)" as one label: the count's brackets are an English player's, and it
// stands beside the word, not a wide gap away.
TEST_F(MainLevelPageTest, TheInviteButtonReadsItsCountBesideTheWord) {
  Open(Progress({{1011, 0}}));
  Invite();
  driver.Step(2);
  ASSERT_TRUE(page->Require("TopLayer/m_btnTeamInvite").ActiveInHierarchy());
  driver.Screenshot("home-level-page-invite");
  EXPECT_EQ(Text("TopLayer/m_btnTeamInvite/m_textTeamInviteNum"), "(1)");
  auto letters = [&](std::string_view path) {
    return testing::DrawnSpan(*page->Require(path).GetComponent<engine::ui::Text>());
  };
  const auto word = letters("TopLayer/m_btnTeamInvite/m_textTeamInvite");
  const auto count = letters("TopLayer/m_btnTeamInvite/m_textTeamInviteNum");
  EXPECT_GT(count.first, word.second) << "the count after the word";
  EXPECT_LE(count.first - word.second, 12.0f) << "the gap between \"Invites\" and its count";
  const engine::Rect button = engine::ui::RectTransform::Of(page->Require("TopLayer/m_btnTeamInvite")).WorldRect();
  EXPECT_GE(word.first, button.x + 8);
  EXPECT_LE(count.second, button.x + button.w - 8);
  TeamSys::Instance().OnRoleLogout();
}

// An invitation that runs out while its window is open is refused by the client, not taken: its row and the page's
// button go, the window stays open as a refusal leaves it (an accept closes it), and the player is in no team.
TEST_F(MainLevelPageTest, AnInvitationThatRunsOutIsGoneWithoutATeamAndLeavesItsWindowOpen) {
  Open(Progress({{1011, 0}}));
  Invite();
  driver.Step(2);
  const engine::Node& button = page->Require("TopLayer/m_btnTeamInvite");
  TapAt(driver.WindowPoint(button));
  driver.Step(3);
  ASSERT_TRUE(mgr().CheckWindowValid<TeamInviteInfoUI>());
  ASSERT_EQ(mgr().GetWindow<TeamInviteInfoUI>()->Items().size(), 1u);
  const float end = GameTime::time + 31;  // parameter 126 of the sample content, 30 seconds, and a little
  while (GameTime::time < end) driver.Step();
  EXPECT_TRUE(TeamSys::Instance().GetAllInviteList().empty());
  EXPECT_FALSE(button.ActiveInHierarchy());
  ASSERT_TRUE(mgr().CheckWindowValid<TeamInviteInfoUI>()) << "closed as an accept closes it";
  for (const TeamInviteInfoUIItem* row : mgr().GetWindow<TeamInviteInfoUI>()->Items()) {
    EXPECT_FALSE(row->gameObject()->ActiveInHierarchy()) << "a row of the invitation shown";
  }
  EXPECT_FALSE(TeamSys::Instance().IsInTeam());
}

// In a team that earns the extra award the tip names it, its text inside its own box and the box on the canvas,
// clear of the team's seats and of the enter button.
TEST_F(MainLevelPageTest, TheTeamsExtraAwardTipFitsItsBoxClearOfTheSeatsAndTheButton) {
  Open(Progress({{1011, 0}}));
  auto member = [](uint64_t roleId, uint8_t captain, int32_t seat) {
    return net::CSBattleTeamPlayerEntry{
        .RoleBaseData = {.RoleID = roleId, .RoleName = "Iron Willow"}, .IsCaptain = captain, .TeamIndex = seat};
  };
  TeamSys::Instance().OnNotifyTeamPlayerData(
      {.LevelID = 1011, .TeamPlayerData = {member(5001, 1, 0), member(7001, 0, 1)}});
  driver.Step(2);
  const char* tip = "TopLayer/m_textTeamExtraAwardTips";
  ASSERT_TRUE(page->Require(tip).ActiveInHierarchy());
  driver.Screenshot("home-level-page-team-tip");
  const auto* text = page->Require(tip).GetComponent<engine::ui::Text>();
  EXPECT_NE(text->GetText().find("extra"), std::string::npos) << text->GetText();
  auto rect = [&](std::string_view path) { return engine::ui::RectTransform::Of(page->Require(path)).WorldRect(); };
  const engine::Rect box = rect(tip);
  const engine::ui::TextLayout& drawn = text->Layout();
  EXPECT_LE(drawn.size.x, box.w + 0.5f) << text->GetText();
  EXPECT_LE(drawn.size.y, box.h + 0.5f) << text->GetText();
  EXPECT_GE(box.x, 0.0f);
  EXPECT_LE(box.x + box.w, 750.0f);
  auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  for (const char* other : {"TopLayer/m_goSectionScrollView", "TopLayer/m_btnEnter", "TopLayer/m_goTeammate"}) {
    if (page->Require(other).ActiveInHierarchy()) {
      EXPECT_FALSE(overlap(box, rect(other))) << other;
    }
  }
  // A member's buttons stand where the enter button does, clear of the icons on either side.
  TeamSys::Instance().OnNotifyTeamPlayerData(
      {.LevelID = 1011, .TeamPlayerData = {member(7001, 1, 0), member(5001, 0, 1)}});
  driver.Step(2);
  ASSERT_TRUE(page->Require("TopLayer/m_goTeammate").ActiveInHierarchy());
  for (const char* button : {"TopLayer/m_goTeammate/m_btnUrge", "TopLayer/m_goTeammate/m_btnLeave"}) {
    for (const char* icon : {"TopLayer/m_btnTravel", "TopLayer/m_btnPlay"}) {
      EXPECT_FALSE(overlap(rect(button), rect(icon))) << button << " over " << icon;
    }
  }
  TeamSys::Instance().OnRoleLogout();
}

// On the team road the captain's seat wears the wings of each team push: those he changes to, and none once he takes
// them off, while the team stands.
TEST_F(MainLevelPageTest, TheCaptainsSeatOnTheTeamRoadWearsTheWingsOfTheLatestPush) {
  net::CSLevelData progress = Progress({{1011, 1}, {1012, 1}, {1013, 1}});
  progress.UnlockList.push_back({.ChapterID = 901, .UnlockLevelList = {{9011, 1}, {9012, 1}}});
  MainLevelPage& shown = Open(progress);
  shown.RefreshBySelect(9011);
  driver.Step(2);
  ASSERT_NE(shown.MakeTeamPanel(), nullptr);
  ASSERT_FALSE(shown.MakeTeamPanel()->InviteItems().empty());
  testing::ExpectTheCaptainsSeatToFollowHisWings(*shown.MakeTeamPanel(), 9011, [this] { driver.Step(2); });
  testing::ExpectTheLongestNamesWholeOnTheCaptainsSeat(*shown.MakeTeamPanel(), 9011, [this] { driver.Step(2); });
  TeamSys::Instance().OnRoleLogout();
  SelectChapterDataMgr::Instance().OnRoleLogout();  // the team's push chose its stage
}

// The play button's bubble, holding the world boss's tip, stands clear of the stage row, the team's seats, the enter
// button, the play button it speaks for and the icon columns with their names, with its text inside it, and the seats
// clear of the tour and play buttons: on the road, and in an elite chapter, whose stage row stands higher.
TEST_F(MainLevelPageTest, ThePlayTipsBubbleAndTheSeatsStandClearOfTheStagesAndTheButtons) {
  net::CSLevelData progress = Progress({{1011, 1}, {1012, 1}, {1013, 1}});
  progress.UnlockList.push_back({.ChapterID = 901, .UnlockLevelList = {{9011, 1}, {9012, 1}}});
  MainLevelPage& shown = Open(progress);
  for (const uint32_t stage : {1013u, 9011u}) {
    SCOPED_TRACE(stage);
    shown.RefreshBySelect(stage);
    for (const char* node : {"TopLayer/m_btnPlay", "TopLayer/m_btnTravel", "TopLayer/m_itemMakeTeam",
                             "TopLayer/m_itemMakeTeam/m_btnInvite_1", "TopLayer/m_itemMakeTeam/m_btnInvite_2",
                             "TopLayer/m_btnPlay/m_itemTips"}) {
      page->Require(node).SetActive(true);
    }
    auto& text = *page->Require("TopLayer/m_btnPlay/m_itemTips/Tips/m_texttips").GetComponent<engine::ui::Text>();
    text.SetText("The world boss is out: strike together!");
    driver.Step(2);
    driver.Screenshot(stage == 1013u ? "home-level-page-play-tips" : "home-level-page-play-tips-elite");
    auto rect = [&](std::string_view path) { return engine::ui::RectTransform::Of(page->Require(path)).WorldRect(); };
    const engine::Rect bubble = rect("TopLayer/m_btnPlay/m_itemTips");
    for (const char* other : {"TopLayer/m_itemMakeTeam/m_btnInvite_1", "TopLayer/m_itemMakeTeam/m_btnInvite_2",
                              "TopLayer/m_itemMakeTeam/SelfIcon", "TopLayer/m_goSectionScrollView",
                              "TopLayer/m_btnEnter", "TopLayer/m_btnPlay", "TopLayer/m_btnTravel",
                              "TopLayer/m_tfTopLeftAchorsH2", "TopLayer/m_tfTopRightAchorsH2"}) {
      EXPECT_FALSE(testing::RectsOverlap(bubble, rect(other))) << other << " under the bubble";
    }
    EXPECT_GE(bubble.x, 0.0f);
    EXPECT_LE(bubble.x + bubble.w, 750.0f);
    EXPECT_TRUE(testing::TextFitsItsRect(text));
    for (const char* seat : {"TopLayer/m_itemMakeTeam/SelfIcon", "TopLayer/m_itemMakeTeam/m_btnInvite_1",
                             "TopLayer/m_itemMakeTeam/m_btnInvite_2"}) {
      for (const char* icon : {"TopLayer/m_btnPlay", "TopLayer/m_btnTravel"}) {
        EXPECT_FALSE(testing::RectsOverlap(rect(seat), rect(icon))) << seat << " over " << icon;
      }
    }
  }
}

// An elite chapter shows the co-op team panel where the road shows its stage row: its own row stands between the
// chapter picture, shorter there, and the panel, on neither, so a stage already won can be chosen again, not only the
// frontier.
TEST_F(MainLevelPageTest, AnEliteChaptersStagesStandClearOfTheTeamPanelAndEachOpenOneCanBeChosen) {
  net::CSLevelData progress = Progress({{1011, 1}, {1012, 1}, {1013, 1}});
  progress.UnlockList.push_back({.ChapterID = 901, .UnlockLevelList = {{9011, 1}, {9012, 1}}});
  MainLevelPage& shown = Open(progress);
  const glm::vec2 roadRow = Position("TopLayer/m_goSectionScrollView");
  shown.RefreshBySelect(9011);
  driver.Step(2);
  ASSERT_EQ(shown.SelectDifficultType(), 2);
  EXPECT_EQ(shown.SelectLevelID(), 9012u) << "the chapter is won: its last stage";
  ASSERT_TRUE(page->Require("TopLayer/m_itemMakeTeam").ActiveInHierarchy());
  ASSERT_TRUE(page->Require("TopLayer/m_goSectionScrollView").ActiveInHierarchy());
  EXPECT_EQ(shown.StageCount(), 2u);
  driver.Screenshot("home-level-page-elite");
  auto rect = [&](std::string_view path) { return engine::ui::RectTransform::Of(page->Require(path)).WorldRect(); };
  auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  const engine::Rect row = rect("TopLayer/m_goSectionScrollView");
  for (const char* other :
       {"TopLayer/m_itemMakeTeam", "TopLayer/m_btnEnter", "TopLayer/m_btnTeamInvite", "TopLayer/m_rectGroupType",
        "TopLayer/m_tfTopLeftAchorsH2", "TopLayer/m_tfTopRightAchorsH2", "ChapterNode/m_btnSelectChapter"}) {
    EXPECT_FALSE(overlap(row, rect(other))) << other;
  }

  TapStage(0);
  EXPECT_EQ(shown.SelectLevelID(), 9011u);
  EXPECT_EQ(Text("TopLayer/m_btnEnter/m_textCostStma"), "x8");

  shown.RefreshBySelect(1013);  // back on the road: its row stands where the template puts it
  EXPECT_EQ(Position("TopLayer/m_goSectionScrollView"), roadRow);
  EXPECT_TRUE(page->Require("TopLayer/m_goSectionScrollView").ActiveInHierarchy());
}

TEST_F(MainLevelPageTest, AWonLevelMovesTheSelectionToTheNextStage) {
  MainLevelPage& shown = Open(Progress({{1011, 0}}));
  CurPlayerData()->LevelData().InitData(Progress({{1011, 1}, {1012, 0}}));
  GameEvent::Get<IActorLogicEvent>()->OnMainPlayerLevelDataChange();
  EXPECT_EQ(shown.SelectLevelID(), 1012u);
}

TEST_F(MainLevelPageTest, TallScreensRaiseTheTitle) {
  EXPECT_FLOAT_EQ(MainLevelPage::TallScreenFactor(720, 1280), 0);
  EXPECT_FLOAT_EQ(MainLevelPage::TallScreenFactor(750, 1500), 1500.0f * 9 / (750 * 16) - 1);
  EXPECT_FLOAT_EQ(MainLevelPage::TallScreenFactor(750, 2400), 0.25f);
  EXPECT_FLOAT_EQ(MainLevelPage::TallScreenFactor(1334, 750), 0);
  engine::ui::UiScreen::SetSize({750, 2400});
  Open(Progress({{1011, 0}}));
  EXPECT_EQ(Position("TopLayer/m_rectTitle"), glm::vec2(0, 492.5f));
  EXPECT_EQ(Position("TopLayer/m_rectGroupType"), glm::vec2(0, 382.5f));
  EXPECT_EQ(Position("TopLayer/m_itemGuideTask"), glm::vec2(0, 475));
}

// In the mini-game the host's user-info button lies over the role panel's head while the page is centred; its
// tap is remembered on the device and opens the settings window, and a remembered tap makes no button again.
TEST_F(MainLevelPageTest, TheMiniGameHostsUserInfoButtonLiesOverTheHeadWhileThePageIsCentred) {
  testing::ScopedMiniGameHost host;
  MainLevelPage& shown = Open(Progress({{1011, 0}}));
  driver.Step(2);  // the button is made a frame after the panel
  const Lines made = host->Calls("CreateUserInfoButton");
  ASSERT_EQ(made.size(), 1u);
  const glm::vec2 head = driver.WindowPoint(shown.Require("TopLayer/m_tfTopLeftAchorsH/m_itemRoleNode/m_tfHeadIcon"));
  EXPECT_EQ(made[0], lumo::Format("CreateUserInfoButton {0} {1} 84 84 zh_CN 0", static_cast<int>(head.x - 42),
                                  static_cast<int>(head.y - 42)));
  shown.OnCenterOn(false);
  shown.OnCenterOn(true);
  EXPECT_EQ(host->Calls("HideUserInfoButton").size(), 1u);
  EXPECT_EQ(host->calls.back(), "ShowUserInfoButton");

  host->userInfoTap(false);
  driver.Step(3);
  EXPECT_EQ(ClientSaveData::Store().GetInt("OnTapUserInfoButton"), 1);
  EXPECT_NE(mgr().GetWindow<PersonSettingUI>(), nullptr);
  mgr().CloseWindow<PersonSettingUI>();
  host->calls.clear();
  mgr().CloseWindow<LevelPageHostUI>();
  driver.Step(2);
  Open(Progress({{1011, 0}}));
  driver.Step(2);
  EXPECT_TRUE(host->Calls("CreateUserInfoButton").empty());
}

}  // namespace
}  // namespace LumoGame
