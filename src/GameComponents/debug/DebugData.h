#pragma once

// Components that hold debug data for inspection: an actor's components and their values, a red dot's state,
// what a flying bullet collides with, and the mark of a window under debugging.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Node.h"
#include "GameBase/util/ZEngineUtil.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace LumoGame {

// Callbacks without arguments that run together, in the order they were added. Removing takes out the first
// equal one; a callback whose owner is gone is skipped.
class DebugEvent {
 public:
  void Add(lumo::Callback<void()> call) { m_calls.push_back(std::move(call)); }
  void Remove(const lumo::Callback<void()>& call);
  bool Empty() const { return m_calls.empty(); }
  // Runs the callbacks as they stood when it began, so that one may add or remove others.
  void Invoke() const;

 private:
  std::vector<lumo::Callback<void()>> m_calls;
};

struct ActorCmptDebugKeyInfo {
  std::string m_name;
  std::string val;
};

struct ActorCmptDebugInfo {
  std::string m_name;
  std::vector<ActorCmptDebugKeyInfo> m_info;
};

class ActorDebugerBehaviour : public engine::Component {
 public:
  // The first entry of that name, appended when there is none.
  ActorCmptDebugInfo& AddDebugCmpt(const std::string& cmptName);
  // Removes every entry of that name.
  void RmvDebugCmpt(const std::string& cmptName);
  void SetDebugInfo(const std::string& cmptName, const std::string& key, const std::string& val);

  std::vector<ActorCmptDebugInfo> m_cmptInfo;
  // For the editor's drawing of the selected actor, and of every actor.
  DebugEvent m_onGizmosSelect;
  DebugEvent m_onGizmos;
};

class UIDebugBehaviour : public engine::Component {
 public:
  static void AddUIDebug(engine::Node& go) { ZEngineUtil::GetOrAddComponent<UIDebugBehaviour>(&go); }
};

struct RedNoteStateData {
  std::string m_redNoteType;
  uint64_t m_param = 0;
  bool m_state = false;
};

class RedNoteDebugBehaviour : public engine::Component {
 public:
  std::string m_redNoteNotify;
  uint64_t m_idParam = 0;
  bool m_redNoteState = false;
  std::vector<RedNoteStateData> listRedNoteData;
};

struct FlyBulletDebugInfo {
  bool m_colliderGround = false;
  bool m_colliderWall = false;
  bool m_colliderItem = false;
  bool m_colliderActor = false;
  int32_t m_colliderSceneLayer = 0;
  int32_t m_colliderActorLayer = 0;
  lumo::Ref<engine::Node> m_lockTarget;
};

class FlyBulletDebugBehaviour : public engine::Component {
 public:
  FlyBulletDebugInfo m_flyDebugInfo;
};

}  // namespace LumoGame
