#pragma once

// Collects every resource a level will need before its battle starts (object templates, sounds, buff effects,
// models and their parts, player animation controllers) and preloads them, so that nothing loads in mid-fight.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"

namespace BattleCore {
struct PlayerCreateParam;
struct StartLevelParam;
}  // namespace BattleCore

namespace LumoGame {

class BattleCorePreCache {
 public:
  static constexpr const char* kPreloadGroup = "ZAV_Preload4Level";

  void CollectPreloadList(const BattleCore::StartLevelParam& start);
  void AddPreloadList(const std::string& path);
  void SyncPreloadAsset();
  engine::Task PreloadWebGLAssetBundle();
  static void AddPreloadAsset(const std::string& path);
  void CollectSceneObstaclePreload(const std::vector<uint32_t>& ids);
  void CollectHeroAnimator(const BattleCore::StartLevelParam& start);
  static std::string GetAnimatorPath(const BattleCore::PlayerCreateParam& player);

  const std::vector<std::string>& PreloadList() const { return m_preloadList; }
  const std::vector<uint32_t>& ObstacleList() const { return m_obstacleList; }

 private:
  std::vector<std::string> m_preloadList;
  std::vector<uint32_t> m_obstacleList;
};

}  // namespace LumoGame
