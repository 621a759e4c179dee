// The forms by taps alone, against the development server: the veteran is refused the ghost without its token,
// activates the golem with one, and places it in the first fight slot; each form's page shows that form, what
// activating it costs, its picture and figures, before and after the server's restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "../costume/RolePage.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/bianshen/BianShenBasePageUI.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/bianshen/BianShenFightUI.h"
#include "GameLogic/growth/bianshen/BianShenUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kGolem = 1, kGhost = 2, kDragon = 3;

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

const BianShenInfo* Form(uint32_t type) { return CurPlayerData()->BianShenData().GetBianShenInfo(type); }

BianShenItem& Cell(uint32_t type) {
  for (BianShenItem* item : Window<BianShenUI>()->Items()) {
    if (item->Type() == type) return *item;
  }
  throw std::runtime_error("no cell for form " + std::to_string(type));
}

engine::Node& BasePage() {
  engine::Node* page = Window<BianShenUI>()->gameObject()->FindByName(BianShenBasePageUI::kName);
  if (page == nullptr) throw std::runtime_error("no base page");
  return *page;
}

engine::Node& OnPage(const char* name) {
  engine::Node* node = BasePage().FindByName(name);
  if (node == nullptr) throw std::runtime_error(std::string("no ") + name + " on the base page");
  return *node;
}

std::string PageText(const char* name) { return OnPage(name).GetComponent<engine::ui::Text>()->GetText(); }

int ShownAttrLines() {
  int shown = 0;
  engine::Node& lines = OnPage("m_vlayAttr");
  for (size_t i = 0; i < lines.ChildCount(); ++i) shown += lines.Child(i)->ActiveSelf() ? 1 : 0;
  return shown;
}

uint32_t ShownModel() { return Window<BianShenUI>()->ModelWidget()->UIActor()->Display()->DisplayInfo().BodyResId(); }

// The page of the chosen form: its name, its model above it, what activating it costs and four figures.
void ExpectTheUnownedFormsPage(uint32_t type, const std::string& name, const std::string& token) {
  SCOPED_TRACE(name);
  EXPECT_EQ(Window<BianShenUI>()->CurSelectBianShenType(), type);
  EXPECT_EQ(PageText("m_textName"), name);
  EXPECT_EQ(ShownModel(), BianShenConfigMgr::Instance().GetBianShenBaseConfig(type)->ModelID);
  EXPECT_TRUE(OnPage("m_goMaterialNode").ActiveSelf());
  EXPECT_FALSE(OnPage("m_textMaxLevel").ActiveSelf()) << "an unowned form at its top level";
  EXPECT_EQ(PageText("m_textMaterialName"), token + UITextFormatHelper::kLabelColon);
  EXPECT_EQ(ShownAttrLines(), 4);
  EXPECT_TRUE(OnPage("m_btnActive").ActiveSelf());
}

TEST_F(GameTest, AFormIsRefusedWithoutItsTokenActivatedWithOneAndPlacedInASlot) {
  OpenVeteranRolePage(game);
  game.TapStripButton("Forms");
  game.WaitFor([] { return Window<BianShenUI>() != nullptr; }, "the form window");
  game.Step(20);
  game.Screenshot("forms-game-window");

  game.TapNode(*Cell(kGhost).gameObject());
  game.Step(5);
  ExpectTheUnownedFormsPage(kGhost, "Wandering ghost", "Ghost token");
  game.TapText("Activate");
  game.WaitFor([] { return TipShows("Not enough: Ghost token"); }, "the shortage tip naming the token");
  game.Step(30);
  EXPECT_FALSE(Form(kGhost)->IsActive());

  game.TapNode(*Cell(kGolem).gameObject());
  game.Step(5);
  game.TapText("Activate");
  game.WaitFor([] { return TipShows("Activated!"); }, "the activation tip");
  game.WaitFor([] { return Form(kGolem)->IsActive(); }, "the golem active");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(40101) == 0u; }, "the golem's shard paid");
  game.Step(20);

  game.TapText("Fight");
  game.WaitFor([] { return Window<BianShenFightUI>() != nullptr; }, "the fight-slot window");
  game.Step(10);
  game.Screenshot("forms-game-fight-slots");
  // The slot is picked once the activation tip has gone, as a player would.
  game.WaitFor([] { return !TipShows("Activated!"); }, "the activation tip gone");
  game.TapNode(Window<BianShenFightUI>()->Items()[0]->Require("m_btnClick"));
  game.Tap("BianShenFightUI/m_btnEquip");
  game.WaitFor([] { return Window<BianShenFightUI>() == nullptr; }, "the fight-slot window closed");
  ASSERT_EQ(CurPlayerData()->BianShenData().BianShenFightList().size(), 1u);
  EXPECT_EQ(CurPlayerData()->BianShenData().BianShenFightList()[0], kGolem);
  game.Step(10);
  EXPECT_TRUE(Cell(kGolem).Require("m_goFighting").ActiveInHierarchy());
  game.Screenshot("forms-game-fighting");
}

// The larger side, in screen pixels, of what the chosen form's picture draws in its frame: the pixels of the frame
// that change when the picture is hidden.
int DrawnPictureSize(Game& game, const std::string& name) {
  BianShenUI& window = *Window<BianShenUI>();
  const engine::Rect frame =
      engine::ui::RectTransform::Of(window.Require("m_rectContainer/m_rectMainModel")).WorldRect();
  const auto with = game.Screenshot("forms-game-picture-" + name);
  engine::Node& picture = *window.ModelWidget()->gameObject();
  picture.SetActive(false);
  game.Step(2);
  const auto without = game.Screenshot("forms-game-frame-" + name);
  picture.SetActive(true);
  game.Step(2);
  int left = with->Width(), right = -1, top = with->Height(), bottom = -1;
  const auto differs = [](engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 48;
  };
  for (int y = static_cast<int>(frame.y); y < static_cast<int>(frame.y + frame.h); ++y) {
    const int row = with->Height() - 1 - y;
    for (int x = static_cast<int>(frame.x); x < static_cast<int>(frame.x + frame.w); ++x) {
      if (!differs(with->Pixel(x, row), without->Pixel(x, row))) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, row), bottom = std::max(bottom, row);
    }
  }
  return right < left ? 0 : std::max(right - left, bottom - top) + 1;
}

// Each form's picture fills its frame as the others do: the dragon's is not a small sketch in the middle of it.
TEST_F(GameTest, EveryFormsPictureFillsItsFrameAsTheOthersDo) {
  OpenVeteranRolePage(game);
  game.TapStripButton("Forms");
  game.WaitFor([] { return Window<BianShenUI>() != nullptr; }, "the form window");
  game.Step(20);
  std::map<uint32_t, int> drawn;
  for (const auto& [type, name] :
       std::map<uint32_t, std::string>{{kGolem, "golem"}, {kGhost, "ghost"}, {kDragon, "dragon"}}) {
    game.TapNode(*Cell(type).gameObject());
    game.Step(20);
    drawn[type] = DrawnPictureSize(game, name);
  }
  const std::string sizes = "golem " + std::to_string(drawn[kGolem]) + ", ghost " + std::to_string(drawn[kGhost]) +
                            ", dragon " + std::to_string(drawn[kDragon]) + " pixels";
  EXPECT_GE(drawn[kGolem], 200) << sizes;
  EXPECT_GE(drawn[kDragon], 200) << sizes << ": the dragon fills two thirds of its frame's height, as the golem does";
  EXPECT_LE(drawn[kDragon], 290) << sizes << ": and stands inside it";
  EXPECT_GE(drawn[kDragon], drawn[kGhost]) << sizes;
}

// The server's restart brings a new login and its full push of the forms while the window stays open: the page
// goes on showing the chosen form under its own picture, and the dragon, chosen then, has its picture and figures.
TEST_F(GameTest, TheFormPageShowsTheChosenFormAcrossTheServersRestart) {
  OpenVeteranRolePage(game);
  game.TapStripButton("Forms");
  game.WaitFor([] { return Window<BianShenUI>() != nullptr; }, "the form window");
  game.Step(20);
  game.TapNode(*Cell(kGhost).gameObject());
  game.Step(5);
  ExpectTheUnownedFormsPage(kGhost, "Wandering ghost", "Ghost token");

  game.RestartServer();
  game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the lost connection");
  game.WaitFor([] { return GameClient::Instance().IsEntered(); }, "the role back on the restarted server");
  game.WaitForAnswers();
  game.Step(20);
  ExpectTheUnownedFormsPage(kGhost, "Wandering ghost", "Ghost token");
  game.Screenshot("forms-game-after-restart");

  game.TapNode(*Cell(kDragon).gameObject());
  game.Step(20);
  ExpectTheUnownedFormsPage(kDragon, "Azure dragon", "Dragon scale");
  EXPECT_NE(ShownModel(), 0u) << "the dragon's picture";
  game.Screenshot("forms-game-dragon");
}

}  // namespace
}  // namespace LumoGame::testing
