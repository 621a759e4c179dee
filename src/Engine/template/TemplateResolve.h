#pragma once

// Merging stock parts into the nodes that inherit them, and checking a resolved template.

#include <functional>
#include <string_view>

#include "Engine/template/Template.h"

namespace engine::tpl {

class ComponentRegistry;

// The root of a template by name, or null.
using TemplateLookup = std::function<const TemplateNode*(std::string_view)>;

// `source` with every stock part it or its descendants inherit merged in, and quoted texts moved to the text
// they label. Throws content::ContentError for an unknown stock part, a stock part that inherits itself, or
// a key no node or stock slot takes.
TemplateNode Resolve(const TemplateNode& source, const TemplateLookup& lookup);

// Checks a resolved tree: components and their fields, node keys and words, sprites, duplicate names.
void CheckResolved(const TemplateNode& root, const ComponentRegistry& registry,
                   const std::function<bool(std::string_view)>& knownSprite);

// What a node is drawn as, by its name and components: "Text", "Image", "RawImage" or empty.
std::string_view KindComponent(const TemplateNode& source);

}  // namespace engine::tpl
