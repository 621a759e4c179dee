#pragma once

// Drives the UI as a player does, on the stepped clock: finds nodes by path, taps, drags and types through
// the event system's real pointer and key entry points, waits for conditions and saves screenshots.
//
// Every failure throws `DriverError` naming the path and the reason, so that a test fails where it happened:
// a missing node, a hidden one, one covered by another graphic, a wait that ran out of frames.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class Node;
class World;
class RenderDevice;
class RenderSystem;
class Texture;
}  // namespace engine

namespace engine::testing {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UiDriver {
 public:
  explicit UiDriver(World& world);
  ~UiDriver();

  void Step(int frames = 1);
  // A node by path from a root ("Canvas/SummonUI/m_btnClose"); throws when there is none.
  Node& Find(std::string_view path) const;
  // Presses and releases at the centre of the node, once it has stopped moving. Throws when it is hidden or
  // another graphic covers it.
  void Tap(std::string_view path);
  // Presses at the node's centre, moves by `delta` (screen pixels, y up) over `steps` frames and releases.
  void Drag(std::string_view path, glm::vec2 delta, int steps = 10);
  // Presses at the centre of the node, holds the press for `frames` frames and releases where it pressed.
  void Hold(std::string_view path, int frames);
  // Taps the field and types into it.
  void Type(std::string_view path, std::string_view text);
  // Steps frames until `condition` holds; throws after `maxFrames`.
  void WaitFor(const std::function<bool()>& condition, int maxFrames, std::string_view what);
  void WaitForText(std::string_view path, std::string_view text, int maxFrames = 120);
  // The node's centre in window pixels (y down), where a finger would touch it.
  glm::vec2 WindowPoint(const Node& node) const;
  // Draws a frame at `size` and saves it as <screens>/<name>.png (the LUMO_SCREENS folder, else build/screens).
  std::shared_ptr<Texture> Screenshot(const std::string& name, glm::ivec2 size = {750, 1334});

 private:
  static constexpr int kSettleFrames = 10;
  glm::vec2 SettledPoint(const Node& node);
  void CheckReachable(const Node& node, std::string_view path, glm::vec2 window) const;

  World& world_;
};

}  // namespace engine::testing
