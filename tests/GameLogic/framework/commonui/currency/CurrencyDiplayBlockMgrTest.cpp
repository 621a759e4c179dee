// The gain effects of gold and jade: the tier a gain reaches, when nothing plays, and the effects held back
// while a reward window is open.

#include <gtest/gtest.h>

#include "GameLogic/framework/commonui/TopEffectUI.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/net/Common.h"

namespace LumoGame {
namespace {

class CurrencyEffectTest : public testing::UITest {
 protected:
  CurrencyEffectTest() {
    // The manager lives for the process: every test starts from its first state.
    mgrOf().SetCurrencyEffectType(CurrencyEffectType::Show);
    mgrOf().SetShowGetEffect(true);
    while (mgrOf().BlockCount() > 0) mgrOf().Destroy();
    // The effects still go to the real top layer; the sound is only noted, so that the sound table is read
    // by the audio tests alone.
    mgrOf().SetEffectPlayer([this](uint32_t effectId, int32_t sound) {
      sounds.push_back(sound);
      TopEffectUIMgr::Instance().PlayUIEffect(effectId);
    });
  }
  // And leaves it so: a bar counted here and never destroyed would play a gain effect over every window that a
  // later test of the process opens while its role's wallet fills.
  ~CurrencyEffectTest() override {
    mgrOf().SetEffectPlayer({});
    while (mgrOf().BlockCount() > 0) mgrOf().Destroy();
    mgrOf().SetCurrencyEffectType(CurrencyEffectType::Show);
  }
  static CurrencyDiplayBlockMgr& mgrOf() { return CurrencyDiplayBlockMgr::Instance(); }
  static IActorLogicEvent& actor() { return *GameEvent::Get<IActorLogicEvent>(); }

  // The effect ids that played on the top layer, in order.
  std::vector<uint32_t> Played() {
    driver.Step(2);
    std::vector<uint32_t> ids;
    if (auto* top = mgr().GetWindow<TopEffectUI>()) {
      for (const TopEffectData& effect : top->Effects()) ids.push_back(effect.effectId);
    }
    return ids;
  }

  std::vector<int32_t> sounds;
};

TEST_F(CurrencyEffectTest, TheGainPicksTheHighestTierItReaches) {
  struct Case {
    bool gold;
    uint32_t gain;
    std::vector<uint32_t> played;
  };
  const Case cases[] = {
      {true, 999, {}}, {true, 1000, {100}}, {true, 9999, {100}}, {true, 10000, {101}}, {true, 250000, {102}},
      {false, 49, {}}, {false, 50, {103}},  {false, 200, {104}}, {false, 1000, {105}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gain);
    size_t before = Played().size();
    c.gold ? mgrOf().ShowGoldEffect(500, 500 + c.gain) : mgrOf().ShowDiamondEffect(500, 500 + c.gain);
    std::vector<uint32_t> all = Played();
    EXPECT_EQ(std::vector<uint32_t>(all.begin() + static_cast<ptrdiff_t>(before), all.end()), c.played);
  }
}

TEST_F(CurrencyEffectTest, ChangesPlayOnlyWhileABarIsShownTheSwitchIsOnAndTheValueGrew) {
  actor().OnMainPlayerGoldChange(0, 20000);  // no bar on screen
  EXPECT_TRUE(Played().empty());
  mgrOf().Add();
  actor().OnMainPlayerGoldChange(20000, 0);  // a loss
  mgrOf().SetShowGetEffect(false);
  actor().OnMainPlayerDiamondChange(0, 300);
  EXPECT_TRUE(Played().empty());
  mgrOf().SetShowGetEffect(true);
  actor().OnMainPlayerDiamondChange(0, 300);
  EXPECT_EQ(Played(), (std::vector<uint32_t>{104}));
  mgrOf().SetCurrencyEffectType(CurrencyEffectType::Hide);
  actor().OnMainPlayerGoldChange(0, 20000);
  EXPECT_EQ(Played(), (std::vector<uint32_t>{104}));
}

TEST_F(CurrencyEffectTest, ARewardWindowHoldsOneEffectATierAndPlaysTheBestJadeThenTheBestGold) {
  mgrOf().Add();
  net::CSBootyAwardList awards;
  awards.AwardItem.resize(1);
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(awards, false, false, AdType{});
  EXPECT_EQ(mgrOf().GetCurrencyEffectType(), CurrencyEffectType::delay);
  actor().OnMainPlayerGoldChange(0, 200000);
  actor().OnMainPlayerGoldChange(200000, 400000);
  actor().OnMainPlayerGoldChange(400000, 401000);
  actor().OnMainPlayerDiamondChange(0, 60);
  actor().OnMainPlayerDiamondChange(60, 300);
  EXPECT_EQ(mgrOf().QueuedCount(), 4u);
  EXPECT_TRUE(Played().empty());
  mgrOf().PlayAllCurrencyEffect();
  EXPECT_EQ(Played(), (std::vector<uint32_t>{104, 102}));
  EXPECT_EQ(sounds, (std::vector<int32_t>{SysSoundYuYeZi2, SysSoundJinBi3}));
  EXPECT_EQ(mgrOf().QueuedCount(), 0u);

  actor().OnMainPlayerGoldChange(0, 200000);
  mgrOf().SetCurrencyEffectType(CurrencyEffectType::Show);  // drops what waits
  mgrOf().SetCurrencyEffectType(CurrencyEffectType::delay);
  mgrOf().PlayAllCurrencyEffect();
  EXPECT_EQ(Played(), (std::vector<uint32_t>{104, 102}));
}

TEST_F(CurrencyEffectTest, ALogoutDropsTheGainsHeldForARewardWindow) {
  mgrOf().Add();
  mgrOf().SetCurrencyEffectType(CurrencyEffectType::delay);
  actor().OnMainPlayerDiamondChange(0, 300);
  ASSERT_EQ(mgrOf().QueuedCount(), 1u);
  mgrOf().OnRoleLogout();
  EXPECT_EQ(mgrOf().QueuedCount(), 0u);
  EXPECT_EQ(mgrOf().GetCurrencyEffectType(), CurrencyEffectType::Show);
  mgrOf().PlayAllCurrencyEffect();
  EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace LumoGame
