#pragma once

// The sprite step: every `.sprites` file of a group becomes one atlas (pages and index) for the group.

#include "Engine/content/ContentStep.h"

namespace engine::content {

class SpriteStep final : public ExtensionStep {
 public:
  SpriteStep() : ExtensionStep(".sprites") {}
  std::string Name() const override { return "sprites"; }
  int Version() const override { return 1; }
  void Run(const StepJob& job) const override;
};

// The atlas index of a group, beside its pages.
inline constexpr const char* kAtlasIndexFile = "atlas.index";

}  // namespace engine::content
