/*
 * Packs and unpacks a relay datagram head first, then the body selected by the head's Cmd,
 * stopping at the first non-zero result.
 */
#include "BattleCore/kernel/relay/CSRelayPkg.h"

namespace BattleCore {

int CSRelayPkg::pack(PbWriteBuf& buf) const {
  const int32_t start = buf.getUsedSize();
  if (int r = Head.pack(buf); r != 0) return r;
  if (int r = Body.pack(Head.Cmd, buf); r != 0) return r;
  // The length is known only after the body is packed, so it is patched in at offset 2.
  return buf.writeUInt16(static_cast<uint16_t>(buf.getUsedSize() - start), start + 2);
}

int CSRelayPkg::unpack(PbReadBuf& buf) {
  uint16_t pkgLen = 0;
  buf.readUInt16(pkgLen, buf.getUsedSize() + 2);
  if (buf.getLeftSize() < pkgLen) return kErrShortPackage;
  if (int r = Head.unpack(buf); r != 0) return r;
  // Bytes after the body are ignored.
  return Body.unpack(Head.Cmd, buf);
}

CSRelayPkg FProtoUtil::CreateRelayPkg(uint8_t cmdId) {
  CSRelayPkg pkg;
  pkg.Head.Magic = CSRelayPkg::kMagic;
  pkg.Head.Cmd = cmdId;
  pkg.Body.create(cmdId);
  return pkg;
}

}  // namespace BattleCore
