/*
 * Parses each sound source of a group, synthesises every recipe and writes it as a WAV file named
 * after the recipe.
 */
#include "Engine/content/SoundStep.h"

#include <map>

#include "Engine/content/Synth.h"

namespace engine::content {

void SoundStep::Run(const StepJob& job) const {
  // Spans all inputs of the job, because equal names would write to the same file.
  std::map<std::string, std::pair<std::string, int>> seen;
  for (const SourceFile& file : job.inputs) {
    for (const Recipe& r : ParseRecipes(ReadSource(file), file.relative)) {
      if (auto [it, added] = seen.try_emplace(r.name, r.file, r.line); !added) {
        throw ContentError(r.file, r.line,
                           "duplicate sound '" + r.name + "' (first at " + it->second.first + ":" +
                               std::to_string(it->second.second) + ")");
      }
      std::vector<uint8_t> wav = EncodeWav(Synthesise(r));
      WriteOutput(job.outDir / "sounds" / (r.name + ".wav"), wav.data(), wav.size());
    }
  }
}

}  // namespace engine::content
