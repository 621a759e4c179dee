/*
 * Writes each input's text to the output folder under its last path part, so
 * "Config/PlatformInfo.bytes" lands as "PlatformInfo.bytes".
 */
#include "steps/CopyStep.h"

namespace lumo::content {

void CopyStep::Run(const engine::content::StepJob& job) const {
  for (const engine::content::SourceFile& file : job.inputs) {
    std::string text = engine::content::ReadSource(file);
    std::string name = file.relative.substr(file.relative.rfind('/') + 1);
    engine::content::WriteOutput(job.outDir / name, text.data(), text.size());
  }
}

}  // namespace lumo::content
