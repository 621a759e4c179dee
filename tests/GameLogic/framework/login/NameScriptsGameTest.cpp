// Names in the scripts that the game's own fonts lack (Thai, Devanagari, Arabic, Hebrew, Georgian, Ethiopic) as a
// player meets them: typed in the login's account field, as the hero's name on home, in a chat message, on the level
// board and in a player's detail, each drawn from an installed font with no character left as a box; a name with a
// character that no installed font has is refused with the form's tip.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "Engine/render/Font.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

struct ScriptName {
  const char* script;
  const char* account;
  const char* name;
};
const ScriptName kNames[] = {
    {"Thai", "\u0e44\u0e17\u0e22", "\u0e2a\u0e21\u0e0a\u0e32\u0e22"},                 // ไทย, สมชาย
    {"Devanagari", "\u0926\u0947\u0935", "\u0905\u0930\u094d\u091c\u0941\u0928"},     // देव, अर्जुन
    {"Arabic", "\u0639\u0631\u0628", "\u0645\u062d\u0645\u062f \u0639\u0644\u064a"},  // عرب, محمد علي
    {"Hebrew", "\u05e2\u05d1\u05e8", "\u05e9\u05d5\u05e9\u05e0\u05d4"},               // עבר, שושנה
    {"Georgian", "\u10e5\u10d0\u10e0\u10d7", "\u10dc\u10d8\u10dc\u10dd"},             // ქართ, ნინო
    {"Ethiopic", "\u130d\u12d5\u12dd", "\u12a0\u1260\u1260"},                         // ግዕዝ, አበበ
};
// A letter of Toto, newer than the installed fonts: no face has it.
constexpr const char* kUndrawn = "Lin \U0001E290";

constexpr const char* kAccountField = "MainLoginUI/m_rectContainer/m_itemSwitchActFrame/m_inputUser";
constexpr const char* kNameField = "InputRoleNameUI/m_rectContainer/m_inputName";

// What the shown labels under a node draw: how many hold the text, and the texts of those with a character that no
// face has, which a box stands for.
struct Drawn {
  int holding = 0;
  std::vector<std::string> boxed;
};

Drawn DrawnUnder(engine::Node& root, const std::string& text) {
  Drawn drawn;
  for (auto* label : root.GetComponentsInChildren<engine::ui::Text>(false)) {
    if (!label->GetNode().ActiveInHierarchy()) continue;
    if (label->GetText().find(text) != std::string::npos) ++drawn.holding;
    engine::Font& font = label->GetFont() ? *label->GetFont() : *engine::ui::Text::DefaultFont();
    const std::vector<engine::ui::TextGlyph>& glyphs = label->Layout().glyphs;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      if (!engine::ui::DrawnMetrics(font, glyphs, i).found) {
        drawn.boxed.push_back(label->GetText());
        break;
      }
    }
  }
  return drawn;
}

engine::Node& WindowNode(const char* type) {
  UIWindow* window = UISys::Mgr().GetUIWindowByType(type);
  if (window == nullptr) throw std::runtime_error(std::string("no window ") + type);
  return *window->gameObject();
}

// The window shows the name, and nothing in it is a box.
void ExpectDrawnWithoutABox(engine::Node& root, const std::string& name, const std::string& where) {
  const Drawn drawn = DrawnUnder(root, name);
  EXPECT_GT(drawn.holding, 0) << where << " shows " << name;
  EXPECT_EQ(drawn.boxed, std::vector<std::string>{}) << where;
}

// Other players, one for each script but the first, which is the player's own; high on the level board.
void GiveTheWorldPlayersOfEveryScript(Game& game) {
  devserver::AccountStore& accounts = game.Server().Accounts();
  for (size_t i = 1; i < std::size(kNames); ++i) {
    const auto session = accounts.Authenticate(kNames[i].account, "many-scripts");
    ASSERT_TRUE(session.has_value()) << kNames[i].script;
    auto role = accounts.CreateRole(session->uin, 1, kNames[i].name, static_cast<int32_t>(i % 2));
    ASSERT_TRUE(role.has_value()) << kNames[i].script;
    role->level = 90;
    ASSERT_TRUE(accounts.UpdateRole(session->uin, *role));
  }
}

// A player erases what a field holds before typing anew.
void ClearField(const char* window, const char* path) {
  engine::Node* field = WindowNode(window).Find(path);
  ASSERT_NE(field, nullptr) << path;
  field->GetComponent<engine::ui::InputField>()->SetText("");
}

// Each script's name in the account field, then one that no font draws, refused at the login.
void TypeEveryScriptInTheAccountField(Game& game) {
  for (const ScriptName& name : kNames) {
    ClearField("MainLoginUI", "m_rectContainer/m_itemSwitchActFrame/m_inputUser");
    game.Type(kAccountField, name.name);
    EXPECT_EQ(game.Text(std::string(kAccountField) + "/m_textValue"), name.name);
    game.Step(2);
    ExpectDrawnWithoutABox(WindowNode("MainLoginUI"), name.name, std::string("the account field, ") + name.script);
  }
  game.Screenshot("name-scripts-account-field");
  ClearField("MainLoginUI", "m_rectContainer/m_itemSwitchActFrame/m_inputUser");
  game.Type(kAccountField, kUndrawn);
  game.Type("MainLoginUI/m_rectContainer/m_itemSwitchActFrame/m_inputPwd", "many-scripts");
  game.Tap("MainLoginUI/m_rectContainer/m_itemSwitchActFrame/m_btnLogin");
  game.WaitFor([] { return TipShows("An account name holds letters, digits and signs only, on one line."); },
               "the account form's tip");
  EXPECT_FALSE(DataCenterSys::Instance().AuthMgr().IsAuthSuccess());
}

// The role form refuses a name that no font draws, and takes the Thai one.
void CreateTheThaiRole(Game& game) {
  ClearField("MainLoginUI", "m_rectContainer/m_itemSwitchActFrame/m_inputUser");
  ClearField("MainLoginUI", "m_rectContainer/m_itemSwitchActFrame/m_inputPwd");
  game.Authenticate(kNames[0].account, "many-scripts");
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitForServer([] { return UISys::Mgr().CheckWindowValid<InputRoleNameUI>(); }, "the role creation window");
  game.WaitForServer([&] { return !game.Text(std::string(kNameField) + "/m_textValue").empty(); }, "the offered name");
  ClearField("InputRoleNameUI", "m_rectContainer/m_inputName");
  game.Type(kNameField, kUndrawn);
  game.TapText("Create");
  game.WaitFor([] { return TipShows("That name is not allowed."); }, "the role form's tip");
  EXPECT_TRUE(UISys::Mgr().CheckWindowValid<InputRoleNameUI>());
  ClearField("InputRoleNameUI", "m_rectContainer/m_inputName");
  game.Type(kNameField, kNames[0].name);
  game.Step(2);
  ExpectDrawnWithoutABox(WindowNode("InputRoleNameUI"), kNames[0].name, "the name field");
  game.TapText("Create");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().GetUIWindowByType("GameMainUI") != nullptr; }, "the home window");
  game.Step(30);
}

std::string EveryName() {
  std::string all;
  for (const ScriptName& name : kNames) all += std::string(all.empty() ? "" : " ") + name.name;
  return all;
}

TEST_F(GameTest, NamesOfEveryScriptAreDrawnInTheFormsOnHomeInChatOnTheBoardAndInTheDetail) {
  game.Start();
  GiveTheWorldPlayersOfEveryScript(game);
  TypeEveryScriptInTheAccountField(game);
  CreateTheThaiRole(game);
  ExpectDrawnWithoutABox(WindowNode("GameMainUI"), kNames[0].name, "home");
  game.Screenshot("name-scripts-home");

  RaiseStoredLevel(game, 10);
  CloseTheAnnouncementsOfAStoredLevel(game);
  game.WaitForNode("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.Tap("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.WaitForText("ChatUI/m_rectContainer/m_textChannelName", "World chat");
  game.Type("ChatUI/m_rectContainer/Bottom/m_itemInput/m_inputChat", EveryName());
  game.Tap("ChatUI/m_rectContainer/Bottom/m_itemInput/m_btnSend");
  game.WaitForText("ChatUI/m_rectContainer/Bottom/m_itemInput/m_inputChat/m_textValue", "");
  // The message shows once the server's push of it has come, which no number of frames promises.
  game.WaitForServer([] { return DrawnUnder(WindowNode("ChatUI"), std::rbegin(kNames)->name).holding > 0; },
                     "the message in the chat");
  for (const ScriptName& name : kNames) ExpectDrawnWithoutABox(WindowNode("ChatUI"), name.name, "the chat");
  game.Screenshot("name-scripts-chat");
  game.Tap("ChatUI/m_rectContainer/m_btnClose");
  game.Step(20);

  GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(101, true);
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101) != nullptr; }, "the level board");
  game.Step(20);
  UIWindow* board = UISys::Mgr().GetUIWindowByType("PlayerRankUI");
  ASSERT_NE(board, nullptr);
  for (const ScriptName& name : kNames) ExpectDrawnWithoutABox(*board->gameObject(), name.name, "the level board");
  game.Screenshot("name-scripts-level-board");

  game.TapText(kNames[2].name);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PlayerDetailUI>(); }, "the player detail");
  game.Step(20);
  ExpectDrawnWithoutABox(WindowNode("PlayerDetailUI"), kNames[2].name, "the player detail");
  game.Screenshot("name-scripts-player-detail");
}

}  // namespace
}  // namespace LumoGame::testing
