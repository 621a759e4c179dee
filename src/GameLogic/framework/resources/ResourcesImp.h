#pragma once

// The two implementations of the resource facade. `ResourcesImp` serves the running game through the resource
// API (bundles, cache, object pool); `EditorNotRunResourcesImp` serves tools that use the game's code while the
// game is not running, with plain loads from the resources folder and nothing asynchronous.

#include <string>

#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame {

class ResourcesImp : public IResources {
 public:
  static constexpr const char* kCacheListPath = "Config/CacheConfig/need_cache_list";
  static constexpr const char* kPersistListPath = "Config/CacheConfig/need_persist_list";

  void DestroyObject(engine::Object& obj) override;
  void DestroyObject(engine::Object& obj, float delayTime) override;
  std::shared_ptr<ShaderAsset> FindShader(const std::string& shaderName) override;
  engine::Node* AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                const std::optional<Placement>& placement, bool initEnable) override;
  void AllocGameObjectAsync(const std::string& resPath, OnObject onLoaded, engine::Transform* parent,
                            const std::optional<Placement>& placement, bool initEnable,
                            const BAsyncOper* oper) override;
  AssetPtr LoadResourceAsset(const std::string& path, std::type_index type, bool logNotFound) override;
  void LoadResourceAssetAsync(const std::string& path, std::type_index type, OnAsset onLoaded,
                              const BAsyncOper* oper) override;
  void PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                 const BAsyncOper* oper) override;
  void PreloadResourceAsset(const std::string& path) override;
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override;
  void InitCacheConfig() override { ReadResourceCacheConfig(); }
  void SetMaxResourceLoadNum(int maxLoadNum) override;
  int GetMaxResourceLoadNum() override;
  void UnloadUnusedAssets() override {}
  void UnloadUnusedAb(bool unloadNeverExpireAb) override;
  void UnloadBinResource(const std::string& resPath) override;
  void MarkResourceHotUnload(const std::string&) override {}
  void SetGoPoolEnable(bool enable) override;
  void SetPoolFullLog(bool enable) override;
  bool IsGoPoolEnable() override;
  void PauseAllCache() override;
  void ResumeAllCache() override;
  void FreeCacheAndPool() override;
  void StopAssetBundleAutoExpire() override;
  void StartAssetBundleAutoExpire() override;
  bool IsUseAssetBundle() override;
  int GetAllAssetBundleCount() override;
  int GetAssetBundleLoadingStackCount() override;
  int GetGoPoolObjectCount() override;
  int GetDelayFreeObjectCount() override;
  int GetFreedDelayCount() override;
  void ClearAllDelayDestroy() override;
  int GetCacheResourceCount() override;
  void SeeAllAssetBundle() override;
  void LoadScene(const std::string&, bool) override {}
  void LoadSceneAsync(const std::string&, std::function<void(float)>, std::function<void()>) override {}
  int GetScriptMemUsed() override { return 0; }
  bool IsScriptGcRunning() override { return false; }

  // Both cache configuration files; a missing one is skipped.
  void ReadResourceCacheConfig();
  // Registers each element of the JSON array in file order; false (keeping what came before) at the first fault.
  static bool LoadCacheAndTimeConfig(const std::string& configText);
};

// The engine's streaming-assets folder, for LoadStreamAsset.
class StreamingAssets {
 public:
  static void SetPath(std::string path) { s_path = std::move(path); }
  static const std::string& Path() { return s_path; }
  // The bytes of the file, through the platform bridge when the folder lies inside the package.
  static std::optional<std::vector<uint8_t>> Read(const std::string& path);

 private:
  static inline std::string s_path;
};

// A resource layer with no cache, bundles or object pool: each of those operations does nothing and counts
// nothing. The editor's layer and the tests' layers build on it.
class UncachedResources : public IResources {
 public:
  void PreloadResourceAsset(const std::string&) override {}
  void InitCacheConfig() override {}
  void SetMaxResourceLoadNum(int) override {}
  int GetMaxResourceLoadNum() override { return 0; }
  void UnloadUnusedAssets() override {}
  void UnloadUnusedAb(bool) override {}
  void UnloadBinResource(const std::string&) override {}
  void MarkResourceHotUnload(const std::string&) override {}
  void SetGoPoolEnable(bool) override {}
  void SetPoolFullLog(bool) override {}
  bool IsGoPoolEnable() override { return false; }
  void PauseAllCache() override {}
  void ResumeAllCache() override {}
  void FreeCacheAndPool() override {}
  void StopAssetBundleAutoExpire() override {}
  void StartAssetBundleAutoExpire() override {}
  bool IsUseAssetBundle() override { return false; }
  int GetAllAssetBundleCount() override { return 0; }
  int GetAssetBundleLoadingStackCount() override { return 0; }
  int GetGoPoolObjectCount() override { return 0; }
  int GetDelayFreeObjectCount() override { return 0; }
  int GetFreedDelayCount() override { return 0; }
  void ClearAllDelayDestroy() override {}
  int GetCacheResourceCount() override { return 0; }
  void SeeAllAssetBundle() override {}
  void LoadScene(const std::string&, bool) override {}
  void LoadSceneAsync(const std::string&, std::function<void(float)>, std::function<void()>) override {}
  int GetScriptMemUsed() override { return 0; }
  bool IsScriptGcRunning() override { return false; }
};

class EditorNotRunResourcesImp : public UncachedResources {
 public:
  void DestroyObject(engine::Object& obj) override;
  void DestroyObject(engine::Object& obj, float delayTime) override;
  std::shared_ptr<ShaderAsset> FindShader(const std::string& shaderName) override;
  engine::Node* AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                const std::optional<Placement>& placement, bool initEnable) override;
  void AllocGameObjectAsync(const std::string& resPath, OnObject onLoaded, engine::Transform* parent,
                            const std::optional<Placement>& placement, bool initEnable,
                            const BAsyncOper* oper) override;
  AssetPtr LoadResourceAsset(const std::string& path, std::type_index type, bool logNotFound) override;
  void LoadResourceAssetAsync(const std::string& path, std::type_index type, OnAsset onLoaded,
                              const BAsyncOper* oper) override;
  void PreloadResourceAssetAsync(const std::string&, std::function<void()>, const BAsyncOper*) override {}
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override;
};

}  // namespace LumoGame
