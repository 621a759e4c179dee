// The chat system's lists: the queue bound, chat ids, unread counts, conversation deletion, the cross-server free
// count and what a logout leaves; and the input's link encoding and the conversation list's preview.

#include <gtest/gtest.h>

#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/chat/ChatChannalPage.h"
#include "GameLogic/social/chat/ChatInputMgr.h"
#include "GameLogic/social/chat/ChatLinkParam.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"

namespace LumoGame {
namespace {

constexpr uint64_t kSelf = 77;
constexpr uint64_t kFriend = 900001;
constexpr uint64_t kOther = 900002;

// The name follows from the id, such as "R900001"; IsSender and IsRead keep their defaults unless
// a test sets them.
net::CSChatItemData Item(uint8_t channel, uint64_t roleId, uint32_t time, std::string text = "hi") {
  net::CSChatItemData item;
  item.ChatType = channel;
  item.Time = time;
  item.Text = std::move(text);
  item.RoleBaseData.RoleID = roleId;
  item.RoleBaseData.RoleName = "R" + std::to_string(roleId);
  return item;
}

// ChatSys is a singleton that outlives each test, so the fixture logs out both before and after:
// the first clears what earlier tests left, the second keeps this test's messages from later ones.
class ChatSysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chat.OnRoleLogout();
    // Chat ids count from this time: a message at 1010 gets id 1010 - 1000 = 10.
    DataCenterSys::Instance().SetSvrOpenTime(1000);
    PlayerData& player = CreateCurPlayerData();
    player.roleid = kSelf;
    player.roleName = "Me";
  }
  void TearDown() override {
    chat.OnRoleLogout();
    DropCurPlayerData();
  }
  // The whole vector arrives as one notification, in its order; tests that need separate arrivals
  // call this repeatedly.
  void Push(std::vector<net::CSChatItemData> items) {
    chat.HandleChatNotifySpeak(net::CSChatNotifySpeak{.ChatItemData = std::move(items)});
  }

  ChatSys& chat = ChatSys::Instance();
};

// Times 2000 to 2060 fill the queue. The message at 3000 is the 62nd and pushes out 2000, so 2001
// becomes the front. The home preview keeps the same bound.
TEST_F(ChatSysTest, AFullQueueHoldsSixtyOneAndDropsTheOldestFirst) {
  for (uint32_t i = 0; i < 61; ++i) Push({Item(2, kFriend, 2000 + i)});
  EXPECT_EQ(chat.GetChatData(2).size(), 61u);
  Push({Item(2, kFriend, 3000)});
  auto world = chat.GetChatData(2);
  ASSERT_EQ(world.size(), 61u);
  EXPECT_EQ(world.front()->time, 2001u);
  EXPECT_EQ(chat.GetHomePageChatData().size(), 61u);
  for (uint32_t i = 0; i < 100; ++i) Push({Item(2, kFriend, 4000 + i)});
  EXPECT_EQ(chat.GetChatData(2).size(), 61u);
}

TEST_F(ChatSysTest, MessagesOfOneSecondGetConsecutiveIdsAndAFreedIdIsGivenAgain) {
  Push({Item(2, kFriend, 1010), Item(2, kOther, 1010)});
  auto world = chat.GetChatData(2);
  ASSERT_EQ(world.size(), 2u);
  EXPECT_EQ(world[0]->chatId, 10u);
  EXPECT_EQ(world[1]->chatId, 11u);
  // The queue holds 61, so these newer messages push out both from 1010, and id 10 is free again.
  for (uint32_t i = 0; i < 61; ++i) Push({Item(2, kFriend, 5000 + i)});
  EXPECT_EQ(chat.GetChatId(1010), 10u);
}

TEST_F(ChatSysTest, UnreadCountsKeepOwnAndReadMessagesOut) {
  auto own = Item(2, kSelf, 2000);
  own.IsSender = 1;
  auto read = Item(3, kFriend, 2001);
  read.IsRead = 1;
  // Three of the five count as unread: one under key 0, one under key 1 and one under kOther's
  // role id. The total asked for with 0 gives 2, and falls to 1 once kOther's private message is
  // read.
  Push({Item(2, kFriend, 2000), own, Item(4, kOther, 2002), read, Item(3, kOther, 2003)});
  EXPECT_EQ(chat.UnReadCount(0), 1u);
  EXPECT_EQ(chat.UnReadCount(1), 1u);
  EXPECT_EQ(chat.UnReadCount(kFriend), 0u);
  EXPECT_EQ(chat.UnReadCount(kOther), 1u);
  EXPECT_EQ(chat.UnAllReadCount(0), 2u);
  chat.RemoveUnRead(kOther, chat.GetPrivateChatData(kOther)->back()->chatId);
  EXPECT_EQ(chat.UnAllReadCount(0), 1u);
}

// Deleting a conversation leaves the world messages of the home preview, as the server's deletion push does.
TEST_F(ChatSysTest, DeletingAConversationRemovesOnlyThatRolesMessages) {
  Push({Item(2, kOther, 2000), Item(3, kFriend, 2001), Item(4, kOther, 2002)});
  // Only the private message at 2001 goes; both of kOther's stay in the preview, and the
  // conversation's list becomes null rather than empty.
  chat.RemovePrivateChatChannal(kFriend);
  EXPECT_EQ(chat.GetHomePageChatData().size(), 2u);
  EXPECT_EQ(chat.GetPrivateChatData(kFriend), nullptr);

  Push({Item(3, kFriend, 2003)});
  // This handler goes by role across channels: kOther's messages in channels 2 and 4 both leave,
  // so of three in the preview only kFriend's new one remains.
  chat.HandleDelectChatData(net::CSNotifyDelChatData{.RoleID = kOther});
  ASSERT_EQ(chat.GetHomePageChatData().size(), 1u);
  EXPECT_EQ(chat.GetHomePageChatData()[0]->roleID, kFriend);
  EXPECT_TRUE(chat.GetChatData(2).empty());
}

TEST_F(ChatSysTest, ANewConversationHasARowButNoMessages) {
  Push({Item(2, kOther, 2000)});
  chat.CreatePrivateChatChannal(ChatBaseData{.roleId = kFriend, .roleName = "Crane"});
  auto rows = chat.GetChannalListData();
  // The new conversation comes last, with time 0 because it has no message to take one from;
  // channel 2 comes first.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->chatType, 2);
  EXPECT_EQ(rows[2]->receiverData.roleName, "Crane");
  EXPECT_EQ(rows[2]->time, 0u);
}

TEST_F(ChatSysTest, FreeCrossServerMessagesNeverGoBelowZero) {
  // Before the settings arrive nothing is free. Afterwards the result is the allowance less the
  // used count, 3 - 1 = 2, and 3 - 5 is held at 0.
  EXPECT_EQ(chat.FreeGlobalChatLeft(), 0);
  chat.HandleGlobalChatCfg(net::CSNotifyGlobalChatCfg{.FreeGlobalChatCnt = 3, .GlobalChatCostItemID = 6391});
  chat.HandleGlobalChatData(net::CSNotifyGlobalChatData{.TotalFreeChatCnt = 1});
  EXPECT_EQ(chat.FreeGlobalChatLeft(), 2);
  chat.HandleGlobalChatData(net::CSNotifyGlobalChatData{.TotalFreeChatCnt = 5});
  EXPECT_EQ(chat.FreeGlobalChatLeft(), 0);
}

TEST_F(ChatSysTest, ALogoutLeavesNoDraftCountOrViewedPlayer) {
  Push({Item(2, kOther, 2000)});
  chat.AddUnSendText(ChatInputType::Chat, "draft");
  chat.HandleGlobalChatCfg(net::CSNotifyGlobalChatCfg{.FreeGlobalChatCnt = 3});
  chat.HandleGlobalChatData(net::CSNotifyGlobalChatData{.TotalFreeChatCnt = 1});
  chat.HandleRoleDetail(net::CSRoleDetailRes{}, {});
  // Proves that a viewed player exists, without which the null check after the logout would pass
  // for nothing.
  ASSERT_NE(chat.GetOtherPlayerData(), nullptr);
  chat.OnRoleLogout();
  EXPECT_TRUE(chat.GetHomePageChatData().empty());
  EXPECT_EQ(chat.GetUnSendText(ChatInputType::Chat), "");
  EXPECT_FALSE(chat.GlobalChatCfg().has_value());
  EXPECT_EQ(chat.TotalFreeChatCnt(), 0);
  EXPECT_EQ(chat.GetOtherPlayerData(), nullptr);
  EXPECT_EQ(chat.curChatChannel(), 1);
}

TEST(ChatInputMgrTest, LinksAreEncodedOnceAndForgottenWhenEdited) {
  ChatInputMgr input;
  const std::string link = ChatLinkParam::BuildLinkChatInfo(LinkType::Goods, "Sword", 5, 3, 0, 77);
  EXPECT_EQ(link, "[1|Sword|5|3|0|77]");
  input.SetText("a ");
  EXPECT_TRUE(input.AddInput(link, "Sword"));
  // The same link is refused a second time, while the emoji, whose shown text equals its markup,
  // may repeat.
  EXPECT_FALSE(input.AddInput(link, "Sword"));
  EXPECT_TRUE(input.AddInput("[#smile]", "[#smile]"));
  EXPECT_TRUE(input.AddInput("[#smile]", "[#smile]"));
  EXPECT_EQ(input.EncodeShowInfoToSender(), "a [1|Sword|5|3|0|77][#smile][#smile]");

  // "Swor" no longer contains the link's shown name, so the text is sent as typed and the mapping
  // is dropped.
  input.SetText("a Swor");
  EXPECT_EQ(input.EncodeShowInfoToSender(), "a Swor");
  EXPECT_EQ(input.MappedCount(), 0u);
}

TEST(ChatInputMgrTest, TheInsertedNameIsReplacedNotATypedOneBeforeTheDot) {
  ChatInputMgr input;
  // The bytes C2 B7 are a middle dot in UTF-8. Replacing the first "Sword" found would turn the
  // typed one into the link and leave the inserted one plain.
  input.SetText("Sword\xC2\xB7 ");
  ASSERT_TRUE(input.AddInput("[1|Sword|5|3|0|77]", "Sword"));
  EXPECT_EQ(input.EncodeShowInfoToSender(), "Sword\xC2\xB7 [1|Sword|5|3|0|77]");
}

TEST(ChatInputMgrTest, FiftyCharactersFitAndNoMore) {
  ChatInputMgr input;
  std::string text;
  // One character of three bytes. The limit counts shown characters, not bytes or markup: 49 plus
  // 1 makes 50, which is 150 bytes, and the refused "x" leaves the text unchanged.
  for (int i = 0; i < 49; ++i) text += "\xE4\xB8\xAD";
  input.SetText(text);
  EXPECT_TRUE(input.AddInput("[#smile]", "\xE4\xB8\xAD"));
  EXPECT_FALSE(input.AddInput("[#smile]", "x"));
  EXPECT_EQ(input.Text().size(), 150u);
}

TEST(ChatLinkParamTest, ALinkThatDoesNotReadStaysEmpty) {
  struct Case {
    const char* markup;
    const char* text;
  };
  // The first case has six fields and reads. The others differ from it in one point each: a
  // missing last field, type 300, and type 2.
  for (const Case& c : {Case{"[1|Sword|5|1|0|77]", "[Sword]"}, Case{"[1|Sword|5|1|0]", ""},
                        Case{"[300|Sword|5|1|0|77]", ""}, Case{"[2|Sword|5|1|0|77]", ""}}) {
    ChatLinkParam param;
    param.InitParam(c.markup, {});
    EXPECT_EQ(param.GetText(), c.text) << c.markup;
  }
  EXPECT_TRUE(IsLinkMarkup("[1|Sword|5|1|0|77]"));
  // Markup must begin at the first character; a link inside longer text does not count.
  EXPECT_FALSE(IsLinkMarkup("x[1|Sword|5|1|0|77]"));
}

TEST(ChatPreviewTest, ElevenUnitsAndDotsFromThirteenOn) {
  EXPECT_EQ(ChatPreviewText("abcdefghijkl"), "abcdefghijkl");
  EXPECT_EQ(ChatPreviewText("abcdefghijklm"), "abcdefghijk.....");
  // The eleven letters with x and y make 13 without the link. The cut keeps eleven letters and the
  // link whole, since a link broken in the middle would show as raw markup.
  EXPECT_EQ(ChatPreviewText("abcdefghijk[1|Sword|5|1|0|77]xy"), "abcdefghijk[1|Sword|5|1|0|77].....");
  EXPECT_EQ(ChatPreviewText(""), "");
}

}  // namespace
}  // namespace LumoGame
