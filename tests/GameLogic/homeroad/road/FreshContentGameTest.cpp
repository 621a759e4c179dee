// The content a developer builds by the README's own commands into fresh folders, played as a new player: the
// battle data is content like the rest, so the first stage is won with it (its hero walking to every edge of the
// field and staying on the screen) and the second entered; a second start, with no secret service to keep the
// password, waits at the login window without an error. Without the battle data a stage does not start: the log
// names what is missing and the player stays where they were.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/plot/PlotUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "Package.h"
#include "TestPaths.h"
#include "steps/BundlePacker.h"

namespace LumoGame::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAccountField = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/m_inputUser";

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

// lumo-content content OUT --package PACKAGE --publish PUBLISH, as the README gives it, into fresh folders.
void BuildContentAsTheReadmeSays(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + testpaths::BuiltProgram("lumo-content") + " " +
                              (testpaths::SourceRoot() / "content").string() + " " + (folder / "out").string() +
                              " --package " + (folder / "package").string() + " --publish " +
                              (folder / "publish").string() + " > " + (folder / "build.log").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "build.log");
}

// The content that the build's own content step made, by the same command, copied into a fresh folder to be
// changed there: the test that builds it anew is the one above.
void CopyTheBuildsContent(const fs::path& out) {
  fs::remove_all(out);
  fs::create_directories(out.parent_path());
  fs::copy(testpaths::ProgramFolder().parent_path() / "content", out, fs::copy_options::recursive);
}

// "SkillDisp/4001.json" of the error line "... SkillDisp/4001.json cannot be loaded".
std::string FirstMissingTimeline(const std::string& line) {
  const size_t from = line.find("SkillDisp/") + std::string("SkillDisp/").size();
  return line.substr(from, line.find(' ', from) - from);
}

TEST_F(GameTest, ContentBuiltAsTheReadmeSaysWinsTheFirstStageAndEntersTheSecond) {
  const fs::path content = game.Folder() / "content";
  BuildContentAsTheReadmeSays(content);
  ASSERT_TRUE(fs::exists(content / "out" / "battle" / "SkillDisp" / "4001.json")) << "the battle data is built";
  game.UseContent(content / "package", content / "publish");
  ErrorLog errors;
  DesktopInput input(game);
  game.Start();
  game.LoginAs("fresh", "fresh-content", "Loopback", "Fen");
  game.WaitFor([] { return Open<PlotUI>(); }, "the opening story");
  WaitForBattle(game);
  ASSERT_EQ(BattleSys::Instance().CurLevelID(), 1011u);
  const uint32_t levelBefore = CurPlayerData()->Level();
  WalkToEachEdge(game, input);
  game.Screenshot("fresh-content-at-the-edge");
  PlayToTheEnd(game, input);
  LeaveThroughTheResult(game, "fresh-content-first-result");
  EXPECT_GT(CurPlayerData()->Level(), levelBefore) << "the first stage's foes died and paid their experience";
  CloseTheLevelUpWindow(game, "fresh-content-level-up");
  game.WaitFor([] { return SelectedStage() == 1012; }, "the next stage selected at home");
  game.WaitFor([] { return !Open<LoadingUI>(); }, "the loading screen to close");
  EnterSelectedStage(game);
  EXPECT_EQ(BattleSys::Instance().CurLevelID(), 1012u);
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
  EXPECT_TRUE(game.RunSecondStart("GameTest.SecondStartOnTheFreshContent"));
}

// Run by the test above in a process of its own, on the first start's folder and content.
TEST_F(GameTest, SecondStartOnTheFreshContent) {
  if (Game::InheritedFolder().empty()) GTEST_SKIP() << "only as the second start of another test";
  const fs::path content = game.Folder() / "content";
  game.UseContent(content / "package", content / "publish");
  ErrorLog errors;
  game.Start();
  game.WaitForNode(kAccountField);
  // Nothing is sent without a kept password, so no refusal comes however long the form waits.
  const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < settled) game.Step();
  game.Screenshot("fresh-content-second-start");
  EXPECT_EQ(UISys::Mgr().GetUIWindowByType("TipUI"), nullptr) << "a tip at the start";
  EXPECT_EQ(game.Text(std::string(kAccountField) + "/m_textValue"), "fresh");
  EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

// The package of a content folder without its skill timelines, as content built apart from the build had it.
TEST_F(GameTest, AStageWithoutItsBattleDataDoesNotStartAndSaysWhichFile) {
  const fs::path content = game.Folder() / "content";
  CopyTheBuildsContent(content / "out");
  ASSERT_TRUE(fs::exists(content / "out" / "battle" / "SkillDisp" / "4001.json")) << "the battle data is built";
  fs::remove_all(content / "out" / "battle" / "SkillDisp");
  lumo::content::PackBundles(testpaths::SourceRoot() / "content", content / "out");
  fs::remove_all(content / "package");
  fs::remove_all(content / "publish");
  lumo::content::WritePackage(content / "out", content / "package", lumo::content::PackageOptions{});
  lumo::content::PublishPackage(content / "package", content / "publish");
  game.UseContent(content / "package", content / "publish");
  ErrorLog errors;
  game.Start();
  game.LoginAs("missing", "no-timelines", "Loopback", "Qiu");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return SelectedStage() == 1011; }, "the first stage selected at home");
  game.WaitFor([] { return !Open<LoadingUI>(); }, "the loading screen to close");
  TapTheEnterButton(game);
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("TipUI") != nullptr; }, "the tip");
  game.Step(30);
  EXPECT_FALSE(BattleSys::Instance().IsInBattle());
  EXPECT_TRUE(Open<GameMainUI>()) << "the player stays at home";
  EXPECT_FALSE(Open<LoadingUI>());
  ASSERT_FALSE(errors.Lines().empty());
  EXPECT_NE(errors.Lines().front().find("SkillDisp/"), std::string::npos) << errors.Lines().front();
  EXPECT_TRUE(TipShows("Loading SkillDisp/" + FirstMissingTimeline(errors.Lines().front()) + " failed. Try again?"));
  game.Screenshot("fresh-content-missing-battle-data");
}

}  // namespace
}  // namespace LumoGame::testing
