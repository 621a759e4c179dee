#pragma once

// Loads a hit-scale curve asset synchronously by path, each call anew; the battle's curve manager keeps one per
// path.

#include <functional>

#include "GameBase/physics/ZHitScaleCurveUtil.h"

namespace LumoGame {

class HitScaleCurveUtilImp : public IHitScaleCurveUtil {
 public:
  using Loader = std::function<std::shared_ptr<const HitScaleCurveData>(const std::string&)>;
  // The resource layer's synchronous asset load.
  explicit HitScaleCurveUtilImp(Loader load) : m_load(std::move(load)) {}

  std::shared_ptr<IHitScaleCurveData> GetHitScaleCurveData(const std::string& path) override {
    auto asset = m_load ? m_load(path) : nullptr;
    return asset ? std::make_shared<ZavHitScaleCurveData>(asset) : nullptr;
  }

 private:
  Loader m_load;
};

}  // namespace LumoGame
