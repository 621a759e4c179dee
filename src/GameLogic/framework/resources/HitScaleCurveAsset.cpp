/*
 * Teaches the resource layer to read hit-scale curves and keeps those already loaded. Load looks
 * in its own map first, then registers the kind and asks XResource, whose reading comes back
 * through ReadHitScaleCurve.
 */
#include "GameLogic/framework/resources/HitScaleCurveAsset.h"

#include "ZavGameLib/resources/XResource.h"

namespace LumoGame {

namespace {

// The text form is the animation curve's: the curve kind reads it, and its keys move over.
ZavGame::AssetPtr ReadHitScaleCurve(const ZavGame::AssetSource& source) {
  const ZavGame::AssetKind* curveKind = ZavGame::AssetKinds::Default().Find(typeid(ZavGame::AnimCurveAsset));
  // Reading leans on the animation curve kind, so without it in the default kinds no hit-scale
  // curve can be read.
  if (!curveKind) return nullptr;
  auto curve = std::dynamic_pointer_cast<ZavGame::AnimCurveAsset>(curveKind->read(source));
  if (!curve) return nullptr;
  auto asset = std::make_shared<HitScaleCurveAsset>();
  asset->m_curve = std::move(curve->m_curve);
  return asset;
}

}  // namespace

void HitScaleCurveAssets::Register() {
  // A local static is initialised once by the language's rules, even if several threads arrive
  // together, so the kind is added a single time.
  static const bool registered = [] {
    ZavGame::AssetKinds::Default().Register(
        {typeid(HitScaleCurveAsset), ZavGame::AssetEntryType::kCurve, {".curve"}, &ReadHitScaleCurve});
    return true;
  }();
  (void)registered;
}

std::shared_ptr<const HitScaleCurveData> HitScaleCurveAssets::Load(const std::string& path) {
  auto& loaded = Loaded();
  if (auto it = loaded.find(path); it != loaded.end()) return it->second;
  // Must come before the load, so that Load also works if nobody has registered the kinds yet.
  Register();
  auto asset = ZavGame::XResource::LoadAsset<HitScaleCurveAsset>(path);
  // A failed load is not remembered, so the next call for that path tries again.
  if (asset) loaded.emplace(path, asset);
  return asset;
}

std::map<std::string, std::shared_ptr<HitScaleCurveAsset>>& HitScaleCurveAssets::Loaded() {
  static std::map<std::string, std::shared_ptr<HitScaleCurveAsset>> loaded;
  return loaded;
}

}  // namespace LumoGame
