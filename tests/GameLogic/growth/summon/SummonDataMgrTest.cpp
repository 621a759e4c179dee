// The role's summons against the sample summon tables: what the pushes leave, and the checks behind the buttons
// and red points.

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/summon/SummonCfgMgr.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"

namespace LumoGame {
namespace {

using Tab = EnumSummonUITabType;

constexpr uint32_t kDragon = 1;  // freed with 1 sigil; level 1 -> 2 costs 2 beads and 100 gold
constexpr uint32_t kTiger = 2;   // freed with 2 sigils
constexpr uint32_t kSigil = 6101;
constexpr uint32_t kBead = 6102;
constexpr uint32_t kJade = 6103;
constexpr uint32_t kScroll = 6104;

// The lists default to empty, which stands for a summon that has no awakening or skill yet.
net::CSSummonEntry Entry(uint32_t id, uint32_t level, std::vector<net::CSSummonAwakeEntry> awake = {},
                         std::vector<net::CSSummonSkillEntry> skills = {}) {
  return {.SummonID = id, .Level = level, .AwakeList = std::move(awake), .SkillList = std::move(skills)};
}

class SummonDataMgrTest : public ::testing::Test {
 protected:
  // SummonDataMgr is a singleton that outlives each test, so it is cleared before and after. The
  // role starts at level 1 with 1000 gold and an empty bag.
  void SetUp() override {
    data.OnRoleLogout();
    Role(1, 1000, {});
  }
  void TearDown() override {
    data.OnRoleLogout();
    DropCurPlayerData();
  }

  // Sets level, gold and the whole bag in one go; with IsAll set, items from an earlier call do
  // not add up. The summons belong to SummonDataMgr and are pushed separately through Summons.
  static void Role(uint16_t level, uint32_t gold, std::vector<net::CSItemData> items) {
    PlayerData& player = CreateCurPlayerData();
    player.UpdateRoleBaseData({.Level = level, .Gold = gold}, false);
    player.UpdateBagItemData(net::CSBagData{.IsAll = 1, .ItemData = std::move(items)});
  }
  // With `all` the push replaces the whole list, so an empty list removes every summon. Without
  // it, the entries are merged in by id.
  void Summons(std::vector<net::CSSummonEntry> entries, bool all = true) {
    data.UpdateSummonData({.IsAll = static_cast<uint8_t>(all ? 1 : 0), .SummonList = std::move(entries)});
  }

  SummonDataMgr& data = SummonDataMgr::Instance();
};

TEST_F(SummonDataMgrTest, APushWithoutIsAllChangesOnlyTheSummonsItLists) {
  Summons({Entry(kDragon, 2, {{.AwakeType = 1, .Level = 2}}), Entry(kTiger, 1)});
  // Only the tiger is listed, so the dragon must keep both its level and its awakening.
  Summons({Entry(kTiger, 3)}, false);
  ASSERT_EQ(data.SummonInfoList().size(), 2u);
  EXPECT_EQ(data.GetSummonInfoById(kDragon)->Level(), 2u);
  EXPECT_EQ(data.GetSummonInfoById(kDragon)->GetAwakeUpLevel(1), 2u);
  EXPECT_EQ(data.GetSummonInfoById(kTiger)->Level(), 3u);

  Summons({});
  EXPECT_TRUE(data.SummonInfoList().empty());
  EXPECT_EQ(data.GetSummonInfoById(kDragon), nullptr);
}

TEST_F(SummonDataMgrTest, ALogoutForgetsTheRolesSummonsFightListAndFurnace) {
  Summons({Entry(kDragon, 4)});
  data.UpdateSummonFightData({.FightList = {kDragon}});
  data.UpdateSummonStoveData({.Level = 3, .LingHuo = 90});
  data.OnRoleLogout();
  EXPECT_TRUE(data.SummonInfoList().empty());
  EXPECT_TRUE(data.SummonFightList().empty());
  EXPECT_EQ(data.SummonStoveData().Level, 0u);
  EXPECT_EQ(data.SummonStoveData().LingHuo, 0u);
  EXPECT_EQ(data.FightVal(), 0);
}

TEST_F(SummonDataMgrTest, FreeingAndLevellingFollowItemsGoldAndTheRolesLevel) {
  EXPECT_FALSE(data.CheckSummonCanActive(kDragon));
  // One sigil frees the dragon but not the tiger, and the two beads are just enough for the
  // dragon's next level.
  Role(1, 1000, {lumo::test::Goods(1, kSigil, 1), lumo::test::Goods(2, kBead, 2)});
  EXPECT_TRUE(data.CheckSummonCanActive(kDragon));
  EXPECT_FALSE(data.CheckSummonCanActive(kTiger));  // needs two
  EXPECT_FALSE(data.CheckSummonCanLvUp(kDragon));   // not owned

  Summons({Entry(kDragon, 1)});
  // The sigil is still in the bag, so the refusal comes from the dragon being owned already.
  EXPECT_FALSE(data.CheckSummonCanActive(kDragon));
  EXPECT_TRUE(data.CheckSummonCanLvUp(kDragon));
  EXPECT_TRUE(data.CheckPageRedPoint(Tab::TYPE_BASE_INFO, kDragon));

  // The beads still suffice, which leaves the single missing gold piece as the reason for the
  // refusal.
  Role(1, 99, {lumo::test::Goods(2, kBead, 2)});
  EXPECT_FALSE(data.CheckSummonCanLvUp(kDragon));  // 100 gold needed

  // Level 3 needs a role of level 5; the last level, 5, has no next row.
  Role(4, 5000, {lumo::test::Goods(2, kBead, 50)});
  // Beads and gold are plentiful here, so only the role's level, 4 instead of 5, stands in the
  // way.
  Summons({Entry(kDragon, 2)});
  EXPECT_FALSE(data.GetSummonInfoById(kDragon)->CheckLvUpNeedLv());
  EXPECT_FALSE(data.CheckSummonCanLvUp(kDragon));
  Summons({Entry(kDragon, 5)});
  EXPECT_TRUE(data.GetSummonInfoById(kDragon)->IsMaxLv());
  // Without a next row there is no role level to ask for, so this check passes at the last level
  // while levelling itself is refused.
  EXPECT_TRUE(data.GetSummonInfoById(kDragon)->CheckLvUpNeedLv());
  EXPECT_FALSE(data.CheckSummonCanLvUp(kDragon));
}

TEST_F(SummonDataMgrTest, AwakeningAndSkillChecksReadTheCurrentRowsCost) {
  // No gold at all: the awakening and skill checks below pass on items alone.
  Role(1, 0, {lumo::test::Goods(1, kJade, 1), lumo::test::Goods(2, kScroll, 1)});
  // Level 0 of an awakening carries the cost of its first level (1 jade); level 1 asks 2.
  EXPECT_TRUE(data.CheckSummonAwakeUpCanLvUp(kDragon, 1));  // need not be owned
  EXPECT_FALSE(data.CheckSummonsAwakeUpCanLvUp(kDragon));   // but the red point needs it owned
  Summons({Entry(kDragon, 1, {{.AwakeType = 1, .Level = 1}}, {{.SkillType = 1, .Level = 1}})});
  // Awakening 1 is at level 1 and asks for 2 jade with 1 held. Awakening 2 is not in the entry,
  // counts as level 0 and costs 1, so it alone lights the red point.
  EXPECT_FALSE(data.CheckSummonAwakeUpCanLvUp(kDragon, 1));
  EXPECT_TRUE(data.CheckSummonAwakeUpCanLvUp(kDragon, 2));
  EXPECT_TRUE(data.CheckPageRedPoint(Tab::TYPE_WAKE_UP, kDragon));
  // Level 3 is the last awakening level.
  Summons({Entry(kDragon, 1, {{.AwakeType = 1, .Level = 3}, {.AwakeType = 2, .Level = 3}})});
  // The jade is still in the bag, so it is the last level of both awakenings that puts the red
  // point out.
  EXPECT_FALSE(data.CheckSummonsAwakeUpCanLvUp(kDragon));

  // Skill 1 at level 1 costs one scroll; skill 2 has not been given, so it has no red point.
  Summons({Entry(kDragon, 1, {}, {{.SkillType = 1, .Level = 1}})});
  EXPECT_TRUE(data.CheckSummonsSkillCanLvUp(kDragon, 1));
  EXPECT_FALSE(data.CheckSummonsSkillCanLvUp(kDragon, 2));
  EXPECT_TRUE(data.CheckPageRedPoint(Tab::TYPE_SKILL, kDragon));
  Summons({Entry(kDragon, 1, {}, {{.SkillType = 1, .Level = 3}})});
  EXPECT_FALSE(data.CheckSummonsSkillsCanLvUp(kDragon));
  EXPECT_FALSE(data.CheckPageRedPoint(Tab::TYPE_FAIRT_FURNACE, kDragon));
}

TEST_F(SummonDataMgrTest, MissingRowsGiveFalse) {
  // Items and gold are plentiful, so each refusal below comes from a table row that does not
  // exist.
  Role(1, 100000, {lumo::test::Goods(1, kSigil, 99), lumo::test::Goods(2, kBead, 99)});
  constexpr uint32_t kNoSuchSummon = 999;
  EXPECT_FALSE(data.CheckSummonCanActive(kNoSuchSummon));
  // The push accepts a summon without table rows, so the checks must cope with an owned summon
  // whose rows are missing.
  Summons({Entry(kNoSuchSummon, 1)});
  EXPECT_FALSE(data.CheckSummonCanLvUp(kNoSuchSummon));
  EXPECT_FALSE(data.CheckSummonsAwakeUpCanLvUp(kNoSuchSummon));
  EXPECT_FALSE(data.CheckSummonAwakeUpCanLvUp(kDragon, 9));
}

// The sample slots open at levels 1, 1, 10 and 20; the limit reads rows 1 to 4 and falls back to 2.
TEST_F(SummonDataMgrTest, TheFightLimitCountsSlotsAsTheServerDoes) {
  struct Case {
    uint16_t level;
    int32_t limit;
  };
  // At levels 1 and 9 two slots are open, at 10 three. At 25 all four are open and the result is
  // the fallback 2, not 4.
  for (const Case& c : {Case{1, 2}, Case{9, 2}, Case{10, 3}, Case{25, 2}}) {
    Role(c.level, 0, {});
    EXPECT_EQ(data.CheckCanFightCount(), c.limit) << "level " << c.level;
  }
  Role(1, 0, {});
  // At level 1 the limit is 2, so the tiger fits beside the dragon and the third summon is refused
  // once both are listed.
  Summons({Entry(kDragon, 1), Entry(kTiger, 1), Entry(3, 1)});
  data.UpdateSummonFightData({.FightList = {kDragon}});
  EXPECT_FALSE(data.CheckSummonCanFight(kDragon));  // already in the list
  EXPECT_TRUE(data.CheckSummonCanFight(kTiger));
  data.UpdateSummonFightData({.FightList = {kDragon, kTiger}});
  EXPECT_FALSE(data.CheckSummonCanFight(3));
  // The fight list is replaced by each push, with no IsAll flag, so an empty push clears it.
  data.UpdateSummonFightData({});
  EXPECT_TRUE(data.SummonFightList().empty());
}

TEST(SummonCfgMgrTest, CollectBandsIncludeTheirLowerBoundOnly) {
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  struct Case {
    uint32_t fight;
    uint32_t collect;  // 0: no band
    uint32_t next;     // 0: no next band
  };
  // 499 is still in the first band and 500 already in the second. 6000 lies in the last band,
  // which has no next, and 100000 is beyond its end, so both lookups give null.
  for (const Case& c : {Case{0, 5, 10}, Case{499, 5, 10}, Case{500, 10, 20}, Case{6000, 40, 0}, Case{100000, 0, 0}}) {
    const ResDef::StoveCollectConfig* band = cfg.GetStoveCollectConfig(c.fight);
    const ResDef::StoveCollectConfig* next = cfg.GetNextStoveCollectConfig(c.fight);
    EXPECT_EQ(band == nullptr ? 0 : band->CollectMoneyCnt, c.collect) << c.fight;
    EXPECT_EQ(next == nullptr ? 0 : next->CollectMoneyCnt, c.next) << c.fight;
  }
  // At level 0 summon 1 has two awakening rows and summon 3 has one. An unknown summon gives an
  // empty list.
  EXPECT_EQ(cfg.GetSummonAwakeAll(1, 0).size(), 2u);
  EXPECT_EQ(cfg.GetSummonAwakeAll(3, 0).size(), 1u);
  EXPECT_TRUE(cfg.GetSummonAwakeAll(999, 0).empty());
  EXPECT_EQ(cfg.GetSummonSkillConfig(1, 1).size(), 2u);
}

}  // namespace
}  // namespace LumoGame
