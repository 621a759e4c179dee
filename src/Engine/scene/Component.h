#pragma once

// Behaviour attached to a node.
//
// The loop calls the hooks of live components in the order the components were created. `Start` runs just
// before a component's first `Update`, never at once, so everything made in the same frame is wired up by then.
// A component that is disabled, or whose node is inactive in the hierarchy, gets no update hooks.
//
// Override hooks in the protected section. Components are copied when their node is cloned; override
// `OnCloned` to re-point `Ref`s that should follow into the clone.

#include <functional>
#include <memory>
#include <unordered_map>

#include "Engine/scene/Object.h"
#include "Support/Callback.h"

namespace engine {

class Node;
class Transform;
class World;

// Originals to clones, filled while a subtree is cloned.
class CloneMap {
 public:
  void Add(const Object* original, Object* clone) { map_[original] = clone; }
  Object* Find(const Object* original) const {
    auto found = map_.find(original);
    return found == map_.end() ? nullptr : found->second;
  }
  // Points `ref` at the clone of its target when that target was cloned too; leaves it alone otherwise.
  template <class T>
  void Remap(lumo::Ref<T>& ref) const {
    if (Object* clone = Find(ref.Get())) {
      ref = lumo::Ref<T>(dynamic_cast<T*>(clone));
    }
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override = default;

  Node& GetNode() const { return *node_; }
  Transform& GetTransform() const;
  World& GetWorld() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Calls `fn` after `seconds` of scaled (or unscaled) time, unless this component is destroyed first.
  int Invoke(float seconds, std::function<void()> fn, bool unscaled = false);
  void CancelInvoke(int id);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  virtual void OnCloned(const CloneMap& map) {}

 private:
  friend class Node;
  friend class World;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

  enum Hook : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };

  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunStart();
  void RunDestroy();

  Node* node_ = nullptr;
  Cloner cloner_ = nullptr;
  // Hooks not yet known to be empty: the base hooks clear their bit on their first call.
  uint8_t hooks_ = kUpdate | kFixedUpdate | kLateUpdate;
  // Hooks whose run list in the world holds this component.
  uint8_t listed_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  uint64_t order_ = 0;
  size_t slot_ = 0;  // index in the world's update list
};

}  // namespace engine
