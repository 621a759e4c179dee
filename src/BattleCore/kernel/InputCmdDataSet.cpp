/*
 * Records the commands of each actor by frame, writes and reads them as a byte record, and packs a
 * single frame as a step packet. Recording goes BeginFrameInput, AddCmd for each command, then
 * EndFrameInput; the current player set and its current frame carry the state between these calls.
 * Each player's frames stay in ascending order, which both the move runs and PopFrameData depend
 * on. Loading rebuilds the moves first and then merges the other commands in by frame id.
 */
#include "BattleCore/kernel/InputCmdDataSet.h"

#include <algorithm>

#include "BattleCore/kernel/BattleCmd.h"
#include "BattleCore/kernel/FProtoUtil.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {
// The largest run whose length still fits the 16-bit count in the node head.
constexpr uint32_t kMaxNodeFrames = 65535;
// Four bytes of start frame plus two bytes of count, as CloseNode writes them.
constexpr int32_t kNodeHeadSize = 6;
constexpr size_t kStepPlayers = 6;
constexpr size_t kStepCmds = 10;

InputCmdFrameData Frame(uint32_t frameId) {
  InputCmdFrameData frame;
  frame.m_frameId = frameId;
  return frame;
}
}  // namespace

// ---- one player

std::optional<InputCmdFrameData> InputCmdDataPlayerSet::PopFrameData(uint32_t frameId) {
  // Hands out one entry per call, so a caller that is behind has to repeat it: with entries 3 and
  // 5, frame 5 yields 3, then 5, then nothing. Consumed entries keep their place in m_frameData,
  // but their contents have been moved out.
  if (m_popIndex >= m_frameData.size() || m_frameData[m_popIndex].m_frameId > frameId) return std::nullopt;
  return std::move(m_frameData[m_popIndex++]);
}

void InputCmdDataPlayerSet::GetCurrStepInputData(uint32_t frameId, BattleStepFrameOnePlayer& entry) const {
  entry.ActorID = m_actorId;
  entry.CmdData.clear();
  // Only the newest entry is examined, so this serves the frame just recorded and not older ones.
  // The actor id is filled in even when there are no commands.
  if (m_frameData.empty() || m_frameData.back().m_frameId != frameId) return;
  const InputCmdFrameData& frame = m_frameData.back();
  if (frame.m_moveCmd) entry.CmdData.push_back(*frame.m_moveCmd);
  for (const auto& cmd : frame.m_listOtherCmd) {
    // The limit includes the move, so a frame with a move has room for nine other commands; the
    // rest are left out with a warning.
    if (entry.CmdData.size() >= kStepCmds) {
      BLogger::Warning("CopyCmd fail. maxCmdCnt:{0}. curCmdCnt:{1}", kStepCmds, frame.m_listOtherCmd.size());
      break;
    }
    entry.CmdData.push_back(cmd);
  }
}

int32_t InputCmdDataPlayerSet::OtherCmdCount() const {
  size_t n = 0;
  for (const auto& frame : m_frameData) n += frame.m_listOtherCmd.size();
  return static_cast<int32_t>(n);
}

void InputCmdDataPlayerSet::AddCmd(BattleFrameCmd cmd) {
  // The entry is made with the first command, so a frame without commands leaves no trace. The
  // pointer into the vector stays valid because recording appends only while it is null.
  if (!m_currFrame) {
    m_frameData.push_back(Frame(m_currFrameId));
    m_currFrame = &m_frameData.back();
  }
  if (cmd.Type == static_cast<uint8_t>(FrameCmdType::FRAME_CMD_MOVE)) {
    // A later move in the same frame replaces the earlier one, while other commands accumulate in
    // order.
    m_currFrame->m_moveCmd = std::move(cmd);
  } else {
    m_currFrame->m_listOtherCmd.push_back(std::move(cmd));
  }
}

int InputCmdDataPlayerSet::CloseNode(PbWriteBuf& writer, int32_t nodePos, uint32_t startFrame, uint16_t count) {
  // A second buffer laid over the written bytes patches the node head without moving the main
  // writer's position.
  m_tmpWriteBuff.set(writer.getBeginPtr() + nodePos, kNodeHeadSize);
  if (int r = m_tmpWriteBuff.writeUInt32(startFrame); r != 0) return r;
  return m_tmpWriteBuff.writeUInt16(count);
}

std::optional<int32_t> InputCmdDataPlayerSet::ToSerializeData(PbWriteBuf& writer) {
  InputFrameOnePlayerData head;
  head.ActorID = m_actorId;
  for (const auto& frame : m_frameData)
    for (const auto& cmd : frame.m_listOtherCmd)
      head.OtherFrameData.push_back(BattleOtherFrameCmd{.FrameID = frame.m_frameId, .CmdData = cmd});
  const int32_t headPos = writer.getUsedSize();
  // This first pack reserves the space for the head; the node count and size are not known until
  // the moves have been written.
  if (head.pack(writer) != 0) return std::nullopt;
  const int32_t nodesPos = writer.getUsedSize();

  int32_t moves = 0;
  bool open = false;
  uint32_t start = 0;
  uint32_t count = 0;
  int32_t nodePos = 0;
  for (const auto& frame : m_frameData) {
    if (!frame.m_moveCmd) continue;
    const FrameCmdMove* move = frame.m_moveCmd->Data.Move();
    if (!move) return std::nullopt;
    // A run continues while the next move falls on the following frame. Moves at 10, 11, 12 and 15
    // give the runs (10, 3) and (15, 1): two heads of 6 bytes and four degrees of 2 bytes, 20
    // bytes in total.
    if (open && count < kMaxNodeFrames && frame.m_frameId <= start + count) {
      ++count;
    } else {
      if (open) {
        if (CloseNode(writer, nodePos, start, static_cast<uint16_t>(count)) != 0) return std::nullopt;
        ++head.MoveFrameHead.NodeCount;
      }
      open = true;
      start = frame.m_frameId;
      count = 1;
      nodePos = writer.getUsedSize();
      // The count of 1 is a placeholder that CloseNode overwrites when the run ends.
      if (writer.writeUInt32(start) != 0 || writer.writeUInt16(1) != 0) return std::nullopt;
    }
    if (writer.writeUInt16(move->MoveDegree) != 0) return std::nullopt;
    ++moves;
  }
  if (open) {
    if (CloseNode(writer, nodePos, start, static_cast<uint16_t>(count)) != 0) return std::nullopt;
    ++head.MoveFrameHead.NodeCount;
  }
  head.MoveFrameHead.NodeTotalSize = writer.getUsedSize() - nodesPos;
  // Packs the head again over its own bytes, now with the node totals. This works only while its
  // packed size does not depend on those two values, since the nodes follow directly behind it.
  PbWriteBuf headWriter(writer.getBeginPtr() + headPos, nodesPos - headPos);
  if (head.pack(headWriter) != 0) return std::nullopt;
  return moves;
}

bool InputCmdDataPlayerSet::ReadMoveNodes(PbReadBuf& reader, const InputMoveFrameHead& head) {
  const BattleFrameCmd move = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_MOVE);
  for (int32_t node = 0; reader.getLeftSize() > 0 && node < head.NodeCount; ++node) {
    InputMoveFrameNode nodeHead;
    if (nodeHead.unpack(reader) != 0 || reader.ranShort()) return false;
    for (uint32_t j = 0; j < nodeHead.FrameCount; ++j) {
      uint16_t degree = 0;
      if (reader.readUInt16(degree) != 0 || reader.ranShort()) return false;
      // Frame ids are not stored per move; they follow from the run's start and the position in
      // it.
      InputCmdFrameData frame = Frame(nodeHead.StartFrame + j);
      // The copy must have a Move payload of its own; with a shared one, each frame would end up
      // with the last degree read.
      frame.m_moveCmd = move;
      frame.m_moveCmd->Data.Move()->MoveDegree = degree;
      m_frameData.push_back(std::move(frame));
    }
  }
  return !reader.ranShort();
}

void InputCmdDataPlayerSet::InsertOtherCmd(const BattleOtherFrameCmd& cmd) {
  // Finds the first entry at or after the command's frame, to join it or insert before it, which
  // keeps the order. With entries 10, 11 and 15, a command for 11 joins the second and one for 12
  // gets a new entry before 15.
  auto it = std::find_if(m_frameData.begin(), m_frameData.end(),
                         [&](const InputCmdFrameData& f) { return f.m_frameId >= cmd.FrameID; });
  if (it == m_frameData.end() || it->m_frameId != cmd.FrameID) it = m_frameData.insert(it, Frame(cmd.FrameID));
  it->m_listOtherCmd.push_back(cmd.CmdData);
}

bool InputCmdDataPlayerSet::FromSerilizeData(PbReadBuf& reader) {
  m_frameData.clear();
  m_popIndex = 0;
  InputFrameOnePlayerData head;
  if (head.unpack(reader) != 0 || reader.ranShort()) return false;
  m_actorId = head.ActorID;
  if (reader.getLeftSize() < head.MoveFrameHead.NodeTotalSize) return false;
  if (!ReadMoveNodes(reader, head.MoveFrameHead)) return false;
  // Merged after the moves because ReadMoveNodes simply appends and would break the frame order if
  // entries were already there.
  for (const auto& cmd : head.OtherFrameData) InsertOtherCmd(cmd);
  return true;
}

// ---- the whole record

void InputCmdDataSet::BeginFrameInput(uint32_t frameId, uint32_t actorId) {
  m_currFrameId = frameId;
  auto it = std::find_if(m_allPlayerSet.begin(), m_allPlayerSet.end(),
                         [&](const auto& set) { return set->m_actorId == actorId; });
  InputCmdDataPlayerSet* set = nullptr;
  if (it == m_allPlayerSet.end()) {
    // Players are kept in order of first appearance, which sets the order of the serialised blocks
    // and the pairing in Compare. Each set is held by pointer, so m_currPlayerSet survives growth
    // of the vector.
    m_allPlayerSet.push_back(std::make_unique<InputCmdDataPlayerSet>(actorId));
    set = m_allPlayerSet.back().get();
  } else {
    set = it->get();
  }
  set->m_currFrameId = frameId;
  set->m_currFrame = nullptr;
  m_currPlayerSet = set;
}

void InputCmdDataSet::AddCmd(const BattleCmdRun& runner) {
  BattleFrameCmd cmd;
  runner.PackData(cmd);
  AddCmd(std::move(cmd));
}

void InputCmdDataSet::AddCmd(BattleFrameCmd cmd) {
  // Outside a BeginFrameInput and EndFrameInput pair there is no current player, and the command
  // is dropped silently.
  if (m_currPlayerSet) m_currPlayerSet->AddCmd(std::move(cmd));
}

void InputCmdDataSet::EndFrameInput() {
  if (!m_currPlayerSet) return;
  m_currPlayerSet->m_currFrameId = 0;
  m_currPlayerSet->m_currFrame = nullptr;
  m_currPlayerSet = nullptr;
}

bool InputCmdDataSet::ToSerilizeData(PbWriteBuf& writer, int32_t& totalMoveFrames) {
  totalMoveFrames = 0;
  InputFrameSaveData head{.Version = kVersion,
                          .TotalRunFrameCount = m_runTotalFrameCount,
                          .PlayerCount = static_cast<uint8_t>(m_allPlayerSet.size())};
  if (head.pack(writer) != 0) return false;
  for (auto& set : m_allPlayerSet) {
    auto moves = set->ToSerializeData(writer);
    // A failure leaves the blocks written so far in the writer, so its contents are unusable after
    // false.
    if (!moves) return false;
    totalMoveFrames += *moves;
  }
  BLogger::Info("RunFrame:{0} HasMoveFrameCount:{1} size: {2}", m_runTotalFrameCount, totalMoveFrames,
                writer.getUsedSize());
  return true;
}

bool InputCmdDataSet::FromSerilizeData(PbReadBuf& reader) {
  m_allPlayerSet.clear();
  // The set this pointed to was just destroyed by the clear.
  m_currPlayerSet = nullptr;
  InputFrameSaveData head;
  if (head.unpack(reader) != 0 || reader.ranShort()) return false;
  m_currFrameId = 0;
  m_runTotalFrameCount = head.TotalRunFrameCount;
  for (uint32_t i = 0; i < head.PlayerCount; ++i) {
    auto set = std::make_unique<InputCmdDataPlayerSet>(0);
    // On failure the old record is already gone and the players read before this one remain, so a
    // false result means the object holds a partial record.
    if (!set->FromSerilizeData(reader)) return false;
    m_allPlayerSet.push_back(std::move(set));
  }
  return true;
}

int InputCmdDataSet::GetCurrStepSerilizeData(uint32_t frameId, PbWriteBuf& writer) {
  // The packet's id comes from the last BeginFrameInput while the commands are looked up by
  // frameId, so the caller has to pass that same frame.
  m_stepFrameInputData.FrameID = m_currFrameId;
  const size_t players = std::min(m_allPlayerSet.size(), kStepPlayers);
  if (players < m_allPlayerSet.size())
    BLogger::Warning("step frame keeps {0} of {1} players", players, m_allPlayerSet.size());
  // The packet is a reused member, so entries may still hold the previous step's commands;
  // GetCurrStepInputData clears them.
  m_stepFrameInputData.PlayerData.resize(players);
  for (size_t i = 0; i < players; ++i)
    m_allPlayerSet[i]->GetCurrStepInputData(frameId, m_stepFrameInputData.PlayerData[i]);
  return m_stepFrameInputData.pack(writer);
}

std::vector<int32_t> InputCmdDataSet::GetFrameDataCnt() const {
  std::vector<int32_t> counts;
  // One count per player in recording order; moves are not counted.
  for (const auto& set : m_allPlayerSet) counts.push_back(set->OtherCmdCount());
  return counts;
}

namespace {

bool SameFrame(const InputCmdFrameData& a, const InputCmdFrameData& b) {
  // Once both sides agree on having a move, testing a alone is enough before dereferencing both.
  if (a.m_frameId != b.m_frameId || a.m_moveCmd.has_value() != b.m_moveCmd.has_value()) return false;
  if (a.m_moveCmd && !FProtoUtil::CmdEquals(*a.m_moveCmd, *b.m_moveCmd)) return false;
  if (a.m_listOtherCmd.size() != b.m_listOtherCmd.size()) return false;
  for (size_t i = 0; i < a.m_listOtherCmd.size(); ++i)
    if (!FProtoUtil::CmdEquals(a.m_listOtherCmd[i], b.m_listOtherCmd[i])) return false;
  return true;
}

}  // namespace

// Players are paired by position and entries by index, so the same input recorded in a different
// player order compares unequal. Actor ids and the total frame count take no part in the result.
bool InputCmdDataSet::Compare(const InputCmdDataSet& other) const {
  if (m_allPlayerSet.size() != other.m_allPlayerSet.size()) return false;
  for (size_t p = 0; p < m_allPlayerSet.size(); ++p) {
    const auto& a = m_allPlayerSet[p]->m_frameData;
    const auto& b = other.m_allPlayerSet[p]->m_frameData;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameFrame(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace BattleCore
