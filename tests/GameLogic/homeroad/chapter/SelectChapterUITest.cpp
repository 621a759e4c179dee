// The chapter window on the sample chapters 101 to 103: where it opens, the arrows and the coming-soon cell, the
// level its confirm button asks for, and the locked elite tab.

#include "GameLogic/homeroad/chapter/SelectChapterUI.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "../../FeatureTables.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

class SelectChapterUITest : public testing::UITest {
 protected:
  // The built chapters: 101 to 103, and the elite ones.
  static void SetUpTestSuite() { test::LoadBuiltLevelTables(); }
  // Chapter 101 finished, chapter 102 open at its first stage.
  SelectChapterUITest() {
    PlayerData& player = CreateCurPlayerData();
    net::CSUnLockChapterInfo first{.ChapterID = 101};
    for (int32_t id : {1011, 1012, 1013, 1031}) first.UnlockLevelList.push_back({.LevelID = id, .FinLevelCnt = 1});
    net::CSUnLockChapterInfo second{.ChapterID = 102};
    second.UnlockLevelList.push_back({.LevelID = 1021});
    player.LevelData().InitData({.UnlockList = {first, second}});
  }
  ~SelectChapterUITest() override { DropCurPlayerData(); }

  SelectChapterUI& Open(uint32_t levelId) {
    mgr().ShowWindowAsync<SelectChapterUI>([levelId](SelectChapterUI* window) { window->InitUI(levelId, 1); });
    driver.Step(4);
    window = mgr().GetWindow<SelectChapterUI>();
    return *window;
  }
  bool Shown(std::string_view path) const { return window->Require(path).ActiveInHierarchy(); }
  void Tap(std::string_view path) {
    TapAt(driver.WindowPoint(window->Require(path)));
    driver.Step(2);
  }

  SelectChapterUI* window = nullptr;
};

TEST_F(SelectChapterUITest, OpensOnTheLevelsChapterAndEndsInAComingSoonCell) {
  SelectChapterUI& shown = Open(1021);
  EXPECT_EQ(shown.CurSelectIdx(), 1);
  EXPECT_EQ(shown.CellCount(), 4u);  // three chapters and the coming-soon cell
  EXPECT_TRUE(Shown("m_rectContainer/m_btnSelect"));
  EXPECT_TRUE(Shown("m_rectContainer/m_goRewardInfo"));
  Tap("m_rectContainer/m_btnRight");
  EXPECT_EQ(shown.CurSelectIdx(), 2);
  EXPECT_TRUE(Shown("m_rectContainer/m_goLockBg")) << "the Iron pass waits for River town";
  Tap("m_rectContainer/m_btnRight");
  EXPECT_EQ(shown.CurSelectIdx(), 3);
  for (const char* hidden :
       {"m_rectContainer/m_btnSelect", "m_rectContainer/m_goRewardInfo", "m_rectContainer/m_goLockBg",
        "m_rectContainer/m_goDifficultNode", "m_rectContainer/m_btnRight"}) {
    EXPECT_FALSE(Shown(hidden)) << hidden;
  }
  Tap("m_rectContainer/m_btnLeft");
  EXPECT_EQ(shown.CurSelectIdx(), 2);
}

TEST_F(SelectChapterUITest, ConfirmAsksForTheChaptersLastUnlockedLevel) {
  EXPECT_EQ(SelectChapterUI::LastUnlockedLevel(101), 1031u);  // four levels held: the fourth
  EXPECT_EQ(SelectChapterUI::LastUnlockedLevel(102), 1021u);  // one level held: the first
  EXPECT_FALSE(SelectChapterUI::LastUnlockedLevel(901));      // no progress
}

// A chapter's picture is what tells it apart in the window: no two open chapters of one road share one.
TEST_F(SelectChapterUITest, EachOpenChapterOfARoadHasItsOwnPicture) {
  std::map<std::pair<int32_t, int32_t>, std::map<std::string, int32_t>> pictures;
  for (const ResDef::ChapterConfig* chapter : LevelCfgMgr::Instance().GetAllChapterConfig()) {
    if (chapter->IsLocked != 0) continue;
    auto& road = pictures[{chapter->Difficult, chapter->ChapterType}];
    const auto [seen, added] = road.emplace(chapter->IconName[0], chapter->ChapterID);
    EXPECT_TRUE(added) << chapter->ChapterID << " shows " << chapter->IconName[0] << " as " << seen->second << " does";
  }
}

// The window, the road's title, the pause window and the report name a chapter by its row's name: each chapter of
// either road is named after its place.
TEST_F(SelectChapterUITest, EachChapterIsNamedAfterItsPlace) {
  const std::map<int32_t, std::string> names{{101, "Bamboo road"},   {102, "River town"}, {103, "Iron pass"},
                                             {901, "Mountain gate"}, {902, "River fort"}, {903, "Iron keep"},
                                             {904, "Closed gate"}};
  for (const auto& [id, name] : names) {
    const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(id);
    ASSERT_NE(chapter, nullptr) << id;
    EXPECT_EQ(chapter->Name, name) << id;
  }
}

TEST_F(SelectChapterUITest, ElitesTabIsLockedWhileItsFeatureIsClosed) {
  SelectChapterUI& shown = Open(1011);
  EXPECT_TRUE(Shown("m_rectContainer/m_goDifficultNode/m_itemElite/LockNode"));
  EXPECT_FALSE(Shown("m_rectContainer/m_goDifficultNode/m_itemNormal/LockNode"));
  Tap("m_rectContainer/m_goDifficultNode/m_itemElite");
  EXPECT_EQ(shown.CurSelectDifficult(), 1);
}

}  // namespace
}  // namespace LumoGame
