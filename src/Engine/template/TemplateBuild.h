#pragma once

// Builds the nodes of a resolved template.

#include <functional>
#include <string_view>

#include "Engine/render/Texture.h"
#include "Engine/template/Template.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace engine::tpl {

struct TemplateBuildContext {
  std::function<SpritePtr(std::string_view)> sprite;  // throws for an unknown sprite
};

// The nodes of `resolved` under `parent`, in the current world. Throws content::ContentError naming the line
// of a field that cannot be applied (a node path that leads nowhere).
Node& BuildTemplate(const TemplateNode& resolved, Transform* parent, const TemplateBuildContext& context);

}  // namespace engine::tpl
