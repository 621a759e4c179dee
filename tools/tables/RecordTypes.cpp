/*
 * Turns cell text into packed table files and packed files into JSON, steered by a RecordLayout
 * instead of code per record type. ColumnsOf flattens a layout into leaf columns; LaidOutRows::Set
 * writes a parsed cell at its column's offset in the newest row, and Packed appends the finished
 * row's bytes, which File puts behind the head. DumpTableFile goes the other way and ends by
 * checking that no bytes remain. CellError carries no file or line, so the caller has to add them.
 */
#include "tables/RecordTypes.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "FixedMath/FP.h"
#include "Support/Utf8.h"

namespace lumo::tables {

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  // No step here: utf8::Next moves pos past the character it reads, which may take several bytes.
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = utf8::Next(text, pos);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          utf8::Append(out, c);
        }
    }
  }
  out += '"';
}

void AppendJsonFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[32];
  // The shortest text of a finite float stays well under 32 characters, so ec needs no look.
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  out.append(text, end);
}

void AppendJsonInteger(std::string& out, int64_t value) { out += std::to_string(value); }
void AppendJsonUnsigned(std::string& out, uint64_t value) { out += std::to_string(value); }

// The head is five 32-bit words in the order ReadTableHead takes them, so the two must change
// together. Three rows in 100 bytes give a length of 120 and a count of 3.
std::vector<uint8_t> TableFileOf(uint32_t rows, std::span<const uint8_t> records) {
  PbWriteBuf w(static_cast<int32_t>(20 + records.size()));
  // The head's length, version and checksum are not read; the length is the whole file's for the curious.
  for (uint32_t v : {11759u, static_cast<uint32_t>(20 + records.size()), 0u, rows, 0u}) w.writeUInt32(v);
  std::vector<uint8_t> file(w.used().begin(), w.used().end());
  file.insert(file.end(), records.begin(), records.end());
  return file;
}

uint32_t ReadTableHead(PbReadBuf& buf) {
  if (buf.getLeftSize() < 20) throw TableFileError("shorter than the 20-byte head of a table file");
  uint32_t tag = 0, len = 0, version = 0, count = 0, crc = 0;
  buf.readUInt32(tag);
  buf.readUInt32(len);
  buf.readUInt32(version);
  buf.readUInt32(count);
  buf.readUInt32(crc);
  if (tag != 11759) throw TableFileError("not a table file: its tag is " + std::to_string(tag) + ", not 11759");
  return count;
}

void CheckDecodedRow(const PbReadBuf& buf, uint32_t row, int code) {
  if (code != 0) throw TableFileError("row " + std::to_string(row + 1) + ": " + PbError::getErrorString(code));
  if (buf.ranShort()) throw TableFileError("row " + std::to_string(row + 1) + " is cut short by the end of the file");
}

void CheckTableEnd(const PbReadBuf& buf, uint32_t rows) {
  if (buf.getLeftSize() != 0) {
    throw TableFileError(std::to_string(buf.getLeftSize()) + " bytes follow the last of " + std::to_string(rows) +
                         " rows");
  }
}

long long ParseInteger(std::string_view cell, long long min, unsigned long long max) {
  const std::string_view text = Trim(cell);
  if (text.empty()) return 0;
  const std::string range = "out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
  // The sign picks the parser: negative numbers need a signed type, while the others are read
  // unsigned so that the upper half of uint64_t can be given.
  if (text.front() == '-') {
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // For a uint8_t field -5 is out of range, but -5x stops before the end of the text and falls
    // to the check below. Overflowing long long itself counts as out of range too.
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == text.data() + text.size() && v < min)) {
      throw CellError("'" + std::string(text) + "' is " + range);
    }
    if (ec != std::errc() || end != text.data() + text.size()) {
      throw CellError("'" + std::string(text) + "' is not a whole number");
    }
    return v;
  }
  unsigned long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc::result_out_of_range || (ec == std::errc() && end == text.data() + text.size() && v > max)) {
    throw CellError("'" + std::string(text) + "' is " + range);
  }
  if (ec != std::errc() || end != text.data() + text.size()) {
    throw CellError("'" + std::string(text) + "' is not a whole number");
  }
  // Values above the long long maximum turn negative here and are restored by the cast in
  // SetValue: 18446744073709551615 travels as -1 to a uint64_t field.
  return static_cast<long long>(v);
}

float ParseFloat(std::string_view cell) {
  const std::string_view text = Trim(cell);
  if (text.empty()) return 0;
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc::result_out_of_range) throw CellError("'" + std::string(text) + "' is out of range for a float");
  if (ec != std::errc() || end != text.data() + text.size()) {
    throw CellError("'" + std::string(text) + "' is not a number");
  }
  return v;
}

long long ParseTextId(std::string_view cell, const RecordIndex& index) {
  const std::string_view text = Trim(cell);
  if (!text.empty() && (std::isalpha(static_cast<unsigned char>(text.front())) || text.front() == '_')) {
    if (auto id = index.TextId(text)) return *id;
    throw CellError("no text id is named '" + std::string(text) + "'");
  }
  // The field's width is not known here, so the range spans int32_t and uint32_t together;
  // CheckTextId then applies the field's own limits.
  const long long id = ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max());
  if (auto name = index.TextName(id)) {
    throw CellError("text " + std::to_string(id) + " has a name: write it as " + *name);
  }
  return id;
}

long long CheckTextId(long long id, long long min, unsigned long long max) {
  // The sign is tested before the cast, which would make a negative id huge. An int32_t field
  // refuses 4294967295; a uint32_t field takes it but refuses -1, below its min of 0.
  if (id < min || (id >= 0 && static_cast<unsigned long long>(id) > max)) {
    throw CellError("text id " + std::to_string(id) + " does not fit its field");
  }
  return id;
}

void CheckString(std::string_view cell, int bound) {
  // The wire length counts the closing zero byte.
  if (bound > 0 && cell.size() + 1 > static_cast<size_t>(bound)) {
    throw CellError("the text is " + std::to_string(cell.size()) + " bytes long; at most " + std::to_string(bound - 1) +
                    " fit");
  }
  if (cell.find('\0') != std::string_view::npos) throw CellError("the text holds a zero byte");
}

// ---- Table records by layout ----

namespace {

template <class V>
const V& ValueAt(const void* record, size_t offset) {
  return *reinterpret_cast<const V*>(static_cast<const char*>(record) + offset);
}

template <class V>
V& ValueAt(void* record, size_t offset) {
  return *reinterpret_cast<V*>(static_cast<char*>(record) + offset);
}

template <class V>
struct Tag {
  using type = V;
};

// Calls f(Tag<V>{}) with the type of a value of the kind, which is not a record's.
template <size_t I = 0, class F>
auto ByKind(FieldKind kind, F&& f) -> decltype(f(Tag<uint8_t>{})) {
  // Steps through the tuple at compile time and compares the kind at run time: I32 is 3, so the
  // fourth step calls f. This needs FieldKind and FieldValueTypes in the same order. Rec equals
  // the tuple's size, matches no step and ends in the throw. Each call of f must return the type
  // deduced for uint8_t.
  if constexpr (I == std::tuple_size_v<FieldValueTypes>) {
    throw std::logic_error("a record has no value of its own");
  } else {
    if (static_cast<size_t>(kind) == I) return f(Tag<std::tuple_element_t<I, FieldValueTypes>>{});
    return ByKind<I + 1>(kind, std::forward<F>(f));
  }
}

void AppendLaidOutValue(std::string& out, const FieldLayout& f, const void* value) {
  if (f.kind == FieldKind::Rec) return AppendLaidOutJson(out, *f.record, value);
  ByKind(f.kind, [&](auto tag) { AppendJson(out, ValueAt<typename decltype(tag)::type>(value, 0)); });
}

template <class V>
void SetValue(V& value, std::string_view cell, const Column& column, const RecordIndex& index) {
  // Strings are kept as written, outer spaces included; the number branches trim and read a blank
  // cell as zero.
  if constexpr (std::is_same_v<V, std::string>) {
    CheckString(cell, column.bound);
    value = std::string(cell);
  } else if constexpr (std::is_same_v<V, BattleCore::FP>) {
    // Decimals go straight to the fixed-point value, never through a float.
    const std::string_view text = Trim(cell);
    auto parsed = BattleCore::FP::Parse(text.empty() ? std::string_view("0") : text);
    if (!parsed) throw CellError("'" + std::string(cell) + "' is not a decimal number");
    value = *parsed;
  } else if constexpr (std::is_floating_point_v<V>) {
    value = ParseFloat(cell);
  } else {
    // The limits are those of the field's own type, so a uint8_t field takes 0 to 255 and the cast
    // to V keeps the value.
    constexpr long long min = static_cast<long long>(std::numeric_limits<V>::min());
    constexpr unsigned long long max = static_cast<unsigned long long>(std::numeric_limits<V>::max());
    value =
        static_cast<V>(column.textId ? CheckTextId(ParseTextId(cell, index), min, max) : ParseInteger(cell, min, max));
  }
}

void AddColumns(const RecordLayout& layout, const std::string& prefix, size_t base, const RecordIndex& index,
                std::vector<Column>& out);

// One value of a field, or one element of an array field, whose column (or columns) is at `path`.
void AddValueColumns(const RecordLayout& layout, const FieldLayout& f, const std::string& path, size_t offset,
                     const RecordIndex& index, std::vector<Column>& out) {
  // The nested layout goes along, so the index is later asked about these fields under the nested
  // record's name, not the outer one's.
  if (f.kind == FieldKind::Rec) return AddColumns(*f.record, path + ".", offset, index, out);
  Column c{path, f.kind, offset};
  if (f.kind == FieldKind::Str) c.bound = index.StringBound(layout.fullName, f.name);
  if (f.kind != FieldKind::Str && f.kind != FieldKind::F32 && f.kind != FieldKind::Fp) {
    c.textId = index.IsTextField(layout.fullName, f.name);
  }
  out.push_back(std::move(c));
}

void AddColumns(const RecordLayout& layout, const std::string& prefix, size_t base, const RecordIndex& index,
                std::vector<Column>& out) {
  for (const FieldLayout& f : layout.fields) {
    const std::string path = prefix + std::string(f.name);
    if (f.count == 0) {
      AddValueColumns(layout, f, path, base + f.offset, index, out);
      continue;
    }
    for (size_t i = 0; i < f.count; ++i) {
      // Offsets add up from the outermost record: with base 8, field offset 16 and stride 4,
      // element [2] lies at 8 + 16 + 2 * 4 = 32.
      AddValueColumns(layout, f, path + "[" + std::to_string(i) + "]", base + f.offset + i * f.stride, index, out);
    }
  }
}

}  // namespace

void AppendLaidOutJson(std::string& out, const RecordLayout& layout, const void* record) {
  out += '{';
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    const FieldLayout& f = layout.fields[i];
    if (i > 0) out += ',';
    AppendJsonString(out, f.name);
    out += ':';
    const char* at = static_cast<const char*>(record) + f.offset;
    if (f.count == 0) {
      AppendLaidOutValue(out, f, at);
      continue;
    }
    out += '[';
    for (size_t j = 0; j < f.count; ++j) {
      if (j > 0) out += ',';
      AppendLaidOutValue(out, f, at + j * f.stride);
    }
    out += ']';
  }
  out += '}';
}

std::vector<Column> ColumnsOf(const RecordLayout& layout, const RecordIndex& index) {
  std::vector<Column> out;
  AddColumns(layout, "", 0, index, out);
  return out;
}

void SetColumn(const Column& column, void* row, std::string_view cell, const RecordIndex& index) {
  // ColumnsOf yields no such column. For one made by hand, ByKind would throw a logic_error, which
  // code catching CellError would miss.
  if (column.kind == FieldKind::Rec) throw CellError("a record takes no cell of its own");
  void* at = static_cast<char*>(row) + column.offset;
  ByKind(column.kind, [&](auto tag) { SetValue(ValueAt<typename decltype(tag)::type>(at, 0), cell, column, index); });
}

// Shows the stored value, not the cell's text: 7 and 07 both give 7, and a fixed-point number
// gives its raw integer. TableJob::CheckKey compares keys in this form.
std::string ShowColumn(const Column& column, const void* row) {
  if (column.kind == FieldKind::Rec) return {};
  const void* at = static_cast<const char*>(row) + column.offset;
  return ByKind(column.kind, [&](auto tag) -> std::string {
    using V = typename decltype(tag)::type;
    const V& value = ValueAt<V>(at, 0);
    if constexpr (std::is_same_v<V, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<V, BattleCore::FP>) {
      return std::to_string(value.RawValue());
    } else {
      return std::to_string(value);
    }
  });
}

// Only references to the layout and the index are kept, so both must outlive this object. byName_
// holds positions in columns_.
LaidOutRows::LaidOutRows(const RecordLayout& layout, const RecordIndex& index, RecordPacker pack)
    : layout_(layout), index_(index), pack_(pack), columns_(ColumnsOf(layout, index)) {
  for (size_t i = 0; i < columns_.size(); ++i) {
    names_.push_back(columns_[i].path);
    byName_.emplace(columns_[i].path, i);
  }
}

void LaidOutRows::Set(const std::string& column, std::string_view cell) {
  const Column& c = Find(column);
  SetColumn(c, Newest(), cell, index_);
}

std::string LaidOutRows::Show(const std::string& column) const { return ShowColumn(Find(column), Newest()); }

std::vector<uint8_t> LaidOutRows::File() const { return TableFileOf(rows_, packed_); }

void LaidOutRows::Packed(const void* row) {
  // Counted only once the bytes are in: if PackAfter throws, packed_ and rows_ are both unchanged
  // and still agree.
  PackAfter(packed_, pack_, row);
  ++rows_;
}

void PackAfter(std::vector<uint8_t>& bytes, RecordPacker pack, const void* record) {
  // The packed size is not known beforehand, so a full buffer means another try with twice the
  // room: a 10000-byte row takes 4096, 8192, then 16384. Stopping at 1 << 29 keeps the doubling
  // within int32_t. Bytes are appended on success only, so failed tries leave nothing behind.
  for (int32_t size = 1 << 12;; size *= 2) {
    PbWriteBuf w(size);
    const int code = pack(record, w);
    if (code == 0) {
      bytes.insert(bytes.end(), w.used().begin(), w.used().end());
      return;
    }
    if (code != PbError::PB_ERR_WRITE_BUFF_INSUFFIX || size >= (1 << 29)) {
      throw CellError("the row does not pack: " + PbError::getErrorString(code));
    }
  }
}

std::string DumpTableFile(std::span<const uint8_t> bytes, RowDumper dumpRow) {
  PbReadBuf buf(bytes);
  const uint32_t count = ReadTableHead(buf);
  std::string out = "[";
  for (uint32_t i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    // dumpRow runs first, as an argument, so the check sees the buffer as decoding this row left
    // it.
    CheckDecodedRow(buf, i, dumpRow(buf, out));
  }
  CheckTableEnd(buf, count);
  return out + "]";
}

TableType MakeTableType(std::string_view fullName, decltype(TableType::rows) rows, decltype(TableType::dump) dump) {
  const size_t dot = fullName.find('.');
  return {std::string(fullName.substr(0, dot)), std::string(fullName.substr(dot + 1)), rows, dump};
}

const Column& LaidOutRows::Find(const std::string& column) const {
  auto it = byName_.find(column);
  if (it == byName_.end()) throw CellError("no column '" + column + "' in " + std::string(layout_.fullName));
  if (!Newest()) throw CellError("no row of " + std::string(layout_.fullName) + " is started");
  return columns_[it->second];
}

int16_t CountArguments(std::string_view text) {
  // Starting at -1 makes a text without placeholders give 0. Gaps count: {0} and {2} alone give 3.
  int highest = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;  // "{{" is a brace
      continue;
    }
    size_t j = i + 1;
    int n = 0;
    // The limit is tested before each digit, so n ends at 9999 at most and the result fits
    // int16_t. In {12345} the loop stops after 1234, finds a digit instead of a closing brace, and
    // the placeholder is passed over.
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && n < 1000)
      n = n * 10 + (text[j++] - '0');
    // {}, {name} and an unclosed {0 are plain text; i stays put, so the scan resumes right after
    // the brace.
    if (j == i + 1 || j >= text.size() || (text[j] != '}' && text[j] != ':')) continue;
    highest = std::max(highest, n);
    i = j;
  }
  return static_cast<int16_t>(highest + 1);
}

}  // namespace lumo::tables
