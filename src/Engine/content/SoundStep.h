#pragma once

// The sound step: every recipe of a group's `.sounds` files becomes "sounds/<name>.wav" in the group's output.

#include "Engine/content/ContentStep.h"

namespace engine::content {

class SoundStep final : public ExtensionStep {
 public:
  SoundStep() : ExtensionStep(".sounds") {}
  std::string Name() const override { return "sounds"; }
  int Version() const override { return 1; }
  void Run(const StepJob& job) const override;
};

}  // namespace engine::content
