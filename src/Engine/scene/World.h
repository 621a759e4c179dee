#pragma once

// The world: every node, the scenes, and the frame loop that drives them.
//
// One frame runs these phases in order:
//   BeginFrame   platform events and input, network completions (subsystem hooks)
//   FixedUpdate  zero or more fixed steps of scaled time; components' FixedUpdate, then FixedUpdate hooks
//   Update       components' Start (when due) and Update, then Update hooks (tasks, tweens, delayed calls)
//   Animation    animators, particles, trails (hooks)
//   LateUpdate   components' LateUpdate, then LateUpdate hooks
//   Draw         cameras draw and the frame is presented (hooks)
//   EndFrame     delayed destruction comes due, destroyed objects are freed, a requested scene loads
//
// Everything runs on the main thread. An exception thrown by a hook or a component ends that call only; it is
// reported through `Log` and the frame goes on.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/scene/Node.h"
#include "Support/Callback.h"
#include "Support/OrderedMap.h"

namespace engine {

enum class Phase { BeginFrame, FixedUpdate, Update, Animation, LateUpdate, Draw, EndFrame };
constexpr int kPhaseCount = 7;

enum class TimeKind { Scaled, Unscaled, Real };

// Tracked, so that services kept per world can tell when it is gone.
class World : public lumo::Tracked {
 public:
  World();
  ~World() override;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that is running; there is one at a time.
  static World& Current();
  static bool Exists();

  // Nodes
  Node& CreateNode(std::string name, Transform* parent = nullptr);
  // A deep copy of `original` with new ids; Refs inside the copy that pointed into the original now point into
  // the copy. The copy is placed under `parent` (null: a root) with the original's local pose.
  Node& Clone(const Node& original, Transform* parent = nullptr);
  // Runs the destroy hooks now (or after `delaySeconds` of scaled time) and frees the memory at the end of
  // the frame. Destroying a destroyed object does nothing.
  void Destroy(Object& object, float delaySeconds = 0);
  void Destroy(lumo::Ref<Object> object, float delaySeconds = 0);
  // Like Destroy, and frees the memory at once, unless an engine callback is running: then at its end.
  void DestroyImmediate(Object& object);
  // Keeps a root node (and its subtree) through scene loads.
  void MarkPersistent(Node& root);

  const std::vector<Node*>& Roots() const { return roots_; }
  // A node by path from a root: "Canvas/Dialog/m_btnClose" (a leading "/" is allowed).
  Node* Find(std::string_view path) const;
  size_t NodeCount() const { return nodes_.size(); }

  // Scenes are built by code registered under a name; loading one destroys every root that is not persistent.
  void RegisterScene(const std::string& name, std::function<void(World&)> builder);
  // Loads at the end of the current frame (at once when no frame is running). False for an unknown scene.
  bool LoadScene(const std::string& name);
  const std::string& ActiveScene() const { return activeScene_; }

  // Hooks run in each frame's phase, by `order` and then by registration. A hook whose owner is gone is dropped.
  int AddHook(Phase phase, lumo::Callback<void()> hook, int order = 0);
  void RemoveHook(int id);

  // Delayed calls. Returns an id for Cancel.
  int After(float seconds, lumo::Callback<void()> call, TimeKind kind = TimeKind::Scaled);
  void Cancel(int id);

  // The loop.
  void Tick(float unscaledSeconds);
  // Runs `frames` frames of exactly 1 / target frame rate (60 when unpaced): the stepped clock of tests and
  // headless runs.
  void Step(int frames = 1);
  // Runs frames on the wall clock, paced to the target frame rate, until Quit.
  void Run();
  // True while `Run` runs the frames: the clocks then follow the wall clock, which the platform's event times
  // are measured on.
  bool RunsOnWallClock() const { return onWallClock_; }
  void Quit();
  bool QuitRequested() const { return quit_; }
  // The application went to the background or came back: components hear OnApplicationPause; while paused,
  // only the BeginFrame and Draw phases run.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // True while an engine callback is running.
  bool InCallback() const;

  // For Transform and Node.
  void AddRoot(Node& node);
  void RemoveRoot(Node& node);
  size_t RootIndex(const Node& node) const;
  void SetRootIndex(Node& node, size_t index);
  void Register(Component& component);
  // Puts a component that may have come to run into the run lists of the hooks it has left.
  void Schedule(Component& component);

 private:
  struct Hook {
    int id;
    int order;
    lumo::Callback<void()> call;
  };
  // The components that may run one hook, in creation order. Those that stopped being able to run leave as the
  // walk passes them; those that came to run join before the next walk, or at once when their turn in the
  // running walk is still ahead.
  struct RunList {
    std::vector<Component*> run;
    std::vector<Component*> joining;
  };
  struct Walk {
    Component::Hook hook;
    size_t index;   // in the run list
    uint64_t last;  // the last component made before the walk began
  };
  struct Delayed {
    int id;
    double due;
    TimeKind kind;
    lumo::Callback<void()> call;
  };

  void RunPhase(Phase phase);
  void RunHooks(Phase phase);
  void RunComponents(Component::Hook hook);
  // Runs one component's hook; false once it cannot run that hook until it is scheduled again.
  bool RunComponent(Component& c, Component::Hook hook);
  void JoinRunList(RunList& list);
  void PruneRunLists();
  RunList& RunListOf(Component::Hook hook);
  void RunFixedSteps();
  void RunDelayed();
  void EndFrame();
  void DestroyNow(Object& object);
  void DestroyNode(Node& node);
  void DestroyComponent(Component& component);
  void FreeDestroyed();
  // Closes the gaps that destroyed components left in the update list.
  void CloseGaps();
  void LoadPendingScene();
  double Now(TimeKind kind) const;
  Node& CloneTree(const Node& original, Transform* parent, CloneMap& map, std::vector<Component*>& made);

  std::unordered_map<const Node*, std::unique_ptr<Node>> nodes_;
  std::vector<Node*> roots_;
  // Live components in creation order; destroyed ones become null and are swept at the end of the frame.
  std::vector<Component*> components_;
  // The lowest slot of `components_` that a destroyed component emptied since the gaps were last closed.
  size_t firstGap_ = SIZE_MAX;
  RunList runLists_[3];
  Walk walk_{};
  bool walking_ = false;
  std::vector<Node*> freeNodes_;
  std::vector<Component*> freeComponents_;
  std::vector<Hook> hooks_[kPhaseCount];
  std::vector<Delayed> delayed_;
  std::unordered_map<std::string, std::function<void(World&)>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  int nextId_ = 0;
  uint64_t nextOrder_ = 0;
  bool inFrame_ = false;
  bool quit_ = false;
  bool paused_ = false;
  bool onWallClock_ = false;
  double fixedAccumulator_ = 0;
  World* previous_ = nullptr;
};

// Short forms on the current world.
inline Node& CreateNode(std::string name, Transform* parent = nullptr) {
  return World::Current().CreateNode(std::move(name), parent);
}
inline void Destroy(Object& object, float delaySeconds = 0) { World::Current().Destroy(object, delaySeconds); }

}  // namespace engine
