#include "BattleCore/actors/ActorAttr.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/skills/SkillImpact.h"
#include "GameProto/battle/ActorAttr.h"

namespace BattleCore::test {
namespace {

using A = ActorAttrDataType;
using K = ActorAttrAddType;

const FP kTenth = FP::ParseOrThrow("0.1");
const FP kHalf = FP::ParseOrThrow("0.5");

FP Apply(const std::vector<std::vector<ActorAttrImpactData>>& sets, FP base, A attr = A::Damage) {
  ActorAttrData attrs;
  attrs.SetAttr(attr, base);
  for (const auto& modifiers : sets) {
    ActorAttrImpactMgr set;
    for (const auto& m : modifiers) set.MergeAttrImpact(m);
    set.RefreshFinalAttr(attrs);
  }
  return attrs.GetAttr(attr);
}

TEST(ActorAttr, ModifiersStackExactly) {
  const ActorAttrImpactData sum10(A::Damage, K::SUM_PERCENT_VAL, kTenth);
  const ActorAttrImpactData mul10(A::Damage, K::MUL_PERCENT_VAL, kTenth);
  // Golden raw values: each step rounds in FP, so regrouping a formula changes them.
  EXPECT_EQ(Apply({{sum10, sum10}}, FP(100)).RawValue(), 515396075400);    // × 1.2 in one set
  EXPECT_EQ(Apply({{sum10}, {sum10}}, FP(100)).RawValue(), 519691042684);  // × 1.1 × 1.1 in two sets
  EXPECT_EQ(Apply({{sum10, mul10}}, FP(100)).RawValue(), 519691042684);    // multiply after the sum
  // Absolute first, whatever the arrival order.
  const ActorAttrImpactData abs100(A::Damage, K::ABSOLUTE_VAL, FP(100));
  const ActorAttrImpactData sum50(A::Damage, K::SUM_PERCENT_VAL, kHalf);
  EXPECT_EQ(Apply({{sum50, abs100}}, FP(100)), FP(300));
  EXPECT_EQ(Apply({{abs100, sum50}}, FP(100)), FP(300));
  // An int attribute keeps the integer part after each modifier: 151.5 is 151.
  EXPECT_EQ(Apply({{ActorAttrImpactData(A::MaxHp, K::SUM_PERCENT_VAL, kHalf)}}, FP(101), A::MaxHp), FP(151));
  // Unknown kinds stay in the set without effect.
  EXPECT_EQ(Apply({{ActorAttrImpactData(A::Damage, K::INVAL_VAL, FP(5))}}, FP(100)), FP(100));
}

TEST(ActorAttr, ASetHoldsOneModifierPerKindAndAttribute) {
  ActorAttrImpactMgr set;
  set.AddAttrImpact(A::Damage, K::SUM_PERCENT_VAL, kTenth);
  set.AddAttrImpact(A::MoveSpeed, K::ABSOLUTE_VAL, FP(2));
  set.AddAttrImpact(A::Damage, K::SUM_PERCENT_VAL, kTenth);
  set.AddAttrImpact(A::None, K::ABSOLUTE_VAL, FP(9));
  ResAttrImpactData configured{.DataType = static_cast<int16_t>(A::MoveSpeed), .AddType = 1, .Value = FP::Zero};
  set.AddAttrImpact(configured, FP(7));  // a zero configured value is skipped, promotion or not
  configured.Value = FP(1);
  set.AddAttrImpact(configured, FP(3));
  ASSERT_EQ(set.Effects().size(), 2u);
  EXPECT_EQ(set.Effects()[0].m_dataType, A::Damage);
  EXPECT_EQ(set.Effects()[0].m_value, kTenth + kTenth);
  EXPECT_EQ(set.Effects()[1].m_value, FP(6));
}

TEST(ActorAttr, TheConfiguredModifierRecordRoundTrips) {
  const ResAttrImpactData record{.DataType = 29, .AddType = 2, .Value = FP::FromRaw(-429496729)};
  uint8_t bytes[11] = {};
  PbWriteBuf writer(bytes, sizeof bytes);
  ASSERT_EQ(record.pack(writer), 0);
  const uint8_t expected[11] = {0x00, 0x1d, 0x02, 0xff, 0xff, 0xff, 0xff, 0xe6, 0x66, 0x66, 0x67};
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 11), std::vector<uint8_t>(expected, expected + 11));
  ResAttrImpactData back;
  PbReadBuf reader(bytes, sizeof bytes);
  ASSERT_EQ(back.unpack(reader), 0);
  EXPECT_EQ(back, record);
}

// Applies every HP change reported as a skill impact, as the impact component does.
class HpApplier : public ActorEntityCmpt {
 public:
  void Awake() override { AddEventListener(ActorEntityEventType::SkillImpacted, &HpApplier::OnImpact); }
  void OnImpact(ActorEntity* caster, DamageInfo& info, SkillImpactData* impact, SkillImpactSource* source) {
    asked.push_back(-info.damage);
    m_actor->Data().SetHP(m_actor->Data().HP() - info.damage);
  }
  std::vector<int32_t> asked;
};

class ActorDataAttrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    actor.enterMap = [this](TestActor& self) {
      applier = self.AddCmpt<HpApplier>();
      return true;
    };
    ASSERT_TRUE(actor.Build());
    data().SetHP(800);
  }
  ActorData& data() { return actor.Data(); }
  void SetMaxHp(int32_t maxHp) {
    data().BaseData().MaxHP = maxHp;
    data().MarkBaseImpactDirty();
  }

  ActorBattle world;
  TestActor actor{*world.context};
  HpApplier* applier = nullptr;
};

TEST_F(ActorDataAttrTest, ARaisedMaximumRaisesHpAndALoweredOneLowersItOnlyToFit) {
  SetMaxHp(1200);
  EXPECT_EQ(data().HP(), 1000);
  SetMaxHp(1100);  // HP 1000 still fits
  SetMaxHp(700);
  EXPECT_EQ(applier->asked, (std::vector<int32_t>{200, -300}));
  EXPECT_EQ(data().HP(), 700);
}

TEST_F(ActorDataAttrTest, BaseSetsWaitForARefreshAndRuntimeSetsApplyAtOnce) {
  auto base = world.context->Pools().Pool<ActorAttrImpactMgr>().Alloc();
  base->AddAttrImpact(A::Damage, K::ABSOLUTE_VAL, FP(10));
  data().RegAttrImpact(std::move(base));
  EXPECT_EQ(data().AttrData().Damage, FP::Zero);
  data().RefreshAttr();
  EXPECT_EQ(data().AttrData().Damage, FP(10));

  ActorAttrImpactMgr buffs;
  data().RegRuntimgAttrImpact(buffs);
  buffs.AddAttrImpact(A::Damage, K::SUM_PERCENT_VAL, kHalf);
  buffs.SetDirty();
  EXPECT_EQ(data().AttrData().Damage, FP(15));
  data().UnRegRuntimeAttrImpact(buffs);
  buffs.SetDirty();  // no longer registered: no effect
  data().RefreshAttr();
  EXPECT_EQ(data().AttrData().Damage, FP(10));
}

TEST_F(ActorDataAttrTest, DirectHealingStopsAtTheMaximumAndDamageHasNoImpact) {
  SkillImpactType kind{};
  actor.Event().AddEventListener(
      ActorEntityEventType::SkillImpacted,
      lumo::Callback<void(ActorEntity*, DamageInfo&, SkillImpactData*, SkillImpactSource*)>(
          [&](ActorEntity* caster, DamageInfo&, SkillImpactData* impact, SkillImpactSource* source) {
            kind = impact->m_ImpactType;
            EXPECT_EQ(caster, &actor);
            EXPECT_EQ(source, nullptr);
          }),
      nullptr);
  ActorEntityHelper::DirectAddHp(actor, 500);
  EXPECT_EQ(kind, SkillImpactType::ADD_HP);
  ActorEntityHelper::DirectAddHp(actor, -30);
  EXPECT_EQ(kind, SkillImpactType::IMPACT_NONE);
  EXPECT_EQ(applier->asked, (std::vector<int32_t>{200, -30}));
  EXPECT_EQ(data().HP(), 970);
}

}  // namespace
}  // namespace BattleCore::test
