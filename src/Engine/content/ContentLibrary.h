#pragma once

// The built content at run time: sprites and sounds by name.
//
// A name is the group and the recipe's name: "ui/panel" is the sprite `panel` of content/ui/art/, and
// "ui/click" the sound `click` there. A group's atlas is read on the first look-up into it and kept; an unknown
// name throws, naming what was asked and where it was looked for.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/animation/FrameAnimation.h"
#include "Engine/render/Texture.h"

namespace engine {

class AudioClip;
class SkeletonData;
struct AnimatorController;

class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path root);

  // The build's content: LUMO_CONTENT_DIR where it is set, else the "content" folder beside the program's
  // "bin" folder.
  static ContentLibrary& Default();
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return root_; }

  // Throws std::runtime_error for an unknown sprite or a damaged atlas.
  SpritePtr Sprite(std::string_view name);
  // Null for an unknown sprite.
  SpritePtr FindSprite(std::string_view name);
  // The names of a group's sprites ("ui/panel", ...), in the order of the atlas index.
  std::vector<std::string> SpriteNames(std::string_view group);

  // Throws std::runtime_error for an unknown sound.
  std::shared_ptr<AudioClip> Sound(std::string_view name);

  // Skeletons, animator controllers and frame clips of a group's anim/ folder ("plot/page1"), read once and
  // shared. Sprites inside them are named in full ("plot/fire"). Throw std::runtime_error when unknown or damaged.
  std::shared_ptr<SkeletonData> Skeleton(std::string_view name);
  std::shared_ptr<AnimatorController> Controller(std::string_view name);
  std::shared_ptr<const FrameClipSet> FrameClips(std::string_view name);

 private:
  struct Group {
    bool loaded = false;
    std::vector<std::string> order;
    std::map<std::string, SpritePtr, std::less<>> sprites;
  };
  Group& LoadGroup(const std::string& group);

  std::filesystem::path root_;
  std::map<std::string, Group, std::less<>> groups_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> sounds_;
  std::map<std::string, std::shared_ptr<SkeletonData>, std::less<>> skeletons_;
  std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>> controllers_;
  std::map<std::string, std::shared_ptr<const FrameClipSet>, std::less<>> frames_;
};

}  // namespace engine
