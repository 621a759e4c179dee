// The confirmation dialogs as the player meets them: buttons, the do-not-ask-again tag, the price confirmation
// and the message box, driven by real taps.

#include <gtest/gtest.h>

#include "GameLogic/framework/ui/text/RichTextItem.h"

#include "Engine/render/Texture.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonConfirmUIMgr.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUI.h"
#include "GameLogic/framework/commonui/MessageBoxUI.h"
#include "GameLogic/framework/commonui/NotEnoughConfirmUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "GameLogic/framework/ui/UIPreloadFailConfirmMgr.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {
namespace {

using testing::UITest;

// Asks questions through the event and records in pressed the index of each button whose action
// ran. Remembered tags are kept by the shared ButtonConfirmUIMgr, so they are cleared for each
// test; a leftover "refresh" would skip the dialog.
class ConfirmDialogTest : public UITest {
 protected:
  ConfirmDialogTest() { ButtonConfirmUIMgr::Instance().ClearForTest(); }

  // The button count is set before the actions, because an action for an index at or past the
  // count is refused. All requests made here share one tag, so an answer to one can silence the
  // next unless the test clears the tag.
  ButtonTipTitleConfirmUIParam Tagged(int32_t buttons) {
    ButtonTipTitleConfirmUIParam param;
    param.m_content = "Refresh?";
    param.m_btnNum = buttons;
    for (int32_t i = 0; i < buttons; ++i) {
      param.SetClickAction(i, [this, i] { pressed.push_back(i); });
    }
    param.m_showOnceTag = "refresh";
    return param;
  }
  void Ask(const ButtonTipTitleConfirmUIParam& param) {
    GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
    driver.Step(12);
  }
  static std::string Button(int i) { return PathOf("ButtonTipTitleConfirmUI", "bkg/BtnGrid/btn" + std::to_string(i)); }
  // Reads the label even of a hidden button; tests look at ActiveSelf to tell whether it shows.
  std::string Label(int i) {
    return driver.Find(Button(i) + "/ContainerDesc/Text_ValName").GetComponent<engine::ui::Text>()->GetText();
  }

  std::vector<int32_t> pressed;
};

TEST_F(ConfirmDialogTest, DefaultRequestsShowTheirDefaultButtons) {
  // An empty request still gives two buttons, the title "Notice" and no do-not-ask-again node,
  // since it has no tag.
  Ask(ButtonTipTitleConfirmUIParam());
  EXPECT_EQ(Label(0), "Cancel");
  EXPECT_EQ(Label(1), "Confirm");
  EXPECT_FALSE(driver.Find(Button(2)).ActiveSelf());
  EXPECT_FALSE(driver.Find(PathOf("ButtonTipTitleConfirmUI", "bkg/Image/m_goSkipNode")).ActiveSelf());
  EXPECT_EQ(driver.Find(PathOf("ButtonTipTitleConfirmUI", "bkg/titleBkg/m_textTitle"))
                .GetComponent<engine::ui::Text>()
                ->GetText(),
            "Notice");

  mgr().CloseWindow<ButtonTipTitleConfirmUI>();
  // This constructor gives a single button. Its second argument is not that button's label, which
  // stays "Confirm".
  Ask(ButtonTipTitleConfirmUIParam("Saved.", "Done"));
  EXPECT_EQ(Label(0), "Confirm");
  EXPECT_FALSE(driver.Find(Button(1)).ActiveSelf());
}

TEST_F(ConfirmDialogTest, ATaggedAnswerIsRememberedOnlyFromALaterButton) {
  Ask(Tagged(3));
  driver.Tap(Button(0));  // the first button never records the tag
  EXPECT_EQ(mgr().GetWindow<ButtonTipTitleConfirmUI>(), nullptr);
  Ask(Tagged(3));
  ASSERT_NE(mgr().GetWindow<ButtonTipTitleConfirmUI>(), nullptr);
  // Any button after the first records the tag, so this answer is what silences the third request.
  driver.Tap(Button(1));
  EXPECT_EQ(pressed, (std::vector<int32_t>{0, 1}));
  Ask(Tagged(3));  // skipped: runs the last shown button's action at once
  EXPECT_EQ(mgr().GetWindow<ButtonTipTitleConfirmUI>(), nullptr);
  // The skipped request runs index 2, the last button of that request, and not index 1, which the
  // player had pressed.
  EXPECT_EQ(pressed, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(ConfirmDialogTest, ButtonSlotsOutsideTheRequestAreRefused) {
  // Each refusal logs an error, so the log is told to expect them.
  log.ExpectErrors();
  ButtonTipTitleConfirmUIParam param;
  bool ran = false;
  // The count is still the default of two, so valid indexes are 0 and 1. A refused call must leave
  // the slot's action and name empty.
  param.SetClickAction(2, [&] { ran = true; });  // two buttons: index 2 is not shown
  param.SetButtonInfo(3, "Nope", "icon_gem", [&] { ran = true; });
  EXPECT_FALSE(param.m_arrBtnAction[2]);
  EXPECT_EQ(param.m_arrBtnName[2], "");
}

// The sprite a caller gives with a button's label dresses the button itself; the small cost icon under the label
// stays hidden unless a cost icon is given.
TEST_F(ConfirmDialogTest, AButtonsSpriteDressesTheButtonAndNoCostIconShows) {
  auto param = Tagged(2);
  // Without a tag the request can neither be skipped nor be remembered.
  param.m_showOnceTag.clear();
  // The empty action takes the place of the one Tagged set, so a press here would record nothing.
  param.SetButtonInfo(0, "Cancel", "common_btn_big_green", {});
  param.SetButtonInfo(1, "Confirm", "common_btn_big_yellow", {});
  Ask(param);
  for (int i = 0; i < 2; ++i) {
    const engine::ui::Image* image = driver.Find(Button(i)).GetComponent<engine::ui::Image>();
    ASSERT_NE(image->GetSprite(), nullptr);
    const std::string& sprite = image->GetSprite()->name;
    // Only the end of the name is compared, as a sprite's name may carry more in front of it.
    EXPECT_TRUE(sprite.ends_with(i == 0 ? "common_btn_big_green" : "common_btn_big_yellow")) << sprite;
    EXPECT_FALSE(driver.Find(Button(i) + "/ContainerCost/Image_ValCostIcon").ActiveInHierarchy());
  }
}

TEST_F(ConfirmDialogTest, AButtonThatKeepsTheDialogOpenStillRunsItsAction) {
  auto param = Tagged(2);
  param.m_showOnceTag.clear();
  // The flag is per button: index 1 keeps the dialog open, so it can be tapped twice and its
  // action runs twice.
  param.m_clickNoClose[1] = true;
  Ask(param);
  driver.Tap(Button(1));
  driver.Tap(Button(1));
  EXPECT_EQ(pressed, (std::vector<int32_t>{1, 1}));
  driver.Tap(PathOf("ButtonTipTitleConfirmUI", "bkg/titleBkg/m_btnClose"));
  EXPECT_EQ(mgr().GetWindow<ButtonTipTitleConfirmUI>(), nullptr);
  EXPECT_EQ(pressed.size(), 2u);  // closing runs no action
}

// What a question's asker holds while it is open is let go once: when a newer question takes its place, or when it
// closes.
TEST_F(ConfirmDialogTest, AReplacedQuestionTellsItsAskerItWentAndOnlyOnce) {
  // Declared before both requests, as their callbacks hold it by reference and run while the
  // dialogs come and go.
  std::vector<std::string> gone;
  ButtonTipTitleConfirmUIParam first("Leave the game?", "");
  first.m_onClosed = [&] { gone.push_back("first"); };
  Ask(first);
  ButtonTipTitleConfirmUIParam second("Connection lost", "");
  second.m_onClosed = [&] { gone.push_back("second"); };
  // The first question is still open, so showing this one replaces it and must run its m_onClosed
  // without a tap.
  Ask(second);
  EXPECT_EQ(gone, std::vector<std::string>{"first"}) << "the first question went when the second took its place";
  driver.Tap(PathOf("ButtonTipTitleConfirmUI", "bkg/titleBkg/m_btnClose"));
  EXPECT_EQ(mgr().GetWindow<ButtonTipTitleConfirmUI>(), nullptr);
  // Closing the second adds only its own entry; a repeated "first" would mean the replaced
  // callback was kept.
  EXPECT_EQ(gone, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ConfirmDialogTest, ThePriceConfirmationShowsThePriceOrTheCallersLabel) {
  std::vector<std::string> calls;
  NotEnoughConfirmParam param;
  param.m_content = "Buy?";
  param.m_cost = 60;
  param.m_confirmCallback = [&] { calls.push_back("confirm"); };
  param.m_cancelCallback = [&] { calls.push_back("cancel"); };
  // With this off, confirming runs the callback and leaves the window up until the close event is
  // sent.
  param.CloseWhenClickConfirm = false;
  GameEvent::Get<IShopUI>()->ShowNotEnoughConfirmUI(param);
  driver.Step(12);
  const std::string cost = PathOf("NotEnoughConfirmUI", "m_btnComfirm/m_textCost");
  EXPECT_EQ(driver.Find(cost).GetComponent<engine::ui::Text>()->GetText(), "x60");
  driver.Tap(PathOf("NotEnoughConfirmUI", "m_btnComfirm"));
  ASSERT_NE(mgr().GetWindow<NotEnoughConfirmUI>(), nullptr);  // the shop closes it itself
  // Closing through the event runs neither callback. The final list proves it: it holds one
  // "confirm" and the "cancel" of the second round only.
  GameEvent::Get<IShopUI>()->CloseNotEnoughConfirmUI();
  EXPECT_EQ(mgr().GetWindow<NotEnoughConfirmUI>(), nullptr);

  // The same request is used again with a label of its own, which empties the price text and hides
  // its icon, though m_cost is still 60.
  param.BtnText = "Go to shop";
  GameEvent::Get<IShopUI>()->ShowNotEnoughConfirmUI(param);
  driver.Step(12);
  EXPECT_EQ(driver.Find(cost).GetComponent<engine::ui::Text>()->GetText(), "");
  EXPECT_FALSE(driver.Find(PathOf("NotEnoughConfirmUI", "m_btnComfirm/m_imgCost")).ActiveSelf());
  // The close button counts as a refusal and runs the cancel callback.
  driver.Tap(PathOf("NotEnoughConfirmUI", "m_btnClose"));
  EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "cancel"}));
}

TEST_F(ConfirmDialogTest, ASecondMessageBoxReusesTheOpenOneWithTheNewCallbacks) {
  std::vector<std::string> calls;
  // This box is left open and unanswered. Its callbacks must be dropped when the next one takes
  // over the window.
  MessageBox::Show("A", "first", "OK", "No", [&] { calls.push_back("ok1"); }, {});
  driver.Step(12);
  MessageBox::Show("B", "second", "OK", "No", [&] { calls.push_back("ok2"); }, [&] { calls.push_back("no2"); });
  driver.Step(2);
  EXPECT_EQ(driver.Find(PathOf("MessageBoxUI", "txtContent")).GetComponent<engine::ui::Text>()->GetText(), "second");
  driver.Tap(PathOf("MessageBoxUI", "btnOK"));
  // One tap gives one entry: "ok1" went with the first request, and "no2" belongs to the other
  // button.
  EXPECT_EQ(calls, (std::vector<std::string>{"ok2"}));
  EXPECT_EQ(mgr().GetWindow<MessageBoxUI>(), nullptr);
}

}  // namespace
}  // namespace LumoGame

namespace LumoGame {
namespace {

class PreloadFailTest : public testing::UITest {};

// A failed load waits for one answer, given to its callback as true for a retry and false for
// giving up. One question is open at a time, so a newer failure must settle the older at once, or
// that load would wait without an answer.
TEST_F(PreloadFailTest, ANewerFailureGivesUpTheOlderAndThePlayerAnswersTheNewer) {
  std::vector<std::string> answers;
  auto older =
      std::make_shared<WebGLPreloadFailOper>([&](bool retry) { answers.push_back(retry ? "a retry" : "a give up"); });
  auto newer =
      std::make_shared<WebGLPreloadFailOper>([&](bool retry) { answers.push_back(retry ? "b retry" : "b give up"); });
  // The path is set before the failure is reported, since the question's text names it.
  older->m_path = "UI/ShopUI";
  newer->m_path = "UI/BagUI";
  UIPreloadFailConfirmMgr::Instance().OnLoadFailed(older);
  driver.Step(12);
  UIPreloadFailConfirmMgr::Instance().OnLoadFailed(newer);
  driver.Step(12);
  // No button was tapped yet: the older load was given up by the arrival of the newer one.
  EXPECT_EQ(answers, (std::vector<std::string>{"a give up"}));
  const std::string body = testing::UITest::PathOf("ButtonTipTitleConfirmUI", "bkg/Image/m_richTextContent");
  EXPECT_EQ(driver.Find(body + "/RichText").GetComponent<RichTextItem>()->Param().Content,
            "Loading UI/BagUI failed. Try again?");
  // The second button is the retry. The load that gets the answer is the newer one, matching the
  // path in the text.
  driver.Tap(testing::UITest::PathOf("ButtonTipTitleConfirmUI", "bkg/BtnGrid/btn1"));
  EXPECT_EQ(answers, (std::vector<std::string>{"a give up", "b retry"}));
  // Once answered, nothing is pending, so a later failure has no older load to give up.
  EXPECT_EQ(UIPreloadFailConfirmMgr::Instance().Current(), nullptr);
}

}  // namespace
}  // namespace LumoGame
