#pragma once

// The mode records a level start may carry, from the start push to the level manager.

#include <memory>

namespace BattleCore {
struct GodTreeParam;
struct MysticalGrottoCsParam;
struct WorldBossParam;
struct WuGuanZhengBaParam;
struct WuJingParam;
}  // namespace BattleCore

namespace LumoGame {

// Each may be null.
struct LevelModeParams {
  std::shared_ptr<BattleCore::WuJingParam> wujingParam;
  std::shared_ptr<BattleCore::WorldBossParam> worldBossParam;
  std::shared_ptr<BattleCore::WuGuanZhengBaParam> wuGuanZhengBaParam;
  std::shared_ptr<BattleCore::MysticalGrottoCsParam> mysticalGrottoCsParam;
  std::shared_ptr<BattleCore::GodTreeParam> godTreeParam;
};

}  // namespace LumoGame
