// Spirits against the development server: the veteran's spirits arrive with the role login; in the spirit window,
// reached from the role page's "More" list, a second spirit may not fight while the fox does, and activating the
// moon hare shows the success tip, pays the ore and brings the hare by push.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battleresult/FightChangeUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/horse/HorseNetMsgMgr.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameLogic/growth/spirit/SpiritFormatChoseUI.h"
#include "GameLogic/growth/spirit/SpiritFormatPageUI.h"
#include "GameLogic/growth/spirit/SpiritNetMgr.h"
#include "GameLogic/growth/spirit/SpiritSkillPageUI.h"
#include "GameLogic/growth/spirit/SpiritSkillUnlockUI.h"
#include "GameLogic/growth/spirit/SpiritUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"

namespace LumoGame::testing {
namespace {

// Ids of spirit and item rows that the client's tables and the server's data must agree on.
// Activating kHare uses up kHareSoul, and raising the star of kFox takes one kOre.
constexpr uint32_t kFox = 1, kCrane = 2, kHare = 3, kOre = 2001, kHareSoul = 7113;

// Looks the spirit up afresh on each call, so a lambda passed to WaitFor sees what the latest push
// left. It needs a logged-in player, and the result is null for an id that is not in the list.
const SpiritInfo* Spirit(uint32_t id) { return CurPlayerData()->SpiritData().GetSpiritInfo(id); }

// This path starts below the window's root because Transform::Find searches from there, while
// kButtons begins with the window's own name, as the paths given to Game do.
constexpr const char* kRow = "m_rectContainer/tfItem/ScrollRect/Viewport/m_hlayItem";
constexpr const char* kButtons = "SpiritUI/m_rectContainer/InfoPanel/m_tfScrollViewRoot/SpiritBasePageUI/btnNode";

// The row lists fighting spirits first, then owned ones, then by id: the fox, the crane, the hare.
void TapCell(Game& game, size_t index) {
  SpiritUI* window = UISys::Mgr().GetWindow<SpiritUI>();
  // In a helper, a failed ASSERT leaves only the helper. The calling test runs on and fails at its
  // own next check.
  ASSERT_NE(window, nullptr);
  engine::Transform* row = window->gameObject()->GetTransform().Find(kRow);
  ASSERT_NE(row, nullptr);
  // With the prototype at child 0, index 1 (the crane) is child 2 and index 2 (the hare) is child
  // 3.
  game.TapNode(row->GetChild(index + 1)->GetNode());  // the prototype cell comes first
  game.Step(5);
}

// Takes a fresh client through the login screen: the privacy toggle is tapped before the start
// button, and the home window marks the end of the login. Code that reads CurPlayerData() belongs
// after this call.
void EnterAsVeteran(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(30);
}

// Sends the activation through SpiritNetMgr without opening the spirit window, so it covers the
// request and the pushes apart from the buttons.
TEST_F(GameTest, TheLoginBringsTheSpiritsAndActivatingShowsTheTipAndPays) {
  EnterAsVeteran(game);
  ASSERT_NE(Spirit(kFox), nullptr);
  EXPECT_TRUE(Spirit(kFox)->IsActive());
  EXPECT_TRUE(Spirit(kFox)->IsWear());
  EXPECT_TRUE(Spirit(kCrane)->IsActive());
  // The hare is in the list although the role does not own it, so it is found and reports inactive
  // instead of being null.
  EXPECT_FALSE(Spirit(kHare)->IsActive());
  const auto& data = CurPlayerData()->SpiritData();
  EXPECT_NE(data.GetSpiritSkillBagEntry(101), nullptr);
  ASSERT_NE(data.GetSpiritSkillSlotEntry(2), nullptr);
  // The seal test below starts from this same progress and expects the window to show it as
  // 30/100.
  EXPECT_EQ(data.GetSpiritSkillSlotEntry(2)->UnlockProgress, 30);
  ASSERT_NE(data.GetSpiritFormatEntry(1), nullptr);

  // The tip, the spirit and the item count are waited for one by one, because nothing here ties
  // them to the same step.
  SpiritNetMgr::Instance().ActivateSpiritReq(kHare);
  game.WaitFor([] { return TipShows("Activated!"); }, "the activation tip");
  game.WaitFor([] { return Spirit(kHare)->IsActive(); }, "the hare by push");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kHareSoul) == 0; }, "the souls paid by push");
}

TEST_F(GameTest, TheSpiritWindowRefusesASecondFighterAndActivatesByTaps) {
  EnterAsVeteran(game);
  RoleMoreUI::Show();  // the role page's "More" button
  game.TapText("Spirits");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SpiritUI>(); }, "the spirit window");
  game.Step(20);
  EXPECT_EQ(game.Text("SpiritUI/m_rectContainer/m_rectName/m_textName"), "Jade fox");
  game.Screenshot("spirit-game-fox");

  TapCell(game, 1);
  EXPECT_EQ(game.Text("SpiritUI/m_rectContainer/m_rectName/m_textName"), "Ember crane");
  game.Tap(std::string(kButtons) + "/m_btnFight");
  game.WaitFor([] { return TipShows("Call another spirit back from battle first."); }, "the full fight tip");
  // A refusal leaves no change to wait for. The extra steps give a wrong push time to arrive
  // before the two flags are checked.
  game.Step(20);
  EXPECT_TRUE(Spirit(kFox)->IsWear());
  EXPECT_FALSE(Spirit(kCrane)->IsWear());

  TapCell(game, 2);
  game.Tap(std::string(kButtons) + "/m_btnActive");
  game.WaitFor([] { return TipShows("Activated!"); }, "the activation tip");
  game.WaitFor([] { return Spirit(kHare)->IsActive(); }, "the hare by push");
  game.Step(20);
  game.Screenshot("spirit-game-hare");
}

// The shared way into the spirit window for the page tests. It ends with the fox selected, as it
// leads the row, so the pages opened next show the fox.
void OpenSpirits(Game& game) {
  EnterAsVeteran(game);
  RoleMoreUI::Show();
  game.TapText("Spirits");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SpiritUI>(); }, "the spirit window");
  game.Step(20);
}

// Each page hangs below this node under its class name, so a test appends "/SpiritBreakPageUI" and
// so on. kFight is the figure of the selected spirit, outside the pages.
constexpr const char* kPages = "SpiritUI/m_rectContainer/InfoPanel/m_tfScrollViewRoot";
constexpr const char* kFight = "SpiritUI/m_rectContainer/m_rectFightLayout/m_textFight";

// Gives the figure as the window prints it: rounded down, then cast to an integer so that
// to_string adds no decimals. A fight value of 2322.55 becomes "2322".
std::string FightOf(uint32_t id) { return std::to_string(static_cast<int64_t>(std::floor(Spirit(id)->GetFight()))); }

// The centre of a node of the break page's material row, across the screen.
float MaterialX(const std::string& name) {
  // Searched from the window's root, hence no leading "SpiritUI/" as in kPages.
  const std::string path = "m_rectContainer/InfoPanel/m_tfScrollViewRoot/SpiritBreakPageUI/bottomNode/tfMaterialNode/";
  engine::Transform* node = UISys::Mgr().GetWindow<SpiritUI>()->gameObject()->GetTransform().Find(path + name);
  if (node == nullptr) return 0;
  const engine::Rect rect = engine::ui::RectTransform::Of(node->GetNode()).WorldRect();
  // Centres are compared instead of left edges, so the widths of the nodes do not disturb the
  // order: a node at x 100 that is 40 wide counts as 120.
  return rect.x + rect.w / 2;
}

TEST_F(GameTest, TheBreakPageRaisesTheFoxsStarWithTheSpecialMaterial) {
  OpenSpirits(game);
  game.TapText("Stars");
  game.Step(10);
  const std::string page = std::string(kPages) + "/SpiritBreakPageUI/bottomNode";
  // The first text is the gift of the present star and the second that of the next one, so both
  // have to be read before the star rises.
  EXPECT_EQ(game.Text(page + "/imgGift/m_textGiftValue"), "The fox's grace: the hero's attack rises by 5%.");
  EXPECT_EQ(game.Text(page + "/imgGift/m_textGiftChange"), " the hero's attack rises by 8%");
  // Either material pays: the page says so between them.
  EXPECT_EQ(game.Text(page + "/tfMaterialNode/m_textOr"), "or");
  EXPECT_LT(MaterialX("m_tfSpecItem"), MaterialX("m_textOr"));
  EXPECT_LT(MaterialX("m_textOr"), MaterialX("m_tfNormalItem"));
  const std::string normal = page + "/tfMaterialNode/m_tfNormalItem/m_textNormalMaterialName";
  EXPECT_EQ(game.Text(normal), "Star dust");
  // With 0 of the 3 star dust held, the normal material cannot pay. The break further down must
  // therefore take the special one, which the ore count proves.
  EXPECT_EQ(game.Text(normal + "/m_textNormalMaterialNum"), "<color=#ff7a6a>0</color>/3");  // none held
  game.Screenshot("spirit-game-break");
  // Kept as text before the tap, since the same label is overwritten once the star has risen.
  const std::string before = game.Text(kFight);
  EXPECT_EQ(before, FightOf(kFox));
  const uint32_t ore = CurPlayerData()->GetItemNum(kOre);
  game.Tap(page + "/btnNode/m_btnBreak");
  game.WaitFor([] { return Spirit(kFox)->StarLv() == 2; }, "the fox's second star");
  // The count is captured by value before the payment, so the wait compares against the old stock
  // and ends at exactly one less.
  game.WaitFor([ore] { return CurPlayerData()->GetItemNum(kOre) == ore - 1; }, "one ore paid");
  // The star's shares of the hero's damage and health count in the fox's fight value under the picture.
  game.WaitFor([this] { return game.Text(kFight) == FightOf(kFox); }, "the fox's fight value of its second star");
  // The wait above only shows that label and data agree, which would also hold if neither had
  // moved. This check demands a real rise.
  EXPECT_GT(std::stoi(game.Text(kFight)), std::stoi(before));
  game.Screenshot("spirit-game-broken");
}

// The fox's figure under the picture is one figure, whether drawn right after its star rose or after the new
// login of the server's restart; the banner of the star's rise counts up by what the role's power rose by.
TEST_F(GameTest, TheFoxsFigureAfterItsStarRoseIsTheOneANewLoginShows) {
  OpenSpirits(game);
  game.TapText("Stars");
  game.Step(10);
  // Two figures are followed: FightVal is the power of the whole role, and the label is the fox's
  // own.
  const uint32_t powerBefore = CurPlayerData()->FightVal;
  const std::string before = game.Text(kFight);
  game.Tap(std::string(kPages) + "/SpiritBreakPageUI/bottomNode/btnNode/m_btnBreak");
  game.WaitFor([] { return Spirit(kFox)->StarLv() == 2; }, "the fox's second star");
  game.WaitFor([] { return UISys::Mgr().GetWindow<FightChangeUI>() != nullptr; }, "the power banner");
  // The banner can be up before the remaining answers are in, so the outstanding ones are awaited
  // before the power and both labels are read.
  game.WaitForAnswers();
  game.Step(10);
  const uint32_t powerAfter = CurPlayerData()->FightVal;
  const std::string risen = UISys::Mgr()
                                .GetWindow<FightChangeUI>()
                                ->gameObject()
                                ->FindByName("m_textAdd")
                                ->GetComponent<engine::ui::Text>()
                                ->GetText();
  const std::string broken = game.Text(kFight);
  std::cout << "fox " << before << " -> " << broken << ", power " << powerBefore << " -> " << powerAfter << " banner +"
            << risen << std::endl;
  // The banner shows the difference and not the new total: a power going from 1000 to 1250 would
  // have to read "250". The subtraction is unsigned, so a drop would wrap to a huge number and
  // fail here.
  EXPECT_EQ(risen, std::to_string(powerAfter - powerBefore));

  game.RestartServer();
  // The loss has to be seen first. Right after the restart the client may still count as entered,
  // and the next wait would then end at once on the old session.
  game.WaitFor([] { return !GameClient::Instance().IsEntered(); }, "the lost connection");
  game.WaitFor([] { return GameClient::Instance().IsEntered(); }, "the role back on the restarted server");
  game.WaitForAnswers();
  game.Step(20);
  std::cout << "after the login: fox " << game.Text(kFight) << ", power " << CurPlayerData()->FightVal << std::endl;
  // The label is compared with the text remembered from before the restart, so a value that was
  // right only in the old session's memory would show up here.
  EXPECT_EQ(game.Text(kFight), broken);
  EXPECT_EQ(CurPlayerData()->FightVal, powerAfter);
}

TEST_F(GameTest, ASealFedToALockedSlotShowsItsPreviewAndRaisesTheProgress) {
  OpenSpirits(game);
  game.TapText("Skills");
  game.Step(10);
  SpiritUI* window = UISys::Mgr().GetWindow<SpiritUI>();
  auto* page = window->PageMgr()->GetChildPage<SpiritSkillPageUI>();
  ASSERT_NE(page, nullptr);
  // Slot 2 is at index 1, so at least two items must exist before it is tapped.
  ASSERT_GE(page->SkillItems().size(), 2u);
  game.TapNode(*page->SkillItems()[1]->gameObject());
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SpiritSkillUnlockUI>(); }, "the unlock window");
  game.Step(10);
  EXPECT_EQ(game.Text("SpiritSkillUnlockUI/topNode/m_sliderProcess/m_textSliderNum"), "30/100");
  SpiritSkillUnlockUI* unlock = UISys::Mgr().GetWindow<SpiritSkillUnlockUI>();
  auto* slider = unlock->gameObject()
                     ->GetTransform()
                     .Find("topNode/m_sliderProcess")
                     ->GetNode()
                     .GetComponent<engine::ui::Slider>();
  // The slider runs from 0 to 1, so 30 of 100 is 0.3.
  EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
  game.TapNode(
      unlock->gameObject()->GetTransform().Find("m_scrollView/m_goContent/m_rectSpiritItem")->GetChild(1)->GetNode());
  auto& preview = engine::ui::RectTransform::Of(
      unlock->gameObject()->GetTransform().Find("topNode/m_sliderProcess/m_imgPreview")->GetNode());
  // The chosen seal adds 50 to the 30 already there, so the preview covers 80 of 100, or 0.8 of
  // its full length. Nothing has been confirmed yet; the progress itself changes only after the OK
  // button.
  EXPECT_NEAR(preview.SizeDelta().x, 0.8f * unlock->PreviewOriLength(), 0.01f);
  game.Screenshot("spirit-game-unlock");
  game.Tap("SpiritSkillUnlockUI/bottomNode/m_btnOk");
  // The data is waited for first and the window's text second, so a timeout tells whether the push
  // or the redraw is at fault.
  game.WaitFor([] { return CurPlayerData()->SpiritData().GetSpiritSkillSlotEntry(2)->UnlockProgress == 80; },
               "the progress by push");
  game.WaitFor([&] { return game.Text("SpiritSkillUnlockUI/topNode/m_sliderProcess/m_textSliderNum") == "80/100"; },
               "the new progress");
}

TEST_F(GameTest, TheCranePlacedInTheFoxsFormationCompletesIt) {
  OpenSpirits(game);
  game.TapText("Formations");
  game.Step(10);
  SpiritUI* window = UISys::Mgr().GetWindow<SpiritUI>();
  auto* page = window->PageMgr()->GetChildPage<SpiritFormatPageUI>();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(page->FormatItems().empty());
  const auto& cells = page->FormatItems()[0]->CondiItems();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->SpiritID(), kFox);
  // A spirit id of 0 marks an empty place, and its add button opens the choose window.
  EXPECT_EQ(cells[1]->SpiritID(), 0u);
  game.TapNode(cells[1]->gameObject()->GetTransform().Find("m_btnAdd")->GetNode());
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SpiritFormatChoseUI>(); }, "the choose window");
  game.Step(10);
  // Confirming with nothing chosen must give the tip and keep the window open, as the same window
  // is used for the choice that follows.
  game.Tap("SpiritFormatChoseUI/m_btnBreak");
  game.WaitFor([] { return TipShows("Choose one of your spirits."); }, "the no-choice tip");
  SpiritFormatChoseUI* choose = UISys::Mgr().GetWindow<SpiritFormatChoseUI>();
  engine::Transform* grid =
      choose->gameObject()->GetTransform().Find("m_scrollViewSpiritItem/m_goContent/m_rectSpiritItem");
  // This grid has no prototype in front, unlike the row in TapCell, so child 1 is the second
  // spirit.
  game.TapNode(grid->GetChild(1)->GetNode());  // the crane, second after the fighting fox
  EXPECT_EQ(choose->CurSelectSpiritId(), kCrane);
  game.Tap("SpiritFormatChoseUI/m_btnBreak");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<SpiritFormatChoseUI>(); }, "the choose window to close");
  // The window closing does not yet prove that the formation is stored. The count going from 1 to
  // 2 does.
  game.WaitFor([] { return CurPlayerData()->SpiritData().GetSpiritFormatEntry(1)->SpiritCnt() == 2; }, "the formation");
  game.Step(10);
  game.Screenshot("spirit-game-formation");
}

// The veteran rides his mount and opens the spirit window: his model, seated on the mount as the game's frames
// seat him, stays inside the frame drawn for it, under the spirits' row.
TEST_F(GameTest, ARiderSeatedOnHisMountStaysInsideTheSpiritWindowsFrame) {
  EnterAsVeteran(game);
  HorseNetMsgMgr::Instance().HorseRideOnReq();
  // The ride is confirmed before the window opens, so the model is built with the mount from the
  // start.
  game.WaitFor([] { return HorseSys::Instance().GetDataMgr().IsRiding(); }, "the ride");
  RoleMoreUI::Show();
  game.TapText("Spirits");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SpiritUI>(); }, "the spirit window");
  game.Step(30);
  game.Screenshot("spirit-game-rider");
  engine::Node& root = *UISys::Mgr().GetWindow<SpiritUI>()->gameObject();
  const engine::Rect frame = engine::ui::RectTransform::Of(*root.FindByName("m_tfModel")).WorldRect();
  // World y grows upwards here: the search starts at the frame's lower edge and climbs to the
  // highest point drawn.
  float top = frame.y;
  for (const auto* renderer : root.FindByName("m_rectModelNode")->GetComponentsInChildren<engine::SkeletonRenderer>()) {
    // Renderers without a skeleton or in a hidden branch draw nothing and are passed over.
    // DrawnTop is in the skeleton's own units, so it is converted to world space before it is
    // compared with the frame.
    const engine::Skeleton* live = renderer->GetSkeleton();
    if (live != nullptr && renderer->GetNode().ActiveInHierarchy())
      top = std::max(top, renderer->SkeletonToWorld({0, live->DrawnTop()}).y);
  }
  // A frame at y 200 that is 600 high allows a top of up to 800.
  EXPECT_LE(top, frame.y + frame.h) << "the rider stands out of the frame";
}

}  // namespace
}  // namespace LumoGame::testing
