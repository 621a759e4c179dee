#pragma once

// The template step of the content build: checks every `.ui` template against the stock parts, the registered
// components and the sprites that the `.sprites` recipes make, and copies the checked files into
// <out>/templates/.

#include "Engine/content/ContentStep.h"

namespace engine::tpl {

class TemplateStep final : public content::ContentStep {
 public:
  std::string Name() const override { return "templates"; }
  int Version() const override { return 1; }
  // Templates; the sprite recipes they are checked against are read from the same content folder.
  bool Accepts(const std::string& relative) const override;
  // All templates build as one group, since any of them may inherit any stock part.
  std::string GroupOf(const std::string&) const override { return "templates"; }
  void Run(const content::StepJob& job) const override;
};

}  // namespace engine::tpl
