#pragma once

// The texts that players send, checked where they arrive: a role's name follows the rules the client's name check
// gives and is refused otherwise, and a free text (a chat message, a signature) is made valid UTF-8 before it is kept
// or passed on, so that the store's JSON and the other players' clients only ever meet valid text.

#include <cstdint>
#include <string>
#include <string_view>

namespace devserver {

// The refusal of a role name, already trimmed (`engine::names::Trim`), by the rule the client's name check keeps,
// or 0: empty; a character that does not show as itself or a mark with nothing to sit on, or a name kept for the
// game's own messages; longer than the client allows (`RoleNameMaxLen`, counted as the client counts it).
int32_t NameRuleRefusal(std::string_view name);

class GameService;

// A role's name is the one field of the request `cmd` (a creation or a rename) that can keep it from decoding: one
// longer than the protocol's room is refused as too long, one without its terminating zero byte, or whose length
// runs past the package, as not allowed.
void RefuseUndecodableName(GameService& service, uint16_t cmd);

// The text with each byte that is not part of valid UTF-8 replaced by U+FFFD, as the client shows it.
std::string ValidText(std::string_view text);

}  // namespace devserver
