// The martial hall's windows on sample data: the rivals' refresh waits out its cool-down, the exchange keeps its own
// shop's list and copes with free goods, the podium draws a wing for a player without one while the ranking
// keeps what the server sent, and the player's own line-up wears a wing only while the player does.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <string>

#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/commerce/shop/ui/MenPaiExchangeUI.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/framework/uimodel/UIActorModel.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/martial/wuguan/battle/WuGuanBattleResultUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanExchangeUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanLineupUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanMainUI.h"
#include "GameLogic/martial/wuguan/ui/WuGuanRecordUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameProto/net/Shop.h"
#include "Support/Utf8.h"
#include "WuGuanSamples.h"

namespace LumoGame {
namespace {

constexpr int32_t kLadderShop = 15;
constexpr int32_t kLadderBoard = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN);

net::CSQueryExchangeShopRes ShopPage(uint8_t type, std::vector<net::CSExchangeShopItemData> goods) {
  net::CSQueryExchangeShopRes page{.Type = type};
  page.ExchangeShopData.AllItemData.ExchangeShopItemData = std::move(goods);
  return page;
}

class WuGuanWindowsTest : public testing::UITest {
 protected:
  WuGuanWindowsTest() { CreateCurPlayerData(); }
  ~WuGuanWindowsTest() override { DropCurPlayerData(); }

  WuGuanExchangeUI* OpenExchange() {
    WuGuanExchangeUI* window = mgr().ShowWindow<WuGuanExchangeUI>();
    window->Init(kLadderShop);
    driver.Step(2);
    return window;
  }
};

// Parameter 5 is 10 seconds: a refresh 9 seconds after the last is refused, 11 seconds after it is allowed (the
// server clock may read a second on while the window opens).
TEST_F(WuGuanWindowsTest, TheRivalsRefreshWaitsMoreThanItsCoolDownAcrossOpenings) {
  TimeUtil::SetServerTime(static_cast<uint64_t>(std::time(nullptr)), 0);
  testing::FillWuGuanSamples();
  for (const auto& [ago, allowed] : {std::pair{9, false}, std::pair{11, true}}) {
    const int32_t now = TimeUtil::GetServerSeconds();
    auto& save = ClientSaveData::Instance().GetSaveData<WuGuanSaveData>();
    save.LastWuGuanRefreshMatchBtnTime = now - ago;
    save.Save();
    WuGuanChallengeUI* window = mgr().ShowWindow<WuGuanChallengeUI>();
    window->RefreshUI();
    driver.Step(2);
    EXPECT_EQ(window->CheckRefreshBtn(), allowed) << ago << " seconds after the last refresh";
    const engine::Node* coolDown = window->gameObject()->FindByName("m_textCoolTime");
    ASSERT_NE(coolDown, nullptr);
    EXPECT_EQ(coolDown->ActiveInHierarchy(), !allowed) << "the cool-down shows while the refresh waits";
    mgr().CloseWindow<WuGuanChallengeUI>();
    driver.Step(2);
  }
}

// Each rival's portrait stands centred on its row's head anchor, when the list first fills and again after a
// refresh fills the same rows anew.
TEST_F(WuGuanWindowsTest, EveryRivalsPortraitStaysOnItsAnchorWhenTheListIsRefreshed) {
  testing::FillWuGuanSamples();
  WuGuanChallengeUI* window = mgr().ShowWindow<WuGuanChallengeUI>();
  window->RefreshUI();
  driver.Step(2);
  const engine::Node& rows = window->Require("panel/scroll/m_tfItemRoot");
  ASSERT_GT(rows.ChildCount(), 1u);
  for (const char* when : {"first filled", "refreshed"}) {
    for (size_t i = 0; i < rows.ChildCount(); ++i) {
      engine::Node* anchor = rows.Child(i)->FindByName("m_tfHead");
      ASSERT_NE(anchor, nullptr);
      ASSERT_EQ(anchor->ChildCount(), 1u) << "one portrait a row";
      const engine::Rect place = engine::ui::RectTransform::Of(*anchor).WorldRect();
      const engine::Rect head = engine::ui::RectTransform::Of(*anchor->Child(0)).WorldRect();
      EXPECT_NEAR(head.x + head.w / 2, place.x + place.w / 2, 1.0f) << "row " << i << ", " << when;
      EXPECT_NEAR(head.y + head.h / 2, place.y + place.h / 2, 1.0f) << "row " << i << ", " << when;
    }
    window->RefreshUI();
    driver.Step(2);
  }
}

TEST_F(WuGuanWindowsTest, TheExchangeListsOnlyItsOwnShopAndOffersFreeGoodsUpToTheirLimit) {
  WuGuanExchangeUI* window = OpenExchange();
  window->OnExchangeShopChange(ShopPage(kLadderShop, {{.ExchangeShopItemNO = 1,
                                                       .ItemID = 6102,
                                                       .ItemCnt = 1,
                                                       .CurrencyType = 21,
                                                       .CurrencyCount = 20,
                                                       .BuyLimitCnt = 5},
                                                      {.ExchangeShopItemNO = 2,
                                                       .ItemID = 6104,
                                                       .ItemCnt = 1,
                                                       .CurrencyType = 21,
                                                       .CurrencyCount = 0,
                                                       .BuyLimitCnt = 4}}));
  driver.Step(2);
  ASSERT_EQ(window->Items().size(), 2u);

  // The grotto's shop answers while the hall's window is open: the hall's goods stay.
  window->OnExchangeShopChange(ShopPage(16, {{.ExchangeShopItemNO = 9,
                                              .ItemID = 6102,
                                              .ItemCnt = 1,
                                              .CurrencyType = 22,
                                              .CurrencyCount = 5,
                                              .BuyLimitCnt = 1}}));
  driver.Step(2);
  EXPECT_EQ(window->Items().size(), 2u);

  // Goods at no price are bounded by their purchases left alone.
  window->Items().at(1)->OnClickExchangeBtn();
  driver.Step(3);
  EXPECT_NE(mgr().GetWindow<ShopBuyNewGoodsUI>(), nullptr) << "four left: the count window offers them";
}

// Until the ranking answers, the podium's places show their badges and nothing else: no place reads the first rank
// and no power, as all ten did for a moment after every ladder battle; then each place reads its own entry.
TEST_F(WuGuanWindowsTest, ThePodiumReadsNoRankOrPowerBeforeTheRankingAnswers) {
  testing::FillWuGuanSamples();
  WuGuanMainUI* window = mgr().ShowWindow<WuGuanMainUI>();
  driver.Step(2);
  ASSERT_EQ(window->Players().size(), 10u);
  for (const WuGuanMainUIPlayerItem* place : window->Players()) {
    for (const char* text : {"m_textName", "m_textRank", "m_textFight"})
      EXPECT_TRUE(testing::ShownTexts(*place->gameObject(), text).empty()) << text << " shows before the ranking";
  }
  driver.Screenshot("wuguan-podium-waiting");
  testing::FillWuGuanBoard();
  window->RefreshTopPlayerData(kLadderBoard);
  driver.Step(2);
  const std::vector<engine::ui::Text*> rank = testing::ShownTexts(*window->Players()[2]->gameObject(), "m_textRank");
  ASSERT_EQ(rank.size(), 1u);
  EXPECT_EQ(rank.front()->GetText(), "3");
  const std::vector<engine::ui::Text*> name = testing::ShownTexts(*window->Players()[2]->gameObject(), "m_textName");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name.front()->GetText(), "Red Pine");
}

TEST_F(WuGuanWindowsTest, ThePodiumDrawsAPlayersWingWithoutWritingItIntoTheRanking) {
  testing::FillWuGuanSamples();
  mgr().ShowWindow<WuGuanMainUI>();
  testing::FillWuGuanBoard();
  driver.Step(2);
  mgr().GetWindow<WuGuanMainUI>()->RefreshTopPlayerData(kLadderBoard);
  driver.Step(2);
  const PlayerRankDataMgr::RankListPtr list = PlayerRankDataMgr::Instance().GetCurTypeRankList(kLadderBoard);
  ASSERT_TRUE(list && list->size() >= 3);
  EXPECT_EQ((*list)[2].BaseData.RoleName, "Red Pine");
  EXPECT_EQ((*list)[2].BaseData.WingID, 0) << "the ranking keeps the entry as the server sent it";
}

// A new role holds the first stage's wing skin without wearing it: her own line-up shows her without wings, as the
// role page does, and with them once she wears them.
TEST_F(WuGuanWindowsTest, TheOwnLineUpShowsTheWingOnlyWhileItIsWorn) {
  testing::FillWuGuanSamples();
  constexpr uint32_t kDownWings = 821;
  CurPlayerData()->UpdateWingFashionID(kDownWings);
  net::CSRoleBaseShowData self{.RoleID = CurPlayerData()->roleid, .RoleName = "Lin Feng", .FightVal = 2565};
  WuGuanInfoData own;
  own.RefreshData(&self, 20, false, false);
  for (const bool worn : {false, true}) {
    WingDataMgr::Instance().HandWingIsEquip({.IsEquip = static_cast<uint8_t>(worn ? 1 : 0)});
    WuGuanLineupUI* window = mgr().ShowWindow<WuGuanLineupUI>();
    window->Init(own);
    driver.Step(3);
    ASSERT_NE(window->ModelWidget(), nullptr);
    EXPECT_EQ(window->ModelWidget()->UIActor()->Display()->DisplayInfo().Source().m_wingID, worn ? kDownWings : 0u)
        << (worn ? "worn" : "not worn");
    mgr().CloseWindow<WuGuanLineupUI>();
    driver.Step(2);
  }
  WingDataMgr::Instance().HandWingIsEquip({.IsEquip = 0});
}

engine::Rect RectOf(const UIWindow& window, std::string_view path) {
  return engine::ui::RectTransform::Of(window.Require(path)).WorldRect();
}

// The idle income's draw button sits inside its panel, clear of the rate, the bar and the panel's own button.
TEST_F(WuGuanWindowsTest, TheIncomesDrawButtonStandsInsideItsPanelClearOfItsNeighbours) {
  testing::FillWuGuanSamples();
  WuGuanMainUI* window = mgr().ShowWindow<WuGuanMainUI>();
  driver.Step(2);
  constexpr std::string_view kHang = "m_rectContainer/hang";
  const engine::Rect panel = RectOf(*window, kHang);
  const engine::Rect draw = RectOf(*window, "m_rectContainer/hang/m_goIconTipNode/m_btnIconTip");
  EXPECT_TRUE(panel.Contains(draw.Min()) && panel.Contains(draw.Max())) << "the draw button inside the panel";
  for (std::string_view part : {"m_textHangSpeed", "bar", "m_btnHangUp"})
    EXPECT_FALSE(testing::RectsOverlap(draw, RectOf(*window, std::string(kHang) + "/" + std::string(part)))) << part;
}

// Last season's champions open over the hall: their shade keeps the hall's rank boxes from showing through.
TEST_F(WuGuanWindowsTest, TheChampionsShadeTheHallUnderThem) {
  WuGuanTopShowUI* window = mgr().ShowWindow<WuGuanTopShowUI>();
  driver.Step(2);
  ASSERT_NE(window, nullptr);
  engine::Node& shade = window->Require("shade");
  EXPECT_GE(shade.GetComponent<engine::ui::Image>()->GetColor().a, 0.8f);
  const engine::Rect screen = engine::ui::RectTransform::Of(*window->gameObject()).WorldRect();
  const engine::Rect covered = engine::ui::RectTransform::Of(shade).WorldRect();
  EXPECT_TRUE(covered.Contains(screen.Min()) && covered.Contains(screen.Max()));
}

// Each champion's plate holds its name with a margin: the sample "Hall guardian" once ran to the plate's very edge.
TEST_F(WuGuanWindowsTest, EachChampionsNameStandsInsideItsPlateWithAMargin) {
  testing::FillWuGuanSamples();
  WuGuanTopShowUI* window = mgr().ShowWindow<WuGuanTopShowUI>();
  driver.Step(10);
  ASSERT_NE(window, nullptr);
  driver.Screenshot("wuguan-top-three-plates");
  constexpr float kMargin = 8;
  int names = 0;
  for (const char* place : {"podium/first/plate", "podium/second/plate", "podium/third/plate"}) {
    engine::Node& plate = window->Require(place);
    if (!plate.ActiveInHierarchy()) continue;
    const auto* name = window->Require(std::string(place) + "/m_textName").GetComponent<engine::ui::Text>();
    const engine::Rect card = engine::ui::RectTransform::Of(window->Require(std::string(place) + "/bkg")).WorldRect();
    ASSERT_EQ(name->Layout().lines.size(), 1u) << name->GetText();
    const float right = testing::DrawnSpan(*name).second;
    EXPECT_LE(right, card.x + card.w - kMargin)
        << name->GetText() << " ends " << card.x + card.w - right << " before its plate's edge";
    ++names;
  }
  EXPECT_EQ(names, 3);
}

// The longest names a role may take (twelve wide letters, or six wide signs).
constexpr std::array<const char*, 2> kLongestNames{"WWWWWWWWWWWW", "龍虎風雲劍俠"};

// Every shown name under a window's node that holds one of the longest names: whole on one line inside its box.
// Answers how many it found.
int ExpectTheLongestNamesWhole(const engine::Node& root, const char* where) {
  int found = 0;
  for (const engine::ui::Text* text : testing::ShownTexts(root, "m_textName")) {
    const std::string& shown = text->GetText();
    if (std::ranges::none_of(kLongestNames, [&](const char* name) { return shown.find(name) != std::string::npos; }))
      continue;
    ++found;
    EXPECT_EQ(text->Layout().lines.size(), 1u) << where << ": " << shown << " breaks into lines";
    EXPECT_EQ(text->Layout().glyphs.size(), lumo::utf8::Length(shown)) << where << ": " << shown << " is cut";
    EXPECT_TRUE(testing::TextFitsItsRect(*text))
        << where << ": " << shown << " at size " << text->Layout().fontSize << " runs past its box";
  }
  return found;
}

// Other players under the longest names, of another world, among the rivals, in the records, on the podium and
// among last season's three: each name shows whole.
TEST_F(WuGuanWindowsTest, TheLongestNamesOfOtherPlayersShowWholeInEveryHallList) {
  testing::FillWuGuanSamples();
  WuGuanDataMgr& data = WuGuanDataMgr::Instance();
  auto player = [](size_t i, uint32_t fight) {
    net::CSRoleBaseShowData show = testing::WuGuanPlayer(90410 + i, kLongestNames[i], fight, 5001);
    show.WorldID = 2;
    return show;
  };
  net::CSWuGuanGetMatchListRes rivals;
  for (size_t i = 0; i < kLongestNames.size(); ++i)
    rivals.MatchList.push_back({.ShowData = player(i, 7400), .Rank = static_cast<int32_t>(8 + i)});
  data.UpdateWuGuanMatchPlayerData(rivals);
  WuGuanChallengeUI* challenge = mgr().ShowWindow<WuGuanChallengeUI>();
  challenge->RefreshUI();
  driver.Step(2);
  EXPECT_EQ(ExpectTheLongestNamesWhole(*challenge->gameObject(), "rivals"), 2);
  challenge->Close();

  auto* records = mgr().ShowWindow<WuGuanRecordUI>();
  std::vector<net::CSBattleRecordEntry> battles = testing::WuGuanRecords(static_cast<uint32_t>(std::time(nullptr)));
  for (size_t i = 0; i < kLongestNames.size(); ++i) battles[i].RoleBaseData = player(i, 7400);
  records->UpDateWuGuanRecordData(battles);
  driver.Step(2);
  EXPECT_EQ(ExpectTheLongestNamesWhole(*records->gameObject(), "records"), 2);
  driver.Screenshot("wuguan-records-longest-names");
  records->Close();

  net::CSWuGuanLastTopThreeRes top;
  for (size_t i = 0; i < kLongestNames.size(); ++i)
    top.LastTopList.push_back({.ShowData = player(i, 19000), .IsRobot = 0, .Rank = static_cast<int32_t>(i + 1)});
  data.UpdataWuGuanLastTopThreeData(top);
  WuGuanTopShowUI* champions = mgr().ShowWindow<WuGuanTopShowUI>();
  driver.Step(10);
  EXPECT_EQ(ExpectTheLongestNamesWhole(*champions->gameObject(), "last season"), 2);
  champions->Close();

  WuGuanMainUI* main = mgr().ShowWindow<WuGuanMainUI>();
  net::CSGetPlayerRankRes board;
  board.RankTypeID = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN);
  for (size_t i = 0; i < kLongestNames.size(); ++i)
    board.RankList.push_back({.BaseData = player(i, 19000), .SpecParam = {static_cast<int32_t>(i + 1)}});
  PlayerRankDataMgr::Instance().UpdateRankInfo(board);
  main->RefreshTopPlayerData(kLadderBoard);
  driver.Step(2);
  EXPECT_EQ(ExpectTheLongestNamesWhole(*main->gameObject(), "podium"), 2);
  driver.Screenshot("wuguan-podium-longest-names");
}

// The result's rank row: a win on a higher place shows the old place, the arrow and the new one; a win that takes
// no place (a rival below, or one that lost its place to another challenger during the battle, which the server
// reports as place 0) shows the old place alone and why it holds; a loss shows the loss tips whatever the places.
TEST_F(WuGuanWindowsTest, TheResultShowsARankGainOnlyForAWinOnAHigherPlace) {
  struct Case {
    uint8_t win;
    int32_t rank, rivalRank;
    const char* oldRank;
    bool gain, winTips, loseTips;
  };
  testing::FillWuGuanSamples();
  CurPlayerData()->roleid = 90001;
  for (const Case& c : {Case{1, 12, 8, "12", true, false, false}, Case{1, 0, 20, "Unranked", true, false, false},
                        Case{1, 0, 0, "Unranked", false, true, false}, Case{1, 5, 7, "5", false, true, false},
                        Case{0, 12, 8, "12", false, false, true}}) {
    net::CSFinLevelRes res = testing::WuGuanResult(90001);
    res.IsWin = c.win;
    res.WuGuanResult = {.Rank = c.rank, .RivalRank = c.rivalRank};
    WuGuanBattleResultUI* window = mgr().ShowWindow<WuGuanBattleResultUI>();
    window->InitUI(res);
    driver.Step(2);
    const std::string what = std::to_string(c.win) + " " + std::to_string(c.rank) + " " + std::to_string(c.rivalRank);
    EXPECT_EQ(window->Require("info/m_goWinInfo/m_textOldRank").GetComponent<engine::ui::Text>()->GetText(), c.oldRank)
        << what;
    for (const char* part : {"info/m_goWinInfo/m_goArrow", "info/m_goWinInfo/m_textNewRank"})
      EXPECT_EQ(window->Require(part).ActiveInHierarchy(), c.gain) << part << ", " << what;
    EXPECT_EQ(window->Require("info/m_goWinTips").ActiveInHierarchy(), c.winTips) << what;
    EXPECT_EQ(window->Require("info/m_goLoseTips").ActiveInHierarchy(), c.loseTips) << what;
    mgr().CloseWindow<WuGuanBattleResultUI>();
    driver.Step(2);
  }
}

}  // namespace
}  // namespace LumoGame
