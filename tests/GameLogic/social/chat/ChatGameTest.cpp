// Chat as a player meets it, by taps: the home preview opens the world channel, a long message of wide
// characters goes out and comes back, a message too long with its links is refused, and the cross-server channel
// counts its free messages and leaves items out of its link window.

#include <gtest/gtest.h>

#include <string>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/social/chat/ChatLinkUI.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "devserver/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kTitle = "ChatUI/m_rectContainer/m_textChannelName";
constexpr const char* kInput = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_inputChat";
constexpr const char* kInputText = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_inputChat/m_textValue";
constexpr const char* kSend = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_btnSend";
constexpr const char* kSendLabel = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_btnSend/m_textSend";

std::string Wide(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\xE4\xB8\xAD";  // three bytes each
  return text;
}

// World chat opens at level 5: the server keeps the new role's level, so it is raised there.
void RaiseStoredLevel(Game& game, uint32_t level) {
  const uint32_t uin = DataCenterSys::Instance().CurrAccount().m_uin;
  auto role = game.Server().Accounts().RoleOf(uin, 1);
  ASSERT_TRUE(role.has_value());
  role->level = level;
  game.Server().Accounts().UpdateRole(uin, *role);
}

TEST_F(GameTest, TheHomePreviewOpensWorldChatAndMessagesComeBackFromTheServer) {
  game.Start();
  game.LoginAs("chatter", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  RaiseStoredLevel(game, 10);
  game.WaitForNode("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.Tap("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.WaitForText(kTitle, "World chat");

  const std::string fifty = Wide(50);
  game.Type(kInput, fifty);
  game.Tap(kSend);
  game.WaitFor([] { return ChatSys::Instance().GetChatData(2).size() == 1; }, "the echoed message");
  EXPECT_EQ(ChatSys::Instance().GetChatData(2)[0]->chatText, fifty);
  game.WaitForText(kInputText, "");
  game.Step(10);
  game.Screenshot("chat-game-world");

  // Two links with long numbers push 40 wide characters past 255 bytes: refused, and the input stays.
  game.Type(kInput, Wide(40));
  auto* chat = GameEvent::Get<IChatUI>();
  const std::string big = "9223372036854775807";
  chat->AddInput("[1|ab|" + big + "|1|" + big + "|" + big + "]", "ab");
  chat->AddInput("[1|cd|" + big + "|1|" + big + "|" + big + "]", "cd");
  game.Tap(kSend);
  game.WaitFor([] { return TipShows("The message is too long."); }, "the too-long tip");
  EXPECT_EQ(ChatSys::Instance().GetChatData(2).size(), 1u);
  EXPECT_EQ(game.Text(kInputText), Wide(40) + "abcd");

  // The cross-server channel: three free messages; after one the label counts two, and no items can be linked.
  game.Tap("ChatUI/m_rectContainer/m_btnList");
  game.TapText("Cross-server chat");
  game.WaitForText(kSendLabel, "Send (3 free)");
  game.Type(kInput, "hello, everyone");
  game.Tap(kSend);
  game.WaitForText(kSendLabel, "Send (2 free)");
  EXPECT_EQ(ChatSys::Instance().TotalFreeChatCnt(), 1);
  game.Tap("ChatUI/m_rectContainer/Bottom/m_itemInput/m_inputChat/m_btnLink");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("ChatLinkUI") != nullptr; }, "the link window");
  game.Step(10);
  auto* links = static_cast<ChatLinkUI*>(UISys::Mgr().GetUIWindowByType("ChatLinkUI"));
  EXPECT_EQ(links->Tabs().size(), 1u);
  game.Screenshot("chat-link-window");
}

}  // namespace
}  // namespace LumoGame::testing
