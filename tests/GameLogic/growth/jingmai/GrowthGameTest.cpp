// TianGong, seals, five-element tokens, meridians and the spirit root as the veteran reaches them from the role
// page's "More" list, by taps alone: each window opens with the veteran's state, a token is raised a level, a
// meridian is practised once and a spirit-root soul is fed an essence, which raises the fighting value by what it
// adds.

#include <gtest/gtest.h>

#include <stdexcept>

#include "GameLogic/framework/events/IJingMaiUI.h"
#include "GameLogic/framework/events/IWenZhangUI.h"
#include "GameLogic/framework/events/IWuXingLingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/jingmai/JingMaiSys.h"
#include "GameLogic/growth/jingmai/JingMaiUI.h"
#include "GameLogic/growth/linggen/LingGenUI.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameLogic/growth/tiangong/TianGongUI.h"
#include "GameLogic/growth/wenzhang/WenZhangDataMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangUI.h"
#include "GameLogic/growth/wuxingling/WuXingLingData.h"
#include "GameLogic/growth/wuxingling/WuXingLingUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/rolemore/RoleMoreUI.h"
#include "devserver/rules/GrowthAttrs.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/start/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr int32_t kWorld = 1;
constexpr uint32_t kVeteranUin = 10001;

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

// Opens the "More" list's line and waits for its window.
template <class T>
void OpenFromMore(Game& game, const char* label) {
  RoleMoreUI::Show();
  game.TapText(label);
  game.WaitFor([] { return Window<T>() != nullptr; }, label);
  game.Step(20);
}

// The lines below the list's fold are reached by their opener, as the list's tap sends it.
template <class T, class Opener>
void Open(Game& game, const Opener& opener, const char* what) {
  opener.Send();
  game.WaitFor([] { return Window<T>() != nullptr; }, what);
  game.Step(20);
}

void EnterHome(Game& game) {
  game.Start();
  game.Authenticate("veteran", "veteran");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitFor([] { return Window<GameMainUI>() != nullptr; }, "the home window");
  game.Step(60);
}

devserver::StoredRole StoredVeteran(Game& game) {
  const auto role = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  if (!role) throw std::runtime_error("the veteran is not stored");
  return *role;
}

TEST_F(GameTest, TheGrowthWindowsOpenWithTheVeteransStateAndATokenAndAMeridianRiseByTaps) {
  EnterHome(game);

  OpenFromMore<TianGongUI>(game, "Heaven arts");
  EXPECT_EQ(Window<TianGongUI>()->CurTianGongID(), 1u) << "the worn Thunder Palm";
  game.Screenshot("tiangong-game");
  Window<TianGongUI>()->Close();
  game.Step(10);

  Open<WenZhangUI>(game, IWenZhangUI_Event::ShowWenZhangUI, "the seals");
  EXPECT_EQ(WenZhangDataMgr::Instance().BaseCfgNum(), 4);
  game.Screenshot("wenzhang-game");
  Window<WenZhangUI>()->Close();
  game.Step(10);

  Open<WuXingLingUI>(game, IWuXingLingUI_Event::ShowWuXingLingUI, "the tokens");
  EXPECT_EQ(CurPlayerData()->WuXingLingData().GetTokenLevel(4), 4) << "the veteran's fire token";
  game.Screenshot("wuxingling-game");
  // The metal token, chosen on opening, rises from 6 to 7 for seven element stones of the veteran's thirty.
  game.TapText("Level up");
  game.WaitFor([] { return CurPlayerData()->WuXingLingData().GetTokenLevel(1) == 7; }, "the metal token's level");
  const auto levelled = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(levelled.has_value());
  EXPECT_EQ(levelled->cultivation.tokens.at(1), 7);
  // The bag's change is pushed apart from the token's reply and may come after it.
  game.WaitFor([] { return CurPlayerData()->GetItemNum(9701) == 23u; }, "the seven element stones paid");
  game.Step(10);
  game.Screenshot("wuxingling-game-levelled");
  Window<WuXingLingUI>()->Close();
  game.Step(10);

  // One practice: the server fills the second meridian's experience and the window says so.
  Open<JingMaiUI>(game, IJingMaiUI_Event::ShowJingMaiUI, "the meridians");
  game.Screenshot("jingmai-game");
  game.TapText("Practise");
  game.WaitFor([] { return TipShows("Practice complete."); }, "the practice tip");
  game.WaitFor([] { return JingMaiSys::Instance().GetCurJingMai().JingMaiExp == 70; },
               "the experience of one practice");
  const auto stored = game.Server().Accounts().RoleOf(kVeteranUin, kWorld);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->cultivation.maiLuo, 490u);
  game.Step(10);
  game.Screenshot("jingmai-game-practised");
}

// A tap on the metal soul feeds it one of the veteran's four essences (health 16): the window's power rises by
// the essence's 8, and the fighting value the client shows by what the health adds to the role's total, its
// spirits' star shares of the health with it.
TEST_F(GameTest, ASpiritRootSoulFedByATapRaisesTheFightValueByWhatItsEssenceAdds) {
  EnterHome(game);
  OpenFromMore<LingGenUI>(game, "Spirit root");
  game.Screenshot("linggen-game");
  const uint32_t shown = CurPlayerData()->FightVal;
  const devserver::StoredRole before = StoredVeteran(game);
  ASSERT_EQ(shown, devserver::RoleFight(before));
  EXPECT_EQ(LingGenUI::SoulsFight(), 0u);

  game.TapText("Metal essence");
  game.WaitFor([] { return SoulSys::Instance().GetDataMgr().GetSoulUsedItemCnt(301) == 1; }, "the fed soul");
  EXPECT_EQ(LingGenUI::SoulsFight(), 8u);
  auto attributes = devserver::RoleAttributes(before);
  const uint32_t score = devserver::FightScore(attributes) + devserver::SpiritsFight(before, attributes);
  attributes[1] += 16;
  const uint32_t expected =
      shown + devserver::FightScore(attributes) + devserver::SpiritsFight(before, attributes) - score;
  game.WaitFor([&] { return CurPlayerData()->FightVal == expected; }, "the fighting value of the fed essence");
  EXPECT_EQ(devserver::RoleFight(StoredVeteran(game)), expected);
  game.WaitFor([] { return CurPlayerData()->GetItemNum(6251) == 3u; }, "the essence paid");
  game.Step(10);
  game.Screenshot("linggen-game-fed");
}

}  // namespace
}  // namespace LumoGame::testing
