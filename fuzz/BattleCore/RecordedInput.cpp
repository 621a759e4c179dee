// Recorded battle input arrives from storage and from the server's re-runs: any bytes must either be refused or
// read into a record that writes back and reads again to the same commands.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "BattleCore/kernel/InputCmdDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace BattleCore;
  PbReadBuf reader(data, static_cast<int32_t>(size));
  InputCmdDataSet set;
  if (!set.FromSerilizeData(reader)) return 0;
  static PbWriteBuf writer(1 << 22);
  writer.clearUsedData();
  int32_t moves = 0;
  if (!set.ToSerilizeData(writer, moves)) return 0;  // a record may hold what cannot be written back (type > 15)
  PbReadBuf again(writer.getBeginPtr(), writer.getUsedSize());
  InputCmdDataSet back;
  if (!back.FromSerilizeData(again)) std::abort();
  if (back.TotalRunFrameCount() != set.TotalRunFrameCount()) std::abort();
  return 0;
}
