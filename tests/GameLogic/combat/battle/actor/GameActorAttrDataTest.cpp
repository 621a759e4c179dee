// The client's battle attributes: typed updates by attribute id and the hand-over to the kernel.

#include "GameLogic/combat/battle/actor/GameActorAttrData.h"

#include <gtest/gtest.h>

#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

using BattleCore::FP;

TEST(GameActorAttrData, UpdatesByIdTruncateTheWholeNumberFields) {
  GameActorAttrData attrs;
  attrs.SetAttr(1, 1500.9f);  // MaxHP
  attrs.SetAttr(32, 99.7f);   // MaxMP: a whole number held as a float
  attrs.SetAttr(42, -2.5f);   // HpCount, toward zero
  attrs.SetAttr(2, 12.25f);   // Damage
  attrs.SetAttr(0, 5.0f);     // no attribute
  attrs.SetAttr(50, 5.0f);    // no attribute
  EXPECT_EQ(attrs.MaxHP, 1500);
  EXPECT_EQ(attrs.MaxMP, 99.0f);
  EXPECT_EQ(attrs.HpCount, -2);
  EXPECT_EQ(attrs.Damage, 12.25f);
}

TEST(GameActorAttrData, TheKernelGetsEveryFieldButTheCultivationRatio) {
  net::CSActorAttrData record;
  record.MaxHP = 800;
  record.InitSkillCount = 3;
  record.MoveSpeed = 2.5f;
  record.XiuLianXiuWeiRatio = 0.3f;
  record.SkillDamageRatio = 0.125f;
  GameActorAttrData attrs;
  attrs.Set(record);
  BattleCore::ActorAttrData kernel;
  attrs.GameAttrToBattleAttr(kernel);
  EXPECT_EQ(kernel.MaxHP, 800);
  EXPECT_EQ(kernel.InitSkillCount, 3);
  EXPECT_EQ(kernel.MoveSpeed, FP::FromFloat(2.5f));
  EXPECT_EQ(kernel.SkillDamageRatio, FP::FromFloat(0.125f));
  EXPECT_EQ(kernel.XiuLianXiuWeiRatio, FP());
}

}  // namespace
}  // namespace LumoGame
