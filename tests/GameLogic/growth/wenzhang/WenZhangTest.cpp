// Seals against the sample seal tables: the stage cap, the talents' order of activation, full awakening, the
// resonance count, the recolouring of reached texts, and the window's paging and resonance red point.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "../../framework/ui/UITestSupport.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/wenzhang/WenZhangDataMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangPages.h"
#include "GameLogic/growth/wenzhang/WenZhangUI.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// Ten levels to a stage; talents 100110 (special) and 100111 to 100113 at awakening 1 of the Sky Seal, which
// cost a talent crystal (9603) and 500 gold each; awakening level 4 holds a single row.
constexpr int32_t kSky = 1001;
constexpr uint32_t kCrystal = 9603;

// Awakening 1 and no talents are the defaults, so a test on levels or stages names just the three
// values it depends on.
net::CSSealEntry Seal(int32_t id, int32_t level, int32_t stage, int32_t awake = 1, std::vector<int32_t> talents = {}) {
  return {.SealID = id, .Level = level, .Stage = stage, .AwakeLevel = awake, .TalentList = std::move(talents)};
}

// Ten crystals and 100000 gold cover all four talents of awakening 1 (4 crystals, 2000 gold), so a
// talent refused in these tests is refused for its order and not for its cost.
class WenZhangTest : public testing::UITest {
 protected:
  void SetUp() override {
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = 30, .Gold = 100000}, false);
    player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, kCrystal, 10)}});
  }
  void TearDown() override {
    // The seal data is a singleton: without this, seals and resonances pushed by one test would
    // still be there in the next.
    data.OnRoleLogout();
    DropCurPlayerData();
  }
  // With all set to false the push is partial: seals and resonances it does not name stay as they
  // were.
  void Push(std::vector<net::CSSealEntry> seals, std::vector<int32_t> resonances = {}, bool all = true) {
    data.UpdateWenZhangNotifyData({.IsAll = static_cast<uint8_t>(all ? 1 : 0),
                                   .SealList = std::move(seals),
                                   .ResonanceList = std::move(resonances)});
  }

  WenZhangDataMgr& data = WenZhangDataMgr::Instance();
};

TEST_F(WenZhangTest, AtTheStagesLastLevelTheNextStepRaisesTheStage) {
  // Stage 1 ends at level 1 x 10 = 10, so the first seal is capped while 1002, at 9, is one level
  // short of it.
  Push({Seal(kSky, 10, 1), Seal(1002, 9, 1)});
  const WenZhangEntity* capped = data.GetWenZhangEntityById(kSky);
  ASSERT_NE(capped, nullptr);
  EXPECT_TRUE(capped->isCurStageMaxLevel);
  EXPECT_FALSE(data.CheckWenZhangIsCanLevelUp(kSky));
  EXPECT_TRUE(data.CheckWenZhangIsCanLevelUp(1002) == false) << "no seal stones held";
  EXPECT_FALSE(data.GetWenZhangEntityById(1002)->isCurStageMaxLevel);
  // Level 60 is the end of stage 6 (6 x 10), yet no further stage follows, so being at a stage's
  // last level is not enough for a stage-up.
  Push({Seal(kSky, 60, 6)});
  EXPECT_FALSE(data.CheckWenZhangIsCanStageUp(kSky)) << "the top level raises nothing";
}

TEST_F(WenZhangTest, TheSpecialTalentOpensLastAndASingleRowLevelIsFullAwakening) {
  // Two of the three ordinary talents are active: the third may open, but the special one and the
  // awakening both still wait.
  Push({Seal(kSky, 1, 1, 1, {100111, 100112})});
  EXPECT_TRUE(data.CheckTalentCanActive(kSky, 100113));
  EXPECT_FALSE(data.CheckSpecialTalentCanActive(kSky, 100110));
  EXPECT_FALSE(data.CheckWenZhangIsCanAwake(kSky));
  Push({Seal(kSky, 1, 1, 1, {100111, 100112, 100113})});
  EXPECT_TRUE(data.CheckSpecialTalentCanActive(kSky, 100110));
  const auto sorted = data.GetCurWenZhangAwakeCfgIsSort(kSky);
  ASSERT_TRUE(sorted.has_value());
  EXPECT_EQ(sorted->front()->TalentID, 100110u) << "the special talent sits at the centre";

  // Level 4 is the single-row level, so it counts as fully awake and the current level is reported
  // as 3, the last one with talents. Talent 100130 is active although this push lists no talents.
  Push({Seal(kSky, 1, 1, 4)});
  const WenZhangEntity* e = data.GetWenZhangEntityById(kSky);
  EXPECT_TRUE(e->isMaxAwakeUp);
  EXPECT_EQ(e->curAwakeLevel, 3);
  EXPECT_TRUE(data.CheckTalentIsActive(kSky, 100130));
  EXPECT_FALSE(data.CheckWenZhangIsCanAwake(kSky));
}

TEST_F(WenZhangTest, AResonanceForFourSealsAtStageFiveWaitsForTheFourthAndAPartialPushKeepsTheRest) {
  // Three seals stand at stage 5 and the fourth at stage 4, one short of what resonance 2 asks
  // for.
  Push({Seal(1001, 41, 5), Seal(1002, 41, 5), Seal(1003, 41, 5), Seal(1004, 30, 4)});
  EXPECT_FALSE(data.CheckGongMingCanActive(2));
  // Only 1004 is sent. The count reaches four because the other three seals keep their stage 5
  // from the push before.
  Push({Seal(1004, 41, 5)}, {1}, false);
  EXPECT_TRUE(data.CheckGongMingCanActive(2));
  EXPECT_TRUE(data.CheckGongMingIsActive(1));
  EXPECT_EQ(data.BaseCfgNum(), 4);
  Push({Seal(1004, 42, 5)}, {}, false);
  EXPECT_TRUE(data.CheckGongMingIsActive(1)) << "a partial push never takes a resonance away";
}

TEST_F(WenZhangTest, AReachedTextTakesTheReachedColourWhereverItsColourOccurs) {
  // The replacement goes by the colour's digits alone, so the second ff8585, outside a tag and
  // without a #, changes too.
  EXPECT_EQ(WenZhangGmingItem::StringReplaceColor("<color=#ff8585>Two</color> and ff8585"),
            "<color=#02802F>Two</color> and 02802F");
  EXPECT_EQ(WenZhangGmingItem::StringReplaceColor("plain #abc"), "plain #abc");
}

TEST_F(WenZhangTest, PagingLeftFromTheFirstSealShowsTheFourthAndTheResonanceTabLightsWithTheFourth) {
  Push({Seal(1001, 41, 5), Seal(1002, 41, 5), Seal(1003, 41, 5), Seal(1004, 30, 4)}, {1});
  mgr().ShowWindowAsync<WenZhangUI>();
  driver.Step(6);
  WenZhangUI* window = mgr().GetWindow<WenZhangUI>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurWZId(), 1001);
  // Paging runs in a ring: left from 1001 wraps to 1004, and right from there wraps back to 1001.
  window->OnClickLeftBtn();
  EXPECT_EQ(window->CurWZId(), 1004);
  window->OnClickRightBtn();
  EXPECT_EQ(window->CurWZId(), 1001);
  SwitchTabItem* resonance = window->PageMgr()->GetSwitchTabItem(static_cast<int32_t>(WenZhangPageType::GongMing));
  ASSERT_NE(resonance, nullptr);
  // Looks the node up on every call, so the same check serves before and after the push.
  auto red = [&] { return resonance->gameObject()->GetTransform().Find("m_goRedNote")->GetNode().ActiveSelf(); };
  EXPECT_FALSE(red());
  // The push arrives while the window is open; the tab must light up within two frames without
  // being reopened.
  Push({Seal(1004, 41, 5)}, {}, false);
  driver.Step(2);
  EXPECT_TRUE(red());
}

}  // namespace
}  // namespace LumoGame
