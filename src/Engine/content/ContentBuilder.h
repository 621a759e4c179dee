#pragma once

// Builds a content folder into an output folder, incrementally.
//
// Every source is offered to the steps; each step groups the sources it accepts, and a group is built again
// only when the hash of its sources (names and bytes, with the step's name and version) differs from the one
// recorded at its last successful build. A step builds from the very bytes that were hashed, so that a source saved
// while the build runs is built at the next one, never hidden under a stamp of other content. The first mistake stops
// the build with a ContentError; outputs of groups already built stay, and the failed group keeps its last good output.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/content/ContentStep.h"

namespace engine::content {

struct BuildReport {
  std::vector<std::string> built;    // "sprites ui"
  std::vector<std::string> skipped;  // up to date
  std::vector<std::string> removed;  // groups whose sources are gone
};

class ContentBuilder {
 public:
  ContentBuilder(std::filesystem::path source, std::filesystem::path out);
  void AddStep(std::unique_ptr<ContentStep> step);
  // Throws ContentError on a mistake in the sources, std::runtime_error when the output cannot be written.
  BuildReport Build();

 private:
  struct Job;
  std::vector<Job> PlanJobs() const;
  bool BuildJob(const Job& job);
  void RemoveStale(const std::vector<Job>& jobs, BuildReport& report);

  std::filesystem::path source_;
  std::filesystem::path out_;
  std::vector<std::unique_ptr<ContentStep>> steps_;
};

// The builder with every standard step: sprites and sounds.
ContentBuilder MakeContentBuilder(std::filesystem::path source, std::filesystem::path out);

}  // namespace engine::content
