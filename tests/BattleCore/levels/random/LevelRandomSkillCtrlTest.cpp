/*
 * Runs the random skill offers of a test battle from request to pick, over small pools whose
 * possible draws are known. A trigger either sends an event, which lands in skillEvents, or waits
 * in the player's queue while an earlier offer is pending. The tests answer an event with its GID
 * through the controller's Check methods, which free the player for the next request. The draws
 * are random, so the checks rest on what holds for any draw: counts, distinct ids, membership and
 * sums of levels.
 */
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../LevelTestSupport.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"

namespace BattleCore::test {
namespace {

constexpr uint32_t kLevel = 9110;        // pool 10, supply pool 11
constexpr uint32_t kSuperLevel = 9111;   // pool 14: three super weapons and two plain skills
constexpr uint32_t kCyclicLevel = 9112;  // pool 12 with one skill, supply pool 13 with the same, not a supply skill
constexpr uint32_t kEmptyLevel = 9113;

RandomSkillConfig Pool(uint32_t pool, int32_t libId, int32_t weight = 10) {
  return RandomSkillConfig{.RandomSkiilPoolID = pool, .RandomSkillLibraryId = libId, .LevelUpRandomWeight = weight};
}

RandomSkillLibraryConfig Lib(uint32_t id, int32_t level, uint8_t type = 1, int32_t super = 0, uint8_t max = 0) {
  return RandomSkillLibraryConfig{
      .ID = id, .Level = level, .IsMaxLevel = max, .ClasifyType = type, .IsSuperWeapon = super};
}

// Skill 1 is the only one with more than one level, which the box and start roll tests rely on.
// Skill 6 alone has type 3 and stands in the supply pool; 7 to 9 are the super weapons. Each pool
// row keeps the default weight of 10, so weight favours no skill.
const bool kRows =
    AddLevelRows(
        std::vector{LevelBaseConfig{.LevelID = kLevel, .RandomSkiilPoolID = 10, .RandomSupplySkiilPoolID = 11},
                    LevelBaseConfig{.LevelID = kSuperLevel, .RandomSkiilPoolID = 14},
                    LevelBaseConfig{.LevelID = kCyclicLevel, .RandomSkiilPoolID = 12, .RandomSupplySkiilPoolID = 13},
                    LevelBaseConfig{.LevelID = kEmptyLevel}}) &&
    AddLevelRows(std::vector{Pool(10, 1), Pool(10, 2), Pool(10, 3), Pool(10, 4), Pool(10, 5), Pool(11, 6), Pool(12, 1),
                             Pool(13, 1), Pool(14, 7), Pool(14, 8), Pool(14, 9), Pool(14, 1), Pool(14, 2)}) &&
    AddLevelRows(std::vector{Lib(1, 1), Lib(1, 2), Lib(1, 3, 1, 0, 1), Lib(2, 1), Lib(3, 1), Lib(4, 1), Lib(5, 1),
                             Lib(6, 1, 3), Lib(7, 1, 1, 1), Lib(8, 1, 1, 1), Lib(9, 1, 1, 1)});

// The cast is unchecked, so the caller must know which event it holds. The reference points into
// the shared object, not into skillEvents, and so stays good when that list grows, as long as an
// entry still owns the object.
const LevelEventParam& Offer(const VisualEventParam& param) {
  return static_cast<const LevelEventParam&>(*std::get<std::shared_ptr<const VisualParamObject>>(param));
}

const LevelBoxEventParam& Box(const VisualEventParam& param) {
  return static_cast<const LevelBoxEventParam&>(*std::get<std::shared_ptr<const VisualParamObject>>(param));
}

// Puts one shared record in both the map and the list, so a level changed through one is seen
// through the other. Call it once per id: a second call would replace the map's record but leave
// the first in the list.
void Hold(PlayerEntity& player, uint32_t id, int32_t level) {
  auto data =
      std::make_shared<RandomSkillData>(RandomSkillData{.m_randomSkillId = id, .m_level = level, .m_clasifyType = 1});
  RandomSkillCmpt& skills = *player.GetRandomSkillCmpt();
  skills.m_learnSkills[id] = data;
  skills.m_learnSkillsList.push_back(data);
}

TEST(LevelRandomSkillCtrlTest, ALevelUpOffersThreeSkillsAndIsResentUntilPicked) {
  LevelTestBattle h(kLevel);
  h.logic->TriggerRandomSkillEvent(100);
  ASSERT_EQ(h.logic->skillEvents.size(), 1u);
  EXPECT_EQ(h.logic->skillEvents[0].first, LEVEL_START_LEVEL_EVENT);
  const LevelEventParam& offer = Offer(h.logic->skillEvents[0].second);
  EXPECT_EQ(offer.GID, 1u);
  EXPECT_EQ(offer.RoleId, 100u);
  EXPECT_EQ(offer.skillCount, 3);
  EXPECT_EQ(offer.canLearnNum, 1u);
  EXPECT_EQ(std::set<int32_t>(offer.SkillList.begin(), offer.SkillList.end()).size(), 3u);
  // Sent at time 0: not again within one second, but on the first frame past it.
  h.Step(30);
  EXPECT_LE(h.context->time, FP::One);
  EXPECT_EQ(h.logic->skillEvents.size(), 1u);
  h.Step();
  ASSERT_EQ(h.logic->skillEvents.size(), 2u);
  // The same address means that the resend carries the pending offer itself; nothing is drawn
  // again and the GID stays 1.
  EXPECT_EQ(&Offer(h.logic->skillEvents[1].second), &offer);
  // A pick outside the offer is refused and keeps it pending; the right one clears it.
  const int32_t outside = *std::find_if(std::begin({1, 2, 3, 4, 5}), std::end({1, 2, 3, 4, 5}), [&](int32_t id) {
    return std::find(offer.SkillList.begin(), offer.SkillList.end(), id) == offer.SkillList.end();
  });
  LevelRandomSkillCtrl& ctrl = *h.logic->random;
  // The first call has the right GID but a skill that was not offered, the second an offered skill
  // under a GID that is not pending. Both parts must match.
  EXPECT_FALSE(ctrl.CheckSkillEvent(100, 1, outside, true));
  EXPECT_FALSE(ctrl.CheckSkillEvent(100, 9, offer.SkillList[0], true));
  EXPECT_TRUE(ctrl.GetPlayerRandomSkillData(100).IsPlayerWaitingLearn());
  EXPECT_TRUE(ctrl.CheckSkillEvent(100, 1, offer.SkillList[1], true));
  EXPECT_FALSE(ctrl.GetPlayerRandomSkillData(100).IsPlayerWaitingLearn());
  // Sixty steps outlast the resend wait, which 31 steps were enough to pass above.
  h.Step(60);
  EXPECT_EQ(h.logic->skillEvents.size(), 2u);  // nothing pending, nothing resent
}

TEST(LevelRandomSkillCtrlTest, RequestsQueueBehindThePendingOfferAndReRollsJumpTheQueue) {
  LevelTestBattle h(kLevel);
  LevelRandomSkillCtrl& ctrl = *h.logic->random;
  h.logic->TriggerRandomSkillEvent(100);
  // The level-up offer is still pending, so the box is queued and no second event goes out.
  h.logic->TriggerBoxRandomSkillEvent(100, 2);
  ASSERT_EQ(h.logic->skillEvents.size(), 1u);
  // A re-roll takes the offer back; the new offer comes at once, ahead of the queued box.
  ASSERT_TRUE(ctrl.CheckReRandomSkillEvent(100, 1));
  // The first re-roll took GID 1 back, so the same GID no longer names a pending offer and cannot
  // be re-rolled twice.
  EXPECT_FALSE(ctrl.CheckReRandomSkillEvent(100, 1));
  h.logic->TriggerRandomSkillEvent(100);
  ASSERT_EQ(h.logic->skillEvents.size(), 2u);
  const LevelEventParam& second = Offer(h.logic->skillEvents[1].second);
  EXPECT_EQ(second.GID, 2u);
  ASSERT_TRUE(ctrl.CheckSkillEvent(100, 2, second.SkillList[0], true));
  // No frame is stepped here: the pick and this call are enough to get the waiting box sent.
  ctrl.CheckWaitingList(100);
  ASSERT_EQ(h.logic->skillEvents.size(), 3u);
  EXPECT_EQ(h.logic->skillEvents[2].first, LEVEL_PLAYER_LEARN_BOX_SKILL);
  const LevelBoxEventParam& box = Box(h.logic->skillEvents[2].second);
  // The box was queued before the re-rolled offer was made, yet that offer got 2 and the box 3, so
  // a GID is given when a request is sent, not when it is queued.
  EXPECT_EQ(box.GID, 3u);
  EXPECT_EQ(box.WillLearnSkillList.size(), 2u);
  std::vector<int32_t> learnt;
  // GID 2 belongs to the offer already picked and must be refused. The call with 3 hands back the
  // box's skills in the order the event listed them.
  EXPECT_FALSE(ctrl.CheckBoxSkillEvent(100, 2, true, learnt));
  EXPECT_TRUE(ctrl.CheckBoxSkillEvent(100, 3, true, learnt));
  EXPECT_EQ(learnt, box.WillLearnSkillList);
}

TEST(LevelRandomSkillCtrlTest, ABoxRaisesHeldSkillsAndListsAnIdOncePerLevel) {
  LevelTestBattle h(kLevel);
  // Held at level 1 of 3, so it has room to rise. This must come before the trigger, which draws
  // the box at once.
  Hold(*h.logic->players[0], 1, 1);
  h.logic->TriggerBoxRandomSkillEvent(100, 2);
  ASSERT_EQ(h.logic->skillEvents.size(), 1u);
  // Skill 1 is the only held skill that can rise (to 2), so the learned phase takes it once; the library phase
  // lists one more, which may be skill 1 again at level 3.
  const LevelBoxEventParam& box = Box(h.logic->skillEvents[0].second);
  // Two levels were asked for, so there are two entries even if both are skill 1: the first stands
  // for level 2, the second for level 3.
  ASSERT_EQ(box.WillLearnSkillList.size(), 2u);
  EXPECT_EQ(box.WillLearnSkillList[0], 1);
}

TEST(LevelRandomSkillCtrlTest, SuperWeaponsComeFirst) {
  LevelTestBattle h(kSuperLevel);
  h.logic->TriggerRandomSkillEvent(100);
  const LevelEventParam& offer = Offer(h.logic->skillEvents.at(0).second);
  ASSERT_EQ(offer.SkillList.size(), 3u);
  // Skills 1 and 2 are in the pool at the same weight, but the three super weapons fill the three
  // places before either gets a turn.
  for (int32_t id : offer.SkillList) EXPECT_GE(id, 7);
}

TEST(LevelRandomSkillCtrlTest, AFillThatCannotCompleteStopsAndEmptyPoolsOfferNothing) {
  LevelTestBattle cyclic(kCyclicLevel);
  cyclic.logic->TriggerRandomSkillEvent(100);
  // Both pools hold only skill 1, so the second and third places can never be filled with a new
  // id. The fill must give up and send the one skill it has rather than go on drawing.
  EXPECT_EQ(Offer(cyclic.logic->skillEvents.at(0).second).SkillList, (std::vector<int32_t>{1}));
  LevelTestBattle empty(kEmptyLevel);
  empty.logic->TriggerRandomSkillEvent(100);
  const LevelEventParam& offer = Offer(empty.logic->skillEvents.at(0).second);
  EXPECT_TRUE(offer.SkillList.empty());
  EXPECT_EQ(offer.skillCount, 0);
  // An offer without skills is still sent and still counts as pending, so later requests would
  // queue behind it.
  EXPECT_TRUE(empty.logic->random->GetPlayerRandomSkillData(100).IsPlayerWaitingLearn());
}

TEST(LevelRandomSkillCtrlTest, TheStartRollHoldsTheAttackSkillAndTheDrawnSkills) {
  LevelTestBattle h(kLevel);
  // Set before the roll, which reads it to make the first entry.
  h.logic->players[0]->m_curAttackSkillId = 1;
  BattleRollSkillEventParam roll =
      h.logic->random->SpecialLevelRandomSkillParam(100, 2, &LevelRandomSkillCtrl::Weight, false);
  EXPECT_EQ(roll.RollSkillEventGID, 1u);
  ASSERT_FALSE(roll.SkillList.empty());
  EXPECT_EQ(roll.SkillList[0].SkillID, 1);  // entered first; raised in place when drawn
  int32_t levels = 0;
  for (const LevelBoxSkillData& skill : roll.SkillList) levels += skill.SkillLv;
  // The sum is the same whatever is drawn: skills 2 and 4 give three entries at level 1, while
  // skill 1 drawn twice gives a single entry at level 3.
  EXPECT_EQ(levels, 3);  // the attack skill at 1 and two levels drawn
}

}  // namespace
}  // namespace BattleCore::test
