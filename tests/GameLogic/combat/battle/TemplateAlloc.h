#pragma once

// A resource path allocated straight from the template library, as a warm object pool hands it out: shared by the
// battle tests' resource layers and the battle benchmarks.

#include <optional>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/template/TemplateLibrary.h"
#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame::testing {

// Null when no template has the path's last name.
inline engine::Node* InstantiateTemplate(const std::string& resPath, engine::Transform* parent,
                                         const std::optional<Placement>& placement, bool initEnable) {
  std::string name = resPath.substr(resPath.rfind('/') + 1);
  auto& library = engine::tpl::TemplateLibrary::Default();
  if (!library.Has(name)) return nullptr;
  engine::Node& node = library.Instantiate(name, parent);
  if (placement) {
    node.GetTransform().SetLocalPosition(placement->localPos);
    node.GetTransform().SetLocalRotation(placement->localRot);
  }
  node.SetActive(initEnable);
  return &node;
}

}  // namespace LumoGame::testing
