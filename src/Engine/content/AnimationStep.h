#pragma once

// Skeletons, animator controllers and frame clips, written as text under a group's `anim/` folder
// ("plot/anim/page1.skeleton"). The step reads each one with the run-time reader, so a mistake or a sprite
// the sprite step did not build stops the content build, and then copies it into the group's output.

#include "Engine/content/ContentStep.h"

namespace engine::content {

class AnimationStep : public ContentStep {
 public:
  std::string Name() const override { return "animation"; }
  int Version() const override { return 1; }
  bool Accepts(const std::string& relative) const override;
  std::vector<std::string> Reads() const override { return {"sprites"}; }
  std::string GroupOf(const std::string& relative) const override;
  void Run(const StepJob& job) const override;
};

// The file extensions of the three kinds.
inline constexpr const char* kSkeletonExtension = ".skeleton";
inline constexpr const char* kControllerExtension = ".controller";
inline constexpr const char* kFramesExtension = ".frames";

}  // namespace engine::content
