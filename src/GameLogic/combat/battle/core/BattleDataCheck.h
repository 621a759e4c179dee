#pragma once

// What a level and its players need of the battle data, walked once for two uses: the pre-cache collects the
// resources it names, and the battle session refuses to start a level when any of its files or rows cannot be
// loaded (a level without its skill timelines would run with hits of 0, without its level file with no map).

#include <string>
#include <vector>

namespace BattleCore {
class BattleCacheMetaData;
struct StartLevelParam;
}  // namespace BattleCore

namespace LumoGame {

class BattleDataCheck {
 public:
  // The level's monsters and each player's weapon, moves and skills, into `meta`; inside a collection of the
  // kernel's cache helper.
  static void CollectMeta(const BattleCore::StartLevelParam& start, BattleCore::BattleCacheMetaData& meta);
  // The files and rows of the level and its players that cannot be loaded, each once: "levels/meadow.json",
  // "SkillDisp/4001.json", "MonsterCfg 30001".
  static std::vector<std::string> FindMissing(const BattleCore::StartLevelParam& start);
};

}  // namespace LumoGame
