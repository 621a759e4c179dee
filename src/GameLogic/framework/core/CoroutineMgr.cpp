/*
 * Runs each task on a host component, either on the caller's node or on one shared persistent
 * node, and returns a handle that pairs the task's token with its host. All start methods end in
 * the overload that takes a host.
 */
#include "GameLogic/framework/core/CoroutineMgr.h"

#include "Engine/scene/World.h"

namespace LumoGame {

engine::TaskHost& CoroutineMgr::GetDefaultBehaviour(engine::Node* bindGo) {
  if (bindGo != nullptr) {
    return bindGo->GetOrAddComponent<engine::TaskHost>();
  }
  // The shared host is made on first need, and again if the reference no longer yields one.
  if (engine::TaskHost* shared = m_behaviour.Get()) {
    return *shared;
  }
  engine::World& world = engine::World::Current();
  engine::Node& node = world.CreateNode("CoroutineMgr");
  world.MarkPersistent(node);
  engine::TaskHost& host = node.AddComponent<engine::TaskHost>();
  m_behaviour = &host;
  return host;
}

GameCoroutine CoroutineMgr::StartCoroutine(engine::TaskHost& host, std::string name, engine::Task routine) {
  // The name is still needed for the handle, so it is moved only after this call.
  engine::TaskHandle token = host.StartTask(name, std::move(routine));
  return GameCoroutine(std::move(name), std::move(token), &host);
}

GameCoroutine CoroutineMgr::StartGlobalCoroutine(std::string name, engine::Task routine) {
  return StartCoroutine(GetDefaultBehaviour(nullptr), std::move(name), std::move(routine));
}

std::optional<GameCoroutine> CoroutineMgr::StartCoroutine(std::string name, engine::Task routine,
                                                          engine::Node* bindGo) {
  // Without this check GetDefaultBehaviour would pick the shared host, and a task meant to end
  // with its object would outlive it.
  if (bindGo == nullptr) {
    ZLogger::EditorFatal("StartCoroutine {0} failed, BindGo is null", name);
    return std::nullopt;
  }
  return StartCoroutine(GetDefaultBehaviour(bindGo), std::move(name), std::move(routine));
}

void CoroutineMgr::StopCoroutine(GameCoroutine& cort) {
  if (!cort.m_hasToken) {
    return;
  }
  // The token is stopped only while its host still exists. The handle is then cleared either way,
  // so a second stop returns early.
  if (cort.m_bindBehaviour) {
    cort.m_cort.Stop();
  }
  cort.m_cort = engine::TaskHandle();
  cort.m_bindBehaviour.Reset();
  cort.m_hasToken = false;
}

}  // namespace LumoGame
