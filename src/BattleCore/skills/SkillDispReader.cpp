/*
 * Parses skill display JSON; TryRead runs Read itself and turns only SkillDataError into null and
 * a message, so other exceptions still reach the caller.
 */
#include "BattleCore/skills/SkillDispReader.h"

#include "BattleCore/skills/SkillDataReader.h"

namespace BattleCore {

std::shared_ptr<SkillDispData> SkillDispReader::Read(std::string_view json) {
  return skill_data::ReadDocument<SkillDispData>(json, "SkillDispData");
}

std::shared_ptr<SkillDispData> SkillDispReader::TryRead(std::string_view json, std::string& error) {
  try {
    return Read(json);
  } catch (const SkillDataError& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace BattleCore
