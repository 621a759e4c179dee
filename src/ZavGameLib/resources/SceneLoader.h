#pragma once

// Scenes in two stages: the bundle that holds the scene and its dependencies (only when the game uses bundles),
// then the engine's load of the scene by name. A scene bundle holds the scene as an object template named after
// the scene; once the bundle is in, the world builds the scene from that template.

#include <functional>
#include <optional>
#include <string>

#include "Engine/tasks/Task.h"
#include "ZavProtoBase/BLogger.h"

namespace engine {
class World;
}  // namespace engine

namespace ZavGame {

class SceneAssetLoader : public BSingleton<SceneAssetLoader> {
 public:
  const std::optional<std::string>& lastError() const { return m_errInfo; }
  bool haveError() const { return m_errInfo && !m_errInfo->empty(); }
  void ResetErr() { m_errInfo.reset(); }

  bool LoadSceneAssetBundle(const std::string& sceneName, bool persist);
  // Records in `lastError` a scene bundle that did not load, so that the boot can show it.
  engine::Task LoadSceneAssetBundleAsync(std::string sceneName, std::function<void(float)> progress);
  // Registers the scene's builder from its held bundle; false when the bundle holds no scene template.
  bool RegisterSceneFromBundle(engine::World& world, const std::string& sceneName);

 private:
  void SetError(std::string text) { m_errInfo = std::move(text); }
  std::optional<std::string> m_errInfo;
};

class EngineSceneLoader {
 public:
  static void LoadScene(const std::string& sceneName, bool persist);
  // `sceneProgress` is required; `onLoaded` may be empty. When the scene's bundle does not load, the task ends
  // there, without loading the scene or calling `onLoaded`, and SceneAssetLoader::lastError says why.
  static engine::Task LoadSceneAsync(std::string sceneName, std::function<void(float)> sceneProgress,
                                     std::function<void()> onLoaded);
};

}  // namespace ZavGame
