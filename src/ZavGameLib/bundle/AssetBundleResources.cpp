// The asset-level half of the bundle loader: resources by path, shaders of the shader bundle and the name map.

#include <nlohmann/json.hpp>

#include "Engine/core/Time.h"
#include "Engine/tasks/TaskHost.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/bundle/VfsSystem.h"
#include "ZavGameLib/resources/XResCacheMgr.h"
#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

namespace {

using Json = nlohmann::json;

double RealTime() { return engine::Time::RealtimeSinceStartup(); }

}  // namespace

// "ui/icons/star" gives "star"; a path without a slash comes back whole, and one ending in a slash
// gives an empty name.
std::string AssetBundleLoader::GetResourceFileName(const std::string& resPath) {
  size_t slash = resPath.rfind('/');
  return slash == std::string::npos ? resPath : resPath.substr(slash + 1);
}

// Reads one named entry of a bundle that is already loaded and builds an asset from it. It loads
// nothing itself and returns null if the bundle is absent or unloaded, the kind or entry is not
// found, or the bytes cannot be read.
AssetPtr AssetBundleLoader::ReadAsset(const std::string& abKey, const std::string& name, std::type_index type) {
  std::shared_ptr<AssetBundle> bundle = GetAssetBundle(abKey);
  if (!bundle || bundle->IsUnloaded()) return nullptr;
  const AssetKinds& kinds = AssetKinds::Default();
  const AssetKind* kind = nullptr;
  if (type == typeid(AnyAsset)) {
    for (const std::string& entryName : bundle->GetAllAssetNames()) {
      if (entryName != name) continue;
      // AnyAsset names no kind, so the kinds are tried in the order of All() and the first with an
      // entry of this name wins.
      for (const AssetKind& candidate : kinds.All()) {
        if (bundle->AssetReader(name, candidate.entryType)) {
          kind = &candidate;
          break;
        }
      }
      break;
    }
  } else {
    kind = kinds.Find(type);
  }
  if (kind == nullptr) return nullptr;
  // Taken out for the reader alone: the bundle keeps no copy of what its reader has made an asset of.
  BundleArchive::EntryReader entry = bundle->AssetReader(name, kind->entryType);
  if (!entry) return nullptr;
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = entry(error);
  if (!bytes) {
    BLogger::Warning("{0}", error);
    return nullptr;
  }
  // Holding shared pointers keeps the dependency bundles alive during the read. A dependency that
  // is not loaded is left out without failing the asset.
  std::vector<std::shared_ptr<AssetBundle>> depends;
  for (const std::string& key : GetAbAllDependList(abKey)) {
    if (key == abKey) continue;
    if (auto depend = GetAssetBundle(key)) depends.push_back(std::move(depend));
  }
  AssetPtr asset = kind->read(AssetSource{name, *bytes, bundle.get(), std::move(depends), "", abKey});
  if (asset) asset->SetAssetName(name);
  return asset;
}

// Blocks until the owning bundle and its dependencies are loaded, then reads the asset by its file
// name. logNotFound only controls the messages written here; ReadAsset still warns about
// unreadable bytes.
AssetPtr AssetBundleLoader::LoadResource(const std::string& requestAsset, std::type_index type, bool logNotFound) {
  if (!m_bInited || IsForeignThread(requestAsset)) return nullptr;
  std::optional<std::string> key = AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(requestAsset);
  if (!key) {
    if (logNotFound) BLogger::Info("Resource.Load({0}) failed, cant find asset bundle", requestAsset);
    return nullptr;
  }
  if (!SyncLoadAllDependAsset(*key, AssetBundleLoadFromType::FromResource, requestAsset, false)) {
    if (logNotFound) BLogger::Info("LoadResource({0}) failed, LoadAllDependsAsset[{1}] error", requestAsset, *key);
    return nullptr;
  }
  BLogger::Assert(GetAssetBundle(*key) != nullptr, "bundle {0} not held after its load", *key);
  AssetPtr asset = ReadAsset(*key, GetResourceFileName(requestAsset), type);
  if (!asset && logNotFound) BLogger::Info("Resource load failed: {0}", requestAsset);
  return asset;
}

// No value means that the bundle could not be found or loaded. Otherwise the result has one
// element for each listed name, in the same order, with null where the read failed, so callers
// must check each element.
std::optional<std::vector<AssetPtr>> AssetBundleLoader::LoadAllResource(const std::string& requestAsset,
                                                                        std::type_index type) {
  if (!m_bInited || IsForeignThread(requestAsset)) return std::nullopt;
  AssetBundleDepend& depend = AssetBundleDepend::Instance();
  std::optional<std::string> key = depend.GetOwnerAbHashPathFromResourcePath(requestAsset);
  if (!key) return std::nullopt;
  const std::vector<std::string>* names = depend.GetIncResourceNameListInAb(*key);
  if (names == nullptr) return std::nullopt;
  if (!SyncLoadAllDependAsset(*key, AssetBundleLoadFromType::FromResource, requestAsset, false)) return std::nullopt;
  std::vector<AssetPtr> assets;
  for (const std::string& name : *names) assets.push_back(ReadAsset(*key, name, type));
  return assets;
}

engine::TaskHandle AssetBundleLoader::StartLoadResourceAsync(const std::string& resPath, std::type_index type,
                                                             AssetBundleProgress progress,
                                                             std::function<void(AssetPtr)> loadedAction,
                                                             const BAsyncOper* oper) {
  auto& host = GetNode().GetOrAddComponent<engine::TaskHost>();
  // The task runs on this node's TaskHost, which is added on first use. The oper pointer is turned
  // into a watch here, before the task starts.
  return host.StartTask(
      "LoadResoruceAsync " + resPath,
      LoadResoruceAsync(resPath, type, std::move(progress), std::move(loadedAction), BAsyncOperWatch::Of(oper)));
}

// Strings and callbacks are taken by value because the coroutine needs them after it has been
// suspended. Each way out calls finish once, with null on failure.
engine::Task AssetBundleLoader::LoadResoruceAsync(std::string resPath, std::type_index type,
                                                  AssetBundleProgress progress,
                                                  std::function<void(AssetPtr)> loadedAction, BAsyncOperWatch oper) {
  auto finish = [&loadedAction](AssetPtr asset) {
    if (loadedAction) loadedAction(std::move(asset));
  };
  std::optional<std::string> key = AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(resPath);
  if (!key) {
    BLogger::Info("XResource.Load({0}) failed, cant find asset bundle", resPath);
    finish(nullptr);
    co_return;
  }
  co_await engine::NextFrame();
  // Waits while too many loads are running or the same path is already being loaded. The limit
  // itself still passes: with a limit of 8, a count of 8 goes on and 9 waits. A request held back
  // by a twin can then be served from the cache below.
  while ((GameCoreConfig::EnableResourceAsyncLimit &&
          GetAsyncLoadingResourceCount() > GameCoreConfig::ResourceMaxAsyncLoadNum) ||
         m_resourceLoadingMap.contains(resPath)) {
    co_await engine::NextFrame();
  }
  // An outdated operation ends here with null, but only if there is a callback; without one the
  // load carries on.
  if (oper.HasOper() && !oper.IsCurrent() && loadedAction) {
    finish(nullptr);
    co_return;
  }
  XResCacheMgr& cache = XResCacheMgr::Instance();
  if (cache.IsResourceCached(resPath)) {
    co_await engine::NextFrame();
    // The cache is asked again after the frame, as the entry may have gone meanwhile; in that case
    // the normal load follows.
    if (AssetPtr cached = cache.GetCacheData(resPath)) {
      finish(cached);
      co_return;
    }
  }
  // From here on, each exit must call RemoveResourceLoadingList, or later requests for this path
  // would wait forever.
  AddResourceLoadingList(resPath);
  double started = RealTime();
  int bundlesBefore = Pool()->GetAllAssetBundleCount();
  lumo::Ref<AssetBundlePool> pool(Pool());
  std::optional<std::string> referred;
  // The reference keeps the bundle from being freed as unused between its load and the end of the
  // read. referred is set only if AddRef succeeded, so the releases below never give back a
  // reference that was not taken.
  auto onBundle = [&referred, &pool](const std::string& abPath, std::shared_ptr<AssetBundle> bundle) {
    if (bundle && pool && pool->AddRef(abPath, AbReferSource::kLoadResource)) referred = abPath;
  };
  co_await LoadAssetBundleAsync(*key, std::move(progress), AssetBundleLoaded(onBundle), 0.01f, resPath, false);
  if (AssetBundleUtil::traceAssetBundleDebug) {
    BLogger::Info("LoadAssetBundleAsync {0} used time: {1}, from {2}, add ab {3}", *key, RealTime() - started, resPath,
                  (pool ? pool->GetAllAssetBundleCount() : 0) - bundlesBefore);
  }
  if (!pool || GetAssetBundle(*key) == nullptr) {
    BLogger::Info("Load resource async failed, AbPath[{0}] Resource Name[{1}]", MapMd5Name(*key), resPath);
    if (referred && pool) pool->DecRef(*referred, AbReferSource::kLoadResource);
    RemoveResourceLoadingList(resPath);
    finish(nullptr);
    co_return;
  }
  // The asset is read out in one step; the frame that follows stands for the engine's asset request.
  started = RealTime();
  AssetPtr asset = ReadAsset(*key, GetResourceFileName(resPath), type);
  co_await engine::NextFrame();
  if (AssetBundleUtil::traceAssetBundleDebug)
    BLogger::Info("LoadAssetAsync {0} used time: {1}", resPath, RealTime() - started);
  // Released only after the frame has passed, so the bundle stays referenced during that wait too.
  if (referred && pool) pool->DecRef(*referred, AbReferSource::kLoadResource);
  // A reference does not stop a forced unload, so the bundle is looked up again. If it has gone,
  // the asset already read is dropped and the caller gets null.
  if (!pool || GetAssetBundle(*key) == nullptr) {
    BLogger::Warning("AssetBundle LoadAsync failed, AbPath[{0}] Resource Name[{1}] AssetBundle is unloaded",
                     MapMd5Name(*key), resPath);
    asset = nullptr;
  } else if (!asset) {
    BLogger::Warning("AssetBundle LoadAsync failed, AbPath[{0}] Resource Name[{1}] request failed", MapMd5Name(*key),
                     resPath);
  }
  // Taken off the list before the callback runs, so a callback that requests the same path again
  // does not find it still marked as loading.
  RemoveResourceLoadingList(resPath);
  finish(std::move(asset));
}

// The vector keeps the order of the requests, while the set gives the waiting loop a quick lookup
// by path.
void AssetBundleLoader::AddResourceLoadingList(const std::string& resPath) {
  m_listResourceLoadingQueue.push_back(resPath);
  m_resourceLoadingMap.insert(resPath);
}

void AssetBundleLoader::RemoveResourceLoadingList(const std::string& resPath) {
  std::erase(m_listResourceLoadingQueue, resPath);
  m_resourceLoadingMap.erase(resPath);
}

// Answers from the map first, then reads from the shader bundle. If that bundle is not loaded,
// null is returned without being stored, so a later call can still succeed.
std::shared_ptr<ShaderAsset> AssetBundleLoader::FindShader(const std::string& shaderName) {
  if (auto found = m_abShaderMap.find(shaderName); found != m_abShaderMap.end()) return found->second;
  if (m_allShaderMapWarmup) return nullptr;
  const std::string shaderBundle = AssetBundleUtil::GetShaderBundlePath();
  if (Pool()->TryGetAssetBundle(shaderBundle) == nullptr) return nullptr;
  std::shared_ptr<ShaderAsset> shader;
  std::optional<std::string> fileName = AssetBundleDepend::Instance().GetShaderFileName(shaderName);
  if (fileName && !fileName->empty()) {
    shader = std::dynamic_pointer_cast<ShaderAsset>(ReadAsset(shaderBundle, *fileName, typeid(ShaderAsset)));
  }
  // A failed lookup is stored as null too, so the same missing shader is not searched for again.
  m_abShaderMap[shaderName] = shader;
  return shader;
}

void AssetBundleLoader::WarmupAllShaders() {
  // From now on FindShader answers from the map alone and no longer reads single shaders from the
  // bundle.
  m_allShaderMapWarmup = true;
  std::shared_ptr<AssetBundle> bundle = GetAssetBundle(AssetBundleUtil::GetShaderBundlePath());
  if (!bundle) return;
  double started = RealTime();
  std::vector<BundleAssetPtr> shaders = bundle->LoadAllAssets(AssetEntryType::kShader);
  for (const BundleAssetPtr& entry : shaders) {
    // Names already in the map keep their object, so shaders handed out earlier stay the ones that
    // later lookups return.
    if (!m_abShaderMap.contains(entry->name)) m_abShaderMap[entry->name] = std::make_shared<ShaderAsset>(entry->name);
  }
  BLogger::Info("Preload shader count:{0}, used time:{1}", int(shaders.size()), RealTime() - started);
}

bool AssetBundleLoader::LoadMd5Map() {
  if (GameCoreConfig::RunWebGLMode) return false;
  std::optional<std::string> text =
      AssetBundleUtil::ReadTextFile(AssetBundleUtil::GetExternAssetBundleDir() + "md5map.bytes");
  if (!text || text->empty()) return false;
  // With exceptions switched off, malformed text gives a discarded value, which fails the
  // is_object test below.
  Json root = Json::parse(*text, nullptr, false);
  if (!root.is_object() || !root.contains("list") || !root["list"].is_array()) return false;
  for (const Json& item : root["list"]) {
    // A missing field falls back to a null value and fails the string test instead of throwing.
    // Entries added before a bad item stay in the map even though the result is false.
    if (!item.is_object() || !item.value("md5", Json()).is_string() || !item.value("path", Json()).is_string())
      return false;
    std::string md5 = item["md5"].get<std::string>();
    if (md5.empty()) return false;
    // emplace keeps the first path if the same md5 is listed twice.
    m_md5Map.emplace(md5, item["path"].get<std::string>());
  }
  return true;
}

std::string AssetBundleLoader::MapMd5Name(const std::string& md5) {
  if (md5.empty()) return "";
  auto found = m_md5Map.find(md5);
  // An unmapped key is returned unchanged, so log messages still show something that identifies
  // the bundle.
  return found == m_md5Map.end() ? md5 : found->second;
}

bool AssetBundleLoader::IsResourceAbExist(const std::string& resPath) {
  if (!m_bInited) {
    BLogger::Fatal("AssetBundleLoader is not inited");
    return false;
  }
  std::optional<std::string> key = AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(resPath);
  // Asks whether the bundle file exists, not whether the bundle is loaded; a path without an
  // owning bundle gives false.
  return key && IsAssetBundleExist(*key);
}

bool AssetBundleLoader::IsAssetBundleExist(const std::string& assetMd5Path) {
  std::string error;
  return AssetBundleFileMgr::Instance().IsAbExist(assetMd5Path, error);
}

bool AssetBundleLoader::IsSceneAbExist(const std::string& sceneName) {
  // Scenes have no owner lookup: the key is computed as the hash of the normalized scene path.
  return IsAssetBundleExist(AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath(sceneName)));
}

}  // namespace ZavGame
