/*
 * Builds a ContentBuilder for a source and an output path and adds the sprite, sound, animation
 * and template steps to it, in that order, each handed over as a unique_ptr.
 */
#include "Engine/content/AnimationStep.h"
#include "Engine/content/ContentBuilder.h"
#include "Engine/content/SoundStep.h"
#include "Engine/content/SpriteStep.h"
#include "Engine/template/TemplateStep.h"

namespace engine::content {

ContentBuilder MakeContentBuilder(std::filesystem::path source, std::filesystem::path out) {
  ContentBuilder builder(std::move(source), std::move(out));
  builder.AddStep(std::make_unique<SpriteStep>());
  builder.AddStep(std::make_unique<SoundStep>());
  builder.AddStep(std::make_unique<AnimationStep>());
  builder.AddStep(std::make_unique<tpl::TemplateStep>());
  return builder;
}

}  // namespace engine::content
