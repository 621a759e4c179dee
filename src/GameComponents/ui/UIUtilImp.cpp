#include "GameComponents/ui/UIUtilImp.h"

#include "Engine/render/TextMesh.h"
#include "Engine/scene/Node.h"

namespace LumoGame {

void UIUtilImp::SetMeshTextContext(engine::Node* object, const std::string& text) {
  if (auto* mesh = object ? object->GetComponent<engine::TextMesh>() : nullptr) mesh->SetText(text);
}

void UIUtilImp::SetMeshTextColor(engine::Node* object, const engine::Color& color) {
  if (auto* mesh = object ? object->GetComponent<engine::TextMesh>() : nullptr) mesh->SetColor(color);
}

}  // namespace LumoGame
