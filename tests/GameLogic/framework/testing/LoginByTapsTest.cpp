// The login road as a player walks it, by taps alone, in the real client against the development server.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/login/Tip_NetDisconn.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/ActivityReturnDiamond.h"
#include "GameProto/net/ActivitySnatchTreasure.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Costume.h"
#include "GameProto/net/Equip.h"
#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/net/MartialArt.h"
#include "GameProto/net/Talent.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/FuncParamIds.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kWorld = "Loopback";
constexpr const char* kServerName = "MainLoginUI/m_rectContainer/m_btnSelectSrv/m_textSrvName";
constexpr const char* kAccountField = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/m_inputUser";
constexpr const char* kPasswordField = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/m_inputPwd";

TEST_F(GameTest, ANewPlayerLogsInByTapsAndASecondStartRemembersTheAccountAndWorld) {
  game.Start();
  game.Screenshot("game-login-account");
  game.Authenticate("wanderer", "jade-path");
  game.Screenshot("game-login-main");
  game.ChooseWorld(kWorld);
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitForNode("InputRoleNameUI/m_rectContainer/m_inputName");
  game.Screenshot("game-login-create-role");
  // The window offers a random name from the server; a tap on the dice offers the next one.
  game.WaitForText("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue", "Lin Feng");
  game.Tap("InputRoleNameUI/m_rectContainer/m_btnRandomName");
  game.WaitForText("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue", "Zhao Yun");
  game.TapText("Create");
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
  game.Step(60);
  game.Screenshot("game-login-loaded");
  ASSERT_NE(CurPlayerData(), nullptr);
  EXPECT_EQ(CurPlayerData()->roleName, "Zhao Yun");
  EXPECT_TRUE(GameClient::Instance().IsEntered());

  EXPECT_TRUE(game.RunSecondStart("GameTest.SecondStartOfTheWanderer"));
}

// Run by the test above in a process of its own, on the first start's folder.
TEST_F(GameTest, SecondStartOfTheWanderer) {
  if (Game::InheritedFolder().empty()) GTEST_SKIP() << "only as the second start of another test";
  game.Start();
  // No secret service keeps the password on this machine, so the account panel opens again, filled in, and
  // nothing is sent: no refusal of an empty password shows.
  game.WaitForNode(kAccountField);
  const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < settled) game.Step();
  EXPECT_EQ(UISys::Mgr().GetUIWindowByType("TipUI"), nullptr) << "a tip at the start";
  EXPECT_FALSE(game.Shown(kServerName));
  EXPECT_EQ(game.Text(std::string(kAccountField) + "/m_textValue"), "wanderer");
  EXPECT_EQ(game.Text(std::string(kPasswordField) + "/m_textValue"), "");
  // The account is filled in already: typing it again would make it "wandererwanderer", a new account.
  game.Type(kPasswordField, "jade-path");
  game.Tap("MainLoginUI/m_rectContainer/m_itemSwitchActFrame/m_btnLogin");
  game.WaitForText(kServerName, kWorld);
  game.CloseLoginTexts();
  game.Screenshot("game-login-second-start");
  const AuthAccountObject* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  ASSERT_NE(account, nullptr);
  auto stored = game.Server().Accounts().Account(account->uin);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->name, "wanderer");
  ASSERT_EQ(stored->roles.size(), 1u);
  EXPECT_EQ(stored->roles[0].name, "Zhao Yun");
}

// An empty field is refused before anything is sent, by the form's button and by the start button alike, and the
// service's refusal shows its own text.
TEST_F(GameTest, TheAccountFormRefusesAnEmptyPasswordAndAWrongOneWithTheirOwnTexts) {
  game.Start();
  const std::string panel = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/";
  game.Type(kAccountField, "   ");
  game.Tap(panel + "m_btnLogin");
  game.WaitFor([] { return TipShows("Please enter an account name."); }, "a name of spaces refused");
  game.Type(kAccountField, "veteran");  // the spaces typed before it are trimmed away
  game.Tap(panel + "m_btnLogin");
  game.WaitFor([] { return TipShows("Please enter the password."); }, "the empty password's refusal");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("TipUI") == nullptr; }, "the tip to go");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return TipShows("Please enter the password."); }, "the start button's refusal");
  game.Type(kPasswordField, "not-the-one");
  game.Tap(panel + "m_btnLogin");
  game.WaitForServer([] { return TipShows("No account has that name and password."); }, "the wrong one's refusal");
  game.Step(5);
  game.Screenshot("game-login-wrong-password");  // a long tip, broken between words
  EXPECT_FALSE(game.Shown(kServerName));
  EXPECT_TRUE(game.Shown(std::string(panel) + "m_btnLogin"));
  game.Type(kAccountField, std::string(152, 'n'));  // after the trimmed name
  const engine::Node* field =
      UISys::Mgr().GetWindow<MainLoginUI>()->Lookup("m_rectContainer/m_itemSwitchActFrame/m_inputUser");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetComponent<engine::ui::InputField>()->GetText(), "veteran" + std::string(25, 'n'))
      << "the field takes the longest name only";
}

// An account name that would not show as typed (a zero-width space inside it) is refused by the form with its own
// text, before the service is asked.
TEST_F(GameTest, TheAccountFormRefusesANameThatIsNotCleanText) {
  game.Start();
  game.Type(kAccountField, "Kai\u200bLee");
  game.Type(kPasswordField, "jade-path");
  game.Tap("MainLoginUI/m_rectContainer/m_itemSwitchActFrame/m_btnLogin");
  game.WaitFor([] { return TipShows("An account name holds letters, digits and signs only, on one line."); },
               "the unclean name's refusal");
  game.Step(30);
  EXPECT_EQ(DataCenterSys::Instance().AuthMgr().CurrAuthAccount(), nullptr) << "the service was not asked";
}

// The web edition's world is listed, but this build's socket cannot speak its WebSocket.
TEST_F(GameTest, TheWebWorldSaysItCannotBeReachedFromTheDesktop) {
  game.Start();
  game.Authenticate("webber", "web-path");
  game.ChooseWorld("Loopback (web)");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return TipShows("The world could not be reached."); }, "the connection failure's tip");
  game.Screenshot("game-login-web-world");
  game.Step(30);
  EXPECT_FALSE(GameClient::Instance().IsEntered());
  EXPECT_EQ(UISys::Mgr().GetUIWindowByType("WaitingUI"), nullptr) << "no spinner is left waiting";
}

// A hero name of spaces only, or of combining marks with no letter to sit on, is refused with its tip, as a player
// sees it, and nothing is created.
TEST_F(GameTest, AHeroNameOfSpacesOrOfMarksAloneIsRefusedWithItsTip) {
  game.Start();
  game.Authenticate("spacer", "blank-name");
  game.ChooseWorld(kWorld);
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  const std::string nameField = "InputRoleNameUI/m_rectContainer/m_inputName";
  game.WaitForText(nameField + "/m_textValue", "Lin Feng");
  engine::Node* field = UISys::Mgr().GetWindow<InputRoleNameUI>()->Lookup("m_rectContainer/m_inputName");
  ASSERT_NE(field, nullptr);
  field->GetComponent<engine::ui::InputField>()->SetText("");
  game.Type(nameField, "   ");
  game.TapText("Create");
  game.WaitFor([] { return TipShows("Please enter a name."); }, "the empty name's tip");
  game.Screenshot("game-login-hero-name-of-spaces");

  field->GetComponent<engine::ui::InputField>()->SetText("");
  game.Type(nameField, "\u0e47\u0591\u094d");  // a Thai, a Hebrew and a Devanagari mark
  game.TapText("Create");
  game.WaitFor([] { return TipShows("That name is not allowed."); }, "the refusal of marks alone");
  game.Screenshot("game-login-hero-name-of-marks");
  game.Step(30);
  EXPECT_EQ(CurPlayerData(), nullptr) << "no role was made";
}

void LogInAsVeteran(Game& game) {
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return DataCenterSys::Instance().IsActLoginOver(); }, "the end of loading");
  ASSERT_NE(CurPlayerData(), nullptr);
}

void EnterAsVeteran(Game& game) {
  game.Start();
  LogInAsVeteran(game);
}

TEST_F(GameTest, TheVeteranEntersWithItsItemsCurrencyAndLevel) {
  EnterAsVeteran(game);
  const PlayerData& player = *CurPlayerData();
  EXPECT_EQ(player.roleName, "Old Hand");
  EXPECT_EQ(player.Level(), 30u);
  EXPECT_EQ(player.Diamond(), 5000u);
  EXPECT_EQ(player.Gold, 200000u);
  EXPECT_EQ(player.GetItemNum(1001), 20u);
  EXPECT_EQ(player.GetItemNum(2001), 40u);
  EXPECT_EQ(player.EquipData().GetEquipNum(5201), 1u) << "the bronze sword arrives as equipment";
}

// Pushes the record to the client and waits until `arrived` sees it in the model.
template <class T>
void PushAndWait(Game& game, T record, const std::function<bool()>& arrived, std::string_view what) {
  game.Server().Game().PushToAll(net::BuildCSMsg(std::move(record), 0));
  game.WaitForServer(arrived, what);
}

TEST_F(GameTest, RoleDataPushesReachThePlayerModel) {
  EnterAsVeteran(game);
  PlayerData& player = *CurPlayerData();
  PushAndWait(game, net::CSNotifyEquipQiHun{.EquipQiHun = 11}, [&] { return player.QiHun == 11; }, "QiHun");
  PushAndWait(
      game, net::CSNotifyPlayerSuiJiaoYin{.SuiJiaoYin = 12}, [&] { return player.SuiJiaoYin == 12; }, "SuiJiaoYin");
  PushAndWait(
      game, net::CSNotifyQiYuanZhenQi{.QiYuanZhenQi = 13}, [&] { return player.QiYuanZhenQi == 13; }, "QiYuanZhenQi");
  PushAndWait(
      game, net::CSNotifyQiHunZhenQi{.QiHunZhenQi = 14}, [&] { return player.QiHunZhenQi == 14; }, "QiHunZhenQi");
  PushAndWait(
      game, net::CSNotifyDuoBaoActPlayerData{.DuoBaoPoint = 15, .DuoBaoTicket = 16},
      [&] { return player.DuoBaoPoint == 15 && player.DuoBaoTicket == 16; }, "DuoBao");
  PushAndWait(
      game, net::CSNotifyFeedbackTicketData{.FeedbackTicket = 17}, [&] { return player.FeedBackTicket == 17; },
      "feedback tickets");
  PushAndWait(
      game, net::CSNotifyJiangHuActData{.TreasureScore = 18}, [&] { return player.TreasureScore == 18; },
      "treasure score");
  PushAndWait(
      game, net::CSNotifyBagSizeData{.Size = 120, .BuyCnt = 2},
      [&] { return player.BagSizeData() && player.BagSizeData()->Size == 120; }, "bag size");
  net::CSNotifyKvAttrData kv;
  kv.KvAttrData.AttrItem.push_back({.AttrID = 1, .Value = 99});
  PushAndWait(game, kv, [&] { return player.ShowAttrData() != nullptr; }, "shown attributes");
  net::CSNotifyWuXueData arts;
  arts.WuXueList = {{.WuXueID = 7, .WuXueLevel = 3}, {.WuXueID = 8, .WuXueLevel = 1}};
  arts.WuXuePosData = net::CSWuXuePosData{.WuXuePosList = {{.Pos = 1, .WuXueID = 8}}};
  PushAndWait(game, arts, [&] { return player.WuXueData().CheckIsActive(8); }, "martial arts");
  EXPECT_EQ(player.WuXueData().GetWuXueInfoByWuXueID(7)->WuXueLevel(), 3u);
  EXPECT_EQ(player.WuXueData().GetWuXueInfoByWuXueID(8)->WuXueInstallPos(),
            net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT);
  net::CSFashionYuanfenData bonds;
  bonds.YuanfenList = {{.YuanfenID = 3, .Level = 2}};
  PushAndWait(game, bonds, [&] { return player.FashionData().GetFashionYuanFenLv(3) == 2; }, "costume bonds");
  net::CSNotifyRedNodeData red;
  red.RedNodeList.push_back({.RedNodeType = 4});
  PushAndWait(game, red, [&] { return player.RenameRedState; }, "the free-rename hint");
}

template <class T>
bool Shown() {
  return UISys::HasMgr() && UISys::Mgr().CheckWindowValid<T>();
}

constexpr const char* kReconnect = "Tip_NetDisconn/m_goContanier/m_btnReconnect";

// The session's limits as the global parameters set them, lowered from five seconds: a heartbeat every second and
// two seconds for an answer, read at each connection. A silent server is then found out, and each automatic
// attempt given up, in a few seconds instead of half a minute; the attempts, their number and the prompt stay
// the game's own.
void ShortenTheSessionsLimits() {
  auto set = [](ResDef::FuncIdDef id, float seconds) {
    ParamConfigMgr::Instance().SetFloatParam(static_cast<int32_t>(id), seconds);
  };
  set(ResDef::FuncIdDef::GameClientHeatBeatDurTime, 1);
  set(ResDef::FuncIdDef::GameClientMsgTimeout, 2);
}

// A silent server uses up the automatic attempts; the prompt then offers one more, or the login screen.
void SilenceUntilThePrompt(Game& game) {
  game.Server().Game().SetSilent(true);
  game.WaitFor([] { return Shown<Tip_NetDisconn>(); }, "the disconnect prompt", 12000);
  game.Server().Game().SetSilent(false);
}

TEST_F(GameTest, TheDisconnectPromptReconnectsTheSamePlayerOrReturnsToTheLoginScreen) {
  game.Start();
  ShortenTheSessionsLimits();
  LogInAsVeteran(game);
  ASSERT_EQ(GameClient::Instance().HeartBeatDurTime(), 1.0f);
  ASSERT_EQ(GameClient::Instance().Dispatcher().Timeout(), 2.0f);
  const PlayerData* player = CurPlayerData();
  SilenceUntilThePrompt(game);
  game.Screenshot("game-net-disconnect");
  game.Tap(kReconnect);
  game.WaitFor([] { return GameClient::Instance().IsEntered(); }, "the reconnection");
  EXPECT_FALSE(Shown<Tip_NetDisconn>());
  EXPECT_EQ(CurPlayerData(), player);

  SilenceUntilThePrompt(game);
  game.Tap("Tip_NetDisconn/m_goContanier/m_btnRelogin");
  game.WaitFor([] { return Shown<MainLoginUI>(); }, "the login screen");
  EXPECT_FALSE(Shown<Tip_NetDisconn>());
  EXPECT_EQ(CurPlayerData(), nullptr);
}

}  // namespace
}  // namespace LumoGame::testing
