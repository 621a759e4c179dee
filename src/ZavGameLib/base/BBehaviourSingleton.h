#pragma once

// Behaviour single instances of the base library: each is a component on its own child of the persistent root
// object "__instset_root", named "_" followed by the component's full type name. Once made, an instance is never
// made again, even after it has been destroyed.

#include <string>

#include "Engine/scene/Component.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Support/Ref.h"
#include "Support/TypeName.h"
#include "ZavProtoBase/BLogger.h"

class UBehhaviourRoot {
 public:
  // The root's transform, made again when it was destroyed.
  static engine::Transform* GetRootGo();
  // False in an editor that is not running the game; the desktop build always plays.
  static bool IsPlaying() { return s_playing; }
  static void SetPlaying(bool playing) { s_playing = playing; }

 private:
  static inline lumo::Ref<engine::Node> m_goRootTrans;
  static inline bool s_playing = true;
};

// The type name with "." between namespace and class, as the child names use it.
std::string BehaviourSingletonChildName(std::string typeName);

template <class T>
class BBehaviourSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (!sInstance && !sHaveInstanced) {
      if (!UBehhaviourRoot::IsPlaying()) return nullptr;
      engine::Transform* root = UBehhaviourRoot::GetRootGo();
      BLogger::Assert(root != nullptr);
      std::string name = BehaviourSingletonChildName(lumo::TypeName<T>());
      engine::Node* child = FindDirectChild(*root, name);
      if (child == nullptr) {
        child = &root->GetNode().GetWorld().CreateNode(name, root);
        sInstance = lumo::Ref<T>(&child->AddComponent<T>());
      } else {
        sInstance = lumo::Ref<T>(child->GetComponent<T>());
      }
      sHaveInstanced = true;
    }
    return sInstance.Get();
  }
  static bool HasInstance() { return static_cast<bool>(sInstance); }
  // Lets a destroyed instance be made again, as a new world needs (tests, a restarted engine).
  static void AllowRecreate() {
    if (!sInstance) sHaveInstanced = false;
  }

 private:
  static engine::Node* FindDirectChild(engine::Transform& root, const std::string& name) {
    for (engine::Transform* child : root.Children()) {
      if (child->GetNode().Name() == name && !child->GetNode().IsDestroyed()) return &child->GetNode();
    }
    return nullptr;
  }

  static inline lumo::Ref<T> sInstance;
  static inline bool sHaveInstanced = false;
};

// Holds nothing; kept as the home of resumable tasks that belong to no window.
class GlobalCoroutine : public BBehaviourSingleton<GlobalCoroutine> {};
