#pragma once

// Hit-scale curves as a kind of asset: the resource layer reads a ".curve" file or bundle entry into one. The loaded
// curves stay here, keyed by path, until they are unloaded; the battle presentation's curve utility holds them only
// weakly, so an unloaded curve reads as gone.

#include <map>
#include <memory>
#include <string>

#include "GameBase/physics/ZHitScaleCurveUtil.h"
#include "ZavGameLib/resources/ResourceAsset.h"

namespace LumoGame {

class HitScaleCurveAsset : public ZavGame::ResourceAsset, public HitScaleCurveData {};

class HitScaleCurveAssets {
 public:
  // Adds the kind to the resource layer's kinds; later calls change nothing.
  static void Register();
  // The synchronous load behind the curve utility; null when the path holds no curve.
  static std::shared_ptr<const HitScaleCurveData> Load(const std::string& path);
  static void UnloadAll() { Loaded().clear(); }

 private:
  static std::map<std::string, std::shared_ptr<HitScaleCurveAsset>>& Loaded();
};

}  // namespace LumoGame
