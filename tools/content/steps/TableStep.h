#pragma once

// The content step that compiles table sources (<feature>/tables/<Table>.csv) into the table files that the
// game's and the battle kernel's readers load: <out>/tables/ResBin/<Table>.bytes and ResBin_fp/<Table>.bytes.

#include "Engine/content/ContentStep.h"

namespace lumo::tables {

class TableStep : public engine::content::ContentStep {
 public:
  std::string Name() const override { return "tables"; }
  // Follows the record layouts too, so that a schema change rebuilds the tables.
  int Version() const override;
  bool Accepts(const std::string& relative) const override;
  // Several features add rows to one table, so all tables build as one group.
  std::string GroupOf(const std::string& relative) const override { return "tables"; }
  void Run(const engine::content::StepJob& job) const override;
};

}  // namespace lumo::tables
