#pragma once

// Small types for the authors' tools, or that exist only to be found on an object.

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Engine/scene/Component.h"
#include "Engine/tasks/TaskHost.h"

namespace LumoGame {

// The component on which resumable per-frame tasks run; it has no behaviour of its own.
using CoroutineBehaviour = engine::TaskHost;

// Lets the light editor swap the environment and main lights; no game code registers or calls it.
class ActorLightEditorMgr {
 public:
  static ActorLightEditorMgr& Instance();

  void RegEditorChangeEnvLight(std::function<void(const std::string& envLightPath)> onAction) {
    m_editorChangeEnvLight = std::move(onAction);
  }
  void RegEditorChangeMainLight(std::function<void(const glm::vec4& mainLight)> onAction) {
    m_editorChangeMainLight = std::move(onAction);
  }
  void EditorStartChangeEnvLight(const std::string& envLightPath) const {
    if (m_editorChangeEnvLight) m_editorChangeEnvLight(envLightPath);
  }
  // The direction is widened to (x, y, z, 0).
  void EditorStartChangeMainLight(const glm::vec3& mainLight) const {
    if (m_editorChangeMainLight) m_editorChangeMainLight(glm::vec4(mainLight, 0));
  }

 private:
  std::function<void(const std::string&)> m_editorChangeEnvLight;
  std::function<void(const glm::vec4&)> m_editorChangeMainLight;
};

// How a scene group is batched or streamed; authored, and read by no code.
class SceneGroupConfig : public engine::Component {
 public:
  enum class SceneGroupType : int32_t { GroupStaticBatch = 0, GroupStream = 1 };

  SceneGroupType m_groupType = SceneGroupType::GroupStaticBatch;
  float m_streamDistance = 0;
  float m_visibleDistance = 0;
};

// Marks the scene's main light.
class MainLightData : public engine::Component {};

}  // namespace LumoGame
