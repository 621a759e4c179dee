#pragma once

// The frame lists of a 2D frame-animated character, one per animation, filled by the content.

#include <string_view>
#include <vector>

#include "Engine/render/Texture.h"
#include "Engine/scene/Component.h"

namespace LumoGame {

class FrameSpritePool : public engine::Component {
 public:
  std::vector<engine::SpritePtr> Idle, Run, Death, Behit, Skill1, Skill2, Skill3, Skill4;

  // The list of an animation ("idle", "run", "death", "behit", "skill1" to "skill4"), or null.
  std::vector<engine::SpritePtr>* GetSpriteList(std::string_view animName);
  // Only running and idling loop.
  static bool IsLoop(std::string_view animName) { return animName == "run" || animName == "idle"; }
  void AddSprite(std::string_view animName, engine::SpritePtr sprite);
  void SortAll();
  // Orders frames by the number after the last "_" of their names.
  static void SortFrame(std::vector<engine::SpritePtr>& list);
};

}  // namespace LumoGame
