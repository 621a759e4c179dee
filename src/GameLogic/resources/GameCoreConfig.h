#pragma once

// The resource layer's core switches, with their defaults.

namespace LumoGame {

struct GameCoreConfig {
  static inline bool UseAssetBundle = false;  // assets come from bundles; the first scene sets it
  static inline int PersistCachePoolCount = 30;
  static inline int ResourceMaxAsyncLoadNum = 5;
};

}  // namespace LumoGame
