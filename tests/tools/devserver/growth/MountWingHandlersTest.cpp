// The mount, wing, soul and pill answers on the veteran's stored role (mount at level 11 of stage 2 with three
// skills, wing at level 12, five swift-soul items used): what each request pays and changes, and that a refusal
// leaves the role as it was.

#include <gtest/gtest.h>

#include <functional>

#include "GameProto/net/Mount.h"
#include "GameProto/net/Pill.h"
#include "GameProto/net/Soul.h"
#include "GameProto/net/Wing.h"
#include "devserver/rules/GrowthRules.h"
#include "tools/devserver/HandlerFixture.h"

namespace {

constexpr uint32_t kFodder = 6201, kHoofBook = 6221, kWindBook = 6222, kSaddleBook = 6223, kQiPill = 6401;

using MountWingHandlersTest = devserver::testing::HandlerTest;

TEST_F(MountWingHandlersTest, ALevelUpPaysTheCurrentRowAndStopsAtTheStageEnd) {
  const devserver::StoredRole before = Role();
  Send(net::CSHorseLevelUpReq{});
  devserver::StoredRole role = Role();
  EXPECT_EQ(role.mount.level, 12u);
  EXPECT_EQ(devserver::ItemCount(role, kFodder), devserver::ItemCount(before, kFodder) - 3);  // stage 2's level rows
  EXPECT_EQ(role.gold, before.gold - 200);

  Change([](devserver::StoredRole& r) { r.mount.level = 20; });
  const uint32_t gold = Role().gold;
  Send(net::CSHorseLevelUpReq{});  // level 21 is stage 3's
  EXPECT_EQ(Role().mount.level, 20u);
  EXPECT_EQ(Role().gold, gold);
  Send(net::CSHorseStageUpReq{});
  EXPECT_EQ(Role().mount.stage, 3u);
}

TEST_F(MountWingHandlersTest, ABreakNeedsTheNextStagesBreakLevelAndRoleLevel) {
  Send(net::CSHorseStageUpReq{});  // level 11 of stage 2: stage 3 breaks at 20
  EXPECT_EQ(Role().mount.stage, 2u);
  Change([](devserver::StoredRole& r) {
    r.mount.level = 20;
    r.level = 9;  // stage 3 wants 10
  });
  Send(net::CSHorseStageUpReq{});
  EXPECT_EQ(Role().mount.stage, 2u);
}

TEST_F(MountWingHandlersTest, LearningNeedsAFreeSlotRoomInTheGroupAndTheBook) {
  Send(net::CSHorseSkillActiveReq{.SkillID = 1001});  // group 1 already has Hoof strike
  EXPECT_EQ(Role().mount.skills.size(), 3u);
  Change([](devserver::StoredRole& r) { r.mount.skills.erase(1); });
  const uint32_t books = devserver::ItemCount(Role(), kHoofBook);
  Send(net::CSHorseSkillActiveReq{.SkillID = 1001});
  EXPECT_EQ(Role().mount.skills.size(), 3u);
  EXPECT_EQ(devserver::ItemCount(Role(), kHoofBook), books - 1);
  Change([](devserver::StoredRole& r) { r.mount.stage = 1; });  // two slots
  Send(net::CSHorseSkillUnloadReq{.SkillGID = 2});
  Send(net::CSHorseSkillActiveReq{.SkillID = 1011});
  EXPECT_EQ(Role().mount.skills.size(), 2u);
}

TEST_F(MountWingHandlersTest, RemovingGivesTheBookBackAndUpgradingReplacesTheSkill) {
  const uint32_t books = devserver::ItemCount(Role(), kWindBook);
  Send(net::CSHorseSkillUnloadReq{.SkillGID = 2});
  EXPECT_EQ(Role().mount.skills.count(2), 0u);
  EXPECT_EQ(devserver::ItemCount(Role(), kWindBook), books + 1);
  Send(net::CSHorseSkillUpgradeReq{.SkillGID = 1});
  EXPECT_EQ(Role().mount.skills.at(1), 1002u);
  Send(net::CSHorseSkillUpgradeReq{.SkillGID = 1});  // 1002 is the top
  EXPECT_EQ(Role().mount.skills.at(1), 1002u);
  Send(net::CSHorseSkillUnloadReq{.SkillGID = 99});
  EXPECT_EQ(Role().mount.skills.size(), 2u);
}

// Three books of group 1 go; one book comes back, of group 2 on success and of group 1 on failure.
TEST_F(MountWingHandlersTest, AComposeTakesTheGroupsCountOfOneGroupsBooks) {
  Change([&](devserver::StoredRole& r) { devserver::GiveItems(r, kHoofBook, 2); });
  auto books = [&] {
    const devserver::StoredRole role = Role();
    return devserver::ItemCount(role, kHoofBook) + devserver::ItemCount(role, kWindBook) +
           devserver::ItemCount(role, kSaddleBook);
  };
  const uint32_t held = books();
  Send(net::CSHorseSkillComposeReq{.ItemList = {StackOf(kHoofBook), StackOf(kFodder)}});  // fodder is no book
  EXPECT_EQ(books(), held);
  Send(net::CSHorseSkillComposeReq{.ItemList = {StackOf(kHoofBook), StackOf(kWindBook)}});
  EXPECT_EQ(books(), held - 3 + 1);
}

TEST_F(MountWingHandlersTest, SoulsTakeItemsUpToTheirLimitAndRefuseACountOfZero) {
  Send(net::CSSoulUseItemReq{.SoulID = 101, .ItemCnt = 0});
  EXPECT_EQ(Role().souls.at(101).used, 5);
  Send(net::CSSoulUseItemReq{.SoulID = 101, .ItemCnt = 10});  // level 11 allows 8
  EXPECT_EQ(Role().souls.at(101).used, 8);
  Send(net::CSSoulUseAllReq{.SoulType = 2});
  EXPECT_EQ(Role().souls.at(201).used, 8);  // the wing at level 12 allows 8
}

// The spirit root's souls take essences up to the limit of the pool's level (5 at levels 1 to 3, 10 at 4 to 6):
// the veteran's pool is at level 2 and holds four metal essences.
TEST_F(MountWingHandlersTest, SpiritRootSoulsTakeEssencesUpToTheLimitOfThePoolsLevel) {
  constexpr int32_t kMetalSoul = 301;
  constexpr uint32_t kMetalEssence = 6251;
  Send(net::CSSoulUseItemReq{.SoulID = kMetalSoul, .ItemCnt = 10});
  EXPECT_EQ(Role().souls.at(kMetalSoul).used, 4) << "as many as are held";
  Send(net::CSSoulUseItemReq{.SoulID = kMetalSoul, .ItemCnt = 1});
  EXPECT_EQ(Role().souls.at(kMetalSoul).used, 4) << "none left";
  Change([&](devserver::StoredRole& r) { devserver::GiveItems(r, kMetalEssence, 9); });
  Send(net::CSSoulUseItemReq{.SoulID = kMetalSoul, .ItemCnt = 10});
  EXPECT_EQ(Role().souls.at(kMetalSoul).used, 5) << "the limit of level 2";
  Send(net::CSSoulUseItemReq{.SoulID = kMetalSoul, .ItemCnt = 1});
  EXPECT_EQ(devserver::ItemCount(Role(), kMetalEssence), 8u) << "a soul at its limit takes nothing";
  Change([](devserver::StoredRole& r) { r.spiritPool.level = 4; });
  Send(net::CSSoulUseAllReq{.SoulType = 3});
  EXPECT_EQ(Role().souls.at(kMetalSoul).used, 10);
  EXPECT_EQ(Role().souls.at(302).used, 2) << "both fire essences";
  EXPECT_EQ(devserver::ItemCount(Role(), kMetalEssence), 3u);
}

TEST_F(MountWingHandlersTest, TheWingLevelsWithinItsStageAndIsWornOrTakenOff) {
  Send(net::CSWingLevelUpReq{});
  EXPECT_EQ(Role().wing.level, 13u);
  Send(net::CSWingEquipUnloadReq{});
  EXPECT_FALSE(Role().wing.worn);
  Change([](devserver::StoredRole& r) { r.level = 11; });  // stage 2 wants 12
  Send(net::CSWingLevelUpReq{});
  EXPECT_EQ(Role().wing.level, 13u);
}

TEST_F(MountWingHandlersTest, PillsAreEatenUpToTheLevelBandsLimit) {
  Send(net::CSDanYaoUseItemReq{.DanYaoItemID = static_cast<int32_t>(kQiPill), .ItemCnt = -1});
  EXPECT_EQ(Role().pills.eaten.at(kQiPill), 2u);
  Send(net::CSDanYaoUseItemReq{.DanYaoItemID = static_cast<int32_t>(kQiPill), .ItemCnt = 6});
  EXPECT_EQ(Role().pills.eaten.at(kQiPill), 8u);  // 6 held; level 30 allows 15
  EXPECT_EQ(devserver::ItemCount(Role(), kQiPill), 0u);
}

TEST_F(MountWingHandlersTest, TheBattlesAttributesIncludeTheMountAndTheWing) {
  const devserver::StoredRole role = Role();
  // Mount level 11 (health 440) and stage 2 (300), awakening 1 (150), skills 1011 and 1021 (150, 250), five swift
  // souls (50); wing level 12 (360) and stage 2 (240), three wind souls (36).
  EXPECT_FLOAT_EQ(devserver::MountWingAttr(role, 1), 440 + 300 + 150 + 150 + 250 + 50 + 360 + 240 + 36);
}

}  // namespace
