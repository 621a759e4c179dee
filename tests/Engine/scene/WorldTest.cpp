/*
 * Checks the scene layer's promises about hook order, activity, lookup, destruction, cloning,
 * time, scene loads and transforms. Most tests build a few nodes in the fixture's world, advance
 * it with Step, and compare what the components recorded with an exact list. Hooks such as Awake
 * and OnEnable fire during the call that causes them, while Start and Update wait for a Step, so
 * where a test places its Step decides what it proves. The components write to a journal that
 * belongs to the fixture and is shared by everything in one test, so entries from different nodes
 * show their relative order.
 */
#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <map>

#include "Engine/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;

// Records its hooks into a shared journal.
struct Probe : Component {
  // Both arguments can be left out: without a journal the probe records nothing and serves only
  // for its callback or its target.
  explicit Probe(std::vector<std::string>* journal = nullptr, std::string tag = "") : journal(journal), tag(tag) {}
  std::vector<std::string>* journal;
  std::string tag;
  // Runs in each update while it is set, and gets the probe itself so that it can reach the node
  // it sits on.
  std::function<void(Probe&)> onUpdate;
  // Stands for a reference to another node, which cloning has to redirect.
  lumo::Ref<Node> target;

 protected:
  void Note(const char* hook) {
    if (journal != nullptr) {
      journal->push_back(tag + "." + hook);
    }
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    // Calling an empty std::function throws, so a probe without a callback stops here.
    if (onUpdate) {
      onUpdate(*this);
    }
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // A target inside the cloned tree becomes its counterpart in the copy; one outside stays as it
  // was.
  void OnCloned(const CloneMap& map) override { map.Remap(target); }
};

using Journal = std::vector<std::string>;

TEST_F(EngineTest, HooksRunInCreationOrderAndStartWaitsForTheFirstUpdate) {
  Node& a = world.CreateNode("a");
  a.AddComponent<Probe>(&journal, "a");
  Node& b = world.CreateNode("b");
  b.AddComponent<Probe>(&journal, "b");
  // Awake and OnEnable run inside AddComponent, so a has finished both before b exists.
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.clear();
  world.Step();
  // Start comes directly before the same component's first update. The world doesn't start all
  // components first and then update them.
  EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "b.Start", "b.Update"}));
}

TEST_F(EngineTest, ActivityFollowsTheHierarchy) {
  Node& parent = world.CreateNode("parent");
  Node& child = world.CreateNode("child", &parent.GetTransform());
  child.AddComponent<Probe>(&journal, "c");
  // Disables the child's component through the hierarchy, while the child's own flag stays true.
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  // The frame runs while the child is hidden, so it adds neither Start nor Update to the list
  // compared below.
  world.Step();
  parent.SetActive(true);
  // Showing the parent again repeats OnEnable but not Awake, which comes once for a component.
  EXPECT_EQ(journal, (Journal{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
  Node& inactive = world.CreateNode("inactive");
  inactive.SetActive(false);
  inactive.AddComponent<Probe>(&journal, "i");
  EXPECT_EQ(journal.back(), "c.OnEnable") << "no Awake until the node is active";
}

struct Idle : Component {};

// Updates skip what is hidden and what has nothing to run: moving a node under a hidden parent stops its updates,
// showing the parent starts what waited there, and a sweep of destroyed components leaves the others running.
TEST_F(EngineTest, UpdatesFollowMovesBetweenShownAndHiddenParentsAndOutlastASweep) {
  Node& shown = world.CreateNode("shown");
  Node& hidden = world.CreateNode("hidden");
  hidden.SetActive(false);
  // A tag gets its entry at its first update, so a component that hasn't run is absent from the
  // map rather than present with 0.
  std::map<std::string, int> updates;
  auto counted = [&](Node& node, const std::string& tag) {
    // The tag is captured by value because the callback outlives this call; the map is captured by
    // reference so that all callbacks count into the same one.
    node.AddComponent<Probe>(&journal, tag).onUpdate = [&updates, tag](Probe&) { ++updates[tag]; };
  };
  Node& mover = world.CreateNode("mover", &shown.GetTransform());
  counted(mover, "mover");
  counted(world.CreateNode("waiting", &hidden.GetTransform()), "waiting");
  Node& doomed = world.CreateNode("doomed");
  counted(doomed, "doomed");
  counted(world.CreateNode("after"), "after");
  world.CreateNode("idle").AddComponent<Idle>();  // nothing to run after its first frame
  world.Step();
  // "waiting" is missing because its parent is hidden.
  EXPECT_EQ(updates, (std::map<std::string, int>{{"after", 1}, {"doomed", 1}, {"mover", 1}}));

  mover.GetTransform().SetParent(&hidden.GetTransform(), true);
  world.Destroy(doomed);
  // Two frames take "after" from 1 to 3, while the moved and the destroyed one stay at 1.
  world.Step(2);
  EXPECT_EQ(updates, (std::map<std::string, int>{{"after", 3}, {"doomed", 1}, {"mover", 1}}));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "waiting.Start"), 0);

  // Frees both children of the hidden node: the mover resumes at 2 and the waiting one runs for
  // the first time.
  hidden.SetActive(true);
  world.Step();
  EXPECT_EQ(updates, (std::map<std::string, int>{{"after", 4}, {"doomed", 1}, {"mover", 2}, {"waiting", 1}}));
  mover.GetTransform().SetParent(&shown.GetTransform(), true);
  // The mover has just come back under this node, so hiding it before the frame keeps the mover at
  // 2 while "waiting" goes on to 2.
  shown.SetActive(false);
  world.Step();
  EXPECT_EQ(updates, (std::map<std::string, int>{{"after", 5}, {"doomed", 1}, {"mover", 2}, {"waiting", 2}}));
}

// Hears the application pause, which goes to every live component in creation order.
struct Pausable : Component {
  Pausable(Journal* journal, std::string tag, bool updates) : journal(journal), tag(std::move(tag)), updates(updates) {}
  Journal* journal;
  std::string tag;
  bool updates;

 protected:
  void Update() override {
    if (!updates) Component::Update();  // leaves the update list after its first frame
  }
  void OnApplicationPause(bool) override { journal->push_back(tag); }
};

// Destroyed components leave gaps anywhere in the world's list, among components that still update and ones that
// have left the update list; freeing them closes the gaps and the others keep their order and their place.
TEST_F(EngineTest, FreeingDestroyedComponentsKeepsTheOthersInCreationOrder) {
  // The index is the creation number. Entries stay after their component is destroyed, so made[5]
  // keeps meaning the sixth one.
  std::vector<Pausable*> made;
  auto make = [&](int i) {
    // Even numbers go on updating, odd ones leave the update list after a frame.
    made.push_back(
        &world.CreateNode("n" + std::to_string(i)).AddComponent<Pausable>(&journal, std::to_string(i), i % 2 == 0));
  };
  for (int i = 0; i < 6; ++i) make(i);
  world.Step();  // the odd ones have left the update list by now
  // One of each kind: 1 no longer updates, 4 still does. Their gaps lie in the middle of the list.
  world.Destroy(*made[1]);
  world.Destroy(*made[4]);
  world.Step(2);
  // Added after the first gaps were closed, so it has to land behind the survivors 2, 3 and 5 and
  // after 0.
  make(6);
  world.Destroy(*made[3]);
  world.Destroy(*made[0]);
  world.Step();
  make(7);
  // Destroyed before it has seen a single frame.
  world.Destroy(*made[7]);
  world.Step();
  world.Destroy(*made[5]);  // found in its place after the list was closed up twice
  world.Step();
  // Of 0 to 7, the numbers 1, 4, 3, 0, 7 and 5 are gone, so only 2 and 6 hear the pause, in that
  // order.
  world.SetPaused(true);
  EXPECT_EQ(journal, (Journal{"2", "6"}));
}

TEST_F(EngineTest, PathsFindNodesAndSkipDestroyedOnes) {
  Node& canvas = world.CreateNode("Canvas");
  Node& dialog = world.CreateNode("Dialog", &canvas.GetTransform());
  Node& button = world.CreateNode("m_btnClose", &dialog.GetTransform());
  // World paths start at a root, with or without a leading slash, and Node::Find paths start below
  // the node itself. FindByName takes a bare name and reaches deeper than direct children.
  EXPECT_EQ(world.Find("Canvas/Dialog/m_btnClose"), &button);
  EXPECT_EQ(world.Find("/Canvas/Dialog"), &dialog);
  EXPECT_EQ(canvas.Find("Dialog/m_btnClose"), &button);
  EXPECT_EQ(canvas.FindByName("m_btnClose"), &button);
  EXPECT_EQ(button.GetTransform().Path(), "Canvas/Dialog/m_btnClose");
  EXPECT_EQ(canvas.Find("Dialog/missing"), nullptr);
  // Lookups and the child count change at once, without waiting for a frame.
  world.Destroy(dialog);
  EXPECT_EQ(world.Find("Canvas/Dialog"), nullptr);
  EXPECT_EQ(canvas.ChildCount(), 0u);
}

TEST_F(EngineTest, DestroyingFromInsideOwnCallbackIsSafe) {
  Node& parent = world.CreateNode("parent");
  Node& child = world.CreateNode("child", &parent.GetTransform());
  auto& probe = child.AddComponent<Probe>(&journal, "c");
  // The refs turn false when their object is destroyed, which makes the destruction visible
  // without touching the object.
  lumo::Ref<Node> parentRef = parent;
  lumo::Ref<Probe> probeRef = probe;
  probe.onUpdate = [&](Probe& self) {
    // The parent exists here, so the whole tree goes, including the probe whose update is still
    // running.
    world.DestroyImmediate(self.GetNode().Parent() ? *self.GetNode().Parent() : self.GetNode());
    EXPECT_TRUE(self.IsDestroyed());
    self.tag = "still-here";  // the memory lives until the callback returns
  };
  world.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(world.NodeCount(), 0u);
  // OnDestroy was recorded inside DestroyImmediate, before the callback changed the tag, so the
  // entry still begins with "c".
  EXPECT_EQ(journal.back(), "c.OnDestroy");
}

TEST_F(EngineTest, DelayedDestructionAndCalls) {
  Node& node = world.CreateNode("n");
  auto& probe = node.AddComponent<Probe>();
  lumo::Ref<Node> ref = node;
  int calls = 0;
  probe.Invoke(0.05f, [&] { ++calls; });
  world.Destroy(node, 0.1f);
  // A frame lasts about 0.0167 s. Four of them make 0.067 s, past the call at 0.05 but short of
  // the destruction at 0.1; eight make 0.133 s, past both.
  Time::SetTargetFrameRate(60);
  world.Step(4);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ref);
  world.Step(4);
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, ACloneGetsNewIdsAndItsRefsPointIntoTheClone) {
  Node& root = world.CreateNode("enemy");
  Node& hand = world.CreateNode("hand", &root.GetTransform());
  Node& outside = world.CreateNode("outside");
  auto& rootProbe = root.AddComponent<Probe>();
  // Points inside the tree that is cloned, while the hand's target below points out of it; the two
  // must be treated differently.
  rootProbe.target = hand;
  auto& handProbe = hand.AddComponent<Probe>();
  handProbe.target = outside;
  root.GetTransform().SetLocalPosition({1, 2, 3});

  Node& copy = world.Clone(root);
  EXPECT_NE(copy.InstanceId(), root.InstanceId());
  EXPECT_EQ(copy.GetTransform().LocalPosition(), Vec3(1, 2, 3));
  Node* copiedHand = copy.Find("hand");
  ASSERT_NE(copiedHand, nullptr);
  EXPECT_EQ(copy.GetComponent<Probe>()->target.Get(), copiedHand);
  EXPECT_EQ(copiedHand->GetComponent<Probe>()->target.Get(), &outside) << "refs out of the tree stay";
}

TEST_F(EngineTest, AnExceptionEndsOnlyItsCallback) {
  // Has to come before the frames, as the exception is logged as an error that this test expects.
  log.ExpectErrors();
  int later = 0;
  Node& node = world.CreateNode("n");
  node.AddComponent<Probe>().onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
  // Sits on the same node behind the throwing one, so its count of 2 after two frames shows that
  // the exception stopped neither the node nor the frame.
  node.AddComponent<Probe>().onUpdate = [&](Probe&) { ++later; };
  world.Step(2);
  EXPECT_EQ(later, 2);
  EXPECT_TRUE(log.Contains("exception: Update: std::runtime_error: boom"));
}

TEST_F(EngineTest, TimeScaleZeroStopsScaledTimeAndFixedSteps) {
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Node& node = world.CreateNode("n");
  auto& fixed = node.AddComponent<Fixed>();
  Time::SetTargetFrameRate(50);
  // At 50 frames a second a frame lasts 0.02 s, the same as a fixed step, so ten frames give ten
  // steps.
  Time::SetFixedDeltaTime(0.02f);
  world.Step(10);
  EXPECT_EQ(fixed.steps, 10);
  Time::SetTimeScale(0);
  double before = Time::TimeSinceStart();
  world.Step(10);
  EXPECT_EQ(fixed.steps, 10);
  // Exact equality is right here, since a scale of zero adds nothing to the scaled time. Unscaled
  // time keeps running.
  EXPECT_EQ(Time::TimeSinceStart(), before);
  EXPECT_GT(Time::UnscaledTime(), before);
}

TEST_F(EngineTest, SceneLoadsKeepPersistentRoots) {
  world.RegisterScene("home", [](World& w) { w.CreateNode("HomeRoot"); });
  Node& keep = world.CreateNode("CoroutineMgr");
  // Exempts this root from the clearing that a scene load does; "Gone" isn't marked and
  // disappears.
  world.MarkPersistent(keep);
  world.CreateNode("Gone");
  ASSERT_TRUE(world.LoadScene("home"));
  EXPECT_NE(world.Find("CoroutineMgr"), nullptr);
  EXPECT_NE(world.Find("HomeRoot"), nullptr);
  EXPECT_EQ(world.Find("Gone"), nullptr);
  // Loading an unknown scene logs an error besides returning false.
  log.ExpectErrors();
  EXPECT_FALSE(world.LoadScene("nowhere"));
}

TEST(Transform, LookingStraightDownIsPitchNinety) {
  // Looking straight down is the degenerate case: the direction is parallel to the vertical axis,
  // so yaw and roll are ambiguous and are expected to come out as 0.
  Vec3 euler = rotation::ToEuler(rotation::LookRotation({0, -1, 0}));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(euler, Vec3(90, 0, 0), 1e-3f))) << euler.x << " " << euler.y << " " << euler.z;
  // Angles come back in the range from 0 up to 360: 370 returns as 10, and 200 stays 200 rather
  // than turning into -160.
  Vec3 round = rotation::ToEuler(rotation::Euler({30, 200, 370}));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(round, Vec3(30, 200, 10), 1e-3f)));
}

// The inverse is kept between uses, and follows every change of the transform and of its ancestors.
TEST_F(EngineTest, TheWorldToLocalMatrixFollowsTheTransformAndItsAncestors) {
  Node& parent = world.CreateNode("parent");
  Node& child = world.CreateNode("child", &parent.GetTransform());
  Transform& t = child.GetTransform();
  // Computes the inverse anew at each call, as the value the kept one is measured against.
  auto fresh = [&t] { return glm::inverse(t.LocalToWorld()); };
  auto expectFresh = [&](const char* after) {
    // Reading the matrix after each change also stores it again, so the next change has something
    // outdated to replace.
    const Mat4 kept = t.WorldToLocal();
    const Mat4 expected = fresh();
    for (int c = 0; c < 4; ++c) {
      EXPECT_TRUE(glm::all(glm::epsilonEqual(kept[c], expected[c], 1e-5f))) << after;
    }
  };
  t.SetLocalPosition({1, 2, 3});
  expectFresh("its own move");
  // Touches only the parent, so the child has to notice a change that wasn't made on itself.
  parent.GetTransform().SetLocalPose({4, 0, 0}, rotation::Euler({0, 30, 0}), {2, 2, 2});
  expectFresh("the parent's move");
  t.SetLocalScale({1, 3, 1});
  expectFresh("its own scale");
  Node& other = world.CreateNode("other");
  other.GetTransform().SetLocalPosition({0, -5, 0});
  // With false the local values stay and the world pose changes, so the inverse has to change too.
  t.SetParent(&other.GetTransform(), false);
  expectFresh("a new parent");
  // A zero scale leaves no inverse to compute, so the result is compared with the zero matrix and
  // not through expectFresh.
  other.GetTransform().SetLocalScale({0, 1, 1});
  EXPECT_EQ(t.WorldToLocal(), Mat4(0.0f)) << "a zero scale collapses the inverse";
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPoseWithNegativeAndZeroScale) {
  Node& a = world.CreateNode("a");
  // The mirrored x axis and the quarter turn make b's local values differ from its world ones, so
  // keeping (1, 2, 3) needs a real conversion into a's space.
  a.GetTransform().SetLocalPose({5, 0, 0}, rotation::Euler({0, 90, 0}), {-2, 2, 2});
  Node& b = world.CreateNode("b");
  b.GetTransform().SetPosition({1, 2, 3});
  b.GetTransform().SetParent(&a.GetTransform(), true);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(b.GetTransform().Position(), Vec3(1, 2, 3), 1e-4f)));
  a.GetTransform().SetLocalScale({0, 1, 1});
  // A flattened parent can't be inverted; what matters is that the answer holds no infinity or NaN
  // that could spread into later positions.
  Vec3 p = b.GetTransform().InverseTransformPoint({9, 9, 9});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

}  // namespace
}  // namespace engine
