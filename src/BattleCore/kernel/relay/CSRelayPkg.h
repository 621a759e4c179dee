#pragma once

// One relay datagram: the 4-byte head and the body of its command. Packing writes the real length into the head;
// unpacking refuses a datagram shorter than the length its head declares.

#include <cstdint>

#include "BattleCore/kernel/FProtoUtil.h"
#include "GameProto/battle/Relay.h"
#include "ZavProtoBase/PbBuf.h"

namespace BattleCore {

enum class RelayCmd : uint8_t {
  RelayLoginRoomReq = 1,
  RelayLoginRoomRes = 2,
  RelaySyncFrameDataReq = 3,
  RelayBroadcastFrameData = 4,
  ReadyBattleReq = 6,
  ReadyBattleRes = 7,
  RelayDebugLoginReq = 8,
  RelayNotifyNeedReReady = 9,
  RelayCloseReq = 10,
};

struct CSRelayPkg {
  static constexpr uint8_t kMagic = 66;
  // Returned by unpack for a datagram that holds fewer bytes than its head's PkgLen.
  static constexpr int kErrShortPackage = PbError::PB_ERR_INVALID_FORMAT;

  CSRelayPkgHead Head;
  CSRelayPkgBody Body;

  int pack(PbWriteBuf& buf) const;
  int unpack(PbReadBuf& buf);
};

}  // namespace BattleCore
