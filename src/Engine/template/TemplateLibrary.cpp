/*
 * Keeps templates by name and puts off both parsing and building until a name is needed. A name is
 * in at most one of two tables, pending_ or entries_; Find moves a whole file from the first to
 * the second before it looks a name up, and Get and Resolved go through it. Build makes nodes from
 * a resolved template, while Instantiate clones a prototype that Build made once for the current
 * world. The tables are filled even from const calls, so a plain look-up can parse a file and
 * throw its errors.
 */
#include "Engine/template/TemplateLibrary.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "Engine/content/ContentError.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/scene/World.h"
#include "Engine/template/ComponentRegistry.h"
#include "Engine/template/TemplateBuild.h"
#include "Engine/template/TemplateResolve.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Layout.h"
#include "Support/Files.h"

namespace engine::tpl {

// The source is kept as parsed, without its stock parts, because other templates may inherit from
// it. The prototype is empty until the first Instantiate.
struct TemplateLibrary::Entry {
  Template source;
  lumo::Ref<Node> prototype;
};

namespace {

SpritePtr ContentSprite(std::string_view name) {
  std::string full = name.find('/') == std::string_view::npos ? "ui/" + std::string(name) : std::string(name);
  return ContentLibrary::Default().Sprite(full);
}

// A name the parser takes as it stands: letters, digits, '_', '-' and '.', and no layout or style word.
bool PlainName(std::string_view name) {
  return !name.empty() && !IsNodeWord(name) && std::ranges::all_of(name, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.';
  });
}

// The names of a file's templates, read off the lines at the left edge; none when such a line is not a plain
// `template Name ...` header, which the parser then reports.
std::optional<std::vector<std::string>> HeaderNames(std::string_view text) {
  constexpr std::string_view kHeader = "template ";
  std::vector<std::string> names;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Only a space marks a line as indented. One that starts with a tab is taken for a header,
    // fails the next test and sends the file to the parser.
    if (line.empty() || line.front() == ' ' || line.front() == '#') continue;
    if (!line.starts_with(kHeader)) return std::nullopt;
    std::string_view rest = line.substr(kHeader.size());
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    // `template MenPaiTaskUI : Dialog` gives "MenPaiTaskUI". A header with nothing after the word
    // gives an empty name, which PlainName refuses.
    const std::string_view name = rest.substr(0, rest.find(' '));
    if (!PlainName(name)) return std::nullopt;
    names.emplace_back(name);
  }
  return names;
}

}  // namespace

TemplateLibrary::TemplateLibrary(SpriteSource sprites)
    : sprites_(sprites != nullptr ? std::move(sprites) : SpriteSource(&ContentSprite)) {}

// Defined here because the map's destructor needs the full Entry, which the header only declares.
TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary& TemplateLibrary::Default() {
  static TemplateLibrary library = [] {
    TemplateLibrary l;
    l.AddFolder(ContentLibrary::DefaultRoot() / "templates");
    return l;
  }();
  return library;
}

void TemplateLibrary::AddText(std::string_view text, const std::string& file) { AddParsed(text, file); }

void TemplateLibrary::AddParsed(std::string_view text, const std::string& file) const {
  for (Template& t : ParseTemplates(text, file)) {
    // A name that a pending file defines too is a duplicate of that file's, which comes first.
    if (auto pending = pending_.find(t.name); pending != pending_.end()) ParsePending(pending->second);
    if (auto found = entries_.find(t.name); found != entries_.end()) {
      const TemplateNode& first = found->second.source.root;
      throw content::ContentError(
          file, t.root.line,
          "duplicate template '" + t.name + "', first at " + first.file + ":" + std::to_string(first.line));
    }
    // Copied first, since moving `t` into the entry takes its name along.
    std::string name = t.name;
    entries_.emplace(name, Entry{std::move(t), {}});
  }
}

void TemplateLibrary::AddFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) {
    // A missing folder is no error; it adds nothing.
    return;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".ui") {
      files.push_back(entry.path());
    }
  }
  // Directory order is not specified. Sorting fixes which of two files with the same template name
  // counts as the first in the error.
  std::ranges::sort(files);
  for (const auto& path : files) {
    // A file that cannot be read counts as empty. Such a file has no names, so no look-up leads to
    // it and only ParseAllPending parses it.
    std::string text = lumo::ReadFileText(path).value_or(std::string());
    std::string file = std::filesystem::relative(path, folder).generic_string();
    std::optional<std::vector<std::string>> names = HeaderNames(text);
    if (names && CanPend(*names)) {
      // The index the file gets when it is appended below; pending_ refers to files by it.
      const size_t index = pendingFiles_.size();
      for (const std::string& name : *names) pending_.emplace(name, index);
      pendingFiles_.emplace_back(PendingFile{std::move(text), std::move(file), std::move(*names)});
    } else {
      AddParsed(text, file);
    }
  }
}

bool TemplateLibrary::CanPend(const std::vector<std::string>& names) const {
  std::set<std::string_view> seen;
  return std::ranges::all_of(names, [&](const std::string& name) {
    // insert fails on a name seen before in this file, so {A, B, A} cannot wait, and AddParsed
    // reports the duplicate at once.
    return seen.insert(name).second && !entries_.contains(name) && !pending_.contains(name);
  });
}

void TemplateLibrary::ParsePending(size_t index) const {
  // A file already taken leaves an empty slot, so asking twice does nothing. Slots are not
  // removed, because the indexes in pending_ must stay valid.
  if (index >= pendingFiles_.size() || !pendingFiles_[index]) return;
  const PendingFile pending = std::move(*pendingFiles_[index]);
  pendingFiles_[index].reset();
  // The names go before AddParsed runs, as it looks in pending_ itself, and a name left there
  // would be listed twice by Names. A file is tried once: if parsing throws, these names are no
  // longer known.
  for (const std::string& name : pending.names) pending_.erase(name);
  AddParsed(pending.text, pending.file);
}

void TemplateLibrary::ParseAllPending() const {
  for (size_t i = 0; i < pendingFiles_.size(); ++i) ParsePending(i);
}

const TemplateLibrary::Entry* TemplateLibrary::Find(std::string_view name) const {
  if (auto pending = pending_.find(name); pending != pending_.end()) ParsePending(pending->second);
  auto found = entries_.find(name);
  // The pointer stays valid while further files are parsed, since a std::map does not move its
  // elements on insertion. Resolved relies on this when a stock part brings in another file.
  return found == entries_.end() ? nullptr : &found->second;
}

void TemplateLibrary::Check(const std::function<bool(std::string_view)>& knownSprite) const {
  std::function<bool(std::string_view)> known = knownSprite;
  if (!known) {
    known = [this](std::string_view name) {
      try {
        return sprites_(name) != nullptr;
      } catch (const std::exception&) {
        // A sprite source may throw or return null for an unknown name; both count as unknown
        // here.
        return false;
      }
    };
  }
  // Must come before the loop, which sees only parsed templates.
  ParseAllPending();
  for (const auto& [name, entry] : entries_) {
    CheckResolved(Resolved(name), ComponentRegistry::Default(), known);
  }
}

// Answers from the names alone and parses nothing.
bool TemplateLibrary::Has(std::string_view name) const { return entries_.contains(name) || pending_.contains(name); }

std::vector<std::string> TemplateLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) {
    names.push_back(name);
  }
  for (const auto& [name, file] : pending_) {
    names.push_back(name);
  }
  std::ranges::sort(names);
  return names;
}

const TemplateLibrary::Entry& TemplateLibrary::Get(std::string_view name) const {
  const Entry* found = Find(name);
  if (found == nullptr) {
    throw std::runtime_error("no template '" + std::string(name) + "'");
  }
  return *found;
}

TemplateNode TemplateLibrary::Resolved(std::string_view name) const {
  const TemplateNode& root = Get(name).source.root;
  // The template's own root inherits its stock part by the header's ": Stock", never by its name's prefix.
  TemplateNode tnode = root;
  return Resolve(tnode, [this](std::string_view stock) -> const TemplateNode* {
    const Entry* found = Find(stock);
    return found == nullptr ? nullptr : &found->source.root;
  });
}

SpritePtr TemplateLibrary::Sprite(std::string_view name) const {
  SpritePtr sprite = sprites_(name);
  // Turns null into an exception, so the builder can use the sprite without a test.
  if (sprite == nullptr) {
    throw std::runtime_error("unknown sprite '" + std::string(name) + "'");
  }
  return sprite;
}

Node& TemplateLibrary::Build(std::string_view name, Transform* parent) {
  TemplateNode resolved = Resolved(name);
  // The closure holds `this` and is used only during the call below, as BuildTemplate runs its
  // deferred fields before it returns.
  TemplateBuildContext context{[this](std::string_view sprite) { return Sprite(sprite); }};
  return BuildTemplate(resolved, parent, context);
}

Node& TemplateLibrary::Prototype(const std::string& name) {
  World& world = World::Current();
  // Shelf and prototypes belong to one world; when the current world is another, both are made
  // anew.
  if (!shelf_ || &shelf_->GetWorld() != &world) {
    Node& shelf = world.CreateNode("");
    shelf.SetActive(false);
    world.MarkPersistent(shelf);
    shelf_ = lumo::Ref<Node>(&shelf);
  }
  // Not checked: the caller must have called Get first, which parses a pending file and throws for
  // an unknown name.
  Entry& entry = entries_.find(name)->second;
  if (!entry.prototype || &entry.prototype->GetWorld() != &world) {
    entry.prototype = lumo::Ref<Node>(&Build(name, &shelf_->GetTransform()));
  }
  return *entry.prototype;
}

Node& TemplateLibrary::Instantiate(std::string_view name, Transform* parent) {
  // Called for its effect, not its result: it makes sure that Prototype finds the entry.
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
