// The start data between the kernel's records and the protocol's: the fixed rules of the conversion, the
// attributes that travel, and the lists that do not fit their record.

#include <gtest/gtest.h>

#include "../../../framework/core/CoreTestSupport.h"
#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "GameLogic/combat/battle/core/BattleAttrUtil.h"
#include "GameLogic/combat/battle/core/BattleCoreDriver.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleHelper.h"

namespace LumoGame {
namespace {

using namespace BattleCore;

// Hands back the record even when the conversion fails, so a test that cares about failure has to
// pass ok and read it.
net::CSBattleLevelStartParam ToCs(const StartLevelParam& start, bool* ok = nullptr) {
  net::CSBattleLevelStartParam cs;
  const bool converted = BattleCoreSys::Instance().ConvertInputParamToCsParam(start, cs);
  if (ok) *ok = converted;
  return cs;
}

// The smallest start the tests convert: one normal level and one player. Each test changes only
// the player, so what differs in the record comes from that player.
StartLevelParam OnePlayer(std::shared_ptr<PlayerCreateParam> player) {
  StartLevelParam start;
  start.m_levelID = 1011;
  start.LevelType = LevelLogicType::NormalLevelType;
  start.AddPlayerCreateParam(std::move(player));
  return start;
}

TEST(BattleStartDataTest, PlayerListsFollowTheirRules) {
  auto p = std::make_shared<PlayerCreateParam>();
  p->roleId = 42;
  // Array index 1 is the second slot. The record counts slots from one, so this move is expected
  // with Pos 2, and the empty slot at index 0 adds no row.
  p->m_zhaoShiList[1] = {7, 3, 901};  // the first slot is empty
  // A move with id 0 is no move: of the two added here, only 7 reaches the record.
  p->AddZhaoShiData(0, 1, 1);
  p->AddZhaoShiData(7, 3, 901);
  // Eight buffs go in and the record keeps the first six, in their order.
  for (int32_t id = 1; id <= 8; ++id) p->EquipBuffList.push_back(id);
  // The entry with skill id 0 is dropped and the rest close up, so skill 6 moves from index 2 to
  // index 1.
  p->ShadowData.SkillList = {{5, 1}, {0, 2}, {6, 3}};
  auto form = std::make_shared<BianShenEntry>();
  form->m_bianShenType = 3;
  form->m_isFighting = true;
  form->m_leftBianShenCount = 2;
  p->AddBianShenData(form);
  p->AddBianShenData(std::make_shared<BianShenEntry>());  // type 0: not sent

  const net::CSBattleLevelStartParam cs = ToCs(OnePlayer(p));
  const net::CSLevelActorBaseData& base = cs.PlayerData.at(0).BaseData;
  ASSERT_EQ(base.ZhaoShiSkillList.size(), 1u);
  EXPECT_EQ(base.ZhaoShiSkillList[0].Pos, 2);
  ASSERT_EQ(base.ZhaoShiTotalList.size(), 1u);
  EXPECT_EQ(base.ZhaoShiTotalList[0].ZhaoShiID, 7);
  // The list of owned moves carries no slot: Pos stays 0 here although the same move sits in slot
  // 2 above.
  EXPECT_EQ(base.ZhaoShiTotalList[0].Pos, 0);
  EXPECT_EQ(base.EquipBuffList, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(base.SpiritData.SkillList.size(), 2u);
  EXPECT_EQ(base.SpiritData.SkillList[1].SkillID, 6u);
  EXPECT_EQ(base.BianShenList.size(), 1u);
  ASSERT_EQ(cs.PlayerData[0].ActorRunData.BianShenList.size(), 1u);
  // The uses left travel in the run data, apart from the form's row in the base data.
  EXPECT_EQ(cs.PlayerData[0].ActorRunData.BianShenList[0].LeftBianShenCount, 2);

  // And back: the fighting form and the move in slot 2.
  const auto back = BattleHelper::GetPlayerCreateParamFromCSPlayerData(cs.PlayerData[0]);
  // The way back turns Pos 2 into index 1 again and leaves index 0 with id 0.
  EXPECT_EQ(back->roleId, 42u);
  EXPECT_EQ(back->m_zhaoShiList[0].m_id, 0);
  EXPECT_EQ(back->m_zhaoShiList[1].m_id, 7);
  ASSERT_NE(back->GetBianShenEntry(3), nullptr);
  EXPECT_TRUE(back->GetBianShenEntry(3)->m_isFighting);
  EXPECT_EQ(back->EquipBuffList.size(), 0u) << "the re-run does not take the equipment's buffs from the record";
}

TEST(BattleStartDataTest, AListLongerThanItsRecordFailsTheReport) {
  struct Case {
    const char* name;
    void (*grow)(PlayerCreateParam&);
  };
  // Each case overfills one list of an otherwise default player, so a failure can be traced to
  // that list alone.
  const Case cases[] = {
      {"chosen skills", [](PlayerCreateParam& p) { p.SelectSkillList.assign(101, 1); }},
      {"owned moves", [](PlayerCreateParam& p) { p.m_allZhaoShiList.assign(129, {1, 1, 1}); }},
      {"treasures", [](PlayerCreateParam& p) { p.m_fabaoList.assign(5, {}); }},
      {"skill groups", [](PlayerCreateParam& p) { p.SkillGroupList.assign(33, 1); }},
      {"world-boss skills", [](PlayerCreateParam& p) { p.WorldBossSelectSkillList.assign(51, {}); }},
  };
  auto log = testing::InstallRecordingLog();
  for (const Case& c : cases) {
    auto p = std::make_shared<PlayerCreateParam>();
    c.grow(*p);
    // Starts as true, so the false expected below must come from the conversion.
    bool ok = true;
    ToCs(OnePlayer(p), &ok);
    EXPECT_FALSE(ok) << c.name;
  }
  // The counterpart: the same start with no list grown converts, which shows that the lengths
  // caused the failures above.
  bool ok = false;
  ToCs(OnePlayer(std::make_shared<PlayerCreateParam>()), &ok);
  EXPECT_TRUE(ok);
}

TEST(BattleStartDataTest, StartRecordsTakeSixPlayersAndLeaveTheGodTreeToTheSession) {
  net::CSBattleLevelStartParam cs;
  cs.LevelID = 2001;
  cs.IsAutoFin = 1;
  // Two more players than a start takes: of the eight, six are kept.
  cs.PlayerData.resize(8);
  for (size_t i = 0; i < cs.PlayerData.size(); ++i) cs.PlayerData[i].BaseData.RoleID = i + 1;
  // Both mode flags are set, but only the second yields a parameter block; the god tree's stays
  // null.
  cs.HasGodTree = 1;
  cs.HasWuJing = 1;
  cs.WuJingData.BeginWave = 4;
  const auto start = BattleHelper::CreateBattleParam(cs);
  EXPECT_EQ(start->GetPlayerCnt(), 6);
  EXPECT_TRUE(start->m_isAutoFinish);
  EXPECT_EQ(start->m_godTreeParam, nullptr);
  ASSERT_NE(start->m_WuJingParam, nullptr);
  EXPECT_EQ(start->m_WuJingParam->BeginWave, 4);
}

TEST(BattleStartDataTest, AMoveOutsideTheTwoSlotsIsLoggedAndSkipped) {
  net::CSBattleLevelPlayData cs;
  // Positions count from one and there are two slots, so 3 is the first position past the end. The
  // move must not land in either slot.
  cs.BaseData.ZhaoShiSkillList = {{.ZhaoShiID = 9, .Level = 1, .Pos = 3, .SkillID = 5}};
  auto log = testing::InstallRecordingLog();
  const auto p = BattleHelper::GetPlayerCreateParamFromCSPlayerData(cs);
  EXPECT_EQ(p->m_zhaoShiList[0].m_id, 0);
  EXPECT_EQ(p->m_zhaoShiList[1].m_id, 0);
  EXPECT_TRUE(log->Contains("invalid zhaoshi data 0 3 9"));
}

TEST(BattleStartDataTest, ModeRecordsRoundTrip) {
  net::CSBattleLevelWorldBossData boss;
  boss.HP = 400;
  boss.SkillList = {{11, 1}, {12, 2}, {13, 3}};
  WorldBossParam param;
  BattleHelper::WorldBossParamFromCs(param, boss);
  net::CSBattleLevelWorldBossData back;
  ASSERT_TRUE(BattleHelper::WorldBossParamToCs(param, back));
  // Whole records are compared, so a field set above that is lost in either direction fails the
  // test.
  EXPECT_EQ(back, boss);

  net::CSBattleLevelWuGuanData hall;
  hall.BattleList = {{.SlotID = 1, .SlotType = 2, .ID = 3}};
  hall.AtkAddRatio = 0.25f;
  WuGuanZhengBaParam hallParam;
  BattleHelper::WuGuanZhengBaParamFromCs(hallParam, hall);
  net::CSBattleLevelWuGuanData hallBack;
  ASSERT_TRUE(BattleHelper::WuGuanZhengBaParamToCs(hallParam, hallBack));
  EXPECT_EQ(hallBack, hall);
}

TEST(BattleStartDataTest, OnlySharedAttributesTravel) {
  ActorAttrData attr;
  attr.MaxHP = 500;
  attr.Damage = FP(12);
  attr.DamageReduce = FP(3);
  net::CSActorBattleAttrData cs;
  BattleAttrUtil::BattleAttrToCSAttr(attr, cs);
  EXPECT_EQ(cs.MaxHP, 500);
  // Fixed-point attributes travel as their raw value, which brings back exactly the same number.
  EXPECT_EQ(cs.Damage, FP(12).RawValue());
  ActorAttrData back;
  // DamageReduce is not in the shared set. Preset to 7, it must come back as 7: neither the
  // sender's 3 nor a reset to zero.
  back.DamageReduce = FP(7);
  BattleAttrUtil::CSAttrToBattleAttr(cs, back);
  EXPECT_EQ(back.Damage, FP(12));
  EXPECT_EQ(back.DamageReduce, FP(7));
}

TEST(BattleStartDataTest, SubSkillRowsKeepARisingStackCount) {
  SubSkillAttrData data;
  auto log = testing::InstallRecordingLog();
  // Rows of one skill must rise in stack count: 1 and 2 are kept, and the second 2 is refused with
  // a log line naming the count.
  for (int32_t stack : {1, 2, 2}) data.AddAttrItem({.SkillID = 8, .StackNum = stack});
  ASSERT_EQ(data.m_listAttr.size(), 2u);
  EXPECT_TRUE(log->Contains("叠加次数[2]"));
}

TEST(BattleStartDataTest, DriverConversions) {
  // Hundredths of a degree, counter-clockwise from +x and not negative: straight down is 270
  // degrees, so 27000 and not -9000.
  EXPECT_EQ(BattleCoreSys::GetDegree100({0, -1}), 27000);
  EXPECT_EQ(BattleCoreSys::GetDegree100({1, 0}), 0);
  EXPECT_EQ(BattleCoreSys::GetDegree100({-1, 0}), 18000);
  // The half turn itself still counts as right; left begins just past it.
  EXPECT_EQ(BattleCoreUtil::CheckOrientationR_L(180), OrientationState::Right);
  EXPECT_EQ(BattleCoreUtil::CheckOrientationR_L(180.5f), OrientationState::Left);
  EXPECT_EQ(BattleCoreUtil::CheckOrientationR_L(-90), OrientationState::Right);
  bool fin = true, win = true;
  BattleCoreSys::BattleResult(7, fin, win);
  EXPECT_TRUE(fin && win);
  // win is still true from the call before, so a result of 0 has to clear it while the battle
  // stays finished.
  BattleCoreSys::BattleResult(0, fin, win);
  EXPECT_TRUE(fin && !win);
  engine::Vec3 point, normal;
  // A ray that hits nothing still leaves known outputs: the point is zero, not the ray's start,
  // and the normal is +z.
  EXPECT_FALSE(BattleCoreUtil::Raycast({1, 2, 3}, {1, 0, 0}, 10, -1, point, normal));
  EXPECT_EQ(point, engine::Vec3(0, 0, 0));
  EXPECT_EQ(normal, engine::Vec3(0, 0, 1));
}

}  // namespace
}  // namespace LumoGame
