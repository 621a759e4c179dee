// The martial-arts page by taps, against the development server: the veteran opens it with the home "WuXue"
// button on the technique tab, turns to the moves, and moves the move slotted left into the right slot through
// the move-use window; the stored role agrees.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../../framework/ui/ScreenPixels.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/martial/martialarts/DianCangItem.h"
#include "GameLogic/martial/martialarts/WuXuePage.h"
#include "GameLogic/martial/martialarts/WuXueWindows.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;
constexpr uint32_t kTwinPath = 103;

WuXuePage* Page() {
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  return home == nullptr ? nullptr : dynamic_cast<WuXuePage*>(home->GetChildPage(BtnWuXue));
}

// The veteran logs in and opens the page with the home "WuXue" button.
void OpenThePageAsTheVeteran(Game& game) {
  EnterHomeAsVeteran(game);
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgWuXueBg/m_btnWuXue");
  game.WaitFor([] { return Page() != nullptr && Page()->gameObject()->ActiveInHierarchy(); }, "the martial-arts page");
  game.Step(30);
}

TEST_F(GameTest, TheMartialArtsPageOpensOnTheTechniquesAndAMoveChangesSlotByTaps) {
  OpenThePageAsTheVeteran(game);
  EXPECT_EQ(Page()->CurType(), ResDef::WuXueConfigType::GongFa);
  ASSERT_FALSE(Page()->Items().empty());
  game.Screenshot("wuxue-game-techniques");

  game.TapText("Moves");
  game.Step(20);
  ASSERT_EQ(Page()->CurType(), ResDef::WuXueConfigType::ZhaoShi);
  game.Screenshot("wuxue-game-moves");
  game.TapNode(Page()->Require("m_btnRightSelect"));
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<WuXueZhaoShiUseUI>(); }, "the move-use window");
  game.Step(20);
  game.Screenshot("wuxue-game-move-use");
  EXPECT_EQ(UISys::Mgr().GetWindow<WuXueZhaoShiUseUI>()->ButtonText(), "Wear");
  game.TapText("Wear");
  game.WaitFor(
      [] {
        const WuXueInfo* art = CurPlayerData()->WuXueData().GetWuXueInfoByWuXueID(102);
        return art != nullptr && art->WuXueInstallPos() == net::WuXueInstallPos::WUXUE_INSTALL_POS_RIGHT;
      },
      "the move in the right slot");
  const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  EXPECT_EQ(role->artSlots[1], 102u);
  EXPECT_EQ(role->artSlots[0], 0u);
  game.Step(20);
  game.Screenshot("wuxue-game-moves-right");
}

// The shown pictures of a node that have no sprite and are not clear: white squares where art is missing.
std::vector<std::string> WhiteSquaresUnder(const engine::Node& root) {
  std::vector<std::string> squares;
  for (const auto* image : root.GetComponentsInChildren<engine::ui::Image>(false)) {
    if (image->GetSprite() == nullptr && image->GetColor().a > 0.02f) squares.push_back(image->GetNode().Name());
  }
  return squares;
}

// A collection's attribute lines show their value's green on a ground it stands out from.
void ExpectTheValuesGreenToRead(const engine::Texture& shot, DianCangItem& item) {
  constexpr uint32_t kValueGreen = 0x258952;
  for (auto* line : testing::ShownTexts(*item.gameObject(), "m_textProItem")) {
    const engine::Color ground = testing::ShownColour(shot, line->GetNode(), {0.95f, 0.5f});
    EXPECT_GE(testing::Contrast(engine::ColorFromRgb(kValueGreen), ground), 3.f) << line->GetText();
  }
}

// A learnt collection shows its level on its own ground and its inner-power cost beside its drop, not under it.
void ExpectTheLearntNameAndCostToRead(DianCangItem& item) {
  engine::Node& root = *item.gameObject();
  EXPECT_EQ(WhiteSquaresUnder(root), std::vector<std::string>{});
  engine::Node& drop = *root.FindByName("m_imgNeiLi");
  ASSERT_TRUE(drop.ActiveInHierarchy());
  const engine::Rect icon = engine::ui::RectTransform::Of(drop).WorldRect();
  const auto* cost = root.FindByName("m_textNeiLi")->GetComponent<engine::ui::Text>();
  EXPECT_GE(testing::DrawnSpan(*cost).first, icon.x + icon.w) << "the cost " << cost->GetText() << " under its drop";
}

// The veteran has learnt both arts that Twin path gathers: the vault's red point stands for it, the vault lists
// it, and its Learn button learns it.
TEST_F(GameTest, TheVaultListsTheCollectionItsDotStandsForAndLearnsItByTaps) {
  OpenThePageAsTheVeteran(game);
  ASSERT_TRUE(CurPlayerData()->WuXueData().CheckCanOperateByWuXueType(ResDef::WuXueConfigType::DianCang));
  game.TapText("Vault");
  game.Step(20);
  ASSERT_EQ(Page()->CurType(), ResDef::WuXueConfigType::DianCang);
  ASSERT_EQ(Page()->DianCangItems().size(), 1u) << "the collection the dot stands for is listed";
  ExpectTheValuesGreenToRead(*game.Screenshot("wuxue-game-vault"), *Page()->DianCangItems()[0]);
  game.TapNode(Page()->DianCangItems()[0]->Require("m_btnActive"));
  game.WaitFor(
      [] {
        const WuXueInfo* art = CurPlayerData()->WuXueData().GetWuXueInfoByWuXueID(kTwinPath);
        return art != nullptr && art->IsActive();
      },
      "Twin path learnt");
  const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  EXPECT_TRUE(std::any_of(role->arts.begin(), role->arts.end(), [](const auto& art) { return art.id == kTwinPath; }));
  game.Step(20);
  EXPECT_FALSE(CurPlayerData()->WuXueData().CheckCanOperateByWuXueType(ResDef::WuXueConfigType::DianCang));
  game.Screenshot("wuxue-game-vault-learnt");
  ExpectTheLearntNameAndCostToRead(*Page()->DianCangItems()[0]);
}

// A Learn asked while the server is down gets no answer: the row stops waiting for one once the request has
// failed, so a later learning elsewhere plays no sound of this row, and its button learns once the server is back.
TEST_F(GameTest, AVaultRowAskedWhileTheServerIsDownStopsWaitingAndLearnsOnceItIsBack) {
  OpenThePageAsTheVeteran(game);
  game.TapText("Vault");
  game.Step(20);
  ASSERT_EQ(Page()->DianCangItems().size(), 1u);
  game.RestartServer([&] {
    game.TapNode(Page()->DianCangItems()[0]->Require("m_btnActive"));
    game.WaitFor([] { return !Page()->DianCangItems()[0]->WaitingActive(); }, "the row to stop waiting");
  });
  game.WaitFor([] { return GameClient::Instance().IsEntered(); }, "the role back on the restarted server");
  game.WaitForAnswers();
  game.WaitFor([] { return Page() != nullptr && !Page()->DianCangItems().empty(); }, "the vault again");
  EXPECT_FALSE(Page()->DianCangItems()[0]->WaitingActive()) << "a request that got no answer";
  game.Step(20);
  game.TapNode(Page()->DianCangItems()[0]->Require("m_btnActive"));
  game.WaitFor(
      [] {
        const WuXueInfo* art = CurPlayerData()->WuXueData().GetWuXueInfoByWuXueID(kTwinPath);
        return art != nullptr && art->IsActive();
      },
      "Twin path learnt on the restarted server");
}

// A new role is in no sect: Learn on the sect's technique is refused with the reason, and once the role has joined
// the sect that teaches it, the same button learns it.
TEST_F(GameTest, ASectArtIsRefusedWithItsReasonUntilTheRoleJoinsTheSect) {
  game.Start();
  CreateANewRoleByTaps(game, "apprentice", "bamboo-gate");
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgWuXueBg/m_btnWuXue");
  game.WaitFor([] { return Page() != nullptr && Page()->gameObject()->ActiveInHierarchy(); }, "the martial-arts page");
  game.Step(30);
  game.TapText("Learn");
  game.WaitFor(
      [] { return TipShows("A sect teaches this art: join one that teaches it and hold the office it asks."); },
      "the refusal's reason");
  game.Screenshot("wuxue-game-sect-art-refused");

  {
    const uint32_t uin = DataCenterSys::Instance().AccountUin();
    std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(uin, kWorld);
    ASSERT_TRUE(role.has_value());
    role->sect.menPaiId = 1;  // Azure Peak teaches Bamboo breathing from its first office
    role->sect.office = 1;
    game.Server().Accounts().UpdateRole(uin, *role);
  }
  game.Step(60);  // the tip goes
  game.TapText("Learn");
  game.WaitFor(
      [] {
        const WuXueInfo* art = CurPlayerData()->WuXueData().GetWuXueInfoByWuXueID(101);
        return art != nullptr && art->IsActive();
      },
      "Bamboo breathing learnt");
}

}  // namespace
}  // namespace LumoGame::testing
