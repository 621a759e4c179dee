#pragma once

// Reads the level data of one map piece from its JSON file: the same model as authored skill data, so absent
// fields keep their defaults, unknown fields and wrong kinds are errors naming the field's path, and decimals go
// straight to FP. Hosts, the development server and tools share this one reader.

#include <memory>
#include <string>
#include <string_view>

namespace BattleCore {

class LevelData;

// Throws SkillDataError naming the file and the field.
std::shared_ptr<LevelData> ReadLevelData(std::string_view json, const std::string& fileName);

}  // namespace BattleCore
