/*
 * Checks when GuaJiDataMgr raises its red point and that a logout clears what it holds. The
 * manager, the current player and the server clock outlive a single test, so the fixture creates a
 * player for each one and resets all three afterwards. Each red point case sets the player's
 * ExtraStma first, then loads a fetch time against a fixed clock and reads the answer.
 */
#include "GameLogic/homeroad/home/GuaJiDataMgr.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

constexpr uint32_t kInterval = 3600;  // parameter 10 of the sample content
constexpr uint32_t kLeastStma = 20;   // parameter 59

class GuaJiDataMgrTest : public testing::UITest {
 protected:
  GuaJiDataMgrTest() { CreateCurPlayerData(); }
  ~GuaJiDataMgrTest() override {
    GuaJiDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
    TimeUtil::ServerTime = m_time;
    TimeUtil::ServerTimeGreenwich = m_west;
    TimeUtil::lastUpdateSeverTime = m_last;
  }

  // The red point when the last fetch was `ago` seconds before now: the server's clock stands still between the
  // frames a window test steps.
  static bool RedPointAfter(uint32_t ago, uint8_t isOpen) {
    // Far larger than the longest `ago` used, 36000, so the unsigned subtraction below can't wrap.
    constexpr uint32_t kNow = 1'800'000'000;
    TimeUtil::SetServerTime(kNow, 0);
    GuaJiDataMgr::Instance().UpdateGuaJiData({.IsOpen = isOpen, .LastFetchTime = kNow - ago});
    return GuaJiDataMgr::Instance().CheckGuaJiRedPoint();
  }

 private:
  // These initializers run before the constructor's body and before a test moves the clock, so
  // they hold the values the destructor must put back.
  uint64_t m_time = TimeUtil::ServerTime;
  int32_t m_west = TimeUtil::ServerTimeGreenwich;
  double m_last = TimeUtil::lastUpdateSeverTime;
};

TEST_F(GuaJiDataMgrTest, RedPointFollowsTheFetchIntervalThenTheExtraStamina) {
  struct Case {
    uint8_t isOpen;
    uint32_t ago;
    uint32_t extraStma;
    bool red;
  };
  // The closed row meets both other conditions, so only IsOpen can make it false; the last two
  // rows stop at 3599 s, leaving 19 against 20 stamina to decide.
  const Case cases[] = {
      {0, kInterval * 10, kLeastStma, false},  // closed: never
      {1, kInterval, 0, true},                 // the interval has passed
      {1, kInterval - 1, 0, false},
      {1, kInterval - 1, kLeastStma - 1, false},
      {1, kInterval - 1, kLeastStma, true},  // enough extra stamina to exchange
  };
  for (const Case& c : cases) {
    CurPlayerData()->ExtraStma = c.extraStma;
    EXPECT_EQ(RedPointAfter(c.ago, c.isOpen), c.red)
        << "open " << int(c.isOpen) << ", " << c.ago << " s ago, " << c.extraStma << " extra stamina";
  }
}

TEST_F(GuaJiDataMgrTest, AfterLogoutEveryQueryIsFalseUntilNewData) {
  CurPlayerData()->ExtraStma = kLeastStma;
  GuaJiDataMgr::Instance().UpdateGuaJiData({.IsOpen = 1, .LastFetchTime = 0});
  // Shows the data was loaded, so the false answers below come from the logout.
  ASSERT_TRUE(GuaJiDataMgr::Instance().GetGuaJiBtnIsOpen());
  GuaJiDataMgr::Instance().OnRoleLogout();
  DropCurPlayerData();
  EXPECT_FALSE(GuaJiDataMgr::Instance().GetGuaJiBtnIsOpen());
  EXPECT_FALSE(GuaJiDataMgr::Instance().CheckGuaJiRedPoint());
  EXPECT_FALSE(GuaJiDataMgr::Instance().CanExchangeExtraStma());
  EXPECT_EQ(GuaJiDataMgr::Instance().Data(), nullptr);
  // The destructor drops the player data again, so each drop keeps its own create.
  CreateCurPlayerData();
}

}  // namespace
}  // namespace LumoGame
