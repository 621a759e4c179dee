/*
 * Sorts the built content files into bundles by the content folder's packing rules and writes
 * them, with their index files, into the output's bundle folder. PackBundles sets plain keys and
 * runs a Packer, whose stages must keep their order: Run scans the files and adds entries,
 * ResolveDepends works out which bundle needs which, and Write checks the keys and emits. The scan
 * fills the bundle map and the maps of template and sprite owners; the later stages read them,
 * since a file may be scanned before what it uses. A clash of names or keys ends the run with a
 * ContentError.
 */
#include "BundlePacker.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "Engine/content/Atlas.h"
#include "Engine/content/ContentError.h"
#include "ZavGameLib/bundle/AssetBundleConfig.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/bundle/BundleArchive.h"
#include "ZavGameLib/resources/ContentAssets.h"
#include "ZavGameLib/resources/XResource.h"
#include "steps/PhotoStep.h"

namespace lumo::content {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using engine::content::ContentError;
using ZavGame::AssetBundleUtil;
namespace Entry = ZavGame::AssetEntryType;

constexpr const char* kBundleFolder = "bundles";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A path without '/' works too, as npos + 1 is 0. Only the last extension goes: "tables/a.b.bytes"
// gives "a.b".
std::string StemOf(const std::string& relative) {
  std::string name = relative.substr(relative.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

std::string FolderOf(const std::string& relative) {
  size_t slash = relative.rfind('/');
  return slash == std::string::npos ? "" : relative.substr(0, slash);
}

// A doubled '/' yields an empty part, which BundleDirOf skips; an empty path yields no parts at
// all.
std::vector<std::string> Split(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream stream(path);
  for (std::string part; std::getline(stream, part, '/');) parts.push_back(part);
  return parts;
}

// The scanners below read template and animation text by hand: std::regex took most of packing's time.
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }
// Sprite paths may hold '-', template names may not, so the two scanners use different character
// tests.
bool IsPathChar(char c) { return IsNameChar(c) || c == '-'; }
bool IsBlank(char c) { return std::string_view(" \t\n\v\f\r").find(c) != std::string_view::npos; }

// The identifier that starts at `pos`, or an empty one when none does; `pos` moves past it.
std::string NameAt(std::string_view line, size_t& pos) {
  if (pos >= line.size() || !IsNameStart(line[pos])) return {};
  size_t start = pos;
  while (pos < line.size() && IsNameChar(line[pos])) ++pos;
  return std::string(line.substr(start, pos - start));
}

// "Name" of a line "template Name ...", or an empty string.
std::string DefinedTemplate(std::string_view line) {
  constexpr std::string_view kKeyword = "template";
  if (!line.starts_with(kKeyword)) return {};
  size_t pos = kKeyword.size();
  // A blank must follow the keyword, so a line that starts with "templates" defines nothing. An
  // indented "template" does not count either, as the keyword is looked for at the line's first
  // character.
  if (pos >= line.size() || !IsBlank(line[pos])) return {};
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  return NameAt(line, pos);
}

// The names after each ':' of a line (a stock part that a node inherits), blanks between allowed.
std::vector<std::string> UsedTemplates(std::string_view line) {
  std::vector<std::string> names;
  for (size_t colon = line.find(':'); colon != std::string_view::npos; colon = line.find(':', colon + 1)) {
    size_t pos = colon + 1;
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (std::string name = NameAt(line, pos); !name.empty()) {
      names.push_back(std::move(name));
      // Steps back by one because the loop searches from colon + 1. In "a: B:C" the name B ends at
      // index 4, colon becomes 3, and the next search finds the ':' at 4 and then C.
      colon = pos - 1;
    }
  }
  return names;
}

// Every quoted "group/name" of a text, as an animation names its sprites.
std::vector<std::string> QuotedSpritePaths(std::string_view text) {
  std::vector<std::string> paths;
  // After a miss the search goes on from the very next quote, so a closing quote is also tried as
  // an opening one; after a hit it goes on behind the closing quote.
  for (size_t quote = text.find('"'); quote != std::string_view::npos; quote = text.find('"', quote + 1)) {
    size_t pos = quote + 1;
    auto run = [&] {
      size_t start = pos;
      while (pos < text.size() && IsPathChar(text[pos])) ++pos;
      return pos > start;
    };
    // Needs exactly two non-empty parts: "ui/card" in quotes is taken, while "card", "ui/" and
    // "ui/card/x" are not. For the first, the opening quote is at 0 and pos stops at 8, so seven
    // characters are copied.
    if (run() && pos < text.size() && text[pos] == '/' && (++pos, run()) && pos < text.size() && text[pos] == '"') {
      paths.emplace_back(text.substr(quote + 1, pos - quote - 1));
      quote = pos;
    }
  }
  return paths;
}

// What the scan gathers for one bundle. The writer holds the entries themselves; the sets are raw
// mentions from the texts, which ResolveDepends turns into `depends`.
struct Bundle {
  std::string dir;
  std::string key;
  ZavGame::BundleArchiveWriter writer;
  std::vector<std::string> resources;  // resource paths
  std::vector<std::string> names;      // entry names, for directory bundles
  // Folders of other bundles, not keys; Write translates them into keys.
  std::set<std::string> depends;
  std::set<std::string> templatesDefined, templatesUsed, spritesMentioned;
  bool hasTemplates = false, hasAtlas = false;
};

class Packer {
 public:
  Packer(const fs::path& sourceRoot, const fs::path& outRoot, const PackOptions& options)
      : m_out(outRoot), m_options(options) {
    // The rules are text resources of the content folder.
    std::string root = ZavGame::ResourceFolder::Root();
    // The resource root is shared state, so it points at the source folder just while the rules
    // load and then gets its earlier value back.
    ZavGame::ResourceFolder::SetRoot(sourceRoot.string());
    m_rule = ZavGame::AssetBundleConfig::InitConfig(false, options.webGL);
    ZavGame::ResourceFolder::SetRoot(root);
  }

  // Dependencies are resolved after the whole scan, because a template or animation may be met
  // before the atlas or template it names.
  PackReport Run() {
    for (const auto& entry : fs::recursive_directory_iterator(m_out)) {
      if (!entry.is_regular_file()) continue;
      std::string relative = fs::relative(entry.path(), m_out).generic_string();
      // Leaves out the packer's own output, which lies under the folder being scanned; otherwise
      // each run would pack the bundles of the last one.
      if (relative.starts_with(".") || relative.starts_with(std::string(kBundleFolder) + "/")) continue;
      if (IsIgnored(relative) || IsPhoto(relative)) continue;
      // A page is placed by its index's path, not its own. With "ui" in the numbered list,
      // "ui/atlas-0.png" would otherwise go to "ui/atlas-", which could part it from its index.
      Add(BundleFor(IsAtlasPage(relative) ? AtlasIndexOf(relative) : relative), relative, entry.path());
    }
    ResolveDepends();
    return Write();
  }

 private:
  bool IsIgnored(const std::string& relative) const {
    for (const std::string& fragment : m_rule->m_listIgnorAsset) {
      // A fragment matches anywhere in the path. An empty one would match every path and ignore
      // all content, so it is passed over.
      if (!fragment.empty() && relative.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  // Sample photos go beside the package's configuration, not into a bundle.
  static bool IsPhoto(const std::string& relative) {
    return relative.find(std::string("/") + PhotoStep::kFolder + "/") != std::string::npos;
  }

  static bool IsAtlasPage(const std::string& relative) {
    std::string name = relative.substr(relative.rfind('/') + 1);
    return name.starts_with("atlas-") && fs::path(name).extension() == ".png";
  }

  static std::string Joined(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
  }

  static std::string AtlasIndexOf(const std::string& page) {
    return Joined(FolderOf(page), engine::content::kAtlasIndexFile);
  }

  std::optional<std::string> SharedBundleOf(const std::string& relative) const {
    // A copy, so that trailing slashes can be cut without changing the rule. Matching then works
    // on whole path parts: "ui/common" takes "ui/common/a.png" but not "ui/commonplace.png".
    for (std::string line : m_rule->m_listSharedDependAsset) {
      while (line.ends_with('/')) line.pop_back();
      if (!line.empty() && (relative == line || relative.starts_with(line + "/"))) return line;
    }
    return std::nullopt;
  }

  // Groups numbered files of a listed folder by the name before the number. With "icons" listed,
  // "icons/item12.png" has digits = 4 and goes to "icons/item", and "icons/12.png" has digits = 0
  // and goes to "icons". A stem without a trailing digit, or a file in a subfolder of "icons", is
  // left to the next rule.
  std::optional<std::string> NumberedBundleOf(const std::string& relative) const {
    std::string folder = FolderOf(relative);
    std::string stem = StemOf(relative);
    size_t digits = stem.find_last_not_of("0123456789") + 1;  // npos + 1 is 0: the whole stem is a number
    if (digits == stem.size()) return std::nullopt;
    for (const std::string& dir : m_rule->m_listPack2DirNumExt) {
      if (!dir.empty() && folder == dir) return digits == 0 ? dir : dir + "/" + stem.substr(0, digits);
    }
    return std::nullopt;
  }

  // Groups files by the start of their name within their own folder: head "card_" sends
  // "ui/card_a.png" to "ui/card_". The first head in the list that fits wins.
  std::optional<std::string> HeadBundleOf(const std::string& relative) const {
    std::string name = relative.substr(relative.rfind('/') + 1);
    for (const std::string& head : m_rule->m_listPack2FileNameHead) {
      if (!head.empty() && name.starts_with(head)) return Joined(FolderOf(relative), head);
    }
    return std::nullopt;
  }

  // Tries the rules from the most specific to the broadest, and the first that fits decides, so
  // their order is part of the result. Changing it moves files to other bundles and thereby
  // changes bundle keys.
  std::string BundleDirOf(const std::string& relative) const {
    if (std::optional<std::string> dir = SharedBundleOf(relative)) return *dir;
    if (std::optional<std::string> dir = NumberedBundleOf(relative)) return *dir;
    if (std::optional<std::string> dir = HeadBundleOf(relative)) return *dir;
    for (const ZavGame::EditorAbDirPackConfigItem& rule : m_rule->m_listPack2Dir) {
      if (rule.m_assetDir.empty() || !relative.starts_with(rule.m_assetDir + "/")) continue;
      std::vector<std::string> folders = Split(FolderOf(relative.substr(rule.m_assetDir.size() + 1)));
      std::string dir = rule.m_assetDir;
      // Adds up to m_deep folder levels below the rule's folder. With "ui" and depth 1,
      // "ui/shop/icons/a.png" goes to "ui/shop"; "ui/a.png" has no level to add and stays in "ui".
      for (int level = 0; level < rule.m_deep && level < int(folders.size()); ++level) {
        if (!folders[level].empty()) dir += "/" + folders[level];
      }
      return dir;
    }
    // No rule fits: the top folder is the bundle, or the file's own name when it lies at the root.
    return Split(relative).front();
  }

  Bundle& BundleFor(const std::string& relative) {
    std::string dir = BundleDirOf(relative);
    auto found = m_bundles.find(dir);
    if (found != m_bundles.end()) return found->second;
    // References into a std::map stay valid as more bundles are added, so callers may keep the one
    // returned here.
    Bundle& bundle = m_bundles[dir];
    bundle.dir = dir;
    bundle.key = AssetBundleUtil::GetPathHash(dir);
    return bundle;
  }

  // Every entry goes through here, so a name that the writer refuses stops the build instead of
  // silently losing an asset.
  void AddEntry(Bundle& bundle, const std::string& relative, const std::string& name, const std::string& type,
                const std::vector<uint8_t>& bytes) {
    if (!bundle.writer.Add(name, type, bytes)) {
      throw ContentError(relative, 0, "two assets named '" + name + "' of kind " + type + " in bundle " + bundle.dir);
    }
    bundle.names.push_back(name);
  }

  void Add(Bundle& bundle, const std::string& relative, const fs::path& file) {
    std::string name = relative.substr(relative.rfind('/') + 1);
    std::string extension = fs::path(name).extension().string();
    std::string folder = FolderOf(relative);
    std::string text = ReadText(file);
    // The order of the tests matters: index and pages are known by file name wherever they lie, so
    // they must be caught before the folder and extension tests would treat them as ordinary
    // files.
    if (name == engine::content::kAtlasIndexFile) {
      AddAtlas(bundle, relative, folder, text);
    } else if (IsAtlasPage(relative)) {
      // The folder is part of the entry name, so two groups in one bundle can each have an
      // "atlas-0.png".
      AddEntry(bundle, relative, folder + "/" + name, Entry::kAtlasPage, Bytes(text));
    } else if (extension == ".ui" && relative.starts_with("templates/")) {
      AddTemplates(bundle, relative, text);
    } else if (relative.starts_with("tables/")) {
      AddEntry(bundle, relative, StemOf(relative), ZavGame::AssetEntryType::kText, Bytes(text));
      // Cuts "tables/" (7 characters) and the extension: "tables/ResBin/Foo.bytes" has its last
      // dot at 17, so 10 characters are kept and the path is "Config/ResBin/Foo".
      bundle.resources.push_back("Config/" + relative.substr(7, relative.rfind('.') - 7));
    } else {
      AddFile(bundle, relative, extension, text);
    }
  }

  void AddAtlas(Bundle& bundle, const std::string& relative, const std::string& group, const std::string& text) {
    AddEntry(bundle, relative, group, Entry::kAtlasIndex, Bytes(text));
    for (const auto& sprite : engine::content::ReadAtlasIndex(text, relative)) {
      // A sprite entry holds no pixels, only the name of its group, which is also the name of the
      // index entry added above. Its own name lacks the group, while the resource path below
      // includes it.
      AddEntry(bundle, relative, sprite.name, Entry::kSprite, Bytes(group));
      bundle.resources.push_back(group + "/" + sprite.name);
      m_spriteBundle[group + "/" + sprite.name] = bundle.dir;
    }
    bundle.hasAtlas = true;
  }

  void AddTemplates(Bundle& bundle, const std::string& relative, const std::string& text) {
    AddEntry(bundle, relative, relative, Entry::kTemplateFile, Bytes(text));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (std::string name = DefinedTemplate(line); !name.empty()) {
        // The text is stored once, in the file's entry; a template's own entry is empty and makes
        // its name known in the bundle.
        AddEntry(bundle, relative, name, Entry::kTemplate, {});
        bundle.resources.push_back("UI/" + name);
        bundle.templatesDefined.insert(name);
        // A second bundle that defines the same name overwrites this, but its "UI/" path then has
        // the same key and CheckUniqueKeys stops the pack.
        m_templateBundle[name] = bundle.dir;
      }
      // Collects any name after a colon, even one that is no template; ResolveDepends drops those
      // that no file defines.
      for (std::string& used : UsedTemplates(line)) bundle.templatesUsed.insert(std::move(used));
    }
    bundle.hasTemplates = true;
  }

  // Sounds, animation files and anything else: the resource path is the file's path without its extension.
  void AddFile(Bundle& bundle, const std::string& relative, const std::string& extension, const std::string& text) {
    static const std::map<std::string, std::string> kKinds = {{".wav", "AudioClip"},
                                                              {".skeleton", Entry::kSkeleton},
                                                              {".controller", ZavGame::AssetEntryType::kController},
                                                              {".curve", ZavGame::AssetEntryType::kCurve},
                                                              {".frames", Entry::kFrameClips}};
    auto kind = kKinds.find(extension);
    // The entry is named by the stem alone, and unknown extensions count as text, so "a.json" and
    // "a.txt" in one bundle clash and AddEntry may reject the second.
    AddEntry(bundle, relative, StemOf(relative),
             kind == kKinds.end() ? std::string(ZavGame::AssetEntryType::kText) : kind->second, Bytes(text));
    bundle.resources.push_back(relative.substr(0, relative.rfind('.')));
    if (extension == ".skeleton" || extension == ".frames") {
      for (std::string& sprite : QuotedSpritePaths(text)) bundle.spritesMentioned.insert(std::move(sprite));
    }
  }

  // Records direct needs only, never a bundle's need of itself. Names without a known owner are
  // passed over, since the scanners also pick up words that are neither templates nor sprites.
  void ResolveDepends() {
    for (auto& [dir, bundle] : m_bundles) {
      if (bundle.hasTemplates) {
        // Templates name sprites by short names and through the theme's defaults: every atlas may be needed.
        for (const auto& [otherDir, other] : m_bundles) {
          if (other.hasAtlas && otherDir != dir) bundle.depends.insert(otherDir);
        }
        for (const std::string& used : bundle.templatesUsed) {
          auto defined = m_templateBundle.find(used);
          if (defined != m_templateBundle.end() && defined->second != dir) bundle.depends.insert(defined->second);
        }
      }
      for (const std::string& sprite : bundle.spritesMentioned) {
        auto found = m_spriteBundle.find(sprite);
        if (found != m_spriteBundle.end() && found->second != dir) bundle.depends.insert(found->second);
      }
    }
  }

  bool IsUnder(const std::string& dir, const std::vector<std::string>& list) const {
    for (const std::string& entry : list) {
      if (!entry.empty() && (dir == entry || dir.starts_with(entry + "/"))) return true;
    }
    return false;
  }

  // The index maps each resource key to one bundle, and plain keys ignore letter case: "UI/Card" (a template) and
  // "ui/card" (a sprite) in two bundles would leave one of them unloadable.
  void CheckUniqueKeys() const {
    std::map<std::string, std::pair<std::string, std::string>> owners;  // key -> bundle, path
    for (const auto& [dir, bundle] : m_bundles) {
      for (const std::string& path : bundle.resources) {
        auto [it, added] = owners.emplace(AssetBundleUtil::GetPathHash(path), std::pair(dir, path));
        // A key repeated within one bundle is allowed here, as it still leads to that bundle.
        if (!added && it->second.first != dir) {
          throw ContentError(path, 0,
                             "resource '" + path + "' of bundle " + dir + " has the key of '" + it->second.second +
                                 "' of bundle " + it->second.first);
        }
      }
    }
  }

  // Bundle keys ignore letter case too: two folders whose keys meet would write one file.
  void CheckUniqueBundleKeys() const {
    std::map<std::string, std::string> owners;  // key -> folder
    for (const auto& [dir, bundle] : m_bundles) {
      auto [it, added] = owners.emplace(bundle.key, dir);
      if (!added) throw ContentError(dir, 0, "bundle " + dir + " has the key of bundle " + it->second);
    }
  }

  // The web edition's start-up preloads: resources, then scenes.
  std::string PreloadList() const {
    Json list = Json::array();
    auto add = [&list](const std::vector<ZavGame::EditorAbPreloadWebGLItem>& items,
                       ZavGame::AssetBundleLoadFromType from) {
      for (const auto& item : items) {
        list.push_back(Json{{"asset", item.m_assetDir}, {"use_count", item.m_useCount}, {"from", int(from)}});
      }
    };
    add(m_rule->m_listPreloadResourceWebGL, ZavGame::AssetBundleLoadFromType::FromResource);
    add(m_rule->m_listPreloadSceneWebGL, ZavGame::AssetBundleLoadFromType::FromScene);
    return Json{{"list", list}}.dump(1);
  }

  // Both key checks come before the first Emit, so a clash leaves the bundles of the last run as
  // they were.
  PackReport Write() {
    fs::path folder = m_out / kBundleFolder;
    fs::create_directories(folder);
    PackReport report;
    std::set<std::string> made;
    Json deps = Json::object(), resources = Json::object(), dirs = Json::object(), names = Json::array();
    std::string neverExpire;
    CheckUniqueKeys();
    CheckUniqueBundleKeys();
    for (auto& [dir, bundle] : m_bundles) {
      Json depends = Json::array();
      // Each folder in `depends` was taken from m_bundles during the scan, so at() finds it.
      for (const std::string& depend : bundle.depends) depends.push_back(m_bundles.at(depend).key);
      // Bundles that need no other are left out of deps.bytes, whereas resources.bytes lists every
      // scanned bundle, even with an empty list.
      if (!depends.empty()) deps[bundle.key] = depends;
      Json list = Json::array();
      for (const std::string& path : bundle.resources) list.push_back(AssetBundleUtil::GetPathHash(path));
      resources[bundle.key] = list;
      if (IsUnder(dir, m_rule->m_listResourceDir)) dirs[bundle.key] = bundle.names;
      if (IsUnder(dir, m_rule->m_listDirNeverExpire)) neverExpire += bundle.key + "\n";
      names.push_back(Json{{"md5", bundle.key}, {"path", dir}});
      Emit(folder, AssetBundleUtil::GetAssetBundleFileName(bundle.key), bundle.writer.Finish(), report, made);
      ++report.bundles;
    }
    // The loader keeps the shader bundle resident; the engine's shaders are known by name, so it is empty.
    Emit(folder, AssetBundleUtil::GetAssetBundleFileName(AssetBundleUtil::GetShaderBundlePath()),
         ZavGame::BundleArchiveWriter().Finish(), report, made);
    EmitText(folder, "deps.bytes", deps.dump(1), report, made);
    EmitText(folder, "resources.bytes", resources.dump(1), report, made);
    EmitText(folder, "resources_dir.bytes", dirs.dump(1), report, made);
    EmitText(folder, "never_expire.bytes", neverExpire, report, made);
    EmitText(folder, "shader_path_info.bytes", "{}", report, made);
    EmitText(folder, "md5map.bytes", Json{{"list", names}}.dump(1), report, made);
    if (m_options.webGL) EmitText(folder, "preload_webgl.bytes", PreloadList(), report, made);
    // Removes what this run did not make, including a ".part" file left by a broken run. Needed
    // because WritePackage copies the folder's files without asking which run wrote them.
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!made.contains(entry.path().filename().string())) {
        fs::remove(entry.path());
        ++report.removed;
      }
    }
    return report;
  }

  void EmitText(const fs::path& folder, const std::string& name, const std::string& text, PackReport& report,
                std::set<std::string>& made) {
    Emit(folder, name, Bytes(text), report, made);
  }

  void Emit(const fs::path& folder, const std::string& name, const std::vector<uint8_t>& bytes, PackReport& report,
            std::set<std::string>& made) {
    // Noted before the comparison below, or the clean-up in Write would delete each file that had
    // not changed.
    made.insert(name);
    fs::path path = folder / name;
    // An unchanged file is not rewritten, so it keeps its time stamp and is not counted as
    // written.
    if (fs::exists(path) && ReadText(path) == std::string(bytes.begin(), bytes.end())) return;
    fs::path staging = folder / (name + ".part");
    {
      // Written under another name and renamed once this block has closed the stream, so an
      // interrupted write does not leave half a bundle under the final name.
      std::ofstream out(staging, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
      if (!out) throw ContentError(path.string(), 0, "cannot be written");
    }
    fs::rename(staging, path);
    ++report.written;
  }

  fs::path m_out;
  PackOptions m_options;
  std::shared_ptr<ZavGame::AssetBunldeEffectCommRule> m_rule;
  // By bundle folder. The map's sorted order also sets the order in which Write lists and emits
  // the bundles.
  std::map<std::string, Bundle> m_bundles;
  // Template name to the folder of the bundle that defines it.
  std::map<std::string, std::string> m_templateBundle;
  // "group/name" of a sprite to the folder of the bundle that holds its atlas.
  std::map<std::string, std::string> m_spriteBundle;
};

}  // namespace

PackReport PackBundles(const fs::path& sourceRoot, const fs::path& outRoot, const PackOptions& options) {
  // The boot clears the MD5 keying before its loader starts, so shipped content is keyed by plain paths
  // ("UI/UIRoot" -> "ui_uiroot"); packing with the other keying leaves every asset unfindable.
  struct PlainKeys {
    // Switched as the object is made and put back by the destructor, also when packing throws. It
    // must exist before the Packer runs, as BundleFor computes keys during the scan.
    bool saved = std::exchange(AssetBundleUtil::m_abHashMd5, false);
    ~PlainKeys() { AssetBundleUtil::m_abHashMd5 = saved; }
  } plainKeys;
  return Packer(sourceRoot, outRoot, options).Run();
}

}  // namespace lumo::content
