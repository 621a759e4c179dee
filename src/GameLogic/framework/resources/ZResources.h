#pragma once

// The one door through which game code loads assets, makes engine objects from templates and frees them. The
// facade keeps no state: each call goes to the installed implementation, and without one it answers null, 0 or
// false and does nothing, except where noted.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/scene/Transform.h"
#include "Engine/tween/Curve.h"
#include "ZavGameLib/base/BTimerTick.h"
#include "ZavGameLib/resources/ResourceAsset.h"
#include "ZavProtoBase/BLogger.h"

namespace engine {
class Object;
}  // namespace engine

namespace LumoGame {

class AudioMixerAsset;

// The asset kinds of the resource layer.
using ZavGame::AnimCurveAsset;
using ZavGame::AnyAsset;
using ZavGame::AssetPtr;
using ZavGame::ObjectTemplate;
using ZavGame::ResourceAsset;
using ZavGame::ShaderAsset;
using ZavGame::TextAsset;

// A place relative to the parent.
struct Placement {
  engine::Vec3 localPos{0, 0, 0};
  engine::Quat localRot{1, 0, 0, 0};
  // Facing `forward`, with the world's up as up.
  static Placement Facing(const engine::Vec3& localPos, const engine::Vec3& forward) {
    return Placement{localPos, engine::rotation::LookRotation(forward)};
  }
};

class IResources {
 public:
  using OnAsset = std::function<void(AssetPtr)>;
  using OnObject = std::function<void(engine::Node*)>;

  virtual ~IResources() = default;
  virtual void DestroyObject(engine::Object& obj) = 0;
  virtual void DestroyObject(engine::Object& obj, float delayTime) = 0;
  virtual std::shared_ptr<ShaderAsset> FindShader(const std::string& shaderName) = 0;
  virtual engine::Node* AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                        const std::optional<Placement>& placement, bool initEnable) = 0;
  // `oper`, when given, is the cancel handle: a load whose operation is no longer current does not call back.
  virtual void AllocGameObjectAsync(const std::string& resPath, OnObject onLoaded, engine::Transform* parent,
                                    const std::optional<Placement>& placement, bool initEnable,
                                    const BAsyncOper* oper) = 0;
  virtual AssetPtr LoadResourceAsset(const std::string& path, std::type_index type, bool logNotFound) = 0;
  virtual void LoadResourceAssetAsync(const std::string& path, std::type_index type, OnAsset onLoaded,
                                      const BAsyncOper* oper) = 0;
  virtual void PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                         const BAsyncOper* oper) = 0;
  virtual void PreloadResourceAsset(const std::string& path) = 0;
  virtual std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) = 0;
  virtual void InitCacheConfig() = 0;
  virtual void SetMaxResourceLoadNum(int maxLoadNum) = 0;
  virtual int GetMaxResourceLoadNum() = 0;
  virtual void UnloadUnusedAssets() = 0;
  virtual void UnloadUnusedAb(bool unloadNeverExpireAb) = 0;
  virtual void UnloadBinResource(const std::string& resPath) = 0;
  virtual void MarkResourceHotUnload(const std::string& resPath) = 0;
  virtual void SetGoPoolEnable(bool enable) = 0;
  virtual void SetPoolFullLog(bool enable) = 0;
  virtual bool IsGoPoolEnable() = 0;
  virtual void PauseAllCache() = 0;
  virtual void ResumeAllCache() = 0;
  virtual void FreeCacheAndPool() = 0;
  virtual void StopAssetBundleAutoExpire() = 0;
  virtual void StartAssetBundleAutoExpire() = 0;
  virtual bool IsUseAssetBundle() = 0;
  virtual int GetAllAssetBundleCount() = 0;
  virtual int GetAssetBundleLoadingStackCount() = 0;
  virtual int GetGoPoolObjectCount() = 0;
  virtual int GetDelayFreeObjectCount() = 0;
  virtual int GetFreedDelayCount() = 0;
  virtual void ClearAllDelayDestroy() = 0;
  virtual int GetCacheResourceCount() = 0;
  virtual void SeeAllAssetBundle() = 0;
  virtual void LoadScene(const std::string& sceneName, bool persist) = 0;
  virtual void LoadSceneAsync(const std::string& sceneName, std::function<void(float)> sceneProgress,
                              std::function<void()> onLoaded) = 0;
  virtual int GetScriptMemUsed() = 0;
  virtual bool IsScriptGcRunning() = 0;
};

// The implementations are `ResourcesImp` (the running game) and `EditorNotRunResourcesImp` (tools), in
// ResourcesImp.h; the boot installs one with `RegistImp`.
class ZResources : public BaseClsTemplate<IResources> {
 public:
  // Null unless the synchronous-load gate passes, or when the asset is not a T.
  template <class T>
  static std::shared_ptr<T> LoadResourceAsset(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadResourceAsset(path, typeid(T)));
  }
  static AssetPtr LoadResourceAsset(const std::string& path, std::type_index type);
  // Without an implementation `onLoaded` gets null at once. No gate.
  static void LoadResourceAssetAsync(const std::string& path, std::type_index type, IResources::OnAsset onLoaded,
                                     const BAsyncOper* oper = nullptr);
  template <class T>
  static void LoadResourceAssetAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onLoaded,
                                     const BAsyncOper* oper = nullptr) {
    LoadResourceAssetAsync(
        path, typeid(T),
        [onLoaded = std::move(onLoaded)](AssetPtr asset) {
          if (onLoaded) onLoaded(std::dynamic_pointer_cast<T>(asset));
        },
        oper);
  }
  static void PreloadResourceAsset(const std::string& path);
  // Without an implementation `onLoaded` runs at once.
  static void PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                        const BAsyncOper* oper = nullptr);
  static std::optional<std::string> LoadTextResource(const std::string& path);
  static std::optional<engine::AnimationCurve> LoadAnimationCurve(const std::string& path);
  // `loaded` gets null when nothing or no curve came.
  static void LoadAnimationCurveAsync(const std::string& path,
                                      std::function<void(const engine::AnimationCurve*)> loaded,
                                      const BAsyncOper* oper = nullptr);
  static std::shared_ptr<ShaderAsset> FindShader(const std::string& shaderName);
  static std::shared_ptr<AudioMixerAsset> LoadAudioMixer(const std::string& path);

  static engine::Node* AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                       const std::optional<Placement>& placement = std::nullopt);
  // Without an implementation nothing happens and `onLoaded` is never called.
  static void AllocGameObjectAsync(const std::string& resPath, IResources::OnObject onLoaded,
                                   engine::Transform* parent = nullptr,
                                   const std::optional<Placement>& placement = std::nullopt, bool initEnable = true,
                                   const BAsyncOper* oper = nullptr);

  static void DestroyObject(engine::Object& obj);
  static void DestroyObject(engine::Object& obj, float delayTime);
  static void DestroyObjectByTransform(engine::Transform* transform);

  static std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path);
  // The bytes before the first zero as text; null for an empty file.
  static std::optional<std::string> LoadStreamTextAsset(const std::string& path);

  static void InitCacheConfig();
  static void MarkResourceHotUnload(const std::string& resPath);
  static void UnloadUnusedAssets();
  static void UnloadUnusedAb(bool unloadNeverExpireAb);
  static void UnloadBinResource(const std::string& resPath);
  static void FreeCacheAndPool();
  // No implementation involved.
  static void CollectGC() {}
  static int GetAllAssetBundleCount();
  static int GetAssetBundleLoadingStackCount();
  static void SetGoPoolEnable(bool enable);
  static void SetPoolFullLog(bool enable);
  static bool IsGoPoolEnable();
  static void PauseAllCache();
  static void ResumeAllCache();
  static void StopAssetBundleAutoExpire();
  static void StartAssetBundleAutoExpire();
  static bool IsUseAssetBundle();
  static int GetGoPoolObjectCount();
  static int GetDelayFreeObjectCount();
  static int GetFreedDelayCount();
  static void ClearAllDelayDestroy();
  static int GetCacheResourceCount();
  static void SeeAllAssetBundle();
  static void SetPersistPoolMaxCount(int count);
  static void SetMaxResourceLoadNum(int maxLoadNum);
  static int GetMaxResourceLoadNum();
  static void LoadScene(const std::string& sceneName, bool persist);
  static void LoadSceneAsync(const std::string& sceneName, std::function<void(float)> sceneProgress,
                             std::function<void()> onLoaded);
  static int GetScriptMemUsed();
  static bool IsScriptGcRunning();

  // Refused only in the editor's simulation of the web edition, for a path no preload batch announced.
  static bool IsCanSyncLoad(const std::string& resPath);
};

}  // namespace LumoGame
