#pragma once

// Where windows and widgets get their nodes. A path "UI/<Name>" names the template <Name>. With a resource
// layer installed the nodes come from it; without one they are copies of the built templates, which is how the
// desktop client and the tests run.

#include <string>
#include <vector>

#include "Support/Callback.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace LumoGame {

class UIRes {
 public:
  // A new node from the path under `parent`, active; null when there is no such template or asset.
  static engine::Node* Alloc(const std::string& path, engine::Transform* parent);
  // Releases a node made by Alloc (or any UI node).
  static void Release(engine::Node& node);
  // Whether the path names something that can be made.
  static bool Exists(const std::string& path);
  // The template name of a path ("UI/SummonUI" -> "SummonUI").
  static std::string TemplateName(const std::string& path);
  // Preloads the path, the extra paths and the class's dependencies, and calls `onDone` in a later frame once
  // they are there, unless its owner has gone by then. A failed preload asks the player (UIPreloadFailConfirmMgr).
  static void Preload(const std::string& path, const std::string& className, const std::vector<std::string>& extra,
                      lumo::Callback<void()> onDone);
};

}  // namespace LumoGame
