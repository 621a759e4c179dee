/*
 * Sells stamina in a window with two layouts: a single purchase panel, or a list of two offers in
 * which a video stands beside the purchase. OnCreate picks the layout once, and the refresh
 * methods then fill it, again whenever the purchase count or the advertisement data changes. The
 * panel and the list item share the static LeftPurchases and TryBuy and the helper ShowPrice, so
 * both show the same price and buy in the same way. A purchase goes out through ShopNetMsgMgr, and
 * the new count comes back as an event.
 */
#include "GameLogic/commerce/shop/ui/BuySTMAUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

using ResDef::FuncIdDef;

constexpr int32_t kStamina = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_STMA);
constexpr int32_t kDiamond = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND);

int32_t Param(FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

// The price of the next purchase, or null.
const ResDef::LadderPriceConfig* NextPrice() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return nullptr;
  // The ladder is asked for the step after those bought today: with 2 purchases made, it looks up
  // step 3.
  return LadderPriceCfgMgr::Instance().GetLadderPriceCfg(Param(FuncIdDef::BuyStmaPrice), player->DailyBuyStmaCount + 1);
}

std::string Amount(int32_t value) { return lumo::Format("x{0}", value); }

// Draws the price of the next purchase. Without one it falls back to the diamond icon and "x0", so
// the button never keeps an outdated price.
void ShowPrice(engine::ui::Image& icon, engine::ui::Text& cost) {
  const ResDef::LadderPriceConfig* price = NextPrice();
  UICommonCfg::SetSprite(icon, UICommonCfg::GetCurrencyIconName(price ? price->CurrencyType : kDiamond));
  cost.SetText(Amount(price ? price->CurrencyNum : 0));
}

}  // namespace

int32_t BuySTMAUI::LeftPurchases() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return 0;
  // With a limit of 10 and 4 bought this gives 6. A count above the limit, say 12, would give -2
  // and is raised to 0.
  return std::max(Param(FuncIdDef::DailyBuyStmaMaxCount) - player->DailyBuyStmaCount, 0);
}

// Returns true as soon as the request is sent, not when the server has agreed. A missing price row
// ends it quietly; the test for it must stay first, because the currency check reads the row.
bool BuySTMAUI::TryBuy() {
  const ResDef::LadderPriceConfig* price = NextPrice();
  if (price == nullptr || !ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(price->CurrencyType),
                                                            static_cast<uint32_t>(price->CurrencyNum), true)) {
    return false;
  }
  ShopNetMsgMgr::Instance().BuyStmaReq();
  return true;
}

void BuySTMAUI::ScriptGenerator() {
  OnClick("m_btnClose", &BuySTMAUI::Close);
  Bind(m_goNomal, "m_goNomal");
  Bind(m_imgSTMA, "m_goNomal/m_imgSTMA");
  Bind(m_textSTMANum, "m_goNomal/m_textSTMANum");
  Bind(m_textLeftTime, "m_goNomal/m_textLeftTime");
  Bind(m_imgCostType, "m_goNomal/m_btnBuy/m_rectLayout/m_imgCostType");
  Bind(m_textCost, "m_goNomal/m_btnBuy/m_rectLayout/m_textCost");
  OnClick("m_goNomal/m_btnBuy", &BuySTMAUI::OnClickBuy);
  Bind(m_goAD, "m_goAD");
  Bind(m_itemTemp, "m_goAD/m_itemTemp");
  Bind(m_tfContent, "m_tfContent");
}

// A new purchase count redraws the panel and, through RefreshLeftTime, the list as well. New
// advertisement data concerns only the list.
void BuySTMAUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerBuyStmaCntChange, &BuySTMAUI::RefreshLeftTime);
  AddUIEvent(IADLogic_Event::OnADDataChange, &BuySTMAUI::RefreshAdList);
}

void BuySTMAUI::OnCreate() {
  // The template serves only as the source for the list's items and must not appear as an offer
  // itself.
  m_itemTemp->SetActive(false);
  // Once advertisements run here, the list stays even when the day's are used up: the video offer greys instead.
  m_showAd = AdDataMgr::Instance().CanShowAd(AdType::AD_TYPE_STMA);
  // Exactly one layout is active. The choice is not made again while the window is open, so later
  // refreshes rely on m_showAd staying as it is.
  m_goNomal->SetActive(!m_showAd);
  m_goAD->SetActive(m_showAd);
  if (m_showAd) {
    RefreshAdList();
  } else {
    RefreshNormal();
  }
}

void BuySTMAUI::RefreshNormal() {
  m_textSTMANum->SetText(Amount(Param(FuncIdDef::BuyStmaNum)));
  UICommonCfg::SetSprite(*m_imgSTMA, UICommonCfg::GetCurrencyIconName(kStamina));
  RefreshLeftTime();
}

void BuySTMAUI::RefreshLeftTime() {
  // Without player data the old number stays, since LeftPurchases would return 0 and look like a
  // used-up day.
  if (CurPlayerData() != nullptr) m_textLeftTime->SetText(std::to_string(LeftPurchases()));
  ShowPrice(*m_imgCostType, *m_textCost);
  // Does nothing in the single-panel layout, as RefreshAdList leaves at once when m_showAd is
  // false.
  RefreshAdList();
}

void BuySTMAUI::RefreshAdList() {
  if (!m_showAd) return;
  // Brings the list to two items made from the template. The fixed indexes 0 and 1 below depend on
  // this call coming first.
  AdjustIconNum(m_listItems, 2, &m_tfContent->GetTransform(), m_itemTemp);
  m_listItems[0]->SetValue(BuySTMAUIItemType::AD);
  m_listItems[1]->SetValue(BuySTMAUIItemType::Nomal);
}

void BuySTMAUI::OnClickBuy() {
  // The window closes once the request is out and does not wait for the answer. When the price
  // cannot be paid it stays open.
  if (TryBuy()) Close();
}

void BuySTMAUIItem::ScriptGenerator() {
  Bind(m_imgSTMA, "m_imgSTMA");
  Bind(m_textSTMANum, "m_textSTMANum");
  Bind(m_textLeftTime, "m_textLeftTime");
  Bind(m_textTitleName, "TopTitleGo/m_textTitleName");
  Bind(m_imgBuy, "m_btnBuy");
  Bind(m_imgCostType, "m_btnBuy/m_rectLayout/m_imgCostType");
  Bind(m_textCost, "m_btnBuy/m_rectLayout/m_textCost");
  OnClick("m_btnBuy", &BuySTMAUIItem::OnClickBuy);
}

// Fills one item as either offer. The purchase branch returns early; the rest of the method serves
// the video.
void BuySTMAUIItem::SetValue(BuySTMAUIItemType type) {
  m_itemType = type;
  UICommonCfg::SetSprite(*m_imgSTMA, UICommonCfg::GetCurrencyIconName(kStamina));
  m_textTitleName->SetText(UICommonCfg::GetCurrencyName(kStamina));
  if (type == BuySTMAUIItemType::Nomal) {
    m_textSTMANum->SetText(Amount(Param(FuncIdDef::BuyStmaNum)));
    if (CurPlayerData() != nullptr) m_textLeftTime->SetText(std::to_string(BuySTMAUI::LeftPurchases()));
    ShowPrice(*m_imgCostType, *m_textCost);
    UICommonCfg::SetSprite(*m_imgBuy, UICommonCfg::GetConfirmUIBtnIcon(ConfirmUIBtnIconType::Orange));
    UISpriteHelper::SetGray(*m_imgBuy, false);
    return;
  }
  // A configuration that went away leaves the video offer as it was.
  const net::CSAdConfigEntry* cfg = AdDataMgr::Instance().GetAdConfigDataEntry(AdType::AD_TYPE_STMA);
  if (cfg == nullptr) return;
  const net::CSAdTypeDataEntry* data = AdDataMgr::Instance().GetAdData(AdType::AD_TYPE_STMA);
  m_textSTMANum->SetText(Amount(cfg->BootyParam[1]));
  // With 5 videos a day and 3 watched this shows 2. Without a data entry nothing counts as watched
  // and it shows 5, and the result never drops below 0.
  m_textLeftTime->SetText(std::to_string(std::max(cfg->DailyMaxWatchNum - (data ? data->DailyWatchNum : 0), 0)));
  m_textCost->SetText(G::R(ResDef::TextDefine::ID_LABEL_AD_FREE));
  UICommonCfg::SetSprite(*m_imgCostType, "hw_bk_bf");
  // The button's look follows GetADRemainCnt, the same test that OnClickBuy makes, and not the
  // number computed above.
  const bool spent = AdDataMgr::Instance().GetADRemainCnt(AdType::AD_TYPE_STMA) < 1;
  UICommonCfg::SetSprite(*m_imgBuy, spent ? "Com_btn_001" : "yy_btn_001");
  UISpriteHelper::SetGray(*m_imgBuy, spent);
  UISpriteHelper::SetGray(*m_imgCostType, spent);
}

void BuySTMAUIItem::OnClickBuy() {
  if (m_itemType == BuySTMAUIItemType::AD) {
    // Repeats the test behind the grey look, so a click with no videos left starts nothing.
    if (AdDataMgr::Instance().GetADRemainCnt(AdType::AD_TYPE_STMA) < 1) return;
    AdDataMgr::Instance().ShowAd(AdType::AD_TYPE_STMA, R"({"Extra":"2"})", false);
    return;
  }
  // The result is ignored: unlike the panel's button, this one leaves the window open, and the
  // count event then redraws the list.
  BuySTMAUI::TryBuy();
}

}  // namespace LumoGame
