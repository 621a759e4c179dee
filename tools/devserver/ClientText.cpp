/*
 * Checks role names and repairs free text, working on code points instead of bytes.
 * NameRuleRefusal returns the first rule broken, as a client text id, or 0.
 */
#include "devserver/ClientText.h"

#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Utf8.h"
#include "devserver/ClientTables.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t Err(TextDefine id) { return static_cast<int32_t>(id); }

// The C0 and C1 controls, delete and the two line breaks of Unicode: none of them has a place in a name.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

bool IsUsableName(std::string_view name) {
  // Has to precede the conversion, which replaces bad bytes and would hide them from the loop.
  if (!lumo::utf8::IsValid(name)) return false;
  for (char32_t c : lumo::utf8::ToUtf32(name)) {
    if (IsControl(c)) return false;
  }
  return true;
}

}  // namespace

int32_t NameLength(std::string_view name) {
  int32_t length = 0;
  // "Ab?" counts 1 + 1 + 2 = 4, as much as two Chinese characters.
  for (char32_t c : lumo::utf8::ToUtf32(name)) length += (c < 0x80 && c != U'?') ? 1 : 2;
  return length;
}

int32_t NameRuleRefusal(std::string_view name) {
  if (name.empty()) return Err(TextDefine::ID_TIPS_PLS_ENTER_NAME);
  if (!IsUsableName(name)) return Err(TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN);
  const auto* longest = FindRow<ResDef::FuncParamConfig>(
      [](const auto& row) { return row.FuncID == static_cast<int32_t>(ResDef::FuncIdDef::RoleNameMaxLen); });
  // Without a row for the limit, any length passes.
  if (longest != nullptr && NameLength(name) > static_cast<int32_t>(longest->FuncVal)) {
    return Err(TextDefine::ID_TIPS_EXCEED_MAX_ROLE_NAME_LEN);
  }
  return 0;
}

// The round trip does the repair; valid text comes back unchanged.
std::string ValidText(std::string_view text) { return lumo::utf8::FromUtf32(lumo::utf8::ToUtf32(text)); }

}  // namespace devserver
