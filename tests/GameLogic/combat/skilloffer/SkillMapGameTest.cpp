// The skill catalogue in the real client against the development server: it opens from the level page's
// skill-book button with the sets the server pushed at login, and its custom tab lists the customisable sets.

#include <gtest/gtest.h>

#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/combat/skillmap/SkillMapUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame::testing {
namespace {

TEST_F(GameTest, TheSkillBookButtonOpensTheCatalogueWithTheServersSets) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(30);
  const SkillMapDataMgr& store = SkillMapDataMgr::Instance();
  ASSERT_EQ(store.GetGroupSetDataState(101), GrouDataState::Activation);  // pushed at login
  EXPECT_EQ(store.GetGroupDataState(301, 30101), CustomChildSkillState::Using);

  game.TapText("Skill book");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SkillMapUI>(); }, "the skill catalogue");
  game.Step(10);
  game.Screenshot("skillmap-from-home");

  game.TapText("Custom");
  game.Step(10);
  game.Screenshot("skillmap-custom-from-home");
  game.Tap("SkillMapUI/m_goContent/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<SkillMapUI>(); }, "the catalogue to close");
}

}  // namespace
}  // namespace LumoGame::testing
