// A second role after a logout, by taps against the development server: the veteran holds ShenJi, formations, a
// realm of level 2, a mount with learnt skills, a worn wing and, as a sect member, encounters; its twin on another
// account holds the same role without them. Once the veteran has logged out and the twin logged in, the ShenJi
// window shows the twin's own total, and no formation, volume, chip, realm level, mount skill, wing or encounter
// of the veteran is left.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiMainUI.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/net/ShenJi.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;
constexpr uint32_t kCraneWing = 1;
constexpr const char* kPower = "ShenJiMainUI/m_tfLayout/TopLayout/FightNode/m_textPower";
constexpr const char* kPrivacy = "MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy";

// The veteran joins the first sect, where its encounters wait.
void MakeVeteranAMember(devserver::AccountStore& accounts) {
  std::optional<devserver::StoredRole> veteran = accounts.RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(veteran.has_value());
  veteran->sect.menPaiId = 1;
  veteran->sect.office = 1;
  accounts.UpdateRole(kVeteranUin, *veteran);
}

// The veteran's role on a new account, without its ShenJi, formations, volumes, chips, realm, mount, wing and sect;
// the ShenJi of its level unlock afresh. Answers the twin's ShenJi total.
uint32_t MakeTwin(devserver::AccountStore& accounts) {
  const std::optional<devserver::Session> session = accounts.Authenticate("twin", "twin-path");
  EXPECT_TRUE(session.has_value());
  if (!session) return 0;
  const std::optional<devserver::StoredRole> made = accounts.CreateRole(session->uin, kWorld, "Twin Blade", 1);
  EXPECT_TRUE(made.has_value());
  if (!made) return 0;
  devserver::StoredRole twin = *accounts.RoleOf(kVeteranUin, kWorld);
  twin.roleId = made->roleId;
  twin.name = made->name;
  twin.shenJi = {};
  twin.formations.clear();
  twin.volumes.clear();
  twin.volumeChips = 0;
  twin.realm = {};
  twin.mount = {};
  twin.wing = {};
  twin.sect = {};
  accounts.UpdateRole(session->uin, twin);
  return devserver::ShenJiData(twin).FightVal;
}

void EnterHome(Game& game) {
  // The agreement stays accepted after a logout; a second tap would withdraw it.
  const engine::Node& toggle = UISys::Mgr().GetWindow<MainLoginUI>()->Require("m_toggleUserPrivacy");
  if (!toggle.GetComponent<engine::ui::Toggle>()->IsOn()) game.Tap(kPrivacy);
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(60);
}

void OpenShenJi(Game& game) {
  game.TapText("Role");
  game.Step(30);
  game.TapStripButton("War machines");
  game.WaitFor([] { return UISys::Mgr().GetWindow<ShenJiMainUI>() != nullptr; }, "the ShenJi window");
  game.Step(20);
}

TEST_F(GameTest, TheNextRoleSeesNoneOfTheFirstRolesShenJiFormationsRealmMountWingOrEncounters) {
  game.Start();
  MakeVeteranAMember(game.Server().Accounts());
  const uint32_t twinTotal = MakeTwin(game.Server().Accounts());
  ASSERT_NE(twinTotal, 1050u) << "the twin's ShenJi must differ from the veteran's";

  game.Authenticate("veteran", "veteran");
  EnterHome(game);
  ASSERT_NE(ZhenFaDataMgr::Instance().GetZhenFaData(kCraneWing), nullptr);
  ASSERT_EQ(RefineSoulDataMgr::Instance().Data().Level, 2u);
  ASSERT_GT(HorseSys::Instance().GetDataMgr().GetSkillDic().Size(), 0u);
  ASSERT_TRUE(WingDataMgr::Instance().IsWearWing());
  game.WaitFor([] { return MenPaiDataMgr::Instance().CheckMenPaiEncouterEntrence(); }, "the veteran's encounters");
  OpenShenJi(game);
  game.WaitForText(kPower, "1050");
  game.Tap("ShenJiMainUI/m_tfLayout/m_btnClose");
  game.WaitFor([] { return UISys::Mgr().GetWindow<ShenJiMainUI>() == nullptr; }, "the ShenJi window closed");

  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return UISys::Mgr().GetWindow<PersonSettingUI>() != nullptr; }, "the settings window");
  game.Step(5);
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return UISys::Mgr().GetWindow<MainLoginUI>() != nullptr; }, "the login window");
  // The login shows its notice again, and its key button offers another account.
  game.CloseLoginTexts();
  game.Step(10);
  game.Tap("MainLoginUI/m_rectContainer/m_btnSwitchAccount");
  game.Step(30);
  // The form keeps the last account's name and password, which the player clears before typing the next.
  for (const char* field : {"m_inputUser", "m_inputPwd"})
    UISys::Mgr().GetWindow<MainLoginUI>()->Require(field).GetComponent<engine::ui::InputField>()->SetText("");
  game.Authenticate("twin", "twin-path");
  EnterHome(game);
  ASSERT_EQ(CurPlayerData()->roleName, "Twin Blade");
  OpenShenJi(game);
  game.WaitForText(kPower, std::to_string(twinTotal));
  EXPECT_EQ(ShenJiDataMgr::Instance().TotalFightVal(), twinTotal);
  game.Screenshot("another-role-shenji");
  EXPECT_TRUE(ZhenFaDataMgr::Instance().ZhenFaList().empty());
  EXPECT_TRUE(ZhenFaDataMgr::Instance().VolumeList().empty());
  EXPECT_EQ(ZhenFaDataMgr::Instance().VolumeChip(), 0u);
  EXPECT_EQ(RefineSoulDataMgr::Instance().Data().Level, 1u);
  EXPECT_EQ(RefineSoulDataMgr::Instance().Data().Exp, 0u);
  EXPECT_FALSE(RefineSoulDataMgr::Instance().ShowExpUpEffect());
  EXPECT_EQ(HorseSys::Instance().GetDataMgr().GetSkillDic().Size(), 0u);
  EXPECT_EQ(HorseSys::Instance().GetDataMgr().GetHorseLv(), 0u);
  EXPECT_EQ(WingDataMgr::Instance().CurWingLevel(), 0u);
  EXPECT_FALSE(WingDataMgr::Instance().IsWearWing());
  EXPECT_FALSE(MenPaiDataMgr::Instance().CheckMenPaiEncouterEntrence());
  EXPECT_FALSE(MenPaiDataMgr::Instance().GetUnFinishEncouterList().has_value());
}

}  // namespace
}  // namespace LumoGame::testing
