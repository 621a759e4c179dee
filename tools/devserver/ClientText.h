#pragma once

// The texts that players send, checked where they arrive: a role's name follows the rules the client's name check
// gives and is refused otherwise, and a free text (a chat message, a signature) is made valid UTF-8 before it is kept
// or passed on, so that the store's JSON and the other players' clients only ever meet valid text.

#include <cstdint>
#include <string>
#include <string_view>

namespace devserver {

// The length of a role name as the client counts it against its longest (`RoleNameMaxLen`): ASCII characters but
// "?" count one, the others two.
int32_t NameLength(std::string_view name);

// The refusal of a role name by the rules every name follows, or 0: empty; not valid UTF-8 or holding a control
// character (a NUL, a line break); longer than the client allows.
int32_t NameRuleRefusal(std::string_view name);

// The text with each byte that is not part of valid UTF-8 replaced by U+FFFD, as the client shows it.
std::string ValidText(std::string_view text);

}  // namespace devserver
