#include "Engine/template/TemplateLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Engine/content/ContentError.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/scene/World.h"
#include "Engine/template/ComponentRegistry.h"
#include "Engine/template/TemplateBuild.h"
#include "Engine/template/TemplateResolve.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Layout.h"

namespace engine::tpl {

struct TemplateLibrary::Entry {
  Template source;
  lumo::Ref<Node> prototype;
};

namespace {

SpritePtr ContentSprite(std::string_view name) {
  std::string full = name.find('/') == std::string_view::npos ? "ui/" + std::string(name) : std::string(name);
  return ContentLibrary::Default().Sprite(full);
}

}  // namespace

TemplateLibrary::TemplateLibrary(SpriteSource sprites)
    : sprites_(sprites != nullptr ? std::move(sprites) : SpriteSource(&ContentSprite)) {}

TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary& TemplateLibrary::Default() {
  static TemplateLibrary library = [] {
    TemplateLibrary l;
    l.AddFolder(ContentLibrary::DefaultRoot() / "templates");
    return l;
  }();
  return library;
}

void TemplateLibrary::AddText(std::string_view text, const std::string& file) {
  for (Template& t : ParseTemplates(text, file)) {
    if (auto found = entries_.find(t.name); found != entries_.end()) {
      const TemplateNode& first = found->second.source.root;
      throw content::ContentError(
          file, t.root.line,
          "duplicate template '" + t.name + "', first at " + first.file + ":" + std::to_string(first.line));
    }
    std::string name = t.name;
    entries_.emplace(name, Entry{std::move(t), {}});
  }
}

void TemplateLibrary::AddFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) {
    return;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".ui") {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    AddText(text.str(), std::filesystem::relative(path, folder).generic_string());
  }
}

void TemplateLibrary::Check(const std::function<bool(std::string_view)>& knownSprite) const {
  std::function<bool(std::string_view)> known = knownSprite;
  if (!known) {
    known = [this](std::string_view name) {
      try {
        return sprites_(name) != nullptr;
      } catch (const std::exception&) {
        return false;
      }
    };
  }
  for (const auto& [name, entry] : entries_) {
    CheckResolved(Resolved(name), ComponentRegistry::Default(), known);
  }
}

bool TemplateLibrary::Has(std::string_view name) const { return entries_.contains(name); }

std::vector<std::string> TemplateLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) {
    names.push_back(name);
  }
  return names;
}

const TemplateLibrary::Entry& TemplateLibrary::Get(std::string_view name) const {
  auto found = entries_.find(name);
  if (found == entries_.end()) {
    throw std::runtime_error("no template '" + std::string(name) + "'");
  }
  return found->second;
}

TemplateNode TemplateLibrary::Resolved(std::string_view name) const {
  const TemplateNode& root = Get(name).source.root;
  // The template's own root inherits its stock part by the header's ": Stock", never by its name's prefix.
  TemplateNode tnode = root;
  return Resolve(tnode, [this](std::string_view stock) -> const TemplateNode* {
    auto found = entries_.find(stock);
    return found == entries_.end() ? nullptr : &found->second.source.root;
  });
}

SpritePtr TemplateLibrary::Sprite(std::string_view name) const {
  SpritePtr sprite = sprites_(name);
  if (sprite == nullptr) {
    throw std::runtime_error("unknown sprite '" + std::string(name) + "'");
  }
  return sprite;
}

Node& TemplateLibrary::Build(std::string_view name, Transform* parent) {
  TemplateNode resolved = Resolved(name);
  TemplateBuildContext context{[this](std::string_view sprite) { return Sprite(sprite); }};
  return BuildTemplate(resolved, parent, context);
}

Node& TemplateLibrary::Prototype(const std::string& name) {
  World& world = World::Current();
  if (!shelf_ || &shelf_->GetWorld() != &world) {
    Node& shelf = world.CreateNode("");
    shelf.SetActive(false);
    world.MarkPersistent(shelf);
    shelf_ = lumo::Ref<Node>(&shelf);
  }
  Entry& entry = entries_.find(name)->second;
  if (!entry.prototype || &entry.prototype->GetWorld() != &world) {
    entry.prototype = lumo::Ref<Node>(&Build(name, &shelf_->GetTransform()));
  }
  return *entry.prototype;
}

Node& TemplateLibrary::Instantiate(std::string_view name, Transform* parent) {
  Get(name);
  Node& copy = World::Current().Clone(Prototype(std::string(name)), parent);
  // The prototype was laid out on the shelf; the copy lays out again in its new parent's rectangle.
  if (auto* canvas = copy.GetComponentInParent<ui::Canvas>(); canvas != nullptr && parent != nullptr) {
    // The canvas fits the screen first, so that the copy's first layout has its real size.
    canvas->RootCanvas().Prepare();
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(ui::RectTransform::Of(copy));
  }
  return copy;
}

Node& FindNode(const Node& root, std::string_view path) {
  Node* found = root.Find(path);
  if (found == nullptr) {
    throw std::runtime_error("no node '" + std::string(path) + "' under '" + root.Name() + "'");
  }
  return *found;
}

}  // namespace engine::tpl
