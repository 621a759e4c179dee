// Achievements over the sample table: which achievement of a chain shows, what is claimable and where, the
// window's tabs, rows and progress text, and a logout that leaves nothing for the next role.

#include <gtest/gtest.h>

#include "../../framework/ui/UITestSupport.h"
#include "CollectionSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/activities/achieve/AchieveUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"

namespace LumoGame {
namespace {

using ResDef::ResAchieveClassType;

// Gives the ID of the row at a zero-based place in a class's list, or 0 when the class has no list
// or the list is too short. A missing row then fails the comparison with a real ID instead of
// being read out of bounds.
uint32_t ShownId(ResAchieveClassType type, size_t at = 0) {
  auto* list = AchieveInfoMgr::Instance().AchieveInfos(type);
  return list == nullptr || list->size() <= at ? 0 : (*list)[at]->BaseConfig().ID;
}

class AchieveTest : public testing::UITest {
 protected:
  // The achievement manager is a singleton, so its progress would otherwise reach the next test.
  ~AchieveTest() override { testing::ClearCollectionSamples(); }
};

// Covers the two kinds of push along the chain 89001, 89002, 89003: an increment changes the rows
// it names and keeps the others, a full push replaces everything.
TEST_F(AchieveTest, AChainShowsItsFirstUnclaimedRowAndItsLastOnceAllAreClaimed) {
  AchieveInfoMgr& infos = AchieveInfoMgr::Instance();
  EXPECT_EQ(infos.AchieveInfos(ResAchieveClassType::ACHIEVE_CLASS_LEVEL), nullptr) << "nothing before a push";
  testing::FillAchieveSamples();
  EXPECT_EQ(ShownId(ResAchieveClassType::ACHIEVE_CLASS_LEVEL), 89002u);
  EXPECT_EQ(ShownId(ResAchieveClassType::ACHIEVE_CLASS_PERSONAL), 89011u);

  // Leaves out 89001, whose earlier claim has to survive, or the chain would fall back to that
  // row. The entry for 12345 must not disturb the result.
  infos.UpdateIncrement(std::vector<net::CSAchieveEntry>{{.AchieveID = 89002, .Progress = 2, .HaveDrawn = 1},
                                                         {.AchieveID = 89003, .Progress = 3, .HaveDrawn = 1},
                                                         {.AchieveID = 12345, .Progress = 9}});
  EXPECT_EQ(ShownId(ResAchieveClassType::ACHIEVE_CLASS_LEVEL), 89003u);

  // A full push that leaves a row out starts it over.
  infos.Update(std::vector<net::CSAchieveEntry>{{.AchieveID = 89001, .Progress = 1, .HaveDrawn = 1}});
  // The claims on 89002 and 89003 are gone because the full push did not name them, so 89002 is
  // the first unclaimed row again.
  EXPECT_EQ(ShownId(ResAchieveClassType::ACHIEVE_CLASS_LEVEL), 89002u);
  // The same reset reaches other classes: the personal row was not named either.
  EXPECT_EQ(infos.Find(89011)->Progress(), 0);
}

// Compares the manager's answers with the window's red notes, so that the two cannot drift apart.
TEST_F(AchieveTest, AClaimableArenaGoalAloneLightsOnlyItsTabAndTheClaimAll) {
  testing::FillAchieveSamples();
  AchieveInfoMgr& infos = AchieveInfoMgr::Instance();
  EXPECT_TRUE(infos.IsQuickGetAward());
  EXPECT_TRUE(infos.IsCanGetAward(ResAchieveClassType::ACHIEVE_CLASS_PVP));
  for (auto other : {ResAchieveClassType::ACHIEVE_CLASS_LEVEL, ResAchieveClassType::ACHIEVE_CLASS_PERSONAL,
                     ResAchieveClassType::ACHIEVE_CLASS_SOCIAL}) {
    EXPECT_FALSE(infos.IsCanGetAward(other)) << static_cast<int>(other);
  }

  mgr().ShowWindowAsync<AchieveUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<AchieveUI>();
  ASSERT_NE(window, nullptr);
  // The window opens on its first tab even though the claimable goal sits on the third.
  EXPECT_EQ(window->PageMgr()->GetCurShowType(), 1);
  for (int32_t tab = 1; tab <= 4; ++tab) {
    // Checking all four tabs proves both that the arena's note is lit and that the others are
    // dark.
    EXPECT_EQ(window->PageMgr()->GetSwitchTabItem(tab)->gameObject()->FindByName("m_goRedNote")->ActiveSelf(), tab == 3)
        << "tab " << tab;
  }
  driver.Screenshot("achieve-levels");
}

TEST_F(AchieveTest, ProgressShowsInFullAgainstTheTargetInTenThousandsAndOnlyDueRowsClaim) {
  testing::FillAchieveSamples();
  mgr().ShowWindowAsync<AchieveUI>();
  driver.Step(12);
  auto* window = mgr().GetWindow<AchieveUI>();
  ASSERT_NE(window, nullptr);
  window->PageMgr()->SwichPage(2);
  driver.Step(6);
  auto* page = window->PageMgr()->GetChildPage<AchievePageUI>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->Rows().size(), 1u);
  const AchieveUIItem& row = *page->Rows()[0];
  // The expected text is built with the manager's own formatter, so the test does not depend on
  // the wording of the unit.
  const std::string target = TextConfigMgr::Instance().GetThousandFormatStr(20000, 9999, 0);
  // The progress of 15000 stays written out although it is above the 9999 handed to the formatter;
  // only the target is shortened.
  EXPECT_EQ(row.gameObject()->FindByName("m_textProgress")->GetComponent<engine::ui::Text>()->GetText(),
            "15000/" + target);
  // Without this check the test would also pass if the formatter returned the number unshortened.
  EXPECT_NE(target, "20000");
  EXPECT_TRUE(row.gameObject()->FindByName("m_btnGet")->ActiveSelf());
  // The count reads whole in its box, and its box keeps clear of the bar and of the claim button beside it.
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  // Measures in world space, since the count, the bar and the button may have different parents.
  auto rectOf = [&row](const char* name) {
    return engine::ui::RectTransform::Of(*row.gameObject()->FindByName(name)).WorldRect();
  };
  engine::Node* count = row.gameObject()->FindByName("m_textProgress");
  const engine::Rect box = rectOf("m_textProgress");
  // Compares the width of the laid out text with its box; the box staying clear of its neighbours
  // means little if the text runs out of it.
  EXPECT_LE(count->GetComponent<engine::ui::Text>()->Layout().size.x, box.w);
  EXPECT_FALSE(testing::RectsOverlap(box, rectOf("m_sliderProgress")));
  EXPECT_FALSE(testing::RectsOverlap(box, rectOf("m_btnGet")));
  driver.Screenshot("achieve-personal");
}

TEST_F(AchieveTest, ALevelGoalBeyondTheReachedChapterIsLockedAndSortsLast) {
  AchieveInfoMgr& infos = AchieveInfoMgr::Instance();
  // Pushes its own rows without the samples. The first two of the chain are claimed, so the third
  // is the one whose lock matters.
  infos.Update(std::vector<net::CSAchieveEntry>{{.AchieveID = 89001, .Progress = 1, .HaveDrawn = 1},
                                                {.AchieveID = 89002, .Progress = 2, .HaveDrawn = 1},
                                                {.AchieveID = 89003, .Progress = 9}});
  const AchieveInfo& third = *infos.Find(89003);
  EXPECT_FALSE(third.Unlock()) << "chapter 102 is not reached without a role";
  EXPECT_FALSE(third.IsDone()) << "full progress does not make a locked goal claimable";
  EXPECT_TRUE(infos.Find(89021)->Unlock());
  // Asked both ways round, because a sort needs a strict order: if both calls returned true,
  // sorting with this comparison would be undefined.
  EXPECT_TRUE(AchieveInfo::Before(infos.Find(89021), &third));
  EXPECT_FALSE(AchieveInfo::Before(&third, infos.Find(89021)));
}

TEST_F(AchieveTest, ALogoutLeavesTheNextRoleNoneOfTheProgress) {
  testing::FillAchieveSamples();
  // Makes sure there is something claimable to lose; otherwise the checks after the logout would
  // prove nothing.
  ASSERT_TRUE(AchieveInfoMgr::Instance().IsQuickGetAward());
  AchieveInfoMgr::Instance().OnRoleLogout();
  EXPECT_FALSE(AchieveInfoMgr::Instance().IsQuickGetAward());
  EXPECT_EQ(AchieveInfoMgr::Instance().AchieveInfos(ResAchieveClassType::ACHIEVE_CLASS_PVP), nullptr);
  // The row itself can still be found after the logout. Only the role's part of it, the claim, is
  // gone.
  EXPECT_FALSE(AchieveInfoMgr::Instance().Find(89001)->HaveDrawn());
}

}  // namespace
}  // namespace LumoGame
