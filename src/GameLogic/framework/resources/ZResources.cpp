/*
 * Gives game code static calls for loading assets, creating and destroying objects and controlling
 * caches, and forwards them to the installed implementation. Blocking asset loads and object
 * creation first ask IsCanSyncLoad, which can refuse a path; asynchronous, preload and stream
 * calls skip that question. The text, curve and mixer loaders build on the general asset load and
 * convert its result. Without an implementation the calls end quietly with null, zero, false or no
 * action, so one must be installed before results mean anything.
 */
#include "GameLogic/framework/resources/ZResources.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "GameLogic/framework/foundation/audio/AudioAssets.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"
#include "GameLogic/framework/resources/StringUtility.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"

namespace LumoGame {

// Refuses only in one setup: the editor platform in web mode with asset bundles switched off.
// There a path must already be preloaded, and one that is not gets logged and answered with false.
// If one of the three conditions does not hold, the path is accepted without a look at the preload
// records.
bool ZResources::IsCanSyncLoad(const std::string& resPath) {
  if (!ZPlatform::IsEditorPlatform() || !ZPlatform::IsWebGLMode() || GameCoreConfig::UseAssetBundle) {
    return true;
  }
  if (ZWebGLHelper::IsCurrInPreload(resPath)) return true;
  BLogger::Fatal(
      "---Sync load resource failed: {0}, 需要预载入preload或者请检查是否导出AB，生成/out/ab_webgl/ab/"
      "preload_webgl.bytes配置文件---",
      resPath);
  return false;
}

// Null can mean no implementation, a refused path or a failed load, so callers cannot tell these
// apart from the result. The last argument asks the implementation to log an asset that is not
// found.
AssetPtr ZResources::LoadResourceAsset(const std::string& path, std::type_index type) {
  if (!m_imp || !IsCanSyncLoad(path)) {
    return nullptr;
  }
  return m_imp->LoadResourceAsset(path, type, true);
}

void ZResources::LoadResourceAssetAsync(const std::string& path, std::type_index type, IResources::OnAsset onLoaded,
                                        const BAsyncOper* oper) {
  if (!m_imp) {
    // The callback runs inside this call, before it returns, so callers must have their own state
    // ready beforehand.
    if (onLoaded) onLoaded(nullptr);
    return;
  }
  m_imp->LoadResourceAssetAsync(path, type, std::move(onLoaded), oper);
}

void ZResources::PreloadResourceAsset(const std::string& path) {
  // An empty path is dropped here and does not reach the implementation.
  if (m_imp && !path.empty()) m_imp->PreloadResourceAsset(path);
}

void ZResources::PreloadResourceAssetAsync(const std::string& path, std::function<void()> onLoaded,
                                           const BAsyncOper* oper) {
  if (!m_imp) {
    // Reports completion although nothing was loaded, so that a loading sequence waiting on the
    // callback can go on.
    if (onLoaded) onLoaded();
    return;
  }
  m_imp->PreloadResourceAssetAsync(path, std::move(onLoaded), oper);
}

// A text asset that exists but is empty gives an empty string; only a failed load gives no value.
std::optional<std::string> ZResources::LoadTextResource(const std::string& path) {
  auto text = LoadResourceAsset<TextAsset>(path);
  if (!text) return std::nullopt;
  return text->Text();
}

std::optional<engine::AnimationCurve> ZResources::LoadAnimationCurve(const std::string& path) {
  auto asset = LoadResourceAsset<AnimCurveAsset>(path);
  if (!asset) return std::nullopt;
  // The curve is copied into the result, so it stays valid after the asset is released.
  return asset->m_curve;
}

// The pointer given to `loaded` leads into the asset, which this code holds only until the
// callback returns. A receiver that wants the curve for longer must copy it.
void ZResources::LoadAnimationCurveAsync(const std::string& path,
                                         std::function<void(const engine::AnimationCurve*)> loaded,
                                         const BAsyncOper* oper) {
  LoadResourceAssetAsync(
      path, typeid(AnimCurveAsset),
      [loaded = std::move(loaded)](AssetPtr asset) {
        // An asset of another type casts to null, so the receiver sees the same result as for a
        // failed load.
        auto curve = std::dynamic_pointer_cast<AnimCurveAsset>(asset);
        if (loaded) loaded(curve ? &curve->m_curve : nullptr);
      },
      oper);
}

std::shared_ptr<ShaderAsset> ZResources::FindShader(const std::string& shaderName) {
  return m_imp ? m_imp->FindShader(shaderName) : nullptr;
}

std::shared_ptr<AudioMixerAsset> ZResources::LoadAudioMixer(const std::string& path) {
  return LoadResourceAsset<AudioMixerAsset>(path);
}

// The object is always requested with `initEnable` true; only the asynchronous form lets the
// caller choose. Null covers both a refused path and a missing implementation.
engine::Node* ZResources::AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                          const std::optional<Placement>& placement) {
  if (!m_imp || !IsCanSyncLoad(resPath)) {
    return nullptr;
  }
  return m_imp->AllocGameObject(resPath, parent, placement, true);
}

// There is no preload check here, since the caller is not blocked. Without an implementation the
// call ends without running `onLoaded`.
void ZResources::AllocGameObjectAsync(const std::string& resPath, IResources::OnObject onLoaded,
                                      engine::Transform* parent, const std::optional<Placement>& placement,
                                      bool initEnable, const BAsyncOper* oper) {
  if (m_imp) m_imp->AllocGameObjectAsync(resPath, std::move(onLoaded), parent, placement, initEnable, oper);
}

void ZResources::DestroyObject(engine::Object& obj) {
  if (m_imp) m_imp->DestroyObject(obj);
}
void ZResources::DestroyObject(engine::Object& obj, float delayTime) {
  if (m_imp) m_imp->DestroyObject(obj, delayTime);
}
// Destroys the node that owns the transform, not the transform alone. Null is accepted and
// ignored.
void ZResources::DestroyObjectByTransform(engine::Transform* transform) {
  if (transform != nullptr) DestroyObject(transform->GetNode());
}

std::optional<std::vector<uint8_t>> ZResources::LoadStreamAsset(const std::string& path) {
  if (!m_imp) return std::nullopt;
  return m_imp->LoadStreamAsset(path);
}

// A missing file and an empty one both give no value. The text ends at the first zero byte, so a
// file that starts with one gives an empty string instead.
std::optional<std::string> ZResources::LoadStreamTextAsset(const std::string& path) {
  auto bytes = LoadStreamAsset(path);
  if (!bytes || bytes->empty()) return std::nullopt;
  return StringUtility::UTF8BytesToString(*bytes);
}

// ResourcesImp reads its cache lists here, while UncachedResources does nothing. From here down,
// calls that need an implementation do nothing without one, and queries then answer 0 or false,
// which looks the same as an empty cache.
void ZResources::InitCacheConfig() {
  if (m_imp) m_imp->InitCacheConfig();
}
void ZResources::MarkResourceHotUnload(const std::string& resPath) {
  if (m_imp) m_imp->MarkResourceHotUnload(resPath);
}
void ZResources::UnloadUnusedAssets() {
  if (m_imp) m_imp->UnloadUnusedAssets();
}
void ZResources::UnloadUnusedAb(bool unloadNeverExpireAb) {
  if (m_imp) m_imp->UnloadUnusedAb(unloadNeverExpireAb);
}
void ZResources::UnloadBinResource(const std::string& resPath) {
  if (m_imp) m_imp->UnloadBinResource(resPath);
}
void ZResources::FreeCacheAndPool() {
  if (m_imp) m_imp->FreeCacheAndPool();
}
int ZResources::GetAllAssetBundleCount() { return m_imp ? m_imp->GetAllAssetBundleCount() : 0; }
int ZResources::GetAssetBundleLoadingStackCount() { return m_imp ? m_imp->GetAssetBundleLoadingStackCount() : 0; }
void ZResources::SetGoPoolEnable(bool enable) {
  if (m_imp) m_imp->SetGoPoolEnable(enable);
}
void ZResources::SetPoolFullLog(bool enable) {
  if (m_imp) m_imp->SetPoolFullLog(enable);
}
bool ZResources::IsGoPoolEnable() { return m_imp && m_imp->IsGoPoolEnable(); }
// This layer keeps no count of pauses: each call goes straight through, and so does each resume.
void ZResources::PauseAllCache() {
  if (m_imp) m_imp->PauseAllCache();
}
void ZResources::ResumeAllCache() {
  if (m_imp) m_imp->ResumeAllCache();
}
void ZResources::StopAssetBundleAutoExpire() {
  if (m_imp) m_imp->StopAssetBundleAutoExpire();
}
void ZResources::StartAssetBundleAutoExpire() {
  if (m_imp) m_imp->StartAssetBundleAutoExpire();
}
// Asks the implementation, whereas IsCanSyncLoad reads the flag in GameCoreConfig; the two are
// separate sources.
bool ZResources::IsUseAssetBundle() { return m_imp && m_imp->IsUseAssetBundle(); }
int ZResources::GetGoPoolObjectCount() { return m_imp ? m_imp->GetGoPoolObjectCount() : 0; }
int ZResources::GetDelayFreeObjectCount() { return m_imp ? m_imp->GetDelayFreeObjectCount() : 0; }
int ZResources::GetFreedDelayCount() { return m_imp ? m_imp->GetFreedDelayCount() : 0; }
void ZResources::ClearAllDelayDestroy() {
  if (m_imp) m_imp->ClearAllDelayDestroy();
}
int ZResources::GetCacheResourceCount() { return m_imp ? m_imp->GetCacheResourceCount() : 0; }
void ZResources::SeeAllAssetBundle() {
  if (m_imp) m_imp->SeeAllAssetBundle();
}
// Writes to GameCoreConfig instead of the implementation, so it takes effect even before one is
// installed. The count is stored as given.
void ZResources::SetPersistPoolMaxCount(int count) { GameCoreConfig::PersistCachePoolCount = count; }
void ZResources::SetMaxResourceLoadNum(int maxLoadNum) {
  if (m_imp) m_imp->SetMaxResourceLoadNum(maxLoadNum);
}
int ZResources::GetMaxResourceLoadNum() { return m_imp ? m_imp->GetMaxResourceLoadNum() : 0; }
void ZResources::LoadScene(const std::string& sceneName, bool persist) {
  if (m_imp) m_imp->LoadScene(sceneName, persist);
}
// Both callbacks are handed over to the implementation; this layer never calls them itself.
void ZResources::LoadSceneAsync(const std::string& sceneName, std::function<void(float)> sceneProgress,
                                std::function<void()> onLoaded) {
  if (m_imp) m_imp->LoadSceneAsync(sceneName, std::move(sceneProgress), std::move(onLoaded));
}
int ZResources::GetScriptMemUsed() { return m_imp ? m_imp->GetScriptMemUsed() : 0; }
bool ZResources::IsScriptGcRunning() { return m_imp && m_imp->IsScriptGcRunning(); }

}  // namespace LumoGame
