#pragma once

// Building frame commands and deep-copying codec records.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameProto/battle/FrameCmd.h"
#include "ZavProtoBase/PbBuf.h"

namespace BattleCore {

struct CSRelayPkg;

class FProtoUtil {
 public:
  static constexpr int32_t kCopyBufferSize = 1048576;

  // A new command of the type with its payload member made.
  static BattleFrameCmd BuildFrameCmdData(FrameCmdType type);
  static BattleFrameCmd BuildFrameCmdData(uint8_t type);
  // A relay package with its head and the body member of the command made (relay/CSRelayPkg.h).
  static CSRelayPkg CreateRelayPkg(uint8_t cmdId);

  // A deep copy through the codec; nothing when either step reports an error (records over 1 MiB included).
  template <class T>
  static std::optional<T> Copy(const T& source) {
    PbWriteBuf& writeBuf = WriteBuf();
    writeBuf.clearUsedData();
    if (source.pack(writeBuf) != 0) return std::nullopt;
    PbReadBuf readBuf(writeBuf.getBeginPtr(), writeBuf.getUsedSize());
    T target{};
    if (target.unpack(readBuf) != 0) return std::nullopt;
    return target;
  }

  // True for any non-zero codec result.
  static bool Check(int result) { return result != 0; }

  // Compares two commands by the fields that matter for their type; types 4 and above 16 never compare equal.
  static bool CmdEquals(const BattleFrameCmd& a, const BattleFrameCmd& b);

 private:
  // One copy buffer per thread, so battles on separate threads never share it.
  static PbWriteBuf& WriteBuf();
};

}  // namespace BattleCore
