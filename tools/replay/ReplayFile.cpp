/*
 * Turns a battle recording into bytes and back, and keeps it in a file. Writer appends big-endian
 * numbers to a growing buffer, and Reader takes them off again in the same order, checking the
 * bounds before each read. Encoding ends with a checksum of all the bytes before it; decoding
 * verifies that checksum before it trusts any field. Problems in the data or with the file are
 * thrown as RecordingError.
 */
#include "ReplayFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace lumo::replay {

namespace {

// An array of exactly eight characters with no terminator, so sizeof gives the number of bytes to
// write and compare.
constexpr char kMagic[8] = {'L', 'U', 'M', 'O', 'R', 'E', 'P', 'L'};
// Decoding takes this version alone, so a change of the layout needs a new number. The error text
// in DecodeRecording spells the number out by hand.
constexpr uint32_t kVersion = 1;
// GetStart's error text names this bound as well and has to change with it.
constexpr uint32_t kMaxPlayers = 4;
constexpr uint32_t kMaxInputBytes = 64u << 20;

// The multiplication is meant to wrap modulo 2^64, which unsigned arithmetic guarantees.
uint64_t Fnv(const uint8_t* data, size_t size) {
  uint64_t hash = 14695981039346656037ull;
  for (size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

class Writer {
 public:
  template <class T>
  void Put(T value) {
    // Going through the unsigned type gives negative numbers a fixed form: an int32_t of -1
    // becomes the bytes ff ff ff ff, and a uint32_t of 258 becomes 00 00 01 02.
    const auto raw = static_cast<std::make_unsigned_t<T>>(value);
    for (int shift = 8 * (static_cast<int>(sizeof(T)) - 1); shift >= 0; shift -= 8)
      bytes.push_back(static_cast<uint8_t>(raw >> shift));
  }
  void Bytes(const uint8_t* data, size_t size) { bytes.insert(bytes.end(), data, data + size); }

  std::vector<uint8_t> bytes;
};

// Reads up to `end`, which may lie before the end of the bytes; this is how the checksum is kept
// out of the fields. It holds a reference, so the bytes must outlive it.
class Reader {
 public:
  Reader(const std::vector<uint8_t>& bytes, size_t end) : m_bytes(bytes), m_end(end) {}
  template <class T>
  T Get(const char* what) {
    Need(sizeof(T), what);
    std::make_unsigned_t<T> raw = 0;
    // Each byte pushes the earlier ones up by eight bits: 01 02 reads as 1 * 256 + 2 = 258.
    for (size_t i = 0; i < sizeof(T); ++i) raw = static_cast<std::make_unsigned_t<T>>((raw << 8) | m_bytes[m_pos++]);
    return static_cast<T>(raw);
  }
  std::vector<uint8_t> Take(size_t size, const char* what) {
    Need(size, what);
    std::vector<uint8_t> out(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_pos),
                             m_bytes.begin() + static_cast<std::ptrdiff_t>(m_pos + size));
    m_pos += size;
    return out;
  }
  size_t Left() const { return m_end - m_pos; }

 private:
  void Need(size_t size, const char* what) {
    // Since the position moves on only after this check, it never passes the end and the
    // subtraction cannot wrap. Comparing m_pos + size instead could overflow for a huge size.
    if (m_end - m_pos < size) throw RecordingError(std::string("the file ends inside the ") + what);
  }

  const std::vector<uint8_t>& m_bytes;
  size_t m_end;
  size_t m_pos = 0;
};

// The order here has to match GetStart. The width of each number comes from its type in StartData
// and PlayerBuild, so changing a type there changes the file's layout.
void PutStart(Writer& w, const StartData& start) {
  w.Put(start.levelId);
  w.Put(start.levelType);
  w.Put(start.seed);
  w.Put(start.frameLimit);
  w.Put(static_cast<uint8_t>(start.players.size()));
  for (const PlayerBuild& p : start.players) {
    w.Put(p.roleId);
    w.Put(p.level);
    w.Put(p.hp);
    w.Put(p.maxHp);
    w.Put(p.damage);
    w.Put(p.moveSpeed100);
    w.Put(p.weaponId);
    w.Put(p.petId);
  }
}

StartData GetStart(Reader& r) {
  StartData start;
  start.levelId = r.Get<uint32_t>("start data");
  start.levelType = r.Get<uint8_t>("start data");
  start.seed = r.Get<int32_t>("start data");
  start.frameLimit = r.Get<uint32_t>("start data");
  const uint32_t count = r.Get<uint8_t>("start data");
  // Checked before any build is read, so a bad count is reported as such and not as a file that
  // ends early.
  if (count == 0 || count > kMaxPlayers)
    throw RecordingError("the start data names " + std::to_string(count) + " players (1 to 4)");
  for (uint32_t i = 0; i < count; ++i) {
    PlayerBuild p;
    p.roleId = r.Get<uint64_t>("player builds");
    p.level = r.Get<int32_t>("player builds");
    p.hp = r.Get<int32_t>("player builds");
    p.maxHp = r.Get<int32_t>("player builds");
    p.damage = r.Get<int32_t>("player builds");
    p.moveSpeed100 = r.Get<int32_t>("player builds");
    p.weaponId = r.Get<uint32_t>("player builds");
    p.petId = r.Get<int32_t>("player builds");
    start.players.push_back(p);
  }
  return start;
}

}  // namespace

std::vector<uint8_t> EncodeRecording(const Recording& recording) {
  Writer w;
  w.Bytes(reinterpret_cast<const uint8_t*>(kMagic), sizeof(kMagic));
  w.Put(kVersion);
  PutStart(w, recording.start);
  w.Put(recording.result.frames);
  w.Put(static_cast<uint8_t>(recording.result.win));
  w.Put(recording.result.hash);
  w.Put(static_cast<uint32_t>(recording.input.size()));
  w.Bytes(recording.input.data(), recording.input.size());
  // The hash is worked out before Put appends it, so it covers everything but itself.
  w.Put(Fnv(w.bytes.data(), w.bytes.size()));
  return w.bytes;
}

// The checks go from coarse to fine: the opening letters, the smallest length, the checksum, then
// the fields. A file of another kind is therefore called just that, and not a damaged recording.
Recording DecodeRecording(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < sizeof(kMagic) || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
    throw RecordingError("not a battle recording (the file does not start with LUMOREPL)");
  // At least 8 + 4 + 8 = 20 bytes, which also keeps the subtraction on the next line from
  // wrapping.
  if (bytes.size() < sizeof(kMagic) + 4 + 8) throw RecordingError("the file ends inside its head");
  const size_t body = bytes.size() - 8;
  Reader tail(bytes, bytes.size());
  tail.Take(body, "body");
  if (tail.Get<uint64_t>("checksum") != Fnv(bytes.data(), body))
    throw RecordingError("the checksum does not match: the file is damaged or cut short");
  Reader r(bytes, body);
  r.Take(sizeof(kMagic), "head");
  const uint32_t version = r.Get<uint32_t>("head");
  if (version != kVersion) throw RecordingError("version " + std::to_string(version) + " is not supported (1)");
  Recording recording;
  recording.start = GetStart(r);
  recording.result.frames = r.Get<uint32_t>("result");
  const uint8_t win = r.Get<uint8_t>("result");
  if (win > 1) throw RecordingError("the result's win flag is " + std::to_string(win) + " (0 or 1)");
  recording.result.win = win == 1;
  recording.result.hash = r.Get<uint64_t>("result");
  const uint32_t size = r.Get<uint32_t>("input");
  // The input must fill the rest of the body exactly: with 100 bytes left, a length of 99 or 101
  // is refused.
  if (size > kMaxInputBytes || size != r.Left())
    throw RecordingError("the input record is " + std::to_string(size) + " bytes but " + std::to_string(r.Left()) +
                         " follow");
  recording.input = r.Take(size, "input");
  return recording;
}

void SaveRecording(const std::string& path, const Recording& recording) {
  // Encoded before the file is opened, because opening it empties what was there.
  const std::vector<uint8_t> bytes = EncodeRecording(recording);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw RecordingError("cannot write " + path);
}

Recording LoadRecording(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecordingError("cannot open " + path);
  return DecodeRecording(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace lumo::replay
