// The gem compound by taps, against the development server: the veteran, holding five rubies, opens the compound
// window from the role page, picks three (a fourth is refused), is refused once the server's rubies are gone, then
// composes them, and 2.45 seconds after the success the result window opens over the masked window; the bag and
// the stored role agree. A Qi pill cooked there shows what it made, and a tap short of herbs names them; a Tiger
// pill, which cooks a minute, is collected once its minute is up, while the window waits or after a new login.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "../../framework/ui/VisibleGraphics.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/RewardSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/forge/CompoundItems.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/martial/compound/StoneCompoundResultUI.h"
#include "GameLogic/martial/compound/StoneCompoundUI.h"
#include "GameProto/net/Pill.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;
constexpr uint32_t kRuby = 4001, kFlawlessRuby = 4002;
constexpr uint32_t kQiPill = 6401, kTigerPill = 6402, kSpiritHerb = 6403;
constexpr uint32_t kTigerCookSeconds = 60;

StoneCompoundUI* Compound() { return UISys::Mgr().GetWindow<StoneCompoundUI>(); }

devserver::StoredRole ServerRole(Game& game) { return *game.Server().Accounts().RoleOf(kVeteranUin, kWorld); }

// The veteran's stored role, changed before its login.
void ChangeServerRole(Game& game, const std::function<void(devserver::StoredRole&)>& change) {
  std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(role.has_value());
  change(*role);
  game.Server().Accounts().UpdateRole(kVeteranUin, *role);
}

// The count under the first material slot: held of needed.
std::string FirstSlotCount() {
  return Compound()->SelectCell(0)->Require("m_textNum").GetComponent<engine::ui::Text>()->GetText();
}

void HoldHerbs(Game& game, uint32_t count) {
  ChangeServerRole(game, [count](devserver::StoredRole& role) {
    devserver::TakeItems(role, kSpiritHerb, devserver::ItemCount(role, kSpiritHerb));
    devserver::GiveItems(role, kSpiritHerb, count);
  });
}

// Opens the pill tab and chooses the bag's recipe of that pill.
void ChoosePill(Game& game, uint32_t pillId) {
  game.TapNode(*Compound()->Tab(ComposeType::DanYaoCompose)->gameObject());
  game.Step(10);
  ASSERT_EQ(Compound()->NowComposeType(), ComposeType::DanYaoCompose);
  const std::vector<GoodsInfoPtr>& recipes = Compound()->AllItemInfoList();
  const auto recipe =
      std::find_if(recipes.begin(), recipes.end(), [&](const auto& r) { return r->ItemID() == pillId; });
  ASSERT_NE(recipe, recipes.end()) << pillId;
  CompoundBagEquipItem* cell = Compound()->ShownCell(static_cast<size_t>(recipe - recipes.begin()));
  ASSERT_NE(cell, nullptr) << pillId;
  game.TapNode(*cell->gameObject());
  game.Step(5);
  ASSERT_TRUE(Compound()->CompoundButtonShown());
}

void OpenCompoundWindow(Game& game) {
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(60);
  game.TapText("Role");
  game.Step(30);
  game.TapStripButton("Compound");
  game.WaitFor([] { return Compound() != nullptr && Compound()->IsCreated(); }, "the compound window");
  game.Step(20);
}

TEST_F(GameTest, ThreeRubiesComposeIntoAFlawlessOneAndTheResultFollowsTheEffects) {
  game.Start();
  {
    std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
    ASSERT_TRUE(role.has_value());
    devserver::GiveItems(*role, kRuby, 3);
    game.Server().Accounts().UpdateRole(kVeteranUin, *role);
  }
  OpenCompoundWindow(game);
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kRuby) == 5; }, "five rubies");
  ASSERT_EQ(Compound()->NowComposeType(), ComposeType::StoneCompose);
  ASSERT_EQ(Compound()->MaxSelectStoneCnt(), 3);
  game.Screenshot("compound-game-gems");

  CompoundBagEquipItem* ruby = Compound()->ShownCell(0);
  ASSERT_NE(ruby, nullptr);
  for (int pick = 1; pick <= 4; ++pick) {
    game.TapNode(*ruby->gameObject());
    game.Step(5);
    EXPECT_EQ(Compound()->SelectItemIds().size(), static_cast<size_t>(std::min(pick, 3))) << pick;
    EXPECT_EQ(Compound()->CompoundButtonShown(), pick >= 3) << pick;
  }
  EXPECT_EQ(ruby->ShowCnt(), 2u);
  game.Screenshot("compound-game-picked");

  // A refusal (the server's rubies taken meanwhile) leaves the window idle: no flag, no mask, the picks kept.
  auto rubies = [&](bool take) {
    std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
    if (take) {
      devserver::TakeItems(*role, kRuby, 3);
    } else {
      devserver::GiveItems(*role, kRuby, 3);
    }
    game.Server().Accounts().UpdateRole(kVeteranUin, *role);
  };
  rubies(true);
  game.Tap("StoneCompoundUI/m_rectContainer/btnNode/m_btnCompound");
  ASSERT_TRUE(Compound()->IsPlayEffect());
  game.WaitFor([] { return !Compound()->IsPlayEffect(); }, "the refusal");
  EXPECT_FALSE(Compound()->MaskShown());
  EXPECT_EQ(Compound()->SelectItemIds().size(), 3u);
  rubies(false);

  game.Tap("StoneCompoundUI/m_rectContainer/btnNode/m_btnCompound");
  game.WaitFor([] { return Compound()->MaskShown(); }, "the sequence under its mask");
  const float started = GameTime::time;
  EXPECT_EQ(Compound()->SubSlotEffectCount(), 3u);
  game.WaitFor([] { return Compound()->LineEffectCount() == 3; }, "the line effects");
  game.Screenshot("compound-game-sequence");
  game.WaitFor([] { return UISys::Mgr().GetWindow<StoneCompoundResultUI>() != nullptr; }, "the result window");
  EXPECT_NEAR(GameTime::time - started, 2.45f, 0.1f);
  EXPECT_FALSE(Compound()->MaskShown());
  EXPECT_FALSE(Compound()->IsPlayEffect());
  EXPECT_TRUE(Compound()->SelectItemIds().empty());
  game.WaitFor([] { return UISys::Mgr().GetWindow<StoneCompoundResultUI>()->CloseShown(); }, "the close button");
  game.Step(10);
  game.Screenshot("compound-game-result");
  EXPECT_EQ(CurPlayerData()->GetItemNum(kRuby), 2u);
  EXPECT_EQ(CurPlayerData()->GetItemNum(kFlawlessRuby), 1u);
  const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  EXPECT_EQ(devserver::ItemCount(*role, kFlawlessRuby), 1u);
  game.Tap("StoneCompoundResultUI/m_btnClose");
  game.WaitFor([] { return UISys::Mgr().GetWindow<StoneCompoundResultUI>() == nullptr; }, "the result closed");
  // The sequence's effects have played out: nothing of them stays over the empty slots.
  game.Step(30);
  EXPECT_EQ(VisibleGraphicsUnder(Compound()->Require("m_rectContainer/compoundAnim")), 0);
  game.Screenshot("compound-game-after");
}

// A Qi pill cooks at once from two spirit herbs: the sequence plays over the herb's slot and the reward window names
// the pill made, which the bag and the stored role hold; with one herb left the next tap says what is short.
TEST_F(GameTest, AQiPillComposedByTapsShowsThePillMade) {
  game.Start();
  HoldHerbs(game, 3);
  OpenCompoundWindow(game);
  const uint32_t pills = CurPlayerData()->GetItemNum(kQiPill);
  ASSERT_EQ(CurPlayerData()->GetItemNum(kSpiritHerb), 3u);
  ChoosePill(game, kQiPill);
  game.Screenshot("compound-game-pill-chosen");

  game.Tap("StoneCompoundUI/m_rectContainer/btnNode/m_btnCompound");
  game.WaitFor([] { return Compound()->MaskShown(); }, "the pill's sequence under its mask");
  EXPECT_EQ(Compound()->SubSlotEffectCount(), 1u);
  game.WaitFor([] { return UISys::Mgr().GetWindow<GetRewardUI>() != nullptr; }, "the reward window");
  EXPECT_EQ(RewardNamesShown(game), std::vector<std::string>{"Qi pill"});
  game.Step(60);
  game.Screenshot("compound-game-pill-made");
  EXPECT_FALSE(Compound()->MaskShown());
  EXPECT_EQ(CurPlayerData()->GetItemNum(kQiPill), pills + 1);
  EXPECT_EQ(CurPlayerData()->GetItemNum(kSpiritHerb), 1u);
  const std::optional<devserver::StoredRole> role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  EXPECT_EQ(devserver::ItemCount(*role, kQiPill), pills + 1);
  game.TapText("Collect");
  game.WaitFor([] { return UISys::Mgr().GetWindow<GetRewardUI>() == nullptr; }, "the reward window closed");

  // Short of herbs, which no quick-buy sells, the tap names the herb and sends nothing.
  const SentRequests composes(net::CSDanYaoStartComposeReq::kCmd);
  game.Tap("StoneCompoundUI/m_rectContainer/btnNode/m_btnCompound");
  ExpectTipStands(game, "Not enough: Spirit herb", "compound-game-pill-short");
  EXPECT_EQ(composes.Count(), 0);
  EXPECT_FALSE(Compound()->IsPlayEffect());
  game.WaitForAnswers();
  EXPECT_EQ(devserver::ItemCount(*game.Server().Accounts().RoleOf(kVeteranUin, kWorld), kQiPill), pills + 1);
}

// The tap takes the herbs and the window waits, unmasked, while the pill cooks. Once the server's clock and the
// game's have passed the minute, the pill is collected: the sequence plays as for an instant pill and the reward
// window names it, and the bag and the stored role hold it with no batch left. The console moves the clock, as a
// tester does, and tells the client.
TEST_F(GameTest, ATimedTigerPillIsCollectedOnceItsMinuteIsUp) {
  game.Start();
  HoldHerbs(game, 3);
  OpenCompoundWindow(game);
  const uint32_t pills = CurPlayerData()->GetItemNum(kTigerPill);
  ChoosePill(game, kTigerPill);
  EXPECT_EQ(FirstSlotCount(), "3/3");
  game.Tap("StoneCompoundUI/m_rectContainer/btnNode/m_btnCompound");
  game.WaitFor([] { return CurPlayerData()->GetItemNum(kSpiritHerb) == 0; }, "the herbs taken");
  game.WaitForAnswers();
  EXPECT_EQ(FirstSlotCount(), "0/3");  // the slot follows the bag while the pill cooks
  ASSERT_EQ(ServerRole(game).pills.cooking.size(), 1u);
  EXPECT_FALSE(Compound()->MaskShown());
  EXPECT_TRUE(Compound()->IsPlayEffect());
  game.Server().Game().SetGmAllowed(true);
  ConsoleLine(game, SetTimeLine(devserver::Now() + kTigerCookSeconds / 2), "server time: ");
  EXPECT_EQ(CurPlayerData()->GetItemNum(kTigerPill), pills);  // half cooked
  EXPECT_EQ(UISys::Mgr().GetWindow<GetRewardUI>(), nullptr);
  game.Screenshot("compound-game-tiger-cooking");

  ConsoleLine(game, SetTimeLine(devserver::Now() + kTigerCookSeconds / 2 + 1), "server time: ");
  game.WaitFor([] { return UISys::Mgr().GetWindow<GetRewardUI>() != nullptr; }, "the reward window");
  EXPECT_EQ(RewardNamesShown(game), std::vector<std::string>{"Tiger pill"});
  game.Step(60);
  game.Screenshot("compound-game-tiger-made");
  EXPECT_FALSE(Compound()->MaskShown());
  EXPECT_EQ(CurPlayerData()->GetItemNum(kTigerPill), pills + 1);
  EXPECT_EQ(Compound()->NowComposeType(), ComposeType::DanYaoCompose);
  EXPECT_EQ(FirstSlotCount(), "0/3");
  const devserver::StoredRole role = ServerRole(game);
  EXPECT_EQ(devserver::ItemCount(role, kTigerPill), pills + 1);
  EXPECT_TRUE(role.pills.cooking.empty());
}

// A batch that finished while the role was away is collected as the role logs in: the pill is in the bag.
TEST_F(GameTest, ATigerPillThatFinishedWhileAwayIsCollectedAtLogin) {
  game.Start();
  uint32_t pills = 0;
  ChangeServerRole(game, [&pills](devserver::StoredRole& role) {
    pills = devserver::ItemCount(role, kTigerPill);
    role.pills.cooking.push_back({.itemId = kTigerPill, .count = 2, .start = devserver::Now() - 3 * kTigerCookSeconds});
  });
  OpenCompoundWindow(game);
  game.WaitFor([&] { return CurPlayerData()->GetItemNum(kTigerPill) == pills + 2; }, "the two pills in the bag");
  game.WaitForAnswers();
  const devserver::StoredRole role = ServerRole(game);
  EXPECT_EQ(devserver::ItemCount(role, kTigerPill), pills + 2);
  EXPECT_TRUE(role.pills.cooking.empty());
}

}  // namespace
}  // namespace LumoGame::testing
