// The battle expression panel: it slides open and shut, shows the table's expressions with the locks of paid
// ones, holds a cool-down after an expression is shown, and tells how to unlock a locked one.

#include <gtest/gtest.h>

#include <memory>

#include "Engine/ui/Text.h"
#include "GameLogic/combat/battleui/BattlePageHostTest.h"
#include "GameLogic/combat/battleui/pages/BattleEmojiPage.h"
#include "GameLogic/framework/commonui/TipUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame::testing {
namespace {

class BattleEmojiPageTest : public BattlePageHostTest<BattleEmojiPage> {
 protected:
  BattleEmojiPageTest() {
    UseBuiltTables();
    UICommonCfg::Init();  // the rich text draws its expression frames through the sprite helper
    MakePage("m_goEmojiNode");
  }

  BattleEmojiPageItem* ItemOf(int32_t gifId) const {
    for (BattleEmojiPageItem* item : page->Items())
      if (item->Data() != nullptr && item->Data()->GifID == gifId) return item;
    return nullptr;
  }
  float X() const { return page->gameObject()->GetTransform().LocalPosition().x; }
};

TEST_F(BattleEmojiPageTest, ThePanelSlidesOpenAndShutAndMovingTheStickShutsIt) {
  ASSERT_NE(page, nullptr);
  EXPECT_FLOAT_EQ(X(), BattleEmojiPage::kClosedX);
  EXPECT_FALSE(page->Require("m_tfEmojiPanel").ActiveSelf());
  page->OnClickEmojiBtn();
  driver.Step(20);
  EXPECT_TRUE(page->IsShow());
  EXPECT_NEAR(X(), BattleEmojiPage::kOpenX, 0.5f);
  EXPECT_TRUE(page->Require("m_tfEmojiPanel").ActiveSelf());
  EXPECT_NE(driver.Screenshot("battle-emoji-page", {750, 1334}), nullptr);

  page->ClosePage();
  driver.Step(20);
  EXPECT_FALSE(page->IsShow());
  EXPECT_NEAR(X(), BattleEmojiPage::kClosedX, 0.5f);
  EXPECT_FALSE(page->Require("m_tfEmojiPanel").ActiveSelf());
}

TEST_F(BattleEmojiPageTest, EveryExpressionHasAnItemAndOnlyTheLockedOnesShowTheLock) {
  ASSERT_NE(page, nullptr);
  ASSERT_NE(ItemOf(1), nullptr);
  ASSERT_NE(ItemOf(3), nullptr);
  EXPECT_FALSE(ItemOf(1)->Require("m_goLock").ActiveSelf());
  EXPECT_TRUE(ItemOf(3)->Require("m_goLock").ActiveSelf());

  // Without the item that unlocks it, a locked expression tells how to get it and starts no cool-down.
  page->OnClickEmojiItem(ItemOf(3));
  EXPECT_EQ(LastTip(), TipUI::Wrap(ItemOf(3)->Data()->ActiveDesc));
  EXPECT_FALSE(page->IsCd());
}

TEST_F(BattleEmojiPageTest, AShownExpressionClosesThePanelAndHoldsTheCoolDown) {
  ASSERT_NE(page, nullptr);
  page->OnClickEmojiBtn();
  page->OnClickEmojiItem(ItemOf(1));
  EXPECT_FALSE(page->IsShow());
  EXPECT_TRUE(page->IsCd());
  LastTip();  // the request's own tip: this test has no server

  page->OnClickEmojiItem(ItemOf(2));
  EXPECT_EQ(LastTip(), TipUI::Wrap(TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_EMJIO_CD_TIME)));
  driver.Step(6 * 60);
  EXPECT_FALSE(page->IsCd());
}

}  // namespace
}  // namespace LumoGame::testing
