#include "Support/NameText.h"

#include <algorithm>
#include <cctype>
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

// What is drawn as an empty space: the white space of every kind, the line controls among it, and the braille
// blank, which is no white space but looks like one.
constexpr Range kBlank[] = {
    {0x0009, 0x000D},  // tab and the line ends
    {0x0020, 0x0020},  // space
    {0x0085, 0x0085},  // next line
    {0x00A0, 0x00A0},  // no-break space
    {0x1680, 0x1680},  // Ogham space mark
    {0x2000, 0x200A},  // the typographic spaces, en quad to hair space
    {0x2028, 0x2029},  // line and paragraph separators
    {0x202F, 0x202F},  // narrow no-break space
    {0x205F, 0x205F},  // medium mathematical space
    {0x2800, 0x2800},  // braille pattern blank
    {0x3000, 0x3000},  // ideographic space
};

// The combining marks that any script may put on a letter. Alone, or after a blank, they are drawn on nothing.
// The marks of one script's own block (Thai vowels, Devanagari signs) are not listed: the fonts draw them with a
// placeholder of their own.
constexpr Range kCombining[] = {
    {0x0300, 0x036F},  // combining diacritical marks
    {0x0483, 0x0489},  // combining Cyrillic marks
    {0x1AB0, 0x1AFF},  // combining diacritical marks extended
    {0x1DC0, 0x1DFF},  // combining diacritical marks supplement
    {0x20D0, 0x20FF},  // combining marks for symbols
    {0xFE20, 0xFE2F},  // combining half marks
};

// Kept for the game's own messages, and so no role's name, in the form that names are compared in.
constexpr std::string_view kReserved[] = {"gm", "admin", "system"};

// A lower-case Latin letter with one accent, as its letter and the combining accent. The table holds every such
// letter of Latin-1 and Latin Extended-A, the accented letters that Western European and Central European names
// are written with; the Vietnamese letters of Latin Extended Additional, letters with two accents and the other
// scripts' letters are compared as they are typed.
struct Accented {
  char32_t letter;
  char base;
  char32_t accent;
};
constexpr Accented kAccented[] = {
    {0x00E0, 'a', 0x0300}, {0x00E1, 'a', 0x0301}, {0x00E2, 'a', 0x0302}, {0x00E3, 'a', 0x0303}, {0x00E4, 'a', 0x0308},
    {0x00E5, 'a', 0x030A}, {0x00E7, 'c', 0x0327}, {0x00E8, 'e', 0x0300}, {0x00E9, 'e', 0x0301}, {0x00EA, 'e', 0x0302},
    {0x00EB, 'e', 0x0308}, {0x00EC, 'i', 0x0300}, {0x00ED, 'i', 0x0301}, {0x00EE, 'i', 0x0302}, {0x00EF, 'i', 0x0308},
    {0x00F1, 'n', 0x0303}, {0x00F2, 'o', 0x0300}, {0x00F3, 'o', 0x0301}, {0x00F4, 'o', 0x0302}, {0x00F5, 'o', 0x0303},
    {0x00F6, 'o', 0x0308}, {0x00F9, 'u', 0x0300}, {0x00FA, 'u', 0x0301}, {0x00FB, 'u', 0x0302}, {0x00FC, 'u', 0x0308},
    {0x00FD, 'y', 0x0301}, {0x00FF, 'y', 0x0308}, {0x0101, 'a', 0x0304}, {0x0103, 'a', 0x0306}, {0x0105, 'a', 0x0328},
    {0x0107, 'c', 0x0301}, {0x0109, 'c', 0x0302}, {0x010B, 'c', 0x0307}, {0x010D, 'c', 0x030C}, {0x010F, 'd', 0x030C},
    {0x0113, 'e', 0x0304}, {0x0115, 'e', 0x0306}, {0x0117, 'e', 0x0307}, {0x0119, 'e', 0x0328}, {0x011B, 'e', 0x030C},
    {0x011D, 'g', 0x0302}, {0x011F, 'g', 0x0306}, {0x0121, 'g', 0x0307}, {0x0123, 'g', 0x0327}, {0x0125, 'h', 0x0302},
    {0x0129, 'i', 0x0303}, {0x012B, 'i', 0x0304}, {0x012D, 'i', 0x0306}, {0x012F, 'i', 0x0328}, {0x0135, 'j', 0x0302},
    {0x0137, 'k', 0x0327}, {0x013A, 'l', 0x0301}, {0x013C, 'l', 0x0327}, {0x013E, 'l', 0x030C}, {0x0144, 'n', 0x0301},
    {0x0146, 'n', 0x0327}, {0x0148, 'n', 0x030C}, {0x014D, 'o', 0x0304}, {0x014F, 'o', 0x0306}, {0x0151, 'o', 0x030B},
    {0x0155, 'r', 0x0301}, {0x0157, 'r', 0x0327}, {0x0159, 'r', 0x030C}, {0x015B, 's', 0x0301}, {0x015D, 's', 0x0302},
    {0x015F, 's', 0x0327}, {0x0161, 's', 0x030C}, {0x0163, 't', 0x0327}, {0x0165, 't', 0x030C}, {0x0169, 'u', 0x0303},
    {0x016B, 'u', 0x0304}, {0x016D, 'u', 0x0306}, {0x016F, 'u', 0x030A}, {0x0171, 'u', 0x030B}, {0x0173, 'u', 0x0328},
    {0x0175, 'w', 0x0302}, {0x0177, 'y', 0x0302}, {0x017A, 'z', 0x0301}, {0x017C, 'z', 0x0307}, {0x017E, 'z', 0x030C},
};

template <size_t N>
bool InRanges(const Range (&ranges)[N], char32_t c) {
  auto range = std::upper_bound(std::begin(ranges), std::end(ranges), c,
                                [](char32_t value, const Range& r) { return value < r.first; });
  return range != std::begin(ranges) && c <= std::prev(range)->last;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }
bool IsBlank(char32_t c) { return InRanges(kBlank, c); }

// A combining mark at the start, or after a blank, has no letter to sit on.
bool HasMarkOnNothing(std::string_view name) {
  bool afterLetter = false;
  for (char32_t c : utf8::ToUtf32(name)) {
    if (InRanges(kCombining, c) && !afterLetter) return true;
    afterLetter = !IsBlank(c);
  }
  return false;
}

// A reserved name counts as a word of its own, between the name's ends, blanks or ASCII punctuation: "GM Lin" and
// "Admin_Crane" are refused, and "Sigmund" and "Enigma", which only hold the letters, are not.
bool HoldsReservedName(std::string_view name) {
  const std::string form = ComparedForm(name);
  const auto apart = [](char c) { return std::ispunct(static_cast<unsigned char>(c)) != 0 || c == ' '; };
  for (size_t start = 0; start <= form.size();) {
    size_t end = start;
    while (end < form.size() && !apart(form[end])) ++end;
    const std::string_view word(form.data() + start, end - start);
    if (std::ranges::find(kReserved, word) != std::end(kReserved)) return true;
    start = end + 1;
  }
  return false;
}

// Lower case of the ASCII, Latin-1 and Latin Extended-A letters, whose capitals and small letters pair up by rule.
char32_t Lower(char32_t c) {
  const bool evenPairs = (c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177);
  const bool oddPairs = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
  if ((c >= 'A' && c <= 'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7)) return c + 0x20;
  if ((evenPairs && c % 2 == 0) || (oddPairs && c % 2 == 1)) return c + 1;
  if (c == 0x0178) return 0x00FF;  // Y with diaeresis
  return c;
}

void AppendCompared(std::string& form, char32_t c) {
  if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;  // the fullwidth forms of ASCII
  if (c == 0x0130) {                            // capital I with dot above: a small "i" that keeps its dot
    form += 'i';
    c = 0x0307;
  }
  c = Lower(c);
  auto accented = std::ranges::lower_bound(kAccented, c, {}, &Accented::letter);
  if (accented != std::end(kAccented) && accented->letter == c) {
    form += accented->base;
    c = accented->accent;
  }
  utf8::Append(form, c);
}

}  // namespace

std::string_view Trim(std::string_view name) {
  size_t begin = 0;
  for (size_t next = 0; begin < name.size() && IsBlank(utf8::Next(name, next));) begin = next;
  size_t end = begin;
  for (size_t pos = begin; pos < name.size();) {
    if (!IsBlank(utf8::Next(name, pos))) end = pos;
  }
  return name.substr(begin, end - begin);
}

NameFault Check(std::string_view name, int32_t maxLength) {
  if (name.empty()) return NameFault::kEmpty;
  if (!ShowsEveryCharacter(name) || HasMarkOnNothing(name)) return NameFault::kNotAllowed;
  if (maxLength > 0 && CountedLength(name) > maxLength) return NameFault::kTooLong;  // a limit of 0 is none
  if (HoldsReservedName(name)) return NameFault::kNotAllowed;
  return NameFault::kNone;
}

int32_t CountedLength(std::string_view name) {
  int32_t length = 0;
  for (char32_t c : utf8::ToUtf32(name)) length += (c < 0x80 && c != U'?') ? 1 : 2;
  return length;
}

bool ShowsEveryCharacter(std::string_view name) {
  if (!utf8::IsValid(name)) return false;
  return std::ranges::none_of(utf8::ToUtf32(name), [](char32_t c) { return IsControl(c) || InRanges(kHidden, c); });
}

std::string ComparedForm(std::string_view name) {
  std::string form;
  bool blank = false;
  for (char32_t c : utf8::ToUtf32(Trim(name))) {
    if (IsBlank(c)) {
      blank = true;
      continue;
    }
    if (blank) form += ' ';
    blank = false;
    AppendCompared(form, c);
  }
  return form;
}

}  // namespace lumo::names
