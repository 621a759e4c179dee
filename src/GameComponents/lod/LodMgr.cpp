/*
 * Switches groups of scene objects on and off to suit a detail level. When LodMgr's level changes,
 * SetLodLevel has both kinds of level component in the loaded scenes apply their level again.
 * LodBehaviourEx takes it from LodTestClass, LodBehaviour from EngineLodMgr, which SetLodLevel
 * does not touch.
 */
#include "GameComponents/lod/LodMgr.h"

#include "Engine/scene/World.h"

namespace LumoGame {
namespace {

template <class T>
void NotifyAll() {
  // Collected first: a component may switch objects while it is told.
  std::vector<T*> found;
  for (engine::Node* root : engine::World::Current().Roots()) {
    for (T* component : root->GetComponentsInChildren<T>()) found.push_back(component);
  }
  for (T* component : found) component->OnLodLevelChg();
}

}  // namespace

LodMgr& LodMgr::Instance() {
  if (!_Instance) {
    engine::Node& node = engine::World::Current().CreateNode(kName);
    _Instance = &node.AddComponent<LodMgr>();
    node.AddComponent<LodTest>();
  }
  return *_Instance;
}

void LodMgr::SetLodLevel(LodLevel value) {
  // Written before the equality test: this level starts at LowLevel and m_lodLevel at HighLevel,
  // so a first call with HighLevel changes only this one.
  LodTestClass::level = value;
  if (value == m_lodLevel) return;
  m_lodLevel = value;
  NotifyAll<LodBehaviour>();
  NotifyAll<LodBehaviourEx>();
}

int32_t LodMgr::MaxEffectNum() const {
  switch (m_lodLevel) {
    case LodLevel::HighLevel:
      return 16;
    case LodLevel::MediumLevel:
      return 10;
    default:
      return 6;
  }
}

EngineLodMgr& EngineLodMgr::Instance() {
  static EngineLodMgr instance;
  return instance;
}

void LodBehaviour::OnEnable() {
  if (m_currLodLevel != GetLodlevel()) OnLodLevelChg();
}

void LodBehaviour::OnLodLevelChg() {
  m_currLodLevel = GetLodlevel();
  ShowMediemObjects(m_currLodLevel > EngineLodLevel::LowLevel);
  ShowHighObjects(false);
}

void LodBehaviourEx::OnLodLevelChg() {
  const auto level = static_cast<int32_t>(LodTestClass::level);
  ShowLowObjects(level < 1);
  ShowMediemObjects(level == 1);
  ShowHighObjects(level > 1);
}

}  // namespace LumoGame
