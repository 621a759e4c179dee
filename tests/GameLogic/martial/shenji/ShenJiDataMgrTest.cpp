// The ShenJi state against the sample ShenJi tables: what a push rebuilds, what a ShenJi inherits from the role,
// the logout, and the checks behind the buttons and red points.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameLogic/martial/shenji/ShenJiDataMgr.h"
#include "GameProto/net/Account.h"
#include "ShenJiSamples.h"

namespace LumoGame {
namespace {

constexpr uint32_t kGolem = 1;  // level 1 -> 2: role level 2, one gear and 100 gold
constexpr uint32_t kDrum = 2;
constexpr uint32_t kKite = 4;  // inherits a thousandth of the role's HP at stage 1
constexpr uint32_t kThunder = 101;
constexpr uint32_t kJade = 102;
constexpr uint32_t kStorm = 103;  // listed only once its blueprint (9165) is held
constexpr uint32_t kGear = 9161;
constexpr uint32_t kCore = 9162;
constexpr uint32_t kStormPrint = 9165;
constexpr uint32_t kSpring = 9166;
constexpr uint32_t kBolt = 9167;

// A stack of the item; its gid is the item's id, so that no two tests' stacks share one.
net::CSItemData Held(uint32_t itemId, uint32_t count) { return lumo::test::Goods(itemId, itemId, count); }

// The manager is called directly, without a window or a server. The usual start is a role of level
// 30 with 1000 gold and an empty bag; tests replace whatever part matters to them.
class ShenJiDataMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager is a singleton, so anything an earlier test in the same process left in it goes
    // before the new role is made.
    data.OnRoleLogout();
    Role(30, 1000, {});
  }
  void TearDown() override {
    data.OnRoleLogout();
    DropCurPlayerData();
  }

  // The damage of 150 and the reduction of 20 are fixed, and the inheritance test computes with
  // them. The level, item and gold checks read the role when they are called, so a test may change
  // the role between two checks without pushing again.
  static void Role(uint16_t level, uint32_t gold, std::vector<net::CSItemData> items, int32_t maxHp = 1000) {
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = level, .Gold = gold}, false);
    player.SetAttrData({.MaxHP = maxHp, .Damage = 150, .DamageReduce = 20});
    player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(items)});
  }
  // A list left out is sent empty, not unchanged. As a push rebuilds the state, a test has to
  // repeat the refits and fetters it still needs.
  void Push(std::vector<net::CsShenJiEntry> pieces, std::vector<net::CsShenJiRefitEntry> refits = {},
            std::vector<net::CsShenJiFetterEntry> fetters = {}) {
    data.HandelShenJiData({.FightVal = 500,
                           .ShenJiList = std::move(pieces),
                           .RefitList = std::move(refits),
                           .FetterList = std::move(fetters)});
  }
  static std::vector<uint32_t> Ids(const std::vector<ShenJiDataPtr>& list) {
    std::vector<uint32_t> ids;
    for (const ShenJiDataPtr& d : list) ids.push_back(d->ID());
    return ids;
  }
  // -1 stands for an attribute that is not inherited; the values expected below are positive, so a
  // missing one fails the comparison.
  static float Inherited(const ShenJiData& shenJi, int32_t attr) {
    for (const ActorAttrImpactPtr& impact : shenJi.CurAttrDatas()) {
      if (impact->m_dataType == attr) return impact->m_value;
    }
    return -1;
  }

  ShenJiDataMgr& data = ShenJiDataMgr::Instance();
};

// The push names 3, 99, 1 and 2. The collection comes out as 1 to 4 from the table, with the
// unpushed kite locked, while the unlocked list keeps 3, 1, 2 and drops 99, which has no row.
TEST_F(ShenJiDataMgrTest, APushRebuildsTheCollectionInTableOrderAndTheUnlockedInPushOrder) {
  Push({{.ShenJiID = 3, .Level = 1, .StarLevel = 1},
        {.ShenJiID = 99, .Level = 1, .StarLevel = 1},
        {.ShenJiID = kGolem, .Level = 2, .StarLevel = 1, .RefitID = kThunder},
        {.ShenJiID = kDrum, .Level = 1, .StarLevel = 1, .RefitID = kJade}},
       {{.RefitID = kThunder, .StarLevel = 2, .IsWear = 1}});
  EXPECT_EQ(Ids(data.GetAllShenJiData()), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Ids(data.GetAllShenJiUnLockData()), (std::vector<uint32_t>{3, kGolem, kDrum}));
  EXPECT_EQ(data.ShenJiCnt(), 4);  // the unknown id counts, though it is skipped
  // The unlocked list ends at index 2 although the count is 4, so a loop up to ShenJiCnt() must be
  // ready for null.
  EXPECT_EQ(data.GetUnLockShenJiDataByIndex(3), nullptr);
  EXPECT_EQ(data.GetUnLockShenJiDataByIndex(-1), nullptr);
  EXPECT_TRUE(data.GetShenJiData(kKite)->IsLock());
  EXPECT_EQ(data.GetShenJiData(kKite)->Index(), 4);

  // The golem wears a refit that has an entry in the same push, so it takes its name, quality and
  // model from the refit. Its stars read 2, as in the refit's entry, while its own entry says 1.
  const ShenJiData& golem = *data.GetShenJiData(kGolem);
  EXPECT_EQ(golem.ShowName(), "Thunder Frame");
  EXPECT_EQ(golem.Quality(), 4);
  EXPECT_EQ(golem.ModelID(), 92u);
  EXPECT_EQ(golem.StarNum(), 2u);
  // The Jade Frame has no entry in this push: the drum keeps its own look, quality and skill.
  const ShenJiData& drum = *data.GetShenJiData(kDrum);
  EXPECT_EQ(drum.ShowName(), "Thunder Drum");
  EXPECT_EQ(drum.Quality(), 3);
  EXPECT_EQ(drum.ModelID(), 93u);
  EXPECT_EQ(drum.CurSkillId(), 7101u);
  EXPECT_EQ(drum.UnLockDesc(), "Opens at Lv.10");
}

// Both steps matter. Without the rounding to two places the kite's 12.996 would be cut to 12, and
// rounding to a whole number instead of cutting would turn the golem's 1234.5 into 1235.
TEST_F(ShenJiDataMgrTest, InheritedHpIsTheSinglePrecisionProductRoundedToTwoPlacesThenCut) {
  struct Case {
    int32_t maxHp;
    uint32_t shenJi;
    float hp;
  };
  // 12345 x 0.1 is 1234.5 in single precision, cut to 1234; 12996 x 0.001 is 12.9960003, which rounds to 13.
  for (const Case& c : {Case{12345, kGolem, 1234}, Case{12996, kKite, 13}}) {
    // The role comes before the push, so that the pushed ShenJi inherits from the HP of this case.
    Role(30, 0, {}, c.maxHp);
    Push({{.ShenJiID = c.shenJi, .Level = 1, .StarLevel = 1}});
    EXPECT_EQ(Inherited(*data.GetShenJiData(c.shenJi), 1), c.hp) << c.maxHp;
  }
  // These lines read what the loop's last case left, so the kite has to stay the last one: 150 x
  // 0.3 is 45 and 20 x 0.1 is 2.
  EXPECT_FLOAT_EQ(Inherited(*data.GetShenJiData(kKite), 2), 150 * 0.3f);
  EXPECT_FLOAT_EQ(Inherited(*data.GetShenJiData(kKite), 10), 20 * 0.1f);
}

TEST_F(ShenJiDataMgrTest, ALogoutForgetsTheRolesShenJiRefitsFettersAndTotal) {
  data.HandelShenJiData(testing::SampleShenJiPush());
  // The two assertions make sure there is something to forget; otherwise the zeros after the
  // logout would prove nothing.
  ASSERT_EQ(data.TotalFightVal(), 1230u);
  ASSERT_GT(data.GetYuanFenFightVal(), 0u);
  data.OnRoleLogout();
  EXPECT_EQ(data.TotalFightVal(), 0u);
  EXPECT_EQ(data.ShenJiCnt(), 0);
  EXPECT_TRUE(data.GetAllShenJiData().empty());
  EXPECT_TRUE(data.GetAllShenJiUnLockData().empty());
  EXPECT_EQ(data.GetRefitEntry(kThunder), nullptr);
  EXPECT_EQ(data.GetShenJiFetterLv(1), 0u);
  EXPECT_EQ(data.GetYuanFenCount(), 0);
  EXPECT_EQ(data.GetYuanFenFightVal(), 0u);
}

// One condition is broken at a time while the others are met, so a refusal points to its cause.
// The first push stays in force while the role changes around it.
TEST_F(ShenJiDataMgrTest, LevelAndStageFollowTheRoleLevelItemsAndGold) {
  Push({{.ShenJiID = kGolem, .Level = 1, .StarLevel = 1}});
  EXPECT_FALSE(data.CheckCurShenJiCanStrongUp(kGolem));  // no gear
  Role(30, 1000, {Held(kGear, 1), Held(kCore, 1)});
  EXPECT_TRUE(data.CheckCurShenJiCanStrongUp(kGolem));
  EXPECT_TRUE(data.CheckCurShenJiCanStageUp(kGolem));
  EXPECT_TRUE(data.CheckHaveShenJiInfoRedPonit());
  Role(1, 1000, {Held(kGear, 1)});
  EXPECT_FALSE(data.CheckCurShenJiCanStrongUp(kGolem));  // the step needs role level 2
  Role(30, 99, {Held(kGear, 1)});
  EXPECT_FALSE(data.CheckCurShenJiCanStrongUp(kGolem));  // 100 gold
  Role(30, 1000, {Held(kGear, 9), Held(kCore, 9)});
  EXPECT_FALSE(data.CheckCurShenJiCanStrongUp(kDrum));  // locked
  // The role still holds nine gears, nine cores and 1000 gold, so only the top level and stage can
  // be the reason for the refusals.
  Push({{.ShenJiID = kGolem, .Level = 5, .StarLevel = 4}});
  EXPECT_FALSE(data.CheckCurShenJiCanStrongUp(kGolem));  // the top level and stage
  EXPECT_FALSE(data.CheckCurShenJiCanStageUp(kGolem));
  Push({{.ShenJiID = kGolem, .Level = 1, .StarLevel = 2}});
  EXPECT_FALSE(data.CheckCurShenJiCanStageUp(kGolem));  // stage 2 -> 3 needs ShenJi level 2
}

// Either material has to cover the whole price alone; they do not add up, so one spring and three
// bolts are refused. The role has no gold here, so a star costs none.
TEST_F(ShenJiDataMgrTest, ARefitRisesWithEitherOfItsMaterialsUntilItsTopStar) {
  const std::vector<net::CsShenJiRefitEntry> atTwo{{.RefitID = kThunder, .StarLevel = 2}};
  struct Case {
    std::vector<net::CSItemData> bag;
    bool can;
  };
  // Star 2 -> 3 costs two springs or four bolts.
  for (const Case& c : {Case{{Held(kBolt, 4)}, true}, Case{{Held(kSpring, 2)}, true},
                        Case{{Held(kSpring, 1), Held(kBolt, 3)}, false}}) {
    Role(30, 0, c.bag);
    Push({}, atTwo);
    EXPECT_EQ(data.CheckCurRefitCanStarUp(kThunder), c.can);
    EXPECT_FALSE(data.CheckCurRefitIsMaxStar(kThunder));
  }
  Role(30, 0, {Held(kSpring, 9), Held(kBolt, 9)});
  Push({}, {{.RefitID = kThunder, .StarLevel = 3}});
  EXPECT_TRUE(data.CheckCurRefitIsMaxStar(kThunder));
  EXPECT_FALSE(data.CheckCurRefitCanStarUp(kThunder));
  EXPECT_FALSE(data.CheckCurRefitCanStarUp(kJade));  // not active
  // An inactive refit is neither at its top star nor able to rise, so "not at the top" must not be
  // read as "can rise".
  EXPECT_FALSE(data.CheckCurRefitIsMaxStar(kJade));
}

// Whether a fetter is listed follows the bag at the time of the call: the blueprint alone brings
// in fetter 2, with no push in between.
TEST_F(ShenJiDataMgrTest, AFetterIsListedWhileOneOfItsRefitsShowsAndRedWhileItsNextLevelIsMet) {
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  Push({});
  EXPECT_EQ(*cfg.GetFetterIDList(), (std::vector<uint32_t>{1, 3}));  // the storm fetter's only refit is hidden
  Role(30, 0, {Held(kStormPrint, 1)});
  EXPECT_EQ(*cfg.GetFetterIDList(), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_TRUE(data.CheckWhichRefitHaveRedPoint());  // the storm frame can be activated

  Push({}, {{.RefitID = kThunder, .StarLevel = 2}, {.RefitID = kJade, .StarLevel = 1}}, {{.FetterID = 1, .Level = 1}});
  EXPECT_FALSE(data.CheckYuanFenElemRed(1));  // level 2 needs both at star 2
  // Stars above the requirement count as well: 2 and 3 meet a demand of 2 and 2, whereas 2 and 1
  // did not.
  Push({}, {{.RefitID = kThunder, .StarLevel = 2}, {.RefitID = kJade, .StarLevel = 3}}, {{.FetterID = 1, .Level = 1}});
  EXPECT_TRUE(data.CheckYuanFenElemRed(1));
  EXPECT_TRUE(data.CheckJiBanRedPoint());
  Push({}, {{.RefitID = kThunder, .StarLevel = 3}, {.RefitID = kJade, .StarLevel = 3}}, {{.FetterID = 1, .Level = 2}});
  EXPECT_FALSE(data.CheckYuanFenElemRed(1));  // the top level
  EXPECT_EQ(data.GetYuanFenCount(), 1);

  // Without a player the list has no value at all, which differs from an empty list, so callers
  // check has_value() before they dereference it.
  DropCurPlayerData();
  EXPECT_FALSE(cfg.GetFetterIDList().has_value());
}

TEST_F(ShenJiDataMgrTest, TheTablesGiveTopLevelsStarCountsAndWholeParameters) {
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  EXPECT_EQ(cfg.GetShenJiMaxStrongLv(kGolem), 5u);
  EXPECT_EQ(cfg.GetShenJiMaxStageLv(kGolem), 4u);
  EXPECT_EQ(cfg.GetShenJiMaxStrongLv(99), 0u);
  EXPECT_EQ(cfg.GetRefitUpStarNum(kThunder, true), 3u);
  // With true the result is the top star, 3 for the Thunder Frame; with false it is one less, the
  // number of rises from star 1 to 3. An unknown id gives 0.
  EXPECT_EQ(cfg.GetRefitUpStarNum(kThunder, false), 2u);
  EXPECT_EQ(cfg.GetRefitUpStarNum(kStorm, true), 2u);
  EXPECT_EQ(cfg.GetRefitUpStarNum(99, false), 0u);
  EXPECT_EQ(cfg.GetShenJiFuncParamToInt(ResDef::ShenJiFuncID::SHENJI_FUNC_CREATE_CD), 10);
  // The whole-number form loses the fraction, so a 0 from it does not mean that the parameter is
  // 0.
  EXPECT_EQ(cfg.GetShenJiFuncParamToInt(ResDef::ShenJiFuncID::SHENJI_FUNC_CREATE_EFFECT_Y_OFFSET), 0);  // 0.5
  EXPECT_FLOAT_EQ(cfg.GetShenJiFuncParam(static_cast<ResDef::ShenJiFuncID>(99)), 0);
}

}  // namespace
}  // namespace LumoGame
