#pragma once

// The drawing backend: turns sorted draw lists into pixels.
//
// One code path serves both cases. In a window the device draws with the window's renderer (hardware where
// there is one); headless, it draws with the software renderer into an off-screen surface. Either way the
// geometry goes through textured, coloured triangles, so a headless frame looks like a windowed one and a
// screenshot is the frame read back.
//
// Textures are uploaded on first use and again when their version changes; a texture that can read its pixels
// again (an atlas page) drops them once uploaded, in a window and headless alike, since the device's texture is
// then the copy that is drawn. Of a page, only the parts that are drawn are uploaded: each sprite's own texels
// with a small margin, read from the page when a part is first drawn. Grey, highlight, outline and premultiplied
// alpha are drawn from derived textures of the drawn part alone, cached per source texture, part and version; the
// tint is the vertex colour.
//
// A device can lose everything it holds: the driver reports a reset (an event, or the reset query of a robust GL
// context, which the window's renderer asks for). The next frame then makes the renderer again, with its shaders
// and buffers, and uploads every texture it draws again from its pixels, read again from the source where the
// texture has one, so that the frame looks as before.

#include <cstdint>
#include <memory>

#include "Engine/render/Color.h"
#include "Engine/render/DrawList.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Transform.h"

namespace engine {

class Window;

struct FrameStats {
  int drawCalls = 0;  // batches: runs of one draw state
  int triangles = 0;
  int uploads = 0;  // textures whose pixels went to the device
};

class RenderDevice {
 public:
  // Draws into `window`; throws std::runtime_error when no renderer can be made.
  static std::unique_ptr<RenderDevice> ForWindow(Window& window);
  // Draws into an off-screen RGBA image of this size.
  static std::unique_ptr<RenderDevice> Offscreen(int width, int height);
  ~RenderDevice();

  // Pixels of the output; a window's may change between frames.
  glm::ivec2 OutputSize() const;
  // Starts a frame: resets the statistics and drops derived textures unused for a while.
  void BeginFrame();
  // Fills `area` (output pixels, top-left origin) with a colour, blending nothing.
  void Clear(const Color& color, const RectI& area);
  // Draws a sorted list; world-space runs go through `viewProjection` into `viewport`.
  void Draw(const DrawList& list, const Mat4& viewProjection, const RectI& viewport);
  // Shows the frame in the window (nothing headless).
  void Present();
  // The frame drawn so far.
  std::shared_ptr<Texture> ReadPixels();

  const FrameStats& Stats() const { return stats_; }
  // Textures currently held on the device, derived ones included.
  size_t CachedTextureCount() const;
  // The bytes of the textures held on the device (four a texel).
  int64_t CachedTextureBytes() const;
  // The frames this device has begun.
  uint64_t Frame() const;
  // The frame in which the texture held longest undrawn was last drawn; the current frame when the device holds
  // none. A texture not drawn for a while is let go, so this stays a little behind the current frame.
  uint64_t OldestDrawnFrame() const;
  // The bytes of every device's textures: for the memory read-outs.
  static int64_t UploadedBytes();
  // How often this device was made again after a reset.
  int Recoveries() const;
  // For tests: does to the device what a driver's reset does, every texture losing its picture, and reports the
  // reset as the driver does.
  void SimulateReset();

 private:
  struct Impl;
  explicit RenderDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  FrameStats stats_;
};

}  // namespace engine
