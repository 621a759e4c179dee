// The random-skill helpers: the automatic level-up choice, the turntable's slots and the ultimate banner sprites.

#include <gtest/gtest.h>

#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameProto/res/RandomSkillPvp.h"

namespace LumoGame {
namespace {

using ResDef::RandomSkillLibraryConfig;

// The helper's random draws come from a scripted list, so the choices can be checked.
class ScriptedRandom {
 public:
  // The installed function holds this object's address, so the object must stay alive and in place
  // while the helper may draw. It notes the asked range before answering, and the test can then
  // check both how often and over what range the helper drew.
  explicit ScriptedRandom(std::vector<int32_t> draws) : m_draws(std::move(draws)) {
    BattleUIHelper::SetRandomRange([this](int32_t min, int32_t max) {
      calls.emplace_back(min, max);
      // A draw beyond the scripted ones makes at() throw, which fails the test instead of passing
      // on an invented value.
      return m_draws.at(next++);
    });
  }
  // Takes the function out again, since it would otherwise point at a destroyed object during
  // later tests.
  ~ScriptedRandom() { BattleUIHelper::SetRandomRange(nullptr); }
  std::vector<std::pair<int32_t, int32_t>> calls;

 private:
  std::vector<int32_t> m_draws;
  size_t next = 0;
};

RandomSkillLibraryConfig Row(uint32_t id, uint8_t clasify, int32_t skillId) {
  return {.ID = id, .Level = 1, .FuncType = 1, .ClasifyType = clasify, .SkillID = skillId};
}

// The cards point into rows, so the vector passed in must outlive them. A card's own index is its
// position plus 10, which lets a result show whether the helper returned that index or a bare
// position.
std::vector<RandomSkillCard> Cards(const std::vector<RandomSkillLibraryConfig>& rows) {
  std::vector<RandomSkillCard> cards;
  for (size_t i = 0; i < rows.size(); ++i) cards.push_back({&rows[i], static_cast<int32_t>(i) + 10});
  return cards;
}

TEST(BattleUIHelperTest, AutoChoiceTakesTheOnlyAttackCard) {
  const std::vector<RandomSkillLibraryConfig> rows{Row(1, 2, 101), Row(2, 1, 102), Row(3, 3, 103)};
  // Only the second row has ClasifyType 1; it sits at position 1, so its card's index 11 is
  // expected whatever skills are owned.
  EXPECT_EQ(BattleUIHelper::AutoSelectRandomSkillIndex(Cards(rows), {102, 999}), 11);
  EXPECT_EQ(BattleUIHelper::AutoSelectRandomSkillIndex(Cards(rows), {}), 11);
}

TEST(BattleUIHelperTest, AutoChoiceAmongAttackCardsPrefersTheOneOwnedSkill) {
  const std::vector<RandomSkillLibraryConfig> rows{Row(1, 1, 101), Row(2, 1, 102), Row(3, 1, 103)};
  EXPECT_EQ(BattleUIHelper::AutoSelectRandomSkillIndex(Cards(rows), {}), 10) << "nothing owned: the first";
  EXPECT_EQ(BattleUIHelper::AutoSelectRandomSkillIndex(Cards(rows), {103}), 12) << "one owned match";
  // Drawing 1 picks the second attack card, index 11. The upper bound asked for is 3, the number
  // of candidates, not the last position.
  ScriptedRandom random({1});
  EXPECT_EQ(BattleUIHelper::AutoSelectRandomSkillIndex(Cards(rows), {777}), 11) << "no match: a random attack card";
  ASSERT_EQ(random.calls.size(), 1u);
  EXPECT_EQ(random.calls[0], std::make_pair(0, 3));
}

TEST(BattleUIHelperTest, AutoChoiceWithoutAttackCardsOrEnoughCards) {
  const std::vector<RandomSkillLibraryConfig> rows{Row(1, 2, 101), Row(2, 3, 102), Row(3, 0, 103)};
  ScriptedRandom random({2});
  // The result is the drawn 2 itself, not 12, the index that the card at that position carries.
  EXPECT_EQ(BattleUIHelper::AutoSelectRandomSkillIndex(Cards(rows), {}), 2) << "a random position, as drawn";
  EXPECT_EQ(random.calls.at(0), std::make_pair(0, 3));
  // Two cards are too few to choose from, so the answer is 0 although skill 102 is owned. The
  // single scripted draw is already spent, so a draw here or below would throw.
  const std::vector<RandomSkillLibraryConfig> two{Row(1, 1, 101), Row(2, 1, 102)};
  EXPECT_EQ(BattleUIHelper::AutoSelectRandomSkillIndex(Cards(two), {102}), 0);
  std::vector<RandomSkillCard> missing = Cards(rows);
  missing[1].cfg = nullptr;
  EXPECT_EQ(BattleUIHelper::AutoSelectRandomSkillIndex(missing, {}), 0);
}

TEST(BattleUIHelperTest, TurntableSlotsSpreadTheWonSkills) {
  struct Case {
    int32_t stop;
    std::vector<int32_t> won;
    std::vector<int32_t> slots;
  };
  for (const Case& c :
       {Case{14, {1, 2, 3}, {14, 4, 9}}, Case{0, {1, 2}, {0, 15}}, Case{3, {1, 2, 3, 4}, {3, 2, 1, 0}}}) {
    ScriptedRandom random({c.stop});
    // The starting -1 shows that the call itself writes the drawn stop into target.
    int32_t target = -1;
    std::vector<SkillItemCfg> slots = BattleUIHelper::GetOthersSlotData(target, 0, c.won, 16, 5);
    EXPECT_EQ(target, c.stop);
    // The list may be longer than the won skills; only its leading entries are compared, and the
    // loop needs at least that many.
    ASSERT_GE(slots.size(), c.won.size());
    for (size_t i = 0; i < c.won.size(); ++i) {
      EXPECT_EQ(slots[i].m_skillID, c.won[i]);
      EXPECT_EQ(slots[i].m_index, c.slots[i]) << "won skill " << i << " with the wheel stopping on " << c.stop;
      EXPECT_EQ(slots[i].m_skillLv, 1);
    }
  }
}

TEST(BattleUIHelperTest, UltimateBannerSpritesByQuality) {
  struct Case {
    int32_t quality;
    const char* bg;
    const char* frame;
  };
  // Qualities 5 to 7 have their own sprites, while 4 and 8, just outside that range, both get the
  // zi pair.
  for (const Case& c : {Case{5, "zd_jueji_cheng01", "zd_jueji_cheng02"}, Case{6, "zd_jueji_hong01", "zd_jueji_hong02"},
                        Case{7, "zd_jueji_cai01", "zd_jueji_cai02"}, Case{4, "zd_jueji_zi01", "zd_jueji_zi02"},
                        Case{8, "zd_jueji_zi01", "zd_jueji_zi02"}}) {
    EXPECT_EQ(BattleUIHelper::GetJueJiShowBg(c.quality), c.bg);
    EXPECT_EQ(BattleUIHelper::GetJueJiShowFrame(c.quality), c.frame);
  }
}

}  // namespace
}  // namespace LumoGame
