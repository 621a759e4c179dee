#pragma once

// Composite formatting: "{0}", "{1:D2}", "{0,-6:F1}", with "{{" and "}}" for braces.
//
// Texts from tables carry these placeholders, and tables are data, so formatting never throws: a placeholder
// whose index has no argument, or that does not parse, is copied as it stands.
//
// Number formats: D (zero-padded integer), F (fixed decimals), N (thousands separators), P (percent),
// X and x (hexadecimal), E (exponent), G or none (shortest), and custom patterns such as "0.00" or "#,##0".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumo {

class FormatArg {
 public:
  using Value = std::variant<int64_t, uint64_t, double, std::string>;

  template <class T>
    requires std::is_integral_v<T> && std::is_signed_v<T> && (!std::is_same_v<T, bool>)
  FormatArg(T v) : value_(static_cast<int64_t>(v)) {}  // NOLINT(google-explicit-constructor)
  template <class T>
    requires std::is_integral_v<T> && std::is_unsigned_v<T> && (!std::is_same_v<T, bool>)
  FormatArg(T v) : value_(static_cast<uint64_t>(v)) {}              // NOLINT(google-explicit-constructor)
  FormatArg(bool v) : value_(std::string(v ? "True" : "False")) {}  // NOLINT(google-explicit-constructor)
  FormatArg(double v) : value_(v) {}                                // NOLINT(google-explicit-constructor)
  FormatArg(float v) : value_(static_cast<double>(v)) {}            // NOLINT(google-explicit-constructor)
  FormatArg(std::string v) : value_(std::move(v)) {}                // NOLINT(google-explicit-constructor)
  FormatArg(std::string_view v) : value_(std::string(v)) {}         // NOLINT(google-explicit-constructor)
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}     // NOLINT(google-explicit-constructor)

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

// Formats one value with a format specifier such as "D2" or "0.0"; an empty one gives the plain form.
std::string FormatValue(const FormatArg& arg, std::string_view specifier);

std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args);
// The same over the `count` arguments at `args`.
std::string FormatList(std::string_view pattern, const FormatArg* args, size_t count);

// The arguments go into an array on the stack rather than a vector: a call costs its own conversions and no copy
// of the list, and the list's code is not made again in every source that formats.
template <class... Args>
std::string Format(std::string_view pattern, Args&&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatList(pattern, nullptr, 0);
  } else {
    const FormatArg list[] = {FormatArg(std::forward<Args>(args))...};
    return FormatList(pattern, list, sizeof...(Args));
  }
}

}  // namespace lumo
