#pragma once

// A sprite as a recipe makes it, before packing: its own pixels and how it is cut and placed.

#include <memory>
#include <string>

#include "Engine/content/Recipe.h"
#include "Engine/render/Texture.h"

namespace engine::content {

struct SpriteImage {
  std::string name;
  std::shared_ptr<Texture> pixels;
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top
  float pixelsPerUnit = 100;
  // Sprites of one named sheet are packed onto pages of their own, apart from the group's others: a small page for
  // what is shown everywhere, which then holds no large page on the device. Empty: the group's shared pages.
  std::string sheet;
};

// Makes the sprite of a sprite recipe (`svg ...` or `emoji ...`). Throws ContentError on a mistake.
SpriteImage MakeSprite(const Recipe& recipe);

// The SVG document of an `svg <shape>` recipe, and its size in pixels. Throws ContentError on a mistake.
struct SvgDocument {
  std::string text;
  int width = 0;
  int height = 0;
};
SvgDocument MakeSvg(RecipeReader& reader);

// Renders an SVG document into straight-alpha RGBA pixels. Throws std::runtime_error with the renderer's reason.
std::shared_ptr<Texture> RasteriseSvg(const SvgDocument& svg, const std::string& name);

// A colour emoji from the engine's font, centred on a `size` x `size` square. Throws std::runtime_error when the
// font has no colour glyph for it.
std::shared_ptr<Texture> RenderEmoji(std::string_view character, int size, const std::string& name);

}  // namespace engine::content
