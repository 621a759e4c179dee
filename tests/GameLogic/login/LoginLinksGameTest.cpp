// The login window's operator texts as a player meets them, against the development server's notice and privacy
// services: the user agreement after the first authentication, the notice once it is closed, and the notice button
// and both agreement links on demand. Without a platform web view the page areas stay empty; the page each would
// show is the one the server named.

#include <gtest/gtest.h>

#include <string>

#include "GameLogic/login/UserPrivacyUI.h"
#include "GameLogic/platform/WebViewComponent.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UISys.h"
#include "devserver/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kNotice = "MainLoginUI/m_rectContainer/m_itemNotify";
constexpr const char* kPrivacyTitle = "UserPrivacyUI/m_rectTitle/m_textTitle";
constexpr const char* kLinks = "MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/";

std::string PageUrl() {
  WebViewComponent* view = WebViewComponent::Current();
  return view != nullptr ? view->Url() : std::string();
}

bool PrivacyOpen() { return UISys::Mgr().CheckWindowValid<UserPrivacyUI>(); }

void ClosePrivacy(Game& game) {
  game.Tap("UserPrivacyUI/m_btnClose");
  game.WaitFor([] { return !PrivacyOpen(); }, "the privacy window to close");
}

TEST_F(GameTest, TheNoticeAndTheAgreementLinksShowWhatTheServerAnswers) {
  game.Start();
  const std::string pages = game.Server().Http().BaseUrl() + "/page/";
  const std::string panel = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/";
  game.Type(panel + "m_inputUser", "reader");
  game.Type(panel + "m_inputPwd", "small-print");
  game.Tap(panel + "m_btnLogin");

  // A first authentication on this device shows the user agreement.
  game.WaitFor(PrivacyOpen, "the user agreement");
  game.WaitForText(kPrivacyTitle, "User Agreement");
  EXPECT_EQ(PageUrl(), pages + "user");
  game.Screenshot("game-login-user-agreement");

  // Closing it brings the notice: a tab per announcement, the first one's page shown; a tap on a tab shows its own.
  ClosePrivacy(game);
  game.WaitFor([&] { return game.Shown(kNotice); }, "the notice");
  game.WaitFor([&] { return PageUrl() == pages + "welcome"; }, "the first notice's page");
  game.Screenshot("game-login-notice");
  game.TapText("Test worlds");
  EXPECT_EQ(PageUrl(), pages + "worlds");
  game.Tap(std::string(kNotice) + "/m_btnClose");
  EXPECT_FALSE(game.Shown(kNotice));

  // The notice button asks the server again.
  game.Tap("MainLoginUI/m_rectContainer/m_btnNotify");
  game.WaitFor([&] { return game.Shown(kNotice) && PageUrl() == pages + "welcome"; }, "the notice on demand");
  game.Tap(std::string(kNotice) + "/m_btnClose");

  // Each link opens its own text, and closing it leaves the agreement unticked.
  const std::pair<const char*, const char*> links[] = {{"TextYinsi/m_btnYinsi", "Privacy Policy"},
                                                       {"TextYongHu/m_btnYonghu", "User Agreement"}};
  for (const auto& [link, title] : links) {
    game.Tap(std::string(kLinks) + link);
    game.WaitFor(PrivacyOpen, title);
    game.WaitForText(kPrivacyTitle, title);
    EXPECT_EQ(PageUrl(), pages + (std::string(title) == "User Agreement" ? "user" : "yinsi")) << title;
    ClosePrivacy(game);
  }
  game.Screenshot("game-login-after-links");
  EXPECT_EQ(game.Exceptions(), std::vector<std::string>{});
}

}  // namespace
}  // namespace LumoGame::testing
