#pragma once

// The one rule for the names players give their roles, kept by the client, which checks a name before it sends it,
// and by the server, which refuses what the client should have refused and keeps each name one role's.

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::names {

// Why a name is refused; each has its own text on both sides.
enum class NameFault {
  kNone,
  kEmpty,
  kNotAllowed,  // a character not drawn as itself, a mark on nothing, or a reserved name
  kTooLong,
};

// The name without the blanks at either end: white space of every kind and the braille blank, which is drawn as
// one. A name typed as blanks trims to nothing.
std::string_view Trim(std::string_view name);

// The first rule that a trimmed name breaks: it is empty; it holds a character that a name may not
// (`CharactersAllowed`); it counts more than `maxLength` (`CountedLength`); or it holds, as a word of its own, a
// word that reads as a name kept for the game's own messages ("GM", "Admin", "System"): in any width, case or style
// of letters, or in letters of other scripts that look like them. A word is set apart by blanks, by punctuation of any
// script or by what reads as ASCII punctuation, and by the characters of a script written without spaces ("GM小明").
NameFault Check(std::string_view name, int32_t maxLength);

// The length of a name as it is counted against the longest a name may be, in its composed form (a letter typed
// with a combining accent counts as the one accented letter that it reads as): ASCII characters but "?" count one,
// the others two.
int32_t CountedLength(std::string_view name);

// Whether the name's characters are those a name may hold, by their Unicode properties: it is valid UTF-8; every
// character is drawn as one of its own (`unicode::IsDrawnAsItself`: no control, format, private-use, unassigned or
// noncharacter code point, no character ignored by default such as a variation selector or a Hangul filler, and no
// stand-in for a missing character), since a name with one could look like another's or like none; and every
// combining mark sits on a base character, a letter, digit, sign or symbol before it or a mark on one, never at the
// start or on a blank. An emoji sequence counts as its emoji, with its variation selector, joiners and tags. Account
// names follow this part of a role name's rule too, since a name of marks alone shows as nothing that tells it apart.
bool CharactersAllowed(std::string_view name);

// The forms in which two names that read alike meet, each run of blanks in them as one space: the skeleton of the
// name folded (its compatibility form in small letters: fullwidth, ligatures, styled letters, capitals and
// composed or decomposed accents are one name, and so are letters of other scripts that look alike in small
// letters), and the skeleton of the name as it is written, in its compatibility form, for the letters that look
// alike only as capitals (the Cyrillic "В" of "Воss" and the Latin "B" of "Boss").
struct ComparedForm {
  std::string folded;
  std::string written;
};
ComparedForm Compared(std::string_view name);

// Two names read alike when either of their forms is one.
bool ReadAlike(const ComparedForm& a, const ComparedForm& b);
bool ReadAlike(std::string_view a, std::string_view b);

}  // namespace engine::names
