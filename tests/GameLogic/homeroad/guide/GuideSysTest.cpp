// Passing the guide against the development server, and its one report of the first home screen after it.

#include "GameLogic/homeroad/guide/GuideSys.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/testing/GameFixture.h"

namespace LumoGame::testing {
namespace {

TEST_F(GameTest, PassingTheGuideIsReportedOnceOnTheNextHomeScreen) {
  game.Start();
  game.LoginAs("wanderer", "jade-path", "Loopback", "Lan");
  EXPECT_TRUE(GuideSys::CheckIsGuideChapter(GuideSys::GetGuideChapterId()));
  EXPECT_FALSE(GuideSys::CheckIsGuideChapter(101));
  GuideSys::Instance().GuideOverFirstOpenMainUI();
  EXPECT_FALSE(GuideSys::Instance().JustFinishGuide());
  GuideSys::Instance().PassGuide();
  game.WaitFor([] { return GuideSys::Instance().JustFinishGuide(); }, "the answer to the pass");
  GuideSys::Instance().GuideOverFirstOpenMainUI();
  EXPECT_FALSE(GuideSys::Instance().JustFinishGuide());
}

}  // namespace
}  // namespace LumoGame::testing
