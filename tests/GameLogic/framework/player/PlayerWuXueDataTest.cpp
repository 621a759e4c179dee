/*
 * Exercises the player's arts from the server push to the questions the interface asks: which are
 * active, which slot holds a move, what can be levelled or activated, and how lists are sorted.
 * Each test pushes entries through UpdateWuXueData, which also fills in the table's remaining arts
 * as inactive, and then reads the result. Level, gold and bag contents are set on the current
 * player, because the static checks receive only an art and take the rest from there.
 */
#include "GameLogic/framework/player/PlayerWuXueData.h"

#include <gtest/gtest.h>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "PlayerTables.h"

namespace LumoGame {
namespace {

using lumo::test::Goods;
using Pos = net::WuXueInstallPos;

// The sample arts: 101 a sect technique (three gold levels), 102 a move learnt from five robe fragments (two item
// levels), 103 a collection of both.
net::CSNotifyWuXueData Push(std::vector<net::CSWuXueEntry> entries, std::optional<net::CSWuXuePosData> slots = {}) {
  net::CSNotifyWuXueData data;
  data.WuXueList = std::move(entries);
  // An absent value and a present one without entries mean different things to the update, so the
  // optional is passed on as it is.
  data.WuXuePosData = std::move(slots);
  return data;
}

// The player is created as the process-wide current one and dropped after each test, so no arts,
// gold or slots carry over to the next.
class PlayerWuXueDataTest : public ::testing::Test {
 protected:
  PlayerWuXueDataTest() : player_(CreateCurPlayerData()) {}
  ~PlayerWuXueDataTest() override { DropCurPlayerData(); }
  PlayerWuXueData& Arts() { return player_.WuXueData(); }

  PlayerData& player_;
};

TEST_F(PlayerWuXueDataTest, APushLearnsTheArtsAndTheTableFillsTheRestInactive) {
  EXPECT_TRUE(Arts().GetCheckLevelUpRed(WuXueConfigType::GongFa));  // never set
  Arts().SetCheckLevelUpRed(WuXueConfigType::GongFa, false);
  Arts().UpdateWuXueData(Push({{.WuXueID = 101, .WuXueLevel = 2}}));
  EXPECT_TRUE(Arts().GetCheckLevelUpRed(WuXueConfigType::GongFa));  // a new art of the kind
  EXPECT_TRUE(Arts().CheckIsActive(101));
  ASSERT_NE(Arts().GetWuXueInfoByWuXueID(102), nullptr);
  EXPECT_FALSE(Arts().CheckIsActive(102));
  EXPECT_EQ(Arts().GetWuXueInfoByWuXueID(102)->WuXueLevel(), 1u);
  // One art was pushed and the table supplied the other two, which makes three.
  EXPECT_EQ(Arts().DictWuXueInfoMaps().Size(), 3u);

  Arts().SetCheckLevelUpRed(WuXueConfigType::ZhaoShi, false);
  Arts().UpdateWuXueData(Push({{.WuXueID = 102, .WuXueLevel = 1}}));  // held already, if inactive
  EXPECT_TRUE(Arts().CheckIsActive(102));
  EXPECT_FALSE(Arts().GetCheckLevelUpRed(WuXueConfigType::ZhaoShi));
  // Null means that the table has no art of this kind. A kind whose arts are all filtered out
  // gives an empty list instead, so callers have to handle both.
  EXPECT_EQ(Arts().GetWuXueInfosByWuXueType(WuXueConfigType::JueXue, false), nullptr);
  ASSERT_NE(Arts().GetWuXueInfosByWuXueType(WuXueConfigType::DianCang, false), nullptr);
  EXPECT_TRUE(Arts().GetWuXueInfosByWuXueType(WuXueConfigType::DianCang, false)->empty());
  EXPECT_EQ(Arts().GetWuXueInfosByWuXueType(WuXueConfigType::DianCang, true)->size(), 1u);  // collectable
  EXPECT_EQ(Arts().GetWuXueShowInfos(WuXueConfigType::DianCang)->size(), 0u);               // shown once active
  EXPECT_EQ(Arts().GetAllGongFaAttrs().GetOneTypeData(1)->m_value, 60.0f);
}

TEST_F(PlayerWuXueDataTest, SlotsFollowTheLastPushAndDecideWhereAMoveCanGo) {
  Arts().UpdateWuXueData(Push({{.WuXueID = 101, .WuXueLevel = 1}, {.WuXueID = 102, .WuXueLevel = 1}},
                              net::CSWuXuePosData{.WuXuePosList = {{.Pos = 1, .WuXueID = 102}, {.Pos = 2}}}));
  EXPECT_EQ(Arts().GetCurEquipZhaoShiWuXueInfo(Pos::WUXUE_INSTALL_POS_LEFT)->WuXueID(), 102u);
  // The push does list slot 2, but without an art id, and such an entry reads as an empty slot.
  EXPECT_EQ(Arts().GetCurEquipZhaoShiWuXueInfo(Pos::WUXUE_INSTALL_POS_RIGHT), nullptr);
  EXPECT_EQ(Arts().GetCurEquipZhaoShiWuXueInfo(Pos::WUXUE_INSTALL_POS_NONE), nullptr);
  // One move is placed and one slot is free. A count of 1 is used up by the placed move, while 2
  // leaves one over for the free slot. Other kinds are refused whatever the count.
  const struct {
    WuXueConfigType type;
    size_t count;
    bool can;
  } cases[] = {{WuXueConfigType::ZhaoShi, 1, false},
               {WuXueConfigType::ZhaoShi, 2, true},
               {WuXueConfigType::ZhaoShi, 0, false},
               {WuXueConfigType::GongFa, 2, false}};
  for (const auto& c : cases) EXPECT_EQ(Arts().CheckCanEquipSkill(c.type, c.count), c.can) << c.count;

  Arts().UpdateWuXueData(Push({}, net::CSWuXuePosData{}));  // slot data without entries empties both
  EXPECT_EQ(Arts().GetCurEquipZhaoShiWuXueInfo(Pos::WUXUE_INSTALL_POS_LEFT), nullptr);
  Arts().UpdateWuXueData(Push({}));  // none at all keeps them
  // Both slots are empty now, so a count of 1 is enough, where it was refused with the left slot
  // taken.
  EXPECT_TRUE(Arts().CheckCanEquipSkill(WuXueConfigType::ZhaoShi, 1));
}

TEST_F(PlayerWuXueDataTest, LevelUpsCountGoldOrItemsAndTheCollectionNeedsEveryArt) {
  Arts().UpdateWuXueData(Push({{.WuXueID = 101, .WuXueLevel = 1}}));
  player_.SetLevel(30);
  player_.Gold = 500;
  const WuXueInfo* gold = Arts().GetWuXueInfoByWuXueID(101);
  EXPECT_TRUE(PlayerWuXueData::CheckCanLevelUp(gold, false));
  EXPECT_FALSE(PlayerWuXueData::CheckCanLevelUp(gold, true));  // the short form: true only when gold is short
  player_.Gold = 10;
  EXPECT_TRUE(PlayerWuXueData::CheckCanLevelUp(gold, true));
  // Gold is still short here, which alone would give true in the short form. The role level of 3
  // overrides that, so the level requirement counts in both forms.
  player_.SetLevel(3);  // level 2 needs role level 5
  EXPECT_FALSE(PlayerWuXueData::CheckCanLevelUp(gold, true));

  // This pointer is used again after the push below, so the test relies on a push keeping the
  // existing art objects and not rebuilding them.
  const WuXueInfo* collection = Arts().GetWuXueInfoByWuXueID(103);
  EXPECT_FALSE(Arts().CheckDianCangCanActive(collection));  // 102 not learnt
  EXPECT_FALSE(PlayerWuXueData::CheckCanActive(Arts().GetWuXueInfoByWuXueID(102)));
  // Five pieces are exactly the cost of learning 102. Owning them makes it ready to activate, but
  // it becomes active only with the push that follows.
  player_.UpdateBagItemData({.IsAll = 1, .ItemData = {Goods(1, 3001, 5)}});
  EXPECT_TRUE(PlayerWuXueData::CheckCanActive(Arts().GetWuXueInfoByWuXueID(102)));
  // The push names only 102. The collection also needs 101, which stays learnt from the first push
  // because arts left out of a push keep their state.
  Arts().UpdateWuXueData(Push({{.WuXueID = 102, .WuXueLevel = 1}}));
  EXPECT_TRUE(Arts().CheckDianCangCanActive(collection));
  EXPECT_TRUE(Arts().CheckCanOperateByWuXueType(WuXueConfigType::ZhaoShi));  // a move and two empty slots
}

TEST_F(PlayerWuXueDataTest, SortsPutWhatCanBeDoneFirstAndPlacedMovesFirst) {
  // Level 30 and 1000 gold let 101 rise from level 1 to 2, which is what puts it first in the
  // second sort.
  player_.SetLevel(30);
  player_.Gold = 1000;
  Arts().UpdateWuXueData(Push({{.WuXueID = 101, .WuXueLevel = 1}, {.WuXueID = 102, .WuXueLevel = 2}},
                              net::CSWuXuePosData{.WuXuePosList = {{.Pos = 2, .WuXueID = 102}}}));
  WuXueInfoList list;
  for (const auto& [id, info] : Arts().DictWuXueInfoMaps()) list.push_back(info);
  // The copy is taken before either sort, so both start from the map's order and neither result
  // depends on the other.
  WuXueInfoList byUse = list;
  PlayerWuXueData::SortZhaoShiUseList(byUse);
  EXPECT_EQ(byUse[0]->WuXueID(), 102u);  // placed
  EXPECT_EQ(byUse[1]->WuXueID(), 103u);  // a collection
  Arts().SortWuXueList(list, WuXueConfigType::GongFa);
  std::vector<uint32_t> ids;
  for (const auto& info : list) ids.push_back(info->WuXueID());
  // Can level up; at its highest level but learnt; neither.
  EXPECT_EQ(ids, (std::vector<uint32_t>{101, 102, 103}));
}

}  // namespace
}  // namespace LumoGame
