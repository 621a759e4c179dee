// Talents as the veteran meets them, by taps alone: the role page's "More" list opens the talent window, a collect
// brings a piece, a full bag refuses the next, a locked position says why and an open one offers its pieces.

#include <gtest/gtest.h>

#include <optional>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuPageUI.h"
#include "GameLogic/growth/tianfu/TianFuSelectEquipUI.h"
#include "GameLogic/growth/tianfu/TianFuUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "GameProto/net/Talent.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

// The veteran's bag holds 255 QiYuan pieces besides the two it wears, all of kind QiYuan: one more fills it.
void FillTheVeteransBag(Game& game) {
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  auto& qiYuans = role->cultivation.qiYuans;
  while (qiYuans.size() < 255) qiYuans.push_back({role->cultivation.nextTalentGid++, 105, 1, 0, {}});
  game.Server().Accounts().UpdateRole(kVeteranUin, *role);
}

size_t StoredQiYuans(Game& game) {
  return game.Server().Accounts().RoleOf(kVeteranUin, kWorld)->cultivation.qiYuans.size();
}

TEST_F(GameTest, TalentsAreCollectedByTapsAndAFullBagRefusesACollect) {
  game.Start();
  FillTheVeteransBag(game);
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Window<GameMainUI>() != nullptr; }, "the home window");
  game.Step(60);
  RoleMoreUI::Show();  // the role page's "More" button
  game.TapText("Talents");
  game.WaitFor([] { return Window<TianFuUI>() != nullptr; }, "the talent window");
  // The login's full piece list comes before the collect positions, which it would otherwise reset; both are pushes
  // of the login, which may still be on their way.
  game.WaitForServer([] { return TianFuDataMgr::Instance().GetCollectData() != nullptr; }, "the collect positions");
  game.Step(20);
  EXPECT_EQ(TianFuDataMgr::Instance().GetCollectData()->CurQiYuanPos, 3u) << "the veteran's normal track";
  game.Screenshot("tianfu-game-collect");

  // 255 pieces: the collect is sent and brings the 256th; the next one is refused before it leaves.
  game.TapText("Collect");
  game.WaitFor([] { return TianFuDataMgr::Instance().GetRecordBagInfos().size() == 1; }, "the collected piece");
  EXPECT_EQ(StoredQiYuans(game), 256u);
  game.Step(10);
  const SentRequests collects(net::CSQiYuanCollectReq::kCmd);
  game.TapText("Collect");
  game.WaitFor([] { return TipShows("The bag is full."); }, "the full-bag tip");
  EXPECT_EQ(collects.Count(), 0);
  game.WaitForAnswers();
  EXPECT_EQ(StoredQiYuans(game), 256u);

  game.TapText("Worn talents");
  game.WaitFor([] { return Window<TianFuUI>()->PageMgr()->GetChildPage<TianFuPageUI>() != nullptr; }, "the page");
  game.Step(20);
  TianFuPageUI* page = Window<TianFuUI>()->PageMgr()->GetChildPage<TianFuPageUI>();
  ASSERT_EQ(page->PosItems().size(), 13u);

  // Position 10 opens at level 35; the veteran is 30.
  game.TapNode(*page->PosItems()[9]->gameObject());
  game.WaitFor([] { return TipShows("Raise your own level first."); }, "the locked position's tip");
  EXPECT_EQ(Window<TianFuSelectEquipUI>(), nullptr);

  // An open empty position opens the picker with the pieces that fit it.
  game.TapNode(*page->PosItems()[3]->gameObject());
  game.WaitFor([] { return Window<TianFuSelectEquipUI>() != nullptr; }, "the picker");
  game.Step(10);
  EXPECT_FALSE(Window<TianFuSelectEquipUI>()->Candidates().empty());
  game.Screenshot("tianfu-game-picker");
}

}  // namespace
}  // namespace LumoGame::testing
