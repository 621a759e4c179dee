// Another player's model from one role-detail answer: the base values and head, the attributes by id (with
// the ids it does not carry reading 0), chapter progress, and empty sub-models for an empty answer.

#include "GameLogic/social/playerinfo/OtherPlayerData.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/player/PlayerLevelData.h"

namespace LumoGame {
namespace {

// Sets each value the tests read back and leaves the rest at their defaults. The numbers differ
// from one another, so a value copied into the wrong field of the model shows up as a failed
// comparison.
net::CSPublicRoleData SampleAnswer() {
  net::CSPublicRoleData data;
  data.BaseData.RoleID = 77001;
  data.BaseData.RoleNO = 5012;
  data.BaseData.RoleName = "Jade Fox";
  data.BaseData.Level = 31;
  data.BaseData.Head = 0;
  data.BaseData.HeadURL = "";
  data.BaseData.HeadFrame = 2001;
  data.BaseData.IsBuyXaiKeLing = 1;
  data.AttrData.MaxHP = 12000;
  data.AttrData.Damage = 345.5f;
  data.AttrData.HurtThrough = 9;
  data.AttrData.MoveSpeed = 4.25f;
  data.AttrData.InitSkillCount = 3;
  data.MenPaieData.MenPaiID = 4;
  data.WingData.WingID = 8;
  data.PvpData.DivisionID = 6;
  // Stages 1011 and 1012 have been finished once and 1013 is only unlocked, so the highest passed
  // stage of chapter 101 must read 2, not 3. Chapter 102 is left out of the list to cover the
  // lookup that finds nothing.
  net::CSUnLockChapterInfo chapter{.ChapterID = 101};
  for (int32_t id : {1011, 1012}) chapter.UnlockLevelList.push_back({.LevelID = id, .FinLevelCnt = 1});
  chapter.UnlockLevelList.push_back({.LevelID = 1013});
  data.LevelData.UnlockList = {chapter};
  return data;
}

TEST(OtherPlayerData, FillsTheModelFromTheAnswer) {
  OtherPlayerData other;
  other.ProcessRoleData(SampleAnswer());
  EXPECT_EQ(other.roleid, 77001u);
  EXPECT_EQ(other.roleNO, 5012u);
  EXPECT_EQ(other.roleName, "Jade Fox");
  EXPECT_EQ(other.Level, 31u);
  EXPECT_TRUE(other.HaveXiaKeLing);
  EXPECT_EQ(other.MenPaiID, 4u);
  EXPECT_EQ(other.WingFashionID, 8u);
  EXPECT_EQ(other.PvpDivisionID, 6);
  EXPECT_TRUE(other.HeadInfo.IsCustom);  // head 0: the uploaded photo, here without an address
  EXPECT_EQ(other.HeadInfo.HeadFrameiD, 2001);
  EXPECT_EQ(other.GetMaxPassStage(1, 101), 2u);
  EXPECT_EQ(other.GetMaxPassStage(1, 102), 0u);  // never unlocked
}

TEST(OtherPlayerData, AttributesByIdAndTheIdsNotCarriedReadZero) {
  OtherPlayerData other;
  other.ProcessRoleData(SampleAnswer());
  EXPECT_EQ(other.GetAttrVal(1), 12000.0);
  // 345.5 and 4.25 have exact float values, so widening them to double loses nothing and the
  // comparison can be strict.
  EXPECT_DOUBLE_EQ(other.GetAttrVal(2), 345.5);
  EXPECT_DOUBLE_EQ(other.GetAttrVal(29), 4.25);
  EXPECT_EQ(other.GetAttrVal(30), 3.0);
  for (int32_t notCarried : {3, 10, 19, 20, 22, 23, 24, 31, 0, -1}) {
    EXPECT_EQ(other.GetAttrVal(notCarried), 0.0) << notCarried;
  }
}

TEST(OtherPlayerData, AnEmptyAnswerLeavesEmptySubModels) {
  OtherPlayerData other;
  other.ProcessRoleData({});
  // An unknown chapter gives a null pointer here, while an unknown attribute id gives 0, so
  // callers must check the former before using it.
  EXPECT_EQ(other.LevelData().GetChapterGroupInfo(101), nullptr);
  EXPECT_EQ(other.GetAttrVal(1), 0.0);
}

}  // namespace
}  // namespace LumoGame
