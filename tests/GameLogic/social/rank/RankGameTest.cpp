// The ranking boards over loopback: a board asked of the development server comes back ordered, with the
// player's own place; and the board's pictures when it opens again, after they were let go, after the graphics
// device was reset and after a long session.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Engine/image/Image.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "Support/Files.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

TEST_F(GameTest, TheLevelBoardComesBackOrderedWithTheOwnPlace) {
  game.Start();
  game.LoginAs("ranker", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();  // a new role's story comes first
  // The role has joined the second sect: its own row says so, as the sample players' rows say theirs.
  const uint32_t uin = DataCenterSys::Instance().AuthMgr().CurrAuthAccount()->uin;
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(uin, 1);
  ASSERT_TRUE(role.has_value());
  role->sect.menPaiId = 2;
  game.Server().Accounts().UpdateRole(uin, *role);
  PlayerRankNetMgr::Instance().PlayerRankReq(101, 50);
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101) != nullptr; }, "the level board");
  auto list = PlayerRankDataMgr::Instance().GetCurTypeRankList(101);
  ASSERT_EQ(list->size(), 7u);  // five sample players, the veteran's role of the world and the new role
  for (size_t i = 1; i < list->size(); ++i) {
    EXPECT_GE((*list)[i - 1].SpecParam.at(0), (*list)[i].SpecParam.at(0));
  }
  EXPECT_EQ(list->front().BaseData.RoleName, "Iron Willow (sample)");  // named as a sample, as the friend lists do
  EXPECT_EQ(list->back().BaseData.RoleID, CurPlayerData()->roleid);    // a level-1 role is last
  EXPECT_EQ(list->back().BaseData.MenPaiID, 2u);
  EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101)->Ranking, 7);

  // An answer goes to the callback of the latest request; the stored board stays as it was.
  int32_t answered = 0;
  PlayerRankNetMgr::Instance().PlayerRankReq(102, 3,
                                             [&](const net::CSGetPlayerRankRes& res) { answered = res.RankCnt(); });
  game.WaitFor([&] { return answered != 0; }, "the fight board's callback");
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(102), nullptr);
}

TEST_F(GameTest, TheRankingWindowListsABoardAndSwitchesToAnother) {
  game.Start();
  game.LoginAs("window-ranker", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();  // a new role's story comes first
  GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(101, true);
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101) != nullptr; }, "the level board");
  game.Step(10);
  game.Screenshot("rank-level-board-live");
  EXPECT_EQ(game.Text("PlayerRankUI/m_goSelf/m_imgRankNum/m_textRankNum"), "7");  // after the veteran
  // The own row carries the player's head without its level badge: the row shows the level already.
  EXPECT_TRUE(game.Shown("PlayerRankUI/m_goSelf/m_imgHead/PlayerHeadItem"));
  EXPECT_FALSE(game.Shown("PlayerRankUI/m_goSelf/m_imgHead/PlayerHeadItem/m_goLv"));
  game.Screenshot("rank-level-board-live");

  // Seven players on a board that shows fifty: the eighth row is the first open place.
  auto* window = UISys::Mgr().GetWindow<PlayerRankUI>();
  ASSERT_NE(window, nullptr);
  game.Tap("PlayerRankUI/m_btnChange");
  // The open menu's shade covers the whole window, so the board's title takes no tap and no row has a dark box.
  game.WaitForNode("PlayerRankUI/m_goTabs/m_tfTabGrid");
  engine::Transform* shade = window->gameObject()->GetTransform().Find("m_goTabs/m_btnTabMask");
  ASSERT_NE(shade, nullptr);
  const engine::Node* hit = game.HitAt("PlayerRankUI/m_btnRankName");
  while (hit != nullptr && hit != &shade->GetNode()) hit = hit->Parent();
  EXPECT_NE(hit, nullptr) << "the board's title shows through the menu's shade";
  game.Screenshot("rank-board-menu-live");
  game.TapText("Fight");
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(102) != nullptr; }, "the fight board");
  game.Step(10);
  EXPECT_EQ(window->CurrentBoard(), 102);
  EXPECT_EQ(game.Text("PlayerRankUI/m_goInfoTitle/m_textInfoTitle"), "Fight value");
  EXPECT_FALSE(game.Shown("PlayerRankUI/m_goTabs"));
  game.Screenshot("rank-fight-board-live");

  game.Tap("PlayerRankUI/m_btnClose");
  game.Step(10);
  EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101), nullptr);  // forgotten with the window
}

// The pixels of a screenshot that the game saved.
std::vector<engine::Color32> SavedScreenshot(const std::string& name) {
  const char* dir = std::getenv("LUMO_SCREENS");
  const std::filesystem::path folder = dir != nullptr && *dir != 0 ? dir : "build/screens";
  std::optional<std::vector<uint8_t>> bytes = lumo::ReadFileBytes(folder / (name + ".png"));
  if (!bytes) return {};
  auto decoded = engine::DecodeImage(*bytes, name);
  auto* texture = std::get_if<std::shared_ptr<engine::Texture>>(&decoded);
  return texture != nullptr ? (*texture)->Pixels() : std::vector<engine::Color32>{};
}

// The pixels of columns x0 to x1 that differ between two frames of the game's size; every pixel when the sizes differ.
int Differing(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b, size_t x0, size_t x1) {
  if (a.size() != b.size() || a.size() != size_t{750} * 1334) return 750 * 1334;
  int differing = 0;
  for (size_t y = 0; y < 1334; ++y) {
    for (size_t x = x0; x < x1; ++x) differing += a[y * 750 + x] == b[y * 750 + x] ? 0 : 1;
  }
  return differing;
}

void ShowTheLevelBoard(Game& game, const std::string& screenshot) {
  GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(101, true);
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101) != nullptr; }, "the level board");
  game.Step(10);
  game.Screenshot(screenshot);
  game.Tap("PlayerRankUI/m_btnClose");
  game.Step(10);
}

// A window opened again late in a session, after its pictures were let go (the bundles that nothing shows freed as
// a battle's end frees them, and the pages decoded again), looks as it did the first time.
TEST_F(GameTest, AWindowOpenedAgainAfterItsPicturesWereLetGoLooksAsBefore) {
  game.Start();
  game.LoginAs("returning-ranker", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  ShowTheLevelBoard(game, "rank-level-board-first");
  const int64_t readsBefore = engine::Texture::SourceReads();
  ZResources::FreeCacheAndPool();
  ZResources::UnloadUnusedAb(true);
  game.Step(600);
  ShowTheLevelBoard(game, "rank-level-board-again");
  EXPECT_GT(engine::Texture::SourceReads(), readsBefore) << "the pages were read again";
  const std::vector<engine::Color32> first = SavedScreenshot("rank-level-board-first");
  const std::vector<engine::Color32> again = SavedScreenshot("rank-level-board-again");
  ASSERT_EQ(first.size(), size_t{750} * 1334);
  // The window's panel: beside it the home's red points pulse on their own clock.
  EXPECT_EQ(Differing(first, again, 60, 690), 0) << "pixels of the window that differ";
}

// A device kept across frames, as a window's is, drawing every frame beside the game's screenshots.
struct KeptDevice {
  std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::Offscreen(750, 1334);
  engine::RenderSystem render{engine::World::Current(), *device};
};

// Takes the next frame from the kept device and a screenshot of the same frame from a fresh device, which uploads
// everything it draws anew: the kept device draws what it holds, or took again, as the fresh one does.
std::vector<engine::Color32> ExpectAsAFreshDevice(Game& game, KeptDevice& kept, const std::string& screenshot) {
  kept.render.RequestCapture();
  game.Screenshot(screenshot);
  const std::shared_ptr<engine::Texture> frame = kept.render.TakeCapture();
  if (frame == nullptr) {
    ADD_FAILURE() << screenshot << ": the kept device drew no frame";
    return {};
  }
  EXPECT_EQ(Differing(SavedScreenshot(screenshot), frame->Pixels(), 0, 750), 0)
      << screenshot << ": pixels that differ from a fresh device's";
  return frame->Pixels();
}

// Resets the kept device as a driver does: it uploads everything again and draws what a fresh device draws.
void ExpectTheSameAfterAReset(Game& game, KeptDevice& kept, const std::string& screenshot) {
  const int recoveries = kept.device->Recoveries();
  kept.device->SimulateReset();
  ExpectAsAFreshDevice(game, kept, screenshot);
  EXPECT_EQ(kept.device->Recoveries(), recoveries + 1);
  EXPECT_GT(kept.render.Stats().uploads, 0);
}

TEST_F(GameTest, AfterTheGraphicsDeviceIsResetTheHomeAndAWindowLookAsBefore) {
  game.Start();
  game.LoginAs("reset-ranker", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  KeptDevice kept;
  game.Step(5);
  ExpectTheSameAfterAReset(game, kept, "device-reset-home");
  GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(101, true);
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101) != nullptr; }, "the level board");
  game.Step(10);
  ExpectTheSameAfterAReset(game, kept, "device-reset-level-board");
}

// The home's current page, or -1 when the home is not open.
int32_t ShownPage() {
  const GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  return home != nullptr ? home->GetCurPageIndex() : -1;
}

constexpr const char* kShopPageButton = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgShopBg/m_btnShop";
constexpr const char* kBattlePageButton =
    "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgChallengeBg/m_btnChallenge";

// The middle of the screen, where the board's panel stands: beside it the home's red points pulse on their own clock.
constexpr size_t kPanelFrom = 60;
constexpr size_t kPanelTo = 690;

// Steps until `shown` holds and the kept device has drawn the middle of the screen alike in two frames in a row while
// nothing was awaited of the server or a loader: what the game shows there has come to rest, with all its pictures.
void WaitUntilStill(Game& game, KeptDevice& kept, const std::function<bool()>& shown, std::string_view what) {
  std::vector<engine::Color32> last;
  kept.render.RequestCapture();
  game.WaitFor(
      [&] {
        const std::shared_ptr<engine::Texture> frame = kept.render.TakeCapture();
        kept.render.RequestCapture();
        if (frame == nullptr) return false;
        const bool still = !last.empty() && Differing(last, frame->Pixels(), kPanelFrom, kPanelTo) == 0;
        last = Game::WaitsOnTheMachine() || !shown() ? std::vector<engine::Color32>{} : frame->Pixels();
        return still && !last.empty();
      },
      what);
}

// Steps until the kept device holds nothing that it drew before `frame` and has not drawn since: it has let go of
// everything shown then and hidden since, by its own rule.
void WaitUntilLetGo(Game& game, KeptDevice& kept, uint64_t frame) {
  game.WaitFor([&] { return kept.device->OldestDrawnFrame() >= frame; }, "the kept device to let go of old pictures");
}

// The level board and the shop page, each at rest and drawn by the kept device as a fresh one draws it; the board's
// frame.
std::vector<engine::Color32> OpenTheBoardAndTheShopPage(Game& game, KeptDevice& kept, const std::string& when) {
  GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(101, true);
  game.WaitFor([] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(101) != nullptr; }, "the level board");
  WaitUntilStill(game, kept, [&] { return game.Shown("PlayerRankUI/m_goSelf"); }, "the level board at rest");
  std::vector<engine::Color32> board = ExpectAsAFreshDevice(game, kept, "long-session-level-board-" + when);
  game.Tap("PlayerRankUI/m_btnClose");
  game.Tap(kShopPageButton);
  WaitUntilStill(game, kept, [] { return ShownPage() == BtnShop; }, "the shop page at rest");
  ExpectAsAFreshDevice(game, kept, "long-session-shop-page-" + when);
  return board;
}

// A long session on one device, as in a window: windows opened again after other windows, a battle, the bundles
// that nothing shows let go and the device's own eviction of what it no longer drew, show their pictures as a
// fresh device draws them and as they showed the first time.
TEST_F(GameTest, WindowsOpenedAgainAfterALongSessionShowTheirPicturesAsBefore) {
  game.Start();
  game.LoginAs("long-session", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  KeptDevice kept;
  const std::vector<engine::Color32> first = OpenTheBoardAndTheShopPage(game, kept, "first");
  game.Tap(kBattlePageButton);
  EnterSelectedStage(game);
  const uint64_t battleBegan = kept.device->Frame();
  QuitThroughPause(game);
  LeaveThroughTheResult(game, "");  // the battle's end lets go of the bundles that nothing shows
  const int64_t readsBefore = engine::Texture::SourceReads();
  WaitUntilLetGo(game, kept, battleBegan);  // the windows' pictures among them
  const std::vector<engine::Color32> again = OpenTheBoardAndTheShopPage(game, kept, "again");
  EXPECT_GT(engine::Texture::SourceReads(), readsBefore) << "pages were read again";
  EXPECT_EQ(Differing(first, again, kPanelFrom, kPanelTo), 0)
      << "pixels of the level board that differ from the first time";
}

// Every shown row's name stays inside its own column, clear of the first-clear time beside it.
void ExpectShownNamesFit(const engine::Node& node) {
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    engine::Node& child = *node.Child(i);
    if (!child.ActiveInHierarchy()) continue;
    const auto* text = child.Name() == "m_textName" ? child.GetComponent<engine::ui::Text>() : nullptr;
    if (text != nullptr && !text->GetText().empty()) {
      const float width = engine::ui::RectTransform::Of(child).GetRect().w;
      for (const auto& line : text->Layout().lines) EXPECT_LE(line.width, width + 0.5f) << text->GetText();
    }
    ExpectShownNamesFit(child);
  }
}

// The modes' boards each open with their own title and their own values: the grotto's tiers, the god tree's
// achievement values, the day's best secret-realm scores, which leave out a role without a score today, and the
// road's team boards' first-clear times.
TEST_F(GameTest, TheModesBoardsOpenWithTheirOwnValues) {
  game.Start();
  game.LoginAs("mode-ranker", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();  // a new role's story comes first
  struct Board {
    int32_t id;
    const char* title;
  };
  for (const Board& board : {Board{128, "Tier"}, Board{130, "Achievement value"}, Board{112, ""}, Board{155, ""}}) {
    SCOPED_TRACE(board.id);
    PlayerRankDataMgr::Instance().ClearALLRank();
    GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(board.id, true);  // as the mode's rank button does
    game.WaitFor([&] { return PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(board.id) != nullptr; }, "the board");
    game.Step(10);
    game.Screenshot("rank-mode-board-" + std::to_string(board.id));
    auto* window = UISys::Mgr().GetWindow<PlayerRankUI>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurrentBoard(), board.id);
    if (*board.title != '\0') {
      EXPECT_EQ(game.Text("PlayerRankUI/m_goInfoTitle/m_textInfoTitle"), board.title);
    }
    auto list = PlayerRankDataMgr::Instance().GetCurTypeRankList(board.id);
    ASSERT_TRUE(list && !list->empty());
    const uint64_t self = CurPlayerData()->roleid;
    if (board.id == 112) {
      for (const auto& entry : *list) EXPECT_NE(entry.BaseData.RoleID, self) << "ranked without a score today";
      EXPECT_EQ(PlayerRankDataMgr::Instance().GetCurTypeSelfInfo(112)->Ranking, 0);
    }
    if (board.id == 155) {
      for (const auto& entry : *list) EXPECT_GT(entry.SpecParam.at(0), 1'600'000'000) << "a first-clear time";
      ExpectShownNamesFit(*window->gameObject()->FindByName("m_goInfo"));
    }
    game.Tap("PlayerRankUI/m_btnClose");
    game.WaitFor([] { return UISys::Mgr().GetWindow<PlayerRankUI>() == nullptr; }, "the board closed");
  }
}

}  // namespace
}  // namespace LumoGame::testing
