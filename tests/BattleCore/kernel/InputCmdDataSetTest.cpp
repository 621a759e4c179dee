/*
 * Checks how player input is recorded per frame, saved, read back, replayed and copied out for a
 * single step. Record feeds a set in the required order of BeginFrameInput, AddCmd and
 * EndFrameInput; Serialise and Read carry it to bytes and back. In the saved form moves are kept
 * apart from other commands: consecutive move frames share one node, while other commands are
 * stored with their own frame number. Several tests start from the small record built by Example.
 */
#include <gtest/gtest.h>

#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/InputCmdDataSet.h"

namespace BattleCore {
namespace {

BattleFrameCmd Move(uint16_t degree) {
  BattleFrameCmd cmd = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_MOVE);
  cmd.Data.Move()->MoveDegree = degree;
  return cmd;
}

BattleFrameCmd Skill(uint32_t id) {
  BattleFrameCmd cmd = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SKILL);
  cmd.Data.Skill()->SkillID = id;
  return cmd;
}

// Also sets the run count to this frame, so after several calls it holds the frame recorded last.
void Record(InputCmdDataSet& set, uint32_t frame, uint32_t actor, std::vector<BattleFrameCmd> cmds) {
  set.BeginFrameInput(frame, actor);
  for (auto& cmd : cmds) set.AddCmd(std::move(cmd));
  set.EndFrameInput();
  set.TotalRunFrameCount(frame);
}

// Fails the running test if the set refuses to serialise, so tests that expect a refusal call
// ToSerilizeData themselves.
std::vector<uint8_t> Serialise(InputCmdDataSet& set, int32_t* moves = nullptr) {
  PbWriteBuf writer(1 << 20);
  int32_t total = 0;
  EXPECT_TRUE(set.ToSerilizeData(writer, total));
  if (moves) *moves = total;
  auto used = writer.used();
  return {used.begin(), used.end()};
}

bool Read(const std::vector<uint8_t>& bytes, InputCmdDataSet& set) {
  PbReadBuf reader(bytes.data(), static_cast<int32_t>(bytes.size()));
  return set.FromSerilizeData(reader);
}

// Moves in frames 3, 4, 5 and 9, and skill 1001 in frame 4, for actor 7, ten frames run.
InputCmdDataSet Example() {
  InputCmdDataSet set;
  Record(set, 3, 7, {Move(100)});
  Record(set, 4, 7, {Skill(1001), Move(200)});
  Record(set, 5, 7, {Move(300)});
  Record(set, 9, 7, {Move(400)});
  // Raises the run count from 9 to 10, so the record also covers a last frame without input.
  set.TotalRunFrameCount(10);
  return set;
}

TEST(InputCmdDataSet, ExampleRecordHasItsBytes) {
  InputCmdDataSet set = Example();
  int32_t moves = 0;
  auto bytes = Serialise(set, &moves);
  // A node is a four-byte first frame, a two-byte frame count and two bytes per move. Frames 3 to
  // 5 take 4 + 2 + 6 = 12 bytes and frame 9 takes 4 + 2 + 2 = 8, which gives the node size of 20.
  // Frame 9 needs its own node because frames 6 to 8 have no move; the skill in frame 4 does not
  // break the run.
  const std::vector<uint8_t> expected = {0, 0, 0, 1, 0,    0, 0,    0x0A, 1,  // version, frames run, players
                                         0, 0, 0, 7, 0,    0, 0,    1,    0, 0,   0,    4,
                                         3, 0, 0, 3, 0xE9,  // actor, one other command: frame 4, skill 1001
                                         0, 0, 0, 2, 0,    0, 0,    0x14,                      // two nodes, 20 bytes
                                         0, 0, 0, 3, 0,    3, 0,    100,  0, 200, 0x01, 0x2C,  // frames 3 to 5
                                         0, 0, 0, 9, 0,    1, 0x01, 0x90};                     // frame 9
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(moves, 4);
}

TEST(InputCmdDataSet, ActorWithoutCommandsIsSixteenBytes) {
  InputCmdDataSet set;
  // Beginning and ending a frame without commands is enough to add the actor to the record.
  set.BeginFrameInput(1, 3);
  set.EndFrameInput();
  auto bytes = Serialise(set);
  EXPECT_EQ(bytes.size(), 9u + 16u);
  // Skips the 9-byte record head and the four-byte actor id. What remains is the command count,
  // node count and node size, all zero.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 13, bytes.end()), std::vector<uint8_t>(12, 0));
}

TEST(InputCmdDataSet, ReadingAndWritingAgainGivesTheSameBytes) {
  InputCmdDataSet set = Example();
  auto bytes = Serialise(set);
  InputCmdDataSet back;
  ASSERT_TRUE(Read(bytes, back));
  EXPECT_EQ(back.TotalRunFrameCount(), 10u);
  EXPECT_TRUE(back.Compare(set));
  EXPECT_EQ(Serialise(back), bytes);
}

TEST(InputCmdDataSet, LongRunsOfMovesSplitIntoNodes) {
  InputCmdDataSet set;
  // The modulo keeps the degree within its 16 bits.
  for (uint32_t f = 1; f <= 65536; ++f) Record(set, f, 1, {Move(static_cast<uint16_t>(f % 36000))});
  int32_t moves = 0;
  auto bytes = Serialise(set, &moves);
  EXPECT_EQ(moves, 65536);
  // The first node head follows the 9-byte record head and the 16-byte player head.
  EXPECT_EQ(bytes[9 + 8 + 3], 2);  // NodeCount low byte
  EXPECT_EQ(bytes[25 + 4], 0xFF);  // FrameCount 65535
  EXPECT_EQ(bytes[25 + 5], 0xFF);
  InputCmdDataSet back;
  ASSERT_TRUE(Read(bytes, back));
  EXPECT_TRUE(back.Compare(set));
}

TEST(InputCmdDataSet, LaterMoveOfAFrameReplacesTheEarlier) {
  InputCmdDataSet set;
  Record(set, 1, 1, {Move(10), Move(20)});
  ASSERT_EQ(set.m_allPlayerSet.size(), 1u);
  // A frame has one slot for its move, so 20 overwrites 10.
  EXPECT_EQ(set.m_allPlayerSet[0]->m_frameData[0].m_moveCmd->Data.Move()->MoveDegree, 20);
}

TEST(InputCmdDataSet, StopMoveNeverComparesEqual) {
  InputCmdDataSet set;
  Record(set, 1, 1, {FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_STOP_MOVE)});
  EXPECT_FALSE(set.Compare(set));
}

TEST(InputCmdDataSet, ReplayPopsOneEntryPerCall) {
  InputCmdDataSet set = Example();
  auto& player = *set.m_allPlayerSet[0];
  auto first = player.PopFrameData(5);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->m_frameId, 3u);
  EXPECT_EQ(player.PopFrameData(5)->m_frameId, 4u);
  EXPECT_EQ(player.PopFrameData(5)->m_frameId, 5u);
  // A call gives the oldest entry not later than the given frame, so 3, 4 and 5 come out in turn.
  // The entry of frame 9 is not due yet and stays until it is asked for with 9.
  EXPECT_FALSE(player.PopFrameData(5));
  EXPECT_EQ(player.PopFrameData(9)->m_frameId, 9u);
}

// A record cut anywhere is refused; the codec alone would read the missing bytes as zeros.
TEST(InputCmdDataSet, TruncatedRecordsAreRefused) {
  InputCmdDataSet set = Example();
  auto bytes = Serialise(set);
  // Covers each shorter length, from no bytes at all to one byte missing.
  for (size_t n = 0; n < bytes.size(); ++n) {
    InputCmdDataSet back;
    EXPECT_FALSE(Read(std::vector<uint8_t>(bytes.begin(), bytes.begin() + n), back)) << "cut at " << n;
  }
}

// A node head cut short must not be taken as an empty node, or a huge node count never ends the read.
TEST(InputCmdDataSet, AShortNodeHeadIsRefused) {
  const std::vector<uint8_t> bytes = {0,    0,    0,    1,    0, 0, 0, 1, 1,      // head, one player
                                      0,    0,    0,    7,    0, 0, 0, 0,         // actor 7, no other commands
                                      0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xAB};  // 2^31 - 1 nodes, one byte
  InputCmdDataSet set;
  EXPECT_FALSE(Read(bytes, set));
}

TEST(InputCmdDataSet, MoreThanSixHundredOtherCommandsCannotBeSaved) {
  InputCmdDataSet set;
  for (uint32_t f = 1; f <= 600; ++f) Record(set, f, 1, {Skill(f)});
  int32_t moves = 0;
  PbWriteBuf writer(1 << 20);
  EXPECT_TRUE(set.ToSerilizeData(writer, moves));
  Record(set, 601, 1, {Skill(601)});
  // Starts again with an empty buffer, so the refusal comes from the 601st command and not from a
  // lack of space.
  writer.clearUsedData();
  EXPECT_FALSE(set.ToSerilizeData(writer, moves));
  // The refusal concerns saving only; the set still holds all 601 entries.
  EXPECT_EQ(set.GetFrameDataCnt(), std::vector<int32_t>{601});
}

TEST(InputCmdDataSet, StepFrameCopiesTheLastFrameMoveFirst) {
  InputCmdDataSet set;
  Record(set, 4, 7, {Skill(1), Skill(2), Move(90)});
  PbWriteBuf writer(1024);
  ASSERT_EQ(set.GetCurrStepSerilizeData(4, writer), 0);
  PbReadBuf reader(writer.getBeginPtr(), writer.getUsedSize());
  BattleStepFrameInputData step;
  ASSERT_EQ(step.unpack(reader), 0);
  ASSERT_EQ(step.PlayerData.size(), 1u);
  ASSERT_EQ(step.PlayerData[0].CmdData.size(), 3u);
  // The move was added last but is written first, with type 0. The skills follow in the order they
  // were added, so index 2 is skill 2.
  EXPECT_EQ(step.PlayerData[0].CmdData[0].Type, 0);
  EXPECT_EQ(step.PlayerData[0].CmdData[2].Data.Skill()->SkillID, 2u);
}

TEST(InputCmdDataSet, StepFrameRefusesTooManyPlayersOrCommands) {
  BattleStepFrameInputData step;
  step.PlayerData.resize(7);
  PbWriteBuf writer(1024);
  EXPECT_EQ(step.pack(writer), PbError::PB_ERR_REF_LEN_TOO_BIG);
  step.PlayerData.resize(1);
  // Eleven commands for one player are refused, as seven players were above.
  step.PlayerData[0].CmdData.resize(11, FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SUMMON_PET));
  writer.clearUsedData();
  EXPECT_EQ(step.pack(writer), PbError::PB_ERR_REF_LEN_TOO_BIG);
}

}  // namespace
}  // namespace BattleCore
