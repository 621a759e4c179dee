// The totem challenge as the veteran meets it, by taps: the "More" line opens its window, whose rank button opens
// the totem's own board of the day's best scores, the role's own among them.

#include <gtest/gtest.h>

#include <vector>

#include "../endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/modes/totem/PPTuTengUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankUI.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kTotemBoard = 119;

TEST_F(GameTest, TheTotemsRankOpensTheDaysBestTotemScores) {
  LoginVeteran(game, [](devserver::StoredRole&) {});
  OpenFromTheMoreList<PPTuTengUI>(game, "Totem challenge");
  game.Step(20);
  game.TapText("Rank");
  game.WaitFor([] { return Open<PlayerRankUI>(); }, "the board");
  game.WaitForServer([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kTotemBoard) != nullptr; },
                     "the totem board");
  game.Step(10);
  game.Screenshot("totem-game-board");
  EXPECT_EQ(UISys::Mgr().GetWindow<PlayerRankUI>()->CurrentBoard(), kTotemBoard);
  EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(kTotemBoard)->SpecParam, std::vector<int32_t>{900})
      << "the sample role's best of the day";
  EXPECT_EQ(game.Text("PlayerRankUI/m_goInfoTitle/m_textInfoTitle"), "Score");
  engine::Node* own = UISys::Mgr().GetWindow<PlayerRankUI>()->gameObject()->FindByName("m_goSelf");
  ASSERT_NE(own, nullptr);
  engine::Node* score = own->FindByName("m_textFightValue");
  ASSERT_NE(score, nullptr);
  EXPECT_TRUE(score->ActiveInHierarchy());
  EXPECT_EQ(score->GetComponent<engine::ui::Text>()->GetText(), "900") << "the role's own row shows its score";
}

}  // namespace
}  // namespace LumoGame::testing
