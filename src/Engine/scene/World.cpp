/*
 * Owns the nodes, lists the roots and components, and drives the frame. Tick runs the hooks, fixed
 * steps, component updates and delayed calls in a set order, then frees what was destroyed and
 * loads a requested scene. Register gives a component its creation order, and Schedule puts it in
 * the run lists that RunComponents walks. Destruction has two steps: DestroyNode and
 * DestroyComponent run the hooks and queue pointers, and FreeDestroyed releases the memory later.
 */
#include "Engine/scene/World.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Support/TypeName.h"

namespace engine {
namespace {

World* g_current = nullptr;

// Fixed steps per frame at most, so that a slow frame does not snowball.
constexpr int kMaxFixedSteps = 8;

}  // namespace

// Worlds nest: the previous one is kept here and made current again by the destructor, so they
// must be destroyed in reverse order of creation.
World::World() : previous_(g_current) {
  g_current = this;
  Time::Reset();
}

World::~World() {
  // Roots go in reverse so that later objects, which may refer to earlier ones, leave first.
  auto roots = roots_;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    DestroyNode(**it);
  }
  FreeDestroyed();
  g_current = previous_;
}

World& World::Current() {
  if (g_current == nullptr) {
    throw std::logic_error("no engine world is running");
  }
  return *g_current;
}

bool World::Exists() { return g_current != nullptr; }

bool World::InCallback() const { return CallbackDepth() > 0; }

Node& World::CreateNode(std::string name, Transform* parent) {
  auto owned = std::make_unique<Node>(*this, std::move(name));
  Node& node = *owned;
  nodes_.emplace(&node, std::move(owned));
  if (parent != nullptr && !parent->GetNode().IsDestroyed()) {
    node.transform_.Attach(parent, SIZE_MAX);
    node.RefreshActivity();
  } else {
    AddRoot(node);
  }
  return node;
}

Node& World::CloneTree(const Node& original, Transform* parent, CloneMap& map, std::vector<Component*>& made) {
  Node& copy = CreateNode(original.Name(), parent);
  map.Add(&original, &copy);
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.RefreshActivity();
  const Transform& t = original.GetTransform();
  copy.transform_.SetLocalPose(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
  for (const auto& component : original.components_) {
    if (component->IsDestroyed()) {
      continue;
    }
    // A null result means the component cannot be copied; the clone goes on without it.
    std::unique_ptr<Component> cloned = component->cloner_(*component);
    if (!cloned) {
      const Component& uncopyable = *component;
      Log::Errorf("Clone: {0} on {1} cannot be copied", lumo::TypeName(typeid(uncopyable)), t.Path());
      continue;
    }
    map.Add(component.get(), cloned.get());
    cloned->node_ = &copy;
    made.push_back(cloned.get());
    copy.components_.push_back(std::move(cloned));
    Register(*made.back());
  }
  for (Transform* child : t.Children()) {
    if (!child->GetNode().IsDestroyed()) {
      CloneTree(child->GetNode(), &copy.transform_, map, made);
    }
  }
  return copy;
}

Node& World::Clone(const Node& original, Transform* parent) {
  CloneMap map;
  std::vector<Component*> made;
  Node& copy = CloneTree(original, parent, map, made);
  // The map must hold the whole tree before the first OnCloned, so that a reference to a node
  // cloned last can be redirected too.
  for (Component* c : made) {
    Guarded("OnCloned", [&] { c->OnCloned(map); });
  }
  // Hooks run only once the whole copy exists and points at itself.
  for (Component* c : made) {
    // Asked anew for each component, since an earlier hook may have destroyed or deactivated it.
    if (!c->IsDestroyed() && c->node_->ActiveInHierarchy()) {
      c->RunAwake();
      if (c->enabled_) {
        c->RunEnable();
      }
    }
  }
  return copy;
}

void World::Destroy(Object& object, float delaySeconds) {
  if (object.IsDestroyed()) {
    return;
  }
  if (delaySeconds > 0) {
    Object* target = &object;
    After(delaySeconds, lumo::Callback<void()>(target, [this, target] { DestroyNow(*target); }));
    return;
  }
  DestroyNow(object);
}

void World::Destroy(lumo::Ref<Object> object, float delaySeconds) {
  if (Object* target = object.Get()) {
    Destroy(*target, delaySeconds);
  }
}

void World::DestroyImmediate(Object& object) {
  DestroyNow(object);
  // Inside a callback the object may still be running its own code, so the memory waits for a
  // later FreeDestroyed.
  if (!InCallback()) {
    FreeDestroyed();
  }
}

void World::DestroyNow(Object& object) {
  if (auto* node = dynamic_cast<Node*>(&object)) {
    DestroyNode(*node);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    DestroyComponent(*component);
  }
}

// Component hooks run first, then the children go, and only then is the node unlinked and marked,
// so its components' hooks still see it in its place in the hierarchy.
void World::DestroyNode(Node& node) {
  if (node.IsDestroyed()) {
    return;
  }
  // An index loop, because a destroy hook may add components and move the vector; those added are
  // destroyed as well.
  for (size_t i = 0; i < node.components_.size(); ++i) {
    DestroyComponent(*node.components_[i]);
  }
  // Children may be added by the hooks above; take them as they are now.
  auto children = node.transform_.children_;
  for (Transform* child : children) {
    DestroyNode(child->GetNode());
  }
  if (node.transform_.parent_ == nullptr) {
    RemoveRoot(node);
  } else {
    node.transform_.Detach();
    node.RefreshActivity();
  }
  node.MarkDestroyed();
  freeNodes_.push_back(&node);
}

void World::DestroyComponent(Component& component) {
  if (component.IsDestroyed()) {
    return;
  }
  component.RunDestroy();
  ++component.node_->componentsVersion_;
  Node::TouchHierarchy();
  // The slot is blanked, not erased, so the other slot_ values and loops by index stay valid until
  // CloseGaps.
  if (component.slot_ < components_.size() && components_[component.slot_] == &component) {
    components_[component.slot_] = nullptr;
    firstGap_ = std::min(firstGap_, component.slot_);
  }
  freeComponents_.push_back(&component);
}

void World::FreeDestroyed() {
  if (freeComponents_.empty() && freeNodes_.empty()) {
    return;  // the update list has no gaps to close
  }
  // Freeing may run destructors that destroy more, so loop until nothing is left.
  while (!freeComponents_.empty() || !freeNodes_.empty()) {
    // Only a component still in a run list leaves a pointer behind that must go before it is freed.
    if (std::any_of(freeComponents_.begin(), freeComponents_.end(),
                    [](const Component* c) { return c->listed_ != 0; })) {
      PruneRunLists();
    }
    // Destructors may queue more, so the batch is taken out of the member lists first.
    auto components = std::move(freeComponents_);
    freeComponents_.clear();
    for (Component* c : components) {
      Node* node = c->node_;
      // Components of a destroyed node are freed with the node below. The node can still be read
      // here because nodes are erased after components.
      if (!node->IsDestroyed()) {
        std::erase_if(node->components_, [c](const std::unique_ptr<Component>& owned) { return owned.get() == c; });
      }
    }
    auto nodes = std::move(freeNodes_);
    freeNodes_.clear();
    for (Node* node : nodes) {
      // Children that were destroyed with it go first, while the node still exists.
      nodes_.erase(node);
    }
  }
  CloseGaps();
}

// The list keeps creation order, so the slots before the first gap stand as they are.
void World::CloseGaps() {
  if (firstGap_ >= components_.size()) {
    firstGap_ = SIZE_MAX;
    return;
  }
  // With A, B, C, D and both B and C destroyed, firstGap_ is 1: A stays, D moves to slot 1 and its
  // slot_ is set again.
  const auto from = components_.begin() + static_cast<std::ptrdiff_t>(firstGap_);
  components_.erase(std::remove(from, components_.end(), nullptr), components_.end());
  for (size_t i = firstGap_; i < components_.size(); ++i) {
    components_[i]->slot_ = i;
  }
  firstGap_ = SIZE_MAX;
}

void World::MarkPersistent(Node& root) {
  if (root.Parent() != nullptr) {
    Log::Warningf("MarkPersistent: {0} is not a root and stays with its scene", root.GetTransform().Path());
    return;
  }
  root.persistent_ = true;
}

Node* World::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') {
    path.remove_prefix(1);
  }
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (Node* root : roots_) {
    if (root->Name() == rootName && !root->IsDestroyed()) {
      if (Node* found = root->Find(rest)) {
        return found;
      }
    }
  }
  return nullptr;
}

void World::RegisterScene(const std::string& name, std::function<void(World&)> builder) {
  scenes_[name] = std::move(builder);
}

bool World::LoadScene(const std::string& name) {
  if (!scenes_.contains(name)) {
    Log::Errorf("LoadScene: no scene is named {0}", name);
    return false;
  }
  pendingScene_ = name;
  // Within a frame the load waits for the end of Tick, and a later request replaces an earlier
  // one; true then means accepted, not loaded.
  if (!inFrame_) {
    LoadPendingScene();
  }
  return true;
}

void World::LoadPendingScene() {
  if (pendingScene_.empty()) {
    return;
  }
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  auto roots = roots_;
  for (Node* root : roots) {
    if (!root->persistent_) {
      DestroyNode(*root);
    }
  }
  FreeDestroyed();
  activeScene_ = name;
  // A copy, so that the builder may register scenes again, its own name included, while it runs.
  auto builder = scenes_[name];
  Guarded("LoadScene " + name, [&] { builder(*this); });
}

int World::AddHook(Phase phase, lumo::Callback<void()> hook, int order) {
  auto& list = hooks_[static_cast<int>(phase)];
  // upper_bound puts a new hook behind those of equal order, so they run in the order they were
  // added.
  auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Hook& h) { return o < h.order; });
  list.insert(at, Hook{++nextId_, order, std::move(hook)});
  return nextId_;
}

void World::RemoveHook(int id) {
  for (auto& list : hooks_) {
    for (auto& hook : list) {
      if (hook.id == id) {
        // Emptied, not erased, so a RunHooks pass in progress keeps its index; the end of a pass
        // sweeps it out.
        hook.call = {};
      }
    }
  }
}

int World::After(float seconds, lumo::Callback<void()> call, TimeKind kind) {
  // The due time is set on the clock that kind selects, and a negative delay counts as zero.
  delayed_.push_back(Delayed{++nextId_, Now(kind) + std::max(0.0f, seconds), kind, std::move(call)});
  return nextId_;
}

void World::Cancel(int id) {
  for (auto& d : delayed_) {
    if (d.id == id) {
      d.call = {};
    }
  }
}

double World::Now(TimeKind kind) const {
  switch (kind) {
    case TimeKind::Scaled:
      return Time::TimeSinceStart();
    case TimeKind::Unscaled:
      return Time::UnscaledTime();
    case TimeKind::Real:
      return Time::RealtimeSinceStartup();
  }
  return 0;
}

void World::RunHooks(Phase phase) {
  auto& list = hooks_[static_cast<int>(phase)];
  for (size_t i = 0; i < list.size(); ++i) {
    lumo::Callback<void()> call = list[i].call;  // a copy: the hook may add hooks
    if (call) {
      Guarded("frame hook", [&] { call(); });
    }
  }
  std::erase_if(list, [](const Hook& h) { return !h.call; });
}

void World::RunDelayed() {
  // Due calls are moved out before any runs, so a call may use After freely; what it adds waits
  // for the next RunDelayed, even with zero delay.
  std::vector<Delayed> due;
  for (auto& d : delayed_) {
    if (d.call && d.due <= Now(d.kind)) {
      due.push_back(std::move(d));
      d.call = {};
    }
  }
  std::erase_if(delayed_, [](const Delayed& d) { return !d.call; });
  std::sort(due.begin(), due.end(),
            [](const Delayed& a, const Delayed& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
  for (auto& d : due) {
    Guarded("delayed call", [&] { d.call(); });
  }
}

World::RunList& World::RunListOf(Component::Hook hook) {
  switch (hook) {
    case Component::kUpdate:
      return runLists_[0];
    case Component::kFixedUpdate:
      return runLists_[1];
    case Component::kLateUpdate:
      break;
  }
  return runLists_[2];
}

void World::Schedule(Component& component) {
  if (!component.IsActiveAndEnabled()) {
    return;
  }
  for (Component::Hook hook : {Component::kUpdate, Component::kFixedUpdate, Component::kLateUpdate}) {
    // A component that has not started joins all three lists whatever its hooks_, because
    // RunComponent starts it on its first turn in any of them. The listed_ bit prevents a second
    // entry.
    if ((component.listed_ & hook) != 0 || (component.started_ && (component.hooks_ & hook) == 0)) {
      continue;
    }
    component.listed_ |= hook;
    RunList& list = RunListOf(hook);
    // With the walk at order 5 and last at 9, a component of order 7 enabled now still runs in
    // this walk. Order 3 is already behind the walk and order 12 was made during it, so both wait
    // in joining.
    bool aheadInWalk = walking_ && walk_.hook == hook && component.order_ <= walk_.last &&
                       component.order_ > list.run[walk_.index]->order_;
    if (!aheadInWalk) {
      list.joining.push_back(&component);
      continue;
    }
    // Its turn in this walk is still to come, as it would be in a walk over every component.
    auto from = list.run.begin() + static_cast<std::ptrdiff_t>(walk_.index + 1);
    auto at = std::upper_bound(from, list.run.end(), component.order_,
                               [](uint64_t order, const Component* c) { return order < c->order_; });
    list.run.insert(at, &component);
  }
}

void World::JoinRunList(RunList& list) {
  if (list.joining.empty()) {
    return;
  }
  auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  std::sort(list.joining.begin(), list.joining.end(), byOrder);
  size_t middle = list.run.size();
  list.run.insert(list.run.end(), list.joining.begin(), list.joining.end());
  list.joining.clear();
  std::inplace_merge(list.run.begin(), list.run.begin() + static_cast<std::ptrdiff_t>(middle), list.run.end(), byOrder);
}

void World::PruneRunLists() {
  auto destroyed = [](const Component* c) { return c->IsDestroyed(); };
  for (RunList& list : runLists_) {
    std::erase_if(list.run, destroyed);
    std::erase_if(list.joining, destroyed);
  }
}

// Returns whether the component keeps its place in the list; false makes RunComponents drop it.
bool World::RunComponent(Component& c, Component::Hook hook) {
  if (!c.IsActiveAndEnabled() || (c.started_ && (c.hooks_ & hook) == 0)) {
    return false;
  }
  // Start comes right before the first turn and may disable or destroy the component, hence the
  // second check.
  if (!c.started_) {
    c.RunStart();
    if (!c.IsActiveAndEnabled()) {
      return false;
    }
  }
  if ((c.hooks_ & hook) == 0) {
    return false;
  }
  switch (hook) {
    case Component::kUpdate:
      Guarded("Update", [&c] { c.Update(); });
      break;
    case Component::kFixedUpdate:
      Guarded("FixedUpdate", [&c] { c.FixedUpdate(); });
      break;
    case Component::kLateUpdate:
      Guarded("LateUpdate", [&c] { c.LateUpdate(); });
      break;
  }
  return (c.hooks_ & hook) != 0;
}

void World::RunComponents(Component::Hook hook) {
  // walk_ holds the state of a single walk, so a nested one is refused.
  if (walking_) {
    Log::Errorf("a frame was run from inside a component's update");
    return;
  }
  RunList& list = RunListOf(hook);
  JoinRunList(list);
  // Components made during this walk wait for the next one; those that leave are closed up behind it.
  walk_ = Walk{hook, 0, nextOrder_};
  walking_ = true;
  size_t kept = 0;
  for (; walk_.index < list.run.size(); ++walk_.index) {
    Component* c = list.run[walk_.index];
    if (RunComponent(*c, hook)) {
      // Survivors slide down over those that left: if B of A, B, C leaves, C lands in slot 1 and
      // the list is cut to 2.
      list.run[kept++] = c;
    } else {
      c->listed_ &= static_cast<uint8_t>(~hook);
    }
  }
  list.run.resize(kept);
  walking_ = false;
}

void World::RunFixedSteps() {
  // Time left over carries to the next frame: a frame of 0.05 s at 0.02 s per step runs two steps
  // and keeps 0.01 s.
  fixedAccumulator_ += Time::DeltaTime();
  int steps = 0;
  while (fixedAccumulator_ >= Time::FixedDeltaTime() && Time::FixedDeltaTime() > 0) {
    fixedAccumulator_ -= Time::FixedDeltaTime();
    // The ninth round drops the rest: a frame of 1 s at 0.02 s per step runs 8 steps and forgets
    // the other 0.84 s.
    if (++steps > kMaxFixedSteps) {
      fixedAccumulator_ = 0;
      break;
    }
    Time::EnterFixedStep(true);
    RunComponents(Component::kFixedUpdate);
    RunHooks(Phase::FixedUpdate);
    Time::EnterFixedStep(false);
  }
}

void World::Tick(float unscaledSeconds) {
  inFrame_ = true;
  Time::BeginFrame(unscaledSeconds);
  RunHooks(Phase::BeginFrame);
  // Pausing stops updates, fixed steps and delayed calls, while the BeginFrame, Draw and EndFrame
  // hooks go on.
  if (!paused_) {
    RunFixedSteps();
    RunComponents(Component::kUpdate);
    RunDelayed();
    RunHooks(Phase::Update);
    RunHooks(Phase::Animation);
    RunComponents(Component::kLateUpdate);
    RunHooks(Phase::LateUpdate);
  }
  RunHooks(Phase::Draw);
  RunHooks(Phase::EndFrame);
  FreeDestroyed();
  inFrame_ = false;
  // By now the frame's callbacks are done, so tearing down the old scene does not pull objects
  // from under them.
  LoadPendingScene();
}

void World::Step(int frames) {
  // Frames have a set length and do not wait for the clock: 1/30 s at a target of 30, 1/60 s
  // without a target.
  int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
  for (int i = 0; i < frames && !quit_; ++i) {
    Tick(1.0f / static_cast<float>(fps));
  }
}

void World::Run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  onWallClock_ = true;
  while (!quit_) {
    auto start = Clock::now();
    // Measured from start to start, so the sleep counts; the first frame is close to zero long.
    Tick(std::chrono::duration<float>(start - last).count());
    last = start;
    int fps = Time::TargetFrameRate();
    if (fps > 0) {
      std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / fps));
    }
  }
  onWallClock_ = false;
}

void World::Quit() {
  if (quit_) {
    return;
  }
  // Set first, so a Quit from inside OnApplicationQuit returns at once. Run and Step stop before
  // their next frame.
  quit_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (Component* c = components_[i]; c != nullptr && c->awoken_) {
      Guarded("OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
  }
}

void World::SetPaused(bool paused) {
  if (paused_ == paused) {
    return;
  }
  paused_ = paused;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (Component* c = components_[i]; c != nullptr && c->awoken_) {
      Guarded("OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
  }
}

void World::AddRoot(Node& node) { roots_.push_back(&node); }

void World::RemoveRoot(Node& node) { std::erase(roots_, &node); }

size_t World::RootIndex(const Node& node) const {
  return static_cast<size_t>(std::find(roots_.begin(), roots_.end(), &node) - roots_.begin());
}

void World::SetRootIndex(Node& node, size_t index) {
  std::erase(roots_, &node);
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots_.size())), &node);
}

void World::Register(Component& component) {
  // order_ sorts the run lists, while slot_ is the place in components_ and changes in CloseGaps.
  // A component made during a walk gets an order above walk_.last and so waits for the next.
  component.order_ = ++nextOrder_;
  component.slot_ = components_.size();
  components_.push_back(&component);
  Schedule(component);
}

}  // namespace engine
