/*
 * Draws the gift tiers with price, discount and purchases left, and carries a tap through to the
 * right kind of purchase. InitPanel sorts the manager's tier list, lets m_rowOrder arrange it and
 * fills the rows, each of which keeps a copy of its tier. A tap passes the checks in OnClickGetBtn
 * and then either plays an advertisement or goes straight to BuyGoods; after an advertisement,
 * OnAdWatchNotify calls BuyGoods for the matching tier. BuyGoods picks the request by BuyType, and
 * the page is filled again when the gift update event arrives.
 */
#include "GameLogic/activities/holiday/pages/HolidayLevelLimitGiftUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActNetMgr.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IHolidayActUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kFuncHolidayAct = 336;
// These are the values of BuyType that the page handles. With another value SetCost shows neither
// a price nor the free mark, and BuyGoods sends nothing.
constexpr uint32_t kBuyFree = 0;
constexpr uint32_t kBuyCurrency = 1;
constexpr uint32_t kBuyCharge = 2;

// The advertisement's extra text: its type and the tier it pays for.
std::string HolidayAdExtra(uint32_t dangWei) {
  ZJsonData extra;
  // The type is written as a string and the tier as a number; keep the two forms apart when
  // changing the text.
  extra.AddDictData("Extra", std::to_string(static_cast<int32_t>(AdType::AD_TYPE_ACTIVITY)));
  extra.AddDictData("Param1", static_cast<int32_t>(dangWei));
  return ZJson::Serialize(extra).value_or("");
}

// The coupon's item id is read from the parameter configuration at each call, not kept.
uint32_t HolidayCouponItem() {
  return static_cast<uint32_t>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::CouponItemID)));
}

}  // namespace

// ---- HolidayLevelLimitGiftUIItem ----

void HolidayLevelLimitGiftUIItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_goCostItem, "BtnNode/m_btnGet/m_goCostItem");
  Bind(m_imgCostType, "BtnNode/m_btnGet/m_goCostItem/m_imgCostType");
  Bind(m_textCostValue, "BtnNode/m_btnGet/m_goCostItem/m_textCostValue");
  Bind(m_goFreeItem, "BtnNode/m_btnGet/m_goFreeItem");
  Bind(m_tfRedNode, "BtnNode/m_btnGet/m_tfRedNode");
  Bind(m_textProgress, "BtnNode/m_btnGet/m_textProgress");
  Bind(m_imgZheKou, "m_imgZheKou");
  Bind(m_goCurrencyZheKou, "m_imgZheKou/m_goCurrencyZheKou");
  Bind(m_textCurrencyZheKou, "m_imgZheKou/m_goCurrencyZheKou/m_textCurrencyZheKou");
  Bind(m_goChargeZheKou, "m_imgZheKou/m_goChargeZheKou");
  Bind(m_textChargeZheKou, "m_imgZheKou/m_goChargeZheKou/m_textChargeZheKou");
  Bind(m_tfAwardNode, "ScrollView/Viewport/m_tfAwardNode");
  Bind(m_itemReward, "ScrollView/Viewport/m_tfAwardNode/m_itemReward");
  // Template for the reward icons; FillList in SetValue builds them from it.
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnGet", &HolidayLevelLimitGiftUIItem::OnClickGetBtn);
}

void HolidayLevelLimitGiftUIItem::BindMemberProperty() {
  constexpr int32_t kRedPointEffect = 8;
  // The effect hangs under m_tfRedNode, so it appears and vanishes with that node when
  // CheckRedPoint switches it.
  UIEffectGo* effect = UIEffectHelper::CreateUIEffectGoById(kRedPointEffect, &m_tfRedNode->GetTransform());
  // Only a live effect is handed to the widget; if creation gave none, the row works without it.
  if (UIEffectHelper::IsAlive(effect)) AddUIEffect(effect);
}

void HolidayLevelLimitGiftUIItem::RegisterEvent() {
  AddUIEvent(IADLogic_Event::AdWatchNotify, &HolidayLevelLimitGiftUIItem::OnAdWatchNotify);
}

void HolidayLevelLimitGiftUIItem::SetValue(const net::CSFestLevelLimitGiftCfgEntry& entry) {
  // Taps and advertisement events come after this call, so the row keeps its own copy of the tier
  // for them.
  m_curGiftData = entry;
  m_textTitle->SetText(entry.Title);
  SetCost(entry);
  const uint32_t bought = HolidayActDataMgr::Instance().GetBuyCntByDangwei(entry.DangWei);
  m_isCanBuy = bought < entry.MaxBuyCnt;
  // Purchases at or above the limit leave 0 instead of wrapping: a limit of 3 with 1 bought leaves
  // 2, with 4 bought it leaves 0.
  const uint32_t left = m_isCanBuy ? entry.MaxBuyCnt - bought : 0;
  m_textProgress->SetText(G::R(m_isCanBuy ? TextDefine::ID_LABEL_WELFARE_LEVEL_LIMIT_COUNT_ENOUGH
                                          : TextDefine::ID_LABEL_WELFARE_LEVEL_LIMIT_COUNT_NOT_ENOUGH,
                               left, entry.MaxBuyCnt));
  UISpriteHelper::SetGray(*m_btnGet, !m_isCanBuy);
  const auto& awards = entry.BootyAwardList.AwardItem;
  FillList(m_rewardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](HoildayActAwardItem& item, size_t i) { item.SetValue(awards[i]); });
  CheckRedPoint(entry);
}

void HolidayLevelLimitGiftUIItem::SetCost(const net::CSFestLevelLimitGiftCfgEntry& entry) {
  // A price needs both a currency and an amount. A kBuyCurrency tier with an amount of 0 therefore
  // shows the free mark, though BuyGoods still takes it through the currency check.
  const bool priced = entry.CurrencyType != 0 && entry.CurrencyCnt != 0;
  const bool charge = entry.BuyType == kBuyCharge;
  const bool currency = entry.BuyType == kBuyCurrency && priced;
  const bool free = (entry.BuyType == kBuyCurrency || entry.BuyType == kBuyFree) && !priced;
  // A charge tier takes its price from the shop's goods. When these are not found the pointer is
  // null, and the price and discount nodes below stay hidden.
  const auto* goods = charge ? ShopDataMgr::Instance().GetGoodInfo(entry.GoodsID) : nullptr;
  m_goFreeItem->SetActive(free);
  m_imgZheKou->SetActive((charge && goods != nullptr) || currency);
  m_goCostItem->SetActive((charge && goods != nullptr) || currency);
  // The currency icon is for currency prices only; a charge price is formatted as money by its
  // text.
  m_imgCostType->GetNode().SetActive(currency);
  m_goCurrencyZheKou->SetActive(currency);
  // This may be active for a charge tier without goods, but its parent m_imgZheKou is then hidden,
  // so nothing shows.
  m_goChargeZheKou->SetActive(charge);
  if (charge && goods != nullptr) {
    // A festival gift's first display price is its price before the discount: the button shows the price paid in
    // the home money, which the display prices would replace by the former price.
    m_textCostValue->SetText(G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods->Price));
    // A charge discount carries a percent sign and a currency discount is a bare number: 30 reads
    // 30% here and 30 in the branch below.
    m_textChargeZheKou->SetText(lumo::Format("{0}%", entry.Discount));
  } else if (currency) {
    m_textCostValue->SetText(std::to_string(entry.CurrencyCnt));
    UISpriteHelper::Instance().SetSprite(
        *m_imgCostType, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(entry.CurrencyType), false));
    m_textCurrencyZheKou->SetText(std::to_string(entry.Discount));
  }
}

void HolidayLevelLimitGiftUIItem::CheckRedPoint(const net::CSFestLevelLimitGiftCfgEntry& entry) {
  m_tfRedNode->SetActive(HolidayActDataMgr::Instance().CheckLevelLimitRedPoint(entry));
}

bool HolidayLevelLimitGiftUIItem::RedShown() const { return m_tfRedNode->ActiveSelf(); }
bool HolidayLevelLimitGiftUIItem::FreeShown() const { return m_goFreeItem->ActiveSelf(); }
bool HolidayLevelLimitGiftUIItem::PriceShown() const { return m_goCostItem->ActiveSelf(); }
std::string HolidayLevelLimitGiftUIItem::PriceText() const { return m_textCostValue->GetText(); }
std::string HolidayLevelLimitGiftUIItem::ProgressText() const { return m_textProgress->GetText(); }

void HolidayLevelLimitGiftUIItem::OnClickGetBtn() {
  // Checked at the tap, because the page can still be open when the activity ends.
  if (!HolidayActDataMgr::Open(HolidayActivity::LevelLimitGift)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  if (!m_curGiftData) return;
  if (!m_isCanBuy) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  // When an advertisement can be shown, the tap buys nothing yet, whatever the BuyType: the tier
  // id travels in the extra text and the purchase goes on in OnAdWatchNotify.
  if (AdDataMgr::Instance().CanShowAd(AdType::AD_TYPE_ACTIVITY)) {
    AdDataMgr::Instance().ShowAd(AdType::AD_TYPE_ACTIVITY, HolidayAdExtra(m_curGiftData->DangWei), false);
    return;
  }
  BuyGoods();
}

// A free tier is taken at once; a currency tier after the currency check; a charge tier with coupons when there
// are enough, else through the charge.
void HolidayLevelLimitGiftUIItem::BuyGoods() {
  // Reached from a tap and from the advertisement event, so it checks the tier itself.
  if (!m_curGiftData) return;
  if (m_curGiftData->BuyType == kBuyFree) {
    HolidayActNetMgr::Instance().SendLevelLimitGiftBuyReq(m_curGiftData->DangWei);
  } else if (m_curGiftData->BuyType == kBuyCurrency) {
    BuyWithCurrency();
  } else if (m_curGiftData->BuyType == kBuyCharge) {
    const auto* goods = ShopDataMgr::Instance().GetGoodInfo(m_curGiftData->GoodsID);
    // Without goods there is no price to compare or id to charge, so the tap ends here.
    if (goods == nullptr) return;
    const PlayerData* player = CurPlayerData();
    const uint32_t coupons = player == nullptr ? 0 : player->GetItemNum(HolidayCouponItem());
    // Coupons must cover the whole price: at a price of 30, 30 coupons pay for it and 29 lead to
    // the charge, with no part payment. A missing player counts as 0 coupons. The count is widened
    // to signed 64 bits so that a large one cannot turn negative.
    if (static_cast<int64_t>(coupons) < goods->Price) {
      ShopNetMsgMgr::Instance().ChargeCheckReq(goods->GoodsID);
    } else {
      ShopNetMsgMgr::Instance().COUPONBuyGoodsReq(goods->GoodsID, goods->Price);
    }
  }
}

// Relies on BuyGoods having checked m_curGiftData, which is read here without a test. The request
// is sent only if the currency check passes.
void HolidayLevelLimitGiftUIItem::BuyWithCurrency() {
  if (ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_curGiftData->CurrencyType),
                                       m_curGiftData->CurrencyCnt, true)) {
    HolidayActNetMgr::Instance().SendLevelLimitGiftBuyReq(m_curGiftData->DangWei);
  }
}

// Every row hears every advertisement of this type; only the row of the tier it paid for acts, and a charge
// tier then goes through its charge rather than the free request.
void HolidayLevelLimitGiftUIItem::OnAdWatchNotify(AdType adType, int32_t param) {
  if (adType != AdType::AD_TYPE_ACTIVITY || !m_curGiftData) return;
  // Negative values are turned away before the cast, since -1 would become 4294967295 and could be
  // compared as a tier id.
  if (param < 0 || static_cast<uint32_t>(param) != m_curGiftData->DangWei) return;
  BuyGoods();
}

// ---- HolidayLevelLimitGiftUI ----

void HolidayLevelLimitGiftUI::ScriptGenerator() {
  BindBanner();
  Bind(m_textTime, "m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemGo, "ScrollView/Viewport/m_tfContent/m_itemGo");
}

void HolidayLevelLimitGiftUI::RegisterEvent() {
  // InitPanel serves both as the first fill and as the handler of later updates, so it must stand
  // being run again on filled rows.
  AddUIEvent(IHolidayActUI_Event::UpdataLevelLimitGift, &HolidayLevelLimitGiftUI::InitPanel);
  ListenToTheme();
}

void HolidayLevelLimitGiftUI::OnCreate() {
  const auto* entry =
      ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(HolidayActivity::LevelLimitGift));
  if (entry != nullptr) StartHolidayCountdown(m_textTime, entry->EndTime);
  InitPanel();
  // The template is hidden after the first fill here, not in ScriptGenerator as on the other
  // pages, so the first InitPanel runs while m_itemGo is still active.
  m_itemGo->SetActive(false);
}

void HolidayLevelLimitGiftUI::OnFirstVisible() {
  GameEvent::Get<IFuncOpenLogic>()->OnFuncOpen(static_cast<ResDef::FuncType>(kFuncHolidayAct));
}

void HolidayLevelLimitGiftUI::SortList(std::vector<net::CSFestLevelLimitGiftCfgEntry>& list) {
  const auto& data = HolidayActDataMgr::Instance();
  // The ordering rule lives in SortLevelLimitGiftTiers; this only supplies the purchases made for
  // a tier.
  SortLevelLimitGiftTiers(list, [&](auto tier) { return data.GetBuyCntByDangwei(tier); });
}

// The tiers are sorted when the page opens; a tier bought out meanwhile keeps its row until the page opens again,
// so that the next tap at its spot does not buy the tier that would move there.
void HolidayLevelLimitGiftUI::InitPanel() {
  auto& list = HolidayActDataMgr::Instance().LevelLimitGiftCfgs();
  SortList(list);
  // This must stand between the sort and the fill. If rows 1, 2, 3 are shown and tier 1 is bought
  // out, the sort gives 2, 3, 1; arranging by DangWei brings back 1, 2, 3, and only then are the
  // rows filled by index.
  m_rowOrder.Arrange(list, [](const net::CSFestLevelLimitGiftCfgEntry& tier) { return tier.DangWei; }, *m_tfContent);
  FillList(m_superGiftUIItem, list.size(), &m_tfContent->GetTransform(), m_itemGo,
           [&](HolidayLevelLimitGiftUIItem& item, size_t i) { item.SetValue(list[i]); });
  UpdateBannerImg();
}

}  // namespace LumoGame
