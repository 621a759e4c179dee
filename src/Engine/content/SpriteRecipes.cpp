/*
 * Makes one finished sprite from one recipe: the kind picks the SVG or the emoji renderer, then
 * the placement fields common to both are read. One RecipeReader serves all stages, so that Finish
 * knows every field taken on the way.
 */
#include <stdexcept>

#include "Engine/content/SpriteImage.h"

namespace engine::content {
namespace {

// Pivot, border, pixels per unit and sheet, which every sprite recipe may give.
void ReadPlacement(RecipeReader& in, SpriteImage& s) {
  // The pixels must be rendered by now, as their size limits the border.
  int w = s.pixels->Width(), h = s.pixels->Height();
  std::vector<double> pivot = in.Numbers("pivot", {0.5, 0.5}, 2, 0, 1);
  s.pivot = {static_cast<float>(pivot[0]), static_cast<float>(pivot[1])};
  std::vector<double> b = in.Numbers("border", {0}, 4, 0, std::max(w, h));
  s.border = {static_cast<float>(b[0]), static_cast<float>(b[1]), static_cast<float>(b[2]), static_cast<float>(b[3])};
  // Opposite sides add up: border=40 on a sprite 64 wide gives 80 and fails.
  if (b[0] + b[2] > w || b[1] + b[3] > h) {
    in.Fail("the border is wider than the sprite");
  }
  s.pixelsPerUnit = static_cast<float>(in.Number("ppu", 100, 0.01, 10000));
  s.sheet = in.Text("sheet", "");
  if (!s.sheet.empty() && !IsRecipeName(s.sheet)) in.Fail("a sheet is named as a recipe: letters, digits, _ and -");
}

}  // namespace

SpriteImage MakeSprite(const Recipe& recipe) {
  RecipeReader in(recipe);
  SpriteImage s;
  s.name = recipe.name;
  try {
    if (recipe.kind == "svg") {
      SvgDocument doc = MakeSvg(in);
      s.pixels = RasteriseSvg(doc, recipe.name);
    } else if (recipe.kind == "emoji") {
      const std::string& character = in.Word(0, "emoji character");
      s.pixels = RenderEmoji(character, in.Integer("size", 96, 4, 512), recipe.name);
    } else {
      in.Fail("unknown sprite recipe kind '" + recipe.kind + "'; expected svg or emoji");
    }
  } catch (const ContentError&) {
    // Already names the file and line; other exceptions get them from Fail.
    throw;
  } catch (const std::exception& e) {
    in.Fail(e.what());
  }
  ReadPlacement(in, s);
  // Both kinds use exactly one word, the shape or the character.
  in.Finish(1);
  return s;
}

}  // namespace engine::content
