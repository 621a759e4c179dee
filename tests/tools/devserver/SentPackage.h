#pragma once

// The package in a frame that the game service sent a connection, as its client opens it; none for a frame that
// does not open or decode.

#include <cstdint>
#include <optional>
#include <vector>

#include "ZavProtoBase/SecureFrame.h"
#include "devserver/frame/GameService.h"

namespace devserver::testing {

inline std::optional<net::CSPkg> SentPackage(const GameConnection& to, std::vector<uint8_t> frame) {
  const auto opened =
      SecureFrame::Open(frame.data(), static_cast<int32_t>(frame.size()), 1 << 20, to.Service().Key(), 0);
  if (opened.outcome != SecureFrame::Outcome::Good) return std::nullopt;
  PbReadBuf reader(frame.data() + SecureFrame::kPrefixSize, opened.pkgLen);
  net::CSPkg pkg;
  if (pkg.unpack(reader) != 0) return std::nullopt;
  return pkg;
}

}  // namespace devserver::testing
