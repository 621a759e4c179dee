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

// Every sprite recipe of the content folder that `file` lies in.
std::set<std::string, std::less<>> SpriteNames(const content::SourceFile& file) {
  std::filesystem::path root = file.path;
  for (auto depth = std::ranges::count(file.relative, '/'); depth >= 0; --depth) {
    root = root.parent_path();
  }
  std::set<std::string, std::less<>> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".sprites") {
      content::SourceFile recipe{entry.path(), std::filesystem::relative(entry.path(), root).generic_string()};
      AddSpriteNames(recipe, names);
    }
  }
  return names;
}

}  // namespace

bool TemplateStep::Accepts(const std::string& relative) const { return relative.ends_with(".ui"); }

void TemplateStep::Run(const content::StepJob& job) const {
  if (job.inputs.empty()) {
    return;
  }
  std::set<std::string, std::less<>> sprites = SpriteNames(job.inputs.front());
  TemplateLibrary library([](std::string_view) { return SpritePtr(); });
  std::vector<std::pair<const content::SourceFile*, std::string>> templates;
  for (const content::SourceFile& file : job.inputs) {
    templates.emplace_back(&file, content::ReadSource(file));
    library.AddText(templates.back().second, file.relative);
  }
  library.Check([&sprites](std::string_view name) { return sprites.contains(name); });
  for (const auto& [file, text] : templates) {
    content::WriteOutput(job.outDir / file->relative, text.data(), text.size());
  }
}

}  // namespace engine::tpl
