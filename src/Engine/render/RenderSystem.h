#pragma once

// Draws the world each frame: in the Draw phase, for each camera in depth order, it walks the hierarchy,
// nests sorting groups into sort-key levels, collects every visible renderer on a layer the camera sees,
// sorts the list and hands it to the device; then it draws the world's overlays over every camera and presents
// the frame.

#include <memory>
#include <vector>

#include "Engine/render/DrawList.h"
#include "Engine/render/RenderDevice.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine {

class Camera;
class Node;
class World;
struct DrawContext;
class Renderer;

class RenderSystem : public lumo::Tracked {
 public:
  // With `drawEachFrame` false it joins no phase and draws only when asked (tools and benchmarks).
  RenderSystem(World& world, RenderDevice& device, bool drawEachFrame = true);
  ~RenderSystem() override;

  // Draws every camera now: what the Draw hook does.
  void DrawFrame();
  // Draws one camera into the device's current frame.
  void DrawCamera(Camera& camera);
  // Collects and sorts what one camera sees for an output of `size`, without drawing it (LastList holds it).
  const DrawList& CollectCamera(Camera& camera, glm::ivec2 size);

  // A screen-space list drawn over every camera of a world, such as the developer GUI: sorted, or null to draw
  // nothing this frame. It is asked once a frame by each render system of that world. Returns an id for
  // RemoveOverlay; an overlay whose owner is gone is dropped on its own.
  using Overlay = lumo::Callback<const DrawList*()>;
  static int AddOverlay(World& world, Overlay overlay);
  static void RemoveOverlay(int id);

  // Reads the next drawn frame back before it is presented (a presented window frame is gone).
  void RequestCapture() { captureRequested_ = true; }
  // The captured frame, once there is one; taking it clears it.
  std::shared_ptr<Texture> TakeCapture() { return std::move(capture_); }

  // Totals of the last frame.
  const FrameStats& Stats() const { return stats_; }
  RenderDevice& Device() { return *device_; }
  // The last camera's list, sorted (for tests and tools).
  const DrawList& LastList() const { return list_; }

 private:
  struct OverlayEntry {
    int id;
    lumo::Ref<World> world;
    Overlay draw;
  };
  static std::vector<OverlayEntry>& Overlays();
  void Walk(Node& node, const Camera& camera, DrawContext& context);
  void Collect(Renderer& renderer, DrawContext& context);
  void DrawOverlays();

  World* world_;
  RenderDevice* device_;
  DrawList list_;
  FrameStats stats_;
  std::shared_ptr<Texture> capture_;
  bool captureRequested_ = false;
  int hook_ = 0;
};

}  // namespace engine
