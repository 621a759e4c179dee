/*
 * Turns a camera's settings and its node's pose into matrices, and converts points between the
 * world and the screen with them. PixelRect is the base: the aspect ratio, the projection and the
 * conversions in both directions start from it. It counts y from the top, while screen points
 * count from the bottom, so the conversions flip it back. Overloads without a screen size use the
 * current one. AllCameras gathers the enabled cameras in drawing order, and Main takes the first.
 */
#include "Engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/window/Screen.h"

namespace engine {

RectI Camera::PixelRect(glm::ivec2 screen) const {
  auto sx = static_cast<float>(screen.x);
  auto sy = static_cast<float>(screen.y);
  // Edges are rounded rather than widths, so neighbouring viewports meet without a gap. On a
  // 751-pixel screen, halves split at 0.5 both round that edge to 376 and get widths of 376 and
  // 375.
  int x0 = static_cast<int>(std::lround(std::clamp(viewport_.x, 0.0f, 1.0f) * sx));
  int x1 = static_cast<int>(std::lround(std::clamp(viewport_.x + viewport_.w, 0.0f, 1.0f) * sx));
  int yBottom = static_cast<int>(std::lround(std::clamp(viewport_.y, 0.0f, 1.0f) * sy));
  int yTop = static_cast<int>(std::lround(std::clamp(viewport_.y + viewport_.h, 0.0f, 1.0f) * sy));
  // Flips to a top-left origin: the lower half of a 1334-pixel screen has yTop 667, so it starts
  // at y 667.
  return {x0, screen.y - yTop, std::max(0, x1 - x0), std::max(0, yTop - yBottom)};
}

float Camera::Aspect(glm::ivec2 screen) const {
  RectI r = PixelRect(screen);
  // An empty viewport gets aspect 1, which avoids a division by zero.
  return r.h > 0 ? static_cast<float>(r.w) / static_cast<float>(r.h) : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // The cached view holds for one transform at one version; the null start value forces the first
  // build.
  if (viewOf_ != &t || viewVersion_ != t.Version()) {
    // Scale is left out, so a scaled node does not stretch the view.
    Mat4 world = glm::translate(Mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    view_ = glm::inverse(world);
    viewOf_ = &t;
    viewVersion_ = t.Version();
  }
  return view_;
}

Mat4 Camera::ProjectionMatrix(glm::ivec2 screen) const {
  float aspect = Aspect(screen);
  if (orthographic_) {
    float h = orthographicSize_;
    // Left-handed, with depth from -1 to 1. Size 5 at aspect 0.5 shows x from -2.5 to 2.5 and y
    // from -5 to 5.
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, near_, far_);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView_), aspect, near_, far_);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return WorldToScreenPoint(world, Screen::Size()); }

Vec3 Camera::WorldToScreenPoint(const Vec3& world, glm::ivec2 screen) const {
  Vec4 clip = ViewProjection(screen) * Vec4(world, 1);
  // In perspective, w is 0 for a point in the camera's own plane, which cannot be divided.
  Vec3 ndc = clip.w != 0 ? Vec3(clip) / clip.w : Vec3(clip);
  RectI r = PixelRect(screen);
  float bottom = static_cast<float>(screen.y - (r.y + r.h));
  // Taken from view space, since the projected depth is not a distance; points behind the camera
  // come out negative.
  float distance = (ViewMatrix() * Vec4(world, 1)).z;
  return {static_cast<float>(r.x) + (ndc.x + 1) / 2 * static_cast<float>(r.w),
          bottom + (ndc.y + 1) / 2 * static_cast<float>(r.h), distance};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const { return ScreenToWorldPoint(screen, Screen::Size()); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& point, glm::ivec2 screen) const {
  Ray ray = ScreenPointToRay(Vec2(point), screen);
  // `z` is measured along the camera's forward axis, not along the ray.
  float along = glm::dot(ray.direction, GetTransform().Forward());
  // A ray 60 degrees off the forward axis has `along` 0.5, so z 10 needs 20 units along the ray.
  float distance = orthographic_ || along == 0 ? point.z : point.z / along;
  return ray.GetPoint(distance);
}

Ray Camera::ScreenPointToRay(const Vec2& point) const { return ScreenPointToRay(point, Screen::Size()); }

Ray Camera::ScreenPointToRay(const Vec2& point, glm::ivec2 screen) const {
  RectI r = PixelRect(screen);
  float bottom = static_cast<float>(screen.y - (r.y + r.h));
  // Maps the viewport to -1..1, so pixel 375 of 750 gives 0; an empty viewport counts as its
  // centre.
  float nx = r.w > 0 ? (point.x - static_cast<float>(r.x)) / static_cast<float>(r.w) * 2 - 1 : 0;
  float ny = r.h > 0 ? (point.y - bottom) / static_cast<float>(r.h) * 2 - 1 : 0;
  Mat4 toCamera = glm::inverse(ProjectionMatrix(screen));
  Mat4 toWorld = glm::inverse(ViewMatrix());
  Vec4 nearPoint = toCamera * Vec4(nx, ny, -1, 1);
  Vec4 farPoint = toCamera * Vec4(nx, ny, 1, 1);
  // The inverse projection yields homogeneous points, so w must be divided out before the two are
  // subtracted.
  Vec3 nearCam = Vec3(nearPoint) / nearPoint.w;
  Vec3 farCam = Vec3(farPoint) / farPoint.w;
  Ray ray;
  if (orthographic_) {
    // The ray starts on the camera's plane so that a distance along it matches the screen point's z.
    ray.origin = Vec3(toWorld * Vec4(nearCam.x, nearCam.y, 0, 1));
    ray.direction = GetTransform().Forward();
  } else {
    ray.origin = GetTransform().Position();
    // The fourth component 0 makes this a direction, which the camera's position must not shift.
    ray.direction = glm::normalize(Vec3(toWorld * Vec4(farCam - nearCam, 0)));
  }
  return ray;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> cameras;
  if (!World::Exists()) {
    return cameras;
  }
  for (Node* root : World::Current().Roots()) {
    for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
      if (camera->IsActiveAndEnabled()) {
        cameras.push_back(camera);
      }
    }
  }
  // A stable sort keeps cameras of equal depth in the order the scene walk found them.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return cameras;
}

Camera* Camera::Main() {
  // Walks and sorts the scene's cameras on every call.
  auto cameras = AllCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
