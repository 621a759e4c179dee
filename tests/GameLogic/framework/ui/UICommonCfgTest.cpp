// The shared lookups, player-name formats and the jump table.

#include <gtest/gtest.h>

#include "Engine/template/Theme.h"
#include "GameLogic/framework/events/IRefineSoulUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIJumpMsg.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameProto/res/Goods.h"

namespace LumoGame {
namespace {

// Pins the exact results of the shared lookups, name formats and jump table, mostly by calling
// static functions and comparing text or colours. Colours are compared channel by channel within
// 1e-4, because expected values such as 128 / 255 are not exact in float. Tests that need a role
// create the current player and drop it before they end, since that state is shared and another
// test may count on there being none. The jump test instead listens for the event that a jump
// raises and records the page it carries.
void ExpectColor(const engine::Color& c, float r, float g, float b, float a) {
  EXPECT_NEAR(c.r, r, 1e-4f);
  EXPECT_NEAR(c.g, g, 1e-4f);
  EXPECT_NEAR(c.b, b, 1e-4f);
  EXPECT_NEAR(c.a, a, 1e-4f);
}

// Alpha counts only as a whole pair of digits: "FF000080" ends in 80, which is 128 of 255, while
// the lone seventh digit of "FF00008" is dropped and alpha stays 1.
TEST(UICommonCfgTest, ColourTextsParseWithAnOptionalAlpha) {
  ExpectColor(UICommonCfg::ParseColor("FF000080"), 1, 0, 0, 128 / 255.0f);
  ExpectColor(UICommonCfg::ParseColor("FF0000"), 1, 0, 0, 1);
  ExpectColor(UICommonCfg::ParseColor("FF00008"), 1, 0, 0, 1);
  // Two digits read as 15 make 15 * 16 + 15 = 255, so red comes out full.
  ExpectColor(UICommonCfg::ParseColor("zz0000"), 1, 0, 0, 1);  // a non-digit reads as 15
  // The second argument is the index of the first digit, here 1 to step over the '#'.
  ExpectColor(UICommonCfg::ParseColor("#00ff00", 1), 0, 1, 0, 1);
}

TEST(UICommonCfgTest, AColourTextTooShortIsWhite) {
  engine::testing::LogCapture log;
  ExpectColor(UICommonCfg::ParseColor("FF00"), 1, 1, 1, 1);
  // Six digits are enough from index 0, but from index 3 only "000" is left, so the length that
  // matters is what follows the start index.
  ExpectColor(UICommonCfg::ParseColor("FF0000", 3), 1, 1, 1, 1);
  ExpectColor(UICommonCfg::ParseColor(""), 1, 1, 1, 1);
}

TEST(UICommonCfgTest, ColourTagsAreStrippedExceptThoseWithAlpha) {
  // Both closing tags go, while the opening tag with eight digits stays in the text.
  EXPECT_EQ(UICommonCfg::RemoveColorFormat("<color=#ff0000>Red</color> and <color=#ff000080>faint</color>"),
            "Red and <color=#ff000080>faint");
  EXPECT_EQ(UICommonCfg::GetColorDesc("Sword", 2), "<color=#8fe89c>Sword</color>");
}

// Reward names take their item's quality colour and sit on dark and mid-tone rows alike: each reads on the
// theme's mid-tone panel, the lighter of the two.
TEST(UICommonCfgTest, EveryQualitysNameColourReadsOnTheMidTonePanel) {
  // Both ends are included, so eight qualities are checked, and the message names the one that
  // fails.
  for (int32_t quality = 0; quality <= 7; ++quality) {
    EXPECT_GE(testing::Contrast(UICommonCfg::GetQualityColor(quality), engine::tpl::theme::kPanel), 3.0f)
        << "quality " << quality << ": " << UICommonCfg::GetColorText(quality);
  }
}

// Keys inside a table are mixed with keys outside it, because callers depend on the fallback as
// much as on the entry: quality 42 gives the same colour text as quality 1, and currency 7 returns
// its amount without a tag.
TEST(UICommonCfgTest, LookupsFallBackToTheirDefaults) {
  struct Case {
    std::string got, want;
  };
  // The lookups all run while this array is built, before the first comparison. A failure prints
  // the two texts but not the row, so find the row by its wanted text.
  const Case cases[] = {
      {UICommonCfg::GetColorText(1), "e8e4da"},
      {UICommonCfg::GetColorText(42), "e8e4da"},
      {UICommonCfg::GetHasOutlineColorText(7, true), "ffe27a"},
      {UICommonCfg::GetHasOutlineColorText(7, false), "ff7ad9"},
      {UICommonCfg::GetItemQualityImgName(7), "common_board_quality_cai"},
      {UICommonCfg::GetItemQualityImgName(-1), "common_board_quality_white"},
      {UICommonCfg::GetSkillQualityImgName(9), "ty_frame_icon_white"},
      {UICommonCfg::GetQualityReForge(5), "js_icon_pztz_05"},
      {UICommonCfg::GetQualityReForge(1), "js_icon_pztz_01"},
      {UICommonCfg::GetRankImg(4), ""},
      {UICommonCfg::GetRankImg(1), "ph_icon_jin"},
      {UICommonCfg::GetRankImgByXiaoFei(3), "xf_icon_tong"},
      {UICommonCfg::GetRankImgBgByXiaoFei(0), "xf_dt_04"},
      {UICommonCfg::GetSexIcon(2), "common_img_girl"},
      {UICommonCfg::GetSexIcon(3), ""},
      {UICommonCfg::GetXianDaoQualityIcon(4), "xdxd_jn04"},
      {UICommonCfg::GetXianDaoQualityIcon(0xFFFFFFFFu), "xdxd_jn01"},
      {UICommonCfg::GetChapterDifficultName(0), ""},
      {UICommonCfg::GetChatChannelIconByType(5), ""},
      {UICommonCfg::GetChatChannelIconByType(9), "liaotian_img_016"},
      {UICommonCfg::GetLevelDifficultName(2), "Elite"},
      {UICommonCfg::GetRichIconName("gold"), "[icon_gold]"},
      {UICommonCfg::GetCurrencyColor(7, "12", false), "12"},
      {UICommonCfg::GetCurrencyColor(2, "12", false), "<color=#f2c14e>12</color>"},
      {UICommonCfg::GetBtnTxtOtlColorByBtnName("Com_btn_013"), "84582a"},
      {UICommonCfg::GetBtnTxtOtlColorByBtnName("nope"), ""},
      {UICommonCfg::GetFashionStarImageName(7), "zd_icon_tar_01"},
      {UICommonCfg::GetFashionDefaultStarImageName(3), "sz_icon_star"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.got, c.want);
  }
  // Filled by the call as a second result. The unknown type 12 must overwrite it with "ffffff" and
  // not leave the "88725b" of the call before.
  std::string outline;
  EXPECT_EQ(UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Gray, outline), "Com_btn_013");
  EXPECT_EQ(outline, "88725b");
  EXPECT_EQ(UICommonCfg::GetConfirmUIBtnIcon(static_cast<ConfirmUIBtnIconType>(12), outline), "");
  EXPECT_EQ(outline, "ffffff");
}

// The order of steps matters: the first check needs no current player, so it comes before the role
// is created.
TEST(UICommonCfgTest, AGoodsIconFollowsTheRolesBodyType) {
  ResDef::GoodsConfig row{};
  row.IconName_Man = "icon_robe_man";
  row.IconName_Women = "icon_robe_woman";
  EXPECT_EQ(UICommonCfg::ItemCfgIconNameBySex(&row), "icon_robe_man") << "no role yet";
  CreateCurPlayerData().BodyType = 2;
  EXPECT_EQ(UICommonCfg::ItemCfgIconNameBySex(&row), "icon_robe_woman");
  // With the women's icon empty, body type 2 falls back to the men's icon, so a row that fills in
  // just one name still shows a picture.
  row.IconName_Women.clear();
  EXPECT_EQ(UICommonCfg::ItemCfgIconNameBySex(&row), "icon_robe_man");
  EXPECT_EQ(UICommonCfg::ItemCfgIconNameBySex(nullptr), "");
  DropCurPlayerData();
}

TEST(UICommonCfgTest, BossHpColoursRepeatEveryNine) {
  // Index 9 wraps round to index 0, and the next line shows that a negative index also yields a
  // definite colour.
  EXPECT_EQ(UICommonCfg::GetBosssHpImgSpriteColor(9), UICommonCfg::GetBosssHpImgSpriteColor(0));
  ExpectColor(UICommonCfg::GetBosssHpImgSpriteColor(-1), 243 / 255.0f, 220 / 255.0f, 136 / 255.0f, 1);
  ExpectColor(UICommonCfg::GetRedColor(), 0.85490197f, 0.22352941f, 0.25490198f, 1);
  ExpectColor(UICommonCfg::HpColors()[1], 1, 199 / 255.0f, 0, 1);
}

TEST(UITextFormatHelperTest, NamesCarryTheirServerWhereItDiffers) {
  EXPECT_EQ(UITextFormatHelper::SetPlayerNameFormat("Li", 0), "Li");
  EXPECT_EQ(UITextFormatHelper::SetPlayerNameFormat("Li", 7), "Li [S7]");
  // Clears any role before the next check, which expects an empty name when there is no current
  // player to compare servers with.
  DropCurPlayerData();
  EXPECT_EQ(UITextFormatHelper::SetChatPlayerNameFormat("Li", 8, 3), "");
  CreateCurPlayerData().WorldID = 7;
  // The role's own world is 7, so channel 3 leaves "Li" from world 7 bare and tags "Li" from world
  // 8. The global channel tags even the own world, and the world channel tags neither.
  EXPECT_EQ(UITextFormatHelper::SetChatPlayerNameFormat("Li", 7, UITextFormatHelper::kChatGlobal), "Li [S7]");
  EXPECT_EQ(UITextFormatHelper::SetChatPlayerNameFormat("Li", 7, 3), "Li");
  EXPECT_EQ(UITextFormatHelper::SetChatPlayerNameFormat("Li", 8, 3), "Li [S8]");
  EXPECT_EQ(UITextFormatHelper::SetChatPlayerNameFormat("Li", 8, UITextFormatHelper::kChatWorld), "Li");
  DropCurPlayerData();
}

class JumpTest : public testing::UITest {};

TEST_F(JumpTest, AJumpRaisesItsTargetWithTheSubParameterOrItsDefault) {
  std::vector<int32_t> pages;
  // A local struct cannot use the variables of the function around it, so it reaches the vector
  // through a pointer that must be set before the first jump.
  struct Listener : lumo::Tracked {
    std::vector<int32_t>* pages;
    void OnShow(RefineSuolPageTable page) { pages->push_back(static_cast<int32_t>(page)); }
  } listener;
  listener.pages = &pages;
  AddEventListener(IRefineSoulUI_Event::ShowRefineSoulUI, &listener, &Listener::OnShow);
  // Four jumps give pages 1, 1, 0, 1: target 1010 defaults to page 1 and 1009 to page 0. A
  // sub-parameter of 0 counts as none, so {1010, 0} still opens page 1, while {1009, 1} overrides
  // the default.
  UIJumpMsg::Instance().JumpUI({1010});
  UIJumpMsg::Instance().JumpUI({1010, 0});
  UIJumpMsg::Instance().JumpUI({1009});
  UIJumpMsg::Instance().JumpUI({1009, 1});
  UIJumpMsg::Instance().JumpUI({1013});  // no action
  // An empty jump raises nothing, and neither does 1013; otherwise the list below would hold more
  // than four pages.
  UIJumpMsg::Instance().JumpUI(std::vector<uint32_t>{});
  EXPECT_EQ(pages, (std::vector<int32_t>{1, 1, 0, 1}));
  EXPECT_FALSE(UIJumpMsg::Instance().HasAction(1013));
  RemoveEventListener(IRefineSoulUI_Event::ShowRefineSoulUI, &listener, &Listener::OnShow);
}

}  // namespace
}  // namespace LumoGame
