/*
 * Resolves names to files under the root and keeps what it loads in maps, so repeated look-ups
 * share one object. A look-up by name first passes CheckName, then Split separates the group from
 * the local name. Sprites load a group at a time through LoadGroup, which reads the atlas index
 * and creates the sprites on their pages, while sounds and animation assets load one file at a
 * time. Skeletons and frame clips call back into Sprite, so loading one can load the atlas of
 * another group.
 */
#include "Engine/content/ContentLibrary.h"

#include "Engine/animation/AnimationData.h"
#include "Engine/content/AnimationStep.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "Engine/audio/AudioClip.h"
#include "Engine/content/Atlas.h"
#include "Support/Files.h"

namespace engine {
namespace {

// "ui/panel" is group "ui" and name "panel"; a name without a group is in the root group.
std::pair<std::string, std::string> Split(std::string_view name) {
  // Splits at the last slash, so groups may be nested: "ui/menu/panel" is "panel" in group
  // "ui/menu".
  size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) {
    return {"", std::string(name)};
  }
  return {std::string(name.substr(0, slash)), std::string(name.substr(slash + 1))};
}

// Names come from code and templates; they may not climb out of the content folder.
void CheckName(std::string_view name, const char* what) {
  // A leading slash matters because joining a path with an absolute one discards the root. Two
  // dots are refused anywhere, even inside a word such as "a..b".
  bool bad = name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos ||
             name.find('\\') != std::string_view::npos;
  if (bad) {
    throw std::runtime_error(std::string("bad ") + what + " name \"" + std::string(name) + "\"");
  }
}

// Turns the empty result of a failed read into an exception, so callers need no check of their
// own.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::optional<std::vector<uint8_t>> bytes = lumo::ReadFileBytes(path);
  if (!bytes) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return std::move(*bytes);
}

}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path ContentLibrary::DefaultRoot() {
  // A variable that is set but empty counts as not set.
  if (const char* dir = std::getenv("LUMO_CONTENT_DIR"); dir != nullptr && *dir != 0) {
    return dir;
  }
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Two steps up from the program: "/opt/game/bin/run" gives "/opt/game/content". When the link
  // cannot be read, the result is relative to the working directory.
  return ec ? std::filesystem::path("content") : exe.parent_path().parent_path() / "content";
}

ContentLibrary& ContentLibrary::Default() {
  // Created on the first call, so later changes to the environment do not move the root.
  static ContentLibrary library(DefaultRoot());
  return library;
}

ContentLibrary::Group& ContentLibrary::LoadGroup(const std::string& group) {
  // Creates the entry when it is new. References into a std::map stay valid as other groups are
  // added, so the result can be handed out.
  Group& g = groups_[group];
  if (g.loaded) {
    return g;
  }
  g.loaded = true;
  std::filesystem::path folder = root_ / group;
  std::filesystem::path indexPath = folder / content::kAtlasIndexFile;
  // A group without an index is remembered as empty, not reported as an error; it may hold only
  // sounds or animations. An index that appears later is not noticed by this library.
  if (!std::filesystem::exists(indexPath)) {
    return g;
  }
  std::vector<uint8_t> index = ReadBytes(indexPath);
  std::vector<content::AtlasEntry> entries = content::ReadAtlasIndex(
      std::string_view(reinterpret_cast<const char*>(index.data()), index.size()), indexPath.string());
  std::map<int, std::shared_ptr<Texture>> pages;
  for (const content::AtlasEntry& e : entries) {
    // Entries on the same page share one texture: three sprites on page 0 and one on page 1 read
    // two files.
    std::shared_ptr<Texture>& page = pages[e.page];
    if (!page) {
      std::filesystem::path file = folder / content::PageFileName(e.page);
      // The bytes read here serve this call only. The callback holds its own copy of the path,
      // because it can run long after this function has returned.
      page = content::ReadAtlasPage(
          ReadBytes(file), [file] { return ReadBytes(file); }, group + "/" + content::PageFileName(e.page));
    }
    // The sprite carries its full name, "ui/panel", while the group's map is keyed by the local
    // "panel" that Split yields.
    SpritePtr sprite = content::AtlasSprite(e, page, group.empty() ? e.name : group + "/" + e.name);
    // Must come before the next line, which moves the sprite pointer away.
    g.order.push_back(sprite->name);
    g.sprites[e.name] = std::move(sprite);
  }
  return g;
}

// Null means only that the name is unknown; a malformed name or an unreadable atlas still throws.
SpritePtr ContentLibrary::FindSprite(std::string_view name) {
  CheckName(name, "sprite");
  auto [group, local] = Split(name);
  Group& g = LoadGroup(group);
  auto found = g.sprites.find(local);
  return found == g.sprites.end() ? nullptr : found->second;
}

SpritePtr ContentLibrary::Sprite(std::string_view name) {
  if (SpritePtr sprite = FindSprite(name)) {
    return sprite;
  }
  throw std::runtime_error("unknown sprite \"" + std::string(name) + "\" (content in " + root_.string() + ")");
}

// Returns a copy of the list, which is empty for a group without an atlas.
std::vector<std::string> ContentLibrary::SpriteNames(std::string_view group) {
  return LoadGroup(std::string(group)).order;
}

std::shared_ptr<AudioClip> ContentLibrary::Sound(std::string_view name) {
  CheckName(name, "sound");
  // The cache is keyed by the full name, so "ui/click" and "menu/click" stay apart. Its
  // transparent comparison finds a string_view without building a string.
  if (auto found = sounds_.find(name); found != sounds_.end()) {
    return found->second;
  }
  auto [group, local] = Split(name);
  // "ui/click" becomes "ui/sounds/click.wav" under the root.
  std::filesystem::path path = root_ / group / "sounds" / (local + ".wav");
  if (!std::filesystem::exists(path)) {
    throw std::runtime_error("unknown sound \"" + std::string(name) + "\" (content in " + root_.string() + ")");
  }
  std::vector<uint8_t> bytes = ReadBytes(path);
  std::shared_ptr<AudioClip> clip = AudioClip::FromMemory(bytes, std::string(name));
  if (!clip) {
    throw std::runtime_error("sound \"" + std::string(name) + "\" cannot be played");
  }
  // Reached only on success, so a sound that failed is tried again at the next call.
  sounds_.emplace(std::string(name), clip);
  return clip;
}

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Reads and caches one text asset of a group's anim/ folder.
template <class T, class Load>
std::shared_ptr<T> AnimAsset(std::map<std::string, std::shared_ptr<T>, std::less<>>& cache,
                             const std::filesystem::path& root, std::string_view name, const char* extension,
                             const char* what, Load load) {
  // Each kind of asset passes its own cache, so a skeleton and a controller may have the same
  // name.
  if (auto found = cache.find(name); found != cache.end()) {
    return found->second;
  }
  auto [group, local] = Split(name);
  // "plot/page1" becomes "plot/anim/page1" plus the extension. The name must have passed
  // CheckName, as this function does not test it.
  std::filesystem::path path = root / group / "anim" / (local + extension);
  if (!std::filesystem::exists(path)) {
    throw std::runtime_error("unknown " + std::string(what) + " \"" + std::string(name) + "\" (content in " +
                             root.string() + ")");
  }
  // When loading throws, nothing is cached and the next call reads the file again.
  std::shared_ptr<T> asset = load(ReadText(path));
  cache.emplace(std::string(name), asset);
  return asset;
}

}  // namespace

std::shared_ptr<SkeletonData> ContentLibrary::Skeleton(std::string_view name) {
  CheckName(name, "skeleton");
  return AnimAsset(skeletons_, root_, name, content::kSkeletonExtension, "skeleton", [this](const std::string& text) {
    // Uses Sprite and not FindSprite, so an unknown sprite throws with its name instead of giving
    // the loader a null.
    return LoadSkeletonData(text, [this](std::string_view sprite) { return Sprite(sprite); });
  });
}

std::shared_ptr<AnimatorController> ContentLibrary::Controller(std::string_view name) {
  CheckName(name, "controller");
  return AnimAsset(controllers_, root_, name, content::kControllerExtension, "controller",
                   [](const std::string& text) { return LoadAnimatorController(text); });
}

std::shared_ptr<const FrameClipSet> ContentLibrary::FrameClips(std::string_view name) {
  CheckName(name, "frame clips");
  return AnimAsset(frames_, root_, name, content::kFramesExtension, "frame clips", [this](const std::string& text) {
    // The set is shared as const, since every caller with this name receives the same object.
    return std::make_shared<const FrameClipSet>(
        LoadFrameClips(text, [this](std::string_view sprite) { return Sprite(sprite); }));
  });
}

}  // namespace engine
