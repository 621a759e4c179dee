#pragma once

// A view of the world: which layers it sees, in which order it draws, how it projects and where on screen.
//
// Screen points are in pixels of the output with the origin at the bottom-left and y up, as touches and the
// mouse report them; the z of a screen point is the distance from the camera along its forward axis.
// Cameras draw in ascending `Depth`; a camera that clears wipes its viewport first.

#include <cstdint>
#include <vector>

#include "Engine/render/Color.h"
#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"

namespace engine {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClear : uint8_t { SolidColor, Nothing };

class Camera : public Component {
 public:
  uint32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  bool Sees(int layer) const { return (cullingMask_ >> (layer & 31)) & 1u; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  CameraClear ClearFlags() const { return clear_; }
  void SetClearFlags(CameraClear clear) { clear_ = clear; }
  const Color& BackgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }

  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  // Half the view's height in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // Vertical, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  // The viewport as fractions of the output, origin bottom-left: (0, 0, 1, 1) is the whole screen.
  const Rect& ViewportRect() const { return viewport_; }
  void SetViewportRect(const Rect& r) { viewport_ = r; }

  // The viewport in output pixels, top-left origin (for the backend).
  RectI PixelRect(glm::ivec2 screen) const;
  float Aspect(glm::ivec2 screen) const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(glm::ivec2 screen) const;
  Mat4 ViewProjection(glm::ivec2 screen) const { return ProjectionMatrix(screen) * ViewMatrix(); }

  // Conversions against the current screen size (`Screen`), or an explicit one.
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToScreenPoint(const Vec3& world, glm::ivec2 screen) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Vec3 ScreenToWorldPoint(const Vec3& point, glm::ivec2 screen) const;
  Ray ScreenPointToRay(const Vec2& point) const;
  Ray ScreenPointToRay(const Vec2& point, glm::ivec2 screen) const;

  // Enabled cameras on active nodes, in drawing order (depth, then creation).
  static std::vector<Camera*> AllCameras();
  // The first camera in drawing order, or null.
  static Camera* Main();

 private:
  uint32_t cullingMask_ = 0xFFFFFFFFu;
  float depth_ = 0;
  CameraClear clear_ = CameraClear::SolidColor;
  Color background_{0.19f, 0.30f, 0.47f, 1};
  bool orthographic_ = true;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float near_ = 0.3f;
  float far_ = 1000;
  Rect viewport_{0, 0, 1, 1};
  // The view of the pose it was made from: every screen conversion needs it, and most cameras never move.
  mutable const Transform* viewOf_ = nullptr;
  mutable uint64_t viewVersion_ = 0;
  mutable Mat4 view_{1};
};

}  // namespace engine
