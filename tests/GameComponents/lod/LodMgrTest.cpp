/*
 * Checks which group of objects a component shows at each detail level. Two level holders are
 * involved: LodMgr with its test class, which LodBehaviourEx follows, and EngineLodMgr, which
 * LodBehaviour reads. A change in LodMgr is pushed to the components, while a change in
 * EngineLodMgr takes effect at the next enable or the next push. Both levels outlive a single
 * test, so the fixture resets them.
 */
#include "GameComponents/lod/LodMgr.h"

#include <gtest/gtest.h>

#include "Engine/EngineTest.h"

namespace LumoGame {
namespace {

using engine::Node;

class LodTest : public engine::testing::EngineTest {
 protected:
  // The level is static, so a value left by an earlier test would decide the first enable.
  LodTest() { LodTestClass::level = LodLevel::LowLevel; }
  ~LodTest() override { EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::LowLevel); }

  // A template with one object per level, and an empty entry that must be skipped.
  struct Groups {
    Node* low;
    Node* medium;
    Node* high;
  };
  template <class T>
  Groups Make(T*& component) {
    Node& root = world.CreateNode("effect");
    root.SetActive(false);  // the lists are filled before the first enable, as a template's are
    Groups g{&world.CreateNode("low", &root.GetTransform()), &world.CreateNode("medium", &root.GetTransform()),
             &world.CreateNode("high", &root.GetTransform())};
    component = &root.AddComponent<T>();
    // Only component types with a low list get one filled; for others the low object keeps the
    // active state it was created with.
    if constexpr (requires { component->m_lowObjects; }) component->m_lowObjects = {g.low, nullptr};
    component->m_mediemObjects = {nullptr, g.medium};
    component->m_highObjects = {g.high};
    // The first enable, at which the component applies the current level to its groups.
    root.SetActive(true);
    return g;
  }
  static std::vector<bool> Shown(const Groups& g) {
    return {g.low->ActiveSelf(), g.medium->ActiveSelf(), g.high->ActiveSelf()};
  }
};

TEST_F(LodTest, ComponentsShowTheirLevelsGroupAndFollowTheManager) {
  LodBehaviourEx* ex = nullptr;
  Groups before = Make(ex);
  EXPECT_EQ(Shown(before), (std::vector<bool>{true, false, false})) << "without a manager the level is low";

  LodMgr& mgr = LodMgr::Instance();
  EXPECT_EQ(mgr.GetNode().Name(), "LodMgr");
  // The qualified name finds the component in LumoGame; unqualified, LodTest is the fixture of
  // this unnamed namespace.
  EXPECT_NE(mgr.GetNode().GetComponent<LumoGame::LodTest>(), nullptr);
  world.Step();
  // The manager's start raised the level from low to high.
  EXPECT_EQ(LodTestClass::level, LodLevel::HighLevel);
  EXPECT_EQ(Shown(before), (std::vector<bool>{true, false, false})) << "starting at its own level tells nobody";

  LodBehaviourEx* late = nullptr;
  // A component enabled after that reads the new level directly, so only its high object shows.
  EXPECT_EQ(Shown(Make(late)), (std::vector<bool>{false, false, true}));

  mgr.SetLodLevel(LodLevel::MediumLevel);
  // The older component is told of this change and swaps its group without being enabled again.
  EXPECT_EQ(Shown(before), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(mgr.MaxEffectNum(), 10);
  mgr.SetLodLevel(LodLevel::LowLevel);
  EXPECT_EQ(mgr.MaxEffectNum(), 6);
  mgr.SetLodLevel(LodLevel::HighLevel);
  EXPECT_EQ(mgr.MaxEffectNum(), 16);
  EXPECT_EQ(&LodMgr::Instance(), &mgr);
}

TEST_F(LodTest, TheEngineLevelShowsMediumObjectsAboveLowAndNeverHighOnes) {
  LodBehaviour* lod = nullptr;
  Groups g = Make(lod);
  world.Step();
  EXPECT_EQ(Shown(g), (std::vector<bool>{true, false, false}));
  EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::HighLevel);
  // The engine level is not pushed, so the node is switched off and on to make the component read
  // it.
  lod->GetNode().SetActive(false);
  lod->GetNode().SetActive(true);  // applied on enable, since the level differs from the one applied
  // At the engine's high level the medium object joins the low one, and the high object stays
  // hidden.
  EXPECT_EQ(Shown(g), (std::vector<bool>{true, true, false}));
  // Moves the manager off low, so that setting it to low below is a real change.
  LodMgr::Instance().SetLodLevel(LodLevel::MediumLevel);
  EngineLodMgr::Instance().SetLodLevel(EngineLodLevel::LowLevel);
  LodMgr::Instance().SetLodLevel(LodLevel::LowLevel);  // tells every component, which reads its own holder
  EXPECT_EQ(Shown(g), (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace LumoGame
