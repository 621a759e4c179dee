/*
 * Keeps a copy of an entity's debug records, matched to the source by component name, so a refresh
 * reuses existing records instead of rebuilding the list.
 */
#include "GameLogic/combat/battle/visual/EntityDebugerBehaviour.h"

#include <algorithm>

#include "BattleCore/kernel/Entity.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/core/ZavPlatform.h"

namespace LumoGame {

// The returned reference holds until the next add, which may move the vector's elements.
VisualEntityCmptDebugInfo& EntityDebugerBehaviour::AddDebugCmpt(const std::string& name) {
  auto found = std::ranges::find(m_cmptInfo, name, &VisualEntityCmptDebugInfo::m_name);
  if (found != m_cmptInfo.end()) return *found;
  return m_cmptInfo.emplace_back(VisualEntityCmptDebugInfo{.m_name = name});
}

void EntityDebugerBehaviour::UpdateData(BattleCore::EntityDebuger& debuger) {
  for (const BattleCore::EntityCmptDebugInfo& source : debuger.m_cmptInfo) {
    VisualEntityCmptDebugInfo& record = AddDebugCmpt(source.m_name);
    // Cleared first so that keys gone from the source disappear; if two source entries share a
    // name, the later one's pairs remain.
    record.m_info.clear();
    for (const auto& [key, value] : source.m_info) record.m_info.push_back({.m_name = key, .m_val = value});
  }
  std::erase_if(m_cmptInfo, [&](const VisualEntityCmptDebugInfo& record) {
    return debuger.FindDebugCmpt(record.m_name) == nullptr;
  });
}

EntityDebugerBehaviour* EntityDebugerBehaviour::AttachInEditor(engine::Node& view) {
  if (!ZavPlatform::IsEditorPlatform()) return nullptr;
  return &view.GetOrAddComponent<EntityDebugerBehaviour>();
}

}  // namespace LumoGame
