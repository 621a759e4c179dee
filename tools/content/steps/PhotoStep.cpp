/*
 * Parses each input into recipes, draws every recipe as a sprite and writes its pixels as a PNG
 * named after the recipe. A sprite that cannot be encoded ends the run.
 */
#include "steps/PhotoStep.h"

#include <variant>

#include "Engine/content/ContentError.h"
#include "Engine/content/Recipe.h"
#include "Engine/content/SpriteImage.h"
#include "Engine/image/Image.h"

namespace lumo::content {

void PhotoStep::Run(const engine::content::StepJob& job) const {
  for (const engine::content::SourceFile& file : job.inputs) {
    for (const engine::content::Recipe& recipe :
         engine::content::ParseRecipes(engine::content::ReadSource(file), file.relative)) {
      engine::content::SpriteImage sprite = engine::content::MakeSprite(recipe);
      auto png = engine::EncodePng(*sprite.pixels);
      // EncodePng returns a variant, so the pointer is null when it holds something other than the
      // bytes.
      auto* bytes = std::get_if<std::vector<uint8_t>>(&png);
      if (bytes == nullptr) throw engine::content::ContentError(file.relative, 0, "cannot encode " + recipe.name);
      engine::content::WriteOutput(job.outDir / kFolder / (recipe.name + ".png"), bytes->data(), bytes->size());
    }
  }
}

}  // namespace lumo::content
