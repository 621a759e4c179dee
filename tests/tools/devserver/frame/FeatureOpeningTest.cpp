// Which functions and stages the server opens to a role, on the sample tables: a new role has the level page, the
// play page, the rankings, the tour, the beginner tasks, the battle's skill buttons and the forge's pages; its
// first win (level 2) adds the role page and the skill book; the main road opens one stage after another.

#include "devserver/frame/FeatureOpening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "devserver/rules/StageProgress.h"

namespace {

using devserver::StoredRole;

uint32_t Now() { return static_cast<uint32_t>(std::time(nullptr)); }

std::vector<uint32_t> Sorted(std::vector<uint32_t> ids) {
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(FeatureOpeningTest, ANewRoleHasOnlyWhatLevelOneOpensAndTheFirstWinOpensTheRest) {
  StoredRole role;
  role.createTime = Now();
  EXPECT_EQ(Sorted(devserver::OpenFeatures(role, Now())),
            Sorted({3, 4, 5, 6, 7, 105, 202, 208, 209, 210, 211, 213, 215, 216, 217, 218, 219, 223, 225, 228, 230, 231,
                    308, 310, 311, 358, 601, 604,
                    // friends, from the start
                    106,
                    // welfare
                    305, 306, 307, 322, 323, 326, 335, 359, 362, 387, 388, 394, 399, 334, 368, 337, 331, 367,
                    // companions
                    204, 206, 229, 381,
                    // martial arts
                    203, 205, 212, 321, 402,
                    // the theme shop
                    385,
                    // treasures
                    393,
                    // the gathering of heroes
                    398,
                    // festival
                    320, 336,
                    // the season pass
                    313,
                    // the choose-your-pool lottery
                    364,
                    // the three-day event
                    403,
                    // the board events
                    327, 328, 339,
                    // the dice board and the hero cards
                    396, 109, 110,
                    // the wheel events
                    52, 324, 338, 341,
                    // the immortal celebration
                    342,
                    // the official welfare
                    389,
                    // group buying
                    377}));
  for (uint32_t closed : {2u, 382u, 383u, 207u}) EXPECT_FALSE(devserver::IsFeatureOpen(role, closed, Now())) << closed;

  devserver::WinStage(role, 1011);
  ASSERT_EQ(role.level, 2u);
  EXPECT_EQ(Sorted(devserver::OpenFeatures(role, Now())),
            Sorted({2, 3, 4, 5, 6, 7, 105, 202, 208, 209, 210, 211, 213, 215, 216, 217, 218, 219, 223, 225, 228, 230,
                    231, 308, 310, 311, 358, 382, 383, 601, 604,
                    // friends
                    106,
                    // welfare
                    305, 306, 307, 322, 323, 326, 335, 359, 362, 387, 388, 394, 399, 334, 368, 337, 331, 367,
                    // companions
                    204, 206, 229, 381,
                    // martial arts
                    203, 205, 212, 321, 402,
                    // festival
                    320, 336,
                    // social
                    309, 701,
                    // the feats
                    312,
                    // the theme shop
                    385,
                    // treasures
                    393,
                    // the gathering of heroes
                    398,
                    // the season pass
                    313,
                    // the choose-your-pool lottery
                    364,
                    // the three-day event
                    403,
                    // the board events
                    327, 328, 339,
                    // the dice board and the hero cards
                    396, 109, 110,
                    // the wheel events
                    52, 324, 338, 341,
                    // the immortal celebration
                    342,
                    // the official welfare
                    389,
                    // group buying
                    377}));
}

TEST(FeatureOpeningTest, AFunctionTheClientLacksStaysClosedWhateverTheLevel) {
  StoredRole role;
  role.level = 40;
  for (uint32_t unbuilt : {118u, 302u}) EXPECT_FALSE(devserver::IsFeatureOpen(role, unbuilt, Now())) << unbuilt;
}

TEST(FeatureOpeningTest, TheRotatingLevelsTheHeroRoadAndTheSecretRealmOpenAtTheirLevels) {
  StoredRole role;
  role.createTime = Now();
  role.level = 9;
  for (uint32_t id : {115u, 227u, 112u}) EXPECT_FALSE(devserver::IsFeatureOpen(role, id, Now())) << id;
  role.level = 12;
  for (uint32_t id : {115u, 227u, 112u}) EXPECT_TRUE(devserver::IsFeatureOpen(role, id, Now())) << id;
}

TEST(FeatureOpeningTest, OnlyTheStagesTheProgressListsCanBeStarted) {
  StoredRole role;
  struct Case {
    uint32_t level;
    bool reached;
  };
  // Chapter 101's first stage, its second and third, chapter 102's first; the endless level and the world boss
  // belong to other modes; a level without a row is no stage of the road.
  for (Case c : {Case{1011, true}, Case{1012, false}, Case{1013, false}, Case{1021, false}, Case{2001, true},
                 Case{3001, true}, Case{999999, true}}) {
    EXPECT_EQ(devserver::StageReached(role, c.level), c.reached) << c.level;
  }
  devserver::WinStage(role, 1011);
  EXPECT_TRUE(devserver::StageReached(role, 1011)) << "a won stage can be played again";
  EXPECT_TRUE(devserver::StageReached(role, 1012));
  EXPECT_FALSE(devserver::StageReached(role, 1013));
}

TEST(FeatureOpeningTest, TheTeamBossChaptersOpenAtLevelTwentyFive) {
  StoredRole role;
  role.level = 24;
  EXPECT_FALSE(devserver::IsFeatureOpen(role, 113, Now()));
  role.level = 25;
  EXPECT_TRUE(devserver::IsFeatureOpen(role, 113, Now()));
}

TEST(FeatureOpeningTest, TheShenJiOpenAtLevelFive) {
  StoredRole role;
  role.level = 4;
  EXPECT_FALSE(devserver::IsFeatureOpen(role, 245, Now()));
  role.level = 5;
  EXPECT_TRUE(devserver::IsFeatureOpen(role, 245, Now()));
}

}  // namespace
