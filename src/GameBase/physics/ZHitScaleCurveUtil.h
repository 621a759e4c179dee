#pragma once

// Hit-scale curves of the battle presentation, loaded by path through the implementation installed at start.

#include <memory>
#include <string>

#include "Engine/tween/Curve.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// The authored asset: one curve.
struct HitScaleCurveData {
  engine::AnimationCurve m_curve;
};

class IHitScaleCurveData {
 public:
  virtual ~IHitScaleCurveData() = default;
  // Null once the asset is gone.
  virtual const engine::AnimationCurve* GetAnimationCurve() const = 0;
};

class ZavHitScaleCurveData : public IHitScaleCurveData {
 public:
  explicit ZavHitScaleCurveData(std::weak_ptr<const HitScaleCurveData> data) : m_curveData(std::move(data)) {}
  const engine::AnimationCurve* GetAnimationCurve() const override {
    auto data = m_curveData.lock();
    return data ? &data->m_curve : nullptr;
  }

 private:
  // The resource layer owns the asset; an unloaded asset leaves this empty.
  std::weak_ptr<const HitScaleCurveData> m_curveData;
};

class IHitScaleCurveUtil {
 public:
  virtual ~IHitScaleCurveUtil() = default;
  virtual std::shared_ptr<IHitScaleCurveData> GetHitScaleCurveData(const std::string& path) = 0;
};

class ZHitScaleCurveUtil : public BaseClsTemplate<IHitScaleCurveUtil> {
 public:
  static std::shared_ptr<IHitScaleCurveData> GetHitScaleCurveData(const std::string& configPath) {
    return m_imp ? m_imp->GetHitScaleCurveData(configPath) : nullptr;
  }
};

}  // namespace LumoGame
