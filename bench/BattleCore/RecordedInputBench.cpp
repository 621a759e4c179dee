// Writing and reading the recorded input of a five-minute battle (9,000 frames at 30 fps): a move in most frames
// and a skill every few seconds.

#include <benchmark/benchmark.h>

#include "BattleCore/kernel/FProtoUtil.h"
#include "BattleCore/kernel/InputCmdDataSet.h"

namespace {

using namespace BattleCore;

// Each residue of 40 comes up 225 times in 9,000 frames, which gives 6,750 moves; skills come
// every 90 frames, 100 in all. Frame 90 holds both, frame 270 only a skill, and frame 30 is begun
// and ended empty.
InputCmdDataSet FiveMinutes() {
  InputCmdDataSet set;
  for (uint32_t f = 1; f <= 9000; ++f) {
    set.BeginFrameInput(f, 1);
    if (f % 40 < 30) {
      BattleFrameCmd move = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_MOVE);
      // The remainder stays below 36,000 and so fits 16 bits: frame 9,000 gives 63,000, stored as
      // 27,000.
      move.Data.Move()->MoveDegree = static_cast<uint16_t>(f * 7 % 36000);
      set.AddCmd(move);
    }
    if (f % 90 == 0) {
      BattleFrameCmd skill = FProtoUtil::BuildFrameCmdData(FrameCmdType::FRAME_CMD_SKILL);
      skill.Data.Skill()->SkillID = f;
      set.AddCmd(skill);
    }
    set.EndFrameInput();
  }
  set.TotalRunFrameCount(9000);
  return set;
}

void RecordedInputWrite(benchmark::State& state) {
  InputCmdDataSet set = FiveMinutes();
  PbWriteBuf writer(1 << 20);
  for (auto _ : state) {
    // Cleared on each pass, so the byte counter below reports one recording, not the sum of all
    // passes.
    writer.clearUsedData();
    int32_t moves = 0;
    benchmark::DoNotOptimize(set.ToSerilizeData(writer, moves));
  }
  state.counters["bytes"] = writer.getUsedSize();
}
BENCHMARK(RecordedInputWrite);

void RecordedInputRead(benchmark::State& state) {
  InputCmdDataSet set = FiveMinutes();
  PbWriteBuf writer(1 << 20);
  int32_t moves = 0;
  // Written once outside the loop, so only reading is timed.
  set.ToSerilizeData(writer, moves);
  for (auto _ : state) {
    PbReadBuf reader(writer.getBeginPtr(), writer.getUsedSize());
    InputCmdDataSet back;
    benchmark::DoNotOptimize(back.FromSerilizeData(reader));
  }
}
BENCHMARK(RecordedInputRead);

}  // namespace
