#pragma once

// Makes the engine object of an actor model from its resource path. A path names built content: a skeleton (with
// the animator controller of the same name, when there is one), frame clips (a sprite-frame body), or a single
// sprite, or an object template (the effects a model carries). The fixed parts every actor may carry (shadow, facing
// arrow, elite mark) have their own paths.

#include <string>

#include "Engine/scene/Node.h"

namespace LumoGame {

class ActorModelLoader {
 public:
  // Null, with a warning once per path, when the path names nothing.
  static engine::Node* Load(const std::string& resPath, engine::Transform* parent);
  // Destroys an object the loader or an actor made (they come from no resource pool), detached at once.
  static void Destroy(engine::Node& obj);
  // The content name behind a model path ("Model/Player/ActorShadowCmpt" and the like map to sample art).
  static std::string ContentName(const std::string& resPath);
};

}  // namespace LumoGame
