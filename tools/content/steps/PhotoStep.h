#pragma once

// The content step for sample photos (<feature>/art/<name>.photos): each line is a sprite recipe, drawn and written
// as its own PNG file under the group's "photos" folder. The package puts them beside the packaged configuration,
// where the desktop photo chooser lists them; they are no bundle asset.

#include "Engine/content/ContentStep.h"

namespace lumo::content {

class PhotoStep final : public engine::content::ExtensionStep {
 public:
  static constexpr const char* kFolder = "photos";

  PhotoStep() : ExtensionStep(".photos") {}
  std::string Name() const override { return "photos"; }
  int Version() const override { return 1; }
  void Run(const engine::content::StepJob& job) const override;
};

}  // namespace lumo::content
