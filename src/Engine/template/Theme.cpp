/*
 * Turns a colour written in a template, either a theme word or hex digits after `#`, into a Color,
 * and gives no value for any other text.
 */
#include "Engine/template/Theme.h"

#include <charconv>
#include <map>
#include <string>

#include "Engine/template/ComponentRegistry.h"

namespace engine::tpl {

std::optional<Color> ParseThemeColour(std::string_view text) {
  static const std::map<std::string, Color, std::less<>> named = {
      {"ink", theme::kInk},     {"jade", theme::kJade},   {"gold", theme::kGold},   {"paper", theme::kPaper},
      {"panel", theme::kPanel}, {"red", theme::kRed},     {"grey", theme::kGrey},   {"brown", theme::kBrown},
      {"white", colors::White}, {"black", colors::Black}, {"clear", colors::Clear},
  };
  if (auto found = named.find(text); found != named.end()) {
    return found->second;
  }
  if (text.size() != 7 && text.size() != 9) {
    return std::nullopt;
  }
  if (text[0] != '#') {
    return std::nullopt;
  }
  uint32_t value = 0;
  // Eight hex digits just fill 32 bits, so nothing overflows. The end test refuses `#12345g`,
  // where reading stops early.
  auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  if (text.size() == 7) {
    return ColorFromRgb(value);
  }
  // The last two digits are the alpha: `#ff000080` gives ff0000 and 128 / 255, about 0.5.
  Color c = ColorFromRgb(value >> 8);
  c.a = static_cast<float>(value & 0xFF) / 255.0f;
  return c;
}

}  // namespace engine::tpl
