/*
 * These tests run the top effect layer frame by frame and check how long effects live, which
 * repeated requests are dropped and how the layer is shown or hidden. A global environment looks
 * up one effect config before the first test, while the built tables are the source. Each test
 * then opens the layer through TopEffectUIMgr, steps a few frames so that the window exists, and
 * works on the window itself.
 */
#include "GameLogic/framework/commonui/TopEffectUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Engine/content/ContentLibrary.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/testing/BuiltTables.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"

namespace LumoGame {
namespace {

class EffectTable : public ::testing::Environment {
 public:
  void SetUp() override {
    ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
    // The result is dropped: the lookup is made here because the built tables are the source only
    // until the next line.
    CommonEffectConfigMgr::Instance().GetCommonEffectConfig(100);
    ResBinUtil::SetSource(nullptr);
  }
};

[[maybe_unused]] ::testing::Environment* const kEffectTable = ::testing::AddGlobalTestEnvironment(new EffectTable);

class TopEffectUITest : public testing::UITest {
 protected:
  // The game clock restarts with each test's world.
  TopEffectUITest() { GameTime::unscaledTime = 0; }
  TopEffectUI* Layer() { return dynamic_cast<TopEffectUI*>(mgr().GetUIWindowByType("TopEffectUI")); }
  void Wait(float seconds) {
    float end = GameTime::unscaledTime + seconds;
    while (GameTime::unscaledTime < end) driver.Step();
  }
};

TEST_F(TopEffectUITest, EffectsLiveTheirConfiguredTimeAndRepeatsOfOneSourcePlayOnce) {
  ASSERT_NE(CommonEffectConfigMgr::Instance().GetCommonEffectConfig(100), nullptr);
  TopEffectUIMgr::Instance().PlayUIEffect(100, "currency");
  driver.Step(3);
  ASSERT_NE(Layer(), nullptr);
  Layer()->PlayUIEffect(100, "currency");
  Layer()->PlayUIEffect(100, "");
  Layer()->PlayUIEffect(100, "");
  Layer()->PlayUIEffect(0, "");
  Layer()->PlayUIEffect(999, "");
  // Five calls follow the first one, yet three effects stand: "currency" counts once, the two with
  // an empty source both count, and ids 0 and 999 add nothing.
  ASSERT_EQ(Layer()->Effects().size(), 3u);
  engine::Node* effect = Layer()->Effects()[0].go->gameObject();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetTransform().Parent()->GetNode().Name(), "m_rectTopAnchors");

  Wait(1.3f);  // DurTime 1.2
  EXPECT_TRUE(Layer()->Effects().empty());
}

TEST_F(TopEffectUITest, AHiddenLayerKeepsItsEffectsWaiting) {
  TopEffectUIMgr::Instance().CreateUIWhileNull(true);
  driver.Step(3);
  ASSERT_NE(Layer(), nullptr);
  Layer()->gameObject()->SetActive(false);
  Layer()->PlayUIEffect(102, "");
  // Two seconds is longer than the effect's 1.5, so it would be gone by now if hidden time
  // counted.
  Wait(2);
  EXPECT_EQ(Layer()->Effects().size(), 1u);
  Layer()->gameObject()->SetActive(true);
  Wait(1.6f);  // DurTime 1.5 from when it showed
  EXPECT_TRUE(Layer()->Effects().empty());
}

TEST_F(TopEffectUITest, CreatingTheLayerInactiveLeavesItHidden) {
  TopEffectUIMgr::Instance().CreateUIWhileNull(false);
  driver.Step(3);
  ASSERT_NE(Layer(), nullptr);
  EXPECT_FALSE(Layer()->gameObject()->ActiveSelf());
  // More frames must not bring a layer back that was created hidden.
  driver.Step(3);
  EXPECT_FALSE(Layer()->gameObject()->ActiveSelf());
  // An open layer is reused and switched again.
  TopEffectUIMgr::Instance().CreateUIWhileNull(true);
  driver.Step(3);
  EXPECT_TRUE(Layer()->gameObject()->ActiveSelf());
  TopEffectUIMgr::Instance().CreateUIWhileNull(false);
  driver.Step(3);
  EXPECT_FALSE(Layer()->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace LumoGame
