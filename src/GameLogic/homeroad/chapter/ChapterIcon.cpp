/*
 * Returns a reference into the chapter's own IconName list; a negative variant index also falls
 * back to entry 0, so the list needs at least one entry.
 */
#include "GameLogic/homeroad/chapter/ChapterIcon.h"

#include "GameLogic/combat/battle/core/BattleSys.h"

namespace LumoGame {

const std::string& ChapterIconName(const ResDef::ChapterConfig& chapter) {
  const auto& icons = chapter.IconName;
  const int32_t variant = BattleSys::Instance().GetPackageMapResIndex();
  return variant >= 0 && variant < static_cast<int32_t>(icons.size()) ? icons[variant] : icons[0];
}

}  // namespace LumoGame
