// The small item widgets of the tips and growth pages: where-to-get rows and wake-up node rows.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../framework/player/PlayerTables.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/property/GeGoodsWayItem.h"
#include "GameLogic/framework/player/property/NodeItemProperty.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/SharedSub.h"

namespace LumoGame {
namespace {

constexpr const char* kTemplates = R"(
template PropertyShelfUI +Canvas
  m_goRow col at=center,0,0 w=600 h=400 gap=20
)";

class PropertyShelfUI : public UIWindow {
 public:
  static constexpr const char* kName = "PropertyShelfUI";
};

class ItemPropertyWidgetsTest : public testing::UITest {
 protected:
  ItemPropertyWidgetsTest() {
    AddTemplatesOnce(kTemplates, "ItemPropertyWidgetsTest");
    shelf = mgr().ShowWindow<PropertyShelfUI>();
  }
  ~ItemPropertyWidgetsTest() override { DropCurPlayerData(); }

  template <class T>
  T* Make() {
    return shelf->CreateWidgetByType<T>(&shelf->Require("m_goRow").GetTransform(), true);
  }
  static std::string Text(UIWindowWidget& widget, const char* path) {
    return widget.Require(path).GetComponent<engine::ui::Text>()->GetText();
  }
  // The tips of the one item a new role holds in its bag.
  EquipPropertyTipsUI* OpenTipsOf(const net::CSItemData& item) {
    CreateCurPlayerData();
    net::CSBagData bag{.IsAll = 1};
    bag.ItemData.push_back(item);
    CurPlayerData()->UpdateBagItemData(bag);
    const uint32_t gid = item.ItemGID;
    mgr().ShowWindowAsync<EquipPropertyTipsUI>([gid](EquipPropertyTipsUI* tips) {
      tips->Init(CurrentPlayerEquipData()->GetItemDataByGID(gid, false), true, false);
    });
    driver.Step(5);
    return mgr().GetWindow<EquipPropertyTipsUI>();
  }

  PropertyShelfUI* shelf = nullptr;
};

TEST_F(ItemPropertyWidgetsTest, TheTipsOfIronOreListItsWaysToGetIt) {
  auto* tips = OpenTipsOf(lumo::test::Goods(26, 2001, 5));
  ASSERT_NE(tips, nullptr);
  std::vector<std::string> names;
  for (auto* label : tips->gameObject()->GetComponentsInChildren<engine::ui::Text>(false)) {
    if (label->GetNode().Name() == "m_textWay") names.push_back(label->GetText());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Elite chapter drops", "Quick buy in the shop"}));
}

// A consumable's tips: its count beside its label and its use level, the use button, and no contents header (only
// boxes and packages have contents).
TEST_F(ItemPropertyWidgetsTest, TheTipsOfAConsumableShowItsCountAndUseButNoContents) {
  auto* tips = OpenTipsOf(lumo::test::Goods(27, 1001, 2));
  ASSERT_NE(tips, nullptr);
  UIWindowWidget& panel = *tips->MainPanel();
  EXPECT_EQ(Text(panel, "m_goTop/m_vlayGood/m_goGoodNum/m_textGoodNum"), "2");
  EXPECT_TRUE(panel.Require("m_goTop/m_vlayGood/m_goGoodNum/ownedLabel").ActiveInHierarchy());
  // The sample role is below level 1, so the line is drawn red.
  EXPECT_NE(Text(panel, "m_goTop/m_vlayGood/m_textGoodCondition").find(">Requires level 1<"), std::string::npos);
  EXPECT_FALSE(panel.Require("m_goDes").ActiveInHierarchy());
  EXPECT_TRUE(panel.Require("m_goBtn/m_btnUse").ActiveInHierarchy());
  EXPECT_FALSE(panel.Require("m_goBtn/m_btnWear").ActiveInHierarchy());
}

// The close button is the backdrop: it covers the screen, so a tap beside the panel closes the tips. A weapon
// whose row gives no tendency shows no empty line for it.
TEST_F(ItemPropertyWidgetsTest, TheTipsOfASwordLieOnABackdropAndSkipAnEmptyTendency) {
  auto* tips = OpenTipsOf(lumo::test::Equip(21, 5201, {.Level = 3, .Quality = 3, .Prefix = 2}));
  ASSERT_NE(tips, nullptr);
  const engine::Rect backdrop = engine::ui::RectTransform::Of(tips->Require("m_btnClose")).WorldRect();
  EXPECT_EQ(backdrop.w, 750);
  EXPECT_EQ(backdrop.h, 1334);
  ASSERT_NE(tips->MainPanel(), nullptr);
  EXPECT_TRUE(tips->MainPanel()->Require("m_goStar").ActiveInHierarchy());
  EXPECT_FALSE(tips->MainPanel()->Require("m_goWeaCharacter").ActiveSelf());
}

// The developer's grant buttons are no player's: a build without the platform SDK shows them only once the
// console's GM switch is on.
TEST_F(ItemPropertyWidgetsTest, TheGrantButtonsShowOnlyWithTheConsolesSwitchOn) {
  for (const bool developer : {false, true}) {
    ClientGm::Instance().HideBattleGm = !developer;
    auto* tips = OpenTipsOf(lumo::test::Goods(26, 2001, 5));
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->MainPanel(), nullptr);
    for (const char* button : {"m_btnGmAddOne", "m_btnGmAdd"})
      EXPECT_EQ(tips->MainPanel()->Require(button).ActiveSelf(), developer) << button;
    tips->Close();
    driver.Step(2);
  }
  ClientGm::Instance().HideBattleGm = true;
}

// A way of a feature not yet open shows the feature's tip and opens nothing.
TEST_F(ItemPropertyWidgetsTest, AWayOfAClosedFeatureOnlyTips) {
  ResDef::GetGoodsWayConfig way{};
  way.FuncID = 302;
  way.WayName = "Elite chapter drops";
  way.Icon = "icon_mountain";
  way.EventType = static_cast<uint8_t>(GetGoodsWayEventType::OpenPanel);
  way.ParameterList = {1020, 0, 0};
  GeGoodsWayItem* item = Make<GeGoodsWayItem>();
  item->Init(&way, 2001);
  EXPECT_EQ(Text(*item, "m_textWay"), "Elite chapter drops");
  item->OnItemClick();
  std::string tip = LastTip();
  std::replace(tip.begin(), tip.end(), '\n', ' ');  // a long tip breaks at a space
  EXPECT_EQ(tip, "Clear chapter 2 to open elite chapters");
  EXPECT_FALSE(mgr().CheckWindowValid<GameMainUI>());
}

TEST_F(ItemPropertyWidgetsTest, AWakeUpNodeRowShowsTheGainOverThePreviousNode) {
  const ResDef::ResAttrImpactData last{.DataType = 1, .AddType = 1, .Value = 20};
  const struct {
    float value;
    int32_t nodeLevel, reached;
    bool shown;
    const char* text;
    const char* background;
  } cases[] = {
      {30, 2, 1, true, "+10", "zq_dw_hui"},
      {30, 2, 2, true, "+10", "zq_dw_liang"},
      {20, 1, 3, false, "+0", "zq_dw_liang"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    NodeItemProperty* row = Make<NodeItemProperty>();
    const ResDef::ResAttrImpactData impact{.DataType = 1, .AddType = 1, .Value = c.value};
    row->RefreshProperty(impact, &last, c.nodeLevel, c.reached);
    EXPECT_EQ(row->gameObject()->ActiveSelf(), c.shown);
    EXPECT_EQ(Text(*row, "m_imgProperty/m_textPropertyName"), "Health");
    EXPECT_EQ(Text(*row, "m_imgProperty/m_textPropertyValue"), c.text);
    EXPECT_EQ(row->Require("m_imgProperty").GetComponent<engine::ui::Image>()->GetSprite()->name,
              std::string("ui/") + c.background);
  }
}

}  // namespace
}  // namespace LumoGame
