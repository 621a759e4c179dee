#include "Engine/text/NameText.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "Engine/text/Unicode.h"
#include "Support/Utf8.h"

namespace engine::names {

namespace utf8 = lumo::utf8;

namespace {

// The braille blank is no white space to Unicode, but it is drawn as an empty cell: a name of it shows nothing.
constexpr char32_t kBrailleBlank = 0x2800;

bool IsBlank(char32_t c) { return unicode::IsWhiteSpace(c) || c == kBrailleBlank; }

// Whether each character of one grapheme shows as itself, and each combining mark in it sits on a base character:
// a letter, digit, sign or symbol before it, or a mark on one, as in a combining sequence; never the start of the
// name, nor a blank. `onBase` carries over from the grapheme before.
bool ShowsAsItself(std::string_view grapheme, bool& onBase) {
  for (char32_t c : utf8::ToUtf32(grapheme)) {
    if (!unicode::IsDrawnAsItself(c)) return false;
    if (unicode::IsCombiningMark(c)) {
      if (!onBase) return false;
      continue;
    }
    onBase = !IsBlank(c);
  }
  return true;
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

// An emoji sequence shows as its emoji, though its variation selector, joiners and tags are drawn as nothing on
// their own.
bool CharactersAllowed(std::string_view name) {
  if (!utf8::IsValid(name)) return false;
  bool onBase = false;
  for (std::string_view grapheme : unicode::Graphemes(name)) {
    if (unicode::IsEmoji(grapheme)) {
      onBase = true;
      continue;
    }
    if (!ShowsAsItself(grapheme, onBase)) return false;
  }
  return true;
}

ComparedForm Compared(std::string_view name) {
  const std::string collapsed = Collapsed(name);
  return {unicode::Skeleton(unicode::Folded(collapsed)), unicode::Skeleton(unicode::Compatible(collapsed))};
}

bool ReadAlike(const ComparedForm& a, const ComparedForm& b) { return a.folded == b.folded || a.written == b.written; }

bool ReadAlike(std::string_view a, std::string_view b) { return ReadAlike(Compared(a), Compared(b)); }

}  // namespace engine::names
