#include "BattleCore/actors/TeamGainCmpt.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"

namespace BattleCore::test {
namespace {

class TeamGainCmptTest : public ::testing::Test {
 protected:
  PlayerEntity* At(uint64_t roleId, int32_t x) {
    PlayerEntity* player = world.Player(roleId);
    player->SetPosition(TSVector(FP(x), FP::Zero, FP::Zero));
    return player;
  }
  TeamGainCmpt& Gain(PlayerEntity* player) {
    auto* gain = player->AddCmpt<TeamGainCmpt>();
    gain->m_teamPlayerDisX = FP(2);
    gain->m_teamPlayerDisZ = FP(2);
    gain->m_addBuff = 501;
    return *gain;
  }

  ActorBattle world;
};

TEST_F(TeamGainCmptTest, ThePairSwitchesTogetherWithTheFirstPartnerInRange) {
  PlayerEntity* a = At(1, 0);
  PlayerEntity* b = At(2, 2);  // exactly at the distance: in range
  PlayerEntity* c = At(3, 1);
  TeamGainCmpt& gainA = Gain(a);
  TeamGainCmpt& gainB = Gain(b);
  Gain(c);
  gainA.CheckTeamGain();
  EXPECT_EQ(gainA.m_teamEntity.Get(), b);  // the first other living player in list order
  EXPECT_TRUE(gainA.m_isTriggerGain);
  EXPECT_TRUE(gainB.m_isTriggerGain);  // asked by its partner
  EXPECT_EQ(gainB.m_teamEntity.Get(), a);

  ActorEntityEventHelper::SendStateEvent(*b, ActorStateEvent::Actor_Die);
  c->SetPosition(TSVector(FP(9), FP::Zero, FP::Zero));
  gainA.CheckTeamGain();
  EXPECT_FALSE(gainA.m_isTriggerGain);
  EXPECT_TRUE(gainB.m_isTriggerGain);  // the dead partner is asked, and a dead actor checks nothing
}

TEST_F(TeamGainCmptTest, ALevelWithoutTeamGainNeverTurnsItOn) {
  PlayerEntity* a = At(1, 0);
  At(2, 1);
  TeamGainCmpt& gain = Gain(a);
  gain.m_addBuff = 0;
  gain.CheckTeamGain();
  EXPECT_FALSE(gain.m_isTriggerGain);
}

}  // namespace
}  // namespace BattleCore::test
