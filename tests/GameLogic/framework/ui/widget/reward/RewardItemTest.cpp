// The reward icons: their count rules, frames and scales, clicks on the icon that answers its own, the icon
// effect, and a shelf of icons in every quality on screen.

#include <gtest/gtest.h>

#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/net/Common.h"

namespace LumoGame {
namespace {

// The shelf has three rows so that a test can spread its icons. The bare icon has an image to take
// hits but no button, which is the case the click test needs.
constexpr const char* kTemplates = R"(
template RewardShelfUI +Canvas
  col at=center,0,0 w=700 h=760 pad=32,96,32,36 gap=60 +Image sprite=dialog_frame
    stack at=top,0,-10 w=320 h=64 +Image sprite=dialog_title
      m_textTitle "Rewards" h2 center color=ink
    m_goRowOne row center gap=24 h=120
    m_goRowTwo row center gap=24 h=120
    m_goRowThree row center gap=24 h=120
template BareRewardItemEx w=120 h=120 +LayoutElement width=120 height=120 minWidth=120
  animeNode
    m_imgQuality sprite=common_board_quality_blue
    m_imgIcon w=88 h=88 sprite=icon_sword
    m_goCardType hidden
      m_imgCard sprite=icon_sword
    m_textNum "1" small
    m_tfEffectRoot
    m_goRaycastTarget +Image sprite=white color=#00000001
)";

// The template is tied to kName, which differs from the class name, so the two strings must change
// together.
class ShelfUI : public UIWindow {
 public:
  static constexpr const char* kName = "RewardShelfUI";
};

// Adds nothing to RewardItemEx but another template name, so the same code runs on a layout
// without a button.
class BareRewardItemEx : public RewardItemEx {
 public:
  static constexpr const char* kName = "BareRewardItemEx";
};

// The id is only a filler derived from the quality, so records of one quality share it: quality 4
// gives 1004. Tests that depend on an item's configuration overwrite it with a configured id such
// as 2001.
BootyBaseShowData Record(const char* name, const char* icon, int32_t num, int32_t quality) {
  BootyBaseShowData data;
  data.ItemId = 1000 + quality;
  data.ItemName = name;
  data.Icon = icon;
  data.Num = num;
  data.Quality = quality;
  data.QualityIconName = UICommonCfg::GetItemQualityImgName(quality);
  return data;
}

// An image without a sprite reads as "none", so a failed comparison prints a name instead of
// dereferencing null.
std::string SpriteOf(const engine::ui::Image& image) {
  return image.GetSprite() ? image.GetSprite()->name : std::string("none");
}

class RewardItemTest : public testing::UITest {
 protected:
  RewardItemTest() {
    // The templates go in before the window is shown, since the window is built from one of them.
    AddTemplatesOnce(kTemplates, "RewardItemTest");
    shelf = mgr().ShowWindow<ShelfUI>();
  }
  // Each call adds one more icon to the row; earlier ones stay, so a test that loops over cases
  // fills the row as it goes.
  template <class T>
  T* Make(const char* row = "m_goRowOne") {
    return shelf->CreateWidgetByType<T>(&shelf->Require(row).GetTransform(), true);
  }
  // Reads the node's own switch, not its parents', so a text counts as shown even inside a hidden
  // parent.
  static bool Shown(const engine::ui::Text* text) { return text->GetNode().ActiveSelf(); }

  ShelfUI* shelf = nullptr;
};

TEST_F(RewardItemTest, CountsBelowTwoAreHiddenOnTheCurrentIconAndWrittenOnTheOlderOne) {
  struct Case {
    const char* what;
    int32_t num;
    std::string prefix;
    bool force;
    std::string text;
    bool textShown;
    bool bgShown;
  };
  // The text and its background follow different rules. Forcing a count of 1 writes and shows the
  // text but leaves the background off, while from 2 up both show. A prefix does not bring back a
  // count of 1: "x" with 1 gives an empty text, not "x1".
  const Case cases[] = {
      {"one", 1, "", false, "", false, false},
      {"one forced", 1, "", true, "1", true, false},
      {"five", 5, "", false, "5", true, true},
      {"one with a prefix", 1, "x", false, "", false, false},
      {"five with a prefix", 5, "x", false, "x5", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* item = Make<RewardItemNew>();
    BootyBaseShowData data = Record("Jade", "icon_gem", c.num, 4);
    if (c.prefix.empty()) {
      // The last argument is the one that forces a count of 1 to be written.
      item->InitItem(&data, false, true, c.force);
    } else {
      item->InitItem(&data, c.prefix);
    }
    EXPECT_EQ(item->NumText()->GetText(), c.text);
    EXPECT_EQ(Shown(item->NumText()), c.textShown);
    EXPECT_EQ(item->NumBackground()->GetNode().ActiveSelf(), c.bgShown);
  }

  auto* current = Make<RewardItemNew>();
  BootyBaseShowData one = Record("Jade", "icon_gem", 1, 4);
  current->InitItem(&one);
  current->ActiveNum(true);  // showing rewrites the record's count, even 1
  EXPECT_EQ(current->NumText()->GetText(), "1");
  EXPECT_TRUE(current->NumBackground()->GetNode().ActiveSelf());

  auto* older = Make<RewardItem>();
  older->InitItem(&one);
  EXPECT_EQ(older->NumText()->GetText(), "1");
  EXPECT_TRUE(Shown(older->NumText()));
}

TEST_F(RewardItemTest, AFillShowsThePictureTheFrameAndTheNameInTheQualityColour) {
  auto* item = Make<RewardItemNew>();
  BootyBaseShowData data = Record("Tiger talisman", "icon_tiger", 3, 5);
  item->InitItem(&data);
  // A record gives the bare sprite name and the loaded sprite carries the "ui/" folder in front.
  // The frame comes from the QualityIconName that Record derived from quality 5.
  EXPECT_EQ(SpriteOf(*item->IconImage()), "ui/icon_tiger");
  EXPECT_EQ(SpriteOf(*item->QualityImage()), "ui/common_board_quality_orange");
  EXPECT_EQ(item->GetQuality(), 5);
  EXPECT_EQ(item->NameText()->GetText(), UICommonCfg::GetColorDesc("Tiger talisman", 5));
  EXPECT_EQ(item->ShowData()->ItemName, "Tiger talisman");

  // The casts choose the overload, because a plain nullptr would fit both pointer types. The count
  // of 3 and the quality of 5 checked below are left from the fill above.
  item->InitItem(static_cast<const BootyBaseShowData*>(nullptr));  // an absent record changes nothing
  item->InitItem(static_cast<const net::CSBootyAwardItem*>(nullptr));
  EXPECT_EQ(item->NumText()->GetText(), "3");
  EXPECT_EQ(item->GetQuality(), 5);
}

TEST_F(RewardItemTest, AnAwardEntryOrAnItemIdFillsThroughItsDisplayRecord) {
  auto* item = Make<RewardItemNew>();
  // Large is set first so that the fill has something to change. Afterwards the type reads Medium
  // while the node still has Large's 1.14, so after an award fill the type can't be used to infer
  // the scale.
  item->SetItemScale(RewardItemScaleType::Large);
  net::CSBootyAwardItem award;
  award.AwardItemType = 1;
  award.AwardItemID = 2001;
  award.AwardItemCnt = 4;
  item->InitItem(&award);
  EXPECT_EQ(item->ShowData()->ItemName, "Iron ore");
  EXPECT_EQ(item->NumText()->GetText(), "4");
  EXPECT_EQ(item->ScaleType(), RewardItemScaleType::Medium);
  EXPECT_FLOAT_EQ(item->transform()->LocalScale().x, 1.14f);  // the type only
  // The prefix is built as a std::string because a bare literal converts to bool in preference to
  // std::string, so an overload taking a flag there would win.
  item->InitItem(&award, std::string("x"));
  EXPECT_EQ(item->NumText()->GetText(), "x4");

  auto* older = Make<RewardItem>();
  // Only an id and a count are given, so the quality of 3 checked below comes from the item's
  // configuration.
  older->InitItem(2002, 1);
  EXPECT_EQ(older->NumText()->GetText(), "1");
  EXPECT_EQ(older->GetQuality(), 3);
}

TEST_F(RewardItemTest, ThePrefixedOlderFillTakesTheTreasureFrameOfTheQuality) {
  // Qualities 0 and 1 share the white frame and 2 to 7 have one each. These names are not the ones
  // in the record's QualityIconName: a plain fill of quality 5 shows common_board_quality_orange,
  // this one jhmb_frame_yellow.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "jhmb_frame_white"},  {1, "jhmb_frame_white"},  {2, "jhmb_frame_green"}, {3, "jhmb_frame_blue"},
      {4, "jhmb_frame_purple"}, {5, "jhmb_frame_yellow"}, {6, "jhmb_frame_red"},   {7, "jhmb_frame_color"},
  };
  // One icon is refilled for all cases, so each fill must also replace the frame of the one
  // before.
  auto* item = Make<RewardItem>();
  for (auto [quality, frame] : cases) {
    BootyBaseShowData data = Record("Scroll", "icon_scroll", 2, quality);
    item->InitItem(false, &data, "x");
    EXPECT_EQ(SpriteOf(*item->QualityImage()), std::string("ui/") + frame) << quality;
    EXPECT_EQ(item->NumText()->GetText(), "x2");
  }
}

TEST_F(RewardItemTest, ScalePresetsIgnoreTheSizeExceptForOther) {
  auto* item = Make<RewardItemNew>();
  // The order matters, as the rows run on one icon. The last type is outside the presets and
  // leaves the scale alone, so its 1.0 is what Medium set just before, not the 2.0 passed with it.
  // Only Other uses the size it is given.
  const std::tuple<RewardItemScaleType, float, float> cases[] = {
      {RewardItemScaleType::Small, 2.0f, 0.9f},          {RewardItemScaleType::Large, 1.3f, 1.14f},
      {RewardItemScaleType::Other, 1.3f, 1.3f},          {RewardItemScaleType::Medium, 1.3f, 1.0f},
      {static_cast<RewardItemScaleType>(7), 2.0f, 1.0f},  // stored, scale kept
  };
  for (auto [type, size, expected] : cases) {
    item->SetItemScale(type, size);
    EXPECT_EQ(item->ScaleType(), type);
    EXPECT_FLOAT_EQ(item->transform()->LocalScale().x, expected) << static_cast<int>(type);
  }
}

TEST_F(RewardItemTest, TheSelfClickingIconReportsTapsEvenWithoutAButtonInItsTemplate) {
  auto* withButton = Make<RewardItemEx>();
  auto* bare = Make<BareRewardItemEx>("m_goRowTwo");
  ASSERT_EQ(bare->DefaultButton(), nullptr);
  // With no button in the template, the icon still has one to click, and it sits on the icon's own
  // root node.
  ASSERT_NE(bare->ClickButton(), nullptr);
  EXPECT_EQ(&bare->ClickButton()->GetNode(), bare->gameObject());
  std::vector<RewardItemEx*> clicked;
  // The element type is spelt out because the two pointers have different types and the list must
  // hold their common base.
  for (RewardItemEx* item : std::vector<RewardItemEx*>{withButton, bare}) {
    item->SetCallBack([&](RewardItemEx* self) { clicked.push_back(self); });
  }
  // The tap points are read from where the nodes lie, so the rows need their layout first.
  driver.Step(2);
  TapAt(driver.WindowPoint(*withButton->gameObject()));
  TapAt(driver.WindowPoint(*bare->gameObject()));
  EXPECT_EQ(clicked, (std::vector<RewardItemEx*>{withButton, bare}));
}

TEST_F(RewardItemTest, TheGradeMarkShowsTheItemsGradeAndStaysForAnItemWithout) {
  auto* item = Make<RewardItemEx>();
  engine::Node& mark = item->Require("animeNode/m_goPinJie");
  // This item is filled on a fresh icon, so the check shows that ShowPinJie does not turn the mark
  // on for an item without a grade.
  BootyBaseShowData none = Record("Mystery", "icon_key", 1, 2);
  none.ItemId = 99999;  // no configuration
  item->InitItem(&none);
  item->ShowPinJie();
  EXPECT_FALSE(mark.ActiveSelf());
  BootyBaseShowData ore = Record("Iron ore", "icon_mountain", 3, 2);
  ore.ItemId = 2001;  // grade 1
  item->InitItem(&ore);
  item->ShowPinJie();
  EXPECT_TRUE(mark.ActiveSelf());
  EXPECT_EQ(item->Require("animeNode/m_goPinJie/m_textPinJie").GetComponent<engine::ui::Text>()->GetText(), "1 grade");
  item->ShowPinJie(false);
  EXPECT_FALSE(mark.ActiveSelf());
}

TEST_F(RewardItemTest, TheIconEffectIsMadeOnceAndReturnedToItsPool) {
  auto* item = Make<RewardItemNew>();
  item->CreateEffect(105);
  UIEffectGo* first = item->Effect();
  ASSERT_NE(first, nullptr);
  // Asking again for the same effect keeps the existing object instead of making a second one.
  item->CreateEffect(105);
  EXPECT_EQ(item->Effect(), first);
  // Hides the effect's root node and keeps the effect itself. Creating an effect later must switch
  // that root on again, which the last check of this part covers.
  item->ShowHeadFrameEffect(false);
  EXPECT_FALSE(item->Require("animeNode/m_tfEffectRoot").ActiveSelf());
  item->DestroyEffect();
  EXPECT_EQ(item->Effect(), nullptr);
  item->CreateEffect(105);
  // Only presence is checked, not a new address, since a pool may hand back the very object that
  // was returned to it.
  EXPECT_NE(item->Effect(), nullptr);
  EXPECT_TRUE(item->Require("animeNode/m_tfEffectRoot").ActiveSelf());

  // A goods item filled without its effect hides it; one filled with it keeps it.
  BootyBaseShowData ore = Record("Iron ore", "icon_mountain", 3, 2);
  ore.ItemId = 2001;
  // The second argument says whether the item comes with its effect. Both fills leave the effect
  // object in place; only its node's active state differs.
  item->InitItem(&ore, true);
  driver.Step();
  ASSERT_NE(item->Effect()->gameObject(), nullptr);
  EXPECT_TRUE(item->Effect()->gameObject()->ActiveSelf());
  item->InitItem(&ore, false);
  driver.Step();
  EXPECT_FALSE(item->Effect()->gameObject()->ActiveSelf());
}

TEST_F(RewardItemTest, AShelfOfIconsInEveryQuality) {
  // The first seven records run through qualities 1 to 7. Indices 0 to 3 fill row one, 4 to 6 row
  // two and 7 to 9 row three, so a new record in the middle shifts the loops and the fixed indices
  // below.
  const BootyBaseShowData records[] = {
      Record("Gold", "icon_coin", 12000, 1), Record("Herb", "icon_leaf", 8, 2),
      Record("Elixir", "icon_potion", 3, 3), Record("Jade", "icon_gem", 120, 4),
      Record("Fan", "icon_fan", 1, 5),       Record("Dragon", "icon_dragon", 2, 6),
      Record("Lotus", "icon_lotus", 1, 7),   Record("Scroll", "icon_scroll", 5, 4),
      Record("Key", "icon_key", 1, 3),       Record("Chest", "icon_chest", 2, 5),
  };
  for (int i = 0; i < 4; ++i) Make<RewardItemNew>()->InitItem(&records[i]);
  // Only the fan at index 4 has its count forced, so the picture shows a written 1 beside the
  // lotus at index 6, whose count of 1 stays hidden.
  for (int i = 4; i < 7; ++i) Make<RewardItemNew>("m_goRowTwo")->InitItem(&records[i], false, true, i == 4);
  auto* selected = Make<RewardItemEx>("m_goRowThree");
  // Changes a copy: the icon keeps the scroll's picture and count, and only the id points to an
  // item with a grade.
  BootyBaseShowData ore = records[7];
  ore.ItemId = 2001;  // an item with a grade
  selected->InitItem(&ore);
  selected->ShowHideSelect(true);
  selected->ShowPinJie();
  auto* grey = Make<RewardItemNew>("m_goRowThree");
  grey->InitItem(&records[8]);
  grey->SetIconGray(true);
  Make<RewardItem>("m_goRowThree")->InitItem(false, &records[9], "x");
  driver.Step(3);
  // The case asserts nothing about the icons; the picture is its result.
  driver.Screenshot("reward_icons");
}

}  // namespace
}  // namespace LumoGame
