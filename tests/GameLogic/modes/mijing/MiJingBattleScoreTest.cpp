// The secret realm's running score, monsters left and tips as the battle screen raises them from the field: the
// score follows the hero's kills, the count follows the living enemies, and each boss, elite, rage, great move and
// collectible tips once, the weightiest of a frame alone.

#include <gtest/gtest.h>

#include "BattleCore/kernel/EntityVisual.h"
#include "GameLogic/modes/mijing/MiJingBattleScore.h"
#include "GameLogic/modes/mijing/MiJingScoreRule.h"

namespace LumoGame {
namespace {

using BattleCore::EntityVisualEvent;
using Event = MiJingBattleScore::Event;
using Frame = MiJingBattleScore::Frame;
using Monster = MiJingBattleScore::Monster;
using Events = std::vector<Event>;

// An event is an id and a value, and the expected lists below are compared in order: the score
// change first, then the monsters left, then the tip.
constexpr int32_t kScore = EntityVisualEvent::LEVEL_MIJING_SCORE_CHANGE;
constexpr int32_t kLeft = EntityVisualEvent::LEVEL_MIJING_REMAIN_MONSTER_CNT;
constexpr int32_t kTip = EntityVisualEvent::LEVEL_MIJING_TIPS_CHANGE;

Event TipOf(MiJingTipsType tip) { return {kTip, static_cast<int32_t>(tip)}; }

// The id is what ties a monster to itself from one frame to the next, so the tests reuse an id for
// a monster that stays and take a new one for an arrival.
Monster Grunt(uint32_t id) { return {.actorId = id, .health = 100}; }
// The default health of 1000 is the full mark that the rage checks halve: at 501 nothing is
// raised, at 500 the rage tip comes.
Monster Boss(uint32_t id, int64_t health = 1000, bool casting = false) {
  return {.actorId = id, .boss = true, .casting = casting, .health = health};
}
Monster Elite(uint32_t id) { return {.actorId = id, .elite = true, .health = 300}; }

TEST(MiJingBattleScoreTest, TheScoreAndTheMonstersLeftFollowTheFieldAndChangeOnlyWhenTheyDo) {
  MiJingBattleScore score;
  // A score of 0 raises no event on the first frame; only the count does.
  EXPECT_EQ(score.Update({}), (Events{{kLeft, 0}})) << "the count shows from the first frame, even at 0";
  EXPECT_EQ(score.Update({}), Events{});
  EXPECT_EQ(score.Update({.monsters = {Grunt(1), Grunt(2), Grunt(3)}}), (Events{{kLeft, 3}}));
  // The kills are a running total, not those of one frame: 2 kills make 20 points, and the same
  // total in the next frame adds nothing.
  EXPECT_EQ(score.Update({.kills = 2, .monsters = {Grunt(3)}}), (Events{{kScore, 20}, {kLeft, 1}}));
  EXPECT_EQ(score.Update({.kills = 2, .monsters = {Grunt(3)}}), Events{});
  EXPECT_EQ(score.Score(), 20);

  // The waves are reported out of order on purpose: the result keeps the highest, 3, not the
  // latest.
  score.OnWave(3);
  score.OnWave(2);
  EXPECT_EQ(score.Result().MiJingMaxWave, 3);
  EXPECT_EQ(score.Result().MiJingScore, 20);
  score.Reset();
  EXPECT_EQ(score.Result().MiJingScore, 0) << "a new battle starts from nothing";
  // The count of 0 is raised again, so the reset also forgets which count was last sent, not just
  // the score.
  EXPECT_EQ(score.Update({}), (Events{{kLeft, 0}}));
}

TEST(MiJingBattleScoreTest, TheScoreIsHeldAtTheLargestTheReportCarries) {
  EXPECT_EQ(MiJingScoreOfKills(0), 0);
  EXPECT_EQ(MiJingScoreOfKills(7), 7 * kMiJingPointsPerKill);
  // The division comes first, so the product stays within an int32. At 10 points a kill the cap is
  // 2147483647 / 10 * 10 = 2147483640, still a whole number of kills.
  EXPECT_EQ(MiJingScoreOfKills(UINT64_MAX), INT32_MAX / kMiJingPointsPerKill * kMiJingPointsPerKill);
  EXPECT_GT(MiJingScoreOfKills(UINT64_MAX), 0);
}

TEST(MiJingBattleScoreTest, EachKindOfTipShowsOnceWhenItsMomentComes) {
  MiJingBattleScore score;
  score.Update({.monsters = {Grunt(1)}});
  // The count goes from 1 to 2 here and raises its own event, so only the last event is compared.
  EXPECT_EQ(score.Update({.monsters = {Grunt(1), Elite(2)}}).back(), TipOf(MiJingTipsType::ShowEliteTipsType));
  EXPECT_EQ(score.Update({.monsters = {Grunt(1), Elite(2)}}), Events{}) << "an elite tips as it arrives only";
  // The boss comes as the grunt goes, so the count stays at 2 and the tip stands alone.
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9)}}), (Events{TipOf(MiJingTipsType::ShowBossTipsType)}));
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9, 501)}}), Events{});
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9, 500)}}),
            (Events{TipOf(MiJingTipsType::ShowBossFuriousTipsType)}))
      << "a boss rages at half its health";
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9, 100)}}), Events{}) << "and only once";
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9, 100, true)}}),
            (Events{TipOf(MiJingTipsType::ShowZhaoShiTipsType)}));
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9, 100, true)}}), Events{}) << "one tip a cast";
  // The frame without a cast re-arms the move tip, so the next cast tips again.
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9, 100)}}), Events{});
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9, 100, true)}}),
            (Events{TipOf(MiJingTipsType::ShowZhaoShiTipsType)}));
  // The cast ends in the same frame, which leaves the collectibles, up from 0 to 2, as the one
  // thing to tip.
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9, 100)}, .collectItems = 2}),
            (Events{TipOf(MiJingTipsType::ShowCollectItemTipsType)}));
  EXPECT_EQ(score.Update({.monsters = {Elite(2), Boss(9, 100)}, .collectItems = 1}), Events{}) << "one picked up";
}

TEST(MiJingBattleScoreTest, OfTheTipsOfOneFrameOnlyTheWeightiestShows) {
  MiJingBattleScore score;
  score.Update({.monsters = {Boss(9)}});
  // Five tips compete here: boss 9 is under half its health and casting, elite 2 and boss 10
  // arrive, and a collectible appears.
  const Events events = score.Update({.monsters = {Boss(9, 400, true), Elite(2), Boss(10)}, .collectItems = 1});
  EXPECT_EQ(events, (Events{{kLeft, 3}, TipOf(MiJingTipsType::ShowBossTipsType)}));
  // The tips that lost are used up, not queued: the same field a frame later raises nothing.
  EXPECT_EQ(score.Update({.monsters = {Boss(9, 400, true), Elite(2), Boss(10)}, .collectItems = 1}), Events{})
      << "the rage and the move gave way to the new boss";
}

}  // namespace
}  // namespace LumoGame
