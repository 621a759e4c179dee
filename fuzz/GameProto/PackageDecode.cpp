// Decodes arbitrary bytes as packages and records, and re-packs whatever decodes.

#include <cstddef>
#include <cstdint>

#include "GameProto/CSPkg.h"
#include "GameProto/net/Common.h"

namespace {

template <class T>
void Record(const uint8_t* data, size_t size) {
  PbReadBuf r(data, static_cast<int32_t>(size));
  T rec;
  if (rec.unpack(r) != 0) return;
  PbWriteBuf w(1 << 16);
  rec.pack(w);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PbReadBuf r(data, static_cast<int32_t>(size));
  net::CSPkg pkg;
  // Reads up to eight packages back to back into the same object, so a later unpack starts from
  // what the previous one left.
  for (int i = 0; i < 8 && r.getLeftSize() > 0; ++i) {
    const int32_t before = r.getUsedSize();
    // A round that consumes nothing would repeat at the same position, so it ends the loop too.
    if (pkg.unpack(r) != 0 || !pkg.Complete() || r.getUsedSize() == before) break;
    PbWriteBuf w(1 << 16);
    pkg.pack(w);
  }
  Record<net::CSRoleBaseShowData>(data, size);
  Record<net::CSBootyAwardList>(data, size);
  return 0;
}
