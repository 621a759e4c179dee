/*
 * Brings a scene in by loading its asset bundle, registering with the world a builder that
 * instantiates the scene's template, and then asking the world for the scene by name. The bundle
 * steps run only when UseAssetBundle is set. Both bundle loads share one error text, which they
 * clear at the start, so it must be read before another load begins. The coroutine route reads it
 * to decide whether to go on.
 */
#include "ZavGameLib/resources/SceneLoader.h"

#include "Engine/scene/World.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace ZavGame {

namespace {

// Loading, the check for a held bundle and the template read must all use this key, or a loaded
// bundle would not be found.
std::string SceneKey(const std::string& sceneName) {
  return AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath(sceneName));
}

void RecordLoad(const std::string& sceneName) {
  if (AssetBundleUtil::RecordLoadFileFunc)
    AssetBundleUtil::RecordLoadFileFunc(AssetBundleUtil::NormalScenePath(sceneName));
}

std::string FailureText(const std::string& sceneName) {
  return "The scene \"" + sceneName + "\" could not be loaded: its content is missing or damaged.";
}

}  // namespace

bool SceneAssetLoader::LoadSceneAssetBundle(const std::string& sceneName, bool persist) {
  ResetErr();
  // This refusal leaves lastError empty, so callers must go by the return value.
  if (GameCoreConfig::RunWebGLMode) {
    BLogger::Warning("not support sync load scene: {0}", sceneName);
    return false;
  }
  RecordLoad(sceneName);
  std::string key = SceneKey(sceneName);
  AssetBundleLoader* loader = AssetBundleLoader::Instance();
  if (loader && loader->SyncLoadAllDependAsset(key, AssetBundleLoadFromType::FromScene, sceneName, persist)) {
    BLogger::Assert(loader->Pool()->TryGetAssetBundle(key) != nullptr, "scene bundle {0} not held", key);
    return true;
  }
  BLogger::Info("Load depends asset failed, scene path[{0}]", AssetBundleUtil::NormalScenePath(sceneName));
  SetError(FailureText(sceneName));
  return false;
}

engine::Task SceneAssetLoader::LoadSceneAssetBundleAsync(std::string sceneName, std::function<void(float)> progress) {
  ResetErr();
  AssetBundleLoader* loader = AssetBundleLoader::Instance();
  if (loader == nullptr) {
    SetError(FailureText(sceneName));
    co_return;
  }
  loader->Pool();  // makes the pool when there is none yet
  RecordLoad(sceneName);
  std::string key = SceneKey(sceneName);
  AssetBundleProgress onProgress;
  // An empty callback is not wrapped, since calling an empty std::function throws.
  if (progress) onProgress = AssetBundleProgress([progress](float value) { progress(value); });
  engine::TaskHandle load = loader->StartLoadAssetBundleAsync(key, onProgress, {}, sceneName, true);
  co_await load;
  // A scene whose bundle did not come would open empty; the boot shows this and stops instead.
  if (loader->GetAssetBundle(key) == nullptr) {
    BLogger::Warning("Load scene assetbundle failed: {0}", sceneName);
    SetError(FailureText(sceneName));
  }
}

bool SceneAssetLoader::RegisterSceneFromBundle(engine::World& world, const std::string& sceneName) {
  AssetBundleLoader* loader = AssetBundleLoader::Instance();
  if (loader == nullptr) return false;
  auto scene = std::dynamic_pointer_cast<ObjectTemplate>(
      loader->ReadAsset(SceneKey(sceneName), sceneName, typeid(ObjectTemplate)));
  if (!scene) return false;
  // The template outlives its bundle, which may expire once the scene is built.
  world.RegisterScene(sceneName, [scene](engine::World&) { scene->Instantiate(nullptr); });
  return true;
}

void EngineSceneLoader::LoadScene(const std::string& sceneName, bool persist) {
  engine::World& world = engine::World::Current();
  // The result only decides whether a builder is registered; the world is asked for the scene
  // either way.
  if (GameCoreConfig::UseAssetBundle && SceneAssetLoader::Instance().LoadSceneAssetBundle(sceneName, persist)) {
    SceneAssetLoader::Instance().RegisterSceneFromBundle(world, sceneName);
  }
  world.LoadScene(sceneName);
}

engine::Task EngineSceneLoader::LoadSceneAsync(std::string sceneName, std::function<void(float)> sceneProgress,
                                               std::function<void()> onLoaded) {
  engine::World& world = engine::World::Current();
  float resPercent = 0;
  SceneAssetLoader& scenes = SceneAssetLoader::Instance();
  if (GameCoreConfig::UseAssetBundle) {
    resPercent = 0.5f;
    // The bundle stage fills the first half of the bar: 0.8 is reported as 0.4. The lambda may
    // refer to sceneProgress because the parameter lives in this coroutine's frame, which lasts
    // through the await.
    co_await scenes.LoadSceneAssetBundleAsync(sceneName,
                                              [&sceneProgress](float value) { sceneProgress(0.5f * value); });
    if (scenes.haveError()) co_return;  // the boot shows lastError
    scenes.RegisterSceneFromBundle(world, sceneName);
    sceneProgress(0.5f);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
  } else {
    co_await engine::NextFrame();
  }
  if (!world.LoadScene(sceneName)) co_return;
  // The world loads a requested scene at the end of the frame; until then the engine's progress is 0.
  while (world.ActiveScene() != sceneName) {
    // Repeats 0.5 with bundles and 0 without, so the bar does not fall back while the world has
    // yet to switch.
    sceneProgress(resPercent);
    co_await engine::NextFrame();
  }
  sceneProgress(1);
  if (onLoaded) onLoaded();
}

}  // namespace ZavGame
