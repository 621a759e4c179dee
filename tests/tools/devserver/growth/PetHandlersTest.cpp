// The pet answers on the veteran's stored role: what each request pays and changes, the checks the client leaves
// to the server, and that a refusal leaves the role as it was.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "GameProto/net/Battle.h"
#include "GameProto/net/Pet.h"
#include "GameProto/net/Rank.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/Goods.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/store/SampleData.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

using devserver::ItemCount;
using devserver::StoredPet;
using devserver::StoredRole;

// These are pet ids; the constants on the next line are item ids, counted with `ItemCount`.
constexpr uint32_t kBat = 1, kTiger = 2, kHawk = 3;
constexpr uint32_t kTigerFragment = 7202, kFood = 7204, kShellToken = 7212;

class PetHandlersTest : public devserver::testing::HandlerTest {
 public:
  // Null means the role does not own the pet. The pointer leads into the role passed in, so it
  // must not outlive it: `Pet(Role(), kBat)->skin` is fine within one expression, but keeping the
  // pointer from a temporary role is not.
  static const StoredPet* Pet(const StoredRole& role, uint32_t id) {
    auto found = std::find_if(role.pets.begin(), role.pets.end(), [&](const auto& p) { return p.id == id; });
    return found == role.pets.end() ? nullptr : &*found;
  }
  // The veteran holds nine tiger fragments and activation takes ten, so this one makes it payable.
  void GiveTigerFragment() {
    Change([](StoredRole& role) { devserver::GiveItems(role, kTigerFragment, 1); });
  }
  // A refusal changes neither the pets, nor the cards, nor what the role holds.
  void Expect(const StoredRole& before) {
    // The sizes are asserted first because the loop indexes both lists by the same `i`. A failed
    // assertion leaves only this helper, and the calling test goes on.
    const StoredRole after = Role();
    ASSERT_EQ(after.pets.size(), before.pets.size());
    for (size_t i = 0; i < after.pets.size(); ++i) {
      EXPECT_EQ(after.pets[i].id, before.pets[i].id);
      EXPECT_EQ(after.pets[i].step, before.pets[i].step);
      EXPECT_EQ(after.pets[i].level, before.pets[i].level);
      EXPECT_EQ(after.pets[i].skin, before.pets[i].skin);
      EXPECT_EQ(after.pets[i].skins, before.pets[i].skins);
    }
    EXPECT_EQ(after.petCards, before.petCards);
    EXPECT_EQ(after.gold, before.gold);
    EXPECT_EQ(after.diamond, before.diamond);
    // Compares the total held of each item, so how the items are split into stacks does not
    // matter.
    for (uint32_t item : {7201u, kTigerFragment, kFood, kShellToken, 7213u}) {
      EXPECT_EQ(ItemCount(after, item), ItemCount(before, item)) << item;
    }
  }
};

TEST_F(PetHandlersTest, ActivationPaysTheFragmentsAndStartsAtTheFirstStep) {
  const StoredRole shortOfOne = Role();
  Send(net::CSPetActiveReq{.PetID = kTiger});  // nine of ten fragments
  Expect(shortOfOne);

  GiveTigerFragment();
  Send(net::CSPetActiveReq{.PetID = kTiger});
  const StoredRole role = Role();
  ASSERT_NE(Pet(role, kTiger), nullptr);
  EXPECT_EQ(Pet(role, kTiger)->level, 1u);
  EXPECT_EQ(Pet(role, kTiger)->step, 1u);
  EXPECT_EQ(ItemCount(role, kTigerFragment), 0u);

  // A new baseline is needed here: the earlier one lacks the tiger and still has the nine
  // fragments.
  const StoredRole owned = Role();
  Send(net::CSPetActiveReq{.PetID = kTiger});  // already owned
  Send(net::CSPetActiveReq{.PetID = 77});      // no such pet
  Expect(owned);
}

TEST_F(PetHandlersTest, APetLevelsBelowTheRoleAndPaysTheNextRow) {
  const StoredRole atRole = Role();
  // A pet may not pass the role's level, and both stand at 30, so this request is refused however
  // much food is held.
  Send(net::CSPetUpgradeReq{.PetID = kBat});  // level 30, as the role
  Expect(atRole);

  // Level 4 puts the bat well below the role, so the limit is out of the way. The price is that of
  // the level being reached: going from 4 to 5 pays row 5, one food and 500 gold.
  Change([](StoredRole& role) { role.pets[0].level = 4; });
  const StoredRole before = Role();
  Send(net::CSPetUpgradeReq{.PetID = kBat});
  const StoredRole role = Role();
  EXPECT_EQ(Pet(role, kBat)->level, 5u);
  EXPECT_EQ(ItemCount(role, kFood), ItemCount(before, kFood) - 1);  // row 5 costs one food
  EXPECT_EQ(role.gold, before.gold - 500);
}

TEST_F(PetHandlersTest, QualityPaysTheStepLeftAndStopsAtTheLast) {
  // With these the bat has exactly the fragments for both steps, as the count of 0 below shows.
  // The 3000 gold is likewise the price of the two steps together.
  Change([](StoredRole& role) { devserver::GiveItems(role, 7201, 15); });
  const StoredRole before = Role();
  Send(net::CSPetUpQualityReq{.PetID = kBat});
  Send(net::CSPetUpQualityReq{.PetID = kBat});
  StoredRole role = Role();
  EXPECT_EQ(Pet(role, kBat)->step, 3u);
  EXPECT_EQ(ItemCount(role, 7201), 0u);
  EXPECT_EQ(role.gold, before.gold - 3000);
  const StoredRole top = Role();
  Send(net::CSPetUpQualityReq{.PetID = kBat});
  Expect(top);
}

TEST_F(PetHandlersTest, TheResetPaysTheFunctionRowsAndGoesBackToLevelOne) {
  const StoredRole before = Role();
  Send(net::CSPetResetLevelReq{.PetID = kBat});
  const StoredRole role = Role();
  EXPECT_EQ(Pet(role, kBat)->level, 1u);
  EXPECT_EQ(role.diamond, before.diamond - 50);  // row 1: diamonds; row 2: 50
  // At level 1 there is nothing to reset, so a second request must not take another 50 diamonds.
  const StoredRole levelOne = Role();
  Send(net::CSPetResetLevelReq{.PetID = kBat});
  Expect(levelOne);
}

TEST_F(PetHandlersTest, SkinsAreBoughtWornAndStarredOnlyWhenOwned) {
  const StoredRole before = Role();
  Send(net::CSPetWearHuanHuaReq{.PetID = kBat, .HuanHuaID = 6});  // not owned yet
  Send(net::CSPetHuanHuaReq{.PetID = kBat, .HuanHuaID = 7});      // two dragon tokens, none held
  // This id is 4294967302, whose low 32 bits are 6. Cut down to 32 bits it would pass for skin 6,
  // which the role can pay for, so the full value has to be checked before it is narrowed.
  Send(net::CSPetHuanHuaReq{.PetID = kBat, .HuanHuaID = (uint64_t{1} << 32) | 6});
  Send(net::CSPetHuanHuaUpStarReq{.PetID = kBat, .HuanHuaID = 5});  // at its top star
  Expect(before);

  // Buying and wearing are separate requests, and the skin must be owned before it can be worn.
  // The purchase uses the one shell token held, and the new skin starts at star 0.
  Send(net::CSPetHuanHuaReq{.PetID = kBat, .HuanHuaID = 6});
  Send(net::CSPetWearHuanHuaReq{.PetID = kBat, .HuanHuaID = 6});
  StoredRole role = Role();
  EXPECT_EQ(ItemCount(role, kShellToken), 0u);
  EXPECT_EQ(Pet(role, kBat)->skin, 6u);
  EXPECT_EQ(Pet(role, kBat)->skins.at(6), 0);

  // The purchase left no shell token, so one is granted for the star. The baseline is read after
  // it, and the 500 gold is measured from there.
  Change([](StoredRole& r) { devserver::GiveItems(r, kShellToken, 1); });
  const StoredRole starBefore = Role();
  Send(net::CSPetHuanHuaUpStarReq{.PetID = kBat, .HuanHuaID = 6});
  role = Role();
  EXPECT_EQ(Pet(role, kBat)->skins.at(6), 1);
  EXPECT_EQ(role.gold, starBefore.gold - 500);
  // Skin id 0 stands for wearing none, so it must be accepted although it is not in the owned
  // list.
  Send(net::CSPetWearHuanHuaReq{.PetID = kBat, .HuanHuaID = 0});
  EXPECT_EQ(Pet(Role(), kBat)->skin, 0u);
}

TEST_F(PetHandlersTest, CardsTakeOwnedPetsAndAPetMovedLeavesTheOtherCard) {
  const StoredRole before = Role();
  // Slots count from 0 and there are two. The veteran at level 30 has only slot 0 open, so a valid
  // pet in slot 1 is still refused.
  Send(net::CSPetBattleReq{.PetID = kBat, .Slot = 1});   // function 207 opens at 40
  Send(net::CSPetBattleReq{.PetID = kHawk, .Slot = 0});  // not owned
  Send(net::CSPetBattleReq{.PetID = kBat, .Slot = 2});   // no such card
  Expect(before);

  // Pet id 0 empties the card. This also clears the way for the moves below, which start with the
  // bat on no card.
  Send(net::CSPetBattleReq{.PetID = 0, .Slot = 0});
  EXPECT_EQ(Role().petCards[0], 0u);
  Change([](StoredRole& role) { role.level = 40; });
  // Level 40 opens slot 1. The bat goes there first and then to slot 0, and slot 1 must end up as
  // 0, since a pet may be on one card at a time.
  Send(net::CSPetBattleReq{.PetID = kBat, .Slot = 1});
  Send(net::CSPetBattleReq{.PetID = kBat, .Slot = 0});
  EXPECT_EQ(Role().petCards[0], kBat);
  EXPECT_EQ(Role().petCards[1], 0u);
}

// The first catch of the day is free: the tiger joins as a pet, not as an item, and the catch is on the records.
TEST_F(PetHandlersTest, ACatchBoxGivesItsWholePetsAsPetsAndIsRecorded) {
  const StoredRole before = Role();
  Send(net::CSBuyBoxReq{.BoxID = 401, .Type = 4});
  const StoredRole role = Role();
  ASSERT_NE(Pet(role, kTiger), nullptr);
  EXPECT_EQ(Pet(role, kTiger)->step, 1u);
  // Item 7221 is the whole tiger as the box lists it. It must turn into a pet and leave nothing in
  // the bag.
  EXPECT_EQ(ItemCount(role, 7221), 0u);
  EXPECT_EQ(ItemCount(role, 7203), ItemCount(before, 7203) + 2);
  const auto records = devserver::PetCatchRecords();
  ASSERT_GE(records.size(), 2u);
  // The record keeps what was caught as item id and count, here one of 7221, even though the role
  // received a pet. The size check above guards this index.
  EXPECT_EQ(records[1].SpecParam, (std::vector<int32_t>{7221, 1}));
  EXPECT_EQ(records[1].BaseData.RoleName, role.name);

  // The first ten catches are free too; the tiger now comes as its ten fragments. The next ten take ten charms.
  Change([](StoredRole& r) { devserver::GiveItems(r, 7231, 10); });
  Send(net::CSBuyBoxReq{.BoxID = 501, .Type = 5});
  const StoredRole ten = Role();
  EXPECT_NE(Pet(ten, kHawk), nullptr);
  EXPECT_EQ(ItemCount(ten, 7231), 10u);
  // Five fragments come from the box itself and ten stand in for the tiger already owned, 15 in
  // all. The ten charms are untouched until the next request.
  EXPECT_EQ(ItemCount(ten, kTigerFragment), ItemCount(role, kTigerFragment) + 5 + 10);
  Send(net::CSBuyBoxReq{.BoxID = 501, .Type = 5});
  EXPECT_EQ(ItemCount(Role(), 7231), 0u);
}

// A new world's catch records are not empty: sample players, named as samples, caught fragments that have goods rows.
TEST_F(PetHandlersTest, TheCatchRecordsStartWithTheSamplePlayersCatches) {
  const auto samples = devserver::SampleCatches();
  ASSERT_EQ(samples.size(), 3u);
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(samples[i].BaseData.RoleName, devserver::Samples().rankPlayers[i].name + " (sample)");
    ASSERT_EQ(samples[i].SpecParam.size(), 2u);
    // The record's id is signed and the goods row's is not, hence the cast before comparing.
    EXPECT_NE(devserver::FindRow<ResDef::GoodsConfig>(
                  [&](const auto& row) { return static_cast<int32_t>(row.ItemID) == samples[i].SpecParam[0]; }),
              nullptr);
  }
}

TEST_F(PetHandlersTest, ThePetsOnTheCardsGoIntoTheBattle) {
  // Only occupied cards yield an entry. The veteran has the bat on one card, so there is one
  // entry, at the bat's own level of 30.
  const auto entries = devserver::PetBattleEntries(Role());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].PetID, static_cast<int32_t>(kBat));
  EXPECT_EQ(entries[0].Level, 30);
  EXPECT_GT(entries[0].AttrData.MaxHP, 0);
}

TEST(PetStoreTest, PetsAndCardsSurviveTheAccountFile) {
  // The process id keeps test processes running at the same time out of each other's folders, and
  // the removal clears whatever an earlier run may have left under the same name.
  const auto folder = std::filesystem::temp_directory_path() / ("lumo-pet-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  StoredRole saved;
  {
    // The inner block ends this store before the folder is opened again, so the role read below
    // comes from the file and not from memory.
    devserver::AccountStore store(folder, "veteran");
    const uint32_t uin = store.Authenticate("veteran", "veteran")->uin;
    saved = *store.RoleOf(uin, 1);
    // The values differ from those of a newly activated pet, at step 1 and level 1 with no skins,
    // so a field lost on the way to the file would show. The two cards hold different pets so that
    // a swapped order shows too.
    saved.pets.push_back({.id = kTiger, .step = 2, .level = 4, .skin = 0, .skins = {{9, 2}}});
    saved.petCards = {kTiger, kBat};
    store.UpdateRole(uin, saved);
  }
  devserver::AccountStore reopened(folder, "veteran");
  const StoredRole read = *reopened.RoleOf(reopened.Authenticate("veteran", "veteran")->uin, 1);
  ASSERT_EQ(read.pets.size(), saved.pets.size());
  EXPECT_EQ(read.pets.back().step, 2u);
  EXPECT_EQ(read.pets.back().skins, saved.pets.back().skins);
  EXPECT_EQ(read.petCards, saved.petCards);
  std::filesystem::remove_all(folder);
}

}  // namespace
