/*
 * Plays effects on the top layer and checks how long they live, which repeats are dropped and what
 * hiding the layer does. A global environment loads the effect table once, through a source that
 * reads the built files, and then removes that source; the tests work from the rows the config
 * manager keeps. Effects are timed on the game clock, which the fixture sets back to zero for each
 * test.
 */
#include "GameLogic/commonui/TopEffectUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Engine/content/ContentLibrary.h"
#include "GameLogic/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/config/ResBinUtil.h"
#include "GameLogic/ui/UITestSupport.h"
#include "GameLogic/ui/effect/UIEffectGo.h"

namespace LumoGame {
namespace {

// The common effect table of the built content, read once before the tests, as the text table is.
class BuiltEffectTable : public IResBinSource {
 public:
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
    // Only the part after the last slash names the file: "a/b/X" reads X.bytes. Without a slash,
    // npos + 1 wraps to 0 and the whole path is the name.
    std::string name = path.substr(path.rfind('/') + 1);
    std::ifstream file(engine::ContentLibrary::DefaultRoot() / "tables" / "ResBin" / (name + ".bytes"),
                       std::ios::binary);
    if (!file) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
  }
  void UnloadBinResource(const std::string&) override {}
  bool PreferLooseFiles() const override { return false; }
};

class EffectTable : public ::testing::Environment {
 public:
  void SetUp() override {
    ResBinUtil::SetSource(std::make_shared<BuiltEffectTable>());
    // The lookup is made for its side effect: it loads the table while the file source is in
    // place, so it must stay between the two SetSource calls.
    CommonEffectConfigMgr::Instance().GetCommonEffectConfig(100);
    ResBinUtil::SetSource(nullptr);
  }
};

// Initialising this variable registers the environment before the tests run. GoogleTest owns the
// object and deletes it.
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
  // Three remain of six calls: the second "currency" call repeats a source still playing, and ids
  // 0 and 999 add nothing.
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
  // Longer than the effect's 1.5 seconds, so it would be gone if its time ran while the layer is
  // hidden.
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
  // More frames pass to show that nothing switches the layer on after its creation.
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
