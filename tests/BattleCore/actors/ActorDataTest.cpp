#include "BattleCore/actors/ActorData.h"

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorTestSupport.h"

namespace BattleCore::test {
namespace {

// Logs the HP and MP events of its actor.
class HpMpLog : public ActorEntityCmpt {
 public:
  void Awake() override {
    AddEventListener(ActorEntityEventType::ActorHpChg, &HpMpLog::OnHp);
    AddEventListener(ActorEntityEventType::ActorMpChg, &HpMpLog::OnMp);
  }
  void OnHp(FP percent, bool decreased) {
    events.push_back("hp " + percent.ToString() + (decreased ? " down" : " up"));
  }
  void OnMp() { events.push_back("mp " + m_actor->Data().MP().ToString()); }
  std::vector<std::string> events;
};

class ActorDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    actor.maxHp = 200;
    actor.enterMap = [this](TestActor& self) {
      log = self.AddCmpt<HpMpLog>();
      return true;
    };
    ASSERT_TRUE(actor.Build());
    Take();
  }
  ActorData& data() { return actor.Data(); }
  std::vector<std::string> Take() {
    actor.FlushVisualEvent();
    world.log.lines.clear();
    return std::exchange(log->events, {});
  }
  std::vector<int32_t> Visuals() {
    actor.FlushVisualEvent();
    return world.log.IdsOf("test");
  }

  ActorBattle world{true};
  TestActor actor{*world.context};
  HpMpLog* log = nullptr;
};

TEST_F(ActorDataTest, HpChangesReportTheirShareAndDecreasesAreShown) {
  EXPECT_EQ(data().HP(), 200);  // set from MaxHP at creation
  data().SetHP(200);
  EXPECT_TRUE(Take().empty());
  data().SetHP(50);
  EXPECT_EQ(log->events, std::vector<std::string>{"hp 0.25 down"});
  EXPECT_EQ(Visuals(), std::vector<int32_t>{PLAYER_ENTITY_DECREASE_HP});
  Take();
  data().SetHP(300);  // stored, the share stays within 0..1
  EXPECT_EQ(data().HP(), 300);
  EXPECT_EQ(log->events, std::vector<std::string>{"hp 1 up"});
  EXPECT_TRUE(Visuals().empty());
  data().SetHP(-5);
  EXPECT_EQ(data().HpPercent(), FP::Zero);
}

TEST_F(ActorDataTest, MpChangesAreJudgedOnTheRequestedValue) {
  data().BaseData().MaxMP = FP(10);
  data().MarkBaseImpactDirty();
  data().SetMP(FP(3));
  Take();
  data().SetMP(FP(-5));
  EXPECT_EQ(log->events, std::vector<std::string>{"mp 0"});
  EXPECT_EQ(Visuals(), std::vector<int32_t>{PLAYER_ENTITY_MP_CHG});
  Take();
  data().SetMP(FP::Zero);
  EXPECT_TRUE(Take().empty());
  data().SetMP(FP(10));
  Take();
  data().SetMP(FP(12));  // above the cap at the cap: still a change
  EXPECT_EQ(data().MP(), FP(10));
  EXPECT_EQ(log->events, std::vector<std::string>{"mp 10"});
}

TEST(ActorConfigData, RuntimeSizesIgnoreTheScaleAndTheOffsetFollowsThem) {
  ActorConfigData config;
  config.WalkRadius(FP(3) * FP::EN1);
  config.CapusHeight(FP(2));
  config.ActorScale(FP(2));
  EXPECT_EQ(config.RuntimeWalkRadius, FP(3) * FP::EN1);
  EXPECT_EQ(config.RuntimeCapusHegiht, FP(2));
  EXPECT_EQ(config.CollideOffset(), FP(1) - FP(3) * FP::EN1);
  config.CapusHeight(FP(3));
  EXPECT_EQ(config.CollideOffset(), FP(3) * FP::Half - FP(3) * FP::EN1);
}

TEST(AvatarDefine, AttachPointsByNameAndValue) {
  EXPECT_EQ(AvatarDefine::GetDummyPointByName("DM_ACTOR_HEAD"), DummyPoint::DM_ACTOR_HEAD);
  EXPECT_EQ(static_cast<int>(AvatarDefine::GetDummyPointByName("DM_ACTOR_HEAD")), 4);
  EXPECT_EQ(AvatarDefine::GetDummyPointByName("DM_ACTOR_R_WEIBA_4"), DummyPoint(57));
  EXPECT_EQ(AvatarDefine::GetDummyPointByName("nose"), DummyPoint::DM_NONE);
  EXPECT_EQ(AvatarDefine::GetDummyPointName(DummyPoint(30)), "DM_HORSE_BREAST");
  EXPECT_EQ(AvatarDefine::GetDummyPointName(DummyPoint::DM_MAX), std::nullopt);
}

}  // namespace
}  // namespace BattleCore::test
