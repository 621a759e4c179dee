// The login window's operator texts as a player meets them, against the development server's notice and privacy
// services: the user agreement after the first authentication, the notice once it is closed, and the notice button
// and both agreement links on demand. Without a platform web view, as on this desktop build, each shows the plain
// text that the server answered beside its page.

#include <gtest/gtest.h>

#include <string>

#include "Engine/ui/Text.h"
#include "GameLogic/framework/login/UserPrivacyUI.h"
#include "GameLogic/framework/platform/WebViewComponent.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kNotice = "MainLoginUI/m_rectContainer/m_itemNotify";
constexpr const char* kPrivacyTitle = "UserPrivacyUI/m_rectTitle/m_textTitle";
constexpr const char* kLinks = "MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/";

constexpr const char* kNoticeText =
    "MainLoginUI/m_rectContainer/m_itemNotify/m_tfContentScrollView/Viewport/m_textDesc";

bool PrivacyOpen() { return UISys::Mgr().CheckWindowValid<UserPrivacyUI>(); }

// The agreement's text items as shown, one after the other.
std::string PrivacyText() {
  UserPrivacyUI* privacy = UISys::Mgr().GetWindow<UserPrivacyUI>();
  if (privacy == nullptr) return {};
  std::string text;
  for (auto* item :
       privacy->Require("m_tfContentScrollView/Viewport/m_tfContent").GetComponentsInChildren<engine::ui::Text>()) {
    text += item->GetText();
  }
  return text;
}

void ClosePrivacy(Game& game) {
  game.Tap("UserPrivacyUI/m_btnClose");
  game.WaitFor([] { return !PrivacyOpen(); }, "the privacy window to close");
}

TEST_F(GameTest, TheNoticeAndTheAgreementLinksShowWhatTheServerAnswers) {
  game.Start();
  const std::string panel = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/";
  game.Type(panel + "m_inputUser", "reader");
  game.Type(panel + "m_inputPwd", "small-print");
  game.Tap(panel + "m_btnLogin");

  // A first authentication on this device shows the user agreement.
  game.WaitFor(PrivacyOpen, "the user agreement");
  game.WaitForText(kPrivacyTitle, "User Agreement");
  EXPECT_EQ(PrivacyText(), "Play fair.\nKeep your password to yourself.\n");
  EXPECT_EQ(WebViewComponent::Current(), nullptr) << "no page is opened where none can show";
  game.Screenshot("game-login-user-agreement");

  // Closing it brings the notice: a tab per announcement, the first one's text shown; a tap on a tab shows its own.
  ClosePrivacy(game);
  game.WaitFor([&] { return game.Shown(kNotice); }, "the notice");
  game.WaitForText(kNoticeText, "Welcome to the development server.");
  EXPECT_TRUE(game.Shown(kNoticeText));
  game.Screenshot("game-login-notice");
  game.TapText("Test worlds");
  EXPECT_EQ(game.Text(kNoticeText), "Every world runs on this machine.");
  game.Tap(std::string(kNotice) + "/m_btnClose");
  EXPECT_FALSE(game.Shown(kNotice));

  // The notice button asks the server again.
  game.Tap("MainLoginUI/m_rectContainer/m_btnNotify");
  game.WaitFor([&] { return game.Shown(kNotice) && game.Text(kNoticeText) == "Welcome to the development server."; },
               "the notice on demand");
  game.Tap(std::string(kNotice) + "/m_btnClose");

  // Each link opens its own text, and closing it leaves the agreement unticked.
  const struct {
    const char* link;
    const char* title;
    const char* text;
  } links[] = {{"TextYinsi/m_btnYinsi", "Privacy Policy", "Only your account name is kept.\n"},
               {"TextYongHu/m_btnYonghu", "User Agreement", "Play fair.\nKeep your password to yourself.\n"}};
  for (const auto& [link, title, text] : links) {
    game.Tap(std::string(kLinks) + link);
    game.WaitFor(PrivacyOpen, title);
    game.WaitForText(kPrivacyTitle, title);
    EXPECT_EQ(PrivacyText(), text) << title;
    ClosePrivacy(game);
  }
  game.Screenshot("game-login-after-links");
  EXPECT_EQ(game.Exceptions(), std::vector<std::string>{});
}

}  // namespace
}  // namespace LumoGame::testing
