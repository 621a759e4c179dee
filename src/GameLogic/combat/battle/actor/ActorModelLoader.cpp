/*
 * Turns a model path into a scene object. Load maps the path to a content name, then tries a
 * skeleton, a frame set, a single sprite and an object template, and the first match wins.
 * Failures end in a warning and a null result rather than an exception from the content code.
 */
#include "GameLogic/combat/battle/actor/ActorModelLoader.h"

#include <filesystem>
#include <set>

#include "Engine/animation/Animator.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/World.h"
#include "Engine/template/TemplateLibrary.h"
#include "GameLogic/framework/core/ZLogger.h"

namespace LumoGame {

namespace {

constexpr const char* kActorArt = "battle/art/actors/";

// Looks in the anim folder beside the named asset: "a/b/hero" with ".frames" checks
// "a/b/anim/hero.frames" under the content root. A name without a slash never matches. The error
// code overload makes an unreadable path count as absent instead of throwing.
bool HasAnim(const std::string& name, const char* extension) {
  size_t slash = name.rfind('/');
  if (slash == std::string::npos) return false;
  std::filesystem::path file =
      engine::ContentLibrary::Default().Root() / name.substr(0, slash) / "anim" / (name.substr(slash + 1) + extension);
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

engine::Node& MakeSkeleton(const std::string& name, engine::Transform* parent) {
  auto& content = engine::ContentLibrary::Default();
  engine::Node& node = engine::World::Current().CreateNode(name.substr(name.rfind('/') + 1), parent);
  auto& skeleton = node.AddComponent<engine::SkeletonRenderer>();
  skeleton.SetSkeletonData(content.Skeleton(name));
  skeleton.Initialize();
  // The controller is optional; a skeleton without one gets no Animator here.
  if (HasAnim(name, ".controller")) {
    auto& animator = node.AddComponent<engine::Animator>();
    animator.SetController(content.Controller(name));
  }
  return node;
}

// The sprite may be null, for a frame set without an idle frame, and the node is made all the
// same. In a name without a slash, npos + 1 wraps to 0, so the whole name is used.
engine::Node& MakeSprite(const std::string& name, engine::SpritePtr sprite, engine::Transform* parent) {
  engine::Node& node = engine::World::Current().CreateNode(name.substr(name.rfind('/') + 1), parent);
  node.AddComponent<engine::SpriteRenderer>().SetSprite(std::move(sprite));
  return node;
}

// Remembers each missing path for the life of the process, so many actors sharing one bad path log
// it once.
void WarnOnce(const std::string& resPath) {
  static std::set<std::string> warned;
  if (warned.insert(resPath).second) ZLogger::Warning("actor model not found: {0}", resPath);
}

}  // namespace

void ActorModelLoader::Destroy(engine::Node& obj) {
  // Detached first, so the old parent no longer holds the object as a child when Destroy runs.
  obj.GetTransform().SetParent(nullptr);
  obj.GetWorld().Destroy(obj);
}

// "Model/Player/ActorShadowCmpt" becomes "battle/art/actors/actor_shadow"; a path not in the table
// is returned unchanged.
std::string ActorModelLoader::ContentName(const std::string& resPath) {
  static const std::pair<const char*, const char*> kFixed[] = {
      {"Model/Player/ActorShadowCmpt", "actor_shadow"},
      {"Model/Player/ActorOrientationCmpt", "orientation"},
      {"Model/Player/ActorEliteSignCmpt", "elite_sign"},
  };
  for (const auto& [path, name] : kFixed) {
    if (resPath == path) return std::string(kActorArt) + name;
  }
  return resPath;
}

engine::Node* ActorModelLoader::Load(const std::string& resPath, engine::Transform* parent) {
  const std::string name = ContentName(resPath);
  // A name from a table must stay inside the content folder.
  if (name.empty() || name.starts_with('/') || name.find("..") != std::string::npos) {
    // The check for ".." is a plain text search, so a name such as "a..b" is refused too.
    WarnOnce(resPath);
    return nullptr;
  }
  try {
    if (HasAnim(name, ".skeleton")) return &MakeSkeleton(name, parent);
    if (HasAnim(name, ".frames")) {
      auto clips = engine::ContentLibrary::Default().FrameClips(name);
      auto idle = clips->find("idle");
      // Shows the first idle frame; without an idle clip, or with an empty one, the sprite stays
      // null.
      engine::SpritePtr first =
          idle != clips->end() && !idle->second->frames.empty() ? idle->second->frames[0] : nullptr;
      return &MakeSprite(name, std::move(first), parent);
    }
    if (engine::SpritePtr sprite = engine::ContentLibrary::Default().FindSprite(name))
      return &MakeSprite(name, std::move(sprite), parent);
    // Effects carried by a model (a suit's glow) are object templates named by the path's last part.
    auto& templates = engine::tpl::TemplateLibrary::Default();
    // For "fx/suit/glow" the template looked up is "glow", so the folders play no part in this
    // last try.
    const std::string leaf = name.substr(name.rfind('/') + 1);
    if (templates.Has(leaf)) return &templates.Instantiate(leaf, parent);
  } catch (const std::exception& e) {
    ZLogger::Warning("actor model {0} does not load: {1}", resPath, e.what());
    return nullptr;
  }
  WarnOnce(resPath);
  return nullptr;
}

}  // namespace LumoGame
