// The new skills a battle unlocks, shown over the battle: the window covers the HUD's move stick as it covers the
// rest of the HUD, also when the home's queue of unlocked groups opens it as the battle loads, before the HUD.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/ui/DrawOrder.h"
#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/unlock/UnlockUIController.h"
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
// The unlocks come in the frame of the tap, before the stage's answer: the home's queue runs in that frame, as it
// would in the next one had the answer not come by then. A queue first run once the answer has started the battle
// rightly keeps both groups for the home's return.
TEST_F(GameTest, TheNewSkillsWindowOpenedAsTheBattleLoadsCoversTheWholeHud) {
  constexpr uint32_t kIronFist = 20201;
  EnterHomeAsVeteran(game);
  CloseTheReviewRequest(game);
  TapTheEnterButton(game);
  ASSERT_FALSE(BattleSys::Instance().IsInBattle()) << "the stage's answer came in the frame of the tap";
  GameEvent::Get<ISkillMapUI>()->OnSkillUnlockDataChange(10101);
  GameEvent::Get<ISkillMapUI>()->OnSkillUnlockDataChange(kIronFist);
  UnlockUIController::Instance().Check();
  ASSERT_NE(UISys::Mgr().GetWindow<UnlockSkillUI>(), nullptr) << "the first group's window did not open at home";
  WaitForBattle(game);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<UnlockSkillUI>(); }, "the second group's new skills");
  game.Step(30);
  game.Screenshot("new-skills-as-the-battle-loads");
  ExpectTheWindowOverTheWholeHud();
}

}  // namespace
}  // namespace LumoGame::testing
