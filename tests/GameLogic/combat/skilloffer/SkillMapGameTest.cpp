// The skill catalogue in the real client against the development server: it opens from the level page's
// skill-book button with the sets the server pushed at login, and its custom tab lists the customisable sets, which
// unfold and fold again by their fold button.

#include <gtest/gtest.h>

#include <string_view>

#include "Engine/scene/Node.h"
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/combat/skillmap/SkillMapUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame::testing {
namespace {

// The first shown node of this name under `node`, in the order of the tree.
const engine::Node* FirstShown(const engine::Node& node, std::string_view name) {
  if (!node.ActiveInHierarchy()) return nullptr;
  if (node.Name() == name) return &node;
  for (const engine::Transform* child : node.GetTransform().Children()) {
    if (const engine::Node* found = FirstShown(child->GetNode(), name)) return found;
  }
  return nullptr;
}

const engine::Node* FirstFoldButton() {
  UIWindow* window = UISys::Mgr().GetUIWindowByType("SkillMapUI");
  return window != nullptr && window->gameObject() != nullptr ? FirstShown(*window->gameObject(), "m_btnDropGroup")
                                                              : nullptr;
}

TEST_F(GameTest, TheSkillBookButtonOpensTheCatalogueWithTheServersSets) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  const SkillMapDataMgr& store = SkillMapDataMgr::Instance();
  // Pushed at login, which may still be on its way once home shows.
  game.WaitForServer([&store] { return store.GetGroupSetDataState(101) == GrouDataState::Activation; },
                     "the skill sets pushed at login");
  EXPECT_EQ(store.GetGroupDataState(301, 30101), CustomChildSkillState::Using);

  game.TapText("Skill book");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SkillMapUI>(); }, "the skill catalogue");
  game.Step(10);
  game.Screenshot("skillmap-from-home");

  game.TapText("Custom");
  game.Step(10);
  game.Screenshot("skillmap-custom-from-home");

  // The unfolded set's groups fill its grown background; its fold button stays below them, within reach.
  const SkillMapDataMgr& layout = SkillMapDataMgr::Instance();
  ASSERT_NE(FirstFoldButton(), nullptr);
  game.TapNode(*FirstFoldButton());
  game.WaitFor([&] { return layout.isUnfold; }, "the first set to unfold");
  game.Step(30);  // the content's move to the set
  game.Screenshot("skillmap-custom-unfolded");
  game.TapNode(*FirstFoldButton());
  game.WaitFor([&] { return !layout.isUnfold; }, "the set to fold again");
  game.Tap("SkillMapUI/m_goContent/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<SkillMapUI>(); }, "the catalogue to close");
}

}  // namespace
}  // namespace LumoGame::testing
