#pragma once

// Skeletons with their clips, animator controllers and frame clips, read from their text form (see
// docs/animation.md). Every reader throws `AnimationDataError`, naming the place in the text, on bad input.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "Engine/animation/AnimatorController.h"
#include "Engine/animation/FrameAnimation.h"
#include "Engine/animation/Skeleton.h"

namespace engine {

class AnimationDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Finds a sprite by the name the text gives; null when there is none.
using SpriteResolver = std::function<SpritePtr(std::string_view name)>;

std::shared_ptr<SkeletonData> LoadSkeletonData(std::string_view text, const SpriteResolver& sprites);
std::shared_ptr<AnimatorController> LoadAnimatorController(std::string_view text);
FrameClipSet LoadFrameClips(std::string_view text, const SpriteResolver& sprites);

}  // namespace engine
