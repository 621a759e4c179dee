#include "Engine/template/TemplateStep.h"

#include <set>

#include "Engine/content/Recipe.h"
#include "Engine/template/TemplateLibrary.h"

namespace engine::tpl {

namespace {

// "ui/panel" for the recipe `panel` of ui/art/theme.sprites; the theme's group may leave its name out.
void AddSpriteNames(const content::SourceFile& file, std::set<std::string, std::less<>>& names) {
  std::filesystem::path folder = std::filesystem::path(file.relative).parent_path();
  if (folder.filename() == "art") {
    folder = folder.parent_path();
  }
  std::string group = folder.generic_string();
  for (const content::Recipe& recipe : content::ParseRecipes(content::ReadSource(file), file.relative)) {
    names.insert(group + "/" + recipe.name);
    if (group == "ui") {
      names.insert(recipe.name);
    }
  }
}

}  // namespace

bool TemplateStep::Accepts(const std::string& relative) const {
  return relative.ends_with(".ui") || relative.ends_with(".sprites");
}

void TemplateStep::Run(const content::StepJob& job) const {
  std::set<std::string, std::less<>> sprites;
  TemplateLibrary library([](std::string_view) { return SpritePtr(); });
  std::vector<std::pair<const content::SourceFile*, std::string>> templates;
  for (const content::SourceFile& file : job.inputs) {
    if (file.relative.ends_with(".sprites")) {
      AddSpriteNames(file, sprites);
    } else {
      templates.emplace_back(&file, content::ReadSource(file));
      library.AddText(templates.back().second, file.relative);
    }
  }
  library.Check([&sprites](std::string_view name) { return sprites.contains(name); });
  for (const auto& [file, text] : templates) {
    content::WriteOutput(job.outDir / file->relative, text.data(), text.size());
  }
}

}  // namespace engine::tpl
