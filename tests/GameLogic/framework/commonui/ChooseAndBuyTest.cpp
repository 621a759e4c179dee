// The choose dialog with its saved choice, and the buy-count dialog with its held buttons.

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/platform/Platform.h"
#include "Engine/platform/TempFolder.h"
#include "Engine/storage/KeyValueStore.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ChooseItem.h"
#include "GameLogic/framework/commonui/CommonBuyNumUI.h"
#include "GameLogic/framework/commonui/CommonChooseUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

using testing::UITest;

// Opens the dialog through its event, as game code does, and keeps the confirmed grades in chosen.
// The saved choice sits in the shared ClientSaveData instance and not in the fixture, so the
// constructor blanks it; a choice left by one test would otherwise come up ticked in the next one
// of the same type.
class ChooseTest : public UITest {
 protected:
  ChooseTest() { Saved() = CommonChooseSaveData(); }
  static CommonChooseSaveData& Saved() { return ClientSaveData::Instance().GetSaveData<CommonChooseSaveData>(); }

  // The callback captures the fixture and fills chosen only when OK is accepted, so closing by
  // other means leaves chosen as it was.
  CommonChooseUI* Open(CommonChooseType type) {
    CommonChooseParam param;
    param.m_textName = "Release";
    param.m_ChooseType = type;
    param.OkBtnCb = [this](const std::vector<int32_t>& grades) { chosen = grades; };
    GameEvent::Get<ICommUI>()->ShowCommonChooseUI(param);
    driver.Step(12);
    return mgr().GetWindow<CommonChooseUI>();
  }
  // A real tap on a row's tick; the rows share the prototype's name, so the node is found through the window.
  void Tick(CommonChooseUI& window, size_t row) { TapAt(driver.WindowPoint(window.Items()[row]->Require("m_btnGou"))); }

  std::vector<int32_t> chosen;
};

TEST_F(ChooseTest, TicksGoInTheOrderChosenAndAreSavedForTheSameType) {
  CommonChooseUI* window = Open(CommonChooseType::ChoosePet);
  ASSERT_EQ(window->Items().size(), 6u);
  // Grades count from 1 and rows from 0, so row 4 stands for grade 5. The calls below name that
  // grade twice more, and it must still come out once.
  window->Items()[4]->RefreshChoose(true);
  window->AddChooseItem(5);
  window->AddChooseItem(2);
  window->AddChooseItem(5);  // each grade once
  driver.Tap(PathOf("CommonChooseUI", "btnNode/m_btnOK"));
  // The order is that of choosing, not of the rows: 5 was picked before 2.
  EXPECT_EQ(chosen, (std::vector<int32_t>{5, 2}));
  EXPECT_EQ(Saved().ChooseType, CommonChooseType::ChoosePet);
  EXPECT_EQ(Saved().LastChooseIndexs, (std::vector<int32_t>{5, 2}));

  // The same type reads the saved {5, 2} back, and grade g ticks row g - 1, which gives rows 4 and
  // 1.
  window = Open(CommonChooseType::ChoosePet);
  std::vector<bool> ticked;
  for (ChooseItem* item : window->Items()) ticked.push_back(item->IsChosen());
  EXPECT_EQ(ticked, (std::vector<bool>{false, true, false, false, true, false}));
  mgr().CloseWindow<CommonChooseUI>();

  window = Open(CommonChooseType::ChooseQiYuan);  // another type starts empty
  EXPECT_TRUE(window->Chosen().empty());
  mgr().CloseWindow<CommonChooseUI>();
  // Closing after a request saves even without OK: the type is now the new one and its list is
  // empty, so the pet choice no longer shows here.
  EXPECT_EQ(Saved().ChooseType, CommonChooseType::ChooseQiYuan);
  EXPECT_TRUE(Saved().LastChooseIndexs.empty());
}

TEST_F(ChooseTest, ATickReportsItselfToTheOpenDialog) {
  CommonChooseUI* window = Open(CommonChooseType::ChooseFaBaoHunLing);
  // The first tap adds grade 1 for row 0, the second takes it out again.
  Tick(*window, 0);
  EXPECT_EQ(window->Chosen(), (std::vector<int32_t>{1}));
  Tick(*window, 0);
  EXPECT_TRUE(window->Chosen().empty());
  driver.Tap(PathOf("CommonChooseUI", "btnNode/m_btnOK"));  // nothing chosen: a tip, and the dialog stays
  EXPECT_NE(mgr().GetWindow<CommonChooseUI>(), nullptr);
}

TEST_F(ChooseTest, ClosingWithoutARequestSavesNothing) {
  Saved().ChooseType = CommonChooseType::ChoosePet;
  Saved().LastChooseIndexs = {3};
  // Shown directly and not through the event, the window gets no request, so it has no type to
  // save under and the {3} set above must survive the close.
  mgr().ShowWindow<CommonChooseUI>();
  driver.Step(2);
  driver.Tap(PathOf("CommonChooseUI", "topNode/m_btnClose"));
  EXPECT_EQ(mgr().GetWindow<CommonChooseUI>(), nullptr);
  EXPECT_EQ(Saved().LastChooseIndexs, (std::vector<int32_t>{3}));
}

TEST(CommonChooseSaveDataTest, ListsAreKeptUnderTheKeyOfTheirType) {
  CommonChooseSaveData data;
  data.ChooseType = CommonChooseType::ChooseQiYuan;
  data.LastChooseIndexs = {2, 5};
  ClientDataJson json;
  data.Serialize(json);
  // The type is written as its number, while the list goes under a key that ends in the type's
  // name, as text joined by commas.
  EXPECT_EQ(json.ToText(), R"({"ChooseType":2,"LastChooseIndexsChooseQiYuan":"2,5"})");
  CommonChooseSaveData read;
  // Type 1 picks the ChoosePet key, so the "1" under the other key is ignored. In "4,x,6" the part
  // that is no number is dropped and the rest is kept.
  read.Deserialize(*ClientDataJson::Parse(R"({"ChooseType":1,"LastChooseIndexsChoosePet":"4,x,6",)"
                                          R"("LastChooseIndexsChooseQiYuan":"1"})"));
  EXPECT_EQ(read.ChooseType, CommonChooseType::ChoosePet);
  EXPECT_EQ(read.LastChooseIndexs, (std::vector<int32_t>{4, 6}));
}

class BuyCountTest : public UITest {
 protected:
  // The argument left is how many may still be bought today. One costs 20, so the cost text reads
  // 20 times the count, and the count starts at 1.
  CommonBuyNumUI* Open(uint32_t left) {
    GameEvent::Get<ICommUI>()->ShowCommonBuyNumUI(ResDef::FuncType::FUNC_TYPE_XIANDAO, left, 20,
                                                  ResDef::CurrencyType::CURRENCY_DIAMOND);
    driver.Step(12);
    return mgr().GetWindow<CommonBuyNumUI>();
  }
  std::string Text(const std::string& node) {
    return driver.Find(PathOf("CommonBuyNumUI", node)).GetComponent<engine::ui::Text>()->GetText();
  }
  static constexpr const char* kPlus = "m_imgbkg/Content/goUse/m_goAdd";
  static constexpr const char* kMinus = "m_imgbkg/Content/goUse/m_goSubtract";
};

TEST_F(BuyCountTest, StepsStayWithinWhatIsLeftToday) {
  CommonBuyNumUI* window = Open(3);
  driver.Tap(PathOf("CommonBuyNumUI", kPlus));
  driver.Tap(PathOf("CommonBuyNumUI", kPlus));
  driver.Tap(PathOf("CommonBuyNumUI", kPlus));  // past the limit: a tip
  // From 1 the taps give 2, then 3, and the third is refused, so the cost is 3 * 20 = 60.
  EXPECT_EQ(window->UseNum(), 3u);
  EXPECT_EQ(Text("m_imgbkg/Content/m_btnUse/m_textCost"), "60");
  // From 3 the taps give 2, then 1, and the third changes nothing: minus never goes below one.
  for (int i = 0; i < 3; ++i) driver.Tap(PathOf("CommonBuyNumUI", kMinus));
  EXPECT_EQ(window->UseNum(), 1u);
  EXPECT_EQ(Text("m_imgbkg/Content/goUse/m_textBuyNum"), "1");
  EXPECT_EQ(Text("m_imgbkg/Content/goUse/m_textSurplus"), "Left today: 3");
}

TEST_F(BuyCountTest, NothingLeftKeepsOneUntilMaxTakesNone) {
  // With a limit of 0 the window still opens at 1. Plus is refused there, but max takes the limit
  // itself, so the count and the cost drop to 0.
  CommonBuyNumUI* window = Open(0);
  window->OnClickAdd();
  EXPECT_EQ(window->UseNum(), 1u);
  window->OnClickMax();
  EXPECT_EQ(window->UseNum(), 0u);
  EXPECT_EQ(Text("m_imgbkg/Content/m_btnUse/m_textCost"), "0");
}

TEST_F(BuyCountTest, APriceAboveTheRolesJadeShowsRed) {
  // With 50 held, one at 20 shows plain, while three cost 60 and get the colour tag.
  CreateCurPlayerData().SetDiamond(50);
  CommonBuyNumUI* window = Open(3);
  EXPECT_EQ(Text("m_imgbkg/Content/m_btnUse/m_textCost"), "20");
  window->OnClickAdd();
  window->OnClickAdd();
  EXPECT_EQ(Text("m_imgbkg/Content/m_btnUse/m_textCost"), "<color=#cb3646>60</color>");
  DropCurPlayerData();
}

TEST_F(BuyCountTest, HoldingPlusStepsEveryFrameAfterASecond) {
  // The limit is far above what the held frames can reach, so it does not cut the run short.
  CommonBuyNumUI* window = Open(500);
  auto& events = engine::ui::EventSystem::Current();
  glm::vec2 at = driver.WindowPoint(driver.Find(PathOf("CommonBuyNumUI", kPlus)));
  events.Pointer(0, engine::ui::PointerPhase::Down, at);
  driver.Step(30);  // half a second at 60 frames a second: no step yet
  EXPECT_EQ(window->UseNum(), 1u);
  driver.Step(60);
  // By now 90 frames have passed, about half a second beyond the delay. At a step a frame that is
  // some 30 steps, so 10 is a loose lower bound.
  uint32_t held = window->UseNum();
  EXPECT_GT(held, 10u);
  events.Pointer(0, engine::ui::PointerPhase::Up, at);
  driver.Step(10);
  EXPECT_LE(window->UseNum(), held + 1);  // the release itself may count as a click
}

}  // namespace
}  // namespace LumoGame
