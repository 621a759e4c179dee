// The battle's skill offers in the real client in level 1011: offers that arrive together are shown one window at
// a time, level-ups first, and the battle runs on unpaused once the last one is answered.

#include <gtest/gtest.h>

#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/level/LevelMgr.h"
#include "GameLogic/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/battleui/BattleUIHelper.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/skilloffer/BattleLearnSkillCtrl.h"
#include "GameLogic/skilloffer/BattleTurnTableUI.h"
#include "GameLogic/skilloffer/NewLevelUpRandomSkillUI.h"
#include "GameLogic/skilloffer/RandomChestSkillUI.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"
#include "SkillOfferSamples.h"

namespace LumoGame::testing {
namespace {

// A window can still be registered while it is hidden, so being found is not enough: its node must
// exist and be active together with all its parents.
template <class T>
bool Shown() {
  T* window = UISys::Mgr().GetWindow<T>();
  return window != nullptr && window->gameObject() != nullptr && window->gameObject()->ActiveInHierarchy();
}

// Adds up the three kinds of choice window: 0 means none is up, 1 is the normal state during an
// offer, and 2 or more means that windows overlap.
int ShownChoices() {
  return static_cast<int>(Shown<NewLevelUpRandomSkillUI>()) + static_cast<int>(Shown<BattleTurnTableUI>()) +
         static_cast<int>(Shown<RandomChestSkillUI>());
}

class SkillOfferGameTest : public GameTest {
 protected:
  // Goes from login to a running battle. The privacy toggle is ticked before the start button is
  // tapped, and each later stage waits for its result: the home window before the level is
  // requested, the hero's entity before the last 30 frames.
  void EnterLevel() {
    game.Start();
    game.Authenticate("veteran", "veteran");
    game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
    game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
    game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
    LevelNetMsgMgr::Instance().StartLevelReq(1011, 1);
    game.WaitFor([] { return BattleSys::Instance().GetMainPlayerEntity() != nullptr; }, "the hero in level 1011");
    game.Step(30);
  }

  // Waits for the next choice window, checks that it is alone and holds the battle once.
  template <class T>
  void ExpectAlone(const char* what) {
    game.WaitFor([] { return Shown<T>(); }, what);
    EXPECT_EQ(ShownChoices(), 1) << what;
    EXPECT_EQ(BattleSys::Instance().PauseCount(), 1) << what;
  }
};

TEST_F(SkillOfferGameTest, TwoLevelUpsAndTwoChestsAtOnceShowOneWindowAtATimeAndEndUnpaused) {
  EnterLevel();
  // Every random range now gives its minimum, so picks made through this helper are the same on
  // each run.
  BattleUIHelper::SetRandomRange([](int32_t min, int32_t) { return min; });
  const uint64_t role = BattleSys::Instance().RunDatas().GetRunDataByIdx(0).GetRoleID();
  BattleLearnSkillCtrl& queue = BattleSys::Instance().GetLevelMgr().LearnSkillCtrl();
  auto lvA = LevelUpOffer(9001);
  auto lvB = LevelUpOffer(9002);
  auto boxA = BoxOffer(9003, {10});
  auto boxB = BoxOffer(9004, {13});
  // The sample makers leave RoleId unset, so each offer is given the hero's own role before it is
  // queued.
  for (auto* offer : {lvA.get(), lvB.get()}) offer->RoleId = role;
  for (auto* offer : {boxA.get(), boxB.get()}) offer->RoleId = role;
  // The kinds arrive alternately, a chest first, so the queue has to handle both kinds at the same
  // time.
  queue.OnLearnBoxSkillEvent(boxA);
  queue.OnLearnRandomSkillEvent(lvA);
  queue.OnLearnBoxSkillEvent(boxB);
  queue.OnLearnRandomSkillEvent(lvB);

  // The battle's own level-ups may join the queue meanwhile; whatever comes next is answered, one at a time.
  int levelUps = 0;
  int chests = 0;
  // Both conditions are needed: the last offer is on show with nothing waiting behind it, and
  // between two windows an offer can wait with none on show.
  while (queue.IsShowing() || queue.WaitingCount() > 0) {
    game.WaitFor([] { return ShownChoices() > 0; }, "the next choice", 1200);
    EXPECT_EQ(ShownChoices(), 1);
    EXPECT_EQ(BattleSys::Instance().PauseCount(), 1);
    if (Shown<NewLevelUpRandomSkillUI>()) {
      if (++levelUps == 1) game.Screenshot("skilloffer-game-level-up");
      game.Tap("NewLevelUpRandomSkillUI/ChooseNode/m_scroll/Viewport/m_rectContent/m_itemSkill");
      // Without this wait the next turn could find the same window still up and count one level-up
      // twice.
      game.WaitFor([] { return !Shown<NewLevelUpRandomSkillUI>(); }, "the level-up window to hide");
    } else {
      // A chest may show its turntable first and its result after it. The checks that follow prove
      // that the result replaced the turntable and that the pause is still held just once. The
      // chest is counted here, at its result, so it counts once.
      if (Shown<BattleTurnTableUI>())
        game.WaitFor([] { return Shown<RandomChestSkillUI>(); }, "the chest result", 1200);
      EXPECT_EQ(ShownChoices(), 1);
      EXPECT_EQ(BattleSys::Instance().PauseCount(), 1);
      if (++chests == 1) game.Screenshot("skilloffer-game-chest-result");
      game.Tap("RandomChestSkillUI/m_btnClose");
    }
    game.Step(2);
  }
  // The battle may add level-ups of its own, so two is a lower bound; the chests are exactly the
  // two queued above.
  EXPECT_GE(levelUps, 2);
  EXPECT_EQ(chests, 2);
  game.Step(5);
  EXPECT_EQ(ShownChoices(), 0);
  EXPECT_FALSE(queue.IsShowing());
  EXPECT_EQ(queue.WaitingCount(), 0u);
  // Pauses are counted, so one hold left over by any window would show here as a number above
  // zero.
  EXPECT_EQ(BattleSys::Instance().PauseCount(), 0);
  EXPECT_FALSE(BattleSys::Instance().IsPause());
}

}  // namespace
}  // namespace LumoGame::testing
