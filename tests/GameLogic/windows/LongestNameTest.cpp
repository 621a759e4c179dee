// The pages that show a role's name beside its head, a picture or a button, each with the longest name a role may
// have: the name's letters as drawn lie on none of their neighbours.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "../framework/ui/TextLayoutProbe.h"
#include "../framework/ui/UITestSupport.h"
#include "../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "WindowTableSupport.h"

namespace LumoGame::window_table {
namespace {

// Twelve wide letters: the most `RoleNameMaxLen` lets a name count, in the widest Latin letter.
constexpr const char* kLongestName = "WWWWWWWWWWWW";

struct NamePage {
  const char* row;    // the all-windows row that opens the page
  const char* label;  // the name label's node
  int up;             // how far above the label its row or panel lies, whose other graphics are its neighbours
  const char* within = nullptr;  // a node the label stands in, where the page shows more than one such name
  // What brings a name through the page's own code, where the page places what follows the name by its length;
  // elsewhere the label's sample name gives way to the longest one.
  void (*lengthen)() = nullptr;
};

// A world message from a player of the longest name, which the open chat adds as a row of its own.
void SpeakInTheWorld() {
  net::CSChatItemData item;
  item.ChatType = 2;
  item.Time = static_cast<uint32_t>(std::time(nullptr));
  item.Text = "Well met!";
  item.RoleBaseData.RoleID = 900009;
  item.RoleBaseData.RoleName = kLongestName;
  item.RoleBaseData.Level = 20;
  item.RoleBaseData.BodyType = 1;
  ChatSys::Instance().HandleChatNotifySpeak({.ChatItemData = {item}});
}

const NamePage kPages[] = {
    {"playerinfo-settings", "m_textName", 1},  // the own profile: head, body-type picture, Rename
    {"player-detail", "m_textName", 1},        // another player's role page
    {"home-main", "m_textName", 2},            // the home screen's head
    {"friend-mine", "m_textName", 3},
    {"mail-list", "TxtSender", 2},
    {"rank-level-board", "m_textName", 3, "m_goPlayer"},  // a row of the board
    {"rank-level-board", "m_textName", 2, "m_goSelf"},    // the own row under it
    {"team-invite", "m_textName", 3},
    {"chat-world", "m_textName", 1, nullptr, SpeakInTheWorld},
    {"wuguan-challenge", "m_textName", 1, "m_itemRival"},  // the martial hall's rivals
};

class LongestNameTest : public testing::UITest, public ::testing::WithParamInterface<NamePage> {
 protected:
  testing::AreaScope area{LocalAreaType::US};
  void TearDown() override { DropCurPlayerData(); }
};

engine::Node* Above(engine::Node& node, int levels) {
  engine::Node* at = &node;
  for (int i = 0; i < levels && at->Parent() != nullptr; ++i) at = at->Parent();
  return at;
}

bool IsAncestorOf(const engine::Node& node, const engine::Node& of) {
  for (const engine::Node* at = &of; at != nullptr; at = at->Parent()) {
    if (at == &node) return true;
  }
  return false;
}

// The shown graphics beside the label in its row: not the label, nor what lies behind the whole of it (the row's
// frame), each with the area it draws.
std::vector<std::string> NeighboursUnder(engine::Node& label, int up) {
  const engine::Rect box = engine::ui::RectTransform::Of(label).WorldRect();
  const auto letters = testing::DrawnArea(label);
  std::vector<std::string> out;
  if (!letters) return out;
  for (auto* graphic : Above(label, up)->GetComponentsInChildren<engine::ui::Graphic>(false)) {
    engine::Node& node = graphic->GetNode();
    if (IsAncestorOf(node, label) || IsAncestorOf(label, node)) continue;
    const auto drawn = testing::DrawnArea(node);
    if (!drawn || testing::RectHolds(*drawn, box)) continue;
    const engine::Rect inner{drawn->x + 1, drawn->y + 1, drawn->w - 2, drawn->h - 2};
    if (testing::RectsOverlap(*letters, inner)) out.push_back(node.Name());
  }
  return out;
}

// Whether the page's label stands in the node it names, within its row (a head widget's own name label does not).
bool StandsWithin(const engine::ui::Text& text, const NamePage& page) {
  if (page.within == nullptr) return true;
  const engine::Node* at = text.GetNode().Parent();
  for (int i = 0; i < page.up && at != nullptr; ++i, at = at->Parent()) {
    if (at->Name() == page.within) return true;
  }
  return false;
}

// The label's text with the sample role's name, as the page writes it (a world's mark, a colour), made the longest.
std::string Lengthened(std::string text) {
  const std::string shown = CurPlayerData() != nullptr ? CurPlayerData()->roleName : "";
  const size_t at = shown.empty() ? std::string::npos : text.find(shown);
  return at == std::string::npos ? kLongestName : text.replace(at, shown.size(), kLongestName);
}

TEST_P(LongestNameTest, TheNameLiesOnNoNeighbour) {
  const NamePage& page = GetParam();
  const WindowRow& row = RowNamed(page.row);
  UIWindow* window = OpenRow(mgr(), row, [this](int frames) { driver.Step(frames); });
  ASSERT_NE(window, nullptr) << row.window;
  mgr().CloseWindow<TipUI>();
  std::vector<engine::ui::Text*> labels = testing::ShownTexts(*window->gameObject(), page.label);
  std::erase_if(labels, [&](const engine::ui::Text* text) { return !StandsWithin(*text, page); });
  ASSERT_FALSE(labels.empty()) << page.label;
  if (page.lengthen != nullptr) {
    page.lengthen();
    driver.Step(row.frames);
    labels = testing::ShownTexts(*window->gameObject(), page.label);
    std::erase_if(labels,
                  [](const engine::ui::Text* text) { return text->GetText().find(kLongestName) == std::string::npos; });
    ASSERT_FALSE(labels.empty()) << "no row names " << kLongestName;
  }
  engine::ui::Text& label = *labels.front();
  const std::string text =
      label.GetText().find(kLongestName) == std::string::npos ? Lengthened(label.GetText()) : label.GetText();
  label.SetText(text);
  driver.Step(2);
  EXPECT_EQ(NeighboursUnder(label.GetNode(), page.up), std::vector<std::string>{})
      << text << " in " << label.GetNode().Parent()->Name();
  EXPECT_EQ(label.Layout().lines.size(), 1u) << text;
  EXPECT_GE(label.Layout().fontSize, 14) << text << " shrinks past reading";
  driver.Screenshot(std::string("longest-name-") + page.row +
                    (page.within != nullptr ? std::string("-") + page.within : ""));
}

INSTANTIATE_TEST_SUITE_P(Pages, LongestNameTest, ::testing::ValuesIn(kPages), [](const auto& info) {
  std::string name = info.param.row;
  if (info.param.within != nullptr) name += std::string("-") + info.param.within;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
}  // namespace LumoGame::window_table
