#pragma once

// An inspector aid of development builds: mirrors the kernel's per-component debug records of one entity on the
// entity's view, as name and value pairs per component, in the kernel's order.

#include <string>
#include <vector>

#include "Engine/scene/Component.h"

namespace engine {
class Node;
}
namespace BattleCore {
class EntityDebuger;
}

namespace LumoGame {

struct VisualEntityCmptDebugKeyInfo {
  std::string m_name;
  std::string m_val;
};

struct VisualEntityCmptDebugInfo {
  std::string m_name;
  std::vector<VisualEntityCmptDebugKeyInfo> m_info;
};

class EntityDebugerBehaviour : public engine::Component {
 public:
  // The record of the component, added at the end when missing.
  VisualEntityCmptDebugInfo& AddDebugCmpt(const std::string& name);
  // Refills every record from the kernel's, then drops the records the kernel no longer has.
  void UpdateData(BattleCore::EntityDebuger& debuger);
  const std::vector<VisualEntityCmptDebugInfo>& CmptInfo() const { return m_cmptInfo; }

  // The inspector of the view, added in the editor only; null elsewhere.
  static EntityDebugerBehaviour* AttachInEditor(engine::Node& view);

 private:
  std::vector<VisualEntityCmptDebugInfo> m_cmptInfo;
};

}  // namespace LumoGame
