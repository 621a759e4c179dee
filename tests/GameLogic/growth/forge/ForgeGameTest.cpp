// The forge by taps alone, against the development server: the veteran opens the forge from the role page, sets a
// ruby into the sword, re-rolls the ring's extra attributes and keeps them, and raises the sword a star. Each step
// moves the fight value the way the server's stored role says, and the client's pieces match the stored ones. The
// wake-up suit's window, reached from the "More" list, bears the name the list gives it.

#include <gtest/gtest.h>

#include <optional>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/forge/EquipForgeUI.h"
#include "GameLogic/growth/forge/EquipWakeUpUI.h"
#include "GameLogic/growth/forge/EquipXiLianUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameProto/net/Bag.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kSword = 100001, kRing = 100002, kRuby = 4001;
constexpr const char* kRingCell =
    "EquipForgeUI/m_goContainer/m_scrollEquip/Viewport/m_goContent/m_itemForgeGroup/itemRoot/forgeCell1";

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

const devserver::StoredEquip& StoredPiece(const devserver::StoredRole& role, uint32_t gid) {
  static const devserver::StoredEquip none;
  for (const auto& piece : role.equips) {
    if (piece.gid == gid) return piece;
  }
  return none;
}

GoodsInfoPtr ClientPiece(uint32_t gid) { return CurPlayerData()->EquipData().GetItemDataByGID(gid, true); }

// The client's fight value and held gems are the server's.
void ExpectTheServersRole(Game& game) {
  const devserver::StoredRole role = StoredRoleOf(game);
  EXPECT_EQ(CurPlayerData()->FightVal, devserver::RoleFight(role));
  EXPECT_EQ(CurPlayerData()->GetItemNum(kRuby), devserver::ItemCount(role, kRuby));
}

void EnterForge(Game& game) {
  EnterHomeAsVeteran(game);
  game.TapText("Role");
  game.Step(30);
  game.TapStripButton("Forge");
  game.WaitFor([] { return Open<EquipForgeUI>(); }, "the forge");
  game.Step(20);
}

TEST_F(GameTest, TheForgeSetsAGemReRollsAndRaisesAStarAndTheFightValueFollowsTheServer) {
  EnterForge(game);
  ExpectTheServersRole(game);
  const uint32_t before = CurPlayerData()->FightVal;

  // The sword's second red hole is open and empty: the chooser lists the ruby, and setting it spends one.
  game.TapText("Gems");
  game.TapText("Set a gem");
  game.WaitForNode("EquipChooseStoneUI/m_scrollView");
  game.Step(10);
  game.Screenshot("forge-game-choose-stone");
  game.TapText("Inlay");
  game.WaitFor([] { return !ClientPiece(kSword)->EquipHoleStone().empty(); }, "the ruby in the sword");
  game.Step(20);
  EXPECT_EQ(StoredPiece(StoredRoleOf(game), kSword).stones.at(2), kRuby);
  EXPECT_GT(CurPlayerData()->FightVal, before);
  ExpectTheServersRole(game);
  game.Screenshot("forge-game-inlaid");
  const uint32_t inlaid = CurPlayerData()->FightVal;

  // The ring is of rare quality: its re-roll waits for the player, who keeps the new attributes.
  game.Tap(kRingCell);
  game.TapText("Reforge");
  game.Step(10);
  game.TapText("Re-roll");
  game.WaitFor([] { return Open<EquipXiLianUI>(); }, "the re-roll window");
  game.Step(20);
  game.Screenshot("forge-game-xilian");
  ASSERT_TRUE(StoredPiece(StoredRoleOf(game), kRing).rerolled.has_value());
  const std::vector<devserver::StoredExtraAttr> rolled = *StoredPiece(StoredRoleOf(game), kRing).rerolled;
  game.TapText("Keep new");
  game.WaitFor([] { return !Open<EquipXiLianUI>(); }, "the re-roll window closed");
  game.Step(20);
  const devserver::StoredEquip ring = StoredPiece(StoredRoleOf(game), kRing);
  EXPECT_FALSE(ring.rerolled.has_value());
  ASSERT_EQ(ring.extras.size(), rolled.size());
  const auto piece = ClientPiece(kRing);
  ASSERT_NE(piece, nullptr);
  const auto& shown = piece->ExtraAttrData();
  ASSERT_TRUE(shown.has_value());
  ASSERT_EQ(shown->ExtraAttrList.size(), rolled.size());
  for (size_t i = 0; i < rolled.size(); ++i) {
    EXPECT_EQ(ring.extras[i].attrId, rolled[i].attrId);
    EXPECT_EQ(shown->ExtraAttrList[i].AttrID, rolled[i].attrId);
    EXPECT_FLOAT_EQ(shown->ExtraAttrList[i].AttrValue, rolled[i].value);
  }
  ExpectTheServersRole(game);
  const uint32_t rerolled = CurPlayerData()->FightVal;
  EXPECT_NE(rerolled, inlaid);

  // Back on the sword, the star-up page raises it until the star rises, paying its materials.
  game.Tap("EquipForgeUI/m_goContainer/m_scrollEquip/Viewport/m_goContent/m_itemForgeGroup/itemRoot/forgeCell0");
  game.TapText("Star up");
  game.Step(10);
  const uint32_t ore = CurPlayerData()->GetItemNum(2001);
  game.TapText("Star up all");
  game.WaitFor([] { return ClientPiece(kSword)->EquipStarLv() == 1; }, "the sword's first star");
  game.Step(20);
  EXPECT_EQ(StoredPiece(StoredRoleOf(game), kSword).starLv, 1u);
  EXPECT_LT(CurPlayerData()->GetItemNum(2001), ore);
  EXPECT_EQ(CurPlayerData()->GetItemNum(2001), devserver::ItemCount(StoredRoleOf(game), 2001));
  ExpectTheServersRole(game);
  game.Screenshot("forge-game-star");
}

TEST_F(GameTest, TheWakeUpSuitsWindowBearsTheNameTheMoreListGivesIt) {
  EnterHomeAsVeteran(game);
  game.TapText("Role");
  game.Step(30);
  RoleMoreUI::Show();  // the role page's "More" button
  game.TapText("Wake-up suit");
  game.WaitFor([] { return Open<EquipWakeUpUI>(); }, "the wake-up suit's window");
  game.Step(10);
  EXPECT_EQ(game.Text("EquipWakeUpUI/m_rectContainer/titleBar/m_textTitle"), "Wake-up suit");
  game.Screenshot("forge-game-wake-up-suit");
}

}  // namespace
}  // namespace LumoGame::testing
