/*
 * Makes the shared root node on demand and turns C++ type names into the child names that
 * instances are looked up by.
 */
#include "ZavGameLib/base/BBehaviourSingleton.h"

engine::Transform* UBehhaviourRoot::GetRootGo() {
  if (!m_goRootTrans) {
    engine::World& world = engine::World::Current();
    engine::Node& root = world.CreateNode("__instset_root");
    world.MarkPersistent(root);
    m_goRootTrans = lumo::Ref<engine::Node>(&root);
  }
  return &m_goRootTrans->GetTransform();
}

// For example, "LumoGame::SummonUI" becomes "_LumoGame.SummonUI".
std::string BehaviourSingletonChildName(std::string typeName) {
  for (size_t at = typeName.find("::"); at != std::string::npos; at = typeName.find("::", at + 1)) {
    typeName.replace(at, 2, ".");
  }
  return "_" + typeName;
}
