// The role's pets against the sample pet tables: what the pushes and the card reply leave, the checks behind the
// buttons and red points, the catch result's choice of pets, and what a logout clears.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuInfoItem.h"
#include "GameProto/net/Bag.h"
#include "PetSamples.h"
#include "Support/Ref.h"

namespace LumoGame {
namespace {

constexpr uint32_t kBat = 1;    // owned in the samples, level 30 at the role's level, skin 5 at its top star
constexpr uint32_t kTiger = 2;  // ten fragments (7202) activate it
constexpr uint32_t kHawk = 3;   // starts at step 2
constexpr uint32_t kTigerFragment = 7202;

class ChongWuDataTest : public LumoGame::testing::UITest {
 protected:
  // The manager is a singleton that outlives each test, so the logout drops what an earlier test
  // left before the samples go in. FillPetSamples creates the player if there is none.
  void SetUp() override {
    data.OnRoleLogout();
    testing::FillPetSamples();
  }
  // Pets, opened functions and player data all live outside the fixture, so each has to be cleared
  // here or it would reach the next test.
  void TearDown() override {
    data.OnRoleLogout();
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
  // The push is marked full, so a caller lists the whole bag and not just the change: the
  // activation test names the pet food 7204 again beside its ten fragments.
  static void Bag(std::vector<net::CSItemData> items) {
    CurPlayerData()->UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(items)});
  }

  ChongWuDataMgr& data = ChongWuDataMgr::Instance();
};

TEST_F(ChongWuDataTest, AFullPushSetsTheCardsAndAPartialOneLeavesThem) {
  // Slot 0 is empty and the bat stands in slot 1, so the second fight pet has to come from the
  // entry's place, not from the first pet found.
  data.Update({.IsAll = 1, .PetList = {{.PetID = kBat, .Quality = 1, .Level = 3}}, .BattleList = {0, kBat}});
  ASSERT_EQ(data.GetBattlePetList().size(), 2u);
  EXPECT_EQ(data.GetBattlePetList()[0].GetID(), 0u);
  EXPECT_EQ(data.GetBattlePetList()[1].GetID(), kBat);
  EXPECT_EQ(CurPlayerData()->PetData().SecondFightPetGID(), kBat);
  // The address is kept to prove at the end that a push which does not name the bat leaves its
  // very object in place.
  ChongWuInfo* before = data.GetChongWuInfo(kBat);

  // This push carries cards as well, {tiger, 0}, and they must be ignored because IsAll is 0: slot
  // 1 keeps the bat although the push says it is empty.
  data.Update({.IsAll = 0, .PetList = {{.PetID = kTiger, .Quality = 1, .Level = 1}}, .BattleList = {kTiger, 0}});
  EXPECT_EQ(data.GetBattlePetList()[1].GetID(), kBat);
  EXPECT_TRUE(data.CheckIsActive(kTiger));
  EXPECT_EQ(data.GetChongWuInfo(kBat), before);

  // A full push makes every state anew, and an entry of a pet the table lacks is dropped.
  data.Update({.IsAll = 1, .PetList = {{.PetID = 99, .Quality = 1, .Level = 1}}, .BattleList = {0, 0}});
  EXPECT_FALSE(data.CheckIsActive(kBat));
  EXPECT_EQ(data.GetChongWuInfo(99), nullptr);
  // Id 0, the empty card, counts as active even when no pet is owned, so code that needs a real
  // pet has to test for 0 itself.
  EXPECT_TRUE(data.CheckIsActive(0));
}

TEST_F(ChongWuDataTest, TheCardReplyTakesTheLowHalfOfEachCard) {
  // The card value is 7 * 2^32 + 1. Dropping the upper 32 bits leaves 1, the bat.
  data.UpdateBattleList({.BattleList = {(uint64_t{7} << 32) | kBat, 0}});
  EXPECT_EQ(data.GetBattlePetList()[0].GetID(), kBat);
  EXPECT_TRUE(data.CheckFightByPetIDAndSlot(kBat, 0));
  EXPECT_FALSE(data.CheckFightByPetIDAndSlot(kBat, 1));
  // Slot 2 lies past the two cards and answers false.
  EXPECT_FALSE(data.CheckFightByPetIDAndSlot(kBat, 2));
}

TEST_F(ChongWuDataTest, APetActivatesWithItsFragmentsAndLevelsOnlyBelowTheRole) {
  // The reference is taken once. The answer turns true after a bag push alone, so the fragments
  // are counted at the call and not stored in the pet.
  const ChongWuInfo& tiger = *data.GetChongWuInfo(kTiger);
  EXPECT_FALSE(tiger.CheckCanActive());  // nine of ten
  Bag({lumo::test::Goods(1, kTigerFragment, 10), lumo::test::Goods(2, 7204, 20)});
  EXPECT_TRUE(tiger.CheckCanActive());
  EXPECT_FALSE(tiger.CheckCanLvUp());
  EXPECT_TRUE(data.CheckFightTag());

  const ChongWuInfo& bat = *data.GetChongWuInfo(kBat);
  EXPECT_FALSE(bat.CheckCanActive());
  EXPECT_TRUE(bat.IsLevelLimit());
  EXPECT_FALSE(bat.CheckCanLvUp());
  // A full push replaces the states, so the bat is fetched again below instead of using the older
  // reference. At level 29 the role's level 30 leaves one level of room.
  data.Update({.IsAll = 1, .PetList = {{.PetID = kBat, .Quality = 1, .Level = 29}}, .BattleList = {kBat, 0}});
  EXPECT_TRUE(data.GetChongWuInfo(kBat)->CheckCanLvUp());
}

TEST_F(ChongWuDataTest, QualityGradesAndStepsFollowTheRows) {
  const ChongWuInfo& hawk = *data.GetChongWuInfo(kHawk);
  // QualityLevel is the step and Quality the grade its row gives: step 2 is grade 3 here, and step
  // 3 is grade 4 below.
  EXPECT_EQ(hawk.QualityLevel(), 2u);  // unowned: its first step
  EXPECT_EQ(hawk.Quality(), 3u);
  EXPECT_FALSE(hawk.CheckSkillIsUnlock(7002));  // needs grade 4
  EXPECT_FALSE(hawk.CheckCanLvQuality());       // not owned

  data.Update({.IsAll = 1, .PetList = {{.PetID = kBat, .Quality = 3, .Level = 5}}, .BattleList = {0, 0}});
  const ChongWuInfo& top = *data.GetChongWuInfo(kBat);
  EXPECT_EQ(top.Quality(), 4u);
  EXPECT_FALSE(top.CheckCanLvQuality());  // no row for step 4
  EXPECT_TRUE(top.CheckSkillIsUnlock(7002));
}

TEST_F(ChongWuDataTest, ASkinAtItsTopStarCannotRiseAndAWornSkinWithoutARowKeepsTheModel) {
  const ChongWuInfo& bat = *data.GetChongWuInfo(kBat);
  EXPECT_EQ(ChongWuConfigMgr::Instance().GetPetHuanHuaMaxStarLv(5), 3);
  // A skin the table lacks has top star 0, so the caller gets a number and no failure.
  EXPECT_EQ(ChongWuConfigMgr::Instance().GetPetHuanHuaMaxStarLv(404), 0);
  // The samples hold skin 5 at star 3, which is also the table's top, so no star is left to gain.
  EXPECT_FALSE(bat.CheckCanUpStarLv(5, false));
  EXPECT_FALSE(bat.CheckCanUpStarLv(6, false));  // not owned
  EXPECT_TRUE(bat.CheckCanActiveHuanHua());      // the shell token is held
  EXPECT_EQ(ChongWuConfigMgr::Instance().GetPetHuanHuaConfig(kBat, 0), nullptr);

  data.Update(
      {.IsAll = 0, .PetList = {{.PetID = kBat, .Quality = 1, .Level = 30, .HuanHuaID = 5, .HuanHuaList = {5}}}});
  EXPECT_EQ(data.GetChongWuInfo(kBat)->ModelId(), 21u);
  // Skin 77 has no row to take a model from. The push therefore leaves both the worn skin at 5 and
  // the model at 21.
  data.Update(
      {.IsAll = 0, .PetList = {{.PetID = kBat, .Quality = 1, .Level = 30, .HuanHuaID = 77, .HuanHuaList = {5}}}});
  EXPECT_EQ(data.GetChongWuInfo(kBat)->ModelId(), 21u);
  EXPECT_EQ(data.GetChongWuInfo(kBat)->HuanHuaId(), 5u);
}

// Listens in place of the window and keeps the last event. The optional stays empty until one
// arrives, which tells "no event" from "an empty list".
struct CatchResultRecorder : lumo::Tracked {
  void OnShow(const net::CSBootyAwardList& list, int32_t count) {
    shown = list;
    shownCount = count;
  }
  std::optional<net::CSBootyAwardList> shown;
  int32_t shownCount = 0;
};

// The catch result shows each new whole pet once; fragments and pets already owned show nothing.
TEST_F(ChongWuDataTest, TheCatchResultNamesEachNewPetOnce) {
  CatchResultRecorder ui;
  AddEventListener(IChongWuUI_Event::ShowChongWuCatchUI, &ui, &CatchResultRecorder::OnShow);
  auto item = [](int32_t id, int32_t count) {
    return net::CSBootyAwardItem{.AwardItemType = 1, .AwardItemID = id, .AwardItemCnt = count};
  };
  // Neither item is a new pet, so no event may be sent at all, not even one with an empty list.
  data.CheckShowCatchResultNum({.AwardItem = {item(7202, 3), item(7201, 1)}});
  EXPECT_FALSE(ui.shown.has_value());
  // Two of the four entries remain: the second 7221 is a repeat and 7202 is fragments. 7222 comes
  // with a count of 2 but is listed with 1, and the order of first appearance is kept.
  data.CheckShowCatchResultNum({.AwardItem = {item(7221, 1), item(7202, 2), item(7221, 1), item(7222, 2)}});
  ASSERT_TRUE(ui.shown.has_value());
  ASSERT_EQ(ui.shown->AwardItem.size(), 2u);
  EXPECT_EQ(ui.shown->AwardItem[0].AwardItemID, 7221);
  EXPECT_EQ(ui.shown->AwardItem[1].AwardItemID, 7222);
  EXPECT_EQ(ui.shown->AwardItem[1].AwardItemCnt, 1);
  EXPECT_EQ(ui.shownCount, 2);
  RemoveEventListener(IChongWuUI_Event::ShowChongWuCatchUI, &ui, &CatchResultRecorder::OnShow);
}

TEST_F(ChongWuDataTest, ALogoutLeavesNoFreeCatchCardOrPetForTheNextRole) {
  data.SetIsOneFree(true);
  data.SetIsTenFree(true);
  data.mineSelectBattlePetID = kBat;
  EXPECT_TRUE(data.CheckCanCatchOne());
  data.OnRoleLogout();
  EXPECT_FALSE(data.IsOneFree());
  EXPECT_FALSE(data.IsTenFree());
  EXPECT_FALSE(data.CheckCanCatchOne());
  EXPECT_EQ(data.mineSelectBattlePetID, 0u);
  EXPECT_EQ(data.GetBattlePetList()[0].GetID(), 0u);
  EXPECT_FALSE(data.CheckIsActive(kBat));
}

TEST(ChongWuRoundingTest, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(ChongWuRoundToEven(0.5), 0);
  EXPECT_EQ(ChongWuRoundToEven(1.5), 2);
  EXPECT_EQ(ChongWuRoundToEven(2.4), 2);
  EXPECT_EQ(ChongWuRoundToEven(-1.5), -2);
}

}  // namespace
}  // namespace LumoGame
