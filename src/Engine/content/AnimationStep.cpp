/*
 * Validates animation text files and copies them unchanged into the group's output. Accepts picks
 * the files, GroupOf names their group, and Run reads, checks and writes them one by one, so a
 * file that fails its check is not written.
 */
#include "Engine/content/AnimationStep.h"

#include "Engine/animation/AnimationData.h"
#include "Engine/content/Atlas.h"
#include "Engine/content/ContentError.h"

namespace engine::content {
namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Checking needs only to know that a sprite was built; a shared blank stands in for it.
SpriteResolver BuiltSprites(const StepJob& job, const SourceFile& file) {
  static const auto blank = std::make_shared<const Sprite>();
  // Both captures are references, so the resolver must not be used after the job or the file is
  // gone.
  return [&job, &file](std::string_view name) -> SpritePtr {
    if (!HasBuiltSprite(job.outRoot, name)) {
      throw ContentError(file.relative, 0, "unknown sprite '" + std::string(name) + "'");
    }
    return blank;
  };
}

void Check(const StepJob& job, const SourceFile& file, const std::string& text) {
  try {
    if (EndsWith(file.relative, kSkeletonExtension)) {
      LoadSkeletonData(text, BuiltSprites(job, file));
    } else if (EndsWith(file.relative, kControllerExtension)) {
      LoadAnimatorController(text);
    } else {
      // Accepts lets in three extensions, so what remains here is a frames file.
      LoadFrameClips(text, BuiltSprites(job, file));
    }
  } catch (const AnimationDataError& e) {
    // Rethrown as a ContentError so that the message carries the source's path.
    throw ContentError(file.relative, 0, e.what());
  }
}

}  // namespace

bool AnimationStep::Accepts(const std::string& relative) const {
  // Only the immediate folder counts: "plot/anim/page1.skeleton" passes,
  // "plot/anim/old/page1.skeleton" does not.
  bool inAnim = std::filesystem::path(relative).parent_path().filename() == "anim";
  return inAnim && (EndsWith(relative, kSkeletonExtension) || EndsWith(relative, kControllerExtension) ||
                    EndsWith(relative, kFramesExtension));
}

// Drops the file name and the "anim" folder: "plot/anim/page1.skeleton" belongs to "plot".
std::string AnimationStep::GroupOf(const std::string& relative) const {
  return std::filesystem::path(relative).parent_path().parent_path().generic_string();
}

void AnimationStep::Run(const StepJob& job) const {
  for (const SourceFile& file : job.inputs) {
    std::string text = ReadSource(file);
    Check(job, file, text);
    WriteOutput(job.outDir / "anim" / std::filesystem::path(file.relative).filename(), text.data(), text.size());
  }
}

}  // namespace engine::content
