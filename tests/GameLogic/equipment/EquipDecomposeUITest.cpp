#include "GameLogic/equipment/decompose/EquipDecomposeUI.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../player/PlayerTables.h"
#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/equipment/EquipNetMgr.h"
#include "GameLogic/events/IEquipUI.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/ui/UITestSupport.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

constexpr uint32_t kRing =
    5301;  // grade 4, slot 2: 20 weapon souls at level 0, 30 more and 200 gold from its reforge row
constexpr uint32_t kSword = 5202;  // grade 5

class EquipDecomposeUITest : public testing::UITest {
 protected:
  ~EquipDecomposeUITest() override { DropCurPlayerData(); }

  // A level-1 role whose bag holds `rings` white rings, a blue sword and a locked ring.
  EquipDecomposeUI* Open(int rings) {
    CreateCurPlayerData();
    net::CSRoleData data;
    net::CSBagData bag;
    for (int i = 0; i < rings; ++i)
      bag.ItemData.push_back(lumo::test::Equip(100 + i, kRing, {.Quality = 1, .Prefix = 1}));
    bag.ItemData.push_back(lumo::test::Equip(90, kSword, {.Quality = 3, .Prefix = 1}));
    auto locked = lumo::test::Equip(91, kRing, {.Quality = 1, .Prefix = 1, .IsLock = 1});
    bag.ItemData.push_back(locked);
    data.BagData = bag;
    ApplyRoleData(data, false);
    EquipDecomposeUI* window = nullptr;
    mgr().ShowWindowAsync<EquipDecomposeUI>({[&window](EquipDecomposeUI* w) { window = w; }});
    driver.Step(5);
    return window;
  }
};

TEST_F(EquipDecomposeUITest, TheFiltersSelectAtMostSixtyFourPiecesAndLockedOnesAreNotListed) {
  EquipDecomposeUI* window = Open(70);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Entries().size(), 71u);  // the locked ring is left out
  // A level-1 role: no grade filter, quality white and below.
  EXPECT_EQ(window->Selection().size(), 64u);
  for (const auto& piece : window->Selection()) EXPECT_EQ(piece->ItemID(), kRing);
  const int64_t* souls = window->Returns().Find(8);
  ASSERT_NE(souls, nullptr);
  EXPECT_EQ(*souls, 64 * (20 + 30));  // the level row and the reforge row

  // The 65th piece is refused; dropping one lets it in.
  const auto& entries = window->Entries();
  const auto sword = std::find_if(entries.begin(), entries.end(), [](const auto& p) { return p->ItemID() == kSword; });
  ASSERT_NE(sword, entries.end());
  const auto swordIndex = static_cast<int32_t>(sword - entries.begin());
  window->OnClickCell(swordIndex);
  EXPECT_EQ(window->Selection().size(), 64u);
  const auto first = std::find(entries.begin(), entries.end(), window->Selection().front());
  window->OnClickCell(static_cast<int32_t>(first - entries.begin()));
  window->OnClickCell(swordIndex);
  EXPECT_EQ(window->Selection().size(), 64u);
  EXPECT_EQ(window->Selection().back()->ItemID(), kSword);

  // Both filters at "none" select nothing; the choice is kept for the next opening.
  window->SetPinJie(0);
  window->SetQuality(0);
  EXPECT_TRUE(window->Selection().empty());
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<CommFlagSaveData>().Equip_DecomposeQuality, 0);
}

TEST_F(EquipDecomposeUITest, TheGradeFilterAloneSelectsByGrade) {
  EquipDecomposeUI* window = Open(2);
  ASSERT_NE(window, nullptr);
  window->SetQuality(0);
  window->SetPinJie(4);
  EXPECT_EQ(window->Selection().size(), 2u);  // the rings, not the grade-5 sword
  window->SetPinJie(5);
  EXPECT_EQ(window->Selection().size(), 3u);
}

// A sender arms the window's effect for the success, as the one-piece tip does; without a server the request is
// not carried out, the effect is disarmed, and the list follows the next change of the bag.
TEST_F(EquipDecomposeUITest, ADecompositionNotCarriedOutLeavesTheListFollowingTheBag) {
  EquipDecomposeUI* window = Open(2);
  ASSERT_NE(window, nullptr);
  GameEvent::Get<IEquipUI>()->SetDecomposeEffectFlag(true);
  const uint32_t ring = window->Selection().front()->ItemGID();
  EquipNetMgr::Instance().EquipDecomposeReq(1, std::span<const uint32_t>(&ring, 1));
  driver.Step(5);
  EXPECT_EQ(window->Entries().size(), 3u) << "nothing left the bag";

  net::CSRoleData more;
  net::CSBagData bag;
  bag.ItemData.push_back(lumo::test::Equip(200, kRing, {.Quality = 1, .Prefix = 1}));
  more.BagData = bag;
  ApplyRoleData(more, false);
  driver.Step(2);
  EXPECT_EQ(window->Entries().size(), 4u);
}

}  // namespace
}  // namespace LumoGame
