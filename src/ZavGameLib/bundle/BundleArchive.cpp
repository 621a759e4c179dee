/*
 * Reads and writes a bundle archive: a head, a table of entries, then their data, with
 * little-endian numbers. Parse checks everything before it hands out an archive, and Extract and
 * Reader then use the offsets without checking them again. BundleArchiveWriter gathers items
 * through Add and lays them out in Finish, whose field order must stay in step with Parse and
 * ReadTable. A parsed archive shares its bytes with the readers it gives out.
 */
#include "ZavGameLib/bundle/BundleArchive.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "ZavProtoBase/Crc32.h"

namespace ZavGame {

namespace {

constexpr uint8_t kMagic[4] = {'L', 'B', 'D', 'L'};
constexpr uint16_t kVersion = 1;
constexpr size_t kMaxText = 0xFFFF;

uint32_t ReadU32(const uint8_t* at) {
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}
uint16_t ReadU16(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(v >> shift));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutText(std::vector<uint8_t>& out, const std::string& text) {
  // The length has 16 bits; Add refuses longer texts, so the cast loses nothing.
  PutU16(out, uint16_t(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

// Rounds up to a multiple of 16: 33 becomes 48, and 32 stays 32.
size_t Padded(size_t size) { return (size + 15) / 16 * 16; }

// A cursor over the table that refuses to read past its end.
struct TableReader {
  const uint8_t* at;
  size_t left;
  bool Take(size_t n, const uint8_t*& out) {
    // Compares with what is left before moving the pointer, so even a huge length from a damaged
    // table can't carry it past the end.
    if (n > left) return false;
    out = at;
    at += n;
    left -= n;
    return true;
  }
  bool U32(uint32_t& v) {
    const uint8_t* p;
    if (!Take(4, p)) return false;
    v = ReadU32(p);
    return true;
  }
  bool Text(std::string& s) {
    const uint8_t* p;
    if (!Take(2, p)) return false;
    uint16_t n = ReadU16(p);
    if (!Take(n, p)) return false;
    s.assign(reinterpret_cast<const char*>(p), n);
    return true;
  }
};

bool Inflate(std::span<const uint8_t> in, std::vector<uint8_t>& out) {
  // In and out: the room in the buffer before the call, the bytes written after it.
  uLongf size = out.size();
  if (size == 0) return in.empty() || uncompress(out.data(), &size, in.data(), in.size()) == Z_OK;
  // The size must match exactly. A stream that is too long fails in uncompress, while one that is
  // too short succeeds there and is caught by the comparison.
  return uncompress(out.data(), &size, in.data(), in.size()) == Z_OK && size == out.size();
}

}  // namespace

bool BundleArchive::HasMagic(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) == 0;
}

// The checks build on each other: the length before any head field is read, the sizes before the
// checksum runs over them, the checksum before the table is trusted. On failure error holds the
// reason and no archive is returned.
std::optional<BundleArchive> BundleArchive::Parse(std::vector<uint8_t> bytes, std::string& error) {
  if (bytes.size() < kHeadSize) {
    error = "bundle truncated: " + std::to_string(bytes.size()) + " bytes";
    return std::nullopt;
  }
  if (!HasMagic(bytes)) {
    error = "not a bundle (bad magic)";
    return std::nullopt;
  }
  const uint8_t* head = bytes.data();
  if (ReadU16(head + 4) != kVersion) {
    error = "unsupported bundle version " + std::to_string(ReadU16(head + 4));
    return std::nullopt;
  }
  uint32_t count = ReadU32(head + 8), tableSize = ReadU32(head + 12), dataSize = ReadU32(head + 16);
  // Summed in 64 bits, as two large 32-bit sizes could wrap round to a small end and pass the
  // test.
  uint64_t end = uint64_t(kHeadSize) + tableSize + dataSize;
  // Extra bytes after the end are accepted, which Finish needs for its padding; the checksum
  // doesn't cover them.
  if (end > bytes.size()) {
    error = "bundle truncated: " + std::to_string(bytes.size()) + " of " + std::to_string(end) + " bytes";
    return std::nullopt;
  }
  std::span<const uint8_t> body(bytes.data() + kHeadSize, tableSize + dataSize);
  if (Crc32::ComputeChecksum(body) != ReadU32(head + 20)) {
    error = "bundle damaged: checksum mismatch";
    return std::nullopt;
  }
  BundleArchive archive;
  // ReadTable reads through m_bytes, so the bytes have to be moved in first.
  archive.m_bytes = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  archive.m_dataStart = kHeadSize + tableSize;
  if (!archive.ReadTable(count, tableSize, dataSize, error)) return std::nullopt;
  return archive;
}

bool BundleArchive::ReadTable(uint32_t count, uint32_t tableSize, uint32_t dataSize, std::string& error) {
  TableReader table{m_bytes->data() + kHeadSize, tableSize};
  // Every entry takes at least 17 bytes of table, which bounds the count before anything is reserved.
  if (uint64_t(count) * 17 > tableSize) {
    error = "bundle damaged: " + std::to_string(count) + " entries do not fit the table";
    return false;
  }
  m_entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    BundleEntry e;
    const uint8_t* method;
    if (!table.Text(e.name) || !table.Text(e.type) || !table.U32(e.offset) || !table.U32(e.storedSize) ||
        !table.U32(e.size) || !table.Take(1, method)) {
      error = "bundle damaged: table ends inside entry " + std::to_string(i);
      return false;
    }
    e.method = *method;
    bool fits = uint64_t(e.offset) + e.storedSize <= dataSize;
    // A deflated entry may claim any size up to the limit, which bounds the buffer that
    // ExtractFrom allocates. A stored one must have equal sizes, and an unknown method fails.
    bool sized = e.method == kDeflate ? e.size <= kMaxEntrySize : e.method == kStored && e.size == e.storedSize;
    if (e.name.empty() || e.type.empty() || !fits || !sized) {
      error = "bundle damaged: bad entry " + std::to_string(i) + " '" + e.name + "'";
      return false;
    }
    // Name and type together identify an entry, so one name may occur under several types. The
    // search is linear, and every new entry is compared with those before it.
    if (Find(e.name, e.type) != nullptr) {
      error = "bundle damaged: entry '" + e.name + "' of type " + e.type + " twice";
      return false;
    }
    m_entries.push_back(std::move(e));
  }
  if (table.left != 0) {
    error = "bundle damaged: " + std::to_string(table.left) + " stray table bytes";
    return false;
  }
  return true;
}

const BundleEntry* BundleArchive::Find(std::string_view name, std::string_view type) const {
  auto it = std::find_if(m_entries.begin(), m_entries.end(),
                         [&](const BundleEntry& e) { return e.name == name && e.type == type; });
  return it == m_entries.end() ? nullptr : &*it;
}

namespace {

std::optional<std::vector<uint8_t>> ExtractFrom(const std::vector<uint8_t>& bytes, uint32_t dataStart,
                                                const BundleEntry& entry, std::string& error) {
  // Relies on ReadTable having checked the range, so the entry must come from the same archive as
  // the bytes.
  std::span<const uint8_t> stored(bytes.data() + dataStart + entry.offset, entry.storedSize);
  if (entry.method == BundleArchive::kStored) return std::vector<uint8_t>(stored.begin(), stored.end());
  std::vector<uint8_t> out(entry.size);
  if (!Inflate(stored, out)) {
    error = "bundle entry '" + entry.name + "' does not inflate to " + std::to_string(entry.size) + " bytes";
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> BundleArchive::Extract(const BundleEntry& entry, std::string& error) const {
  return ExtractFrom(*m_bytes, m_dataStart, entry, error);
}

BundleArchive::EntryReader BundleArchive::Reader(const BundleEntry& entry) const {
  // Captures a share of the bytes and a copy of the entry, so the reader still works after the
  // archive is gone.
  return [bytes = m_bytes, dataStart = m_dataStart, entry](std::string& error) {
    return ExtractFrom(*bytes, dataStart, entry, error);
  };
}

bool BundleArchiveWriter::Add(std::string name, std::string type, std::span<const uint8_t> bytes, bool compress) {
  if (name.empty() || type.empty() || name.size() > kMaxText || type.size() > kMaxText) return false;
  if (bytes.size() > BundleArchive::kMaxEntrySize) return false;
  for (const Item& item : m_items) {
    if (item.entry.name == name && item.entry.type == type) return false;
  }
  Item item;
  item.entry.name = std::move(name);
  item.entry.type = std::move(type);
  item.entry.size = uint32_t(bytes.size());
  item.data.assign(bytes.begin(), bytes.end());
  if (compress && !bytes.empty()) {
    uLongf packedSize = compressBound(bytes.size());
    std::vector<uint8_t> packed(packedSize);
    // The packed form is kept only if it is smaller; otherwise the item stays as it was given.
    // compress2 sets packedSize to the real length, and the buffer is cut to it.
    if (compress2(packed.data(), &packedSize, bytes.data(), bytes.size(), Z_BEST_COMPRESSION) == Z_OK &&
        packedSize < bytes.size()) {
      packed.resize(packedSize);
      item.data = std::move(packed);
      item.entry.method = BundleArchive::kDeflate;
    }
  }
  item.entry.storedSize = uint32_t(item.data.size());
  m_items.push_back(std::move(item));
  return true;
}

std::vector<uint8_t> BundleArchiveWriter::Finish() const {
  std::vector<uint8_t> table, data;
  for (const Item& item : m_items) {
    PutText(table, item.entry.name);
    PutText(table, item.entry.type);
    // The offset is the data size before this item's bytes are appended: items of 10 and 5 stored
    // bytes get offsets 0 and 10.
    PutU32(table, uint32_t(data.size()));
    PutU32(table, item.entry.storedSize);
    PutU32(table, item.entry.size);
    table.push_back(item.entry.method);
    data.insert(data.end(), item.data.begin(), item.data.end());
  }
  std::vector<uint8_t> out(kMagic, kMagic + 4);
  PutU16(out, kVersion);
  PutU16(out, 0);
  PutU32(out, uint32_t(m_items.size()));
  PutU32(out, uint32_t(table.size()));
  PutU32(out, uint32_t(data.size()));
  std::vector<uint8_t> body = table;
  body.insert(body.end(), data.begin(), data.end());
  // Covers table and data but not the head, and lands at byte 20, where Parse looks for it.
  PutU32(out, Crc32::ComputeChecksum(body));
  out.insert(out.end(), body.begin(), body.end());
  out.resize(Padded(out.size()), 0);
  return out;
}

}  // namespace ZavGame
