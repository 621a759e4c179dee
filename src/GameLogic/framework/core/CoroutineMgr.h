#pragma once

// Starts and stops the game logic's resumable tasks. A task bound to an engine object ends with it; a global
// one runs on a hidden host object named "CoroutineMgr" that survives scene loads.

#include <optional>
#include <string>

#include "Engine/tasks/TaskHost.h"
#include "GameLogic/framework/core/Singleton.h"
#include "Support/Ref.h"

namespace engine {
class Node;
}

namespace LumoGame {

// The handle of one task. It does not learn that its task finished by itself; stopping a finished task is harmless.
class GameCoroutine {
 public:
  GameCoroutine(std::string name, engine::TaskHandle cort, lumo::Ref<engine::TaskHost> host)
      : m_name(std::move(name)), m_cort(std::move(cort)), m_bindBehaviour(host) {}

  const std::string& Name() const { return m_name; }
  bool HasToken() const { return m_hasToken; }
  bool IsRunning() const { return m_cort.IsRunning(); }
  engine::TaskHost* Host() const { return m_bindBehaviour.Get(); }

 private:
  friend class CoroutineMgr;

  std::string m_name;
  engine::TaskHandle m_cort;
  lumo::Ref<engine::TaskHost> m_bindBehaviour;
  bool m_hasToken = true;
};

class CoroutineMgr : public Singleton<CoroutineMgr> {
 public:
  GameCoroutine StartGlobalCoroutine(std::string name, engine::Task routine);
  // Nothing, with a report, without an object to bind to.
  std::optional<GameCoroutine> StartCoroutine(std::string name, engine::Task routine, engine::Node* bindGo);
  GameCoroutine StartCoroutine(engine::TaskHost& host, std::string name, engine::Task routine);
  void StopCoroutine(GameCoroutine& cort);
  // The host on `bindGo`, added when missing; the shared one without an object.
  engine::TaskHost& GetDefaultBehaviour(engine::Node* bindGo);

 private:
  lumo::Ref<engine::TaskHost> m_behaviour;
};

}  // namespace LumoGame
