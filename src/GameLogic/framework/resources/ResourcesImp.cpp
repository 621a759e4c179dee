/*
 * Carries out the resource facade's calls in two forms. In the running game, loading, spawning and
 * freeing go to XResource, while a few switches and bundle counts are read from GameCoreConfig and
 * the bundle pool. The form for tools goes to the resource folder and the world directly, without
 * the pool, and answers asynchronous calls with null. Both read streaming files through
 * StreamingAssets. ReadResourceCacheConfig tells XResource which paths to cache and which to keep.
 */
#include "GameLogic/framework/resources/ResourcesImp.h"

#include <nlohmann/json.hpp>

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"
#include "GameLogic/framework/resources/StringUtility.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/bundle/AssetBundlePool.h"
#include "ZavGameLib/resources/XResource.h"

namespace LumoGame {

namespace {

using Json = nlohmann::json;
using ZavGame::XResource;

// Only a whole engine object goes through the pool; components are destroyed on their own.
engine::Node* AsNode(engine::Object& obj) { return dynamic_cast<engine::Node*>(&obj); }

// The first field says whether the caller gave a placement; without one it is false and the
// position and rotation after it are just fillers. AllocGameObjectAsync later turns that field on
// and so puts the zero position to use.
ZavGame::GoPlacement ToPlacement(const std::optional<Placement>& placement, bool initEnable) {
  if (!placement) return ZavGame::GoPlacement{false, {0, 0, 0}, {1, 0, 0, 0}, initEnable};
  return ZavGame::GoPlacement{true, placement->localPos, placement->localRot, initEnable};
}

// Reads leniently: a missing key, a fraction such as 2.5 or a quoted "30" all give 0, so a badly
// typed setting does not stop the rest of the list.
int32_t WholeNumber(const Json& element, const char* key) {
  auto found = element.find(key);
  return found != element.end() && found->is_number_integer() ? found->get<int32_t>() : 0;
}

// Null if bundles are switched off or no loader exists yet. The callers take null as a count of 0
// or as nothing to log, so they can be called in either mode.
ZavGame::AssetBundlePool* BundlePool() {
  if (!GameCoreConfig::UseAssetBundle) return nullptr;
  ZavGame::AssetBundleLoader* loader = ZavGame::AssetBundleLoader::Instance();
  return loader ? loader->Pool() : nullptr;
}

}  // namespace

std::optional<std::vector<uint8_t>> StreamingAssets::Read(const std::string& path) {
  std::string full = s_path + "/" + path;
  if (full.find("://") != std::string::npos) {
    // Inside the installed phone package: only the platform library can read there.
    IZavLibNative* lib = ZavLibUtil::GetZavLib();
    // Without a platform library the file counts as not found; there is no fallback to a plain
    // read.
    return lib ? lib->LoadStreamAssetFile(full) : std::nullopt;
  }
  return ZavGame::AssetBundleUtil::ReadFile(full);
}

void ResourcesImp::DestroyObject(engine::Object& obj) {
  // The cast decides the route: a node is handed to XResource, which may keep it for reuse, so
  // callers must not go on using it even though its memory may live on.
  if (engine::Node* node = AsNode(obj)) {
    XResource::FreeGameObject(*node, false);
  } else {
    engine::World::Current().Destroy(obj);
  }
}

void ResourcesImp::DestroyObject(engine::Object& obj, float delayTime) {
  // Splits as the immediate form does, so that a delayed node also ends in the pool's hands and
  // not in a plain destroy.
  if (engine::Node* node = AsNode(obj)) {
    XResource::FreeGameObject(*node, delayTime, false);
  } else {
    engine::World::Current().Destroy(obj, delayTime);
  }
}

std::shared_ptr<ShaderAsset> ResourcesImp::FindShader(const std::string& shaderName) {
  return XResource::FindShader(shaderName);
}

engine::Node* ResourcesImp::AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                            const std::optional<Placement>& placement, bool initEnable) {
  return XResource::AllocOrNewInstanceGo(resPath, parent, ToPlacement(placement, initEnable));
}

void ResourcesImp::AllocGameObjectAsync(const std::string& resPath, OnObject onLoaded, engine::Transform* parent,
                                        const std::optional<Placement>& placement, bool initEnable,
                                        const BAsyncOper* oper) {
  ZavGame::GoPlacement place = ToPlacement(placement, initEnable);
  place.haveLocalPos = true;  // the asynchronous form always places; without a placement at local zero
  XResource::AllocOrNewInstanceGoAsync(resPath, std::move(onLoaded), parent, place, oper);
}

AssetPtr ResourcesImp::LoadResourceAsset(const std::string& path, std::type_index type, bool logNotFound) {
  // void means that the caller named no type. It is refused here because no asset kind could match
  // it; a caller that accepts whatever lies at the path passes AnyAsset, as the preloads do.
  if (type == typeid(void)) {
    BLogger::Fatal("Invalid asset type");
    return nullptr;
  }
  return XResource::LoadAsset(path, type, nullptr, logNotFound);
}

void ResourcesImp::LoadResourceAssetAsync(const std::string& path, std::type_index type, OnAsset onLoaded,
                                          const BAsyncOper* oper) {
  XResource::LoadAsync(path, type, std::move(onLoaded), oper);
}

void ResourcesImp::PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                             const BAsyncOper* oper) {
  // Goes through the typed load with a callback that drops the asset. The caller therefore hears
  // that the load has ended, but not whether it found anything.
  LoadResourceAssetAsync(
      path, typeid(AnyAsset),
      [onLoaded = std::move(onLoaded)](const AssetPtr&) {
        if (onLoaded) onLoaded();
      },
      oper);
}

// The result is dropped, so the asset stays in memory only as far as the resource layer's own
// cache holds it. The false keeps a missing path out of the log.
void ResourcesImp::PreloadResourceAsset(const std::string& path) { LoadResourceAsset(path, typeid(AnyAsset), false); }

std::optional<std::vector<uint8_t>> ResourcesImp::LoadStreamAsset(const std::string& path) {
  return StreamingAssets::Read(path);
}

// Writes the shared switch itself, with no range check, so the new limit holds for everyone who
// reads GameCoreConfig.
void ResourcesImp::SetMaxResourceLoadNum(int maxLoadNum) { GameCoreConfig::ResourceMaxAsyncLoadNum = maxLoadNum; }
int ResourcesImp::GetMaxResourceLoadNum() { return GameCoreConfig::ResourceMaxAsyncLoadNum; }
void ResourcesImp::UnloadUnusedAb(bool unloadNeverExpireAb) { XResource::UnloadUnusedAb(unloadNeverExpireAb); }

// Lets go of both the loaded table and the bundle it may have come from; dropping just one would
// leave the other in memory.
void ResourcesImp::UnloadBinResource(const std::string& resPath) {
  XResource::UnloadResource(resPath);
  XResource::UnloadBinAssetBundle(resPath);
}

void ResourcesImp::SetGoPoolEnable(bool enable) { XResource::SetEnableGoPoolRecycle(enable); }
void ResourcesImp::SetPoolFullLog(bool enable) { XResource::SetLogWhenPoolFull(enable); }
bool ResourcesImp::IsGoPoolEnable() { return XResource::EnableGoPoolRecycle(); }
void ResourcesImp::PauseAllCache() { XResource::PauseAllCache(); }
void ResourcesImp::ResumeAllCache() { XResource::ResumeAllCache(); }
void ResourcesImp::FreeCacheAndPool() { XResource::FreeAllCacheAndGo(); }
void ResourcesImp::StopAssetBundleAutoExpire() { XResource::StopAutoResourceExpire(); }
void ResourcesImp::StartAssetBundleAutoExpire() { XResource::StartAssetBundleAutoExpire(); }
bool ResourcesImp::IsUseAssetBundle() { return GameCoreConfig::UseAssetBundle; }

int ResourcesImp::GetAllAssetBundleCount() {
  ZavGame::AssetBundlePool* pool = BundlePool();
  return pool ? pool->GetAllAssetBundleCount() : 0;
}

int ResourcesImp::GetAssetBundleLoadingStackCount() {
  ZavGame::AssetBundlePool* pool = BundlePool();
  return pool ? pool->GetStat().abLoadingStackCount : 0;
}

int ResourcesImp::GetGoPoolObjectCount() { return XResource::GetGoPoolObjectCount(); }
int ResourcesImp::GetDelayFreeObjectCount() { return XResource::GetDelayDestroyCount(); }
int ResourcesImp::GetFreedDelayCount() { return XResource::GetFreedDelayCount(); }
void ResourcesImp::ClearAllDelayDestroy() { XResource::ClearAllDelayDestroy(); }
int ResourcesImp::GetCacheResourceCount() { return XResource::GetCacheResourceCount(); }

void ResourcesImp::SeeAllAssetBundle() {
  // The debug text is passed as an argument and not as the format, so braces inside it are not
  // taken for placeholders.
  if (ZavGame::AssetBundlePool* pool = BundlePool()) BLogger::Warning("{0}", pool->GetAllAssetBundleDebugInfo());
}

// The two lists are independent and both optional: a missing one is skipped without a warning. A
// warning comes only from a cache list that is there but cannot be read to its end.
void ResourcesImp::ReadResourceCacheConfig() {
  auto cacheList = XResource::LoadAsset<TextAsset>(kCacheListPath);
  auto persistList = XResource::LoadAsset<TextAsset>(kPersistListPath);
  if (cacheList && !LoadCacheAndTimeConfig(StringUtility::UTF8BytesToString(cacheList->Bytes()))) {
    BLogger::Warning("-------------LoadCacheAndTimeConfig failed: {0}", kCacheListPath);
  }
  if (persistList) {
    // Held in a local because the span only borrows the bytes, which must live until
    // ReadTextStringList is done.
    std::vector<uint8_t> bytes = persistList->Bytes();
    XResource::RegPersistResPath(ZavGame::AssetBundleUtil::ReadTextStringList(std::span<const uint8_t>(bytes)));
  }
}

bool ResourcesImp::LoadCacheAndTimeConfig(const std::string& configText) {
  // The last argument turns exceptions off: broken text gives a discarded value, which is not an
  // array, so the next line returns false for it too.
  Json root = Json::parse(configText, nullptr, false);
  if (!root.is_array()) return false;
  for (const Json& element : root) {
    // Stops at the first entry that is not an object but does not undo earlier ones: in a list of
    // an object, a number and an object, the first is registered, the third is not, and the result
    // is false.
    if (!element.is_object()) return false;
    auto asset = element.find("asset");
    std::string prefix = asset != element.end() && asset->is_string() ? asset->get<std::string>() : "";
    // An entry {"asset": "ui/", "time": 30} registers the prefix "ui/" with time 30 and a pool
    // count of 0, as its "poolcnt" is missing.
    XResource::RegCacheResPath(prefix, WholeNumber(element, "time"), WholeNumber(element, "poolcnt"), 0, 0);
  }
  return true;
}

// Nodes and components take the same way here, since this form has no pool to give a node back to.
void EditorNotRunResourcesImp::DestroyObject(engine::Object& obj) { engine::World::Current().Destroy(obj); }

void EditorNotRunResourcesImp::DestroyObject(engine::Object& obj, float delayTime) {
  engine::World::Current().Destroy(obj, delayTime);
}

std::shared_ptr<ShaderAsset> EditorNotRunResourcesImp::FindShader(const std::string& shaderName) {
  // Makes the asset from the name with no lookup, so a non-null result does not show that such a
  // shader exists.
  return std::make_shared<ShaderAsset>(shaderName);
}

engine::Node* EditorNotRunResourcesImp::AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                                        const std::optional<Placement>& placement, bool) {
  // A path with nothing there and an asset of another kind both end as null, because the cast
  // passes null on. The initEnable argument is ignored.
  auto tpl = std::dynamic_pointer_cast<ObjectTemplate>(ZavGame::ResourceFolder::Load(resPath, typeid(ObjectTemplate)));
  if (!tpl) return nullptr;
  // The short form makes a root; the placed form goes under the parent without its placement.
  return &tpl->Instantiate(placement ? parent : nullptr);
}

void EditorNotRunResourcesImp::AllocGameObjectAsync(const std::string&, OnObject onLoaded, engine::Transform*,
                                                    const std::optional<Placement>&, bool, const BAsyncOper*) {
  // Nothing is loaded: the callback runs with null before this call returns. Callers must accept a
  // null object and must have their state ready beforehand.
  if (onLoaded) onLoaded(nullptr);
}

AssetPtr EditorNotRunResourcesImp::LoadResourceAsset(const std::string& path, std::type_index type, bool) {
  if (type == typeid(void)) {
    BLogger::Fatal("Invalid asset type");
    return nullptr;
  }
  // Reads straight from the resource folder and leaves out the bundles and the cache of the
  // running game; the logNotFound argument has no effect.
  return ZavGame::ResourceFolder::Load(path, type);
}

void EditorNotRunResourcesImp::LoadResourceAssetAsync(const std::string&, std::type_index, OnAsset onLoaded,
                                                      const BAsyncOper*) {
  // As with objects, the answer is an immediate null, even for a path that the synchronous load
  // would find. Tools that need the asset have to use LoadResourceAsset.
  if (onLoaded) onLoaded(nullptr);
}

std::optional<std::vector<uint8_t>> EditorNotRunResourcesImp::LoadStreamAsset(const std::string& path) {
  return StreamingAssets::Read(path);
}

}  // namespace LumoGame
