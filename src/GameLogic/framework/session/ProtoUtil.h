#pragma once

// Builds request packages with increasing echo numbers, decodes received packages into one reusable package per
// command id, and deep-copies records by packing and unpacking them.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "GameProto/CSPkg.h"
#include "ZavProtoBase/PbBuf.h"

namespace LumoGame {

class ProtoUtil {
 public:
  // The first request of the process gets 1; after 4,294,967,295 the counter wraps to 0.
  static uint32_t GetNextSequeue() { return ++m_MsgSequeue; }
  static void SetSequeue(uint32_t value) { m_MsgSequeue = value; }

  template <class T>
  static net::CSPkg BuildCSMsg(T record = {}) {
    return net::BuildCSMsg(std::move(record), GetNextSequeue());
  }

  // Null when the package does not decode; the package belongs to the cache and is overwritten by the next of
  // its command.
  static net::CSPkg* UnpackCSMsg(PbReadBuf& buffer);
  static net::CSMiniPkg* UnpackCSMiniMsg(PbReadBuf& buffer);

  // A deep copy through the codec; empty on a codec error.
  template <class T>
  static std::optional<T> Copy(const T& src) {
    T dest{};
    if (Check(CopyBytes([&](PbWriteBuf& w) { return src.pack(w); }, [&](PbReadBuf& r) { return dest.unpack(r); }))) {
      return std::nullopt;
    }
    return dest;
  }

  static bool Check(int errorType) { return errorType != 0; }

 private:
  template <class Pack, class Unpack>
  static int CopyBytes(Pack pack, Unpack unpack) {
    writeBuf.clearUsedData();
    if (int r = pack(writeBuf); r != 0) return r;
    PbReadBuf readBuf(writeBuf.used());
    return unpack(readBuf);
  }

  static inline uint32_t m_MsgSequeue = 0;
  static inline std::unordered_map<uint16_t, std::unique_ptr<net::CSPkg>> m_pkgCache;
  static inline std::unordered_map<uint16_t, std::unique_ptr<net::CSMiniPkg>> m_miniPkgCache;
  static inline PbWriteBuf writeBuf{1048576};
};

}  // namespace LumoGame
