#include "Engine/template/TemplateStep.h"

#include <map>
#include <optional>
#include <set>

#include "Engine/content/Atlas.h"
#include "Engine/template/TemplateLibrary.h"
#include "Support/Files.h"

namespace engine::tpl {

namespace {

// The sprites that the sprite step built into the output folder, one group's index read when a template first
// names a sprite of that group: what the templates are checked against is what this build made.
class BuiltSprites {
 public:
  explicit BuiltSprites(std::filesystem::path outRoot) : outRoot_(std::move(outRoot)) {}

  // "ui/panel"; the theme's group may leave its name out: "panel".
  bool Has(std::string_view name) {
    size_t slash = name.rfind('/');
    std::string_view group = slash == std::string_view::npos ? std::string_view("ui") : name.substr(0, slash);
    std::string_view local = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return Names(group).contains(local);
  }

 private:
  using NameSet = std::set<std::string, std::less<>>;

  const NameSet& Names(std::string_view group) {
    auto found = groups_.find(group);
    if (found != groups_.end()) {
      return found->second;
    }
    NameSet names;
    std::filesystem::path index = outRoot_ / group / content::kAtlasIndexFile;
    if (std::optional<std::string> text = lumo::ReadFileText(index)) {
      for (const content::AtlasEntry& entry : content::ReadAtlasIndex(*text, index.string())) {
        names.insert(entry.name);
      }
    }
    return groups_.emplace(std::string(group), std::move(names)).first->second;
  }

  std::filesystem::path outRoot_;
  std::map<std::string, NameSet, std::less<>> groups_;
};

}  // namespace

bool TemplateStep::Accepts(const std::string& relative) const { return relative.ends_with(".ui"); }

void TemplateStep::Run(const content::StepJob& job) const {
  if (job.inputs.empty()) {
    return;
  }
  BuiltSprites sprites(job.outRoot);
  TemplateLibrary library([](std::string_view) { return SpritePtr(); });
  std::vector<std::pair<const content::SourceFile*, std::string>> templates;
  for (const content::SourceFile& file : job.inputs) {
    templates.emplace_back(&file, content::ReadSource(file));
    library.AddText(templates.back().second, file.relative);
  }
  library.Check([&sprites](std::string_view name) { return sprites.Has(name); });
  for (const auto& [file, text] : templates) {
    content::WriteOutput(job.outDir / file->relative, text.data(), text.size());
  }
}

}  // namespace engine::tpl
