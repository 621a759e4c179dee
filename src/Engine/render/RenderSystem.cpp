/*
 * Draws one world per frame: each camera's view in turn, then the overlays on top, then an
 * optional capture and the present. For a camera, the node tree is walked from the roots and
 * enabled renderers append to one draw list, which is sorted and handed to the device. That list
 * is a member reused by every camera, so it has to be drawn before the next collection clears it.
 * Overlays sit in a list shared by all systems and are filtered by world when drawn.
 */
#include "Engine/render/RenderSystem.h"

#include "Engine/core/Log.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/window/Screen.h"

namespace engine {

RenderSystem::RenderSystem(World& world, RenderDevice& device, bool drawEachFrame) : world_(&world), device_(&device) {
  if (drawEachFrame) {
    hook_ = world.AddHook(Phase::Draw, lumo::Callback<void()>(this, &RenderSystem::DrawFrame));
  }
}

// The current world is compared before the hook is removed, since the world may have gone or been
// replaced by now; a hook of 0 means none was added.
RenderSystem::~RenderSystem() {
  if (hook_ != 0 && World::Exists() && &World::Current() == world_) {
    world_->RemoveHook(hook_);
  }
}

void RenderSystem::DrawFrame() {
  glm::ivec2 size = device_->OutputSize();
  Screen::Set(size, Screen::Dpi());
  device_->BeginFrame();
  std::vector<Camera*> cameras = Camera::AllCameras();
  if (cameras.empty()) {
    device_->Clear(colors::Black, {0, 0, size.x, size.y});
  }
  for (Camera* camera : cameras) {
    DrawCamera(*camera);
  }
  DrawOverlays();
  stats_ = device_->Stats();
  // Read after the overlays, so the capture includes them, and before the frame is presented.
  // Clearing the flag makes one request give one capture.
  if (captureRequested_) {
    captureRequested_ = false;
    capture_ = device_->ReadPixels();
  }
  device_->Present();
}

void RenderSystem::DrawCamera(Camera& camera) {
  glm::ivec2 size = device_->OutputSize();
  RectI viewport = camera.PixelRect(size);
  if (camera.ClearFlags() == CameraClear::SolidColor) {
    device_->Clear(camera.BackgroundColor(), viewport);
  }
  CollectCamera(camera, size);
  device_->Draw(list_, camera.ViewProjection(size), viewport);
}

// The returned reference is to the shared list and holds only until the next call.
const DrawList& RenderSystem::CollectCamera(Camera& camera, glm::ivec2 size) {
  list_.Clear();
  DrawContext context{
      list_, camera.ViewMatrix(), camera.ViewProjection(size), camera.GetTransform().Position(), size, SortKey()};
  for (Node* root : world_->Roots()) {
    Walk(*root, camera, context);
  }
  list_.Sort();
  return list_;
}

std::vector<RenderSystem::OverlayEntry>& RenderSystem::Overlays() {
  static std::vector<OverlayEntry> overlays;
  return overlays;
}

// Ids count up from 1 across all worlds.
int RenderSystem::AddOverlay(World& world, Overlay overlay) {
  static int nextId = 0;
  Overlays().push_back({++nextId, lumo::Ref<World>(&world), std::move(overlay)});
  return nextId;
}

void RenderSystem::RemoveOverlay(int id) {
  std::erase_if(Overlays(), [id](const OverlayEntry& entry) { return entry.id == id; });
}

void RenderSystem::DrawOverlays() {
  std::erase_if(Overlays(), [](const OverlayEntry& entry) { return !entry.world || !entry.draw.OwnerAlive(); });
  glm::ivec2 size = device_->OutputSize();
  // By index: an overlay may add another while it is asked for its list.
  for (size_t i = 0; i < Overlays().size(); ++i) {
    if (Overlays()[i].world.Get() != world_) {
      continue;
    }
    // Called through a copy, because an overlay added during the call can reallocate the vector
    // and move the entry.
    Overlay draw = Overlays()[i].draw;
    const DrawList* list = nullptr;
    Guarded("overlay", [&] { list = draw(); });
    if (list != nullptr) {
      device_->Draw(*list, Mat4(1), {0, 0, size.x, size.y});
    }
  }
}

void RenderSystem::Walk(Node& node, const Camera& camera, DrawContext& context) {
  if (!node.ActiveSelf() || node.IsDestroyed()) {
    return;
  }
  SortKey outer = context.group;
  const float outerHeight = context.pixelSpaceHeight;
  if (auto* group = node.GetComponent<SortingGroup>(); group != nullptr && group->Enabled()) {
    context.group = outer.Nested(SortingLayers::Rank(group->SortingLayerId()), group->SortingOrder());
  }
  for (const auto& component : node.Components()) {
    if (auto* root = dynamic_cast<IPixelSpaceRoot*>(component.get()); root != nullptr && component->Enabled())
      context.pixelSpaceHeight = root->PixelSpaceHeight();
  }
  // The layer test hides only this node's own renderers; its children are still walked. An
  // inactive node, by contrast, cuts off its whole subtree above.
  if (camera.Sees(node.Layer())) {
    for (const auto& component : node.Components()) {
      auto* renderer = dynamic_cast<Renderer*>(component.get());
      if (renderer != nullptr && renderer->Enabled() && !renderer->IsDestroyed()) Collect(*renderer, context);
    }
  }
  Transform& t = node.GetTransform();
  for (size_t i = 0; i < t.ChildCount(); ++i) {
    Walk(t.GetChild(i)->GetNode(), camera, context);
  }
  // Siblings share this context, so the group and height set here must not leak past the subtree.
  context.group = outer;
  context.pixelSpaceHeight = outerHeight;
}

// Graphics of a canvas place themselves in screen space; other renderers under a pixel-space root are moved there.
void RenderSystem::Collect(Renderer& renderer, DrawContext& context) {
  // Marks where this renderer's output begins: with 3 runs and 12 vertices already listed,
  // conversion starts at run 3 and vertex 12, leaving earlier geometry alone.
  const size_t firstRun = context.list.RunCount();
  const size_t firstVertex = context.list.Vertices().size();
  Guarded("renderer collect", [&] { renderer.Collect(context); });
  if (context.pixelSpaceHeight > 0) context.list.ToScreenSpace(firstRun, firstVertex, context.pixelSpaceHeight);
}

}  // namespace engine
