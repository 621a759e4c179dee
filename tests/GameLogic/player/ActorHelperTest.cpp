/*
 * Checks the static helpers that answer questions about the current player, first with no role and
 * then with one filled by hand. The helpers take no player argument and read the shared current
 * player, so each test depends on whether one exists. Prompts are observed through a recording
 * log, where a tip shows up as a "tip: " line.
 */
#include "GameLogic/player/ActorHelper.h"

#include <gtest/gtest.h>

#include "../core/CoreTestSupport.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "PlayerTables.h"

using LumoGame::ActorHelper;
using ResDef::CurrencyType;

// Asking for a prompt without a role must stay silent too, hence the empty log at the end.
TEST(ActorHelperTest, NeutralAnswersWithoutARole) {
  auto log = LumoGame::testing::InstallRecordingLog();
  EXPECT_FALSE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_GOLD, 1, true));
  EXPECT_EQ(ActorHelper::GetItemNum(2001), 0u);
  EXPECT_FALSE(ActorHelper::IsSelfRoleId(0));
  EXPECT_EQ(ActorHelper::GetSelfName(), "");
  EXPECT_EQ(ActorHelper::GetMaxPassStage(901, 1), 0u);
  EXPECT_FALSE(ActorHelper::GetChapterIsUnlock(901));
  EXPECT_EQ(ActorHelper::GetLeadStudentBootyCount(), 0);
  EXPECT_EQ(ActorHelper::GetCurUnlockChapterID(1, 1), 1);
  EXPECT_FALSE(ActorHelper::CheckCanChangeName(false));
  EXPECT_TRUE(log->lines.empty());
}

// The amount held counts as enough: 10 diamonds cover a price of 10 but not 11.
TEST(ActorHelperTest, ShortagesPromptOnlyWhenAsked) {
  auto log = LumoGame::testing::InstallRecordingLog();
  auto& player = LumoGame::CreateCurPlayerData();
  player.UpdateRoleBaseData({.RoleID = 42, .RoleName = "Lin", .Diamond = 10, .Stma = 3}, false);
  player.UpdateBagItemData({.ItemData = {lumo::test::Goods(1, 2001, 2)}});
  EXPECT_TRUE(ActorHelper::IsSelfRoleId(42));
  EXPECT_EQ(ActorHelper::GetSelfName(), "Lin");

  EXPECT_TRUE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_DIAMOND, 10, true));
  EXPECT_FALSE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_DIAMOND, 11, false));
  EXPECT_TRUE(log->lines.empty());
  EXPECT_FALSE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_DIAMOND, 11, true));
  EXPECT_TRUE(log->Contains("tip: Not enough Diamond"));

  // Stamina with every daily purchase used shows only its own tip.
  log->lines.clear();
  player.DailyBuyStmaCount = 5;
  EXPECT_FALSE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_STMA, 4, true));
  ASSERT_EQ(log->lines.size(), 1u);
  EXPECT_TRUE(log->Contains("tip: No stamina purchases are left today"));

  // Cleared so that a tip from an earlier step cannot satisfy the next check.
  log->lines.clear();
  EXPECT_TRUE(ActorHelper::CheckItemEnough(2001, 2, false, true));
  EXPECT_FALSE(ActorHelper::CheckItemEnough(2001, 5, false, true));
  EXPECT_TRUE(log->Contains("tip: Not enough Iron ore"));

  log->lines.clear();
  EXPECT_TRUE(ActorHelper::CheckCanChangeName(true));
  player.DailyRoleRenameCount = 2;
  EXPECT_FALSE(ActorHelper::CheckCanChangeName(false));
  EXPECT_TRUE(log->lines.empty());
  EXPECT_FALSE(ActorHelper::CheckCanChangeName(true));
  EXPECT_TRUE(log->Contains("tip: You can rename 2 times a day"));
  // The role is global, so one left behind would break the test that expects none.
  LumoGame::DropCurPlayerData();
}
