#pragma once

// The content step for files the game reads as they are written (<feature>/<name>.bytes): each is copied into
// its group's output, where the packer stores it as a text asset named by its path without the extension
// ("Config/PlatformInfo.bytes" is read as "Config/PlatformInfo").

#include "Engine/content/ContentStep.h"

namespace lumo::content {

class CopyStep final : public engine::content::ExtensionStep {
 public:
  CopyStep() : ExtensionStep(".bytes") {}
  std::string Name() const override { return "files"; }
  int Version() const override { return 1; }
  void Run(const engine::content::StepJob& job) const override;
};

}  // namespace lumo::content
