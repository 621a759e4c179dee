// The martial-arts page by taps, against the development server: the veteran opens it with the home "WuXue"
// button on the technique tab, turns to the moves, and moves the move slotted left into the right slot through
// the move-use window; the stored role agrees.

#include <gtest/gtest.h>

#include <optional>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/martial/martialarts/WuXuePage.h"
#include "GameLogic/martial/martialarts/WuXueWindows.h"
#include "devserver/AccountStore.h"
#include "devserver/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;

WuXuePage* Page() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  return home == nullptr ? nullptr : dynamic_cast<WuXuePage*>(home->GetChildPage(BtnWuXue));
}

TEST_F(GameTest, TheMartialArtsPageOpensOnTheTechniquesAndAMoveChangesSlotByTaps) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The login's last answers and pushes may still be on their way on a loaded machine.
  game.WaitForAnswers();
  game.Step(60);
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgWuXueBg/m_btnWuXue");
  game.WaitFor([] { return Page() != nullptr && Page()->gameObject()->ActiveInHierarchy(); }, "the martial-arts page");
  game.Step(30);
  EXPECT_EQ(Page()->CurType(), ResDef::WuXueConfigType::GongFa);
  ASSERT_FALSE(Page()->Items().empty());
  game.Screenshot("wuxue-game-techniques");

  game.TapText("Moves");
  game.Step(20);
  ASSERT_EQ(Page()->CurType(), ResDef::WuXueConfigType::ZhaoShi);
  game.Screenshot("wuxue-game-moves");
  game.TapNode(Page()->Require("m_btnRightSelect"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<WuXueZhaoShiUseUI>(); }, "the move-use window");
  game.Step(20);
  game.Screenshot("wuxue-game-move-use");
  EXPECT_EQ(UISys::Mgr().GetWindow<WuXueZhaoShiUseUI>()->ButtonText(), "Wear");
  game.TapText("Wear");
  game.WaitFor(
      [] {
        const WuXueInfo* art = CurPlayerData()->WuXueData().GetWuXueInfoByWuXueID(102);
        return art != nullptr && art->WuXueInstallPos() == net::WuXueInstallPos::WUXUE_INSTALL_POS_RIGHT;
      },
      "the move in the right slot");
  const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  EXPECT_EQ(role->artSlots[1], 102u);
  EXPECT_EQ(role->artSlots[0], 0u);
  game.Step(20);
  game.Screenshot("wuxue-game-moves-right");
}

}  // namespace
}  // namespace LumoGame::testing
