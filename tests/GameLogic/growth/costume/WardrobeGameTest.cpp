// The wardrobe by taps alone, against the development server: the veteran activates the cloak from its item and
// sees it celebrated, wears and takes it off, is refused a star it cannot pay for, and raises the robe to its last.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameProto/net/Costume.h"
#include "RolePage.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/costume/FashionActiveUI.h"
#include "GameLogic/growth/costume/FashionItem.h"
#include "GameLogic/growth/costume/FashionUI.h"
#include "GameLogic/growth/costume/FashionYuanFenUI.h"
#include "GameLogic/growth/costume/UpStarUI.h"
#include "GameLogic/growth/equipment/EquipFuncBtnItem.h"
#include "GameLogic/growth/equipment/EquipPage.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kRobe = 801, kCoat = 805, kCloak = 806;
constexpr uint32_t kJadePair = 31, kHiddenPair = 32, kCrimsonPair = 33, kWinterHunt = 34;

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

const FashionInfo* Costume(uint32_t id) { return CurPlayerData()->FashionData().GetFashionInfoByFashionId(id); }

// The server's star of the veteran's costume.
uint32_t StoredStar(Game& game, uint32_t id) {
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(10001, 1);
  if (!role) return 0;
  for (const auto& fashion : role->fashions) {
    if (fashion.id == id) return fashion.star;
  }
  return 0;
}

engine::Node& CellButton(uint32_t id, std::string_view path) {
  for (FashionItem* cell : Window<FashionUI>()->Cells()) {
    if (cell->Info() != nullptr && cell->Info()->FashionID() == id) return cell->Require(path);
  }
  throw std::runtime_error("no cell for costume " + std::to_string(id));
}

// The shown card of a bond in the bond window, or null.
FashionYuanFenUIItem* BondItem(uint32_t id) {
  for (FashionYuanFenUIItem* item : Window<FashionYuanFenUI>()->Items()) {
    if (item->YuanFenId() == id && item->gameObject()->ActiveInHierarchy()) return item;
  }
  return nullptr;
}

void OpenWardrobe(Game& game) {
  OpenVeteranRolePage(game);
  game.TapStripButton("Wardrobe");
  game.WaitFor([] { return Window<FashionUI>() != nullptr; }, "the wardrobe");
  game.Step(20);
}

// The role page's wardrobe button, lit while something in the wardrobe can be done.
bool WardrobeDotLit() {
  auto* home = Window<GameMainUI>();
  auto* page = home ? dynamic_cast<EquipPage*>(home->GetChildPage(GameMainButton::BtnRole)) : nullptr;
  if (page == nullptr) throw std::runtime_error("no role page");
  return page->FuncBtns().at(static_cast<size_t>(EquipBtnType::Cloth))->RedShown();
}

void ClearTheBagByConsole(Game& game) {
  game.Server().Game().SetGmAllowed(true);
  GameEvent::Get<ICommUI>()->ShowGmPannel();
  game.WaitForNode("GMPanel/center/InputText");
  game.Step(5);
  game.Type("GMPanel/center/InputText", "clearbag");
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, true);
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, false);
  game.WaitFor([] { return CurrentPlayerEquipData()->GetAllBagItemCnt() == 0; }, "the bag emptied");
  game.Tap("GMPanel/center/BtnClose");
  game.Step(10);
}

// The node's text stands whole on one line of its box: its unwrapped width and its height fit.
void ExpectOneLineThatFits(const engine::Node& node) {
  const auto* text = node.GetComponent<engine::ui::Text>();
  const engine::Vec2 box = node.GetComponent<engine::ui::RectTransform>()->Size();
  EXPECT_LE(text->PreferredWidth(), box.x + 1) << "\"" << text->GetText() << "\" runs past its box or wraps";
  EXPECT_LE(text->PreferredHeight(), box.y + 1) << "\"" << text->GetText() << "\" spills out of its box";
}

// Each shown costume of the bond keeps its star badge, text and all, inside its own icon, clear of the next one;
// each shown attribute line reads as one line.
void ExpectTheBondCardFits(const FashionYuanFenUIItem& bond) {
  for (FashionYuanFenUIItemEquipItem* slot : bond.Slots()) {
    const engine::Node& badge = slot->Require("m_goStar");
    if (!slot->gameObject()->ActiveSelf() || !badge.ActiveSelf()) continue;
    ExpectOneLineThatFits(slot->Require("m_goStar/m_textStarNum"));
    const engine::Rect icon = slot->Require("m_tfEquipNode").GetComponent<engine::ui::RectTransform>()->WorldRect();
    const engine::Rect star = badge.GetComponent<engine::ui::RectTransform>()->WorldRect();
    EXPECT_GE(star.x, icon.x - 1);
    EXPECT_LE(star.x + star.w, icon.x + icon.w + 1);
  }
  for (const char* line : {"AttrDesc/m_textAttr", "AttrDesc/m_textNextAttr"}) {
    if (bond.Require(line).ActiveSelf()) ExpectOneLineThatFits(bond.Require(line));
  }
  // The badges' figures are the stars the bond asks of its costumes, and the card says so, clear of the bond's name.
  const engine::Node& legend = bond.Require("StarLegend");
  EXPECT_TRUE(legend.ActiveInHierarchy());
  EXPECT_EQ(bond.Require("StarLegend/m_textStarLegend").GetComponent<engine::ui::Text>()->GetText(), "Star needed");
  const auto* name = bond.Require("Title/m_textName").GetComponent<engine::ui::Text>();
  const auto* titleBox = name->GetNode().GetComponent<engine::ui::RectTransform>();
  const engine::Rect title = titleBox->WorldRect();
  const float toScreen = title.w / titleBox->Size().x;  // the world is in screen pixels, the text in its own units
  const float nameRight = title.x + (title.w + name->PreferredWidth() * toScreen) / 2;
  EXPECT_GE(legend.GetComponent<engine::ui::RectTransform>()->WorldRect().x, nameRight)
      << "the legend over the bond's name";
}

void RaiseBond(Game& game, uint32_t id) {
  ASSERT_NE(BondItem(id), nullptr) << id;
  game.TapNode(BondItem(id)->Require("m_btnActive"));
  game.WaitFor([id] { return CurPlayerData()->FashionData().GetFashionYuanFenLv(static_cast<int32_t>(id)) == 1; },
               "the bond raised");
  game.Step(10);
}

TEST_F(GameTest, WithAnEmptyBagTheWardrobeDotStaysForReadyBondsAndGoesOutOnceTheyAreRaised) {
  OpenVeteranRolePage(game);
  ClearTheBagByConsole(game);
  EXPECT_TRUE(WardrobeDotLit()) << "the robe's hidden bond and the coat's are ready, whatever the bag holds";

  game.TapStripButton("Wardrobe");
  game.WaitFor([] { return Window<FashionUI>() != nullptr; }, "the wardrobe");
  game.Step(20);
  game.Tap("FashionUI/m_rectContainer/m_btnYuanFen");
  game.WaitFor([] { return Window<FashionYuanFenUI>() != nullptr; }, "the bond window");
  game.Step(10);
  RaiseBond(game, kHiddenPair);
  RaiseBond(game, kCrimsonPair);
  // Each attribute of a bond reads as its name and its gain.
  const auto shownText = [](const char* path) {
    return BondItem(kCrimsonPair)->Require(path).GetComponent<engine::ui::Text>()->GetText();
  };
  EXPECT_EQ(shownText("AttrDesc/m_textAttr"), "Now: Health +60  Damage +8");
  EXPECT_EQ(shownText("AttrDesc/m_textNextAttr"),
            "Next level: Health <color=#2fa023>+150</color>  Damage <color=#2fa023>+20</color>");
  ExpectTheBondCardFits(*BondItem(kCrimsonPair));
  game.Screenshot("wardrobe-bonds-raised");
  // The bond of every owned costume names that in the line of its first level's gain.
  const auto& ids = Window<FashionYuanFenUI>()->YuanFenIds();
  const auto hunt = std::find(ids.begin(), ids.end(), kWinterHunt);
  ASSERT_NE(hunt, ids.end());
  Window<FashionYuanFenUI>()->ListView().MovePanelToItemIndex(static_cast<int>(hunt - ids.begin()));
  game.WaitFor([] { return BondItem(kWinterHunt) != nullptr; }, "the winter hunt's card");
  game.Step(5);
  EXPECT_EQ(BondItem(kWinterHunt)->Require("AttrDesc/m_textNextAttr").GetComponent<engine::ui::Text>()->GetText(),
            "On activation: Every owned costume: Damage <color=#2fa023>+5</color>");
  ExpectTheBondCardFits(*BondItem(kWinterHunt));
  game.Screenshot("wardrobe-bonds-every-costume");
  game.Tap("FashionYuanFenUI/bkg/m_btnClose");
  game.WaitFor([] { return Window<FashionYuanFenUI>() == nullptr; }, "the bond window closed");
  game.Tap("FashionUI/m_rectContainer/m_btnClose");
  game.WaitFor([] { return Window<FashionUI>() == nullptr; }, "the wardrobe closed");
  game.Step(10);
  EXPECT_FALSE(WardrobeDotLit()) << "no bond, costume or star is left to do";
}

TEST_F(GameTest, ACostumeIsActivatedCelebratedWornAndTakenOff) {
  OpenWardrobe(game);
  EXPECT_EQ(Window<FashionUI>()->TapCount(), 5u);  // the veteran's level opens the weapon tabs
  game.Screenshot("costume-game-wardrobe");

  EXPECT_TRUE(CellButton(kCloak, "m_goNotWear/m_btnActive/m_goActiveRedPoint").ActiveInHierarchy());
  game.TapNode(CellButton(kCloak, "m_goNotWear/m_btnActive"));
  game.WaitFor([] { return Window<FashionActiveUI>() != nullptr; }, "the activation window");
  game.Step(20);
  const uint32_t loop = Window<FashionActiveUI>()->LoopSoundId();
  EXPECT_NE(loop, 0u);
  EXPECT_TRUE(AudioSys::GameMgr().HasRecord(loop));
  game.Screenshot("costume-game-activated");
  game.Tap("FashionActiveUI/m_btnMask");
  game.WaitFor([] { return Window<FashionActiveUI>() == nullptr; }, "the activation window closed");
  EXPECT_FALSE(AudioSys::GameMgr().HasRecord(loop));
  ASSERT_TRUE(Costume(kCloak)->IsActive());

  game.Step(10);
  game.TapNode(CellButton(kCloak, "m_goNotWear/m_btnWear"));
  game.WaitFor([] { return Costume(kCloak)->IsWearing(); }, "the cloak worn");
  EXPECT_FALSE(Costume(kRobe)->IsWearing());  // one costume of a kind at a time
  game.Step(10);
  game.TapNode(CellButton(kCloak, "m_goUnWear/m_btnUnWear"));
  game.WaitFor([] { return !Costume(kCloak)->IsWearing(); }, "the cloak taken off");

  // The robe and the coat are owned at their stars: their bond can rise, and does, to level 1.
  game.Tap("FashionUI/m_rectContainer/m_btnYuanFen");
  game.WaitFor([] { return Window<FashionYuanFenUI>() != nullptr; }, "the bond window");
  game.Step(10);
  // Ready bonds (the coat's, and the robe's hidden one) come before those still short of a costume.
  const std::vector<uint32_t> order = Window<FashionYuanFenUI>()->YuanFenIds();
  auto at = [&](uint32_t id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
  EXPECT_LT(at(kCrimsonPair), at(kJadePair));
  EXPECT_LT(at(kCrimsonPair), at(kWinterHunt));
  ASSERT_NE(BondItem(kCrimsonPair), nullptr);
  game.Screenshot("costume-game-bonds");
  game.TapNode(BondItem(kCrimsonPair)->Require("m_btnActive"));
  game.WaitFor(
      [] { return CurPlayerData()->FashionData().GetFashionYuanFenLv(static_cast<int32_t>(kCrimsonPair)) == 1; },
      "the bond raised");
  game.Step(10);
  ASSERT_NE(BondItem(kCrimsonPair), nullptr);  // the list sorted again: find the bond anew
  EXPECT_EQ(
      BondItem(kCrimsonPair)->Require("m_goDontActive/m_textDontActive").GetComponent<engine::ui::Text>()->GetText(),
      "Raise");
}

TEST_F(GameTest, AStarIsRefusedWithoutItsMaterialAndTheRobeRisesToItsLastStar) {
  OpenWardrobe(game);
  // The coat at star 7 lacks its threads: the cost reads red and the button sends nothing.
  game.TapNode(CellButton(kCoat, "m_goNotWear/m_btnStarUp"));
  game.WaitFor([] { return Window<UpStarUI>() != nullptr; }, "the up-star window");
  game.Step(10);
  EXPECT_EQ(game.Text("UpStarUI/m_goMaterial/m_itemCost1/m_textMaterialNum"), "0/7");
  game.Screenshot("costume-game-up-star-short");
  const SentRequests stars(net::CSUpFashionQualityReq::kCmd);
  game.Tap("UpStarUI/m_btnUpStar");
  game.WaitFor([] { return TipShows("Not enough materials for the next star."); }, "the shortage tip");
  EXPECT_EQ(stars.Count(), 0);
  game.WaitForAnswers();
  EXPECT_EQ(StoredStar(game, kCoat), 7u);
  game.Tap("UpStarUI/m_btnClose");
  game.WaitFor([] { return Window<UpStarUI>() == nullptr; }, "the up-star window closed");

  // The worn robe pays two fragments for star 2, then the iron ore in their place for its last.
  game.Step(10);
  game.TapNode(CellButton(kRobe, "m_goUnWear/m_btnStarUpUnWear"));
  game.WaitFor([] { return Window<UpStarUI>() != nullptr; }, "the robe's up-star window");
  game.Step(10);
  game.Tap("UpStarUI/m_btnUpStar");
  game.WaitFor([] { return Window<UpStarUI>()->StarParam().m_curStarCnt == 2; }, "the robe's second star");
  EXPECT_EQ(StoredStar(game, kRobe), 2u);
  game.Step(10);
  game.Tap("UpStarUI/m_btnUpStar");
  game.WaitFor([] { return Window<UpStarUI>()->StarParam().m_isMaxStar; }, "the robe's last star");
  game.Step(10);
  EXPECT_TRUE(game.Shown("UpStarUI/m_textMaxStar"));
  EXPECT_FALSE(game.Shown("UpStarUI/m_btnUpStar"));
  game.WaitFor([] { return CurPlayerData()->GetItemNum(2001) == 37u; }, "the ore of both stars paid");
  game.Screenshot("costume-game-up-star-last");
}

}  // namespace
}  // namespace LumoGame::testing
