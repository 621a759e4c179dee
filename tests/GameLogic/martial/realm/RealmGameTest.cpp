// The realm by taps, against the development server: the veteran opens it from the role page, practises until the
// tribulation is ready, fills the chance with breakthrough items and passes; the stored role agrees at each step.
// Logging out leaves nothing of the veteran's realm.

#include <gtest/gtest.h>

#include <optional>

#include "GameLogic/combat/battleresult/FightChangeUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/realm/RefineSoulInfuseWidget.h"
#include "GameLogic/martial/realm/RefineSoulThroughWidget.h"
#include "GameLogic/martial/realm/RefineSoulUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/res/Realm.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;
constexpr uint32_t kTalisman = 13301;
constexpr const char* kInfuse = "RefineSoulUI/m_rectParent/m_itemXiuLianRoot/";

devserver::StoredRealm StoredRealm(Game& game) {
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  return role ? role->realm : devserver::StoredRealm{};
}

const RefineSoulData& Realm() { return RefineSoulDataMgr::Instance().Data(); }

TEST_F(GameTest, TheRealmIsPractisedAndItsTribulationPassedByTaps) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The login's last answers and pushes may still be on their way on a loaded machine.
  game.WaitForServer([] { return Realm().Level == 2; }, "the veteran's realm");
  game.TapText("Role");
  game.Step(30);
  game.TapStripButton("Realm");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<RefineSoulUI>(); }, "the realm window");
  game.Step(20);
  game.Screenshot("realm-game-refining");

  // One practice pays the level's cost; the server's experience is what the window shows.
  game.Tap(std::string(kInfuse) + "m_goXiuLian/m_btnInfuse");
  game.WaitFor([] { return Realm().XiuWei == 585; }, "one practice paid");
  EXPECT_EQ(StoredRealm(game).exp, Realm().Exp);
  EXPECT_EQ(StoredRealm(game).state, Realm().StateId);

  for (int i = 0; i < 5 && !Realm().ThroughReady(); ++i) {
    const uint32_t before = Realm().XiuWei;
    game.Tap(std::string(kInfuse) + "m_goXiuLian/m_btnInfuseX10");
    game.WaitFor([&] { return Realm().XiuWei != before; }, "ten practices");
    game.Step(5);
  }
  ASSERT_TRUE(Realm().ThroughReady());
  ASSERT_EQ(Realm().Level, 3u);
  game.Step(10);
  game.Tap(std::string(kInfuse) + "m_goDuJie/m_btnToDuJie");
  game.Step(10);
  game.Tap("RefineSoulUI/m_rectParent/m_itemDuJieRoot/m_rectLayout/fill/m_btnAutoAdd");
  game.Step(5);
  game.Screenshot("realm-game-tribulation");
  // The practices' power banner has had its time.
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<FightChangeUI>(); }, "the practices' banner gone", 600);
  const uint32_t powerBefore = CurPlayerData()->FightVal;
  game.Tap("RefineSoulUI/m_rectParent/m_itemDuJieRoot/m_rectLayout/btns/m_btnStart");
  game.WaitFor([] { return Realm().Level == 4; }, "the tribulation passed");
  EXPECT_EQ(StoredRealm(game).level, 4u);
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kTalisman) == 7; }, "three talismans spent");
  // The new power has come with the outcome, and waits under the thunder until the outcome shows.
  game.WaitFor([&] { return CurPlayerData()->FightVal > powerBefore; }, "the new power");
  game.Step(10);
  ASSERT_FALSE(UISys::Mgr().GetWindow<RefineSoulUI>()->Result()->Visible());
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<FightChangeUI>()) << "the new power shows before the outcome";
  game.Screenshot("realm-game-thunder");
  game.WaitFor([] { return UISys::Mgr().GetWindow<RefineSoulUI>()->Result()->Visible(); }, "the result lines", 900);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<FightChangeUI>(); }, "the new power with the outcome");
  game.Step(20);
  game.Screenshot("realm-game-result-power");
  game.Step(80);
  game.Screenshot("realm-game-result");
  game.Tap("RefineSoulUI/m_rectParent/m_itemResultRoot/m_btnLeave");
  game.Step(10);
  EXPECT_TRUE(UISys::Mgr().GetWindow<RefineSoulUI>()->Infuse()->Visible());

  game.Tap("RefineSoulUI/m_rectParent/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<RefineSoulUI>(); }, "the realm window closed");
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PersonSettingUI>(); }, "the settings window");
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return CurPlayerData() == nullptr; }, "the logout");
  EXPECT_EQ(Realm().ExpCfg, nullptr);
  EXPECT_EQ(Realm().Level, 0u);
  EXPECT_FALSE(RefineSoulDataMgr::Instance().ShowExpUpEffect());
}

}  // namespace
}  // namespace LumoGame::testing
