// Decodes arbitrary bytes as table files of a few record shapes (strings, nested records, fixed arrays of records)
// through the game's table reader; whatever loads must pack back to the same bytes and load again the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameProto/res/BianShen.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/Text.h"

namespace {

template <class T>
std::vector<uint8_t> Repack(const std::vector<T>& rows) {
  PbWriteBuf w(1 << 20);
  for (uint32_t v : {LumoGame::ResFileHead::kTag, 0u, 0u, static_cast<uint32_t>(rows.size()), 0u}) w.writeUInt32(v);
  for (const auto& row : rows) {
    if (row.pack(w) != 0) std::abort();
  }
  return {w.used().begin(), w.used().end()};
}

// The codec takes a text's last zero byte for its terminator when packing, so a decoded text that holds zero
// bytes comes back shorter; texts of real tables hold none.
template <class T>
bool HoldsZeroByte(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value.find('\0') != std::string::npos;
  } else if constexpr (requires { value.visit([](std::string_view, const auto&) {}); }) {
    bool zero = false;
    value.visit([&](std::string_view, const auto& field) { zero = zero || HoldsZeroByte(field); });
    return zero;
  } else if constexpr (requires { value.begin(); }) {
    for (const auto& e : value) {
      if (HoldsZeroByte(e)) return true;
    }
    return false;
  } else {
    return false;
  }
}

template <class T>
void Table(std::span<const uint8_t> bytes) {
  std::optional<std::vector<T>> rows;
  try {
    rows = LumoGame::ResBinUtil::ReadFromBytes<T>(T::kName, bytes);
  } catch (const BFatalError&) {
    return;  // a bad record or left-over bytes: refused, which is the point
  }
  if (!rows || HoldsZeroByte(*rows)) return;
  const auto again = LumoGame::ResBinUtil::ReadFromBytes<T>(T::kName, Repack(*rows));
  // Compared as bytes, since a float field may hold a NaN, which never equals itself.
  if (!again || Repack(*again) != Repack(*rows)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (BLogger::SetLevel(static_cast<uint32_t>(BLogLevel::FATAL)), true);
  (void)quiet;
  const std::span<const uint8_t> bytes(data, size);
  Table<ResDef::TextConfig>(bytes);
  Table<ResDef::LadderPriceConfig>(bytes);
  Table<ResDef::BianShenUpStarLvConfig>(bytes);
  Table<ResDef::BianShenLevelConfig>(bytes);
  Table<ResDef::BootyConfig>(bytes);
  return 0;
}
