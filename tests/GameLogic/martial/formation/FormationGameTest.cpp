// The formations by taps, against the development server: the veteran opens the list from the role page (five
// formations in three rows), opens Crane Wing, sets its held volume into a slot, enhances it, and decomposes the
// volumes of up to two stars; the stored role agrees at each step. Logging out leaves nothing of its formations.

#include <gtest/gtest.h>

#include <optional>

#include "Engine/scene/Node.h"
#include "Engine/ui/Dropdown.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/HomeChildPage.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaEnhanceTipUI.h"
#include "GameLogic/martial/formation/ZhenFaEnhanceUI.h"
#include "GameLogic/martial/formation/ZhenFaPanels.h"
#include "GameLogic/martial/formation/ZhenFaSelectUI.h"
#include "GameLogic/martial/formation/ZhenFaVolumeDecomposeUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameProto/net/Formation.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

// The account store is asked by these two together: kVeteranUin names the account and kWorld the
// world, and RoleOf answers with that account's role there.
constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;
constexpr uint32_t kCraneWing = 1;
constexpr uint32_t kManual = 6511;

// Reads the account store afresh on each call, so a check sees what the server holds at that
// moment and not what the client shows. If the role or the formation is not stored, a default
// entry comes back.
devserver::StoredFormation StoredCrane(Game& game) {
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  // The conditional yields a vector of its own, copied from the role or empty, and the loop keeps
  // it alive until it ends. An absent role therefore just means no turns.
  for (const auto& f : role ? role->formations : std::vector<devserver::StoredFormation>{}) {
    if (f.id == kCraneWing) return f;
  }
  return {};
}

// Looks the entry up anew each time instead of keeping a pointer over later pushes. It is null
// until the formations have arrived, which OpenFormations waits for, so the code after it may
// dereference the result.
const net::CSZhenFaEntry* Crane() { return ZhenFaDataMgr::Instance().GetZhenFaData(kCraneWing); }

// Matches part of the tip's text, so markup or words around the expected text do no harm. No tip
// window, or one without its label, counts as not shown, which lets this serve as a wait
// condition.
bool TipShows(const std::string& text) {
  UIWindow* tip = UISys::Mgr().GetUIWindowByType("TipUI");
  auto* shown = tip == nullptr ? nullptr : tip->FindChildComponent<engine::ui::Text>("BgImg/Text");
  return shown != nullptr && shown->GetText().find(text) != std::string::npos;
}

// Null while the enhance window is not open, so the tests wait on it before they reach into the
// page. Each call finds the page again through its window.
ZhenFaEnhancePanelUI* EnhancePage() {
  auto* window = UISys::Mgr().GetWindow<ZhenFaEnhanceUI>();
  return window == nullptr ? nullptr : window->Pages()->GetChildPage<ZhenFaEnhancePanelUI>();
}

// The veteran with the manuals and gold that an enhance of Crane Wing's first two steps costs.
void GiveManuals(Game& game) {
  // The role here is a copy: nothing below reaches the server's store until UpdateRole writes it
  // back.
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  // Two manuals, of which the first enhance takes one, so the taps test can tell one paid (one
  // left) from none or both.
  devserver::GiveItems(*role, kManual, 2);
  // Raises the gold to at least 5000 and never lowers a role that has more.
  role->gold = std::max(role->gold, 5000u);
  game.Server().Accounts().UpdateRole(kVeteranUin, *role);
}

// The veteran logs in, and opens the formation list from the role page.
void OpenFormations(Game& game) {
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  // The home window can be up before the formations are in, so they are waited for separately;
  // without this the list could open over an empty manager.
  game.WaitFor([] { return Crane() != nullptr; }, "the formations pushed at login");
  game.Step(60);
  game.TapText("Role");
  game.Step(30);
  game.TapStripButton("Formations");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ZhenFaSelectUI>(); }, "the formation list");
  game.Step(20);
}

// Eight Gates with both its volumes set and no manual (0/1): the dialog's enhance button closes the dialog and
// opens the quick buy of the manual, which the shop sells; nothing is sent to enhance.
TEST_F(GameTest, AnEnhanceShortOfItsManualOpensTheManualsQuickBuy) {
  constexpr uint32_t kEightGates = 2;
  game.Start();
  {
    // The store is changed before OpenFormations logs in, so the formations the login pushes
    // already carry both volumes.
    std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
    ASSERT_TRUE(role.has_value());
    for (devserver::StoredFormation& f : role->formations) {
      // Each pair is a slot and the volume in it. With both slots filled, the manual is all that
      // the enhance lacks.
      if (f.id == kEightGates) f.inset = {{0, 102}, {1, 103}};
    }
    role->gold = std::max(role->gold, 5000u);
    game.Server().Accounts().UpdateRole(kVeteranUin, *role);
  }
  OpenFormations(game);
  // The dialog's 0/1 below and the way to the quick buy both depend on the bag holding no manual
  // at all.
  ASSERT_EQ(CurPlayerData()->GetItemNum(kManual), 0u);
  game.TapNode(UISys::Mgr().GetWindow<ZhenFaSelectUI>()->CellOf(kEightGates)->Require("Item"));
  game.WaitFor([] { return EnhancePage() != nullptr; }, "the enhance window");
  game.Step(20);
  game.TapNode(EnhancePage()->Require("m_goButtons/m_btnEnhance"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ZhenFaEnhanceTipUI>(); }, "the enhance dialog");
  game.Step(20);
  const std::string material = game.Text("ZhenFaEnhanceTipUI/panel/m_goTips/m_rectMaterial/material/m_textMaterialNum");
  EXPECT_EQ(material, "<color=#ff7a6a>0</color>/1") << "none of the one manual the step costs";
  // Must exist before the tap, since it is there to count the enhance requests that the tap might
  // send.
  const SentRequests enhances(net::CSZhenFaEnhanceReq::kCmd);
  game.Tap("ZhenFaEnhanceTipUI/panel/m_btnEnhance");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ShopBuyNewGoodsUI>(); }, "the manual's quick buy");
  EXPECT_FALSE(UISys::Mgr().CheckWindowValid<ZhenFaEnhanceTipUI>());
  game.Step(20);
  EXPECT_EQ(enhances.Count(), 0);
  // Lets pending answers come in before the level is read; otherwise a level still at 1 might only
  // mean that an answer was on its way.
  game.WaitForAnswers();
  EXPECT_EQ(ZhenFaDataMgr::Instance().GetZhenFaData(kEightGates)->EnhanceLevel, 1u) << "nothing enhanced";
  game.Screenshot("formation-game-manual-quick-buy");
}

// The steps build on one another: the volume set in slot 1 completes the step, the full step lets
// the formation be enhanced, and the decompose then works on the volumes left over. Each tap is
// followed by a wait on client state, and only then is the stored role compared.
TEST_F(GameTest, AFormationIsInsetEnhancedAndItsVolumesDecomposedByTaps) {
  game.Start();
  // Comes before the login for the same reason as any change to the store: the client takes its
  // bag from what the server holds when it enters.
  GiveManuals(game);
  OpenFormations(game);
  const ZhenFaSelectUI* list = UISys::Mgr().GetWindow<ZhenFaSelectUI>();
  // Five cells at two to a row need three rows, and the last row has one cell too many, which the
  // next check finds switched off.
  ASSERT_EQ(list->Rows().size(), 3u) << "five formations, two to a row";
  EXPECT_FALSE(list->Rows()[2]->GetItem(1)->gameObject()->ActiveSelf());
  EXPECT_EQ(list->CellOf(6), nullptr) << "the hidden formation is not listed";
  EXPECT_TRUE(list->CellOf(3)->LockShown());
  game.Screenshot("formation-game-list");

  game.TapNode(list->CellOf(kCraneWing)->Require("Item"));
  game.WaitFor([] { return EnhancePage() != nullptr; }, "the enhance window");
  game.Step(20);
  game.Screenshot("formation-game-enhance");
  // Slot 0 is filled already, so slot 1 is the open one, and its volume 102 is held once. A tap on
  // a slot in this state sets the volume directly.
  ASSERT_EQ(EnhancePage()->Slot(1)->State(), ZhenFaSlotState::NotInsertedCanInsert);
  game.TapNode(EnhancePage()->Slot(1)->Require("m_btnItem"));
  game.WaitFor([] { return EnhancePage()->Slot(1)->State() == ZhenFaSlotState::Inserted; }, "the volume set");
  game.WaitFor([] { return TipShows(G::R(ResDef::TextDefine::LabelId21180352)); }, "the set tip");
  // Read only after the client shows the slot as set, by which time the server has handled the
  // request.
  EXPECT_EQ(StoredCrane(game).inset.at(1), 102u);
  // The bag's change comes in a push of its own, after the answer.
  game.WaitFor([] { return ZhenFaDataMgr::Instance().GetVolumeData(102) == nullptr; }, "the only volume 102 gone in");

  game.Step(30);
  game.TapNode(EnhancePage()->Require("m_goButtons/m_btnEnhance"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ZhenFaEnhanceTipUI>(); }, "the enhance dialog");
  game.Step(20);
  game.Screenshot("formation-game-enhance-tip");
  game.Tap("ZhenFaEnhanceTipUI/panel/m_btnEnhance");
  // The level goes from 1 to 2 within the same star.
  game.WaitFor([] { return Crane()->EnhanceLevel == 2; }, "the formation enhanced");
  EXPECT_EQ(StoredCrane(game).level, 2u);
  // The enhance uses up the volumes that were set, so the new level starts with empty slots.
  EXPECT_TRUE(StoredCrane(game).inset.empty());
  // Two manuals less the one paid leave one. It is waited for, not checked at once, because the
  // bag need not change together with the formation.
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kManual) == 1; }, "one manual paid");

  game.Step(30);
  game.TapNode(EnhancePage()->Require("m_btnDecompose"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<ZhenFaVolumeDecomposeUI>(); }, "the decompose dialog");
  game.Step(10);
  auto* decompose = UISys::Mgr().GetWindow<ZhenFaVolumeDecomposeUI>();
  decompose->OnStarChoice(2);  // as the dropdown's second star option does
  game.Step(10);
  // Volume 103 (two stars) three times; volume 105 has three stars.
  EXPECT_EQ(decompose->SelectIndexList().size(), 3u);
  // Three volumes at 8 chips each make 24.
  EXPECT_EQ(decompose->GainedChips(), 24);
  game.Screenshot("formation-game-decompose");
  game.Tap("ZhenFaVolumeDecomposeUI/Container/m_btnDecompose");
  // The 24 gained chips come on top of the 30 held before, which makes 54.
  game.WaitFor([] { return ZhenFaDataMgr::Instance().VolumeChip() == 54; }, "the chips of three volumes");
  game.WaitFor([] { return ZhenFaDataMgr::Instance().GetVolumeData(103) == nullptr; }, "the volumes gone");
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  EXPECT_EQ(role->volumeChips, 54u);
  EXPECT_EQ(role->volumes.count(103), 0u);
  // The star choice is kept in the client's own save data, not in the server's role, so it is
  // checked there.
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().ZhenFaDecomposeDropDown, 2);

  // The windows are closed in the reverse of the order they were opened, the topmost first.
  UISys::Mgr().CloseWindow<ZhenFaVolumeDecomposeUI>();
  UISys::Mgr().CloseWindow<ZhenFaEnhanceUI>();
  UISys::Mgr().CloseWindow<ZhenFaSelectUI>();
  UISys::Mgr().ShowWindowAsync<PersonSettingUI>();  // as a tap on the player's own head does
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<PersonSettingUI>(); }, "the settings window");
  game.Tap("PersonSettingUI/bottomNode/m_btnLogout");
  // The player data going away marks the logout as done; the checks below would be too early
  // before that.
  game.WaitFor([] { return CurPlayerData() == nullptr; }, "the logout");
  // The manager is a single instance that outlives the role, so anything left in it would show up
  // for the next role to log in.
  EXPECT_TRUE(ZhenFaDataMgr::Instance().ZhenFaList().empty());
  EXPECT_TRUE(ZhenFaDataMgr::Instance().VolumeList().empty());
  EXPECT_EQ(ZhenFaDataMgr::Instance().VolumeChip(), 0u);
  EXPECT_TRUE(ZhenFaDataMgr::Instance().ZhenFaShowList().empty());
}

}  // namespace
}  // namespace LumoGame::testing
