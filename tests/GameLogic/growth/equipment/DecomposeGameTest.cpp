// Decomposition as a player meets it, by taps alone: the role page's decompose button opens the window, a tap
// picks the spare piece, the day's weapon-soul limit asks first, and the server takes the piece and pays. Back on
// the role page, its "More" button leads on to the summon window.

#include <gtest/gtest.h>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/equipment/decompose/EquipDecomposeUI.h"
#include "GameLogic/growth/summon/SummonUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kSparePiece = 100003;   // the veteran's jade sword in the bag
constexpr uint32_t kLockedPiece = 100004;  // the veteran's locked robe
constexpr const char* kFirstCell =
    "EquipDecomposeUI/m_goContainer/m_scrollEquip/Viewport/m_goContent/m_itemForgeGroup/itemRoot/cell0";

bool InBag(uint32_t gid) { return CurrentPlayerEquipData()->GetItemDataByGID(gid, false) != nullptr; }

TEST_F(GameTest, TheSpareSwordIsDecomposedByTapsAndTheLockedRobeStays) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(60);
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg/m_btnEquip");
  game.Step(30);
  game.Screenshot("decompose-game-role-page");
  game.TapStripButton("Decompose");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<EquipDecomposeUI>(); }, "the decomposition window");
  game.Step(30);
  auto* window = UISys::Mgr().GetWindow<EquipDecomposeUI>();
  ASSERT_NE(window, nullptr);
  // The locked robe is not offered; the grade-5 sword passes the default grade filter of a level-30 role.
  ASSERT_EQ(window->Entries().size(), 1u);
  EXPECT_EQ(window->Entries()[0]->ItemGID(), kSparePiece);
  EXPECT_TRUE(window->Selection().empty());

  game.Tap(kFirstCell);
  game.Step(5);
  ASSERT_EQ(window->Selection().size(), 1u);
  game.Screenshot("decompose-game-selected");
  const uint32_t qiHunBefore = CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_EQUIP_CURRENCY);

  game.Tap("EquipDecomposeUI/m_goContainer/m_btnDecompose");
  game.WaitFor([] { return !InBag(kSparePiece); }, "the sword to leave the bag");
  game.WaitFor([&] { return CurPlayerData()->GetMoney(ResDef::CurrencyType::CURRENCY_EQUIP_CURRENCY) > qiHunBefore; },
               "the weapon souls paid");
  EXPECT_TRUE(InBag(kLockedPiece));
  game.Step(90);  // the furnace effect
  EXPECT_TRUE(window->Entries().empty());
  game.Screenshot("decompose-game-done");

  game.Tap("EquipDecomposeUI/m_goContainer/m_btnReturn");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<EquipDecomposeUI>(); }, "the role page again");
  game.TapText("More");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<RoleMoreUI>(); }, "the More list");
  game.Step(10);
  game.Screenshot("decompose-game-more");
  game.TapText("Summons");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SummonUI>(); }, "the summon window");
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<RoleMoreUI>());
}

}  // namespace
}  // namespace LumoGame::testing
