#pragma once

// A node of the scene: a name, a transform, a layer, an active flag and an ordered list of components.
//
// Nodes are made and owned by the `World`. Destroying a node destroys its components and its children.

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"

namespace engine {

class Node final : public Object {
 public:
  Node(World& world, std::string name);
  ~Node() override;

  World& GetWorld() const { return *world_; }
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Node* Parent() const;
  Node* Child(size_t index) const;
  size_t ChildCount() const { return transform_.ChildCount(); }
  // The descendant at a relative path ("a/b/c"), or null.
  Node* Find(std::string_view path) const;
  // The first descendant with this exact name, depth first in child order, or null.
  Node* FindByName(std::string_view name) const;

  bool ActiveSelf() const { return activeSelf_; }
  // Kept as nodes are shown, hidden and moved, since the frame asks it of every component it runs.
  bool ActiveInHierarchy() const { return activeInHierarchy_ && !IsDestroyed(); }
  void SetActive(bool active);

  // 0 to 31; cameras and casts select by layer masks.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer & 31; }
  // Survives scene loads; only roots can.
  bool IsPersistent() const { return persistent_; }

  // Grows whenever a node is shown or hidden or moves in the tree, or a component is added, destroyed, enabled
  // or disabled anywhere: what is worked out from a whole tree is kept while it stands.
  static uint64_t HierarchyVersion() { return hierarchyVersion_; }
  static void TouchHierarchy() { ++hierarchyVersion_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->cloner_ = &CloneAs<T>;
    Adopt(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->IsDestroyed()) {
        return typed;
      }
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found != nullptr ? *found : AddComponent<T>();
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->IsDestroyed()) {
        out.push_back(typed);
      }
    }
    return out;
  }

  // Components of this node and its descendants, depth first in child order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(includeInactive, [&out](Component& c) {
      if (auto* typed = dynamic_cast<T*>(&c)) {
        out.push_back(typed);
      }
    });
    return out;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n != nullptr; n = n->Parent()) {
      if (T* found = n->GetComponent<T>()) {
        return found;
      }
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Grows whenever a component is added to this node or destroyed on it.
  uint64_t ComponentsVersion() const { return componentsVersion_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
      return std::make_unique<T>(static_cast<const T&>(original));
    } else {
      return nullptr;
    }
  }

  void Adopt(std::unique_ptr<Component> component);
  void CollectInChildren(bool includeInactive, const std::function<void(Component&)>& visit) const;
  // Runs enable or disable hooks after the hierarchy's activity may have changed.
  void HierarchyActiveChanged(bool wasActive);
  bool ParentActive() const;
  // Sets the kept activity of this subtree from its parents', and hands the components that can now run to
  // the world's run lists. Runs no hooks.
  void RefreshActivity();
  void SetActiveInHierarchy(bool active);
  void ApplyActivity(bool active);

  World* world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf_ of this node and all its ancestors
  bool persistent_ = false;
  uint64_t componentsVersion_ = 0;
  static inline uint64_t hierarchyVersion_ = 1;
};

}  // namespace engine
