// The new skills a battle unlocks, shown over the battle: the window covers the HUD's move stick as it covers the
// rest of the HUD, also when the home's queue of unlocked groups opens it as the battle loads, before the HUD.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/ui/DrawOrder.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/road/RoadSteps.h"

namespace LumoGame::testing {
namespace {

// The window's frame is drawn over every control the HUD shows: the stick, the skill buttons, the pages.
void ExpectTheWindowOverTheWholeHud() {
  const engine::Node* frame = UISys::Mgr().GetWindow<UnlockSkillUI>()->gameObject()->FindByName("m_goFrame");
  ASSERT_NE(frame, nullptr);
  size_t shown = 0;
  const std::vector<std::string> over =
      GraphicsDrawnOver(*frame, *UISys::Mgr().GetWindow<BattleMainUI>()->gameObject(), &shown);
  EXPECT_TRUE(over.empty()) << "drawn over the window: " << ::testing::PrintToString(over);
  EXPECT_GT(shown, 0u);
}

TEST_F(GameTest, TheNewSkillsWindowInBattleCoversTheWholeHud) {
  EnterHomeAsVeteran(game);
  CloseTheReviewRequest(game);
  EnterSelectedStage(game);
  WaitForBattle(game);
  game.Step(30);
  GameEvent::Get<ISkillMapUI>()->ShowUnlockSkillUI(10101);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<UnlockSkillUI>(); }, "the new skills");
  game.Step(20);
  game.Screenshot("new-skills-in-battle");
  ExpectTheWindowOverTheWholeHud();
}

// Two groups unlocked as the stage is entered: the first window opens at home, the battle's clearing of the windows
// closes it, and the queue opens the second as the battle loads, before the HUD: the HUD comes under it.
TEST_F(GameTest, TheNewSkillsWindowOpenedAsTheBattleLoadsCoversTheWholeHud) {
  constexpr uint32_t kIronFist = 20201;
  EnterHomeAsVeteran(game);
  CloseTheReviewRequest(game);
  TapTheEnterButton(game);
  GameEvent::Get<ISkillMapUI>()->OnSkillUnlockDataChange(10101);
  GameEvent::Get<ISkillMapUI>()->OnSkillUnlockDataChange(kIronFist);
  WaitForBattle(game);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<UnlockSkillUI>(); }, "the second group's new skills");
  game.Step(30);
  game.Screenshot("new-skills-as-the-battle-loads");
  ExpectTheWindowOverTheWholeHud();
}

}  // namespace
}  // namespace LumoGame::testing
