#include "Engine/text/NameText.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "Engine/text/Unicode.h"
#include "Support/Utf8.h"

namespace engine::names {

namespace utf8 = lumo::utf8;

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

// The trimmed name with each run of blanks as one space.
std::string Collapsed(std::string_view name) {
  std::string collapsed;
  bool blank = false;
  for (char32_t c : utf8::ToUtf32(Trim(name))) {
    if (IsBlank(c)) {
      blank = true;
      continue;
    }
    if (blank) collapsed += ' ';
    blank = false;
    utf8::Append(collapsed, c);
  }
  return collapsed;
}

// Kept for the game's own messages, and so no role's name, as each is written: in small letters, with a capital and
// in capitals, since a letter of another script may look like a Latin one only as a capital.
const std::vector<ComparedForm>& ReservedNames() {
  static const std::vector<ComparedForm> forms = [] {
    std::vector<ComparedForm> made;
    for (std::string_view name : {"gm", "Gm", "GM", "admin", "Admin", "ADMIN", "system", "System", "SYSTEM"}) {
      made.push_back(Compared(name));
    }
    return made;
  }();
  return forms;
}

bool IsAsciiPunctuation(char c) { return static_cast<unsigned char>(c) < 0x80 && std::ispunct(c) != 0; }

// What sets a word of a name apart: a blank; punctuation, of any script or width; a character that reads as ASCII
// punctuation (a hyphen, an en dash or a minus sign reads as "-"); and a character of a script written without
// spaces, beside which a word of another script stands apart ("GM小明" reads as "GM 小明").
bool SetsWordsApart(char32_t c) {
  if (c < 0x80) return c == U' ' || IsAsciiPunctuation(static_cast<char>(c));
  if (unicode::IsPunctuation(c) || unicode::IsOfAnUnspacedScript(c)) return true;
  std::string one;
  utf8::Append(one, c);
  const std::string skeleton = unicode::Skeleton(one);
  return !skeleton.empty() && std::ranges::all_of(skeleton, IsAsciiPunctuation);
}

bool IsReservedName(std::string_view word) {
  const ComparedForm compared = Compared(word);
  return std::ranges::any_of(ReservedNames(), [&](const ComparedForm& r) { return ReadAlike(compared, r); });
}

// A reserved name counts as a word of its own, between the name's ends and what sets words apart: "GM Lin",
// "Admin_Crane" and "【GM】小明" are refused, and "Sigmund" and "Enigma", which only hold the letters, are not.
bool HoldsReservedName(std::string_view name) {
  std::string word;
  for (char32_t c : utf8::ToUtf32(unicode::Compatible(Collapsed(name)))) {
    if (!SetsWordsApart(c)) {
      utf8::Append(word, c);
      continue;
    }
    if (IsReservedName(word)) return true;
    word.clear();
  }
  return IsReservedName(word);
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
  if (!CharactersAllowed(name)) return NameFault::kNotAllowed;
  if (maxLength > 0 && CountedLength(name) > maxLength) return NameFault::kTooLong;  // a limit of 0 is none
  if (HoldsReservedName(name)) return NameFault::kNotAllowed;
  return NameFault::kNone;
}

int32_t CountedLength(std::string_view name) {
  int32_t length = 0;
  for (char32_t c : utf8::ToUtf32(unicode::Composed(name))) length += (c < 0x80 && c != U'?') ? 1 : 2;
  return length;
}

bool ShowsEveryCharacter(std::string_view name) {
  if (!utf8::IsValid(name)) return false;
  return std::ranges::none_of(utf8::ToUtf32(name), [](char32_t c) { return IsControl(c) || InRanges(kHidden, c); });
}

bool CharactersAllowed(std::string_view name) { return ShowsEveryCharacter(name) && !HasMarkOnNothing(name); }

ComparedForm Compared(std::string_view name) {
  const std::string collapsed = Collapsed(name);
  return {unicode::Skeleton(unicode::Folded(collapsed)), unicode::Skeleton(unicode::Compatible(collapsed))};
}

bool ReadAlike(const ComparedForm& a, const ComparedForm& b) { return a.folded == b.folded || a.written == b.written; }

bool ReadAlike(std::string_view a, std::string_view b) { return ReadAlike(Compared(a), Compared(b)); }

}  // namespace engine::names
