// The head windows over the sample heads: the closed tabs, the badges, the bonus panel's lines and buttons, the
// tip window's values, the chat-frame grid's order, the photo chooser's listing and the player detail's values.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/platform/TempFolder.h"
#include "Engine/scene/Node.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IHeadSettingUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/social/chat/ChatSettingPage.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/head/HeadItemTips.h"
#include "GameLogic/social/head/HeadNetMgr.h"
#include "GameLogic/social/head/HeadSettingPages.h"
#include "GameLogic/social/head/HeadSettingUI.h"
#include "GameLogic/social/playerinfo/PlayerChooseLocalPhotoUI.h"
#include "GameLogic/social/playerinfo/PlayerDetailUI.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/Attr.h"
#include "HeadSamples.h"

namespace LumoGame {
namespace {

// The samples are filled before the window is shown, so it opens on them. The teardown needs both
// calls: ClearHeadSamples resets the managers but leaves the player that the fill may have
// created, and DropCurPlayerData removes it.
class HeadWindowTest : public testing::UITest {
 protected:
  HeadSettingUI* OpenHeads() {
    testing::FillHeadSamples();
    mgr().ShowWindowAsync<HeadSettingUI>();
    // The window is shown asynchronously, so frames run before it is looked up. The result can
    // still be null, which is why the tests assert on it first.
    driver.Step(6);
    return mgr().GetWindow<HeadSettingUI>();
  }
  void TearDown() override {
    testing::ClearHeadSamples();
    DropCurPlayerData();
  }
};

TEST_F(HeadWindowTest, AClosedFeatureKeepsItsTabAndAnOpenOneShowsTheWornFrameWithItsBonus) {
  HeadSettingUI* window = OpenHeads();
  ASSERT_NE(window, nullptr);
  FuncOpenMgr::Instance().OnRoleLogout();  // frames, bubbles and titles closed again
  // The features closed after the window had opened, so the switch itself has to refuse: the page
  // and the tab index both stay on the first tab.
  window->Tabs()->SwichPage(static_cast<int32_t>(HeadUIType::head_BorderPage));
  driver.Step(2);
  EXPECT_EQ(window->CurPageType(), HeadUIType::Head_IconPage);
  EXPECT_EQ(window->Tabs()->GetCurShowType(), 0);

  // The same three ids as in the sample fill; the switch refused above now goes through in the
  // same window, without reopening it.
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {356, 395, 701}});
  window->Tabs()->SwichPage(static_cast<int32_t>(HeadUIType::head_BorderPage));
  driver.Step(2);
  ASSERT_EQ(window->CurPageType(), HeadUIType::head_BorderPage);
  EXPECT_EQ(window->Selected(HeadUIType::head_BorderPage)->m_id, 11u);  // the worn sect frame
  HeadItemAttrBonusWidget* panel = window->BonusPanel();
  ASSERT_TRUE(panel->gameObject()->ActiveSelf());
  ASSERT_EQ(panel->Lines().size(), 2u);
  EXPECT_FALSE(window->gameObject()->FindByName("m_goButtomButton")->ActiveSelf()) << "the panel's buttons stand in";
  EXPECT_TRUE(panel->gameObject()->FindByName("m_btnDelete")->ActiveSelf()) << "the worn frame can be taken off";
  EXPECT_FALSE(panel->gameObject()->FindByName("m_btnUse")->ActiveSelf());
}

TEST_F(HeadWindowTest, APhotoInReviewShowsItsBadgeAndNoChange) {
  HeadSettingUI* window = OpenHeads();
  ASSERT_NE(window, nullptr);
  auto* page = window->Tabs()->GetChildPage<HeadSettingPage>();
  ASSERT_NE(page, nullptr);
  HeadSettingItem* photo = nullptr;
  // The photo is found by its custom flag, not by its position. Items may hold no entry, hence the
  // null check.
  for (HeadSettingItem* item : page->Items()) {
    if (item->Entry() != nullptr && item->Entry()->m_isCustom) photo = item;
  }
  ASSERT_NE(photo, nullptr);
  EXPECT_TRUE(photo->BadgeShown());
  EXPECT_FALSE(photo->LockShown());
  // The sample photo has IsVerified = 0: while in review it can be deleted but not put on.
  GameEvent::Get<IHeadSettingUI>()->SelectHeadItem(*photo->Entry());
  driver.Step(1);
  EXPECT_FALSE(window->gameObject()->FindByName("m_btnChange")->ActiveSelf());
  EXPECT_TRUE(window->gameObject()->FindByName("m_btnDelete")->ActiveSelf());
}

// A shown attribute row in which only the base varies. DisplayValue takes that base off the value,
// so 0 leaves the value as it is.
ResDef::AttrDataConfig AttrRow(float base) {
  ResDef::AttrDataConfig row{};
  row.AttrID = static_cast<decltype(row.AttrID)>(1);
  row.FightValCalcBase = base;
  row.IsShow = 1;
  return row;
}

// The tip needs the impact's AddType to choose its form: 12.7 with type 1 is cut to +12, while
// 0.05 with type 2 becomes +5%. The panel gets the bare number, so it keeps the fraction and drops
// the sign: -3 reads 3.
TEST(HeadItemTipsTest, TheTipShowsSignedWholeOrPercentValuesAndThePanelPlainOnes) {
  const ResDef::AttrDataConfig flat = AttrRow(0);
  struct Case {
    int addType;
    float value;
    std::string tip;
    std::string panel;
  };
  for (const Case& c : {Case{1, 12.7f, "+12", "12.7"}, Case{2, 0.05f, "+5%", "0.05"}, Case{1, -3.0f, "-3", "3"}}) {
    ResDef::ResAttrImpactData impact{};
    impact.DataType = static_cast<decltype(impact.DataType)>(1);
    impact.AddType = static_cast<decltype(impact.AddType)>(c.addType);
    impact.Value = c.value;
    EXPECT_EQ(HeadItemTipsUI::ValueText(impact, &flat), c.tip) << c.value;
    EXPECT_EQ(HeadItemAttrBonusItem::ValueText(c.value), c.panel) << c.value;
  }
}

TEST(ChatSettingPageTest, TheWornBubbleLeadsThenOwnedByIdAndOtherPlayersDefaultIsDropped) {
  testing::FillHeadSamples();
  // Held by reference, because SortList works in place on the manager's own list: it orders the
  // entries and also removes some. The fill names only bubble 20; the other entries come from the
  // manager.
  auto& list = HeadDataMgr::Instance().ListChatFrame();
  ChatSettingPage::SortList(list);
  std::vector<uint64_t> ids;
  for (const auto& entry : list) ids.push_back(entry->m_id);
  EXPECT_EQ(ids, (std::vector<uint64_t>{20, 22}));  // 21 is other players' default
  // A plain TEST has no teardown, so the clean-up stands here. The check above is an EXPECT, so
  // its failure does not skip these calls.
  testing::ClearHeadSamples();
  DropCurPlayerData();
}

// In a folder of its own: another run of the suite beside this one (the other build's, CI's second step) lists and
// removes its own.
TEST(PlayerChooseLocalPhotoTest, OnlyTheFoldersOwnPngAndJpgFilesAreListed) {
  const std::filesystem::path folder = engine::testing::MakeTempFolder("lumo-photo-listing");
  std::filesystem::create_directories(folder / "inner");
  // Three of the five must be left out: notes.txt for its extension, LOUD.PNG because the
  // extension is matched in lower case, and inner/d.png because the listing does not go into
  // subfolders. Their content is no real picture, so the listing goes by name alone.
  for (const char* name : {"a.png", "notes.txt", "c.jpg", "LOUD.PNG", "inner/d.png"})
    std::ofstream(folder / name) << "x";
  std::vector<std::string> names;
  for (const std::string& path : PlayerChooseLocalPhotoUI::ListPictures(folder.generic_string())) {
    names.push_back(std::filesystem::path(path).filename().string());
  }
  // The order in which a directory is listed is unspecified, so the names are sorted before the
  // comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.png", "c.jpg"}));
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(PlayerChooseLocalPhotoUI::ListPictures((folder / "missing").generic_string()).empty());
  std::filesystem::remove_all(folder);
}

TEST(HeadNetMgrTest, APhotoLocationTheRequestCannotCarryIsRefusedBeforeSending) {
  // Both ends of the length rule: sixty characters are too many, and an empty location is refused
  // too.
  EXPECT_FALSE(HeadNetMgr::Instance().SendUploadPhotoReq(std::string(60, 'a'), 0));
  EXPECT_FALSE(HeadNetMgr::Instance().SendUploadPhotoReq("", 0));
}

// 12.7 is floored to 12. 0.5 would floor to 0 and is raised to 1, while 0.05 is small enough to
// give no value at all, which hides the row.
TEST(PlayerDetailAttrTest, AValueShowsItsFloorOrOneAndASmallOneHidesTheRow) {
  const ResDef::AttrDataConfig row = AttrRow(0);
  EXPECT_EQ(PlayerDetailAttrItem::DisplayValue(&row, 12.7f), 12);
  EXPECT_EQ(PlayerDetailAttrItem::DisplayValue(&row, 0.5f), 1);
  EXPECT_EQ(PlayerDetailAttrItem::DisplayValue(&row, 0.05f), std::nullopt);
  // 1.05 - 1 leaves about 0.05, which is hidden like the small value above; without the
  // subtraction the row would show 1.
  const ResDef::AttrDataConfig based = AttrRow(1);
  EXPECT_EQ(PlayerDetailAttrItem::DisplayValue(&based, 1.05f), std::nullopt) << "the base is taken off first";
}

}  // namespace
}  // namespace LumoGame
