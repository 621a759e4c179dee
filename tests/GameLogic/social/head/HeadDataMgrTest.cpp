/*
 * Checks how the lists of heads, frames and titles are built and kept up, feeding hand-made server
 * messages and bag items to a local manager and reading the results back. Login builds the lists,
 * head information then sets what is worn and adds photos, and title messages reorder titles. Body
 * type and bag contents come from the current player data, which the fixture makes and drops
 * around each case, while the configuration rows come from shared sample tables. The last case
 * queries those tables directly, with no player at all.
 */
#include "GameLogic/social/head/HeadDataMgr.h"

#include <gtest/gtest.h>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameProto/net/Account.h"

namespace LumoGame {
namespace {

// The sample content: heads 1 (any body), 2 (per body, item 1002) and 3 (male, costume 801); head frames 10 (owned),
// 11 (item 1002) and 12 (hidden, one moon charm 2801); chat frames 20 and 21 (defaults) and 22 (three of item 2001);
// titles 31 and 35 (server), 32 (two of item 1002) and 33 (never listed).
std::vector<uint64_t> Ids(const std::vector<PlayerHeadItemParamPtr>& list) {
  // Keeps the order of the list, so the comparisons below check sorting as well as membership.
  std::vector<uint64_t> ids;
  for (const auto& entry : list) ids.push_back(entry->m_id);
  return ids;
}

// Builds the key of a configured head: id in the upper 32 bits, sex in the lower ones, so Head(2,
// 1) is 2 * 4294967296 + 1 = 8589934593. The id is widened before the shift, because shifting a
// 32-bit value by 32 is undefined.
uint64_t Head(uint32_t id, uint8_t sex) { return (uint64_t{id} << 32) | sex; }

// The member heads is constructed before the constructor body runs, so the manager exists before
// the player data does. The destructor body drops that data while heads is still alive.
class HeadDataMgrTest : public ::testing::Test {
 protected:
  HeadDataMgrTest() { SetBody(1); }
  ~HeadDataMgrTest() override { DropCurPlayerData(); }
  void SetBody(uint8_t body) { CreateCurPlayerData().UpdateRoleBaseData({.BodyType = body}, false); }
  void Hold(std::vector<net::CSItemData> items) {
    CurPlayerData()->UpdateBagItemData({.IsAll = 1, .ItemData = std::move(items)});
  }

  HeadDataMgr heads;
};

TEST_F(HeadDataMgrTest, LoginListsTheShownRowsAndTheHeadInformationAddsOwnedOnesAndPhotos) {
  heads.OnLoginData();
  EXPECT_EQ(Ids(heads.ListHeadFrame()), (std::vector<uint64_t>{10, 11, 2001}));  // 12 is hidden
  EXPECT_EQ(Ids(heads.ListChatFrame()), (std::vector<uint64_t>{20, 21, 22}));
  EXPECT_EQ(Ids(heads.ListTitleFrame()), (std::vector<uint64_t>{31, 32, 35}));
  EXPECT_EQ(heads.GetCurUseHeadParamByType(HeadUIType::Head_IconPage), nullptr);  // no head information yet

  net::CSGetHeadInfoRes info{.PhotoList = {{.URL = "photo", .GID = 900}},
                             .HeadList = {{.HeadID = 2, .Sex = 1, .IsActive = 1}},
                             .HeadID = 2,
                             .Sex = 1,
                             .HeadFrameList = {{.HeadFrameID = 12, .IsActive = 1}, {.HeadFrameID = 77, .IsActive = 1}},
                             .HeadFrameID = 12};
  // Must follow OnLoginData, which made the lists this message extends. Frame 12 is appended at
  // the end rather than put back in id order.
  heads.UpdataPlayerHeadInfo(info);
  // Configured heads come first under their packed keys, with sex 0 for any body. The photo
  // follows under its plain GID, 900.
  EXPECT_EQ(Ids(heads.GetPlayerIconList()),
            (std::vector<uint64_t>{Head(1, 0), Head(2, 1), Head(3, 1), Head(4, 0), Head(1001, 1), 900}));
  EXPECT_EQ(Ids(heads.ListHeadFrame()), (std::vector<uint64_t>{10, 11, 2001, 12}));  // owned now; 77 has no row
  PlayerHeadItemParam* worn = heads.GetCurUseHeadParamByType(HeadUIType::Head_IconPage);
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->m_id, Head(2, 1));
  EXPECT_TRUE(worn->IsActive());
  EXPECT_TRUE(heads.IsCurUseHeadIcon(heads.GetHeadFrameParamById(12)));
  EXPECT_FALSE(heads.IsCurUseHeadIcon(heads.GetHeadFrameParamById(10)));

  // With HeadID at 0 the photo GID decides what is worn. Once that is 0 too, the lookup gives
  // null, even though head 2 is still listed as owned.
  info.HeadID = 0;
  info.CurrPhotoGID = 900;
  heads.UpdataPlayerHeadInfo(info);
  worn = heads.GetCurUseHeadParamByType(HeadUIType::Head_IconPage);
  ASSERT_NE(worn, nullptr);
  EXPECT_TRUE(worn->m_isCustom);
  EXPECT_FALSE(worn->IsActive());  // a photo is never owned in that sense
  info.CurrPhotoGID = 0;
  heads.UpdataPlayerHeadInfo(info);
  EXPECT_EQ(heads.GetCurUseHeadParamByType(HeadUIType::Head_IconPage), nullptr);
}

TEST_F(HeadDataMgrTest, ABodyTypeChangeRebuildsTheConfiguredHeads) {
  heads.OnLoginData();
  heads.UpdataPlayerHeadInfo({});
  EXPECT_EQ(Ids(heads.GetPlayerIconList()),
            (std::vector<uint64_t>{Head(1, 0), Head(2, 1), Head(3, 1), Head(4, 0), Head(1001, 1)}));
  // The new body alone is not enough here: UpdateHeadCfg follows to rebuild the rows. Male head 3
  // drops out, and heads 2 and 1001 come back with sex 2 in their keys.
  SetBody(2);
  heads.UpdateHeadCfg();
  heads.UpdataPlayerHeadInfo({});
  EXPECT_EQ(Ids(heads.GetPlayerIconList()), (std::vector<uint64_t>{Head(1, 0), Head(2, 2), Head(4, 0), Head(1001, 2)}));
}

TEST_F(HeadDataMgrTest, WithoutAWornTitleTheFirstOwnedTitleByIdStandsIn) {
  heads.OnLoginData();
  heads.UpdataPlayerHeadInfo({});  // nothing is worn until the head information has come
  // Title 99 has no row and never reaches the list. Owned 35 moves ahead of 31 and 32.
  net::CSTitleDataNotify titles{.IsAll = 1, .TitleList = {{.TitleID = 35, .IsUnlock = 1}, {.TitleID = 99}}};
  heads.UpdataPlayerTitleInfo(&titles);
  ASSERT_NE(heads.GetCurUseHeadParamByType(HeadUIType::Title_IconPage), nullptr);
  EXPECT_EQ(heads.GetCurUseHeadParamByType(HeadUIType::Title_IconPage)->m_id, 35u);
  EXPECT_EQ(Ids(heads.ListTitleFrame()), (std::vector<uint64_t>{35, 31, 32}));  // sorted in place

  titles = {.IsAll = 1};
  heads.UpdataPlayerTitleInfo(&titles);
  EXPECT_EQ(heads.GetCurUseHeadParamByType(HeadUIType::Title_IconPage)->m_id, 31u);  // nothing owned: lowest id

  // A partial message can change the worn title alone. Title 32 counts as worn although nothing
  // here unlocked it, and the null message after it leaves it in place.
  titles = {.IsAll = 0, .WearTitleID = 32};
  heads.UpdataPlayerTitleInfo(&titles);
  EXPECT_EQ(heads.GetWearTitleID(), 32u);
  EXPECT_TRUE(heads.IsCurUseHeadIcon(heads.GetTitleParamById(32)));
  heads.UpdataPlayerTitleInfo(nullptr);
  EXPECT_EQ(heads.GetWearTitleID(), 32u);
}

TEST_F(HeadDataMgrTest, ItemsHeldMakeEntriesActivatableAndLogoutForgetsTheRole) {
  // The bag is filled before login because the frame list made there depends on it: one 2801
  // brings in hidden frame 12. Two of item 1002 are exactly what title 32 costs, so meeting the
  // price is enough.
  Hold({lumo::test::Goods(1, 2801, 1), lumo::test::Goods(2, 1002, 2)});
  heads.OnLoginData();
  EXPECT_EQ(Ids(heads.ListHeadFrame()), (std::vector<uint64_t>{10, 11, 12, 2001}));  // 12 can be unlocked now
  EXPECT_TRUE(heads.GetHeadFrameParamById(12)->IsCanActive());
  EXPECT_TRUE(heads.GetTitleParamById(32)->IsCanActive());
  heads.UpdataPlayerHeadInfo({.HeadID = 1});
  EXPECT_TRUE(heads.HaveCanActiveIcon());    // head 2 for a sect token
  // Frame 12 can be activated by its own flag, yet the summary for frames stays false, so the two
  // answers must not be swapped for each other.
  EXPECT_FALSE(heads.HaveCanActiveFrame());  // the feature is closed
  EXPECT_FALSE(heads.HaveCanActiveTitleIcon());

  heads.OnRoleLogout();
  EXPECT_TRUE(heads.ListHeadFrame().empty());
  EXPECT_EQ(heads.GetWearTitleID(), 0u);
  EXPECT_EQ(heads.GetCurUseHeadParamByType(HeadUIType::head_BorderPage), nullptr);  // no inherited head information
}

TEST(HeadConfigMgrTest, DefaultsAndWhatAnItemUnlocks) {
  auto& config = HeadConfigMgr::Instance();
  EXPECT_EQ(config.GetHeadFrameDefaultFrameId(), 10);
  ASSERT_NE(config.GetChatSelfDefaultFrameCfg(true), nullptr);
  EXPECT_EQ(config.GetChatSelfDefaultFrameCfg(true)->ChatFrameID, 20);
  EXPECT_EQ(config.GetChatSelfDefaultFrameCfg(false)->ChatFrameID, 21);
  EXPECT_EQ(config.GetDefHeadCfg(0)->HeadID, 1);
  ASSERT_NE(config.GetDefHeadCfg(1), nullptr);
  EXPECT_EQ(config.GetDefHeadCfg(1)->HeadID, 1001u);
  // Item 1002 unlocks both a frame and a title, and each lookup searches its own kind: frame 11
  // here, title 32 below. An item that unlocks no title gives null.
  EXPECT_EQ(config.GetHeadFrameConfigByActiveID(1002)->HeadFrameID, 11);
  EXPECT_EQ(config.GetChatFrameConfigByActiveID(2001)->ChatFrameID, 22);
  EXPECT_EQ(config.GetTitleConfigByActiveId(1002)->TitleID, 32u);
  EXPECT_EQ(config.GetTitleConfigByActiveId(4001), nullptr);
  // GetHeadCfg takes the packed key, not the bare id. A head without a costume reads as 0.
  EXPECT_EQ(HeadDataMgr::TryGetIconFashionID(config.GetHeadCfg(Head(3, 1))), 801);
  EXPECT_EQ(HeadDataMgr::TryGetIconFashionID(config.GetHeadCfg(Head(2, 1))), 0);
  EXPECT_EQ(config.GetFloatParam(1), 3.0f);   // the title's shown time
  EXPECT_EQ(config.GetFloatParam(99), 0.0f);  // a missing parameter reads 0
}

}  // namespace
}  // namespace LumoGame
