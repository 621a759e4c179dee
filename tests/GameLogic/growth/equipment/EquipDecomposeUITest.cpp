#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/growth/equipment/decompose/EquipDecomposeUI.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../../framework/player/PlayerTables.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

constexpr uint32_t kRing =
    5301;  // grade 4, slot 2: 20 weapon souls at level 0, 30 more and 200 gold from its reforge row
constexpr uint32_t kSword = 5202;  // grade 5

class EquipDecomposeUITest : public testing::UITest {
 protected:
  ~EquipDecomposeUITest() override {
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  // A new role whose bag holds `rings` white rings, a blue sword and a locked ring.
  EquipDecomposeUI* Open(int rings, uint32_t level = 0, int32_t savedGrade = -1) {
    // The saved filters outlive a test; each starts from the role's defaults.
    auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
    flags.Equip_DecomposePinJie = savedGrade;
    flags.Equip_DecomposeQuality = -1;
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
    CurPlayerData()->SetLevel(level);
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
  // A role below level 10: no grade filter, quality white and below.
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

// The grade filter starts at the saved choice, else at the role's level divided by ten; the quality filter at
// white, so only the two white rings of grade 4 can be picked.
TEST_F(EquipDecomposeUITest, TheGradeFilterStartsAtTheSavedChoiceElseAtATenthOfTheRolesLevel) {
  const struct {
    uint32_t level;
    int32_t saved;
    const char* label;
    size_t selected;
  } cases[] = {
      {0, -1, "None", 2},  // below level 10 there is no grade filter
      {52, -1, "Grade 5 and below", 2},
      {52, 3, "Grade 3 and below", 0},
      {9, 4, "Grade 4 and below", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EquipDecomposeUI* window = Open(2, c.level, c.saved);
    ASSERT_NE(window, nullptr);
    const auto* label =
        window->Require("m_goContainer/m_goChoose/m_ddPinJie/m_textPinjie").GetComponent<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), c.label);
    EXPECT_EQ(window->Selection().size(), c.selected);
    window->Close();
    driver.Step(2);
    DropCurPlayerData();
  }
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
