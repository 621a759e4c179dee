// The buff functions of special moves, skills and wind, on a player with a skill caster.

#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/PlayerEntity.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/caster/SkillTestSupport.h"
#include "BattleCore/skills/replace/SkillBuffFuncMgr.h"
#include "BuffTables.h"

namespace BattleCore {
namespace {

// The values are the buff IDs in the tables. The function type and parameters behind each one are
// set in the fixture's constructor, so a change there must be matched here and in the expected
// numbers.
enum FuncBuff : int32_t {
  kMpPerMove = 40,   // 10 MP per special move
  kWind = 41,        // forward wind at 2
  kNoWind = 42,      // direction 5: no wind vector
  kSkillAttr = 43,   // group 1 of skill attributes
  kAdditional = 44,  // kAttachNoCd added to kMain
  kReplace = 45,     // active skill kPlain becomes kFree
  kBianShen = 46,    // transformations of type 3: every 2 special moves give 1 more, up to 5
  kAntiMiss = 47,    // answers a missed bullet with half the attack + 3, every 2 s
};

class BuffSkillFuncTest : public ::testing::Test {
 protected:
  // The world member is already constructed when this body runs, but its actors are not: the
  // tables and the driver have to be in place before Player() and Monster() are called below.
  BuffSkillFuncTest() {
    test::InstallSkillTables();
    std::vector<BuffConfig> buffs;
    std::vector<BuffAttrConfig> levels;
    // Appends an endless buff with a single level that carries only a function, so the effects a
    // test sees come from that function and not from attributes or states.
    auto func = [&](int32_t id, int32_t type, std::array<uint32_t, 4> params) {
      buffs.push_back(test::BuffRow(id, 1, 3));
      BuffAttrConfig level = test::LevelRow(id, 1);
      level.FuncData.FuncId = type;
      for (size_t i = 0; i < 4; ++i) level.FuncData.FuncParam[i] = params[i];
      levels.push_back(level);
    };
    func(kMpPerMove, 12, {10, 0, 0, 0});
    // Parameters are the direction and the strength in hundredths: 200 means a wind speed of 2.
    func(kWind, 17, {1, 200, 0, 0});
    func(kNoWind, 17, {5, 100, 0, 0});
    func(kSkillAttr, 13, {1, 0, 0, 0});
    func(kAdditional, 15, {test::kMain, test::kAttachNoCd, 0, 0});
    func(kReplace, 14, {0, test::kPlain, test::kFree, 0});
    // In order: moves needed, transformations given, the transformation type and the cap on those
    // given.
    func(kBianShen, 11, {2, 1, 3, 5});
    // The attack share is in ten-thousandths, so 5000 is one half; then come the flat 3 damage and
    // the cooldown of 2 seconds.
    func(kAntiMiss, 7, {5000, 3, 2, 0});
    BuffFuncSkillAttrConfig attrs{};
    // This is the group number that the first parameter of kSkillAttr refers to.
    attrs.ID = 1;
    attrs.SkillID = test::kPlain;
    // Add type 1 adds the value as it is, while type 2 adds it as a share of the current value: a
    // value of one doubles.
    attrs.AttrData[0] = ResAttrImpactData{.DataType = 49, .AddType = 1, .Value = FP::Half};
    attrs.AttrData[1] = ResAttrImpactData{.DataType = 41, .AddType = 2, .Value = FP::One};
    driver.files["BuffConfig"] = test::TableFile(buffs);
    driver.files["BuffAttrConfig"] = test::TableFile(levels);
    // No buff here sets a state, so the rule table has no rows.
    driver.files["BuffStateForbidRule"] = test::TableFile(std::vector<BuffStateForbidRule>{});
    driver.files["BuffFuncSkillAttrConfig"] = test::TableFile(std::vector{attrs});
    BattleCoreMgr::RegDriver(&driver);
    tables = std::make_unique<BuffConfigMgr>();
    player = world.Player();
    enemy = world.Monster();
    // Both actors get the tables because each has its own buff manager. The cast gives the braced
    // list a single element type, without which it could not be deduced.
    for (ActorEntity* actor : {static_cast<ActorEntity*>(player), enemy}) actor->BuffMgr->SetTables(*tables);
    buffs_ = player->BuffMgr;
  }
  // Clears the global pointer before the members go; world, tables and driver are then destroyed
  // in that order.
  ~BuffSkillFuncTest() override { BattleCoreMgr::RegDriver(nullptr); }

  // Raises only the event of a used skill and casts nothing, so a test sees just what the buff
  // functions do with it. The flag tells special moves from other active skills.
  void SpecialMove(bool isZhaoShi = true) {
    UseActiveSkillEventParam param;
    param.isZhaoShi = isZhaoShi;
    ActorEntityEventHelper::SendUseActiveSkill(*player, test::kPlain, param);
  }
  // The registry belongs to the player's skill caster; buffs enter added and replaced skills there
  // and take them out again when they end.
  SkillBuffFuncMgr& Registry() const { return *player->GetSkillCaster()->GetSkillBuffFuncMgr(); }

  test::FakeDriver driver;
  std::unique_ptr<BuffConfigMgr> tables;
  test::ActorBattle world;
  PlayerEntity* player = nullptr;
  ActorEntity* enemy = nullptr;
  BuffManger* buffs_ = nullptr;
};

TEST_F(BuffSkillFuncTest, SpecialMovesGiveMp) {
  // A maximum of 15 makes the second gain of 10 hit the limit: MP goes 0, 10, 15 rather than 20.
  // The move without the flag gives nothing.
  player->Data().BaseData().MaxMP = FP(15);
  player->Data().MarkBaseImpactDirty();
  ASSERT_TRUE(buffs_->AddBuff(kMpPerMove, nullptr, false, 0));
  SpecialMove(false);
  EXPECT_EQ(player->Data().MP(), FP::Zero);
  SpecialMove();
  EXPECT_EQ(player->Data().MP(), FP(10));
  SpecialMove();
  EXPECT_EQ(player->Data().MP(), FP(15));
}

TEST_F(BuffSkillFuncTest, WindBendsMovesAndADirectionlessWindLeavesThem) {
  ASSERT_TRUE(buffs_->AddBuff(kNoWind, nullptr, false, 0));
  TSVector dir = TSVector::right;
  FP speed = FP(2);
  // The result tells whether a wind buff is active, not whether it changed the move, so a wind
  // without a vector still returns true.
  EXPECT_TRUE(buffs_->CheckWindBuffEffect(dir, speed));
  EXPECT_EQ(dir, TSVector::right);
  EXPECT_EQ(speed, FP(2));

  ASSERT_TRUE(buffs_->AddBuff(kWind, nullptr, false, 0));  // the newest answers
  EXPECT_TRUE(buffs_->CheckWindBuffEffect(dir, speed));
  // (2, 0, 0) + (0, 0, 200 hundredths): the hundredth is truncated, so z is a little short of 2.
  EXPECT_EQ(speed.RawValue(), 12148001864);
  // One hundredth truncated to 32 fraction bits is 42949672, and 200 times that is 192 raw units
  // short of 2. The normalized direction therefore leans slightly towards x: both parts would be
  // about 3037000500 for equal sides.
  EXPECT_EQ(dir.x.RawValue(), 3037000533);
  EXPECT_EQ(dir.z.RawValue(), 3037000466);
  buffs_->RmvBuff(kWind);
  buffs_->RmvBuff(kNoWind);
  // The previous call bent the direction in place, so it is reset before the check without any
  // wind.
  dir = TSVector::right;
  EXPECT_FALSE(buffs_->CheckWindBuffEffect(dir, speed));
}

TEST_F(BuffSkillFuncTest, SkillAttributesOfTheGroupAddOrMultiply) {
  ASSERT_TRUE(buffs_->AddBuff(kSkillAttr, nullptr, false, 0));
  FP damage = FP::One;
  buffs_->ProcessSkillAttr(test::kPlain, 49, damage);
  EXPECT_EQ(damage, FP::One + FP::Half);
  FP repel = FP(2);
  buffs_->ProcessSkillAttr(test::kPlain, 41, repel);
  // 2 * (1 + 1) = 4: the multiplying row adds its value to one.
  EXPECT_EQ(repel, FP(4));
  FP other = FP::One;
  // The group's row names kPlain, so the same attribute of another skill keeps its value.
  buffs_->ProcessSkillAttr(test::kFree, 49, other);
  EXPECT_EQ(other, FP::One);
}

TEST_F(BuffSkillFuncTest, AdditionalSkillsLastAsLongAsTheBuff) {
  ASSERT_TRUE(buffs_->AddBuff(kAdditional, nullptr, false, 0));
  const auto* added = Registry().GetSkillAddList(test::kMain);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(*added, (std::vector<uint32_t>{test::kAttachNoCd}));
  // Puts the added skill into play, so that removing the buff has a running attached skill to end
  // as well as a list entry to drop.
  player->GetSkillCaster()->PlaySkill(test::kAttachNoCd, false, true, false);
  ASSERT_TRUE(player->GetSkillCaster()->CheckAttachSkillExist(test::kAttachNoCd));
  buffs_->RmvBuff(kAdditional);
  // The registry may keep an empty list or drop it altogether; either means that nothing is added
  // any more.
  const auto* left = Registry().GetSkillAddList(test::kMain);
  EXPECT_TRUE(left == nullptr || left->empty());
  EXPECT_FALSE(player->GetSkillCaster()->CheckAttachSkillExist(test::kAttachNoCd));
}

TEST_F(BuffSkillFuncTest, AnActiveSkillIsReplacedWhileTheBuffLasts) {
  ASSERT_TRUE(buffs_->AddBuff(kReplace, nullptr, false, 0));
  EXPECT_TRUE(Registry().CheckCurSkillFromSkillReplace(SkillType::ACTIVE_SKILL, test::kFree));
  // The lookup goes backwards, from the skill now in use to the one it replaced.
  EXPECT_EQ(Registry().GetOldSkillIdBySkillType(SkillType::ACTIVE_SKILL, test::kFree), test::kPlain);
  buffs_->RmvBuff(kReplace);
  EXPECT_FALSE(Registry().CheckCurSkillFromSkillReplace(SkillType::ACTIVE_SKILL, test::kFree));
}

TEST_F(BuffSkillFuncTest, SpecialMovesFillTransformationsOfTheType) {
  auto form = std::make_shared<BianShenEntry>();
  form->m_bianShenType = 3;
  form->m_allSkillIdList = {1};
  // The entry is shared with the player, so the test reads the counters from its own pointer. It
  // is in place before the buff is added, because adding the buff writes the number of moves
  // needed into it.
  player->Data().BianShenEntrys[0] = form;
  ASSERT_TRUE(buffs_->AddBuff(kBianShen, nullptr, false, 0));
  EXPECT_EQ(form->m_maxTotalUseZhaoShiNum, 2);
  SpecialMove();
  EXPECT_EQ(player->Data().TotalUseZhaoShiNum(), 1);
  EXPECT_EQ(form->m_leftBianShenCount, 0);
  // The second move reaches the threshold of 2: one transformation is given, the total given rises
  // to 1 of at most 5, and the move counter starts again from 0.
  SpecialMove();
  EXPECT_EQ(form->m_leftBianShenCount, 1);
  EXPECT_EQ(form->m_addBianShenCount, 1);
  EXPECT_EQ(player->Data().TotalUseZhaoShiNum(), 0);
  SpecialMove();  // a transformation is left: not counted
  EXPECT_EQ(player->Data().TotalUseZhaoShiNum(), 0);
}

// Only hits of at least 1 damage reach the damage listeners, so in a battle a miss never gets here; raised by hand,
// the counter-attack hits the shooter once per cooldown.
TEST_F(BuffSkillFuncTest, AMissedBulletIsAnsweredOncePerCooldown) {
  ASSERT_TRUE(buffs_->AddBuff(kAntiMiss, nullptr, false, 0));
  SkillImpactData impact;
  SkillImpactSource source;
  // Raises the damage event on the player with the enemy as the shooter. Both the miss flag and
  // the bullet source are set, since the buff answers missed bullets.
  auto miss = [&] {
    DamageInfo info;
    info.isMiss = true;
    info.sourceType = static_cast<int32_t>(DamageSourceType::SourceBullet);
    ActorEntityEventHelper::SendProcessDamage(*player, enemy, info, &impact, &source);
  };
  const int32_t hp = enemy->Data().HP();
  miss();  // the cooldown counts from battle time 0
  EXPECT_EQ(enemy->Data().HP(), hp);
  // Sets the clock directly instead of stepping, so nothing else in the battle can change the
  // enemy's HP. Exactly 2 s since the start is already enough for the cooldown.
  world.context->time = FP(2);
  miss();
  const int32_t afterFirst = enemy->Data().HP();
  EXPECT_EQ(afterFirst, hp - 3);  // half of no attack, plus 3
  // Same battle time as the last answer, so the cooldown blocks a second one.
  miss();
  EXPECT_EQ(enemy->Data().HP(), afterFirst);
  // 4 - 2 = 2 s after the first answer: the cooldown runs from the last counter-attack, and the
  // blocked miss did not extend it.
  world.context->time = FP(4);
  miss();
  EXPECT_EQ(enemy->Data().HP(), afterFirst - 3);
}

}  // namespace
}  // namespace BattleCore
