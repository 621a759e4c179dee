// Heads by taps against the development server: a new role is refused the frame tab before its feature opens; the
// veteran unlocks an item frame without a dialog, is asked before buying a gold head, and uploads a packaged photo
// from the desktop chooser, which the server verifies and the player then wears.

#include <gtest/gtest.h>

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/HeadItemTips.h"
#include "GameLogic/social/head/HeadSettingPages.h"
#include "GameLogic/social/head/HeadSettingUI.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"
#include "GameLogic/social/playerinfo/PlayerChooseLocalPhotoUI.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr const char* kRoot = "HeadSettingUI/m_rectHeadSetting/";

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

HeadSettingUI* Window() { return UISys::Mgr().GetWindow<HeadSettingUI>(); }

// The home role bar's head opens the settings, whose head opens the head settings.
void OpenHeadSettings(Game& game) {
  game.WaitFor([] { return Open<GameMainUI>(); }, "the home window");
  game.Step(30);
  engine::Node* roleNode = UISys::Mgr().GetWindow<GameMainUI>()->gameObject()->FindByName("m_itemRoleNode");
  ASSERT_NE(roleNode, nullptr);
  engine::Node* homeHead = roleNode->FindByName("m_btnClickIcon");
  ASSERT_NE(homeHead, nullptr);
  game.TapNode(*homeHead);
  game.WaitFor([] { return Open<PersonSettingUI>(); }, "the settings window");
  game.Step(10);
  game.Tap("PersonSettingUI/goPersonInfo/m_tfHeadIcon/PlayerHeadItem/m_btnClickIcon");
  game.WaitFor([] { return Open<HeadSettingUI>(); }, "the head settings");
  game.WaitFor([] { return HeadDataMgr::Instance().GetCurUseHeadParamByType(HeadUIType::Head_IconPage) != nullptr; },
               "the head information");
  game.Step(10);
}

// The tab buttons are made from the tab template in tab order.
void TapTab(Game& game, HeadUIType tab) {
  SwitchTabItem* item = Window()->Tabs()->GetSwitchTabItem(static_cast<int32_t>(tab));
  ASSERT_NE(item, nullptr);
  game.TapNode(*item->gameObject());
  game.Step(10);
}

// The grid cell of an entry on the current tab.
template <class Page, class Item>
Item* Cell(const Page* page, uint64_t id) {
  if (page == nullptr) return nullptr;
  for (Item* item : page->Items()) {
    if (item->Entry() != nullptr && item->Entry()->m_id == id) return item;
  }
  return nullptr;
}

void TapCell(Game& game, HeadSettingItem* cell) {
  ASSERT_NE(cell, nullptr);
  game.TapNode(*cell->gameObject()->FindByName("m_btnClickHead"));
  game.Step(5);
}

HeadSettingPage* HeadPage() { return Window()->Tabs()->GetChildPage<HeadSettingPage>(); }

bool DialogSays(const std::string& words) {
  UIWindow* dialog = UISys::Mgr().GetUIWindowByType(ButtonTipTitleConfirmUI::kName);
  if (dialog == nullptr || !dialog->IsCreated()) return false;
  for (auto* text : dialog->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (text->GetText().find(words) != std::string::npos) return true;
  }
  return false;
}

TEST_F(GameTest, BeforeFramesOpenTheFrameTabRefusesWithTheFeatureTip) {
  game.Start();
  game.LoginAs("header", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  OpenHeadSettings(game);
  TapTab(game, HeadUIType::head_BorderPage);
  game.WaitFor([] { return TipShows("Frames and bubbles open at level 3."); }, "the feature tip");
  EXPECT_EQ(Window()->CurPageType(), HeadUIType::Head_IconPage);
  EXPECT_EQ(Window()->Tabs()->GetCurShowType(), 0);
  game.Screenshot("head-game-closed-tab");
}

TEST_F(GameTest, TheVeteranUnlocksAFrameBuysAHeadAfterAskingAndWearsAnUploadedPhoto) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  OpenHeadSettings(game);
  HeadDataMgr& heads = HeadDataMgr::Instance();

  // The sect frame unlocks for a sect token at once: no dialog, and the server's push makes it owned.
  TapTab(game, HeadUIType::head_BorderPage);
  TapCell(game, Cell<HeadSettingPage, HeadSettingItem>(HeadPage(), 11));
  EXPECT_TRUE(Window()->BonusPanel()->gameObject()->ActiveSelf()) << "the frame gives attributes";
  game.TapNode(*Window()->BonusPanel()->gameObject()->FindByName("m_btnUnlock"));
  game.WaitFor([&] { return heads.GetHeadFrameParamById(11)->IsActive(); }, "the sect frame owned");
  EXPECT_FALSE(Open<ButtonTipTitleConfirmUI>());
  game.Screenshot("head-game-frame-unlocked");

  // The gold mask asks first, with its price and name.
  TapTab(game, HeadUIType::Head_IconPage);
  TapCell(game, Cell<HeadSettingPage, HeadSettingItem>(HeadPage(), (uint64_t{4} << 32)));
  game.Tap(std::string(kRoot) + "m_goButtomButton/m_btnUnLock");
  game.WaitFor([] { return DialogSays("Gold mask"); }, "the purchase question");
  EXPECT_TRUE(DialogSays("500"));
  game.Screenshot("head-game-buy-question");
  UISys::Mgr().GetUIWindowByType(ButtonTipTitleConfirmUI::kName)->Close();
  game.Step(10);

  // A packaged picture goes up through the chooser, comes back verified, and becomes the head.
  engine::Node* upload = HeadPage()->gameObject()->FindByName("m_btnUpload");
  ASSERT_NE(upload, nullptr);
  EXPECT_TRUE(upload->ActiveSelf()) << "photo heads are open for the veteran";
  game.TapNode(*upload);
  game.WaitFor([] { return Open<PlayerChooseLocalPhotoUI>(); }, "the photo chooser");
  game.Step(10);
  auto* chooser = UISys::Mgr().GetWindow<PlayerChooseLocalPhotoUI>();
  ASSERT_FALSE(chooser->Items().empty());
  game.TapNode(*chooser->Items().front()->gameObject());
  game.Step(5);
  EXPECT_EQ(chooser->GetSelectIndex(), 0);
  game.Screenshot("head-game-chooser");
  game.Tap("PlayerChooseLocalPhotoUI/ContentBoard/Buttom/m_btnSure");
  game.WaitFor([] { return !Open<PlayerChooseLocalPhotoUI>(); }, "the chooser to close on the answer");
  auto photo = [&]() -> PlayerHeadItemParam* {
    for (const auto& entry : heads.GetPlayerIconList()) {
      if (entry->m_isCustom) return entry.get();
    }
    return nullptr;
  };
  game.WaitFor([&] { return photo() != nullptr; }, "the photo listed");
  ASSERT_TRUE(photo()->m_photoEntry.has_value());
  EXPECT_EQ(photo()->m_photoEntry->IsVerified, 1);
  EXPECT_EQ(photo()->m_photoEntry->URL.size(), 32u) << "stored under its digest";
  game.Step(10);
  TapCell(game, Cell<HeadSettingPage, HeadSettingItem>(HeadPage(), photo()->m_id));
  game.Tap(std::string(kRoot) + "m_goButtomButton/m_btnChange");
  game.WaitFor([] { return CurPlayerData()->HeadInfo().IsCustom; }, "the photo worn");
  EXPECT_EQ(CurPlayerData()->HeadInfo().IconUrl, photo()->m_photoEntry->URL);
  game.Step(30);
  game.Screenshot("head-game-photo-worn");
}

}  // namespace
}  // namespace LumoGame::testing
