// Two players on one server, each with a client of its own, by taps: the veteran speaks on the world channel and
// Mira, a brand-new player who makes her role in the second client, hears him and opens his detail from his message,
// which shows the veteran's own name, number, level and fighting value, and asks to be his friend from there; the
// veteran finds her by name and accepts, and both are then each other's friends. She then writes to him from his
// detail and sends him stamina from her friend list; he reads her message and collects the stamina. A message the
// veteran writes to Mira while she is away waits for her: her client, started after it, finds it at her login.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/chat/ChatUI.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/friend/FriendUI.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kSecondPlayer = "GameTest.TheSecondPlayerHearsTheVeteranAndBefriendsHim";
constexpr const char* kGreeting = "Hello from the old hand";
constexpr const char* kVeteran = "Old Hand";
constexpr const char* kSecondPlayerAway = "GameTest.TheSecondPlayerFindsTheVeteransMessageAtHerLogin";
constexpr const char* kWhileAway = "Written while you were away";
constexpr uint32_t kVeteranUin = 10001;
constexpr const char* kChatInput = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_inputChat";
constexpr const char* kChatSend = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_btnSend";
constexpr const char* kThanks = "Thank you for the welcome";
constexpr uint32_t kVeteransLevel = 30;

// The text label under the window whose text holds `text`, shown.
engine::Node* LabelHolding(const char* window, const std::string& text) {
  UIWindow* open = UISys::Mgr().GetUIWindowByType(window);
  if (open == nullptr || !open->IsCreated()) return nullptr;
  for (auto* label : open->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (label->GetText().find(text) != std::string::npos) return &label->GetNode();
  }
  return nullptr;
}

std::string LabelText(const char* window, const char* name) {
  UIWindow* open = UISys::Mgr().GetUIWindowByType(window);
  engine::Node* node = open == nullptr ? nullptr : open->gameObject()->FindByName(name);
  auto* label = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return label == nullptr ? std::string() : label->GetText();
}

// The home's friend button sits in the top row of icons, which a new role sees folded to its first icon: the
// fold button beside the row unfolds it first.
void OpenFriends(Game& game) {
  UIWindow* home = UISys::Mgr().GetUIWindowByType("GameMainUI");
  ASSERT_NE(home, nullptr);
  engine::Node* fold = home->gameObject()->FindByName("m_btnIconScrollView");
  engine::Node* row = home->gameObject()->FindByName("m_rectIconScrollView");
  ASSERT_TRUE(fold != nullptr && row != nullptr);
  const auto width = [row] { return row->GetComponent<engine::ui::RectTransform>()->SizeDelta().x; };
  if (fold->ActiveInHierarchy() && width() < 200) {
    game.TapNode(*fold);
    game.WaitFor([&] { return width() >= 200; }, "the row of icons unfolded");
  }
  game.TapText("Friends");
  game.WaitFor([] { return UISys::Mgr().GetWindow<FriendUI>() != nullptr; }, "the friend window");
}

bool HeardTheVeteran() {
  for (const auto& message : ChatSys::Instance().GetChatData(2)) {
    if (message->chatText == kGreeting && message->senderData.roleName == kVeteran && !message->isSender) return true;
  }
  return false;
}

// Whether the private conversation with `partner` holds `text`, from the partner or sent to it.
bool InConversation(uint64_t partner, const char* text, bool sent) {
  const auto* conversation = ChatSys::Instance().GetPrivateChatData(partner);
  if (conversation == nullptr) return false;
  for (const auto& message : *conversation) {
    if (message->chatText == text && message->isSender == sent) return true;
  }
  return false;
}
bool HeardFrom(uint64_t partner, const char* text) { return InConversation(partner, text, false); }
bool SentTo(uint64_t partner, const char* text) { return InConversation(partner, text, true); }

bool WaitingGiftFrom(uint64_t friendId) {
  for (const auto& row : FriendMgr::Instance().GetFriendData(FriendUITabType::GetTili)) {
    if (row->roleId == friendId && row->sendCnt > 0) return true;
  }
  return false;
}

// The node named `name` in the row of the window that shows `text`.
engine::Node* InRowOf(const char* window, const std::string& text, const char* name) {
  engine::Node* row = LabelHolding(window, text);
  while (row != nullptr && row->FindByName(name) == nullptr) row = row->Parent();
  return row == nullptr ? nullptr : row->FindByName(name);
}

TEST_F(GameTest, TwoPlayersOnOneServerChatBefriendAndSeeEachOthersDetail) {
  game.Start();
  LoginVeteranByTaps(game);

  // Mira starts on another device with a role of her own, made there by taps; the veteran speaks once she is in the
  // game.
  game.StartSecondClient(kSecondPlayer);
  const SecondPlayer mira = WaitForTheSecondPlayersOwnRole(game);
  const uint64_t miraId = mira.roleId;
  ASSERT_TRUE(WaitForTheSecondPlayer(game, mira)) << "the second player's test ended early";
  game.Tap("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.WaitForText("ChatUI/m_rectContainer/m_textChannelName", "World chat");
  game.Type(kChatInput, kGreeting);
  game.Tap(kChatSend);
  game.WaitFor([] { return ChatSys::Instance().GetChatData(2).size() == 1; }, "the veteran's own echo");
  game.Tap("ChatUI/m_rectContainer/m_btnClose");

  // He finds her by name, and her application arrives while he plays on; he accepts it.
  OpenFriends(game);
  game.TapText("Add friend");
  game.Type("AddFriendUI/m_inputName", "Mira");
  game.Tap("AddFriendUI/m_btnFind");
  game.WaitFor([] { return LabelHolding("AddFriendUI", "Mira") != nullptr; }, "Mira found");
  game.Step(10);
  game.Screenshot("two-players-veteran-finds-mira");
  game.Tap("AddFriendUI/m_btnClose");
  FriendMgr& friends = FriendMgr::Instance();
  game.WaitForServer(
      [&] {
        for (const auto& applicant : friends.GetFriendData(FriendUITabType::ApplyList)) {
          if (applicant->roleId == miraId) return true;
        }
        return !game.SecondClientRunning();
      },
      "Mira's application");
  ASSERT_TRUE(game.SecondClientRunning()) << "the second player's test ended early";
  game.TapText("Requests");
  game.WaitFor([] { return InRowOf("FriendUI", "Mira", "m_btnApply") != nullptr; }, "Mira's row");
  game.Step(10);
  game.Screenshot("two-players-veteran-requests");
  game.TapNode(*InRowOf("FriendUI", "Mira", "m_btnApply"));
  game.WaitFor([&] { return friends.IsFriend(miraId); }, "Mira as the veteran's friend");

  // Her private message and her stamina reach him while he stays in the friend window.
  EXPECT_TRUE(game.WaitForTheSecondPlayersDeed([&] { return HeardFrom(miraId, kThanks); }, "Mira's message"));
  ASSERT_TRUE(game.WaitForTheSecondPlayersDeed([&] { return WaitingGiftFrom(miraId); }, "Mira's stamina"))
      << "the second player's test failed";
  game.TapText("Stamina");
  game.WaitFor([] { return InRowOf("FriendUI", "Mira", "m_btnMyGet") != nullptr; }, "Mira's gift row");
  const uint32_t stamina = CurPlayerData()->Stma;
  game.TapNode(*InRowOf("FriendUI", "Mira", "m_btnMyGet"));
  game.WaitForServer([&] { return CurPlayerData()->Stma > stamina; }, "Mira's stamina collected");

  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerHearsTheVeteranAndBefriendsHim) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  game.LoginAs(SecondPlayer::kAccount, SecondPlayer::kPassword, "Loopback", "Mira");
  game.SkipOpeningStoryAndBattle();  // a new role's story comes first
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.WaitForAnswers();
  game.WaitForServer(HeardTheVeteran, "the veteran's world message");
  game.Tap("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.WaitFor([] { return InRowOf("ChatUI", kGreeting, "m_tfHead") != nullptr; }, "his message in the chat window");
  game.Step(10);
  game.Screenshot("two-players-mira-hears-the-veteran");

  // His head on his message opens his own detail.
  game.TapNode(*InRowOf("ChatUI", kGreeting, "m_tfHead"));
  game.WaitFor([] { return UISys::Mgr().GetWindow<PlayerDetailUI>() != nullptr; }, "the veteran's detail window");
  game.WaitForText("PlayerDetailUI/InfoPanel/m_itemBaseInfoPage/m_textName", kVeteran);
  const auto& shown = ChatSys::Instance().GetOtherPlayerData();
  ASSERT_TRUE(shown != nullptr);
  EXPECT_NE(shown->roleid, CurPlayerData()->roleid);
  EXPECT_EQ(LabelText("PlayerDetailUI", "m_textID"), "ID: " + std::to_string(shown->roleid));
  EXPECT_EQ(shown->Level, kVeteransLevel);
  EXPECT_NE(shown->FightVal, CurPlayerData()->FightVal) << "the veteran's gear is not a new player's";
  EXPECT_EQ(LabelText("PlayerDetailUI", "m_textFightVal"), std::to_string(shown->FightVal));
  game.Step(20);
  game.Screenshot("two-players-mira-sees-the-veteran");
  const uint64_t veteranId = shown->roleid;
  game.Tap("PlayerDetailUI/BtnNode/m_rectBtnRoot/m_btnAddFriend");
  game.WaitFor([] { return TipShows("Friend request sent."); }, "the request's tip");

  // Once he accepts, he is her friend: she writes to him from his detail, then sends him stamina from her list.
  game.WaitForServer([&] { return FriendMgr::Instance().IsFriend(veteranId); }, "the veteran as Mira's friend");
  game.Tap("PlayerDetailUI/BtnNode/m_rectBtnRoot/m_btnChat");
  game.WaitForText("ChatUI/m_rectContainer/m_textChannelName", kVeteran);
  game.Type(kChatInput, kThanks);
  game.Tap(kChatSend);
  game.WaitFor([&] { return SentTo(veteranId, kThanks); }, "her message in their conversation");
  game.Step(10);
  game.Screenshot("two-players-mira-writes-to-the-veteran");
  game.Tap("ChatUI/m_rectContainer/m_btnClose");
  game.WaitFor([] { return UISys::Mgr().GetWindow<ChatUI>() == nullptr; }, "the chat window closed");
  if (UISys::Mgr().GetWindow<PlayerDetailUI>() != nullptr) game.Tap("PlayerDetailUI/title/m_btnClose");
  game.WaitFor([] { return UISys::Mgr().GetWindow<PlayerDetailUI>() == nullptr; }, "the detail closed");
  OpenFriends(game);
  game.WaitFor([] { return InRowOf("FriendUI", kVeteran, "m_btnMySend") != nullptr; }, "the veteran's row");
  game.TapNode(*InRowOf("FriendUI", kVeteran, "m_btnMySend"));
  game.WaitForServer(
      [&] {
        for (const auto& row : FriendMgr::Instance().GetFriendData(FriendUITabType::MyFriend)) {
          if (row->roleId == veteranId && row->sendCnt > 0) return true;
        }
        return false;
      },
      "the stamina sent");
}

// The veteran and Mira are friends already; he opens her detail from his friend list while she is away and writes
// to her, and only then does her client start.
TEST_F(GameTest, TwoPlayersWriteWhileOneIsAwayAndSheFindsTheMessageAtHerLogin) {
  game.Start();
  devserver::AccountStore& accounts = game.Server().Accounts();
  devserver::StoredRole veteran = *accounts.RoleOf(kVeteranUin, 1);
  const SecondPlayer mira =
      GiveTheSecondPlayerARole(game, [&](devserver::StoredRole& role) { role.friends.friends = {veteran.roleId}; });
  veteran.friends.friends.push_back(mira.roleId);
  accounts.UpdateRole(kVeteranUin, veteran);
  LoginVeteranByTaps(game);

  OpenFriends(game);
  game.WaitFor([] { return InRowOf("FriendUI", "Mira", "m_tfIcon") != nullptr; }, "Mira's row");
  game.TapNode(*InRowOf("FriendUI", "Mira", "m_tfIcon"));
  game.WaitFor([] { return UISys::Mgr().GetWindow<PlayerDetailUI>() != nullptr; }, "Mira's detail window");
  game.Tap("PlayerDetailUI/BtnNode/m_rectBtnRoot/m_btnChat");
  game.WaitForText("ChatUI/m_rectContainer/m_textChannelName", "Mira");
  game.Type(kChatInput, kWhileAway);
  game.Tap(kChatSend);
  game.WaitFor([&] { return SentTo(mira.roleId, kWhileAway); }, "the message in their conversation");

  game.StartSecondClient(kSecondPlayerAway);
  EXPECT_TRUE(game.FinishSecondClient()) << "the second player's test failed";
}

// Run by the test above as the second player, in a client of its own against the first test's server.
TEST_F(GameTest, TheSecondPlayerFindsTheVeteransMessageAtHerLogin) {
  if (!Game::IsSecondClient()) GTEST_SKIP() << "only as the second player of another test";
  game.Start();
  LoginByTaps(game, SecondPlayer::kAccount, SecondPlayer::kPassword);
  const uint64_t veteranId = FriendMgr::Instance().GetFriendData(FriendUITabType::MyFriend).at(0)->roleId;
  game.WaitFor([&] { return HeardFrom(veteranId, kWhileAway); }, "the veteran's message, kept for her");
  game.Tap("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.WaitFor([] { return InRowOf("ChatUI", kWhileAway, "m_tfHead") != nullptr; }, "his message in the chat window");
  game.Step(10);
  game.Screenshot("two-players-mira-finds-the-message-kept-for-her");
}

}  // namespace
}  // namespace LumoGame::testing
