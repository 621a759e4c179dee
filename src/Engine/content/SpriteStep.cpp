/*
 * Packs all sprite recipes of a group into one atlas. Run parses every input, then checks and
 * renders the recipes, then writes the PNG pages and last the index. A group without sprites
 * writes nothing.
 */
#include "Engine/content/SpriteStep.h"

#include <map>

#include "Engine/content/Atlas.h"
#include "Engine/image/Image.h"

namespace engine::content {

void SpriteStep::Run(const StepJob& job) const {
  std::vector<SpriteImage> sprites;
  // Points at recipes owned by the vectors below, which are filled before the first pointer is
  // taken and left unchanged afterwards.
  std::map<std::string, const Recipe*> seen;
  std::vector<std::vector<Recipe>> files;
  for (const SourceFile& file : job.inputs) {
    files.push_back(ParseRecipes(ReadSource(file), file.relative));
  }
  for (const auto& recipes : files) {
    for (const Recipe& r : recipes) {
      if (auto [it, added] = seen.try_emplace(r.name, &r); !added) {
        throw ContentError(r.file, r.line,
                           "duplicate sprite '" + r.name + "' (first at " + it->second->file + ":" +
                               std::to_string(it->second->line) + ")");
      }
      if (!r.parts.empty()) {
        throw ContentError(r.parts[0].file, r.parts[0].line, "bad indentation: a sprite recipe has no parts");
      }
      sprites.push_back(MakeSprite(r));
    }
  }
  if (sprites.empty()) {
    return;
  }
  Atlas atlas = PackAtlas(sprites, job.group);
  for (size_t p = 0; p < atlas.pages.size(); ++p) {
    // SavePng returns its error; throwing here means the index is not written after a failed page.
    if (auto error = SavePng(*atlas.pages[p], (job.outDir / PageFileName(static_cast<int>(p))).string())) {
      throw std::runtime_error(error->message);
    }
  }
  std::string index = WriteAtlasIndex(atlas);
  WriteOutput(job.outDir / kAtlasIndexFile, index.data(), index.size());
}

}  // namespace engine::content
