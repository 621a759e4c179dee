// The new skills a battle unlocks, shown over the battle: the window covers the HUD's move stick as it covers the
// rest of the HUD.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Graphic.h"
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

// The place of a node's graphic in the frame's drawing, from the front: a lower place is drawn over a higher one.
size_t PlaceFromTheFront(const engine::Node& node) {
  const auto* graphic = node.GetComponent<engine::ui::Graphic>();
  if (graphic == nullptr) return SIZE_MAX;
  size_t place = 0;
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) {
    canvas->Prepare(true);
    const auto& graphics = canvas->Graphics();
    const auto found = std::find(graphics.rbegin(), graphics.rend(), graphic);
    if (found != graphics.rend()) return place + static_cast<size_t>(found - graphics.rbegin());
    place += graphics.size();
  }
  return SIZE_MAX;
}

void ExpectTheWindowOverTheStick() {
  const engine::Node* frame = UISys::Mgr().GetWindow<UnlockSkillUI>()->gameObject()->FindByName("m_goFrame");
  const engine::Node* stick = UISys::Mgr().GetWindow<BattleMainUI>()->gameObject()->FindByName("m_goTouchBg");
  ASSERT_TRUE(frame != nullptr && stick != nullptr);
  ASSERT_TRUE(stick->ActiveInHierarchy());
  EXPECT_LT(PlaceFromTheFront(*frame), PlaceFromTheFront(*stick)) << "the stick is drawn over the window";
}

// Skills unlocked as the stage loads: the window, asked for before the battle's HUD exists, still stands over it.
TEST_F(GameTest, TheNewSkillsWindowOpenedAsTheBattleLoadsCoversTheMoveStick) {
  EnterHomeAsVeteran(game);
  CloseTheReviewRequest(game);
  EnterSelectedStage(game);
  GameEvent::Get<ISkillMapUI>()->ShowUnlockSkillUI(10101);
  WaitForBattle(game);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<UnlockSkillUI>(); }, "the new skills");
  game.Step(30);
  game.Screenshot("new-skills-as-the-battle-loads");
  ExpectTheWindowOverTheStick();
}

TEST_F(GameTest, TheNewSkillsWindowInBattleCoversTheMoveStick) {
  EnterHomeAsVeteran(game);
  CloseTheReviewRequest(game);
  EnterSelectedStage(game);
  WaitForBattle(game);
  game.Step(30);
  GameEvent::Get<ISkillMapUI>()->ShowUnlockSkillUI(10101);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<UnlockSkillUI>(); }, "the new skills");
  game.Step(20);
  game.Screenshot("new-skills-in-battle");
  ExpectTheWindowOverTheStick();
}

}  // namespace
}  // namespace LumoGame::testing
