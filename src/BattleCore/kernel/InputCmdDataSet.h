#pragma once

// Recorded battle input: per actor and frame, the commands that ran. The server re-runs a finished battle from its
// serialised form (version 1), so that form is fixed byte by byte: other commands with their frame ids, then the
// moves as runs of consecutive frames with two bytes a frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameProto/battle/FrameCmd.h"
#include "GameProto/battle/InputRecord.h"
#include "ZavProtoBase/PbBuf.h"

namespace BattleCore {

class BattleCmdRun;

struct InputCmdFrameData {
  uint32_t m_frameId = 0;
  std::optional<BattleFrameCmd> m_moveCmd;
  std::vector<BattleFrameCmd> m_listOtherCmd;
};

class InputCmdDataPlayerSet {
 public:
  explicit InputCmdDataPlayerSet(uint32_t actorId) : m_actorId(actorId) {}

  // The first remaining entry when its frame is at or before frameId; it is consumed.
  std::optional<InputCmdFrameData> PopFrameData(uint32_t frameId);
  void GetCurrStepInputData(uint32_t frameId, BattleStepFrameOnePlayer& entry) const;
  // Writes one player block; the number of move frames written, or nothing on a codec error.
  std::optional<int32_t> ToSerializeData(PbWriteBuf& writer);
  bool FromSerilizeData(PbReadBuf& reader);

  int32_t OtherCmdCount() const;

  uint32_t m_actorId = 0;
  std::vector<InputCmdFrameData> m_frameData;
  uint32_t m_currFrameId = 0;
  InputCmdFrameData* m_currFrame = nullptr;

 private:
  friend class InputCmdDataSet;
  void AddCmd(BattleFrameCmd cmd);
  bool ReadMoveNodes(PbReadBuf& reader, const InputMoveFrameHead& head);
  void InsertOtherCmd(const BattleOtherFrameCmd& cmd);
  int CloseNode(PbWriteBuf& writer, int32_t nodePos, uint32_t startFrame, uint16_t count);

  PbWriteBuf m_tmpWriteBuff;
  size_t m_popIndex = 0;
};

class InputCmdDataSet {
 public:
  static constexpr int32_t kVersion = 1;
  static constexpr int32_t kMaxFrameCmdCnt = 600;

  void BeginFrameInput(uint32_t frameId, uint32_t actorId);
  void AddCmd(const BattleCmdRun& runner);
  // Records one command of the current actor and frame (the form used by AddCmd).
  void AddCmd(BattleFrameCmd cmd);
  void EndFrameInput();

  uint32_t TotalRunFrameCount() const { return m_runTotalFrameCount; }
  void TotalRunFrameCount(uint32_t value) { m_runTotalFrameCount = value; }

  bool ToSerilizeData(PbWriteBuf& writer, int32_t& totalMoveFrames);
  // Replaces the whole record. A record that ends early fails rather than reading as zeros.
  bool FromSerilizeData(PbReadBuf& reader);
  int GetCurrStepSerilizeData(uint32_t frameId, PbWriteBuf& writer);
  std::vector<int32_t> GetFrameDataCnt() const;
  static int32_t GetMaxFrameCmdCnt() { return kMaxFrameCmdCnt; }
  bool Compare(const InputCmdDataSet& other) const;

  std::vector<std::unique_ptr<InputCmdDataPlayerSet>> m_allPlayerSet;

 private:
  uint32_t m_runTotalFrameCount = 0;
  uint32_t m_currFrameId = 0;
  InputCmdDataPlayerSet* m_currPlayerSet = nullptr;
  BattleStepFrameInputData m_stepFrameInputData;
};

}  // namespace BattleCore
