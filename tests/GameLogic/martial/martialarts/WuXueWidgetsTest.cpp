// The martial-arts page's pieces against the sample arts: the tabs' red points and looks, the inner-force cost
// of a slotted move, and the attribute lines.

#include <gtest/gtest.h>

#include "../../FeatureTables.h"
#include "Engine/render/Color.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerWuXueData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/martial/martialarts/WuXueRuleUI.h"
#include "GameLogic/martial/martialarts/widgets/GongFaPropertyItem.h"
#include "GameLogic/martial/martialarts/widgets/JueJiGroupItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueSelectEquipItem.h"
#include "GameLogic/martial/martialarts/widgets/WuXueTapItem.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/MartialArt.h"
#include "WuXueSamples.h"

namespace LumoGame {
namespace {

// The feature that gates the vault tab, in the plain number form that the open list carries.
constexpr uint32_t kDianCang = static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_DIANCANG);

// The tables are loaded once for the suite, while the role and the open features are set up and
// dropped for each test. Widgets are made on the shelf, whose opening also fills the sample role,
// so a test calls Shelf before it reads any arts.
class WuXueWidgetsTest : public testing::UITest {
 protected:
  static void SetUpTestSuite() { test::LoadBuiltLevelTables(); }
  WuXueWidgetsTest() {
    CreateCurPlayerData();
    // An empty list leaves every feature closed, so a test has to open the vault itself.
    FuncOpenMgr::Instance().CheckOpenList({});
  }
  ~WuXueWidgetsTest() override {
    FuncOpenMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }

  // Returns the window by reference without a check; the steps give the asynchronous opening time
  // to finish and its callback time to add the rows.
  testing::WuXueShelfUI& Shelf() {
    testing::OpenWuXueShelf(mgr());
    driver.Step(4);
    return *mgr().GetWindow<testing::WuXueShelfUI>();
  }
  // Makes one more widget beside those the shelf already holds, so a test looks at its own copy
  // and not at the filled samples.
  template <class T>
  T& Make(testing::WuXueShelfUI& shelf) {
    return *shelf.CreateWidgetByType<T>(&shelf.Require("m_goLines").GetTransform(), true);
  }
  // Sprites arrive from their set a frame or two after they are asked for.
  std::string SpriteOf(UIWindowBase& widget, std::string_view path) {
    driver.Step(2);
    const auto& sprite = widget.Require(path).GetComponent<engine::ui::Image>()->GetSprite();
    // An image without a sprite gives an empty name, so a late or missing sprite fails the
    // comparison and does not crash the test.
    return sprite ? sprite->name : std::string();
  }
  static std::string TextOf(UIWindowBase& widget, std::string_view path) {
    return widget.Require(path).GetComponent<engine::ui::Text>()->GetText();
  }
};

TEST_F(WuXueWidgetsTest, TheVaultTabShowsItsRedPointOnlyOnceTheVaultIsOpen) {
  auto& shelf = Shelf();
  auto& tab = Make<WuXueTapItem>(shelf);
  tab.ShowTap(WuXueConfigType::DianCang);
  EXPECT_EQ(tab.GeType(), WuXueConfigType::DianCang);
  EXPECT_EQ(TextOf(tab, "m_textTap"), "Vault");
  // The arts alone would light the tab, since both that 103 collects are learnt. The red point
  // stays off because the feature is closed.
  EXPECT_TRUE(CurPlayerData()->WuXueData().CheckCanOperateByWuXueType(WuXueConfigType::DianCang));
  EXPECT_FALSE(tab.Require("m_itemActive").ActiveSelf());

  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {kDianCang}});
  // Opening the feature does not by itself touch this tab; the red point is worked out again when
  // SetTapRed is called.
  tab.SetTapRed(WuXueConfigType::DianCang);
  EXPECT_TRUE(tab.Require("m_itemActive").ActiveSelf());

  DropCurPlayerData();  // no role, no red point
  tab.SetTapRed(WuXueConfigType::DianCang);
  EXPECT_FALSE(tab.Require("m_itemActive").ActiveSelf());
}

TEST_F(WuXueWidgetsTest, ChoosingATabMarksItsLevelUpsSeenAndRestylesTheTabs) {
  auto& shelf = Shelf();
  // Far more than the cost of the next level, so gold cannot be what keeps the red point off.
  CurPlayerData()->Gold = 100000;
  auto& inner = Make<WuXueTapItem>(shelf);
  auto& moves = Make<WuXueTapItem>(shelf);
  inner.ShowTap(WuXueConfigType::GongFa);  // 101 can rise a level (role level 12 of 10), and that is news
  moves.ShowTap(WuXueConfigType::ZhaoShi);
  EXPECT_TRUE(inner.Require("m_itemActive").ActiveSelf());

  // The click marks the level-ups of this type as seen. Art 101 can still rise, but it is no
  // longer news, so the red point goes out.
  inner.OnClick(WuXueConfigType::GongFa);
  EXPECT_FALSE(CurPlayerData()->WuXueData().GetCheckLevelUpRed(WuXueConfigType::GongFa));
  EXPECT_FALSE(inner.Require("m_itemActive").ActiveSelf());

  // Both tabs are told the same chosen type, and each compares it with its own.
  for (auto* tab : {&inner, &moves}) tab->RefreshTap(WuXueConfigType::GongFa);
  auto* chosen = inner.Require("m_textTap").GetComponent<engine::ui::Text>();
  auto* other = moves.Require("m_textTap").GetComponent<engine::ui::Text>();
  // Compared as 8-bit colours, so tiny differences in the float channels do not fail the check.
  EXPECT_EQ(engine::ToColor32(chosen->GetColor()), engine::ToColor32(engine::ColorFromRgb(0x6b4d22)));
  EXPECT_EQ(engine::ToColor32(other->GetColor()), engine::ToColor32(engine::ColorFromRgb(0xcad8d3)));
  EXPECT_EQ(SpriteOf(inner, "m_imgTab"), "wx_btn_tab");
  EXPECT_EQ(SpriteOf(moves, "m_imgTab"), "wx_btn_tabfloor");
}

TEST_F(WuXueWidgetsTest, ASlottedMoveWritesItsSkillsCostIntoThePagesLabel) {
  auto& shelf = Shelf();
  auto& cost = *shelf.Require("m_textNeiLi").GetComponent<engine::ui::Text>();
  auto& icon = Make<WuXueSelectEquipItem>(shelf);
  PlayerWuXueData& arts = CurPlayerData()->WuXueData();
  // One icon is set up three times in a row, which also shows that nothing of the art before is
  // left: 40 becomes 20, then an empty text.
  icon.Init(*arts.GetWuXueInfoByWuXueID(103), cost);
  EXPECT_EQ(cost.GetText(), "40");
  EXPECT_EQ(SpriteOf(icon, "Image/m_imgIcon"), "wx_icon_twin_path");
  EXPECT_TRUE(icon.Require("m_goIsDianCang").ActiveSelf());
  icon.Init(*arts.GetWuXueInfoByWuXueID(102), cost);
  EXPECT_EQ(cost.GetText(), "20");
  icon.Init(*arts.GetWuXueInfoByWuXueID(101), cost);  // a technique: no skill, so no row
  EXPECT_EQ(cost.GetText(), "");
  EXPECT_EQ(TextOf(icon, "m_imgNeiLi/m_textNeiLiNum"), "");  // the icon's own label is left alone
}

TEST_F(WuXueWidgetsTest, AttributeLinesShowAmountsAndPercentagesAndSkipUnknownTypes) {
  auto& shelf = Shelf();
  // Each case gives the attribute's type, the way its value is meant and the value. Way 1 is an
  // amount and way 2 a share, so 0.25 becomes 25%. Type 4 is shown as a percentage even with way
  // 1: 0.125 gives 12.5%.
  const struct {
    ResDef::ResAttrImpactData impact;
    const char* line;
  } cases[] = {
      {{31, 1, 120.6f}, "Attack: 120"},            // an amount, floored
      {{31, 2, 0.25f}, "Attack: 25%"},             // a share
      {{31, 2, 0.3f}, "Attack: 30%"},              // one that a float holds inexactly
      {{4, 1, 0.125f}, "Critical chance: 12.5%"},  // always a percentage
      {{999, 1, 5}, ": 5"},                        // no definition: no name
  };
  for (const auto& c : cases) {
    auto& line = Make<GongFaPropertyItem>(shelf);
    line.Show(c.impact);
    EXPECT_EQ(TextOf(line, "m_textValue"), c.line);
    EXPECT_FALSE(line.Require("m_imgIcon").ActiveSelf());
  }
  auto& group = Make<JueJiGroupItem>(shelf);
  // Unlike the lines above, the group writes the value as it is: 80.5 keeps its fraction, and 0.3
  // is not turned into 30%.
  group.RefreshData(31, 80.5f);
  EXPECT_EQ(TextOf(group, "m_textValue"), "Attack +80.5");
  group.RefreshData(31, 0.3f);  // a move's second level
  EXPECT_EQ(TextOf(group, "m_textValue"), "Attack +0.3");
  // A type without a definition leaves the label untouched, so the text of the call before still
  // stands; the other widget writes the value without a name.
  group.RefreshData(999, 3);
  EXPECT_EQ(TextOf(group, "m_textValue"), "Attack +0.3");
}

TEST_F(WuXueWidgetsTest, ALongRuleGrowsTheTextToItsFullHeight) {
  std::string rule;
  for (int i = 0; i < 40; ++i) rule += "A move's level raises its damage and lowers its cost.\n";
  // The callback may run after this statement has ended, so it holds its own copy of the rule.
  mgr().ShowWindowAsync<WuXueRuleUI>([rule](WuXueRuleUI* window) { window->InitContent(rule); });
  driver.Step(4);
  auto* window = mgr().GetWindow<WuXueRuleUI>();
  ASSERT_NE(window, nullptr);
  auto& text = *window->Require("ScrollView/Viewport/Content/m_textContent").GetComponent<engine::ui::Text>();
  auto& rect = engine::ui::RectTransform::Of(text.GetNode());
  // Forty lines must come to more than 1000 units, over 25 for each line, which a box left at a
  // small fixed height would not reach.
  EXPECT_GT(rect.GetRect().h, 1000.0f);
  // The box is exactly as high as the text wants: less would cut off the last lines, more would
  // let the view scroll past the end.
  EXPECT_FLOAT_EQ(rect.GetRect().h, text.PreferredHeight());
  EXPECT_NE(window->Lookup("sunshineEffect"), nullptr);
}

}  // namespace
}  // namespace LumoGame
