#pragma once

// Asks at start for the shader variants that effects would otherwise prepare the first time they are drawn, so
// that the first dissolve of a battle does not stall a frame.

#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame {

// A named set of shader variants that can be prepared on request. The engine's renderer draws batched
// textured triangles without programmable stages, so preparing one only marks it ready.
class ShaderVariantCollection : public ResourceAsset {
 public:
  explicit ShaderVariantCollection(std::vector<std::string> variants) : m_variants(std::move(variants)) {}
  void WarmUp() { m_warmedUp = true; }
  bool IsWarmedUp() const { return m_warmedUp; }
  const std::vector<std::string>& Variants() const { return m_variants; }

 private:
  std::vector<std::string> m_variants;
  bool m_warmedUp = false;
};

class ShaderVariantPreloadMgr : public BaseLogicSys<ShaderVariantPreloadMgr> {
 public:
  static constexpr const char* kFolder = "Shaders/VariantCollection/";

  // Always true: a missing collection only means those variants are prepared on first use.
  bool OnInit() override;
  void LoadShaderVariantCollection();
  // The one handler of every request: warms up what arrived when it is a variant collection.
  static void OnCollectionLoaded(const AssetPtr& asset);

 private:
  std::vector<std::string> m_namePaths{"Dissolve"};
};

}  // namespace LumoGame
