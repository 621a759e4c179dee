#include "tables/RecordTypes.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "Support/Utf8.h"

namespace lumo::tables {

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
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
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  out.append(text, end);
}

void AppendJsonInteger(std::string& out, int64_t value) { out += std::to_string(value); }
void AppendJsonUnsigned(std::string& out, uint64_t value) { out += std::to_string(value); }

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

long long ParseInteger(std::string_view cell, long long min, unsigned long long max) {
  const std::string_view text = Trim(cell);
  if (text.empty()) return 0;
  const std::string range = "out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
  if (text.front() == '-') {
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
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
  const long long id = ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max());
  if (auto name = index.TextName(id)) {
    throw CellError("text " + std::to_string(id) + " has a name: write it as " + *name);
  }
  return id;
}

long long CheckTextId(long long id, long long min, unsigned long long max) {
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

int16_t CountArguments(std::string_view text) {
  int highest = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;  // "{{" is a brace
      continue;
    }
    size_t j = i + 1;
    int n = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) && n < 1000)
      n = n * 10 + (text[j++] - '0');
    if (j == i + 1 || j >= text.size() || (text[j] != '}' && text[j] != ':')) continue;
    highest = std::max(highest, n);
    i = j;
  }
  return static_cast<int16_t>(highest + 1);
}

}  // namespace lumo::tables
