#pragma once

// The one rule for the names players give their roles, kept by the client, which checks a name before it sends it,
// and by the server, which refuses what the client should have refused and keeps each name one role's.

#include <cstdint>
#include <string>
#include <string_view>

namespace lumo::names {

// Why a name is refused; each has its own text on both sides.
enum class NameFault {
  kNone,
  kEmpty,
  kNotAllowed,  // a character that does not show as itself, nothing for a mark to sit on, or a reserved name
  kTooLong,
};

// The name without the blanks at either end: white space of every kind and the braille blank, which is drawn as
// one. A name typed as blanks trims to nothing.
std::string_view Trim(std::string_view name);

// The first rule that a trimmed name breaks: it is empty; it does not show every character as itself
// (`ShowsEveryCharacter`) or holds a combining mark with no letter before it to sit on; it counts more than
// `maxLength` (`CountedLength`); or it holds a name kept for the game's own messages ("GM", "Admin", "System") as a
// word of its own, in any width or case.
NameFault Check(std::string_view name, int32_t maxLength);

// The length of a name as it is counted against the longest a name may be: ASCII characters but "?" count one, the
// others two.
int32_t CountedLength(std::string_view name);

// Whether the name is valid UTF-8 and every character of it shows as itself: no control character (C0, C1, delete,
// the line and paragraph separators) and no character that is drawn as nothing or changes how the others are drawn
// (a format character such as a bidirectional control or a zero-width character, or another character that is
// ignored by default, such as a variation selector or a Hangul filler). A name with one of them could look like
// another's or like none.
bool ShowsEveryCharacter(std::string_view name);

// The form in which two names that read alike are one name: fullwidth forms as their ASCII letters, Latin letters
// in lower case and with their accents apart (so "Renée" typed with its "é" or with "e" and a combining accent is
// one name), and each run of blanks as one space.
std::string ComparedForm(std::string_view name);

}  // namespace lumo::names
