// The talent windows over the sample talents: the positions' lock, the bag's rows of five, what the picker offers
// for the centre and for an outer position, and the tips' top-level attributes on the piece's own plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/growth/tianfu/QiYuanPageUI.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/tianfu/TianFuPageUI.h"
#include "GameLogic/growth/tianfu/TianFuSelectEquipUI.h"
#include "GameLogic/growth/tianfu/TianFuTipsUI.h"
#include "GameLogic/growth/tianfu/TianFuUI.h"
#include "TianFuSamples.h"

namespace LumoGame {
namespace {

std::string TextOf(engine::Node& node) {
  auto* text = node.GetComponent<engine::ui::Text>();
  return text == nullptr ? "<none>" : text->GetText();
}

// The shown cells of each shown row under the list's content.
std::vector<int> ShownCellsPerRow(engine::Node& content) {
  std::vector<int> rows;
  auto& list = content.GetTransform();
  for (size_t i = 0; i < list.ChildCount(); ++i) {
    engine::Node& row = list.GetChild(i)->GetNode();
    if (!row.ActiveSelf()) continue;
    auto& cells = *row.GetTransform().Find("itemRoot");
    int shown = 0;
    for (size_t c = 0; c < cells.ChildCount(); ++c) shown += cells.GetChild(c)->GetNode().ActiveSelf() ? 1 : 0;
    rows.push_back(shown);
  }
  return rows;
}

class TianFuWindowTest : public testing::UITest {
 protected:
  TianFuPageUI* OpenTalentPage() {
    testing::FillTianFuSamples();
    mgr().ShowWindowAsync<TianFuUI>();
    driver.Step(6);
    TianFuUI* window = mgr().GetWindow<TianFuUI>();
    if (window == nullptr) return nullptr;
    window->PageMgr()->SwichPage(static_cast<int32_t>(TianFuPageType::TianFuType));
    driver.Step(4);
    return window->PageMgr()->GetChildPage<TianFuPageUI>();
  }
  void TearDown() override {
    TianFuDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

// The title's letters end before the first currency's picture, and the three currencies stay on the screen.
TEST_F(TianFuWindowTest, TheTitleStandsClearOfTheCurrencies) {
  testing::FillTianFuSamples();
  mgr().ShowWindowAsync<TianFuUI>();
  driver.Step(6);
  TianFuUI* window = mgr().GetWindow<TianFuUI>();
  ASSERT_NE(window, nullptr);
  engine::Node& root = *window->gameObject();
  const auto* title = root.FindByName("m_textTitle")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(testing::CurrencyPicturesOutOfPlace(*root.FindByName("m_tfTopInfo"), testing::DrawnSpan(*title).second),
            std::vector<std::string>{});
}

// The samples stand on the normal track's third mark and the gold track's last (7): the lines up to the third mark
// and the last line are lit, the marks and the lines join in the same places.
TEST_F(TianFuWindowTest, TheCollectTracksLinesLightUpToThePositionsReached) {
  testing::FillTianFuSamples();
  mgr().ShowWindowAsync<TianFuUI>();
  driver.Step(6);
  TianFuUI* window = mgr().GetWindow<TianFuUI>();
  ASSERT_NE(window, nullptr);
  QiYuanPageUI* page = window->PageMgr()->GetChildPage<QiYuanPageUI>();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->CollectItems().size(), 7u);
  ASSERT_EQ(page->Lines().size(), 6u) << "one line from each mark to the next";
  std::vector<bool> lit;
  for (size_t i = 0; i < page->Lines().size(); ++i) lit.push_back(page->LineLit(i));
  EXPECT_EQ(lit, (std::vector<bool>{true, true, false, false, false, true}));
  for (engine::Node* line : page->Lines()) EXPECT_TRUE(line->ActiveInHierarchy());

  TianFuDataMgr::Instance().UpdateCollectData({.CurQiYuanPos = 6, .CurBDiamondQiYuanPos = 6});
  lit.clear();
  for (size_t i = 0; i < page->Lines().size(); ++i) lit.push_back(page->LineLit(i));
  EXPECT_EQ(lit, (std::vector<bool>{true, true, true, true, true, false})) << "past the fifth, into the gold track";
}

TEST_F(TianFuWindowTest, APositionAboveTheRolesLevelShowsItsOpeningLevelAndElevenPiecesFillRowsOfFiveFiveAndOne) {
  TianFuPageUI* page = OpenTalentPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->PosItems().size(), 13u);
  engine::Node& locked = *page->PosItems()[9]->gameObject();  // position 10 opens at level 35
  EXPECT_TRUE(locked.GetTransform().Find("m_goLock")->GetNode().ActiveSelf());
  EXPECT_EQ(TextOf(locked.GetTransform().Find("m_goLock/m_textOpenLv")->GetNode()), "Lv.35");
  engine::Node& open = *page->PosItems()[5]->gameObject();  // position 6 opens at level 10; the role is 12
  EXPECT_TRUE(open.GetTransform().Find("m_goOpen/m_goCanEquip")->GetNode().ActiveSelf());

  // Five in the bag and six more gained.
  std::vector<net::CSQiYuanEntry> more;
  for (uint32_t gid = 31; gid <= 36; ++gid) more.push_back(testing::QiYuan(gid, 105, 1));
  TianFuDataMgr::Instance().UpdateQiYuanBagData({.QiYuanList = more});
  driver.Step(3);
  engine::Node& content = page->Require("m_scrollView/Viewport/m_tfContent");
  std::vector<int> rows = ShownCellsPerRow(content);
  std::sort(rows.rbegin(), rows.rend());  // recycled rows stand in the order they were made
  EXPECT_EQ(rows, (std::vector<int>{5, 5, 1}));
}

TEST_F(TianFuWindowTest, ThePickerOffersQiHunForTheCentreAndQiYuanWithRoomForTheOthers) {
  testing::FillTianFuSamples();
  mgr().ShowWindowAsync<TianFuSelectEquipUI>([](TianFuSelectEquipUI* window) { window->Init(1); });
  driver.Step(6);
  TianFuSelectEquipUI* picker = mgr().GetWindow<TianFuSelectEquipUI>();
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->Candidates().size(), 1u);
  EXPECT_TRUE(picker->Candidates()[0]->IsQiHun());

  // Type 1 allows two worn and one is; type 2 allows three. A third type-1 piece worn closes type 1.
  TianFuDataMgr::Instance().UpdateQiYuanBagData({.QiYuanList = {testing::QiYuan(17, 101, 1, 4)}});
  picker->Init(5);
  driver.Step(2);
  for (const TianFuInfoPtr& piece : picker->Candidates()) {
    EXPECT_FALSE(piece->IsQiHun());
    EXPECT_NE(piece->GetQiYuanType(), 1u) << "type 1 already has its two worn";
  }
  EXPECT_EQ(picker->Candidates().size(), 3u);  // 104, 105 and 106
}

TEST_F(TianFuWindowTest, TheTipsTopLevelAttributesFollowThePiecesOwnPlan) {
  testing::FillTianFuSamples();
  // Piece 16 is a Turtle Shell (plan 3, strength 2.5): armour 5 x 30 at the top level, x 1.05 from the QiHun.
  const TianFuInfo* piece = TianFuDataMgr::Instance().GetTianFuInfo(16);
  ASSERT_NE(piece, nullptr);
  mgr().ShowWindowAsync<TianFuTipsUI>([copy = *piece](TianFuTipsUI* window) { window->Init(copy); });
  driver.Step(6);
  TianFuTipsUI* tips = mgr().GetWindow<TianFuTipsUI>();
  ASSERT_NE(tips, nullptr);
  engine::Node& group = tips->Require("m_itemProperty/m_goMaxLvPro");
  ASSERT_TRUE(group.ActiveSelf());
  std::vector<std::string> lines;
  auto& children = group.GetTransform();
  for (size_t i = 0; i < children.ChildCount(); ++i) {
    engine::Node& line = children.GetChild(i)->GetNode();
    if (line.ActiveSelf() && line.GetTransform().Find("m_textValue") != nullptr) {
      lines.push_back(TextOf(line.GetTransform().Find("m_textName")->GetNode()) + " " +
                      TextOf(line.GetTransform().Find("m_textValue")->GetNode()));
    }
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Armour 393");  // floor(1.05 x 2.5 x 150)
  EXPECT_TRUE(tips->Require("m_itemProperty/m_goBtn/m_btnWear").ActiveSelf());
  EXPECT_FALSE(tips->Require("m_itemProperty/m_goBtn/m_btnLevelUp").ActiveSelf());
}

// A description that wraps onto a second line (the worn QiHun's) pushes the attributes' heading down: the two
// stand apart.
TEST_F(TianFuWindowTest, TheTipsDescriptionOfTwoLinesStandsAboveTheAttributesHeading) {
  testing::FillTianFuSamples();
  const TianFuInfo piece = *TianFuDataMgr::Instance().GetEquipInfoByPos(1);
  mgr().ShowWindowAsync<TianFuTipsUI>([piece](TianFuTipsUI* window) { window->Init(piece); });
  driver.Step(6);
  TianFuTipsUI* tips = mgr().GetWindow<TianFuTipsUI>();
  ASSERT_NE(tips, nullptr);
  const auto& description = tips->Require("m_itemProperty/m_goDes").GetTransform();
  ASSERT_GT(description.ChildCount(), 0u);
  const auto& line = *description.GetChild(0)->GetNode().GetComponent<engine::ui::Text>();
  ASSERT_GE(line.Layout().lines.size(), 2u) << line.GetText();
  const engine::Rect drawn = engine::ui::RectTransform::Of(line.GetNode()).WorldRect();
  EXPECT_GE(drawn.h + 0.5f, line.Layout().size.y) << "the line's box holds its wrapped text";
  const engine::Rect heading =
      engine::ui::RectTransform::Of(tips->Require("m_itemProperty/m_goCurPro/m_textCurTitle")).WorldRect();
  EXPECT_FALSE(testing::RectsOverlap(drawn, heading));
}

}  // namespace
}  // namespace LumoGame
