/*
 * Runs a component's lifecycle hooks through wrappers whose flags decide whether each hook is due.
 * Node calls the wrappers when activity changes, and SetEnabled calls them for one component.
 * Activity is read through node_, so the node must be set first.
 */
#include "Engine/scene/Component.h"

#include "Engine/core/Log.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"

namespace engine {

// The node and lifecycle flags keep their defaults, so a clone gets its own Awake and Start.
Component::Component(const Component& other) : Object(other), cloner_(other.cloner_), enabled_(other.enabled_) {}

Transform& Component::GetTransform() const { return node_->GetTransform(); }
World& Component::GetWorld() const { return node_->GetWorld(); }

// Clears one bit, so 7 becomes 6; an override that calls this base version clears its bit too.
void Component::Update() { hooks_ &= static_cast<uint8_t>(~kUpdate); }
void Component::FixedUpdate() { hooks_ &= static_cast<uint8_t>(~kFixedUpdate); }
void Component::LateUpdate() { hooks_ &= static_cast<uint8_t>(~kLateUpdate); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !IsDestroyed() && node_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || IsDestroyed()) {
    return;
  }
  enabled_ = enabled;
  Node::TouchHierarchy();
  if (!node_->ActiveInHierarchy()) {
    return;
  }
  if (enabled) {
    GetWorld().Schedule(*this);
    // Awake may still be due when another component's hook enables this one midway through
    // Node::ApplyActivity.
    RunAwake();
    RunEnable();
  } else {
    RunDisable();
  }
}

int Component::Invoke(float seconds, std::function<void()> fn, bool unscaled) {
  return GetWorld().After(seconds, lumo::Callback<void()>(this, std::move(fn)),
                          unscaled ? TimeKind::Unscaled : TimeKind::Scaled);
}

void Component::CancelInvoke(int id) { GetWorld().Cancel(id); }

void Component::RunAwake() {
  if (!awoken_) {
    // Set before the hook, so that toggling enabled inside Awake cannot run it again.
    awoken_ = true;
    Guarded("Awake", [this] { Awake(); });
  }
}

void Component::RunEnable() {
  if (!enableCalled_ && !IsDestroyed()) {
    enableCalled_ = true;
    Guarded("OnEnable", [this] { OnEnable(); });
  }
}

void Component::RunDisable() {
  if (enableCalled_) {
    enableCalled_ = false;
    Guarded("OnDisable", [this] { OnDisable(); });
  }
}

void Component::RunStart() {
  started_ = true;
  Guarded("Start", [this] { Start(); });
}

void Component::RunDestroy() {
  RunDisable();
  // Marked after OnDisable but before OnDestroy, where SetEnabled then does nothing.
  MarkDestroyed();
  if (awoken_) {
    Guarded("OnDestroy", [this] { OnDestroy(); });
  }
}

}  // namespace engine
