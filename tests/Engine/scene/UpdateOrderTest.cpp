// What one frame runs when a component changes the scene while the frame's components run: the order is the
// order of creation, a component made during a phase waits for the next phase, and one disabled, destroyed or
// moved under a hidden parent before its turn misses it.

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Engine/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;
using RunLog = std::vector<std::string>;

// Writes each hook it hears into a shared log; `act` runs once, in its first update of the frame under test.
struct Runner : Component {
  // The log is borrowed: the component keeps writing to it until its OnDisable and OnDestroy have
  // run, so the log must outlive the component.
  Runner(RunLog* log, std::string tag) : log(log), tag(std::move(tag)) {}
  RunLog* log;
  std::string tag;
  std::function<void()> act;

 protected:
  // An entry is the tag, a dot and the hook, so Note("Update") on the runner tagged c gives
  // "c.Update".
  void Note(const char* hook) { log->push_back(tag + "." + hook); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Written before the action runs, so the hooks that the action sets off are logged after the
    // actor's own update.
    Note("Update");
    // The exchange empties act before the call, so the action doesn't repeat in the next frame. It
    // also moves the callable into a local, which keeps it alive while an action destroys the very
    // component that held it.
    if (auto once = std::exchange(act, nullptr)) {
      once();
    }
  }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// h0 under a hidden root made first, then a b c d as roots, then h9 under a hidden root made last.
struct RunScene {
  // Creation order is what the cases test, so h0 has to be made before the row and h9 after it.
  // Both are hidden only after their runners exist but before any frame runs, so they have been
  // enabled once and never started; that's why their Start shows up when a case reveals them.
  explicit RunScene(World& world, RunLog& log) : world(world), log(log) {
    hidden0 = &world.CreateNode("hidden0");
    h0 = &Add(world.CreateNode("h0", &hidden0->GetTransform()), "h0");
    // The tags are consecutive letters because R turns a letter into an index.
    for (const char* tag : {"a", "b", "c", "d"}) {
      row.push_back(&Add(world.CreateNode(tag), tag));
    }
    hidden9 = &world.CreateNode("hidden9");
    h9 = &Add(world.CreateNode("h9", &hidden9->GetTransform()), "h9");
    hidden0->SetActive(false);
    hidden9->SetActive(false);
  }
  Runner& Add(Node& node, const std::string& tag) { return node.AddComponent<Runner>(&log, tag); }
  // Maps 'a' to 0 and so on, so R('c') is row[2]. Only 'a' to 'd' are valid, as the index isn't
  // checked.
  Runner& R(char tag) { return *row[static_cast<size_t>(tag - 'a')]; }
  Node& N(char tag) { return R(tag).GetNode(); }

  World& world;
  RunLog& log;
  // Destroying a runner doesn't take its pointer out of this list, so the places of the others
  // stay right, but the destroyed one shouldn't be reached through R afterwards.
  std::vector<Runner*> row;
  Node* hidden0;
  Node* hidden9;
  Runner* h0;
  Runner* h9;
};

// One row of the table: `before` sets the scene up, a plain frame runs, then `act` runs inside the
// actor's update, and the logs of that frame and the next are compared entry by entry.
struct RunCase {
  const char* name;
  std::function<void(RunScene&)> before;  // before the first frame
  // Has to be a runner that still updates in the frame under test, or the action wouldn't run.
  char actor;
  std::function<void(RunScene&)> act;
  // Holds enable, disable and destroy hooks too, at the point inside the actor's update where the
  // change fires them.
  RunLog first;   // the frame in which the actor acts
  RunLog second;  // the frame after it
};

// A plain frame once all four have started: the whole update phase comes before the late phase. h0
// and h9 are absent because their parents are hidden.
const RunLog kAll = {"a.Update", "b.Update", "c.Update", "d.Update", "a.Late", "b.Late", "c.Late", "d.Late"};

// The expected logs follow from comparing creation places. With b acting, c still has its turn
// ahead, so a change to c counts in this phase; with c acting, b's turn has passed, so enabling b
// counts from the late phase. Start comes just before a component's first hook of either phase, as
// in "b.Start", "b.Late".
std::vector<RunCase> RunCases() {
  // For cases that start from the scene as built.
  auto nothing = [](RunScene&) {};
  return {
      {"disabling a later component skips it at once",
       nothing,
       'b',
       [](RunScene& s) { s.R('c').SetEnabled(false); },
       {"a.Update", "b.Update", "c.OnDisable", "d.Update", "a.Late", "b.Late", "d.Late"},
       {"a.Update", "b.Update", "d.Update", "a.Late", "b.Late", "d.Late"}},
      {"disabling an earlier component takes effect in the next phase",
       nothing,
       'c',
       [](RunScene& s) { s.R('b').SetEnabled(false); },
       {"a.Update", "b.Update", "c.Update", "b.OnDisable", "d.Update", "a.Late", "c.Late", "d.Late"},
       {"a.Update", "c.Update", "d.Update", "a.Late", "c.Late", "d.Late"}},
      {"enabling a later component that never ran starts it in its turn",
       [](RunScene& s) { s.R('c').SetEnabled(false); },
       'b',
       [](RunScene& s) { s.R('c').SetEnabled(true); },
       {"a.Update", "b.Update", "c.OnEnable", "c.Start", "c.Update", "d.Update", "a.Late", "b.Late", "c.Late",
        "d.Late"},
       kAll},
      {"enabling an earlier component waits for the next phase",
       [](RunScene& s) { s.R('b').SetEnabled(false); },
       'c',
       [](RunScene& s) { s.R('b').SetEnabled(true); },
       {"a.Update", "c.Update", "b.OnEnable", "d.Update", "a.Late", "b.Start", "b.Late", "c.Late", "d.Late"},
       kAll},
      {"disabling and enabling a later component again leaves its turn",
       nothing,
       'b',
       [](RunScene& s) {
         // Both hooks fire at once inside b's update, and c keeps its place between b and d. There
         // is no second c.Start because c already started in the frame before.
         s.R('c').SetEnabled(false);
         s.R('c').SetEnabled(true);
       },
       {"a.Update", "b.Update", "c.OnDisable", "c.OnEnable", "c.Update", "d.Update", "a.Late", "b.Late", "c.Late",
        "d.Late"},
       kAll},
      {"a component made during the update starts in the late update",
       nothing,
       'b',
       [](RunScene& s) { s.Add(s.N('a'), "a2"); },
       {"a.Update", "b.Update", "a2.OnEnable", "c.Update", "d.Update", "a.Late", "b.Late", "c.Late", "d.Late",
        "a2.Start", "a2.Late"},
       {"a.Update", "b.Update", "c.Update", "d.Update", "a2.Update", "a.Late", "b.Late", "c.Late", "d.Late",
        "a2.Late"}},
      {"a clone made during the update starts in the late update",
       nothing,
       'b',
       [](RunScene& s) { s.world.Clone(s.N('a')); },
       {"a.Update", "b.Update", "a.OnEnable", "c.Update", "d.Update", "a.Late", "b.Late", "c.Late", "d.Late", "a.Start",
        "a.Late"},
       {"a.Update", "b.Update", "c.Update", "d.Update", "a.Update", "a.Late", "b.Late", "c.Late", "d.Late", "a.Late"}},
      {"destroying a later component skips it",
       nothing,
       'b',
       [](RunScene& s) { s.world.Destroy(s.N('c')); },
       {"a.Update", "b.Update", "c.OnDisable", "c.OnDestroy", "d.Update", "a.Late", "b.Late", "d.Late"},
       {"a.Update", "b.Update", "d.Update", "a.Late", "b.Late", "d.Late"}},
      {"a component destroying itself leaves the rest running",
       nothing,
       'b',
       [](RunScene& s) { s.world.Destroy(s.R('b')); },
       {"a.Update", "b.Update", "b.OnDisable", "b.OnDestroy", "c.Update", "d.Update", "a.Late", "c.Late", "d.Late"},
       {"a.Update", "c.Update", "d.Update", "a.Late", "c.Late", "d.Late"}},
      {"hiding a later node skips its component",
       nothing,
       'b',
       [](RunScene& s) { s.N('c').SetActive(false); },
       {"a.Update", "b.Update", "c.OnDisable", "d.Update", "a.Late", "b.Late", "d.Late"},
       {"a.Update", "b.Update", "d.Update", "a.Late", "b.Late", "d.Late"}},
      {"showing hidden nodes runs the later one now and the earlier one from the late update",
       nothing,
       'b',
       [](RunScene& s) {
         // h0 was made before b, so its update turn is over and it starts in the late phase. h9
         // was made last, so its turn is still to come and it starts and updates in this phase.
         s.hidden0->SetActive(true);
         s.hidden9->SetActive(true);
       },
       {"a.Update", "b.Update", "h0.OnEnable", "h9.OnEnable", "c.Update", "d.Update", "h9.Start", "h9.Update",
        "h0.Start", "h0.Late", "a.Late", "b.Late", "c.Late", "d.Late", "h9.Late"},
       {"h0.Update", "a.Update", "b.Update", "c.Update", "d.Update", "h9.Update", "h0.Late", "a.Late", "b.Late",
        "c.Late", "d.Late", "h9.Late"}},
      {"moving a later node under a hidden one skips it",
       nothing,
       'b',
       [](RunScene& s) { s.N('c').GetTransform().SetParent(&s.hidden0->GetTransform()); },
       {"a.Update", "b.Update", "c.OnDisable", "d.Update", "a.Late", "b.Late", "d.Late"},
       {"a.Update", "b.Update", "d.Update", "a.Late", "b.Late", "d.Late"}},
      {"moving a hidden node under a shown one runs it in its turn",
       nothing,
       'b',
       [](RunScene& s) { s.h9->GetNode().GetTransform().SetParent(&s.N('a').GetTransform()); },
       {"a.Update", "b.Update", "h9.OnEnable", "c.Update", "d.Update", "h9.Start", "h9.Update", "a.Late", "b.Late",
        "c.Late", "d.Late", "h9.Late"},
       {"a.Update", "b.Update", "c.Update", "d.Update", "h9.Update", "a.Late", "b.Late", "c.Late", "d.Late",
        "h9.Late"}},
  };
}

TEST_F(EngineTest, ChangesMadeWhileComponentsRunTakeEffectAsTheirTurnComes) {
  for (const RunCase& test : RunCases()) {
    SCOPED_TRACE(test.name);
    // A world for each case, so nothing that one case made or destroyed can shift the order in the
    // next.
    World caseWorld;
    RunLog runLog;
    {
      RunScene scene(caseWorld, runLog);
      // Runs before the first frame, so a component disabled here hasn't started yet when the
      // action enables it; the expected c.Start and b.Start depend on that.
      test.before(scene);
      caseWorld.Step();
      // Set after the first frame, so the action falls in the frame whose log is compared.
      scene.R(test.actor).act = [&scene, &test] { test.act(scene); };
      // Drops the creation hooks and the first frame's starts, leaving only the frame under test.
      runLog.clear();
      caseWorld.Step();
      EXPECT_EQ(runLog, test.first);
      runLog.clear();
      caseWorld.Step();
      EXPECT_EQ(runLog, test.second);
    }
    // Locals go in reverse order, so runLog would be gone before caseWorld. Destroying the nodes
    // here lets their last hooks write to a log that still exists. The loop walks a copy because
    // destroying a root can change the list of roots.
    for (Node* root : std::vector<Node*>(caseWorld.Roots())) {
      caseWorld.DestroyImmediate(*root);
    }
  }
}

// Whether a node is active, walked up its parents each time it is asked.
bool ActiveByWalk(const Node& node) {
  // One inactive node anywhere on the way up decides the answer: an active child of an active
  // parent under a hidden root gives false at the third step.
  for (const Node* n = &node; n != nullptr; n = n->Parent()) {
    if (!n->ActiveSelf()) {
      return false;
    }
  }
  return !node.IsDestroyed();
}

// Checks every node's answer from inside the enable and disable hooks, while a change is still being applied.
struct ActivityWitness : Component {
  // Witnesses share one list and one counter, both borrowed, so both must outlive the witnesses.
  ActivityWitness(std::vector<Node*>* nodes, int* mismatches) : nodes(nodes), mismatches(mismatches) {}
  std::vector<Node*>* nodes;
  int* mismatches;
  void Check() {
    for (Node* n : *nodes) {
      // Destroyed nodes are passed over because they stay in the list while Destroy runs its
      // hooks; the test removes them only afterwards.
      if (!n->IsDestroyed() && n->ActiveInHierarchy() != ActiveByWalk(*n)) {
        ++*mismatches;
      }
    }
  }
  void OnEnable() override { Check(); }
  void OnDisable() override { Check(); }
};

// Random shows, hides, moves, clones and destroys over a small forest: every node's activity in the hierarchy
// agrees with a walk up its parents after each change and inside the hooks it runs.
TEST_F(EngineTest, ActivityInTheHierarchyAgreesWithItsParentsThroughEveryChange) {
  // A fixed seed gives the same sequence of changes on each run, so a failing step can be
  // reproduced.
  std::mt19937 random(20);
  std::vector<Node*> nodes;
  int mismatches = 0;
  auto make = [&](Transform* parent) {
    Node& n = world.CreateNode("n" + std::to_string(nodes.size()), parent);
    n.AddComponent<ActivityWitness>(&nodes, &mismatches);
    // Listed after the component is added, so a new node isn't yet in the list when its own
    // OnEnable makes the check.
    nodes.push_back(&n);
  };
  // Needs at least one node in the list, since the index is a remainder by its size.
  auto pick = [&]() -> Node& { return *nodes[random() % nodes.size()]; };
  for (int i = 0; i < 24; ++i) {
    // The first three become roots and the other 21 hang under a random earlier node, which gives
    // three trees of uneven depth.
    make(i < 3 ? nullptr : &pick().GetTransform());
  }
  for (int step = 0; step < 400; ++step) {
    Node& n = pick();
    switch (random() % 6) {
      case 0:
      case 1:
        // Two of the six cases lead here, so about a third of the steps toggle a node. Under a
        // hidden parent only the node's own flag changes, not its activity in the hierarchy.
        n.SetActive(!n.ActiveSelf());
        break;
      case 2: {
        Transform* parent = random() % 4 == 0 ? nullptr : &pick().GetTransform();
        // A node moved under its own descendant would close a loop, so such a draw leaves the tree
        // as it is.
        if (parent == nullptr || !parent->IsChildOf(n.GetTransform())) {
          n.GetTransform().SetParent(parent);
        }
        break;
      }
      case 3:
        make(&n.GetTransform());
        break;
      case 4: {
        // Cloning copies a whole subtree, so growth stops here once the list is past 60. One clone
        // can still go beyond that: 60 nodes and a subtree of 5 make 65.
        if (nodes.size() > 60) {
          break;
        }
        Node& copy = world.Clone(n, n.GetTransform().Parent());
        // Each node made here carries a witness, so the copy's witnesses lead to its nodes.
        for (ActivityWitness* w : copy.GetComponentsInChildren<ActivityWitness>(true)) {
          nodes.push_back(&w->GetNode());
        }
        break;
      }
      case 5:
        if (nodes.size() > 12) {
          world.Destroy(n);
          // Removes whatever Destroy took along, not just n. It has to happen before the next
          // world.Step, while the destroyed nodes' memory can still be read.
          std::erase_if(nodes, [](Node* x) { return x->IsDestroyed(); });
        }
        break;
    }
    // Covers the state after the change has settled; the witnesses cover the moments in between.
    for (Node* x : nodes) {
      ASSERT_EQ(x->ActiveInHierarchy(), ActiveByWalk(*x)) << "step " << step << " node " << x->Name();
    }
    // Frames run at steps 0, 50 and so on up to 350, so many changes pile up between two of them.
    if (step % 50 == 0) {
      world.Step();
    }
  }
  EXPECT_EQ(mismatches, 0);
  nodes.clear();  // the witnesses go before the list they read
  // The fixture's world outlives this function's list and counter, so the witnesses must be
  // destroyed before it returns.
  for (Node* root : std::vector<Node*>(world.Roots())) {
    world.DestroyImmediate(*root);
  }
}

}  // namespace
}  // namespace engine
