/*
 * Checks each battle file by parsing it, then copies its text unchanged to the output under its
 * bare file name. Accepts and Check share IsJsonIn, so what the step takes and how it is checked
 * follow the same two folders.
 */
#include "steps/BattleStep.h"

#include "BattleCore/levels/config/LevelDataReader.h"
#include "BattleCore/skills/SkillDispReader.h"
#include "BattleCore/skills/SkillJson.h"
#include "Engine/content/ContentError.h"

namespace lumo::content {

namespace {

constexpr std::string_view kTimelines = "battle/SkillDisp/";
constexpr std::string_view kLevels = "battle/levels/";

bool IsJsonIn(const std::string& relative, std::string_view folder) {
  // The last test takes direct children only: "battle/levels/a.json" passes,
  // "battle/levels/x/a.json" does not.
  return relative.starts_with(folder) && relative.ends_with(".json") &&
         relative.find('/', folder.size()) == std::string::npos;
}

void Check(const engine::content::SourceFile& file, const std::string& text) {
  if (IsJsonIn(file.relative, kTimelines)) {
    std::string error;
    if (!BattleCore::SkillDispReader::TryRead(text, error)) {
      throw engine::content::ContentError(file.relative, 0, "not a skill timeline: " + error);
    }
    return;
  }
  // Accepts lets in two folders only, so what is not a timeline is read as a level.
  try {
    if (!BattleCore::ReadLevelData(text, file.relative)) {
      throw engine::content::ContentError(file.relative, 0, "not a level file");
    }
  } catch (const BattleCore::SkillDataError& error) {
    throw engine::content::ContentError(file.relative, 0, std::string("not a level file: ") + error.what());
  }
}

}  // namespace

bool BattleStep::Accepts(const std::string& relative) const {
  return IsJsonIn(relative, kTimelines) || IsJsonIn(relative, kLevels);
}

void BattleStep::Run(const engine::content::StepJob& job) const {
  for (const engine::content::SourceFile& file : job.inputs) {
    const std::string text = engine::content::ReadSource(file);
    // Checked before the write, so a bad file is not copied.
    Check(file, text);
    const std::string name = file.relative.substr(file.relative.rfind('/') + 1);
    engine::content::WriteOutput(job.outDir / name, text.data(), text.size());
  }
}

}  // namespace lumo::content
