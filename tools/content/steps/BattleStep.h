#pragma once

// The content step for the battle's authored data: skill timelines (battle/SkillDisp/<id>.json) and level files
// (battle/levels/<name>.json). Each file is read by the battle kernel's own reader, so that a timeline or level
// the kernel could not load stops the build, naming the file; good files are copied into their group's output,
// where the packer stores them as text assets ("battle/SkillDisp/4001") and the replay tool and the development
// server read them as they are.

#include "Engine/content/ContentStep.h"

namespace lumo::content {

class BattleStep final : public engine::content::ContentStep {
 public:
  std::string Name() const override { return "battle"; }
  int Version() const override { return 1; }
  bool Accepts(const std::string& relative) const override;
  void Run(const engine::content::StepJob& job) const override;
};

}  // namespace lumo::content
