/*
 * Requests each listed variant collection asynchronously at init and warms it up when it arrives.
 */
#include "GameLogic/framework/foundation/ShaderVariantPreloadMgr.h"

#include <typeindex>

namespace LumoGame {

bool ShaderVariantPreloadMgr::OnInit() {
  LoadShaderVariantCollection();
  return true;
}

void ShaderVariantPreloadMgr::LoadShaderVariantCollection() {
  // The handler is static, so it needs no manager instance when a load completes.
  const IResources::OnAsset onLoaded = &ShaderVariantPreloadMgr::OnCollectionLoaded;
  for (const std::string& name : m_namePaths) {
    ZResources::LoadResourceAssetAsync(kFolder + name, typeid(ShaderVariantCollection), onLoaded);
  }
}

void ShaderVariantPreloadMgr::OnCollectionLoaded(const AssetPtr& asset) {
  // A null asset or one of another kind casts to null and is ignored.
  if (auto* collection = dynamic_cast<ShaderVariantCollection*>(asset.get())) collection->WarmUp();
}

}  // namespace LumoGame
