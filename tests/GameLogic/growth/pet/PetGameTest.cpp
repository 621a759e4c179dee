// Pets against the development server: the veteran's dusk bat arrives with the role login; the role page's Pets
// button opens the fight tab, fragments from the console make the stripe tiger ready, activating it presents it and
// its quality raise is refused for want of fragments, the cards take and give back pets, and a reset brings the bat
// back to level 1.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../../homeroad/road/RoadSteps.h"
#include "../costume/RolePage.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/pet/ChongWuCatchResultUI.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuDevelopUI.h"
#include "GameLogic/growth/pet/ChongWuHuanHuaUI.h"
#include "GameLogic/growth/pet/ChongWuInfoItem.h"
#include "GameLogic/growth/pet/ChongWuInfoTipsUI.h"
#include "GameLogic/growth/pet/ChongWuPage.h"
#include "GameLogic/growth/pet/ResetChongWuLvUI.h"
#include "GameLogic/growth/pet/SelectChongWuFightUI.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kBat = 1, kTiger = 2, kTigerFragment = 7202;

// Looks the pet up at each call, so a wait's condition does not hold on to a state that a push has
// replaced in the meantime.
const ChongWuInfo* Pet(uint32_t id) { return ChongWuDataMgr::Instance().GetChongWuInfo(id); }

// Logs in as the veteran by way of the role page. A valid window only means that it is there; the
// steps after the wait give its lists time to fill before a test looks for a cell.
void OpenPets(Game& game) {
  OpenVeteranRolePage(game);
  game.TapStripButton("Pets");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ChongWuPage>(); }, "the pet window");
  game.Step(20);
}

// The bag cell of a pet.
engine::Node& BagCell(uint32_t petId) {
  // Searches by pet id and not by place in the list. Callers ask again at each use instead of
  // keeping the node, and the page has to be open.
  ChongWuPage* window = UISys::Mgr().GetWindow<ChongWuPage>();
  // A cell may have no pet, so Info is checked before its id is read.
  for (ChongWuInfoItem* cell : window->BagItems()) {
    if (cell->Info() != nullptr && cell->Info()->PetID() == petId) return *cell->gameObject();
  }
  // The function returns a reference and cannot answer "none"; the exception names the pet that
  // was looked for.
  throw std::runtime_error("no bag cell of pet " + std::to_string(petId));
}

// A node of the development window.
engine::Node& DevelopNode(const std::string& path) {
  // The path starts below the window's root node, and the window has to be open already.
  engine::Transform* found = UISys::Mgr().GetWindow<ChongWuDevelopUI>()->gameObject()->GetTransform().Find(path);
  if (found == nullptr) throw std::runtime_error("no node " + path);
  return found->GetNode();
}

// The named node of the first shown row of a list: the rows made from its hidden template.
engine::Node& FirstShownChild(engine::Node& list, const std::string& name) {
  engine::Transform& parent = list.GetTransform();
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    engine::Transform* row = parent.GetChild(i);
    // The hidden template is a child of the same list. Without this check it could be the row
    // found, and a tap on it would reach nothing.
    if (!row->GetNode().ActiveSelf()) continue;
    // A shown row without the node is passed over, so the result can come from a later row than
    // the first.
    if (engine::Transform* found = row->Find(name)) return found->GetNode();
  }
  throw std::runtime_error("no shown row with " + name);
}

// Types a line into the console and waits for its effect. The wait is fixed to ten tiger fragments
// whatever the line says, so it fits only lines that bring the count to ten, as "additem 7202 1"
// does from the veteran's nine.
void AddItemsByConsole(Game& game, const std::string& line) {
  // The permission is the server's, so it is set there before the console sends its line.
  game.Server().Game().SetGmAllowed(true);
  GameEvent::Get<ICommUI>()->ShowGmPannel();
  game.WaitForNode("GMPanel/center/InputText");
  game.Step(5);
  game.Type("GMPanel/center/InputText", line);
  // Press and release both go in before the next step, so Enter is not left held down during the
  // taps that follow.
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, true);
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, false);
  game.Step();
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kTigerFragment) == 10; }, "the fragments");
  game.Tap("GMPanel/center/BtnClose");
  game.Step(10);
}

TEST_F(GameTest, FragmentsMakeAPetReadyAndActivatingPresentsIt) {
  OpenPets(game);
  EXPECT_EQ(UISys::Mgr().GetWindow<ChongWuPage>()->CurTapType(), ChongWuPageTapType::Fight);
  ASSERT_NE(Pet(kBat), nullptr);
  EXPECT_TRUE(Pet(kBat)->IsActive());
  EXPECT_FALSE(BagCell(kTiger).GetTransform().Find("m_goCanActive")->GetNode().ActiveSelf());  // one fragment short
  game.Screenshot("pet-game-fight");

  AddItemsByConsole(game, "additem 7202 1");
  // The console helper returns once the data counts ten fragments. The cell is redrawn in its own
  // time, so the mark needs a wait of its own, and the cell is looked up anew in each check.
  game.WaitFor([] { return BagCell(kTiger).GetTransform().Find("m_goCanActive")->GetNode().ActiveSelf(); },
               "the can-activate mark");
  game.TapNode(BagCell(kTiger).GetTransform().Find("m_imgBg")->GetNode());
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ChongWuDevelopUI>(); }, "the development window");
  game.Step(10);
  constexpr const char* kLevel = "ChongWuDevelopUI/m_itemLvUpPart";
  // Held against needed: the veteran's nine fragments and the one from the console make ten of
  // ten.
  EXPECT_EQ(game.Text(std::string(kLevel) + "/m_tfMaterialNode/m_itemChongWuInfo/m_goSliderBar/m_textSuiPian"),
            "10/10");
  EXPECT_TRUE(game.Shown(std::string(kLevel) + "/m_goActive/m_btnActive/m_tfActiveRedNode"));
  // The fragment cell shows the tiger's item tips, and a skill its detail.
  game.Tap(std::string(kLevel) + "/m_tfMaterialNode/m_itemChongWuInfo/m_imgBg");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ChongWuInfoTipsUI>(); }, "the pet tips");
  game.Step(10);
  EXPECT_NE(game.Text("ChongWuInfoTipsUI/bg1/m_textName").find("Stripe tiger"), std::string::npos);
  EXPECT_FALSE(game.Shown("ChongWuInfoTipsUI/bg1/m_btnUse"));
  game.Screenshot("pet-game-tips");
  game.Tap("ChongWuInfoTipsUI/bg1/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<ChongWuInfoTipsUI>(); }, "the tips to close");
  // The skill rows are copies made while the window runs, so the tap searches for the first one
  // instead of using a fixed path.
  game.TapNode(FirstShownChild(DevelopNode("m_itemLvUpPart/m_tfskillContent"), "m_imgSkill"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ChongWuSkillDetailUI>(); }, "the skill detail");
  game.Step(10);
  EXPECT_EQ(game.Text("ChongWuSkillDetailUI/m_imgBg/m_textSkillName"), "Storm call");
  game.Tap("ChongWuSkillDetailUI/m_imgBg/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<ChongWuSkillDetailUI>(); }, "the detail to close");

  game.Tap(std::string(kLevel) + "/m_goActive/m_btnActive");
  game.WaitFor([] { return TipShows("Activated!"); }, "the activation tip");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ChongWuCatchResultUI>(); }, "the catch result");
  // The pet becomes active with the server's push and not with the tap, so neither the tip nor the
  // result window proves it.
  game.WaitFor([] { return Pet(kTiger)->IsActive(); }, "the tiger by push");
  game.Step(20);
  EXPECT_NE(game.Text("ChongWuCatchResultUI/m_goScaleNode/Image/m_textName").find("Stripe tiger"), std::string::npos);
  game.Screenshot("pet-game-caught");
  game.Tap("ChongWuCatchResultUI/m_goScaleNode/m_btnMaskTips");
  // The result has to be gone before the next tap, which is meant for the tabs of the window below
  // it.
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<ChongWuCatchResultUI>(); }, "the result to close");
  // The activation took the ten fragments: raising the quality, which needs five, is refused with its reason.
  game.Tap("ChongWuDevelopUI/tabs/m_btnQualityUp");
  game.Step(10);
  game.Tap("ChongWuDevelopUI/m_itemLvQuality/m_tfMaterialNode/m_btnLvQuality");
  ExpectTipStands(game, "Not enough: Stripe tiger fragment", "pet-game-quality-refused");
  game.Tap("ChongWuDevelopUI/topBar/m_btnClose");
  game.Step(20);
  // A pet just activated starts at level 1. The cell belongs to the page under the closed window,
  // so this also shows that the page was redrawn by the activation.
  EXPECT_EQ(BagCell(kTiger).GetTransform().Find("m_textLv")->GetNode().GetComponent<engine::ui::Text>()->GetText(),
            "Lv.1");
}

// Runs one full round on the left card: confirm without a choice, call the bat back, then send it
// out again. The right card is only looked at, since it is still locked for the veteran.
TEST_F(GameTest, TheLeftCardGivesBackItsPetAndTakesItAgain) {
  OpenPets(game);
  constexpr const char* kRight = "ChongWuPage/m_rectContainer/BtnNode/m_btnRightCard";
  EXPECT_EQ(game.Text(std::string(kRight) + "/m_textUnlockCondition"), "Opens at Lv.40");
  const auto* lock = UISys::Mgr()
                         .GetWindow<ChongWuPage>()
                         ->gameObject()
                         ->GetTransform()
                         .Find("m_rectContainer/BtnNode/m_btnRightCard/m_imgRightCardStateIcon")
                         ->GetNode()
                         .GetComponent<engine::ui::Image>();
  // An assertion and not an expectation, because the next line reads the sprite's name through
  // this pointer.
  ASSERT_NE(lock->GetSprite(), nullptr);
  EXPECT_EQ(lock->GetSprite()->name, "ui/common_lock");
  game.Tap("ChongWuPage/m_rectContainer/BtnNode/m_btnLeftCard");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SelectChongWuFightUI>(); }, "the card selection");
  game.Step(10);
  // Confirming with nothing chosen may only show the tip. The window stays open, and the test goes
  // on in it without opening it again.
  game.Tap("SelectChongWuFightUI/m_btnMakeSure");
  game.WaitFor([] { return TipShows("Choose a pet first."); }, "the no-choice tip");
  game.Step(5);
  game.Screenshot("pet-no-choice-tip");
  SelectChongWuFightUI* select = UISys::Mgr().GetWindow<SelectChongWuFightUI>();
  // One item: the veteran owns only the bat, and pets not owned are left out of the selection.
  ASSERT_EQ(select->Items().size(), 1u);
  game.TapNode(select->Items()[0]->gameObject()->GetTransform().Find("m_imgQualityIcon")->GetNode());
  // One button does both jobs. With the bat on this card it calls the pet back; on the empty card
  // further down the same choice makes it read "Send to battle".
  EXPECT_EQ(game.Text("SelectChongWuFightUI/m_btnMakeSure/m_textBtnName"), "Call back");
  game.Tap("SelectChongWuFightUI/m_btnMakeSure");
  game.WaitFor([] { return TipShows("The pet left the card."); }, "the leave tip");
  // Entry 0 is the left card and id 0 means empty. The change is awaited in the data because the
  // tip alone does not show that the card was cleared.
  game.WaitFor([] { return ChongWuDataMgr::Instance().GetBattlePetList()[0].GetID() == 0; }, "the empty card");

  game.Step(30);
  // The add mark stands on the empty card only: a pet on it hides the mark.
  constexpr const char* kLeftMark = "ChongWuPage/m_rectContainer/BtnNode/m_btnLeftCard/m_imgLeftCardStateIcon";
  EXPECT_TRUE(game.Shown(kLeftMark));
  game.Tap("ChongWuPage/m_rectContainer/BtnNode/m_btnLeftCard");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SelectChongWuFightUI>(); }, "the card selection");
  game.Step(10);
  // The selection was closed and opened again, so the window is fetched anew and the earlier
  // pointer is not used any further.
  select = UISys::Mgr().GetWindow<SelectChongWuFightUI>();
  game.TapNode(select->Items()[0]->gameObject()->GetTransform().Find("m_imgQualityIcon")->GetNode());
  EXPECT_EQ(game.Text("SelectChongWuFightUI/m_btnMakeSure/m_textBtnName"), "Send to battle");
  game.Tap("SelectChongWuFightUI/m_btnMakeSure");
  game.WaitFor([] { return TipShows("The pet is on the card."); }, "the card tip");
  game.WaitFor([] { return ChongWuDataMgr::Instance().GetBattlePetList()[0].GetID() == kBat; }, "the bat on the card");
  // The card list and the player's pet data both record the card and have to agree; the battle
  // takes its pet from the player's data.
  EXPECT_EQ(CurPlayerData()->PetData().FirstFightPetGID(), kBat);
  game.Step(20);
  EXPECT_FALSE(game.Shown(kLeftMark));
  EXPECT_TRUE(game.Shown("ChongWuPage/m_rectContainer/BtnNode/m_btnLeftCard/m_imgLeftIcon"));
  game.Screenshot("pet-game-card");
}

// The bat stands at the role's level, so the window shows the limit in place of a further
// level-up. The reset is then confirmed in its own window.
TEST_F(GameTest, APetAtTheRolesLevelShowsTheLimitAndTheResetBringsItToLevelOne) {
  OpenPets(game);
  game.TapNode(BagCell(kBat).GetTransform().Find("m_imgBg")->GetNode());
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ChongWuDevelopUI>(); }, "the development window");
  game.Step(10);
  constexpr const char* kLevel = "ChongWuDevelopUI/m_itemLvUpPart";
  EXPECT_EQ(game.Text(std::string(kLevel) + "/m_goTips/m_textTips"),
            "Raise the hero's level to level the pet further.");
  game.Tap("ChongWuDevelopUI/m_goLvUpDetailedInfo/m_btnReset");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ResetChongWuLvUI>(); }, "the reset window");
  game.Step(10);
  EXPECT_EQ(game.Text("ResetChongWuLvUI/m_textMaterialCnt"), "50");
  game.Screenshot("pet-game-reset");
  game.Tap("ResetChongWuLvUI/m_btnMakeSure");
  game.WaitFor([] { return TipShows("Level reset."); }, "the reset tip");
  // The new level comes with the server's push, so it is awaited apart from the tip.
  game.WaitFor([] { return Pet(kBat)->Level() == 1; }, "level 1 by push");
}

// The bat's three skins: the first at its top star, the second activated with the veteran's token and worn.
TEST_F(GameTest, TheSkinStripPagesThreeSkinsAndActivatesAndWearsTheSecond) {
  OpenPets(game);
  game.TapNode(BagCell(kBat).GetTransform().Find("m_imgBg")->GetNode());
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ChongWuDevelopUI>(); }, "the development window");
  game.Step(10);
  game.Tap("ChongWuDevelopUI/tabs/m_btnHuanHua");
  game.Step(30);
  ChongWuHuanHuaUI* page = UISys::Mgr().GetWindow<ChongWuDevelopUI>()->HuanHuaPage();
  ASSERT_EQ(page->Items().size(), 3u);
  std::vector<float> xs;
  for (HuanHuaItem* item : page->Items()) {
    xs.push_back(engine::ui::RectTransform::Of(*item->gameObject()).AnchoredPosition().x);
  }
  // The items stand 188 apart around the middle one at 0, so the strip is centred on its second
  // skin.
  EXPECT_EQ(xs, (std::vector<float>{-188, 0, 188}));
  // Scroll positions from 0 to 1, one for each item. Three items spread evenly give 0/2, 1/2 and
  // 2/2.
  EXPECT_EQ(page->Pages(), (std::vector<float>{0, 0.5f, 1}));
  constexpr const char* kSkins = "ChongWuDevelopUI/m_itemHuanHuaPart";
  EXPECT_TRUE(game.Shown(std::string(kSkins) + "/m_textStarUpMax"));  // the phantom wings at star 3
  EXPECT_FALSE(game.Shown(std::string(kSkins) + "/m_goStarUp"));
  game.Screenshot("pet-game-skins");

  // The steps after the tap give the strip time to arrive. Both the page number and the real
  // scroll position are then checked, since the number alone would not show that the strip moved.
  game.Tap(std::string(kSkins) + "/m_btnRightArraw");
  game.Step(30);
  EXPECT_EQ(page->CurrentPage(), 1);
  EXPECT_NEAR(DevelopNode("m_itemHuanHuaPart/m_goScrollView")
                  .GetComponent<engine::ui::ScrollRect>()
                  ->HorizontalNormalizedPosition(),
              0.5f, 0.01f);
  game.Tap(std::string(kSkins) + "/m_goActive/m_btnAtive");
  // Skin 6 is owned once the push arrives; the wear block is drawn from that afterwards, so the
  // data and the view are awaited one after the other.
  game.WaitFor([] { return Pet(kBat)->CheckIsActiveHuanHua(6); }, "the shell guard by push");
  game.WaitFor([&] { return game.Shown(std::string(kSkins) + "/m_goWear"); }, "the wear block");
  EXPECT_EQ(game.Text(std::string(kSkins) + "/m_goWear/m_btnWear/m_textWear"), "Wear");
  game.Tap(std::string(kSkins) + "/m_goWear/m_btnWear");
  game.WaitFor([] { return Pet(kBat)->HuanHuaId() == 6; }, "the worn skin");
  // The button keeps its place and changes its label with the worn skin, so the label is read
  // again until the window has caught up with the data.
  game.WaitFor([&] { return game.Text(std::string(kSkins) + "/m_goWear/m_btnWear/m_textWear") == "Take off"; },
               "the take-off label");
  game.Step(20);
  game.Screenshot("pet-game-skin-worn");
}

// The bat on the veteran's left card follows the hero into the next battle.
TEST_F(GameTest, TheFightPetWalksBesideTheHeroInTheNextBattle) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().GetWindow<GameMainUI>() != nullptr; }, "the home window");
  // The battle takes the fight pet of the role's data, which comes by push after the home window.
  game.WaitForServer([] { return CurPlayerData() != nullptr && CurPlayerData()->PetData().FirstFightPetGID() == kBat; },
                     "the bat as the fight pet");
  EnterSelectedStage(game);
  // Gives the first actor of the type, or null while there is none. An actor without a LogicTrans
  // is passed over, because its position is read below.
  auto actorOf = [](ActorType type) -> GameActor* {
    for (GameActor* actor : ActorManager::Instance().GetAllActor()) {
      if (actor != nullptr && actor->GetActorType() == type && actor->LogicTrans() != nullptr) return actor;
    }
    return nullptr;
  };
  // Both actors have to be there before the distance is measured, as that lambda uses the two
  // results without a null check.
  game.WaitFor([&] { return actorOf(ActorType::ePet) != nullptr && actorOf(ActorType::eGamePlayer) != nullptr; },
               "the bat and the hero in the battle");
  // Placed at the battle's start wherever its spawn puts it, the bat walks up to the hero within a few seconds.
  auto apart = [&] {
    // Both actors are looked up at each call, so the distance follows them as they move.
    return glm::distance(actorOf(ActorType::ePet)->LogicTrans()->Position(),
                         actorOf(ActorType::eGamePlayer)->LogicTrans()->Position());
  };
  game.WaitFor([&] { return apart() < 4.0f; }, "the bat beside the hero", 300);
  game.Screenshot("pet-game-battle");
}

// The ten catches are free on the first day: the shop's box reply brings the hawk and the tiger, which the result
// window presents one after the other.
TEST_F(GameTest, TheTenCatchPresentsItsNewPetsOneByOne) {
  OpenPets(game);
  game.TapText("Catch");
  game.Step(10);
  constexpr const char* kButtons = "ChongWuPage/m_rectContainer/m_goBottomNode/m_goCatchBtn";
  // The label is awaited because the tap on the tab does not make the free catches show at once.
  game.WaitFor([&] { return game.Text(std::string(kButtons) + "/m_btnCatchTen/m_textCatchTen") == "Free"; },
               "the free ten catches");
  // Both free buttons read "Free": the count above each tells one catch from ten.
  EXPECT_EQ(game.Text(std::string(kButtons) + "/m_btnCatchOne/count"), "1 catch");
  EXPECT_EQ(game.Text(std::string(kButtons) + "/m_btnCatchTen/count"), "10 catches");
  game.Screenshot("pet-game-catch");
  game.Tap(std::string(kButtons) + "/m_btnCatchTen");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ChongWuCatchResultUI>(); }, "the catch result");
  // The catches' rewards come first, in front of the presentation, and are collected.
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GetRewardUI>(); }, "the reward window");
  game.Tap("GetRewardUI/m_tfButtonNode/m_btnGet");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<GetRewardUI>(); }, "the reward window to close");
  game.Step(20);
  auto* result = UISys::Mgr().GetWindow<ChongWuCatchResultUI>();
  // The pointer is checked before the pet's id is read through it.
  ASSERT_NE(result->Shown(), nullptr);
  // Two new pets make one on show and one waiting. The hawk, pet 3, comes first and the tiger
  // stays queued.
  EXPECT_EQ(result->Shown()->PetID(), 3u);
  EXPECT_EQ(result->Queued(), 1u);
  // The same tap does two things: while a pet waits it goes on to that one, and after the last it
  // closes the window. The window pointer therefore still holds for the check after this first
  // tap.
  game.Tap("ChongWuCatchResultUI/m_goScaleNode/m_btnMaskTips");
  game.Step(5);
  EXPECT_EQ(result->Shown()->PetID(), kTiger);
  game.Tap("ChongWuCatchResultUI/m_goScaleNode/m_btnMaskTips");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<ChongWuCatchResultUI>(); }, "the result to close");
  // Owning the pets is checked apart from their presentation, as it depends on the push.
  game.WaitFor([] { return Pet(kTiger)->IsActive() && Pet(3)->IsActive(); }, "the caught pets by push");
}

}  // namespace
}  // namespace LumoGame::testing
