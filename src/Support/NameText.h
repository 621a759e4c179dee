#pragma once

// The one rule for the names players give their roles, kept by the client, which checks a name before it sends it,
// and by the server, which refuses what the client should have refused.

#include <cstdint>
#include <string_view>

namespace lumo::names {

// The length of a name as it is counted against the longest a name may be: ASCII characters but "?" count one, the
// others two.
int32_t CountedLength(std::string_view name);

// Whether the name is valid UTF-8 and every character of it shows as itself: no control character (C0, C1, delete,
// the line and paragraph separators) and no character that is drawn as nothing or changes how the others are drawn
// (a format character such as a bidirectional control or a zero-width character, or another character that is
// ignored by default, such as a variation selector or a Hangul filler). A name with one of them could look like
// another's or like none.
bool ShowsEveryCharacter(std::string_view name);

}  // namespace lumo::names
