// The reward windows: the show list and its order, the reveal timing and layout, a restarted reveal, the two
// buttons and what closing tells the others, and the single big prize. They play sounds, so they run with the
// window table, after the audio tests have read their own sound table.

#include <gtest/gtest.h>

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "GameLogic/commerce/shop/ui/QuickBuyUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/commonui/reward/GetBigPrizeUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardItem.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/core/CoroutineMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/net/Common.h"

namespace LumoGame {
namespace {

net::CSBootyAwardItem Award(int32_t type, int32_t id, int32_t count) {
  net::CSBootyAwardItem award;
  award.AwardItemType = type;
  award.AwardItemID = id;
  award.AwardItemCnt = count;
  return award;
}

net::CSBootyAwardList Awards(std::initializer_list<net::CSBootyAwardItem> items) {
  net::CSBootyAwardList list;
  list.AwardItem = items;
  return list;
}

// Items of quality 2, 3, 5, 4 and 3, and an experience award.
net::CSBootyAwardList FiveAndExperience() {
  return Awards({Award(1, 2001, 20), Award(1, 2002, 3), Award(4, 0, 500), Award(1, 3002, 1), Award(1, 3001, 6),
                 Award(1, 1002, 2)});
}

struct DestroyLog : lumo::Tracked {
  std::vector<std::string> names;
  int closes = 0;
  int agains = 0;
  void OnDestroyUI(const std::string& name) { names.push_back(name); }
};

class GetRewardUITest : public testing::UITest {
 protected:
  GetRewardUI* Open(const net::CSBootyAwardList& list, bool showExp = false) {
    GameEvent::Get<ICommUI>()->ShowGetRewardUI(list, showExp, false, AdType{});
    driver.Step(2);
    return mgr().GetWindow<GetRewardUI>();
  }
  static std::vector<bool> Shown(const GetRewardUI& window) {
    std::vector<bool> shown;
    for (RewardItemEquip* row : window.Rows()) shown.push_back(row->gameObject()->ActiveSelf());
    return shown;
  }
  static std::vector<uint32_t> Items(const GetRewardUI& window) {
    std::vector<uint32_t> ids;
    for (RewardItemEquip* row : window.Rows()) ids.push_back(row->CurInfo()->ItemID());
    return ids;
  }
  static float Height(const GetRewardUI& window) {
    return engine::ui::RectTransform::Of(window.ScrollRect()->GetNode()).SizeDelta().y;
  }
  // Whether the buttons lie inside the frame around them, once the layouts have settled.
  bool ButtonsInsideTheFrame(const GetRewardUI& window) {
    for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
    engine::Node* buttons = window.gameObject()->FindByName("m_tfButtonNode");
    if (buttons == nullptr || buttons->Parent() == nullptr) return false;
    const engine::Rect frame = engine::ui::RectTransform::Of(*buttons->Parent()).WorldRect();
    const engine::Rect row = engine::ui::RectTransform::Of(*buttons).WorldRect();
    return frame.Contains(row.Min()) && frame.Contains(row.Max());
  }
  void TapOn(const UIWindow& window, std::string_view path) { TapAt(driver.WindowPoint(window.Require(path))); }
  void Seconds(float seconds) { driver.Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

TEST_F(GetRewardUITest, RowsRevealBestQualityFirstOneTenthOfASecondApart) {
  GetRewardUI* window = Open(FiveAndExperience());
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Rows().size(), 5u);  // the experience award is left out
  EXPECT_EQ(Shown(*window), std::vector<bool>(5, false));
  EXPECT_EQ(Height(*window), 186);
  EXPECT_FALSE(window->ScrollRect()->Vertical());
  EXPECT_TRUE(ButtonsInsideTheFrame(*window));
  Seconds(0.2f);
  EXPECT_EQ(Shown(*window), (std::vector<bool>{true, false, false, false, false}));
  Seconds(0.1f);
  EXPECT_EQ(Shown(*window), (std::vector<bool>{true, true, false, false, false}));
  Seconds(0.4f);
  EXPECT_EQ(Shown(*window), std::vector<bool>(5, true));
  std::vector<uint32_t> ids = Items(*window);
  EXPECT_EQ(ids[0], 3002u);
  EXPECT_EQ(ids[1], 3001u);
  EXPECT_EQ(ids[4], 2001u);
  driver.Screenshot("get_reward");
}

// A reward of one item shows no count, so its name under the picture is what tells it: every row reads its name,
// inside the list that clips it.
TEST_F(GetRewardUITest, EveryRowReadsItsNameInsideTheListAndACountFromTwo) {
  GetRewardUI* window = Open(FiveAndExperience());
  ASSERT_NE(window, nullptr);
  Seconds(0.8f);
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  for (RewardItemEquip* row : window->Rows()) {
    RewardItemNew* inner = row->GetRewardItemObject();
    ASSERT_NE(inner, nullptr);
    const GoodsInfo& item = *row->CurInfo();
    const std::string name = inner->NameText()->GetText();
    EXPECT_TRUE(inner->NameText()->GetNode().ActiveInHierarchy()) << item.ItemID();
    EXPECT_NE(name.find(BootyHelper::GetBaseShowData(Award(1, static_cast<int32_t>(item.ItemID()), 1)).ItemName),
              std::string::npos)
        << name;
    const engine::Rect list = engine::ui::RectTransform::Of(window->ScrollRect()->GetNode()).WorldRect();
    const engine::Rect label = engine::ui::RectTransform::Of(inner->NameText()->GetNode()).WorldRect();
    EXPECT_TRUE(list.Contains(label.Min()) && list.Contains(label.Max())) << name;
    EXPECT_EQ(inner->NumText()->GetNode().ActiveInHierarchy(), item.ItemID() != 3002u) << name;
  }
}

// A long name wraps to a second line under its picture rather than shrink, at the row's scale, past reading.
TEST_F(GetRewardUITest, ALongNameWrapsUnderItsPictureAtAReadableSize) {
  GetRewardUI* window = Open(Awards({Award(1, 7203, 20), Award(1, 2001, 3)}));
  ASSERT_NE(window, nullptr);
  Seconds(0.8f);
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  const engine::Rect list = engine::ui::RectTransform::Of(window->ScrollRect()->GetNode()).WorldRect();
  for (RewardItemEquip* row : window->Rows()) {
    engine::ui::Text* name = row->GetRewardItemObject()->NameText();
    const float readSize = static_cast<float>(name->Layout().fontSize) * name->GetNode().GetTransform().LossyScale().x;
    EXPECT_GE(readSize, 16) << name->GetText();
    const engine::Rect label = engine::ui::RectTransform::Of(name->GetNode()).WorldRect();
    EXPECT_TRUE(list.Contains(label.Min()) && list.Contains(label.Max())) << name->GetText();
    if (row->CurInfo()->ItemID() == 7203u) {
      EXPECT_EQ(name->Layout().lines.size(), 2u);
    }
  }
  driver.Screenshot("get_reward_long_name");
}

TEST_F(GetRewardUITest, SixEntriesScrollAndASecondInitRestartsTheReveal) {
  GetRewardUI* window = Open(FiveAndExperience(), true);
  ASSERT_EQ(window->Rows().size(), 6u);
  EXPECT_EQ(Height(*window), 364);
  EXPECT_TRUE(window->ScrollRect()->Vertical());
  EXPECT_TRUE(ButtonsInsideTheFrame(*window)) << "the frame grows with the taller list";
  Seconds(0.35f);
  EXPECT_EQ(Shown(*window), (std::vector<bool>{true, true, false, false, false, false}));
  net::CSBootyAwardList two = Awards({Award(1, 2002, 1), Award(1, 4001, 2)});
  window->Init(&two, false);
  driver.Step();
  EXPECT_EQ(Shown(*window), (std::vector<bool>{false, false}));
  Seconds(0.35f);
  EXPECT_EQ(Shown(*window), (std::vector<bool>{true, true}));
  window->Init(static_cast<const net::CSBootyAwardList*>(nullptr), false);  // rows stay as they are
  driver.Step();
  EXPECT_EQ(window->Rows().size(), 2u);
}

// Rewards bought in the top-up window show in front of it, and their icons sit below the title.
TEST_F(GetRewardUITest, TheRewardsOpenOverTheTopUpWindowWithTheirIconsBelowTheTitle) {
  mgr().ShowWindowAsync<QuickBuyUI>();
  driver.Step(2);
  const UIWindow* topUp = mgr().GetWindow<QuickBuyUI>();
  ASSERT_NE(topUp, nullptr);
  GetRewardUI* window = Open(FiveAndExperience());
  ASSERT_NE(window, nullptr);
  EXPECT_GT(window->SortingOrder(), topUp->SortingOrder());
  Seconds(0.8f);
  const engine::Rect title = engine::ui::RectTransform::Of(window->Require("m_textTitle")).WorldRect();
  for (RewardItemEquip* row : window->Rows()) {
    const engine::Rect icon = engine::ui::RectTransform::Of(*row->gameObject()).WorldRect();
    EXPECT_LT(icon.y + icon.h, title.y) << "an icon reaches over the title";
  }
}

// A claim and a purchase paid one after the other, before the first window is collected: both of what was paid
// show, whether the second arrives while the window is still being made or once it shows.
TEST_F(GetRewardUITest, RewardsArrivingBeforeTheWindowIsCollectedJoinThoseItShows) {
  auto* comm = GameEvent::Get<ICommUI>();
  comm->ShowGetRewardUI(Awards({Award(1, 2001, 50000), Award(4, 0, 500)}), false, false, AdType{});
  comm->ShowGetRewardUI(Awards({Award(1, 3002, 300)}), false, false, AdType{});
  driver.Step(2);
  GetRewardUI* window = mgr().GetWindow<GetRewardUI>();
  ASSERT_NE(window, nullptr);
  Seconds(0.5f);
  EXPECT_EQ(Items(*window), (std::vector<uint32_t>{3002, 2001}));
  Open(Awards({Award(1, 1002, 2)}));
  Seconds(0.6f);
  EXPECT_EQ(Shown(*window), std::vector<bool>(3, true));
  EXPECT_EQ(Items(*window), (std::vector<uint32_t>{3002, 1002, 2001})) << "best quality first, as ever";
  window->Close();
  driver.Step(2);
  GetRewardUI* next = Open(Awards({Award(1, 2002, 3)}));
  ASSERT_NE(next, nullptr);
  Seconds(0.3f);
  EXPECT_EQ(Items(*next), std::vector<uint32_t>{2002}) << "a new window shows only what came after";
}

// The reveal runs on the shared host; when the engine refuses to start it there (the host is inactive), the rows
// show at once instead of leaving the window empty.
TEST_F(GetRewardUITest, RowsShowAtOnceWhenTheSharedHostCannotRunTheReveal) {
  engine::Node& host = CoroutineMgr::Instance().GetDefaultBehaviour(nullptr).GetNode();
  host.SetActive(false);
  GetRewardUI* window = Open(FiveAndExperience());
  host.SetActive(true);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->IsRevealing());
  ASSERT_EQ(Shown(*window), std::vector<bool>(5, true));
  EXPECT_EQ(Items(*window)[0], 3002u) << "best quality first, as the reveal shows them";
}

TEST_F(GetRewardUITest, OnlyExperienceOpensNothing) { EXPECT_EQ(Open(Awards({Award(4, 0, 500)})), nullptr); }

TEST_F(GetRewardUITest, AgainKeepsTheWindowAndCollectClosesItOnceTellingTheOthers) {
  DestroyLog log;
  size_t effects = UIEffectHelper::LiveCount();
  AddEventListener(ICommUI_Event::DispatchDestroyUI, &log, &DestroyLog::OnDestroyUI);
  GetRewardUI* window = Open(FiveAndExperience());
  window->SetCostBtn(3, "280", lumo::Callback<void()>(&log, [&log] { ++log.agains; }), std::nullopt, true);
  window->SetCloseActionCall(lumo::Callback<void()>(&log, [&log] { ++log.closes; }));
  Seconds(0.8f);
  TapOn(*window, "m_tfButtonNode/m_btnAgain");
  EXPECT_EQ(log.agains, 1);
  EXPECT_NE(mgr().GetWindow<GetRewardUI>(), nullptr);
  driver.Screenshot("get_reward_again");
  TapOn(*window, "m_tfButtonNode/m_btnGet");
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<GetRewardUI>(), nullptr);
  EXPECT_EQ(log.closes, 1);
  EXPECT_EQ(log.names, (std::vector<std::string>{"LumoGame.GetRewardUI"}));
  EXPECT_EQ(UIEffectHelper::LiveCount(), effects);  // the glow goes with the window
}

TEST_F(GetRewardUITest, TheBigPrizeShowsOneIconAndStopsItsLoopWhenClosed) {
  GameEvent::Get<ICommUI>()->ShowGetBigPrizeUI(Award(1, 3002, 1));
  driver.Step(3);
  auto* window = mgr().GetWindow<GetBigPrizeUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Items().size(), 1u);
  EXPECT_EQ(window->Items()[0]->ShowData()->ItemId, 3002);
  driver.Screenshot("get_big_prize");
  TapOn(*window, "m_btnClose");
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<GetBigPrizeUI>(), nullptr);
}

}  // namespace
}  // namespace LumoGame
