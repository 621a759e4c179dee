// The settings window in the real client: the music switch is saved at once and the volumes when the window
// closes, a signature that is too long is refused, and logging out leads back to the login window; the vibration
// switches are the device's and stand as saved after a logout.

#include <gtest/gtest.h>

#include <vector>

#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/login/MainLoginUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/playerinfo/JiangHuSignUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameLogic/social/team/TeamSys.h"

namespace LumoGame::testing {
namespace {

// Reads the stored setting, not the toggle on screen, so the checks see what has reached the save
// data.
int32_t MusicSetting() { return ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams[1]; }

TEST_F(GameTest, TheSettingsWindowTogglesMusicAndLogsOut) {
  game.Start();
  game.LoginAs("listener", "quiet-lake", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PersonSettingUI>(); }, "the settings window");
  game.Step(5);
  EXPECT_EQ(MusicSetting(), 1);
  game.Screenshot("game-settings");

  game.Tap("PersonSettingUI/goMusic/m_toggleMusic");
  game.Step(2);
  // The window is still open here, so the 0 can only come from the tap itself and not from what is
  // saved when the window closes.
  EXPECT_EQ(MusicSetting(), 0);
  game.Tap("PersonSettingUI/goMusic/m_toggleMusic");
  game.Step(2);
  EXPECT_EQ(MusicSetting(), 1);

  game.Tap("PersonSettingUI/goPersonInfo/m_btnSign");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<JiangHuSignUI>(); }, "the signature window");
  game.Type("JiangHuSignUI/m_inputField", "abcdefghijklmnopqrstuvwxyz");  // 26 characters
  game.Tap("JiangHuSignUI/m_btnOK");
  game.Step(2);
  // The refusal is seen by the window staying open after OK. It is then closed by its own button,
  // and the wait makes sure it is gone before the logout button beneath it is tapped.
  EXPECT_TRUE(UISys::Mgr().CheckWindowValid<JiangHuSignUI>());
  game.Tap("JiangHuSignUI/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<JiangHuSignUI>(); }, "the signature window to close");

  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainLoginUI>(); }, "the login window");
  EXPECT_EQ(CurPlayerData(), nullptr);
}

// Returns once the window is valid and has run five more frames, so its nodes can be read or
// tapped straight afterwards.
void OpenSettings(Game& game) {
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PersonSettingUI>(); }, "the settings window");
  game.Step(5);
}

// Reads the toggle as the window shows it. The settings window must be open, because the result of
// GetWindow is used without a null check; call OpenSettings first.
bool InviteVibrationSwitchOn() {
  const engine::Node& toggle = UISys::Mgr().GetWindow<PersonSettingUI>()->Require("m_toggleTeamInviteVibrate");
  return toggle.GetComponent<engine::ui::Toggle>()->IsOn();
}

TEST_F(GameTest, TheVibrationSwitchesStandAsSavedAfterALogout) {
  game.Start();
  game.LoginAs("listener", "quiet-lake", "Loopback", "Lan");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // This is a copy, not a reference. The last check compares it with the live settings after the
  // logout and the second login, and a reference would only compare them with themselves.
  const std::vector<int32_t> saved = ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  // Both later looks at the toggle expect it to be on, so the test stops here if the saved value
  // does not start above 0.
  ASSERT_GT(saved[5], 0) << "the invitation vibration switch starts on";
  OpenSettings(game);
  EXPECT_TRUE(InviteVibrationSwitchOn());

  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MainLoginUI>(); }, "the login window");
  game.CloseLoginTexts();
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window again");
  game.Step(60);
  // Despite their names, both flags are expected to be true when the saved value is above 0, the
  // same state in which the invitation toggle reads on. Index 5 is the invitation switch and index
  // 6 the hurt switch.
  EXPECT_EQ(TeamSys::Instance().CloseInviteVibrate, saved[5] > 0);
  EXPECT_EQ(TeamSys::Instance().CloseHurtVibrate, saved[6] > 0);
  OpenSettings(game);
  game.Screenshot("game-settings-after-logout");
  EXPECT_TRUE(InviteVibrationSwitchOn()) << "the switch shows the device's saved state";
  // Compares the whole list, so a logout or login that rewrites some other setting fails here too.
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams, saved);
}

}  // namespace
}  // namespace LumoGame::testing
