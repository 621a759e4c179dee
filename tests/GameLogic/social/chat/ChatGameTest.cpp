// Chat as a player meets it, by taps: the home preview opens the world channel, a long message of wide
// characters goes out and comes back, a message too long with its links is refused, and the cross-server channel
// counts its free messages and leaves items out of its link window, and the conversation list shows how each
// channel's last message began; the sender sees each of its messages in the open
// window; a role below the world channel's level is refused with the refusal's text and keeps what it typed; and a
// long message's bubble and row grow with its text; a private conversation's row slides open to its delete button.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/chat/ChatChannalPage.h"
#include "GameLogic/social/chat/ChatLinkUI.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameProto/net/Chat.h"
#include "devserver/frame/GameService.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kTitle = "ChatUI/m_rectContainer/m_textChannelName";
constexpr const char* kInput = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_inputChat";
constexpr const char* kInputText = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_inputChat/m_textValue";
constexpr const char* kSend = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_btnSend";
constexpr const char* kSendLabel = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_btnSend/m_textSend";
constexpr const char* kMessages = "m_itemChatWidget";

std::string Wide(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\xE4\xB8\xAD";  // three bytes each
  return text;
}

// A new role of level 10, or of the level given, opens the world channel from the home preview.
void OpenWorldChatAsANewRole(Game& game, const char* account, const char* name, uint32_t level = 10) {
  game.Start();
  game.LoginAs(account, "jade-path", "Loopback", name);
  game.SkipOpeningStoryAndBattle();
  RaiseStoredLevel(game, level);
  if (level > 1) CloseTheAnnouncementsOfAStoredLevel(game);
  game.WaitForNode("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.Tap("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.WaitForText(kTitle, "World chat");
}

// Whether a shown label of the chat window's message list holds the text and lies inside the list's view.
bool MessageInView(const std::string& text) {
  UIWindow* window = UISys::Mgr().GetUIWindowByType("ChatUI");
  engine::Node* list = window == nullptr ? nullptr : window->gameObject()->FindByName(kMessages);
  if (list == nullptr) return false;
  const engine::Rect view = list->GetComponent<engine::ui::RectTransform>()->WorldRect();
  for (auto* label : list->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (label->GetText().find(text) == std::string::npos) continue;
    const engine::Rect at = label->GetNode().GetComponent<engine::ui::RectTransform>()->WorldRect();
    if (at.y >= view.y - 1 && at.y + at.h <= view.y + view.h + 1) return true;
  }
  return false;
}

bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.w <= outer.x + outer.w + 1 &&
         inner.y + inner.h <= outer.y + outer.h + 1;
}

// The sex icon of the role's own message stands just before its short name, not at the far end of the name's field.
void ExpectTheSexIconBesideTheName(const char* name) {
  UIWindow* window = UISys::Mgr().GetUIWindowByType("ChatUI");
  engine::Node* list = window == nullptr ? nullptr : window->gameObject()->FindByName(kMessages);
  ASSERT_NE(list, nullptr);
  engine::ui::Text* label = nullptr;
  for (auto* text : list->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (text->GetNode().Name() == "m_textName" && text->GetText().find(name) != std::string::npos) label = text;
  }
  ASSERT_NE(label, nullptr) << name;
  const auto rect = [](engine::Node& node) { return node.GetComponent<engine::ui::RectTransform>()->WorldRect(); };
  const engine::Rect field = rect(label->GetNode());
  const float scale = field.w / engine::ui::RectTransform::Of(label->GetNode()).SizeDelta().x;
  const float textStart = field.x + field.w - label->PreferredWidth() * scale;
  const engine::Rect sex = rect(*label->GetNode().Parent()->Find("m_imgSex"));
  const float gap = (textStart - (sex.x + sex.w)) / scale;
  EXPECT_GE(gap, 0.0f) << "the icon covers the name";
  EXPECT_LE(gap, 12.0f) << "the icon stands apart from the name";
}

// The conversation list's row of a channel names it and shows when its last message came and how it began, each
// inside the row.
engine::Node* ChannelRow(const char* channel) {
  UIWindow* window = UISys::Mgr().GetUIWindowByType("ChatUI");
  engine::Node* list = window == nullptr ? nullptr : window->gameObject()->FindByName("m_tfChanlist");
  if (list == nullptr) return nullptr;
  for (auto* label : list->GetComponentsInChildren<engine::ui::Text>()) {
    if (label->GetText() == channel && label->GetNode().Name() == "m_textName") return label->GetNode().Parent();
  }
  return nullptr;
}

void ExpectTheChannelRowToShow(const char* channel, const std::string& preview) {
  engine::Node* row = ChannelRow(channel);
  ASSERT_NE(row, nullptr) << channel;
  const auto rect = [](engine::Node& node) { return node.GetComponent<engine::ui::RectTransform>()->WorldRect(); };
  const engine::Rect bounds = rect(*row);
  for (const char* part : {"m_textName", "m_textTime", "m_richTextContent"}) {
    EXPECT_TRUE(Within(rect(*row->Find(part)), bounds)) << channel << ": " << part << " leaves its row";
  }
  // The rich text lays its runs out on labels of its own.
  std::string shown;
  for (auto* run : row->Find("m_richTextContent")->GetComponentsInChildren<engine::ui::Text>()) {
    shown += run->GetText();
  }
  EXPECT_EQ(shown, preview);
  EXPECT_FALSE(row->Find("m_textTime")->GetComponent<engine::ui::Text>()->GetText().empty());
}

engine::Rect WorldRectOf(const engine::Node& node) {
  return node.GetComponent<engine::ui::RectTransform>()->WorldRect();
}

// Each shown message's text lies inside its bubble, each bubble inside its row, and no row runs into the next.
void ExpectEveryMessageInsideItsBubbleAndRow() {
  UIWindow* window = UISys::Mgr().GetUIWindowByType("ChatUI");
  engine::Node* list = window == nullptr ? nullptr : window->gameObject()->FindByName("m_goContent");
  ASSERT_NE(list, nullptr);
  float lastBottom = 1e9f;  // rows run down the screen, y up
  size_t rows = 0;
  for (size_t i = 0; i < list->ChildCount(); ++i) {
    engine::Node& row = *list->Child(i);
    if (!row.ActiveInHierarchy()) continue;
    ++rows;
    const engine::Rect bounds = WorldRectOf(row);
    EXPECT_LE(bounds.y + bounds.h, lastBottom + 1) << "row " << i << " runs into the one above";
    lastBottom = bounds.y;
    for (const char* side : {"m_goSelf", "m_goOther"}) {
      engine::Node* bubble = row.Find(side);
      if (bubble == nullptr || !bubble->ActiveInHierarchy()) continue;
      engine::Node* frame = bubble->Find("m_imgFrame");
      EXPECT_TRUE(Within(WorldRectOf(*frame), bounds)) << "the bubble of row " << i << " leaves its row";
      for (auto* run : frame->Find("m_richTextContent")->GetComponentsInChildren<engine::ui::Text>(false)) {
        EXPECT_TRUE(Within(WorldRectOf(run->GetNode()), WorldRectOf(*frame)))
            << "\"" << run->GetText() << "\" of row " << i << " leaves its bubble";
      }
    }
  }
  EXPECT_GT(rows, 0u);
}

TEST_F(GameTest, TheHomePreviewOpensWorldChatAndMessagesComeBackFromTheServer) {
  OpenWorldChatAsANewRole(game, "chatter", "Kai");

  const std::string fifty = Wide(50);
  game.Type(kInput, fifty);
  game.Tap(kSend);
  game.WaitFor([] { return ChatSys::Instance().GetChatData(2).size() == 1; }, "the echoed message");
  EXPECT_EQ(ChatSys::Instance().GetChatData(2)[0]->chatText, fifty);
  game.WaitForText(kInputText, "");
  game.Step(10);
  game.Screenshot("chat-game-world");
  ExpectTheSexIconBesideTheName("Kai");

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
  game.Tap("ChatUI/m_rectContainer/Bottom/m_itemInput/m_btnLink");
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("ChatLinkUI") != nullptr; }, "the link window");
  game.Step(10);
  auto* links = static_cast<ChatLinkUI*>(UISys::Mgr().GetUIWindowByType("ChatLinkUI"));
  EXPECT_EQ(links->Tabs().size(), 1u);
  game.Screenshot("chat-link-window");
  game.Tap("ChatLinkUI/Bg/m_btnClose");

  // The conversation list shows each channel's last message.
  game.Tap("ChatUI/m_rectContainer/m_btnList");
  game.WaitFor([] { return ChannelRow("Cross-server chat") != nullptr; }, "the conversation list");
  game.Step(10);
  ExpectTheChannelRowToShow("World chat", ChatPreviewText(fifty));
  ExpectTheChannelRowToShow("Cross-server chat", ChatPreviewText("hello, everyone"));
  game.Screenshot("chat-conversation-list");
}

// The sender's own messages come back as its echo while the window stays open: each one shows in the list, the
// newest in view, however many came before it.
// The typed line's label, its caret, and whether the caret stands inside the label's box.
struct TypedLine {
  engine::ui::Text* label = nullptr;
  float scroll = 0;
  engine::Rect box;
  bool caretInBox = false;
};

TypedLine LookAtTheTypedLine(Game& game) {
  TypedLine line;
  UIWindow* window = UISys::Mgr().GetUIWindowByType("ChatUI");
  engine::Node* node = window == nullptr ? nullptr : window->gameObject()->FindByName("m_textValue");
  line.label = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  if (line.label == nullptr) return line;
  line.box = WorldRectOf(*node);
  line.scroll = window->gameObject()->FindByName("m_inputChat")->GetComponent<engine::ui::InputField>()->LabelScrollX();
  game.WaitFor(
      [&] {
        engine::Node* caret = node->FindByName("Caret");
        auto* image = caret == nullptr ? nullptr : caret->GetComponent<engine::ui::Image>();
        return image != nullptr && image->Enabled();
      },
      "the caret's blink");
  line.caretInBox = Within(WorldRectOf(*node->FindByName("Caret")), line.box);
  return line;
}

// A line longer than the input field, in Latin, Thai (shaped) and Arabic (right to left), scrolls inside the field so
// that the caret stays in view, never under the link button beside it; the field draws nothing outside its box.
TEST_F(GameTest, ALongTypedLineScrollsInsideTheInputFieldInEveryScript) {
  OpenWorldChatAsANewRole(game, "typist", "Noa");
  const std::string line =
      "A long line: \u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35\u0E04\u0E23\u0E31\u0E1A "
      "\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u062C\u0645\u064A\u0639 and the end";
  game.Type(kInput, line);
  TypedLine typed = LookAtTheTypedLine(game);
  ASSERT_NE(typed.label, nullptr);
  EXPECT_EQ(typed.label->GetText(), line);
  EXPECT_NE(typed.label->GetNode().GetComponent<engine::ui::RectMask2D>(), nullptr) << "the label clips to its box";
  EXPECT_EQ(typed.label->Layout().lines.size(), 1u);
  EXPECT_GT(typed.scroll, 0) << "the line is wider than the field";
  EXPECT_TRUE(typed.caretInBox) << "the caret at the end of the line";
  const engine::Rect link =
      WorldRectOf(*UISys::Mgr().GetUIWindowByType("ChatUI")->gameObject()->FindByName("m_btnLink"));
  EXPECT_LE(typed.box.x + typed.box.w, link.x + 1) << "the text never runs under the link button";
  game.Screenshot("chat-long-line-end");

  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Home, true);
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Home, false);
  game.Step(2);
  typed = LookAtTheTypedLine(game);
  EXPECT_FLOAT_EQ(typed.scroll, 0);
  EXPECT_TRUE(typed.caretInBox) << "the caret at the start of the line";
  game.Screenshot("chat-long-line-start");
}

TEST_F(GameTest, TheSenderSeesEachOfItsWorldMessagesInTheOpenWindow) {
  OpenWorldChatAsANewRole(game, "talker", "Lin");
  for (int i = 1; i <= 8; ++i) {
    const std::string text = "Message number " + std::to_string(i);
    game.Type(kInput, text);
    game.Tap(kSend);
    game.WaitFor([i] { return ChatSys::Instance().GetChatData(2).size() == static_cast<size_t>(i); }, "the echo");
    game.Step(5);
    EXPECT_TRUE(MessageInView(text)) << text << " is not in the open list's view";
    if (i == 2) {
      EXPECT_TRUE(MessageInView("Message number 1"));
    }
  }
  game.Screenshot("chat-game-own-messages");
}

// The world channel opens at level 5: a role below it is refused with the refusal's text, which names that level,
// and what it typed stays for when it may speak.
TEST_F(GameTest, AWorldMessageOfALowRoleIsRefusedWithItsTextAndTheInputStays) {
  OpenWorldChatAsANewRole(game, "novice", "Bo", 1);
  game.Type(kInput, "hello, world");
  game.Tap(kSend);
  game.WaitFor([] { return TipShows("Your level is too low for this channel: it opens at level 5."); },
               "the level tip");
  EXPECT_EQ(game.Text(kInputText), "hello, world");
  EXPECT_TRUE(ChatSys::Instance().GetChatData(2).empty());
  game.Step(10);
  game.Screenshot("chat-world-refused");
}

// Messages of one line and of the longest the input takes, of narrow and of wide characters, and another player's
// longest text and voice message: each bubble holds its text and each row its bubble, however many lines the text
// wraps to.
TEST_F(GameTest, ALongMessagesBubbleAndRowGrowWithItsText) {
  OpenWorldChatAsANewRole(game, "writer", "Yan");
  std::string narrow;
  while (narrow.size() < 50) narrow += narrow.empty() ? "word" : " word";
  narrow.resize(50);
  const std::string texts[] = {"short", narrow, Wide(50)};
  for (size_t i = 0; i < std::size(texts); ++i) {
    game.Type(kInput, texts[i]);
    game.Tap(kSend);
    game.WaitFor([i] { return ChatSys::Instance().GetChatData(2).size() == i + 1; }, "the echo");
  }
  // Another player's client may send up to 255 bytes, and its voice message shows the recognised text under the
  // voice button.
  std::string longest;
  while (longest.size() < 250) longest += "a long story ";
  longest.resize(255);
  const auto fromOther = [&](std::string text, int32_t voiceTime) {
    net::CSChatItemData item{.ChatType = 2, .Time = 1, .Text = std::move(text), .VoiceTime = voiceTime};
    item.RoleBaseData.RoleID = 424242;
    item.RoleBaseData.RoleName = "Mira";
    game.Server().Game().PushToRoles(
        net::BuildCSMsg(net::CSChatNotifySpeak{.SendFinish = 1, .ChatItemData = {item}}, 0), nullptr);
  };
  fromOther(longest, 0);
  fromOther(longest, 4);
  game.WaitFor([] { return ChatSys::Instance().GetChatData(2).size() == 5; }, "the other player's messages");
  game.Type(kInput, "after");
  game.Tap(kSend);
  game.WaitFor([] { return ChatSys::Instance().GetChatData(2).size() == 6; }, "the echo");
  game.Step(10);
  ExpectEveryMessageInsideItsBubbleAndRow();
  game.Screenshot("chat-long-messages");
}

// The conversation list's row whose name shows `name`, the row's root.
engine::Node* ConversationRow(const std::string& name) {
  UIWindow* window = UISys::Mgr().GetUIWindowByType("ChatUI");
  engine::Node* list = window == nullptr ? nullptr : window->gameObject()->FindByName("m_tfChanlist");
  if (list == nullptr) return nullptr;
  for (auto* label : list->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (label->GetNode().Name() != "m_textName" || label->GetText().find(name) == std::string::npos) continue;
    return label->GetNode().Parent()->Parent()->Parent();  // the face's content, its scroll view, the row
  }
  return nullptr;
}

// Whether the row's delete button lies wholly inside the row's view, where the player sees it.
bool DeleteRevealed(engine::Node& row) {
  return Within(WorldRectOf(*row.FindByName("m_btnDelete")), WorldRectOf(*row.Find("m_scrollView")));
}

// Whether a press at the point (screen pixels, y up) lands in the chat window, not in a window over it.
bool ChatWindowAt(glm::vec2 point) {
  const engine::ui::Graphic* hit = engine::ui::EventSystem::Current().Raycast(point);
  for (const engine::Node* node = hit == nullptr ? nullptr : &hit->GetNode(); node != nullptr; node = node->Parent()) {
    if (node->Name() == "ChatUI") return true;
  }
  return false;
}

// A finger presses the row's face left of its middle, moves by `delta` (screen pixels, y up) over ten frames and lets
// go; `held` runs just before it lets go. As a player does, it waits first until nothing covers the row: the waiting
// window of an answer still on its way takes a press made meanwhile.
void DragRow(Game& game, engine::Node& row, glm::vec2 delta, const std::function<void()>& held = {}) {
  const engine::Rect face = WorldRectOf(*row.Find("m_scrollView"));
  const glm::vec2 from{face.x + face.w * 0.4f,
                       static_cast<float>(engine::ui::UiScreen::Size().y) - (face.y + face.h / 2)};
  const glm::vec2 move{delta.x, -delta.y};
  game.WaitForServer([&] { return ChatWindowAt(from); }, "the row uncovered");
  auto& events = engine::ui::EventSystem::Current();
  events.Pointer(0, engine::ui::PointerPhase::Down, from);
  for (int i = 1; i <= 10; ++i) {
    events.Pointer(0, engine::ui::PointerPhase::Move, from + move * (i / 10.0f));
    game.Step();
  }
  if (held) held();
  events.Pointer(0, engine::ui::PointerPhase::Up, from + move);
  game.Step(5);
}

// A private row hides its delete button behind its right edge: a drag left reveals it, a drag right hides it, an up
// or down drag scrolls the list and leaves the row, a tap on another row or beside the rows only slides an open row
// back, and a delete through the revealed button asks first and removes the conversation.
TEST_F(GameTest, APrivateRowSlidesOpenToItsDeleteButtonAndBack) {
  OpenWorldChatAsANewRole(game, "slider", "Lin");
  ChatBaseData partner;
  partner.roleId = 424242;
  partner.roleName = "Mei";
  GameEvent::Get<IChatUI>()->CreatePrivateChatChannal(partner);
  game.WaitFor([] { return ChatSys::Instance().GetPrivateChatData(424242) != nullptr; }, "the new conversation");
  game.Step(10);
  const std::string title = game.Text(kTitle);
  game.Tap("ChatUI/m_rectContainer/m_btnList");
  game.WaitFor([] { return ConversationRow("Mei") != nullptr; }, "the conversation's row");
  game.Step(10);
  engine::Node& row = *ConversationRow("Mei");
  EXPECT_FALSE(DeleteRevealed(row));
  EXPECT_FALSE(DeleteRevealed(*ConversationRow("World chat")));

  DragRow(game, row, {-200, 0});
  EXPECT_TRUE(DeleteRevealed(row));
  game.Screenshot("chat-row-slid-open");
  DragRow(game, row, {200, 0});
  EXPECT_FALSE(DeleteRevealed(row));
  game.Screenshot("chat-row-slid-closed");

  // Mostly up and down: the list takes the drag, the row stays shut.
  auto* list = row.Parent()->GetComponentInParent<engine::ui::ScrollRect>();
  ASSERT_NE(list, nullptr);
  DragRow(game, row, {-40, 200}, [&] { EXPECT_TRUE(list->Dragging()); });
  EXPECT_FALSE(DeleteRevealed(row));

  // The world row does not slide; a tap on it while the private row is open only slides that back.
  DragRow(game, *ConversationRow("World chat"), {-200, 0});
  EXPECT_FALSE(DeleteRevealed(*ConversationRow("World chat")));
  DragRow(game, row, {-200, 0});
  ASSERT_TRUE(DeleteRevealed(row));
  game.TapNode(*ConversationRow("World chat")->FindByName("m_imgFace"));
  game.Step(5);
  EXPECT_FALSE(DeleteRevealed(row));
  EXPECT_EQ(game.Text(kTitle), title);
  DragRow(game, row, {-200, 0});
  ASSERT_TRUE(DeleteRevealed(row));
  game.TapNearTheBottomOf("ChatUI/m_rectContainer/m_tfChanlist/ScrollView");
  game.Step(5);
  EXPECT_FALSE(DeleteRevealed(row));

  DragRow(game, row, {-200, 0});
  game.TapNode(*row.FindByName("m_btnDelete"));
  game.WaitForText("ButtonTipTitleConfirmUI/bkg/titleBkg/m_textTitle", "Delete chat");
  game.Screenshot("chat-row-delete-asks");
  EXPECT_NE(ChatSys::Instance().GetPrivateChatData(424242), nullptr);
  game.Tap("ButtonTipTitleConfirmUI/bkg/BtnGrid/btn1");
  game.WaitFor([] { return ChatSys::Instance().GetPrivateChatData(424242) == nullptr; }, "the conversation removed");
  game.Step(5);
  EXPECT_EQ(ConversationRow("Mei"), nullptr);
}

}  // namespace
}  // namespace LumoGame::testing
