/*
 * Turns one package written in hex into one line of JSON. The hex becomes bytes, the bytes are
 * unpacked into a package, and the record index gives the name and the field printer for the
 * package's command. The package is then packed again, so the printed hex can be compared with
 * what came in. The first step that fails ends the work with an Error object in place of the
 * record.
 */
#include "Packages.h"

#include <cctype>
#include <optional>
#include <vector>

#include "GameProto/CSPkg.h"
#include "tables/RecordTypes.h"

namespace lumo::dump {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Spaces between bytes are allowed; anything else that is not a hex digit is not.
std::optional<std::vector<uint8_t>> FromHex(std::string_view line) {
  std::string digits;
  for (char c : line) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    if (HexDigit(c) < 0) return std::nullopt;
    digits += c;
  }
  // Spaces are gone by now, so "0a 1" leaves three digits and is refused, while an empty line
  // passes as zero bytes.
  if (digits.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    // The first digit of a pair is the high half: "3f" gives 3 * 16 + 15 = 63.
    bytes.push_back(static_cast<uint8_t>(HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1])));
  }
  return bytes;
}

// Lower case and without spaces, so input written otherwise must be normalised before it is
// compared with this.
std::string ToHex(std::span<const uint8_t> bytes) {
  static const char* digits = "0123456789abcdef";
  std::string hex;
  for (uint8_t b : bytes) {
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  return hex;
}

std::string Error(const std::string& why) {
  std::string out = "{\"Error\":";
  tables::AppendJsonString(out, why);
  return out + "}";
}

}  // namespace

std::string DumpPackageLine(const tables::RecordIndex& index, std::string_view hexLine) {
  auto bytes = FromHex(hexLine);
  if (!bytes) return Error("not hex: an even number of hex digits is expected");
  PbReadBuf in(*bytes);
  net::CSPkg pkg;
  if (const int code = pkg.unpack(in); code != 0) return Error(PbError::getErrorString(code));
  if (!pkg.Complete()) return Error("incomplete package");
  const tables::MessageType* type = index.FindMessage(pkg.Head.Cmd);
  if (!type || !pkg.Body.Held()) return Error("unknown command " + std::to_string(pkg.Head.Cmd));
  // A battle result is the largest package, up to 204,800 bytes.
  PbWriteBuf out(1 << 20);
  if (const int code = pkg.pack(out); code != 0) return Error("repacking: " + PbError::getErrorString(code));
  std::string line = "{\"Record\":";
  tables::AppendJsonString(line, type->name);
  return line + ",\"Fields\":" + type->fields(pkg.Body) + ",\"Repacked\":\"" + ToHex(out.used()) + "\"}";
}

}  // namespace lumo::dump
