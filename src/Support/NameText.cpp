#include "Support/NameText.h"

#include <algorithm>
#include <iterator>

#include "Support/Utf8.h"

namespace lumo::names {

namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// The format characters and the other characters ignored by default, in order.
constexpr Range kHidden[] = {
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x0600, 0x0605},    // Arabic number signs
    {0x061C, 0x061C},    // Arabic letter mark
    {0x06DD, 0x06DD},    // Arabic end of ayah
    {0x070F, 0x070F},    // Syriac abbreviation mark
    {0x0890, 0x0891},    // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Arabic disputed end of ayah
    {0x115F, 0x1160},    // Hangul fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space, non-joiner and joiner; left-to-right and right-to-left marks
    {0x202A, 0x202E},    // bidirectional embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, bidirectional isolates, deprecated format characters
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero-width no-break space, the byte order mark
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},    // unassigned specials and the interlinear annotation characters
    {0x110BD, 0x110BD},  // Kaithi number sign
    {0x110CD, 0x110CD},  // Kaithi number sign above
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0000, 0xE0FFF},  // tags and the variation selectors supplement
};

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

bool IsHidden(char32_t c) {
  auto range = std::upper_bound(std::begin(kHidden), std::end(kHidden), c,
                                [](char32_t value, const Range& r) { return value < r.first; });
  return range != std::begin(kHidden) && c <= std::prev(range)->last;
}

}  // namespace

int32_t CountedLength(std::string_view name) {
  int32_t length = 0;
  for (char32_t c : utf8::ToUtf32(name)) length += (c < 0x80 && c != U'?') ? 1 : 2;
  return length;
}

bool ShowsEveryCharacter(std::string_view name) {
  if (!utf8::IsValid(name)) return false;
  return std::ranges::none_of(utf8::ToUtf32(name), [](char32_t c) { return IsControl(c) || IsHidden(c); });
}

}  // namespace lumo::names
