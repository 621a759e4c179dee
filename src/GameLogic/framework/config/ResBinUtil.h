#pragma once

// The game logic's reader of binary table files: a 20-byte big-endian head, then the records of one record type
// back to back. A table file is named after its record type.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"
#include "ZavProtoBase/PbBuf.h"

namespace LumoGame {

struct ResFileHead {
  static constexpr uint32_t kTag = 11759;
  uint32_t tag = 0;
  uint32_t len = 0;      // not used
  uint32_t version = 0;  // not used
  uint32_t resnum = 0;
  uint32_t crc32 = 0;  // not used; no checksum is computed over the file
};

// Where table bytes come from.
class IResBinSource {
 public:
  virtual ~IResBinSource() = default;
  // A loose file of the packaged streaming folder, or nothing.
  virtual std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) = 0;
  // A packaged raw-bytes resource, or nothing.
  virtual std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) = 0;
  virtual void UnloadBinResource(const std::string& path) = 0;
  // A desktop build that is not the editor looks for loose files first.
  virtual bool PreferLooseFiles() const = 0;
};

class ResBinUtil {
 public:
  // The resource layer installs its source at start (ResourceLayer::Install).
  static void SetSource(std::shared_ptr<IResBinSource> source) { source_ = std::move(source); }

  static std::optional<ResFileHead> ParseHead(PbReadBuf& buf);

  // The rows of the table, in file order; nothing when the file is missing or bad (the cause is logged).
  template <class T>
  static std::optional<std::vector<T>> ReadResBin(std::string_view fileName = T::kName) {
    auto bytes = LoadBytes(std::string(fileName));
    if (!bytes) return std::nullopt;
    return ReadFromBytes<T>(fileName, *bytes);
  }

  template <class T>
  static std::optional<T> ReadOneConfig() {
    auto rows = ReadResBin<T>();
    if (!rows || rows->empty()) return std::nullopt;
    return std::move(rows->front());
  }

  // Decodes a whole file image.
  template <class T>
  static std::optional<std::vector<T>> ReadFromBytes(std::string_view fileName, std::span<const uint8_t> bytes);

  static uint64_t Make64Key(uint32_t key1, uint32_t key2) { return uint64_t{key1} << 32 | key2; }
  static std::string MakeStringKey(uint32_t key1, uint32_t key2, uint32_t key3);

 private:
  static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& fileName);
  static void ReportRecordFailure(std::string_view fileName, std::string_view type, const std::string& code);
  static void ReportLeftOver(std::string_view fullName);

  static inline std::shared_ptr<IResBinSource> source_;
};

template <class T>
std::optional<std::vector<T>> ResBinUtil::ReadFromBytes(std::string_view fileName, std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  PbReadBuf buf(bytes);
  auto head = ParseHead(buf);
  if (!head) return std::nullopt;
  // The count comes from the file, so it does not size anything up front; the bytes running out ends the read.
  std::vector<T> rows;
  for (uint32_t i = 0; i < head->resnum; ++i) {
    T row{};
    const int code = row.unpack(buf);
    if (code != 0 || buf.ranShort()) {
      // A record cut short by the end of the file would read as zeros; it fails the table instead.
      ReportRecordFailure(fileName, T::kName, code != 0 ? PbError::getErrorString(code) : "PB_ERR_READ_BUFF_INSUFFIX");
      return std::nullopt;
    }
    rows.push_back(std::move(row));
  }
  if (buf.getLeftSize() != 0) ReportLeftOver(T::kFullName);
  return rows;
}

}  // namespace LumoGame
