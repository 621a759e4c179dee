/*
 * Maps the faults of a role name, whether found by the name check or while unpacking the request,
 * to text ids returned as plain numbers, 0 meaning accepted, and repairs free text instead of
 * refusing it.
 */
#include "devserver/frame/ClientText.h"

#include "Engine/text/NameText.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Utf8.h"
#include "ZavProtoBase/PbError.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t Err(TextDefine id) { return static_cast<int32_t>(id); }

}  // namespace

int32_t NameRuleRefusal(std::string_view name) {
  const auto* longest = FindRow<ResDef::FuncParamConfig>(
      [](const auto& row) { return row.FuncID == static_cast<int32_t>(ResDef::FuncIdDef::RoleNameMaxLen); });
  // Without a row for the length limit, the check is handed 0 as the limit.
  switch (engine::names::Check(name, longest != nullptr ? static_cast<int32_t>(longest->FuncVal) : 0)) {
    case engine::names::NameFault::kNone:
      return 0;
    case engine::names::NameFault::kEmpty:
      return Err(TextDefine::ID_TIPS_PLS_ENTER_NAME);
    case engine::names::NameFault::kNotAllowed:
      return Err(TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN);
    case engine::names::NameFault::kTooLong:
      return Err(TextDefine::ID_TIPS_EXCEED_MAX_ROLE_NAME_LEN);
  }
  // Reached only for a fault without a case above, which is thus refused rather than let through
  // as 0.
  return Err(TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN);
}

void RefuseUndecodableName(GameService& service, uint16_t cmd) {
  service.RefuseUndecodable(cmd, PbError::PB_ERR_STR_LEN_TOO_BIG, Err(TextDefine::ID_TIPS_EXCEED_MAX_ROLE_NAME_LEN));
  service.RefuseUndecodable(cmd, PbError::PB_ERR_INVALID_FORMAT, Err(TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN));
  // A length that runs past the package's end: the name has no terminator either.
  service.RefuseUndecodable(cmd, PbError::PB_ERR_STR_LEN_TOO_SMALL, Err(TextDefine::ID_TIPS_CHANGE_NAME_FORBIDDEN));
}

// Decoding puts U+FFFD in place of a bad byte and encoding writes it as three, so the text can
// grow: 61 FF 62 becomes 61 EF BF BD 62.
std::string ValidText(std::string_view text) { return lumo::utf8::FromUtf32(lumo::utf8::ToUtf32(text)); }

}  // namespace devserver
