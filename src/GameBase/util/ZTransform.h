#pragma once

// Static transform operations of the game logic: resets and copies of pose, small vector functions, mesh
// vertices laid on the ground, the binding of a rider to a mount and the on-screen scale of name plates; and
// component paths relative to a root, so that saved data can name the parts of a model.

#include <string>
#include <vector>

#include "Engine/render/Camera.h"
#include "Engine/render/Mesh.h"
#include "Engine/scene/Node.h"

namespace LumoGame {

class ZTransform {
 public:
  static void ResetLocalPosScaleRot(engine::Transform* transform);
  static void ResetLocalPosScale(engine::Transform* transform);
  static void ResetLocalRotation(engine::Transform* transform);
  static void SetLocalScale(engine::Transform* transform, float x, float y, float z);
  static void SetLocalScale(engine::Node* node, float x, float y, float z);
  static void SetLocalPosition(engine::Transform* transform, float x, float y, float z);
  static void SetPosition(engine::Transform* transform, float x, float y, float z);
  static void SetPosition(engine::Transform* transform, const engine::Transform* source);
  static void SetForward(engine::Transform* transform, float x, float y, float z);
  static void SetRotation(engine::Transform* transform, const engine::Transform* source);
  static void SetLocalRotation(engine::Transform* transform, const engine::Transform* source);
  static engine::Vec3 GetTransformEular(const engine::Transform* transform);
  // Sine and cosine of the world yaw.
  static std::pair<float, float> GetTransformEularRotation(const engine::Transform* transform);
  static engine::Vec3 GetXZForward(const engine::Vec3& pos1, const engine::Vec3& pos2);
  static engine::Vec3 SetXZ(const engine::Vec3& dest, const engine::Vec3& src) { return {src.x, dest.y, src.z}; }
  // Not clamped: a factor of 2 goes past the end.
  static engine::Vec3 Lerp(const engine::Vec3& startPos, const engine::Vec3& endPos, float lerp);
  // True when the directions are further apart than `degree`, which is taken in radians.
  static bool CompareVectorDegree(const engine::Vec3& first, const engine::Vec3& second, float degree);
  static void SetGoEnable(engine::Transform* transform, bool active);
  // Lays a flat mesh held in the root's space on the ground under it, 0.12 above it.
  static void UpdateVertexOnGround(engine::Mesh* mesh, const engine::Transform* rootTrans, uint32_t groundLayer);
  static void UpdateVertexScale(engine::Mesh* mesh, float scale);
  static void BindTransformEx(engine::Transform* tranActorBind, const engine::Transform* transHorseBind);
  static void BindTransform(engine::Transform* tranActorBind, const engine::Transform* transHorseBind);
  // The scale that keeps a plate 100 reference pixels wide (of 540 high) its size; never above minScale.
  static float CalUIScale(const engine::Camera* camera, const engine::Transform* cameraTrans,
                          const engine::Transform* rectTrans, float minScale);
};

class ComponentPathHelper {
 public:
  // Names from the root's child down to the child, joined by "/"; empty outside the root or for the root.
  static std::string GetChildPath(const engine::Transform* rootTransform, const engine::Transform* childTransform);
  template <class T>
  static std::string ComponentToRelativePath(const engine::Transform* rootTransform, const T* component) {
    return component ? GetChildPath(rootTransform, &component->GetTransform()) : std::string();
  }
  template <class T>
  static std::vector<std::string> ComponentToRelativePath(const engine::Transform* rootTransform,
                                                          const std::vector<T*>& listComponent) {
    std::vector<std::string> paths;
    for (const T* component : listComponent) {
      std::string path = ComponentToRelativePath(rootTransform, component);
      if (!path.empty()) paths.push_back(std::move(path));
    }
    return paths;
  }
  // The component at the path, added when missing; null when no node is there.
  template <class T>
  static T* RelativePathToComponent(engine::Transform* rootTransform, const std::string& path) {
    engine::Transform* found = rootTransform && !path.empty() ? rootTransform->Find(path) : nullptr;
    return found ? &found->GetNode().GetOrAddComponent<T>() : nullptr;
  }
  template <class T>
  static std::vector<T*> RelativePathToComponent(engine::Transform* rootTransform,
                                                 const std::vector<std::string>& listPath) {
    std::vector<T*> components;
    for (const std::string& path : listPath) {
      if (T* component = RelativePathToComponent<T>(rootTransform, path)) components.push_back(component);
    }
    return components;
  }
};

}  // namespace LumoGame
