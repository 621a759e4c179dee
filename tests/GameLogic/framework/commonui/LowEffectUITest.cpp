/*
 * Plays effects on one UI layer and checks which of them its list still holds. Effects come either
 * by path with a number for their source, or by a configured id with an optional source name. Both
 * tests get the layer from Layer(), which opens it with a request that plays nothing, and then let
 * frames pass on the game clock with Wait.
 */
#include "GameLogic/framework/commonui/LowEffectUI.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

// The common effect table is read by the top-effect tests' environment.
class LowEffectUITest : public testing::UITest {
 protected:
  // The game clock restarts with each test's world.
  LowEffectUITest() { GameTime::unscaledTime = 0; }
  LowEffectUI& Layer() {
    LowEffectUIMgr::Instance().PlayUIEffect(0, std::nullopt, 1, false, false, false);  // opens it, plays nothing
    driver.Step(3);
    auto* ui = dynamic_cast<LowEffectUI*>(mgr().GetUIWindowByType("LowEffectUI"));
    if (ui == nullptr) throw std::runtime_error("no LowEffectUI");
    return *ui;
  }
  void Wait(float seconds) {
    float end = GameTime::unscaledTime + seconds;
    while (GameTime::unscaledTime < end) driver.Step();
  }
};

TEST_F(LowEffectUITest, BySourceEffectsReplaceTheirSourceAndForeverOnesGoOnlyBySource) {
  LowEffectUI& layer = Layer();
  EXPECT_TRUE(layer.Effects().empty());
  layer.PlayUIEffect("UI/FxGlow", 1, false, true, true);
  layer.PlayUIEffect("UI/FxGlow", 2, false, true, true);  // replaces the first
  // With the last flag off it joins the list and replaces nothing. The unknown path below adds
  // nothing, so two remain.
  layer.PlayUIEffect("UI/FxGlow", 1, false, true, false);
  layer.PlayUIEffect("UI/NoSuchEffect", 1, false, true, false);
  ASSERT_EQ(layer.Effects().size(), 2u);
  EXPECT_EQ(layer.Effects()[0].effectId, 2u);

  Wait(3);  // forever: longer than any configured life
  EXPECT_EQ(layer.Effects().size(), 2u);
  layer.DestroyUIEffectBySource("UI/FxGlow");
  EXPECT_EQ(layer.Effects().size(), 1u);
}

TEST_F(LowEffectUITest, ByIdEffectsExpireAndASourceDoesNotPlayTheSameIdTwice) {
  LowEffectUI& layer = Layer();
  layer.PlayUIEffect(102, std::string("debug"), 1, false, false, false);
  layer.PlayUIEffect(102, std::string("debug"), 1, false, false, false);
  // The second call repeats both source and id and is dropped; this one has no source and plays,
  // which makes two.
  layer.PlayUIEffect(102, std::nullopt, 1, false, false, false);
  EXPECT_EQ(layer.Effects().size(), 2u);
  Wait(1.6f);  // DurTime 1.5
  EXPECT_TRUE(layer.Effects().empty());
}

}  // namespace
}  // namespace LumoGame
