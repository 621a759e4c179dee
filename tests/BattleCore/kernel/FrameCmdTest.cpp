/*
 * Checks the byte form, the copying and the comparison of battle frame commands. Commands are
 * built by FProtoUtil, which gives them the payload of their type, and Pack turns them into bytes
 * for comparison with literal values. A packed command is one type byte followed by its payload,
 * with integers in big-endian order.
 */
#include <gtest/gtest.h>

#include "BattleCore/kernel/FProtoUtil.h"

namespace BattleCore {
namespace {

// Returns whatever was written even when packing fails, so a caller that expects an error has to
// pass result and look at the code.
std::vector<uint8_t> Pack(const BattleFrameCmd& cmd, int* result = nullptr) {
  PbWriteBuf writer(256);
  int r = cmd.pack(writer);
  if (result) *result = r;
  auto used = writer.used();
  return {used.begin(), used.end()};
}

TEST(FrameCmd, PayloadsHaveTheirByteForms) {
  BattleFrameCmd move = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_MOVE);
  move.Data.Move()->MoveDegree = 9000;
  // Type 0, then 9000 as two bytes: 0x2328.
  EXPECT_EQ(Pack(move), (std::vector<uint8_t>{0x00, 0x23, 0x28}));

  BattleFrameCmd skill = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SKILL);
  skill.Data.Skill()->SkillID = 1001;
  EXPECT_EQ(Pack(skill), (std::vector<uint8_t>{0x03, 0x00, 0x00, 0x03, 0xE9}));

  BattleFrameCmd gm = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_GM);
  // The text length takes four bytes and counts the closing zero, so an empty text has length 1
  // and one zero byte.
  EXPECT_EQ(Pack(gm), (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x00, 0x01, 0x00}));

  BattleFrameCmd order = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_ACTOR_OPERATE_ORDER);
  order.Data.ActorOperateOrder()->Param1 = FP(3) / FP(2);
  auto bytes = Pack(order);
  ASSERT_EQ(bytes.size(), 1u + 4 + 1 + 24);
  // Param1 starts after the type byte and five more bytes. The value 1.5 has 32 fraction bits:
  // whole part 1, then 0x80000000 for the half.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 6, bytes.begin() + 14),
            (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x01, 0x80, 0x00, 0x00, 0x00}));

  BattleFrameCmd pick = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_LEARN_START_SKILL);
  pick.Data.LearnStartSkill()->SkillList = {10, 11};
  // The count takes a single byte, here 2, and each skill id takes four.
  EXPECT_EQ(Pack(pick), (std::vector<uint8_t>{0x10, 0x02, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x0B}));
  pick.Data.LearnStartSkill()->SkillList.assign(51, 10);
  int result = 0;
  Pack(pick, &result);
  EXPECT_NE(result, 0) << "a pick longer than its bound";
}

TEST(FrameCmd, EmptyGmTextReadsBackEmpty) {
  BattleFrameCmd gm = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_GM);
  auto bytes = Pack(gm);
  PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
  BattleFrameCmd back;
  ASSERT_EQ(back.unpack(reader), 0);
  ASSERT_NE(back.Data.Gm(), nullptr);
  // The closing zero is taken off again when reading.
  EXPECT_EQ(back.Data.Gm()->GmString, "");
}

TEST(FrameCmd, MissingPayloadFailsAndUnknownTypesCodeNothing) {
  BattleFrameCmd missing;
  // Only the type is set, so there is no payload to pack.
  missing.Type = static_cast<uint8_t>(FrameCmdType::FRAME_CMD_SKILL);
  int result = 0;
  Pack(missing, &result);
  EXPECT_EQ(result, PbError::PB_ERR_ARG_IS_NULL);

  BattleFrameCmd unknown;
  unknown.Type = 17;
  // A type without a known payload writes its type byte alone and still reports success.
  EXPECT_EQ(Pack(unknown, &result), (std::vector<uint8_t>{17}));
  EXPECT_EQ(result, 0);
}

TEST(FrameCmd, GmTextLongerThanItsBoundFails) {
  BattleFrameCmd gm = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_GM);
  gm.Data.Gm()->GmString = std::string(128, 'a');  // 129 bytes with its zero
  int result = 0;
  Pack(gm, &result);
  EXPECT_EQ(result, PbError::PB_ERR_STR_LEN_TOO_BIG);
}

TEST(FrameCmd, CopyIsDeepAndComparesByTypeFields) {
  BattleFrameCmd boss = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SET_WORLDBOSS_HP);
  *boss.Data.SetWorldBossHP() = {.CurBossId = 7, .CurrHP = 500, .CurrHPCount = 3};
  auto copy = FProtoUtil::Copy(boss);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(FProtoUtil::CmdEquals(boss, *copy));
  // Changing the copy to 400 must leave the source at 500, which shows that the payload is not
  // shared.
  copy->Data.SetWorldBossHP()->CurrHP = 400;
  EXPECT_FALSE(FProtoUtil::CmdEquals(boss, *copy));
  EXPECT_EQ(boss.Data.SetWorldBossHP()->CurrHP, 500);

  BattleFrameCmd stop = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_STOP_MOVE);
  // A stop command does not even equal itself, while the pet command below does. Any comparison of
  // recorded input inherits this.
  EXPECT_FALSE(FProtoUtil::CmdEquals(stop, stop));
  BattleFrameCmd pet = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SUMMON_PET);
  EXPECT_TRUE(FProtoUtil::CmdEquals(pet, pet));
}

}  // namespace
}  // namespace BattleCore
