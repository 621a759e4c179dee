// The currency bar: which entries show, what a tap sends, the amount that changes after its gain effect, and
// the bar on screen.

#include <gtest/gtest.h>

#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ui/BuySTMAUI.h"
#include "GameLogic/commerce/shop/ui/QuickBuyUI.h"
#include "GameLogic/framework/commonui/currency/CurrencyDiplayBlockMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlockItemSTMA.h"
#include "GameLogic/framework/commonui/currency/CurrencyItem.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/homeroad/home/GuaJiDataMgr.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {
namespace {

using Type = TopDisplayItemType;

constexpr const char* kTemplates = R"(
template CurrencyHostUI +Canvas
  m_goTop at=top,0,-60 w=750 h=80
  col at=center,0,0 w=620 h=400 pad=32 +Image sprite=dialog_frame
    m_textTitle "Forge" h2 center color=gold
)";

class HostUI : public UIWindow {
 public:
  static constexpr const char* kName = "CurrencyHostUI";
};

struct ShopLog : lumo::Tracked {
  std::vector<std::string> sent;
  void Stma() { sent.push_back("stamina"); }
  void Gold() { sent.push_back("gold"); }
  void Jade() { sent.push_back("jade"); }
};

class CurrencyDisplayBlockTest : public testing::UITest {
 protected:
  CurrencyDisplayBlockTest() {
    AddTemplatesOnce(kTemplates, "CurrencyDisplayBlockTest");
    CurrencyDiplayBlockMgr::Instance().SetEffectPlayer([](uint32_t, int32_t) {});
    player = &CreateCurPlayerData();
    player->Gold = 500;
    host = mgr().ShowWindow<HostUI>();
    bar = host->CreateWidgetByType<CurrencyDisplayBlock>(&host->Require("m_goTop").GetTransform(), true);
    AddEventListener(IShopUI_Event::ShowBuySTMAUI, &shop, &ShopLog::Stma);
    AddEventListener(IShopUI_Event::ShowQuickBuyUIGold, &shop, &ShopLog::Gold);
    AddEventListener(IShopUI_Event::ShowQuickBuyUI, &shop, &ShopLog::Jade);
    driver.Step(2);
  }
  ~CurrencyDisplayBlockTest() override {
    DropCurPlayerData();
    CurrencyDiplayBlockMgr::Instance().SetEffectPlayer({});
  }
  // As the role's data does: the amount first, then the change event.
  void GoldTo(uint32_t value) {
    uint32_t old = player->Gold;
    player->Gold = value;
    actor().OnMainPlayerGoldChange(old, value);
  }
  void JadeTo(uint32_t value) {
    uint32_t old = player->Diamond();
    player->SetDiamond(value);
    actor().OnMainPlayerDiamondChange(old, value);
  }

  std::vector<Type> Shown() const {
    std::vector<Type> shown;
    for (int t = 1; t < static_cast<int>(Type::MAX); ++t) {
      if (bar->Item(static_cast<Type>(t))->gameObject()->ActiveSelf()) shown.push_back(static_cast<Type>(t));
    }
    return shown;
  }
  void Tap(Type type) { TapAt(driver.WindowPoint(*bar->Item(type)->gameObject())); }
  void CloseBuyWindows() {
    driver.Step(6);
    if (mgr().GetWindow<BuySTMAUI>()) closed.push_back("BuySTMAUI");
    if (mgr().GetWindow<QuickBuyUIGold>()) closed.push_back("QuickBuyUIGold");
    if (mgr().GetWindow<QuickBuyUI>()) closed.push_back("QuickBuyUI");
    mgr().CloseWindow<BuySTMAUI>();
    mgr().CloseWindow<QuickBuyUIGold>();
    mgr().CloseWindow<QuickBuyUI>();
    driver.Step();
  }
  std::vector<std::string> closed;
  std::string Gold() const { return bar->Item(Type::TOP_DIS_ITEM_TYPE_GOLD)->ValText()->GetText(); }
  static IActorLogicEvent& actor() { return *GameEvent::Get<IActorLogicEvent>(); }

  PlayerData* player = nullptr;
  HostUI* host = nullptr;
  CurrencyDisplayBlock* bar = nullptr;
  ShopLog shop;
};

TEST_F(CurrencyDisplayBlockTest, TheMaskPicksTheEntriesAndABarWithoutOneShowsTheFirstFour) {
  using enum TopDisplayItemType;
  EXPECT_EQ(Shown(), (std::vector<Type>{TOP_DIS_ITEM_TYPE_EXP, TOP_DIS_ITEM_TYPE_STMA, TOP_DIS_ITEM_TYPE_GOLD,
                                        TOP_DIS_ITEM_TYPE_DIAMOND}));
  bar->SetShowType(24);
  EXPECT_EQ(Shown(), (std::vector<Type>{TOP_DIS_ITEM_TYPE_GOLD, TOP_DIS_ITEM_TYPE_DIAMOND}));
  bar->SetShowType(784);
  EXPECT_EQ(Shown(), (std::vector<Type>{TOP_DIS_ITEM_TYPE_DIAMOND, TOP_DIS_ITEM_TYPE_QIYUAN_ZHENQI,
                                        TOP_DIS_ITEM_TYPE_QIHUN_ZHENQI}));
  bar->SetShowType(16384);
  EXPECT_EQ(Shown(), (std::vector<Type>{TOP_DIS_ITEM_TYPE_GREATADVENTURE}));
  EXPECT_EQ(bar->GetItemTsfByType(TOP_DIS_ITEM_TYPE_GOLD), bar->Item(TOP_DIS_ITEM_TYPE_GOLD)->transform());
  EXPECT_EQ(bar->GetItemTsfByType(MAX), nullptr);
}

TEST_F(CurrencyDisplayBlockTest, TapsOpenTheBuyWindowsUntilClicksAreBlocked) {
  using enum TopDisplayItemType;
  bar->SetShowType(30);
  driver.Step();
  for (Type type : {TOP_DIS_ITEM_TYPE_EXP, TOP_DIS_ITEM_TYPE_STMA, TOP_DIS_ITEM_TYPE_GOLD, TOP_DIS_ITEM_TYPE_DIAMOND}) {
    Tap(type);
    CloseBuyWindows();  // each buy window covers the bar; close it before the next tap
  }
  EXPECT_EQ(shop.sent, (std::vector<std::string>{"stamina", "gold", "jade"}));
  EXPECT_EQ(closed, (std::vector<std::string>{"BuySTMAUI", "QuickBuyUIGold", "QuickBuyUI"}));
  EXPECT_FALSE(bar->Item(TOP_DIS_ITEM_TYPE_EXP)->CanBuyMark()->ActiveSelf());
  EXPECT_TRUE(bar->Item(TOP_DIS_ITEM_TYPE_GOLD)->CanBuyMark()->ActiveSelf());
  EXPECT_FALSE(bar->Item(TOP_DIS_ITEM_TYPE_QIHUN)->CanBuyMark()->ActiveSelf());  // taps for a tip
  bar->NoClickCB();
  Tap(TOP_DIS_ITEM_TYPE_GOLD);
  EXPECT_EQ(shop.sent.size(), 3u);
}

TEST_F(CurrencyDisplayBlockTest, ALargeGainChangesTheNumberAfterItsEffectAndANewerGainRestartsTheWait) {
  EXPECT_EQ(Gold(), "500");  // the role's amount at creation
  GoldTo(900);               // below the first tier: at once
  EXPECT_EQ(Gold(), "900");
  GoldTo(5500);
  driver.Step(60);  // 1 s
  GoldTo(12000);
  driver.Step(40);  // 1.67 s after the first gain: its timer was cancelled
  EXPECT_EQ(Gold(), "900");
  driver.Step(60);
  EXPECT_EQ(Gold(), "12000");
  GoldTo(800);  // a loss: at once
  EXPECT_EQ(Gold(), "800");
}

// Gold and diamonds alike show in full up to 100,000 and in whole ten-thousands above it, which never reads as less
// than the role holds, nor as more when it holds exactly them.
TEST_F(CurrencyDisplayBlockTest, AnAmountAboveAHundredThousandReadsAsAtLeastItsTenThousands) {
  const std::pair<uint32_t, std::string> golds[] = {{100000, "100000"}, {218660, "210k+"}, {1013230, "1010k+"},
                                                    {8660, "8660"},     {200000, "200k"},  {1010000, "1010k"}};
  for (const auto& [gold, shown] : golds) {
    GoldTo(gold);
    driver.Step(100);  // past a gain's effect
    EXPECT_EQ(Gold(), shown) << gold;
  }
  JadeTo(218660);
  driver.Step(100);
  EXPECT_EQ(bar->Item(Type::TOP_DIS_ITEM_TYPE_DIAMOND)->ValText()->GetText(), "210k+");
}

// The idle reward's record, when the server sends it, refreshes the gold entry whose red dot it decides.
TEST_F(CurrencyDisplayBlockTest, NewIdleRewardDataRefreshesTheGoldEntry) {
  player->Gold = 700;  // changed without its event: the entry still shows the old amount
  EXPECT_EQ(Gold(), "500");
  GuaJiDataMgr::Instance().UpdateGuaJiData(net::CSGuaJiData{.IsOpen = 1});
  EXPECT_EQ(Gold(), "700");
  GuaJiDataMgr::Instance().OnRoleLogout();
}

TEST_F(CurrencyDisplayBlockTest, ClosingTheWindowStopsTheWaitingRefreshAndUncountsTheBar) {
  int32_t counted = CurrencyDiplayBlockMgr::Instance().BlockCount();
  JadeTo(900);
  EXPECT_TRUE(bar->HasPendingRefresh());
  mgr().CloseWindow<HostUI>();
  driver.Step(120);
  EXPECT_EQ(CurrencyDiplayBlockMgr::Instance().BlockCount(), counted - 1);
}

TEST_F(CurrencyDisplayBlockTest, StaminaShowsItsCapAndCountsDownToTheNextPoint) {
  using enum TopDisplayItemType;
  TimeUtil::SetServerTime(1'800'000'000, 0);
  player->SetLevel(2);
  player->Stma = 40;
  player->LastAddStmaTime = 1'800'000'000 - 10;  // a point every 30 s: the next one in 20 s
  actor().OnMainPlayerSTMAChange();
  auto* stma = dynamic_cast<CurrencyDisplayBlockItemSTMA*>(bar->Item(TOP_DIS_ITEM_TYPE_STMA));
  ASSERT_NE(stma, nullptr);
  EXPECT_EQ(stma->ValText()->GetText(), "40/110");
  EXPECT_TRUE(stma->IsCounting());
  EXPECT_EQ(stma->TimeText()->GetText(), "00:00:20");
  EXPECT_EQ(CurrencyDisplayBlock::MaxStma(30), 170u);  // every level of the sample roles has its row
  EXPECT_EQ(CurrencyDisplayBlock::MaxStma(51), 210u);  // no row for 51: the row of level 50
  EXPECT_EQ(CurrencyDisplayBlock::MaxStma(52), 20u);   // none for 52 or 51
  player->Stma = 110;                                  // full: the count-down stops and clears
  actor().OnMainPlayerSTMAChange();
  EXPECT_FALSE(stma->IsCounting());
  EXPECT_EQ(stma->TimeText()->GetText(), "");
  actor().OnMainPlayerLevelChange();
  EXPECT_EQ(bar->Item(TOP_DIS_ITEM_TYPE_EXP)->IconText()->GetText(), "2");
  player->SetLevel(4);  // a new level raises the cap at once, as every other bar shows it
  actor().OnMainPlayerLevelChange();
  EXPECT_EQ(stma->ValText()->GetText(), "110/116");
}

TEST_F(CurrencyDisplayBlockTest, FeatureCurrenciesShowTheRoleAndACostTurnsRedWhenShort) {
  using enum TopDisplayItemType;
  bar->SetShowType(784 | 32);
  uint32_t old = player->QiHun;
  player->QiHun = 123456;
  actor().OnMainPlayerQiHunChange(old, player->QiHun);
  EXPECT_EQ(bar->Item(TOP_DIS_ITEM_TYPE_QIHUN)->ValText()->GetText(), "120k+");
  Tap(TOP_DIS_ITEM_TYPE_QIHUN);  // asks for the tip of its currency's item; no buy window
  EXPECT_TRUE(shop.sent.empty());

  auto* cost = host->CreateWidgetByType<CurrencyItem>(&host->Require("m_goTop").GetTransform(), true);
  player->Gold = 3;
  cost->Init(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_GOLD), 5);
  EXPECT_EQ(cost->Text()->GetText(), "X5");
  EXPECT_EQ(cost->Text()->GetColor(), UICommonCfg::ParseColor(CurrencyItem::kShortColor));
  cost->Init(static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_GOLD), 2);
  EXPECT_EQ(cost->Text()->GetColor(), engine::Color(1, 1, 1, 1));
}

TEST_F(CurrencyDisplayBlockTest, TheProgressBarIsAShareOfItsFullWidth) {
  CurrencyDisplayBlockItem* exp = bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_EXP);
  auto width = [&] { return exp->ProgressImage()->GetNode().GetComponent<engine::ui::RectTransform>()->SizeDelta().x; };
  float full = width();
  const std::pair<float, float> cases[] = {{1, 4}, {5, 4}, {-1, 4}, {3, 0}};
  const float shares[] = {0.25f, 1, 0, 0};
  for (size_t i = 0; i < std::size(cases); ++i) {
    exp->SetProgress(cases[i].first, cases[i].second);
    EXPECT_FLOAT_EQ(width(), shares[i] * full) << i;
  }
  exp->SetProgress(3, 4);
  bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_STMA)->SetProgress(1, 2);
  exp->SetIconText("32");
  bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_STMA)->SetVal("60/120");
  GoldTo(880);
  JadeTo(45);
  bar->Item(TopDisplayItemType::TOP_DIS_ITEM_TYPE_GOLD)->ShowRedNode(true);
  driver.Step(3);
  driver.Screenshot("currency_bar");
}

}  // namespace
}  // namespace LumoGame
