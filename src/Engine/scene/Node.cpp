/*
 * Keeps each node's activity in the hierarchy up to date and turns its changes into component
 * hooks. A change goes through the tree twice: first the kept flags are set and components
 * scheduled, then hooks run. Hooks therefore see a subtree whose flags already agree.
 */
#include "Engine/scene/Node.h"

#include "Engine/scene/World.h"

namespace engine {

Node::Node(World& world, std::string name) : world_(&world), transform_(*this) { SetName(std::move(name)); }

Node::~Node() = default;

Node* Node::Parent() const {
  Transform* parent = transform_.Parent();
  return parent == nullptr ? nullptr : &parent->GetNode();
}

Node* Node::Child(size_t index) const {
  Transform* child = transform_.GetChild(index);
  return child == nullptr ? nullptr : &child->GetNode();
}

Node* Node::Find(std::string_view path) const {
  Transform* found = transform_.Find(path);
  return found == nullptr ? nullptr : &found->GetNode();
}

Node* Node::FindByName(std::string_view name) const {
  for (Transform* child : transform_.Children()) {
    Node& node = child->GetNode();
    if (node.Name() == name) {
      return &node;
    }
    if (Node* found = node.FindByName(name)) {
      return found;
    }
  }
  return nullptr;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) {
    return;
  }
  // Read before the flag changes, since hooks run only if the result differs: showing a node under
  // a hidden parent runs none.
  bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  TouchHierarchy();
  HierarchyActiveChanged(wasActive);
}

void Node::HierarchyActiveChanged(bool wasActive) {
  RefreshActivity();
  bool now = ActiveInHierarchy();
  if (now != wasActive) {
    ApplyActivity(now);
  }
}

bool Node::ParentActive() const {
  const Transform* parent = transform_.Parent();
  // A root counts as having an active parent.
  return parent == nullptr || parent->GetNode().activeInHierarchy_;
}

void Node::RefreshActivity() { SetActiveInHierarchy(activeSelf_ && ParentActive()); }

void Node::SetActiveInHierarchy(bool active) {
  if (activeInHierarchy_ == active) {
    return;  // so is every descendant's
  }
  activeInHierarchy_ = active;
  if (active) {
    for (const auto& c : components_) {
      world_->Schedule(*c);
    }
  }
  for (Transform* child : transform_.Children()) {
    Node& node = child->GetNode();
    // A child hidden by its own flag stays inactive when its parent is shown (true && false), so
    // the walk stops there.
    node.SetActiveInHierarchy(active && node.activeSelf_);
  }
}

void Node::ApplyActivity(bool active) {
  // Hooks may add components or children, so walk by index.
  for (size_t i = 0; i < components_.size(); ++i) {
    // The component is held by pointer, so this reference survives a hook that grows the vector.
    Component& c = *components_[i];
    if (c.IsDestroyed()) {
      continue;
    }
    if (active) {
      c.RunAwake();
      // Tested after Awake, which may have disabled the component; a disabled one still gets
      // Awake.
      if (c.enabled_) {
        c.RunEnable();
      }
    } else {
      c.RunDisable();
    }
  }
  for (size_t i = 0; i < transform_.ChildCount(); ++i) {
    Node& child = transform_.GetChild(i)->GetNode();
    // A child with its own flag off was inactive before and after, so its subtree has no hooks
    // due.
    if (child.activeSelf_ && !child.IsDestroyed()) {
      child.ApplyActivity(active);
    }
  }
}

void Node::Adopt(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before any hook runs, because GetNode, GetWorld and SetEnabled dereference it.
  c.node_ = this;
  components_.push_back(std::move(component));
  ++componentsVersion_;
  TouchHierarchy();
  world_->Register(c);
  if (ActiveInHierarchy()) {
    c.RunAwake();
    if (c.enabled_) {
      c.RunEnable();
    }
  }
}

void Node::CollectInChildren(bool includeInactive, const std::function<void(Component&)>& visit) const {
  // An inactive node ends the walk for its whole subtree, as no descendant can be active.
  if (IsDestroyed() || (!includeInactive && !ActiveInHierarchy())) {
    return;
  }
  for (const auto& c : components_) {
    if (!c->IsDestroyed()) {
      // `visit` must not add components to this node: that could invalidate the loop's iterators.
      visit(*c);
    }
  }
  for (Transform* child : transform_.Children()) {
    child->GetNode().CollectInChildren(includeInactive, visit);
  }
}

}  // namespace engine
