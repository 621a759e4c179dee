// A role's treasures, forms and waiting activations stay with it: the veteran, fighting in a form and with an
// activation still queued, logs out, and a new role logs in to none of it; its own first activation opens its own
// treasure.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "../costume/RolePage.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/treasure/FaBaoData.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewNetMgr.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewActiveUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kVeteranUin = 10001;
constexpr int32_t kWorld = 1;
constexpr uint32_t kGolem = 1, kOldTreasure = 1, kBellTreasure = 7641, kMirrorTreasure = 7642;

template <class T>
T* Opened() {
  return UISys::Mgr().GetWindow<T>();
}

devserver::StoredRole StoredRoleOf(Game& game, uint32_t uin) {
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(uin, kWorld);
  if (!role) throw std::runtime_error("no stored role for " + std::to_string(uin));
  return *role;
}

TEST_F(GameTest, TheNextRoleSeesNoneOfTheFirstRolesTreasuresFormsOrQueuedActivations) {
  game.Start();
  devserver::StoredRole veteran = StoredRoleOf(game, kVeteranUin);
  veteran.forms.push_back({.type = kGolem, .worn = true});
  veteran.formFight = {kGolem};
  veteran.treasures.worn = {kOldTreasure};
  game.Server().Accounts().UpdateRole(kVeteranUin, veteran);
  LoginVeteran(game);
  game.WaitFor([] { return FaBaoNewDataMgr::Instance().GetFaBaoNewData(kBellTreasure) != nullptr; },
               "the veteran's bell");
  game.WaitFor(
      [] {
        const BianShenInfo* golem = CurPlayerData()->BianShenData().GetBianShenInfo(kGolem);
        return golem != nullptr && golem->IsActive();
      },
      "the veteran's golem");
  EXPECT_EQ(FaBaoNewDataMgr::Instance().XunBaoEnsureCount(), 8);
  EXPECT_EQ(CurPlayerData()->FaBaoData().GetFightingFaBaoIDLeft(), kOldTreasure);
  // As a push that activated two treasures leaves the second waiting for the first one's window to close.
  FaBaoNewDataMgr::Instance().ActiveFaBaoIdList.push_back(kBellTreasure);

  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PersonSettingUI>(); }, "the settings window");
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainLoginUI>(); }, "the login window");

  // The login window signs the remembered account in again and shows the notice; the other account is typed in
  // after switching.
  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnSwitchAccount");
  game.LoginAs("newcomer", "fresh-snow", "Loopback", "Ren");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the new role's home window");
  game.Step(30);
  const FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  EXPECT_EQ(data.GetFaBaoNewData(kBellTreasure), nullptr);
  EXPECT_EQ(data.GetFaBaoNewData(kMirrorTreasure), nullptr);
  EXPECT_FALSE(data.IsBattle(kBellTreasure));
  EXPECT_TRUE(data.FaBaoNewRecordList().empty());
  const uint32_t uin = DataCenterSys::Instance().CurrAccount().m_uin;
  devserver::StoredRole newcomer = StoredRoleOf(game, uin);
  EXPECT_EQ(data.XunBaoEnsureCount(), static_cast<int32_t>(newcomer.treasures.ensureCount));
  EXPECT_TRUE(data.ActiveFaBaoIdList.empty());
  const BianShenInfo* golem = CurPlayerData()->BianShenData().GetBianShenInfo(kGolem);
  EXPECT_TRUE(golem == nullptr || !golem->IsActive());
  EXPECT_EQ(CurPlayerData()->BianShenData().GetFightingBianShenNum(), 0);
  EXPECT_EQ(CurPlayerData()->FaBaoData().GetFightingFaBaoIDLeft(), 0u);
  EXPECT_EQ(Opened<FaBaoNewActiveUI>(), nullptr);

  // The new role gathers the mirror's chips; its activation shows the mirror, not the veteran's waiting bell.
  newcomer = StoredRoleOf(game, uin);
  newcomer.treasures.list.push_back({.id = kMirrorTreasure, .chips = 8});
  game.Server().Accounts().UpdateRole(uin, newcomer);
  FaBaoNewNetMgr::Instance().FaBaoNewActiveReq(kMirrorTreasure);
  game.WaitFor([] { return Opened<FaBaoNewActiveUI>() != nullptr; }, "the activation window");
  EXPECT_EQ(Opened<FaBaoNewActiveUI>()->CurFaBaoId(), kMirrorTreasure);
  game.Step(10);
  game.Screenshot("treasure-game-next-role");
  game.Tap("FaBaoNewActiveUI/m_btnMask");
  game.WaitFor([] { return Opened<FaBaoNewActiveUI>() == nullptr; }, "the activation window closed");
  game.Step(20);
  EXPECT_EQ(Opened<FaBaoNewActiveUI>(), nullptr);
}

}  // namespace
}  // namespace LumoGame::testing
