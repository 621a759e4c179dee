#pragma once

// Templates by name, and their copies as nodes.
//
// The library reads template files, resolves each template's stock parts and checks everything a template
// names: stock parts, components, fields and their values, sprites and duplicate names. The first time a
// template is asked for in a world it is built once into a hidden prototype; every instance after that is a
// clone of it, which is what keeps opening a window cheap.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/render/Texture.h"
#include "Engine/template/Template.h"
#include "Support/Ref.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace engine::tpl {

class ComponentRegistry;

class TemplateLibrary {
 public:
  // Sprites by the name a template gives: "panel" is the theme's ("ui/panel"), "home/x" names its group.
  using SpriteSource = std::function<SpritePtr(std::string_view)>;

  explicit TemplateLibrary(SpriteSource sprites = nullptr);
  ~TemplateLibrary();

  // The templates of the built content ("templates" under the content folder), read on first use.
  static TemplateLibrary& Default();

  // Reads one file's templates. Throws content::ContentError for a mistake or a name defined twice.
  void AddText(std::string_view text, const std::string& file);
  // Reads every `.ui` file under a folder, in name order.
  void AddFolder(const std::filesystem::path& folder);

  // Resolves and checks every template; throws content::ContentError naming file, line and reason.
  // `knownSprite` tells which sprite names exist; without one, sprites are looked up in the sprite source.
  void Check(const std::function<bool(std::string_view)>& knownSprite = nullptr) const;

  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;
  // The template with its stock parts merged in. Throws for an unknown template.
  TemplateNode Resolved(std::string_view name) const;

  // A new copy of template `name` under `parent` (null: a root), active. Throws std::runtime_error for an
  // unknown template, and content::ContentError for one that does not check.
  Node& Instantiate(std::string_view name, Transform* parent = nullptr);
  // Builds the nodes of a template afresh, without the prototype: for tools and tests of the builder.
  Node& Build(std::string_view name, Transform* parent = nullptr);

  // Resolves a sprite name through the sprite source; throws for an unknown one.
  SpritePtr Sprite(std::string_view name) const;

 private:
  struct Entry;
  Node& Prototype(const std::string& name);
  const Entry& Get(std::string_view name) const;

  SpriteSource sprites_;
  std::map<std::string, Entry, std::less<>> entries_;
  lumo::Ref<Node> shelf_;  // the hidden root that holds the prototypes
};

// The node at `path` under `root`; throws std::runtime_error naming both when there is none.
Node& FindNode(const Node& root, std::string_view path);

}  // namespace engine::tpl
