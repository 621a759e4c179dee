// The world boss's fight windows on the built sample tables: the skill pick's six slots a column, its countdown
// counted from the level's start, and the result's damage, rewards and early close.

#include <gtest/gtest.h>

#include "../../combat/skilloffer/SkillOfferSamples.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/modes/worldboss/WorldBossLearnSkillUI.h"
#include "GameLogic/modes/worldboss/WorldBossResultUI.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "WorldBossSamples.h"

namespace LumoGame {
namespace {

class WorldBossFightWindowsTest : public testing::UITest {
 protected:
  static void SetUpTestSuite() { testing::UseBuiltSkillTables(); }
  WorldBossFightWindowsTest() { testing::FillWorldBoss(1, 0, 0); }
  ~WorldBossFightWindowsTest() override { BattleSys::Instance().m_curWorBossLevelTime = 0; }

  // The pick of a level that started `secondsAgo` ago (the sample gives 30 seconds to pick).
  WorldBossLearnSkillUI* OpenPick(std::vector<BattleCore::LevelBoxSkillData> skills, int32_t secondsAgo) {
    BattleSys::Instance().m_curWorBossLevelTime = static_cast<uint32_t>(TimeUtil::GetServerSeconds() - secondsAgo);
    BattleCore::BattleRollSkillEventParam roll;
    roll.SkillList = std::move(skills);
    mgr().ShowWindowAsync<WorldBossLearnSkillUI>([roll](WorldBossLearnSkillUI* window) { window->Init(roll); });
    driver.Step(3);
    return mgr().GetWindow<WorldBossLearnSkillUI>();
  }
  static size_t Filled(const std::vector<WorldBossLearnSkillItem*>& slots) {
    return static_cast<size_t>(
        std::count_if(slots.begin(), slots.end(), [](const auto* slot) { return slot->Config() != nullptr; }));
  }
};

TEST_F(WorldBossFightWindowsTest, EightAttackSkillsFillTheSixSlotsAndNoDefenceLeavesItsSlotsEmpty) {
  WorldBossLearnSkillUI* pick = OpenPick({{10, 1}, {10, 2}, {10, 3}, {11, 1}, {11, 2}, {12, 1}, {17, 1}, {18, 1}}, 5);
  ASSERT_NE(pick, nullptr);
  ASSERT_EQ(pick->AttackSlots().size(), WorldBossLearnSkillUI::kSlots);
  EXPECT_EQ(Filled(pick->AttackSlots()), 6u);
  EXPECT_EQ(pick->AttackSlots()[5]->Config()->ID, 12u) << "the first six of the roll, in order";
  EXPECT_EQ(Filled(pick->DefendSlots()), 0u);
  EXPECT_TRUE(pick->DefendSlots()[0]->Require("m_goSkillNode").ActiveSelf()) << "an empty slot shows its node";
  EXPECT_EQ(pick->Cost(), 10) << "the first re-roll's step of the sample ladder";
  // The level started five seconds ago, read on the server clock, which may turn a second meanwhile.
  const int32_t left = pick->SecondsLeft();
  EXPECT_TRUE(left == 25 || left == 24) << left;

  // A re-rolled offer with fewer skills empties the slots it no longer fills; the countdown runs on.
  BattleCore::BattleRollSkillEventParam fewer;
  fewer.SkillList = {{13, 1}, {10, 1}};
  pick->Init(fewer);
  EXPECT_EQ(Filled(pick->AttackSlots()), 1u);
  EXPECT_EQ(Filled(pick->DefendSlots()), 1u);
  EXPECT_EQ(pick->SecondsLeft(), left);
}

// The diamonds held, as drawn (the entry stands out of its holder), keep clear of the title plate and the damage
// line beside them.
TEST_F(WorldBossFightWindowsTest, ThePicksDiamondEntryStandsClearOfItsTitleAndDamageLine) {
  WorldBossLearnSkillUI* pick = OpenPick({{10, 1}, {13, 1}}, 5);
  ASSERT_NE(pick, nullptr);
  engine::Node* diamond = pick->Require("m_goCurrency").FindByName("DiamondDisplayBlockItem");
  ASSERT_TRUE(diamond != nullptr && diamond->ActiveInHierarchy());
  const auto rect = [](engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); };
  for (std::string_view part : {"m_imgIcon", "m_imgBkg"}) {
    const engine::Rect drawn = rect(*diamond->FindByName(part));
    for (std::string_view other : {"pickTitle", "damageTitle", "m_textTotalDamage"})
      EXPECT_FALSE(testing::RectsOverlap(drawn, rect(pick->Require(other)))) << part << " over " << other;
  }
}

TEST_F(WorldBossFightWindowsTest, APickWhoseTimeRanOutStartsTheFightAtTheFirstTick) {
  WorldBossLearnSkillUI* pick = OpenPick({{10, 1}}, 40);
  ASSERT_NE(pick, nullptr);
  EXPECT_TRUE(pick->SecondsLeft() == -10 || pick->SecondsLeft() == -11) << pick->SecondsLeft();
  EXPECT_EQ(pick->Require("m_textTime").GetComponent<engine::ui::Text>()->GetText(), "Choose within 0s");
  pick->OnTick();
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<WorldBossLearnSkillUI>(), nullptr);
}

TEST_F(WorldBossFightWindowsTest, TheResultShowsBothDamagesAndHidesTheExperience) {
  mgr().ShowWindowAsync<WorldBossResultUI>(
      [](WorldBossResultUI* window) { window->InitUI(testing::WorldBossResult(0, 2, 340, 3, 5)); });
  driver.Step(3);
  WorldBossResultUI* result = mgr().GetWindow<WorldBossResultUI>();
  ASSERT_NE(result, nullptr);
  const auto text = [&](const char* path) { return result->Require(path).GetComponent<engine::ui::Text>()->GetText(); };
  EXPECT_EQ(text("m_textCurAtk"), "360");  // 2 record units of 10 and 340
  EXPECT_EQ(text("m_textTotalAtk"), "35");
  EXPECT_TRUE(result->Require("m_btnEnd").ActiveSelf()) << "a lost fight only ends";
  EXPECT_FALSE(result->Require("m_btnContinue").ActiveSelf());
  std::vector<bool> shown;
  for (engine::Transform* icon : result->Require("m_rectItemRoot").GetTransform().Children())
    shown.push_back(icon->GetNode().ActiveSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, false})) << "gold shown, experience hidden";
  EXPECT_TRUE(BattleSys::Instance().IsPause());
}

TEST_F(WorldBossFightWindowsTest, AResultWithoutPlayersClosesAtOnce) {
  mgr().ShowWindowAsync<WorldBossResultUI>([](WorldBossResultUI* window) {
    net::CSFinLevelRes empty = testing::WorldBossResult(1, 0, 0, 0, 0);
    empty.PlayerStatDataList.clear();
    window->InitUI(empty);
  });
  driver.Step(3);
  EXPECT_EQ(mgr().GetWindow<WorldBossResultUI>(), nullptr);
  EXPECT_FALSE(BattleSys::Instance().IsPause()) << "the pause goes with the window";
}

}  // namespace
}  // namespace LumoGame
