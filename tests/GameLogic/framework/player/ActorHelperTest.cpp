/*
 * Checks ActorHelper's static helpers against the process-wide current player: the answers given
 * without a role, the tips shown on a shortage, and the dialog that comes before diamonds are
 * spent. Tests that need a role create and fill one, then drop it at the end, because it would
 * otherwise outlive the test. Tips are read back from a recording log, while the dialog request is
 * caught by a listener on the game's events.
 */
#include "GameLogic/framework/player/ActorHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../core/CoreTestSupport.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/net/Account.h"
#include "PlayerTables.h"
#include "Support/Ref.h"

using LumoGame::ActorHelper;
using ResDef::CurrencyType;

TEST(ActorHelperTest, NeutralAnswersWithoutARole) {
  LumoGame::DropCurPlayerData();  // whatever role an earlier test of the process left
  auto log = LumoGame::testing::InstallRecordingLog();
  EXPECT_FALSE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_GOLD, 1, true));
  EXPECT_EQ(ActorHelper::GetItemNum(2001), 0u);
  // Id 0 must not match when there is no role, or a missing player would pass for oneself.
  EXPECT_FALSE(ActorHelper::IsSelfRoleId(0));
  EXPECT_EQ(ActorHelper::GetSelfName(), "");
  EXPECT_EQ(ActorHelper::GetMaxPassStage(901, 1), 0u);
  EXPECT_FALSE(ActorHelper::GetChapterIsUnlock(901));
  EXPECT_EQ(ActorHelper::GetLeadStudentBootyCount(), 0);
  // The neutral chapter is 1, unlike the zero counts above.
  EXPECT_EQ(ActorHelper::GetCurUnlockChapterID(1, 1), 1);
  EXPECT_FALSE(ActorHelper::CheckCanChangeName(false));
  // The currency check above asked for a prompt, yet without a role it fails silently.
  EXPECT_TRUE(log->lines.empty());
}

TEST(ActorHelperTest, ShortagesPromptOnlyWhenAsked) {
  auto log = LumoGame::testing::InstallRecordingLog();
  auto& player = LumoGame::CreateCurPlayerData();
  player.UpdateRoleBaseData({.RoleID = 42, .RoleName = "Lin", .Diamond = 10, .Stma = 3}, false);
  player.UpdateBagItemData({.ItemData = {lumo::test::Goods(1, 2001, 2)}});
  EXPECT_TRUE(ActorHelper::IsSelfRoleId(42));
  EXPECT_EQ(ActorHelper::GetSelfName(), "Lin");

  // A balance of 10 covers a price of exactly 10; 11 is the first price that falls short.
  EXPECT_TRUE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_DIAMOND, 10, true));
  EXPECT_FALSE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_DIAMOND, 11, false));
  EXPECT_TRUE(log->lines.empty());
  EXPECT_FALSE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_DIAMOND, 11, true));
  EXPECT_TRUE(log->Contains("tip: Not enough: Diamond"));

  // Stamina with every daily purchase used shows only its own tip.
  log->lines.clear();
  player.DailyBuyStmaCount = 5;
  // The role holds 3 stamina, so a price of 4 is one short.
  EXPECT_FALSE(ActorHelper::CheckCurrencyEnough(CurrencyType::CURRENCY_STMA, 4, true));
  ASSERT_EQ(log->lines.size(), 1u);
  EXPECT_TRUE(log->Contains("tip: No stamina purchases are left today"));

  // Emptied so that Contains cannot match a tip left by the previous group.
  log->lines.clear();
  EXPECT_TRUE(ActorHelper::CheckItemEnough(2001, 2, false, true));
  EXPECT_FALSE(ActorHelper::CheckItemEnough(2001, 5, false, true));
  EXPECT_TRUE(log->Contains("tip: Not enough: Iron ore"));

  log->lines.clear();
  EXPECT_TRUE(ActorHelper::CheckCanChangeName(true));
  // Two renames reach the daily limit; passing false silences the tip but not the refusal.
  player.DailyRoleRenameCount = 2;
  EXPECT_FALSE(ActorHelper::CheckCanChangeName(false));
  EXPECT_TRUE(log->lines.empty());
  EXPECT_FALSE(ActorHelper::CheckCanChangeName(true));
  EXPECT_TRUE(log->Contains("tip: Renames allowed a day: 2"));
  LumoGame::DropCurPlayerData();
}

namespace {

// Plays both the caller and the dialog window: it records the callbacks in the order they run and
// keeps the last dialog request.
struct DiamondPrompt : lumo::Tracked {
  std::vector<std::string> ran;
  // Empty means that no dialog was requested since the last reset.
  std::optional<LumoGame::ButtonTipTitleConfirmUIParam> dialog;
  void OnDialog(const LumoGame::ButtonTipTitleConfirmUIParam& param) { dialog = param; }
  // The text is captured by value, so the callback still works when a stored dialog runs it later.
  lumo::Callback<void()> Note(std::string what) {
    return {this, [this, what] { ran.push_back(what); }};
  }
};

}  // namespace

// Only a diamond price asks; close always runs first, and confirm only once the player agrees.
TEST(ActorHelperTest, OnlyADiamondPriceAsksBeforeItIsPaid) {
  if (LumoGame::GameEvent::Get<LumoGame::IConfirmUI>() == nullptr) LumoGame::GameEvent::Init();
  auto& player = LumoGame::CreateCurPlayerData();
  // 100 diamonds cover the price of 20, so a shortage plays no part in the case that asks.
  player.UpdateRoleBaseData({.RoleID = 42, .Diamond = 100}, false);
  DiamondPrompt prompt;
  LumoGame::GameEvent::AddListener(LumoGame::IConfirmUI_Event::ShowTipTitleConfirmUI.Id(), &prompt,
                                   &DiamondPrompt::OnDialog);
  struct Case {
    CurrencyType type;
    uint32_t num;
    std::vector<std::string> ran;
  };
  // The asking case comes last because the dialog it leaves behind is used after the loop.
  for (const Case& c : {Case{CurrencyType::CURRENCY_GOLD, 50, {"close", "confirm"}},
                        Case{CurrencyType::CURRENCY_DIAMOND, 0, {"close", "confirm"}},
                        Case{CurrencyType::CURRENCY_DIAMOND, 20, {"close"}}}) {
    prompt.ran.clear();
    prompt.dialog.reset();
    ActorHelper::ShowConfirmUICostDiamond(c.type, c.num, prompt.Note("confirm"), prompt.Note("close"));
    EXPECT_EQ(prompt.ran, c.ran) << c.num;
    // A lone "close" means confirm is waiting on the dialog; two entries mean it ran without
    // asking.
    EXPECT_EQ(prompt.dialog.has_value(), c.ran.size() == 1) << c.num;
  }
  ASSERT_TRUE(prompt.dialog.has_value());
  EXPECT_EQ(prompt.dialog->m_showOnceTag, "ShowConfirmUICostDiamond");
  EXPECT_NE(prompt.dialog->m_content->find("20"), std::string::npos);
  // Action 1 is the agreeing button. The list still holds "close" from the last case, so "confirm"
  // lands behind it.
  prompt.dialog->m_arrBtnAction[1]();
  EXPECT_EQ(prompt.ran, (std::vector<std::string>{"close", "confirm"}));
  LumoGame::GameEvent::RemoveListener(LumoGame::IConfirmUI_Event::ShowTipTitleConfirmUI.Id(), &prompt,
                                      &DiamondPrompt::OnDialog);
  LumoGame::DropCurPlayerData();
}
