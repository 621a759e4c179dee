// The secret realm's page in the battle screen: the countdown from the wave's start to the level's next wave on the
// clock, second by second down to 0, the boss wave's warning in its place, and the tips that stay for their
// parameter's seconds.

#include <gtest/gtest.h>

#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/pages/BattleMiJingPage.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/modes/mijing/MiJingTipsType.h"
#include "GameProto/res/Level.h"

namespace LumoGame::testing {
namespace {

constexpr int kSecond = 60;  // frames of the test's clock

ResDef::LevelWaveConfig ClockWave(float at, ResDef::WaveEventFuncType trigger) {
  ResDef::LevelWaveConfig row{};
  row.TriggerType = static_cast<uint8_t>(trigger);
  row.TriggerTime = at;
  return row;
}

class BattleMiJingPageTest : public UITest {
 protected:
  BattleMiJingPage* OpenPage() {
    mgr().ShowWindowAsync<BattleMainUI>();
    driver.Step(6);
    BattleMainUI* hud = mgr().GetWindow<BattleMainUI>();
    return hud != nullptr ? hud->MiJingPage() : nullptr;
  }
  static std::string TextOf(BattleMiJingPage& page, std::string_view node) {
    return page.gameObject()->FindByName(node)->GetComponent<engine::ui::Text>()->GetText();
  }
  static bool ShownIn(BattleMiJingPage& page, std::string_view node) {
    return page.gameObject()->FindByName(node)->ActiveSelf();
  }
  static BattleCore::LevelMonsterWaveParam Wave(int32_t wave, BattleCore::FP refresh, uint32_t type) {
    BattleCore::LevelMonsterWaveParam param;
    param.curWave = wave;
    param.waveCount = 4;
    param.refreshTime = refresh;
    param.waveType = type;
    return param;
  }
};

TEST_F(BattleMiJingPageTest, TheCountdownFallsBySecondsToZeroAndTheBossWaveWarnsInstead) {
  BattleMiJingPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->gameObject()->ActiveSelf()) << "hidden outside the secret realm";
  EXPECT_EQ(TextOf(*page, "m_textScore"), "0");

  page->ShowWave(Wave(3, BattleCore::FP(20), 1), 3.5f);
  EXPECT_EQ(TextOf(*page, "m_textWaveCount"), "Wave 3");
  driver.Step(kSecond / 2);  // each text is read halfway between two ticks
  for (const char* shown : {"3.5s", "2.5s", "1.5s", "0.5s", "0s"}) {
    EXPECT_EQ(TextOf(*page, "m_textCountDown"), shown);
    driver.Step(kSecond);
  }
  EXPECT_FALSE(page->CountDownRunning()) << "the countdown ends at 0";
  EXPECT_TRUE(ShownIn(*page, "m_goCountDownTitle"));
  EXPECT_FALSE(ShownIn(*page, "m_textBossCome"));

  page->ShowMonsterWaveInfo(Wave(4, BattleCore::FP(20), 2));
  EXPECT_TRUE(ShownIn(*page, "m_textBossCome"));
  EXPECT_FALSE(ShownIn(*page, "m_goCountDownTitle"));
  EXPECT_EQ(TextOf(*page, "m_textBossCome"), "The boss is here!");
  EXPECT_FALSE(page->CountDownRunning()) << "no countdown to a boss";
}

// The wave event tells the wave clock at the wave's start; the countdown runs to the next wave on that clock.
TEST(BattleMiJingPageWaveTest, TheCountdownRunsToTheNextWaveOnTheLevelsClock) {
  using Trigger = ResDef::WaveEventFuncType;
  const std::vector<ResDef::LevelWaveConfig> table{
      ClockWave(0, Trigger::WAVE_TIME_TRIGGER), ClockWave(40, Trigger::WAVE_TIME_TRIGGER),
      ClockWave(30, Trigger::WAVE_MONSTER_COUNT_PERCENT), ClockWave(20, Trigger::WAVE_TIME_TRIGGER),
      ClockWave(60, Trigger::WAVE_TIME_TRIGGER)};
  std::vector<const ResDef::LevelWaveConfig*> rows;
  for (const auto& row : table) rows.push_back(&row);
  struct Case {
    float runTime;
    float seconds;
  };
  for (const Case c : {Case{0, 20}, Case{20.02f, 20}, Case{41, 19}, Case{60, 0}, Case{75, 0}}) {
    EXPECT_EQ(BattleMiJingPage::SecondsToNextWave(rows, c.runTime), c.seconds) << "at " << c.runTime;
  }
  EXPECT_EQ(BattleMiJingPage::SecondsToNextWave({}, 0), 0) << "a level without waves on the clock";
}

// The sample keeps a boss tip for 3 seconds and every other tip for 2.
TEST_F(BattleMiJingPageTest, ATipStaysForItsKindsSecondsAndANewTipStartsTheTimeAgain) {
  BattleMiJingPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  page->SetMjJingTipst(MiJingTipsType::ShowBossTipsType);
  EXPECT_EQ(TextOf(*page, "m_textTips"), "The realm's boss appears!");
  driver.Step(2 * kSecond + 30);
  EXPECT_TRUE(page->TipsShown()) << "a boss tip outlasts two seconds";
  driver.Step(kSecond);
  EXPECT_FALSE(page->TipsShown());

  page->SetMjJingTipst(MiJingTipsType::ShowBossFuriousTipsType);
  EXPECT_EQ(TextOf(*page, "m_textTips"), "The boss flies into a rage!");
  driver.Step(kSecond + 30);
  page->SetMjJingTipst(MiJingTipsType::ShowEliteTipsType);
  driver.Step(kSecond);
  EXPECT_TRUE(page->TipsShown()) << "the new tip's two seconds began again";
  EXPECT_EQ(TextOf(*page, "m_textTips"), "An elite joins the fight!");
  driver.Step(kSecond + 10);
  EXPECT_FALSE(page->TipsShown());

  page->ShowScore(480);
  EXPECT_EQ(TextOf(*page, "m_textScore"), "480");
}

}  // namespace
}  // namespace LumoGame::testing
