#include <gtest/gtest.h>

#include "BattleCore/actors/kinds/SkillDamageCache.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battlestats/InjuryStatisticsUI.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/res/RandomSkillPvp.h"

namespace LumoGame {
namespace {

// A record of whole units and a rest below one unit (10 in the sample tables). The count goes in last: the kernel
// splits the rest at its own unit, which is 0 in a process whose battle tables were never served, and any split
// would leave a unit in the count that the window's total would then add again.
BattleCore::SkillDamageCache Record(int32_t skillId, int32_t count, int32_t rest) {
  BattleCore::SkillDamageCache cache(skillId);
  cache.SetRealTotalDamage(rest);
  cache.RealTotalDamageCnt = count;
  return cache;
}

TEST(InjuryStatisticsTest, SharesAreOfEveryLearntSkillAndOnlyAttackSkillsGetRows) {
  // 901 and 903 attack, 902 defends; 904 was learnt without any damage record.
  std::vector<BattleCore::SkillDamageCache> caches = {Record(901, 0, 6), Record(902, 0, 2), Record(903, 0, 2),
                                                      Record(901, 0, 9)};  // only the first record of a skill counts
  InjuryStatistics stats;
  InjuryStatistics::SumSkills(stats, {901, 902, 903}, caches, [](uint32_t) { return 1; });
  EXPECT_EQ(stats.skillTotal, 10u);
  ASSERT_EQ(stats.skills.size(), 2u);
  EXPECT_EQ(stats.skills[0].row->ID, 901u);
  EXPECT_EQ(stats.skills[0].damage, 6u);  // 60.00% of 10
  EXPECT_EQ(stats.skills[1].row->ID, 903u);
  EXPECT_EQ(stats.skills[1].damage, 2u);  // 20.00%
}

TEST(InjuryStatisticsTest, ALearntSkillWithoutRecordsCountsZeroAndAMissingLevelRowHasNoRow) {
  InjuryStatistics stats;
  InjuryStatistics::SumSkills(stats, {901, 903}, {Record(901, 0, 4)},
                              [](uint32_t skillId) { return skillId == 903 ? 7 : 1; });
  EXPECT_EQ(stats.skillTotal, 4u);
  ASSERT_EQ(stats.skills.size(), 1u);
  EXPECT_EQ(stats.skills[0].row->ID, 901u);
}

TEST(InjuryStatisticsTest, TotalsAreRebuiltFromWholeUnitsOfTheRecordParameter) {
  EXPECT_EQ(InjuryStatisticsUI::TotalDamage(Record(1, 2, 5), 1000), 2005u);
  // Far past 32 bits, without wrapping.
  EXPECT_EQ(InjuryStatisticsUI::TotalDamage(Record(1, 7, 5), 1'000'000'000), 7'000'000'005ull);
}

class InjuryStatisticsWindowTest : public testing::UITest {};

// A share's figure stands in the middle of its bar, over the fill of a large share and the dark track beyond the
// fill of a small one: the light figure must read against both, where it once crossed a track that was not drawn
// and stood on the row's beige.
TEST_F(InjuryStatisticsWindowTest, EachSharesFigureReadsAgainstItsBar) {
  InjuryStatistics stats;
  InjuryStatistics::SumSkills(stats, {901, 903}, {Record(901, 0, 8), Record(903, 0, 2)}, [](uint32_t) { return 1; });
  mgr().ShowWindowAsync<InjuryStatisticsUI>([stats](InjuryStatisticsUI* window) { window->ShowStatistics(stats); });
  driver.WaitFor([&] { return mgr().GetWindow<InjuryStatisticsUI>() != nullptr; }, 600, "the damage window");
  driver.Step(10);
  const auto shot = driver.Screenshot("battle-injury-statistics-shares");
  ASSERT_NE(shot, nullptr);
  const std::vector<InjuryStatisticsUISkillItem*>& rows = mgr().GetWindow<InjuryStatisticsUI>()->SkillRows();
  ASSERT_EQ(rows.size(), 2u);
  for (InjuryStatisticsUISkillItem* row : rows) {
    const engine::Node* figure = row->gameObject()->FindByName("m_textProgress");
    ASSERT_NE(figure, nullptr);
    const auto* text = figure->GetComponent<engine::ui::Text>();
    const glm::vec2 centre = driver.WindowPoint(*figure);
    // Either side of the letters, on their line, inside the bar: 80 % of the first bar is filled, 20 % of the second.
    for (const float dx : {-60.0f, 60.0f}) {
      for (const float dy : {-6.0f, 0.0f, 6.0f}) {
        const engine::Color behind =
            engine::FromColor32(shot->Pixel(static_cast<int>(centre.x + dx), static_cast<int>(centre.y + dy)));
        EXPECT_GE(testing::Contrast(text->GetColor(), behind), 3.0f) << text->GetText() << " at " << dx << "," << dy;
      }
    }
  }
}

}  // namespace
}  // namespace LumoGame
