#pragma once

// The template step of the content build: checks every `.ui` template against the stock parts, the registered
// components and the sprites that the sprite step built, and copies the checked files into
// <out>/templates/.

#include "Engine/content/ContentStep.h"

namespace engine::tpl {

class TemplateStep final : public content::ContentStep {
 public:
  std::string Name() const override { return "templates"; }
  int Version() const override { return 1; }
  bool Accepts(const std::string& relative) const override;
  // Templates are checked against the sprites built: a changed sprite recipe checks them again.
  std::vector<std::string> Reads() const override { return {"sprites"}; }
  // All templates build as one group, since any of them may inherit any stock part.
  std::string GroupOf(const std::string&) const override { return "templates"; }
  void Run(const content::StepJob& job) const override;
};

}  // namespace engine::tpl
