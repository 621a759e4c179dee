#pragma once

// The one reader of skill display data, shared by the client, the development server and the tools.

#include <memory>
#include <string>
#include <string_view>

#include "BattleCore/skills/SkillDispData.h"

namespace BattleCore {

class SkillDispReader {
 public:
  // Reads one display document; throws SkillDataError naming the field or offset at fault.
  static std::shared_ptr<SkillDispData> Read(std::string_view json);
  // As Read, but returns null and sets error instead of throwing.
  static std::shared_ptr<SkillDispData> TryRead(std::string_view json, std::string& error);
};

}  // namespace BattleCore
