// The role's hero cards against the sample card tables: the bag, the bonds and their summed bonuses, the full
// bond list after a login, the draw-state questions, the needed-card marker and the logout.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/herocard/CardConfigMgr.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

constexpr uint32_t kSword = 82201;        // quality 4; in bond 82301
constexpr uint32_t kBow = 82202;          // quality 3; in bonds 82301 and 82302
constexpr uint32_t kMonk = 82203;         // quality 5; in bonds 82302 and 82303
constexpr uint32_t kSwordAndBow = 82301;  // damage +20, health +100, score 10
constexpr uint32_t kTemple = 82302;       // health +5 %, score 15; the last bond of chapter 82401 (damage +50)
constexpr uint32_t kBlades = 82401;
constexpr uint32_t kShadows = 82403;  // opens at level 99
constexpr int16_t kHealth = 1;        // fight weight 0.5
constexpr int16_t kDamage = 2;        // fight weight 2
constexpr uint32_t kToken = 200029;

// The manager is a single instance that outlives each test, so it is logged out both before and
// after. The role is created anew at level 10, which is below the level 99 that chapter 82403 asks
// for.
class QunYingDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.OnRoleLogout();
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = 10}, false);
  }
  void TearDown() override {
    data.OnRoleLogout();
    DropCurPlayerData();
  }

  void Cards(std::vector<net::CSCardData> cards) { data.UpdataCard({.CardData = std::move(cards)}); }
  // By default the ids join the bonds already active; with total set, the list is sent as the
  // role's complete one.
  void Bonds(std::vector<uint32_t> ids, bool total = false) {
    data.UpdataActivedYuanfen({.SendTotal = static_cast<uint8_t>(total ? 1 : 0), .YuanfenList = std::move(ids)});
  }
  // The bonuses are summed into one record per attribute, so the first match is the whole sum. An
  // attribute without a record reads as 0.
  float Attr(int16_t type) const {
    for (const auto& record : data.GetAllActivedAttrImpactDataList()) {
      if (record.DataType == type) return record.Value;
    }
    return 0;
  }

  QunYingDataMgr& data = QunYingDataMgr::Instance();
};

TEST_F(QunYingDataMgrTest, TheBagTakesKnownCardsOnlyAndSortsHeldCardsFirst) {
  // Card 1 has no row in the sample tables, so its nine copies leave no entry behind.
  Cards({{.CardId = kSword, .CardNum = 2}, {.CardId = kBow, .CardNum = 1}, {.CardId = 1, .CardNum = 9}});
  EXPECT_EQ(data.GetCardEntryById(kSword)->HadNum(), 2);
  EXPECT_EQ(data.GetCardEntryById(1), nullptr);
  Cards({{.CardId = kBow, .CardNum = 4}});
  EXPECT_EQ(data.GetCardEntryById(kSword)->HadNum(), 2) << "a card not named keeps its count";
  auto list = data.CardList();
  std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->CompareTo(*b) < 0; });
  EXPECT_EQ(list[0]->CardId(), kBow) << "held first, then quality 3 before 4";
  EXPECT_EQ(list[1]->CardId(), kSword);
  EXPECT_FALSE(list[2]->isHave());
}

TEST_F(QunYingDataMgrTest, BondsSumTheirBonusesByAttributeAndTheChapterAddsItsOwnOnceComplete) {
  // Two bows, because the bow belongs to both bonds and the temple bond asks for two of them.
  Cards({{.CardId = kSword, .CardNum = 1}, {.CardId = kBow, .CardNum = 2}, {.CardId = kMonk, .CardNum = 1}});
  Bonds({kSwordAndBow});
  EXPECT_FLOAT_EQ(Attr(kDamage), 20);
  // Each attribute counts by its fight weight: 20 damage * 2 = 40 and 100 health * 0.5 = 50,
  // together 90.
  EXPECT_FLOAT_EQ(data.FightVal(), 20 * 2 + 100 * 0.5f);
  Bonds({kSwordAndBow});
  EXPECT_EQ(data.YuanFenJiFen(), 10) << "a bond already active adds nothing";
  Bonds({kTemple});
  // The 5 % is held as 0.05 and added as a plain number: 100 + 0.05 = 100.05, not 105.
  EXPECT_FLOAT_EQ(Attr(kHealth), 100.05f) << "the share joins the flat health record, which keeps its add type";
  // The first bond gives 20. The temple bond completes chapter 82401, which adds its 50.
  EXPECT_FLOAT_EQ(Attr(kDamage), 70) << "the chapter's damage on top";
  EXPECT_EQ(data.YuanFenJiFen(), 25);
  EXPECT_TRUE(data.GetQunyingChapterDataById(kBlades)->IsActivedAll());
  // The bow counts once for each of its two bonds; the second push of 82301 did not make it three.
  EXPECT_EQ(data.GetCardEntryById(kBow)->ActiveYuanfen(), 2) << "an id pushed twice counts once";
}

TEST_F(QunYingDataMgrTest, AFullBondListAfterTheChaptersWereLoadedSumsAgainInsteadOfStayingAtZero) {
  Bonds({kSwordAndBow, kTemple});
  const float fight = data.FightVal();
  // The same two bonds arrive again, now as the full list. Equal numbers show that the sums were
  // built afresh: neither left at zero nor added on top of the old ones.
  Bonds({kSwordAndBow, kTemple}, true);
  EXPECT_FLOAT_EQ(data.FightVal(), fight);
  EXPECT_EQ(data.YuanFenJiFen(), 25);
  EXPECT_EQ(data.ActivedYuanFenIds().size(), 2u);
}

TEST_F(QunYingDataMgrTest, DrawQuestionsWaitForTheDrawStateAndAFreeDrawNeedsItsTime) {
  CurPlayerData()->UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, kToken, 3)}});
  // These two checks rule out other reasons for the first "no" below, a missing table row or an
  // empty bag, so that only the absent draw state can explain it.
  ASSERT_NE(CardConfigMgr::Instance().GetTakeCardCfgById(1), nullptr);
  ASSERT_EQ(CurPlayerData()->GetItemNum(kToken), 3u);
  TimeUtil::SetServerTime(1'800'000'000, 0);
  EXPECT_FALSE(data.IsCanUseItemTakeCard()) << "no draw state has arrived";
  data.UpdateTakeCardData(net::CSTakeCardBaseData{.TakeCardType = 1, .RemainFreeCount = 1, .GetTime = 0});
  EXPECT_TRUE(data.IsCanUseItemTakeCard());
  EXPECT_FALSE(data.IsCanFreeTakeCard()) << "GetTime 0 offers no free draw";
  // Time 1 is long past at the server time set above, so with one free draw remaining the draw is
  // ready. Only GetTime differs from the push before.
  data.UpdateTakeCardData(net::CSTakeCardBaseData{.TakeCardType = 1, .RemainFreeCount = 1, .GetTime = 1});
  EXPECT_TRUE(data.IsCanFreeTakeCard());
}

TEST_F(QunYingDataMgrTest, ChaptersUnlockByTheirRuleAndOnlyOpenChaptersAskForCards) {
  Bonds({}, true);
  // One sword and one bow complete bond 82301 but fall a bow short of 82302. That is why a bond
  // can be activated while the bow is still needed.
  Cards({{.CardId = kSword, .CardNum = 1}, {.CardId = kBow, .CardNum = 1}});
  EXPECT_TRUE(data.GetQunyingChapterDataById(kBlades)->UnLock());
  // The role is at level 10 and this chapter opens at 99.
  EXPECT_FALSE(data.GetQunyingChapterDataById(kShadows)->UnLock());
  EXPECT_TRUE(data.IsCanActiveYFUnlockChapter()) << "Sword and Bow is complete";
  EXPECT_TRUE(data.IsNeedCardById(kBow)) << "the temple bond needs two bows";
  EXPECT_FALSE(data.IsNeedCardById(82207)) << "the thief is needed only in the locked chapter";
}

TEST_F(QunYingDataMgrTest, LogoutForgetsTheRolesCardsBondsChipsAndDraws) {
  // Cards, a bond, chips and a draw state are all set first, as the empty readings after the
  // logout would prove nothing otherwise.
  Cards({{.CardId = kSword, .CardNum = 3}});
  Bonds({kSwordAndBow});
  data.UpdatateCardChipNum(40);
  data.UpdateTakeCardData(net::CSTakeCardBaseData{.TakeCardType = 2});
  data.OnRoleLogout();
  EXPECT_EQ(data.CardChipNum(), 0);
  EXPECT_EQ(data.YuanFenJiFen(), 0);
  EXPECT_FLOAT_EQ(data.FightVal(), 0);
  EXPECT_TRUE(data.CardList().empty());
  EXPECT_EQ(data.TakeCardData(2), nullptr);
  // Even an empty push brings the entries back from the card table: the sword is listed again,
  // with 0 copies and not the last role's 3.
  Cards({});
  EXPECT_EQ(data.GetCardEntryById(kSword)->HadNum(), 0) << "the next role's bag starts from the table";
}

}  // namespace
}  // namespace LumoGame
