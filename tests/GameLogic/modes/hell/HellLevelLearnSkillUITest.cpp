// The hell level's skill pick: the countdown from the level's start and the confirm when it runs out, a re-rolled
// offer that keeps the countdown and the single pause and prices the next step, and an unknown skill's row hidden.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/modes/hell/HellLevelLearnSkillUI.h"

namespace LumoGame {
namespace {

class HellLevelLearnSkillUITest : public testing::UITest {
 protected:
  // The server's clock is far past any level's start, however long this process has run.
  void SetUp() override { TimeUtil::SetServerTime(1'800'000'000, 0); }
  void TearDown() override {
    UISys::Mgr().CloseWindow<HellLevelLearnSkillUI>();
    TimeUtil::ServerTime = m_serverTime;
    TimeUtil::ServerTimeGreenwich = m_greenwich;
    TimeUtil::lastUpdateSeverTime = m_lastUpdate;
  }
  HellLevelLearnSkillUI* Open(std::vector<int32_t> skills) {
    GameEvent::Get<IBattleUI>()->ShowHellLevelLearnSkill(7, static_cast<int32_t>(skills.size()), skills);
    driver.Step(6);
    return mgr().GetWindow<HellLevelLearnSkillUI>();
  }

 private:
  uint64_t m_serverTime = TimeUtil::ServerTime;
  int32_t m_greenwich = TimeUtil::ServerTimeGreenwich;
  double m_lastUpdate = TimeUtil::lastUpdateSeverTime;
};

TEST_F(HellLevelLearnSkillUITest, TheCountdownRunsFromTheLevelsStartAndAReRollKeepsIt) {
  HellLevelLearnSkillUI* window = Open({10, 13, 99});
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(BattleSys::Instance().IsPause());
  // No level has started here: the pick's 30 seconds are long past, so it shows none left (never a negative
  // count) and the first tick confirms.
  const int32_t left = window->LeftTime();
  EXPECT_EQ(left, 0);
  std::vector<std::string> shown;
  for (auto* text : window->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
    if (text->GetText().starts_with("Choose within")) shown.push_back(text->GetText());
  }
  EXPECT_EQ(shown, std::vector<std::string>{"Choose within 0s"});
  EXPECT_EQ(window->Cost(), 10u);
  EXPECT_EQ(window->CostType(), ResDef::CurrencyType::CURRENCY_DIAMOND);
  ASSERT_EQ(window->SkillItems().size(), 3u);
  EXPECT_FALSE(window->SkillItems()[2]->gameObject()->ActiveSelf()) << "no such skill";

  GameEvent::Get<IBattleUI>()->RefreshHellLevelLearnSkill(7, 2, {11, 14}, 1);
  driver.Step(2);
  EXPECT_EQ(window->LeftTime(), left) << "the countdown goes on";
  EXPECT_EQ(window->Cost(), 20u);
  GameEvent::Get<IBattleUI>()->RefreshHellLevelLearnSkill(7, 2, {11, 14}, 3);
  driver.Step(2);
  EXPECT_EQ(window->Cost(), 40u) << "past the ladder's top, its top step";

  window->Close();
  driver.Step(4);
  EXPECT_FALSE(BattleSys::Instance().IsPause()) << "the one pause is released";
}

}  // namespace
}  // namespace LumoGame
