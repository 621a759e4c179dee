/*
 * Checks the object that pairs one art's state with its config rows, then the config lookups by
 * id, level and skill. An info is created from an id alone and starts inactive at level 1; a later
 * update changes level and activity and re-points the level row it already holds. Unknown ids go
 * through the same calls and end in defaults, not in a missing object.
 */
#include "GameLogic/martial/martialarts/WuXueInfo.h"

#include <gtest/gtest.h>

#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"

namespace LumoGame {
namespace {

// The sample arts: 101 a technique with levels 1 to 3 (health), 102 a move with levels 1 and 2 (skill 5001, attack
// as a share), 103 a collection entry gathering (101, 0, 102, -1, 0).
TEST(WuXueInfoTest, TheLevelRowFollowsTheLevelAndTheNextRowGivesTheRoleLevelNeeded) {
  auto info = WuXueInfo::Create(101);
  EXPECT_FALSE(info->IsActive());
  EXPECT_EQ(info->WuXueLevel(), 1u);
  // The level needed to rise is read from the row after the current one: level 1 reads row 2 and
  // gets 5, while level 3 has no row 4 and gets -1.
  EXPECT_EQ(info->WuXueLevelUpConfigData()->NeedRoleLevel(), 5);
  EXPECT_EQ(info->WuXueLevelUpConfigData()->NeedGoldNum(), 100);
  const auto* before = info->WuXueLevelUpConfigData();
  info->UpdateInfo({.m_wuxueId = 101, .m_wuxueLevel = 3, .m_isActive = true});
  EXPECT_EQ(info->WuXueLevelUpConfigData(), before);  // the wrapper is kept and re-bound
  EXPECT_EQ(info->WuXueLevelUpConfigData()->Level(), 3);
  EXPECT_EQ(info->WuXueLevelUpConfigData()->NeedRoleLevel(), -1);  // the highest level
  info->UpdatePos(net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT);
  EXPECT_EQ(info->WuXueInstallPos(), net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT);
  EXPECT_TRUE(info->IsActive());
}

TEST(WuXueInfoTest, MissingRowsFallBackAndTheCollectListSkipsEmptyIds) {
  auto entry = WuXueInfo::Create(103);
  // The list 101, 0, 102, -1, 0 keeps its order and loses its zeros and the -1, leaving two ids.
  EXPECT_EQ(entry->WuXueBaseConfigData()->CollectSkillList(), (std::vector<uint32_t>{101, 102}));
  EXPECT_EQ(entry->WuXueBaseConfigData()->WuXueType(), 4u);

  auto unknown = WuXueInfo::Create(999);
  // The wrapper is there even for id 999; only the row inside it is null, so callers can read
  // fields without checking for the row first.
  const WuXueBaseConfigData* base = unknown->WuXueBaseConfigData();
  EXPECT_EQ(base->WuXueBaseConfig(), nullptr);
  EXPECT_EQ(base->WuXueType(), 1u);
  EXPECT_EQ(base->ActiveType(), 1u);
  EXPECT_EQ(base->Quality(), 0u);
  EXPECT_EQ(base->WuXueName(), "");
  const WuXueLevelUpConfigData* level = unknown->WuXueLevelUpConfigData();
  EXPECT_EQ(level->LevelUpType(), 2u);
  EXPECT_EQ(level->ImpactData(), nullptr);
  EXPECT_EQ(level->NeedRoleLevel(), -1);  // no row (0, 1) either
}

TEST(WuXueConfigMgrTest, TheDescriptionTakesTheFirstBonusAndTheSkillFindsItsArt) {
  auto& config = WuXueConfigMgr::Instance();
  EXPECT_EQ(config.GetWuXueDesc(101, 1), "Raises health by 35.");
  EXPECT_EQ(config.GetWuXueDesc(102, 1), "Strikes for 25% of attack.");
  // A known art at a level without a row gives an empty text, the same as an unknown art.
  EXPECT_EQ(config.GetWuXueDesc(101, 9), "");
  EXPECT_EQ(config.GetWuXueDesc(999, 1), "");
  ASSERT_NE(config.GetWuXueBaseConfigBySkillId(5001), nullptr);
  EXPECT_EQ(config.GetWuXueBaseConfigBySkillId(5001)->WuXueID, 102);
  EXPECT_EQ(config.GetWuXueBaseConfigBySkillId(0), nullptr);
  EXPECT_EQ(config.GetWuXueBaseConfigBySkillId(7777), nullptr);
}

}  // namespace
}  // namespace LumoGame
