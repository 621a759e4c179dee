#pragma once

// The bundle container: a checked table of named, typed entries, each stored or deflated, padded with zero bytes
// to a whole number of 16-byte blocks so that the block cipher covers every byte of it.
//
//   offset 0   "LBDL"            magic
//          4   u16 version (1), u16 reserved (0)
//          8   u32 entry count, u32 table bytes, u32 data bytes
//         20   u32 CRC-32 of the table and the data
//         24   table: per entry u16 name length, name, u16 type length, type,
//                     u32 data offset, u32 stored size, u32 size, u8 method (0 stored, 1 deflate)
//              data, then the padding
//
// All numbers are little-endian. Names are unique per type.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZavGame {

struct BundleEntry {
  std::string name;
  std::string type;
  uint32_t offset = 0;
  uint32_t storedSize = 0;
  uint32_t size = 0;
  uint8_t method = 0;
};

class BundleArchive {
 public:
  static constexpr uint32_t kHeadSize = 24;
  static constexpr uint8_t kStored = 0;
  static constexpr uint8_t kDeflate = 1;
  // No entry may claim more than this once inflated; a larger claim is refused before anything is allocated.
  static constexpr uint32_t kMaxEntrySize = 256u << 20;

  // Checks the head, the checksum and every entry of the table; on failure, nothing and a reason.
  static std::optional<BundleArchive> Parse(std::vector<uint8_t> bytes, std::string& error);
  // True when the bytes begin like a container (before any deciphering is known to be needed).
  static bool HasMagic(std::span<const uint8_t> bytes);

  const std::vector<BundleEntry>& Entries() const { return m_entries; }
  const BundleEntry* Find(std::string_view name, std::string_view type) const;
  // The entry's bytes, inflated and checked against its size.
  std::optional<std::vector<uint8_t>> Extract(const BundleEntry& entry, std::string& error) const;
  // Extracts the entry again on each call, from the container's bytes, which it holds: for a reader that drops
  // what it took out and takes it out once more later (an atlas page), whether the bundle is unloaded by then or not.
  using EntryReader = std::function<std::optional<std::vector<uint8_t>>(std::string& error)>;
  EntryReader Reader(const BundleEntry& entry) const;

 private:
  bool ReadTable(uint32_t count, uint32_t tableSize, uint32_t dataSize, std::string& error);

  std::shared_ptr<const std::vector<uint8_t>> m_bytes;
  uint32_t m_dataStart = 0;
  std::vector<BundleEntry> m_entries;
};

// Builds a container. Entries deflate when that makes them smaller.
class BundleArchiveWriter {
 public:
  // False when an entry of that name and type is already added, or the name or type is empty or too long.
  bool Add(std::string name, std::string type, std::span<const uint8_t> bytes, bool compress = true);
  std::vector<uint8_t> Finish() const;

 private:
  struct Item {
    BundleEntry entry;
    std::vector<uint8_t> data;
  };
  std::vector<Item> m_items;
};

}  // namespace ZavGame
