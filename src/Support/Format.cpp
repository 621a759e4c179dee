/*
 * Turns a pattern and a list of arguments into text. FormatList walks the pattern once, copying
 * plain characters and handing each well-formed placeholder to FormatValue, then pads the result
 * to its alignment. FormatValue sends strings and empty specifiers to the plain form, a letter
 * with an optional precision to Standard, and the rest to Custom. An empty result from Standard
 * means that it does not know the format for that value, and Custom then takes the specifier as a
 * pattern. Nothing is kept between calls.
 */
#include "Support/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace lumo {
namespace {

// The specifier is a view into the pattern, so it may be used only while the pattern's text lives.
struct Placeholder {
  size_t index = 0;
  int alignment = 0;
  std::string_view specifier;
  size_t end = 0;  // one past the closing brace
};

// Takes the text only when all of it is a number: "2x", " 2" and an empty text give none.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// Parses "{index[,alignment][:specifier]}" starting at the opening brace.
std::optional<Placeholder> ParsePlaceholder(std::string_view pattern, size_t open) {
  size_t close = pattern.find('}', open + 1);
  if (close == std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view body = pattern.substr(open + 1, close - open - 1);
  Placeholder out;
  out.end = close + 1;
  // The specifier is cut off before the comma is looked for, since it may hold commas of its own:
  // in "{0:#,##0}" the comma belongs to the grouping and is no alignment.
  size_t colon = body.find(':');
  if (colon != std::string_view::npos) {
    out.specifier = body.substr(colon + 1);
    body = body.substr(0, colon);
  }
  size_t comma = body.find(',');
  if (comma != std::string_view::npos) {
    auto alignment = ParseInt(body.substr(comma + 1));
    if (!alignment) {
      return std::nullopt;
    }
    out.alignment = *alignment;
    body = body.substr(0, comma);
  }
  auto index = ParseInt(body);
  if (!index || *index < 0) {
    return std::nullopt;
  }
  out.index = static_cast<size_t>(*index);
  return out;
}

// Rounds half away from zero on the exact decimal expansion, as the texts' authors expect ("0.0" of 0.25 is 0.3).
std::string Fixed(double v, int decimals) {
  if (!std::isfinite(v)) {
    return std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
  }
  char buffer[512];
  // The sign is left out here and put back at the end, so that the carry below meets digits only.
  // The largest double has 309 digits before the point, which with 60 decimals fits the buffer.
  std::snprintf(buffer, sizeof buffer, "%.60f", std::fabs(v));
  std::string digits = buffer;
  size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string frac = digits.substr(point + 1, static_cast<size_t>(decimals));
  // The first digit dropped decides alone. 1.005 is stored slightly below its written value, so at
  // two decimals that digit is a 4 and the result is "1.00".
  bool roundUp = digits[point + 1 + static_cast<size_t>(decimals)] >= '5';
  std::string number = whole + frac;
  if (roundUp) {
    // The carry runs over whole and fraction as one row of digits. 9.99 at one decimal gives "99",
    // which turns to "00" and gains a leading 1: "100".
    int i = static_cast<int>(number.size()) - 1;
    for (; i >= 0 && number[static_cast<size_t>(i)] == '9'; --i) {
      number[static_cast<size_t>(i)] = '0';
    }
    if (i < 0) {
      number.insert(0, "1");
    } else {
      ++number[static_cast<size_t>(i)];
    }
  }
  // Split from the back, because the carry may have made the whole part longer: "100" with one
  // decimal becomes "10.0".
  std::string out = number.substr(0, number.size() - frac.size());
  if (decimals > 0) {
    out += "." + number.substr(number.size() - frac.size());
  }
  // A negative value that rounds to nothing loses its sign: -0.001 at two decimals is "0.00".
  bool zero = out.find_first_not_of("0.") == std::string::npos;
  return (v < 0 && !zero ? "-" : "") + out;
}

// A comma follows a digit when the count of whole digits still to come is a multiple of three, but
// not zero. "-1234567.5" gives "-1,234,567.5"; the sign and the decimals are not counted.
std::string GroupThousands(const std::string& digits) {
  size_t start = digits[0] == '-' ? 1 : 0;
  size_t point = digits.find('.');
  size_t intEnd = point == std::string::npos ? digits.size() : point;
  std::string out = digits.substr(0, start);
  for (size_t i = start; i < intEnd; ++i) {
    out += digits[i];
    size_t left = intEnd - i - 1;
    if (left > 0 && left % 3 == 0) {
      out += ',';
    }
  }
  return out + digits.substr(intEnd);
}

// The shortest form of a double, to 15 digits. A fraction that is exactly the value of a float came from one (no
// arithmetic in double lands on one by chance): it shows the float's own seven digits, not the noise that widening
// gives its last bit (0.3f is 0.300000011920929 as a double, 0.3f * 100 is 30.0000019073486).
std::string Shortest(double v) {
  char buffer[64];
  const auto single = static_cast<float>(v);
  // Whole numbers are kept out of the float test: 16777216 fits a float exactly, and seven digits
  // would show it as 1.677722e+07.
  const bool fromFloat = std::isfinite(v) && v != std::trunc(v) && static_cast<double>(single) == v;
  std::snprintf(buffer, sizeof buffer, fromFloat ? "%.7g" : "%.15g", v);
  return buffer;
}

// Custom patterns: '0' is a required digit, '#' an optional one, '.' the point, ',' grouping, '%' percent.
std::string Custom(double v, std::string_view specifier) {
  if (specifier.find('%') != std::string_view::npos) {
    v *= 100;
  }
  size_t point = specifier.find('.');
  std::string_view intPart = specifier.substr(0, point);
  std::string_view fracPart = point == std::string_view::npos ? std::string_view() : specifier.substr(point + 1);
  int required = 0;
  int optional = 0;
  for (char c : fracPart) {
    required += c == '0';
    optional += c == '#';
  }
  std::string text = Fixed(v, required + optional);
  // Zeros are dropped only down to the required decimals: 1.5 under "0.0#" goes from "1.50" to
  // "1.5".
  if (optional > 0) {
    size_t keep = text.find('.') + 1 + static_cast<size_t>(required);
    while (text.size() > keep && text.back() == '0') {
      text.pop_back();
    }
    if (text.back() == '.') {
      text.pop_back();
    }
  }
  int minInt = 0;
  for (char c : intPart) {
    minInt += c == '0';
  }
  bool negative = text[0] == '-';
  std::string body = negative ? text.substr(1) : text;
  size_t intLen = body.find('.') == std::string::npos ? body.size() : body.find('.');
  // Without a '0' before the point, a lone zero there is not shown: 0.5 under "#.##" is ".5".
  if (intLen == 1 && body[0] == '0' && minInt == 0) {
    body.erase(0, 1);
    intLen = 0;
  }
  // Padding comes before grouping, so that the added zeros are grouped too: 7 under "0,000" is
  // "0,007".
  if (static_cast<int>(intLen) < minInt) {
    body.insert(0, static_cast<size_t>(minInt) - intLen, '0');
  }
  if (intPart.find(',') != std::string_view::npos && !body.empty()) {
    body = GroupThousands(body);
  }
  if (body.empty()) {
    body = "0";
  }
  std::string suffix;
  // The '%' is kept as a suffix, so 0.25 under "0%" is "25%".
  for (char c : specifier) {
    if (c != '0' && c != '#' && c != '.' && c != ',') {
      suffix += c;
    }
  }
  return (negative ? "-" : "") + body + suffix;
}

// The caller fills `sv` or `uv` as `isSigned` tells. Precision is a least count of digits without
// the sign: -5 with D3 is "-005".
std::string FormatInteger(int64_t sv, uint64_t uv, bool isSigned, char kind, int precision) {
  bool negative = isSigned && sv < 0;
  // Negated as unsigned, because the lowest int64_t has no positive counterpart.
  uint64_t magnitude = isSigned ? (negative ? 0 - static_cast<uint64_t>(sv) : static_cast<uint64_t>(sv)) : uv;
  switch (kind) {
    case 'D': {
      std::string digits = std::to_string(magnitude);
      if (precision > 0 && static_cast<int>(digits.size()) < precision) {
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      }
      return (negative ? "-" : "") + digits;
    }
    case 'X':
    case 'x': {
      char buffer[32];
      // Hexadecimal shows the two's complement of the widened value, so -1 of any signed type
      // gives sixteen F digits.
      uint64_t bits = isSigned ? static_cast<uint64_t>(sv) : uv;
      std::snprintf(buffer, sizeof buffer, kind == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
      std::string digits = buffer;
      if (precision > 0 && static_cast<int>(digits.size()) < precision) {
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      }
      return digits;
    }
    default:
      return {};
  }
}

// The value must not be a string, or std::get throws; FormatValue returns strings before this is
// reached. Integers beyond 2^53 may lose their last digits.
double AsDouble(const FormatArg::Value& value) {
  if (auto* i = std::get_if<int64_t>(&value)) {
    return static_cast<double>(*i);
  }
  if (auto* u = std::get_if<uint64_t>(&value)) {
    return static_cast<double>(*u);
  }
  return std::get<double>(value);
}

std::string PlainForm(const FormatArg::Value& value) {
  if (auto* i = std::get_if<int64_t>(&value)) {
    return std::to_string(*i);
  }
  if (auto* u = std::get_if<uint64_t>(&value)) {
    return std::to_string(*u);
  }
  if (auto* d = std::get_if<double>(&value)) {
    return Shortest(*d);
  }
  return std::get<std::string>(value);
}

// Strings must be handled before this, since whatever is not a double counts as an integer. D and
// X on a double match no case and give the empty result.
std::string Standard(const FormatArg::Value& value, char kind, std::optional<int> precision) {
  bool isInteger = !std::holds_alternative<double>(value);
  char upper = static_cast<char>(kind >= 'a' && kind <= 'z' ? kind - 32 : kind);
  if (isInteger && (upper == 'D' || upper == 'X')) {
    auto* i = std::get_if<int64_t>(&value);
    return FormatInteger(i ? *i : 0, i ? 0 : std::get<uint64_t>(value), i != nullptr, upper == 'X' ? kind : 'D',
                         precision.value_or(0));
  }
  double v = AsDouble(value);
  switch (upper) {
    case 'F':
      return Fixed(v, precision.value_or(2));
    case 'N':
      return GroupThousands(Fixed(v, precision.value_or(2)));
    case 'P':
      return GroupThousands(Fixed(v * 100, precision.value_or(2))) + " %";
    case 'E': {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, kind == 'E' ? "%.*E" : "%.*e", precision.value_or(6), v);
      return buffer;
    }
    case 'G':
      return PlainForm(value);
    default:
      return {};
  }
}

}  // namespace

std::string FormatValue(const FormatArg& arg, std::string_view specifier) {
  const auto& value = arg.Get();
  if (specifier.empty() || std::holds_alternative<std::string>(value)) {
    return PlainForm(value);
  }
  char kind = specifier[0];
  bool letter = (kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z');
  if (letter) {
    std::optional<int> precision;
    if (specifier.size() > 1) {
      precision = ParseInt(specifier.substr(1));
      if (!precision || *precision < 0 || *precision > 99) {
        // Letters without a valid precision are read as a pattern with a unit: 5 under "km" is
        // "5km".
        return Custom(AsDouble(value), specifier);
      }
    }
    std::string out = Standard(value, kind, precision);
    return out.empty() ? Custom(AsDouble(value), specifier) : out;
  }
  return Custom(AsDouble(value), specifier);
}

std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args) {
  return FormatList(pattern, args.data(), args.size());
}

std::string FormatList(std::string_view pattern, const FormatArg* args, size_t count) {
  std::string out;
  out.reserve(pattern.size() + 16);
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // Doubled braces are tested first, so "{{0}}" gives "{0}" and reads no argument.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      auto placeholder = ParsePlaceholder(pattern, i);
      if (placeholder && placeholder->index < count) {
        std::string text = FormatValue(args[placeholder->index], placeholder->specifier);
        // The width is a minimum counted in bytes, and longer text is not cut. A negative
        // alignment pads on the right: 2.5 under "{0,-6:F1}" gets three spaces after it.
        size_t width = static_cast<size_t>(std::abs(placeholder->alignment));
        if (text.size() < width) {
          std::string pad(width - text.size(), ' ');
          text = placeholder->alignment < 0 ? text + pad : pad + text;
        }
        out += text;
        i = placeholder->end;
        continue;
      }
    }
    // After a failed placeholder only its opening brace is copied, so a good one further on is
    // still found: "{x {0}" with 5 gives "{x 5".
    out += c;
    ++i;
  }
  return out;
}

}  // namespace lumo
