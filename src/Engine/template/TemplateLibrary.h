#pragma once

// Templates by name, and their copies as nodes.
//
// The library reads template files, resolves each template's stock parts and checks everything a template
// names: stock parts, components, fields and their values, sprites and duplicate names. A folder's files are only
// looked through for their templates' names at first; a file is parsed whole when one of its templates is first
// asked for. The first time a template is asked for in a world it is built once into a hidden prototype; every
// instance after that is a clone of it, which is what keeps opening a window cheap. A library is used from one
// thread, as its world is.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
  // Takes every `.ui` file under a folder, in name order; each is parsed when one of its templates is first asked
  // for. A file whose template names do not read plainly is parsed at once, as is one that repeats a name.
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
  // A file of a folder whose templates are named but not yet parsed.
  struct PendingFile {
    std::string text;
    std::string file;
    std::vector<std::string> names;
  };
  Node& Prototype(const std::string& name);
  const Entry& Get(std::string_view name) const;
  // The parsed template, parsing its file first when it is still pending; null for an unknown name.
  const Entry* Find(std::string_view name) const;
  void ParsePending(size_t index) const;
  void ParseAllPending() const;
  void AddParsed(std::string_view text, const std::string& file) const;
  // Whether a file of these templates can wait: it names none twice, nor one the library knows already.
  bool CanPend(const std::vector<std::string>& names) const;

  SpriteSource sprites_;
  // Parsing a pending file changes what the library holds, not what it answers: both are filled from const lookups.
  mutable std::map<std::string, Entry, std::less<>> entries_;
  mutable std::vector<std::optional<PendingFile>> pendingFiles_;
  mutable std::map<std::string, size_t, std::less<>> pending_;  // template name -> its file in pendingFiles_
  lumo::Ref<Node> shelf_;                                       // the hidden root that holds the prototypes
};

// The node at `path` under `root`; throws std::runtime_error naming both when there is none.
Node& FindNode(const Node& root, std::string_view path);

}  // namespace engine::tpl
