/*
 * Draws the shop's cells and turns taps on them into purchases. An update method hands a cell its
 * entry, which the cell keeps, so that later server events, timers and taps work from the kept
 * entry. A tap sends a request through ShopNetMsgMgr, starts an advert through AdDataMgr or opens
 * a count window through IShopUI. Box and charge state is read from ShopDataMgr at each refresh
 * and not copied into the cells. Nodes are bound in ScriptGenerator, which has to run before the
 * first update.
 */
#include "GameLogic/commerce/shop/ui/ShopItems.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IADLogic.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/res/BuyBox.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Shop.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kShopDiamond = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND);
constexpr int32_t kMinuteFormatAbove = 60;
constexpr uint32_t kUnlimitedMax = 99;  // the most the count window offers of an item without a limit

void SetIcon(engine::ui::Image& image, const std::string& sprite) { UICommonCfg::SetSprite(image, sprite); }

// Reads the coupon's item id from the parameter table at each call, so no id is fixed in the code.
uint32_t CouponItem() {
  return static_cast<uint32_t>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::CouponItemID)));
}

}  // namespace

// Days, hours and minutes above a minute, whole seconds at a minute or less.
std::string ShopTimeLeft(uint32_t seconds) {
  DateFormatParam param;
  if (seconds > kMinuteFormatAbove) {
    // One bit for each of the three units labelled below, 28 together; the seconds branch uses 32
    // alone.
    param.mask = 4 | 8 | 16;
    param.strDay = G::R(TextDefine::ID_LABEL_COMM_DAY);
    param.strHour = G::R(TextDefine::ID_LABEL_COMM_HOUR);
    param.strMin = G::R(TextDefine::ID_LABEL_COMM_MIN);
  } else {
    param.mask = 32;
    param.strSec = G::R(TextDefine::ID_LABEL_COMM_SECOND);
  }
  // When the formatter returns nothing, the bare number is shown: 45 becomes "45" with no unit.
  return TimeUtil::GetTimeLeftFormat(seconds, &param, "", true).value_or(std::to_string(seconds));
}

// Discount counts the tenths still to be paid, and 0 means no discount. The product is taken
// before the division to keep the odd units: 55 at 7 gives 385 / 10 = 38, while dividing first
// would give 35.
int32_t ShopItemPrice(const net::CSOneShopItemData& entry) {
  return entry.Discount != 0 ? entry.CurrencyNum * entry.Discount / 10 : entry.CurrencyNum;
}

void BuyChargeGoods(uint32_t goodsId, int32_t price) {
  // Coupons count one for one against the price, so a price of 30 needs 30 of them. The test for a
  // price above 0 comes first: any holding would cover 0, and a negative price would turn into a
  // huge number in the unsigned cast.
  if (price > 0 && ActorHelper::GetItemNum(CouponItem()) >= static_cast<uint32_t>(price)) {
    ShopNetMsgMgr::Instance().COUPONBuyGoodsReq(goodsId, price);
  } else {
    ShopNetMsgMgr::Instance().ChargeCheckReq(goodsId);
  }
}

// ---- the common pack cell ----

template <class T>
void ShopGroupCommonUIItem<T>::ScriptGenerator() {
  // The base class depends on T, so its Bind is found only through this->.
  this->Bind(m_textNum, "m_textNum");
  this->Bind(m_imgIcon, "m_imgIcon");
  this->Bind(m_textName, "m_textName");
  this->Bind(m_imgFirstTime, "m_imgFirstTime");
  // The badge's description, type icon and value are children of m_imgFirstTime, so switching that
  // one node shows or hides them together.
  this->Bind(m_textDesc, "m_imgFirstTime/m_textDesc");
  this->Bind(m_imgFirstType, "m_imgFirstTime/m_imgFirstType");
  this->Bind(m_textFirstVal, "m_imgFirstTime/m_textFirstVal");
  this->Bind(m_goCostTypeParent, "m_rectPriceLayout/m_goCostTypeParent");
  this->Bind(m_imgCostType, "m_rectPriceLayout/m_goCostTypeParent/m_imgCostType");
  this->Bind(m_textPrice, "m_rectPriceLayout/m_textPrice");
  this->Bind(m_imgTips, "m_imgTips");
  this->Bind(m_textTips, "m_imgTips/m_textTips");
}

template <class T>
void ShopGroupCommonUIItem<T>::SetTipsText(const std::string& text) {
  m_imgTips->SetActive(!text.empty());
  m_textTips->SetText(text);
}

template <class T>
void ShopGroupCommonUIItem<T>::SetFirstExtra(std::optional<int32_t> value, int32_t currencyType,
                                             const std::string& desc) {
  m_imgFirstTime->SetActive(value.has_value());
  // The template stands the picture beside the badge; without one it takes the middle.
  engine::ui::RectTransform& icon = engine::ui::RectTransform::Of(m_imgIcon->GetNode());
  // The template's x is read once, before the first move. With a template x of -60, a call without
  // a value stores -60 and moves the icon to 0, and a later call with a value puts it back at -60.
  // Reading x anew each time would find 0 and lose the place.
  if (!m_iconBesideBadge) m_iconBesideBadge = icon.AnchoredPosition().x;
  icon.SetAnchoredPosition({value ? *m_iconBesideBadge : 0.f, icon.AnchoredPosition().y});
  // The badge is hidden by now, so its texts and icon can keep their old content.
  if (!value) return;
  m_textFirstVal->SetText(std::to_string(*value));
  SetIcon(*m_imgFirstType, UICommonCfg::GetCurrencyIconName(currencyType));
  m_textDesc->SetText(desc);
}

// The template's members are defined in this source file, so they are instantiated here for both
// cells. A further cell type needs its own line, or its users elsewhere fail to link.
template class ShopGroupCommonUIItem<ShopDiamondUIItem>;
template class ShopGroupCommonUIItem<ShopGoldUIItem>;

// ---- diamonds ----

void ShopDiamondUIItem::ScriptGenerator() {
  // Overriding replaces the base version, so the shared nodes are bound by an explicit call before
  // anything else.
  ShopGroupCommonUIItem::ScriptGenerator();
  BindClickEvent([](ShopDiamondUIItem& item) { item.OnClick(); });
}

void ShopDiamondUIItem::RegisterEvent() {
  // A change in the charge records redraws the cell from its kept entry, which drops the
  // first-purchase badge once the pack has been bought.
  AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange, &ShopDiamondUIItem::Refresh);
}

void ShopDiamondUIItem::UpdateUI(const DiamondGoodsData& data) {
  // The entry is copied, so Refresh can run again on later events without the caller's data.
  m_dataCache = data;
  Refresh();
}

// A pack never bought shows its first-purchase extra, 0 included.
void ShopDiamondUIItem::Refresh() {
  // The charge event can arrive before the cell has been given an entry.
  if (!m_dataCache) return;
  const DiamondGoodsData& data = *m_dataCache;
  m_textName->SetText(data.Name);
  m_textNum->SetText(std::to_string(data.DiamondNum) + " " + G::R(TextDefine::ID_LABEL_SHOP_DIAMOND_TITLE));
  // The price is real money, written out in full by MoneyShowText, so no currency icon goes beside
  // it.
  m_goCostTypeParent->SetActive(false);
  m_textPrice->SetText(LocalizationManager::Instance().MoneyShowText(G::R(TextDefine::ID_LABEL_SHOP_MONEY, data.Price),
                                                                     data.ShowPrice1, data.ShowPrice2));
  SetIcon(*m_imgIcon, data.IconName);
  const net::CSChargeDataEntry* record = ShopDataMgr::Instance().GetChargeDataEntry(static_cast<int32_t>(data.GoodsID));
  // A missing record and a record with a BuyNum of 0 both count as never bought.
  if (record != nullptr && record->BuyNum > 0) {
    SetFirstExtra(std::nullopt, kShopDiamond, "");
  } else {
    SetFirstExtra(data.FirstTimeExtraDiamond, kShopDiamond, data.FirstTimeDesc);
  }
}

void ShopDiamondUIItem::OnClick() {
  if (!m_dataCache || !ShopDataMgr::Instance().CheckCanClick()) return;
  BuyChargeGoods(m_dataCache->GoodsID, m_dataCache->Price);
}

// ---- gold ----

void ShopGoldUIItem::ScriptGenerator() {
  ShopGroupCommonUIItem::ScriptGenerator();
  BindClickEvent([](ShopGoldUIItem& item) { item.OnClick(); });
}

void ShopGoldUIItem::UpdateUI(const ResDef::ShopGoldConfig* cfg, bool isAd) {
  // Both badges are cleared before the mode is chosen, so a cell that is filled again carries
  // nothing over from its earlier use.
  SetTipsText("");
  SetFirstExtra(std::nullopt, kShopDiamond, "");
  // Set ahead of the early returns below, because OnClick picks its branch by this flag alone.
  m_isAD = isAd;
  if (isAd) {
    const net::CSAdConfigEntry* ad = AdDataMgr::Instance().GetAdConfigDataEntry(AdType::AD_TYPE_GOLD);
    if (ad == nullptr) return;
    // The title names the gold, as on the rows bought with diamonds; the name says it is paid by an advert.
    m_textNum->SetText(std::to_string(ad->BootyParam[0]) + " " + G::R(TextDefine::ID_LABEL_SHOP_GOLD_TITLE));
    m_textName->SetText(G::R(TextDefine::ID_LABEL_AD_GOLD_DESC, ad->BootyParam[0]));
    SetIcon(*m_imgCostType, "guanggao_image_03");
    m_textPrice->SetText(G::R(TextDefine::ID_LABEL_AD_FREE));
    SetIcon(*m_imgIcon, "icon_dbjf");
    return;
  }
  // The pointer is kept for OnClick, so the row has to outlive the cell's use of it. The advert
  // branch leaves an older pointer in place, which OnClick does not reach because it tests m_isAD
  // first.
  m_cfgCache = cfg;
  if (cfg == nullptr) return;
  m_textName->SetText(cfg->Name);
  m_textNum->SetText(std::to_string(cfg->ItemCount) + " " + G::R(TextDefine::ID_LABEL_SHOP_GOLD_TITLE));
  SetIcon(*m_imgCostType, UICommonCfg::GetCurrencyIconName(kShopDiamond));
  m_textPrice->SetText(std::to_string(cfg->CurrencyNum));
  SetIcon(*m_imgIcon, cfg->Icon);
}

void ShopGoldUIItem::OnClick() {
  if (m_isAD) {
    AdDataMgr::Instance().ShowAd(AdType::AD_TYPE_GOLD, R"({"Extra":"3"})", false);
    return;
  }
  if (m_cfgCache == nullptr) return;
  const ResDef::ShopGoldConfig& row = *m_cfgCache;
  const auto type = static_cast<ResDef::CurrencyType>(row.CurrencyType);
  const auto price = static_cast<uint32_t>(row.CurrencyNum);
  // The callback may run after a top-up, when this cell could hold another row or be gone. It
  // therefore captures the id by value and neither the row nor the cell.
  const int32_t goldId = row.GoldID;
  // The check offers its own remedy when short; a top-up that succeeds buys at once.
  if (!ActorHelper::CheckCurrencyEnough(
          type, price, true, lumo::Callback<void()>([goldId] { ShopNetMsgMgr::Instance().BuyGoldReq(goldId); }))) {
    // When the player is short, the request is left to the callback. Going on from here would send
    // it without the money.
    return;
  }
  ShopNetMsgMgr::Instance().BuyGoldReq(goldId);
}

// ---- boxes ----

void ShopBoxUIItem::ScriptGenerator() {
  // Some templates may lack this node, so RefreshBtn tests the pointer before using it.
  BindOptional(m_goEffect, "m_goEffect");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_btnBuy, "m_btnBuy");
  Bind(m_imgCost, "m_btnBuy/m_rectCostLayout/m_imgCost");
  Bind(m_textCost, "m_btnBuy/m_rectCostLayout/m_textCost");
  Bind(m_btnItemBuy, "m_btnItemBuy");
  Bind(m_imgItemIcon, "m_btnItemBuy/m_rectItemBuy/m_imgItemIcon");
  Bind(m_textItemCost, "m_btnItemBuy/m_rectItemBuy/m_textItemCost");
  Bind(m_btnFreeBuy, "m_btnFreeBuy");
  Bind(m_btnAdFreeBuy, "m_btnAdFreeBuy");
  Bind(m_goRedPoint, "m_goRedPoint");
  Bind(m_goFreeTime, "m_goFreeTime");
  Bind(m_textTime, "m_goFreeTime/m_textTime");
  Bind(m_toggleSkipAnim, "m_toggleSkipAnim");
  // All four buttons share one handler, which decides how to pay from the state at the moment of
  // the tap and not from which button was hit.
  for (const char* button : {"m_btnBuy", "m_btnItemBuy", "m_btnFreeBuy", "m_btnAdFreeBuy"}) {
    OnClick(button, &ShopBoxUIItem::OnClickBuyBtn);
  }
  m_toggleSkipAnim->OnValueChanged().AddListener({this, [this](bool isOn) { OnToggleSkipAnimChange(isOn); }});
}

void ShopBoxUIItem::RegisterEvent() {
  // The buttons depend on the keys held as well as on the server's box state, so a change in
  // either redraws them. Both refreshers cope with a cell that has no config yet.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ShopBoxUIItem::OnSrvDataChange);
  AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange, &ShopBoxUIItem::OnSrvDataChange);
  AddUIEvent(IADLogic_Event::AdWatchNotify, &ShopBoxUIItem::OnAdWatchNotify);
}

void ShopBoxUIItem::UpdateUI(const ResDef::BuyBoxConfig& cfg) {
  // Only the address is kept, so the config row must outlive the cell.
  m_cfgCache = &cfg;
  m_textName->SetText(cfg.Name);
  m_textDesc->SetText(cfg.Desc);
  static constexpr const char* kIcons[] = {"icon_box_iron", "icon_box_iron", "icon_box_jade", "icon_box_ten"};
  // Types above 3 fall back to the first picture: type 5 reads entry 0, the same iron box as type
  // 1.
  SetIcon(*m_imgIcon, kIcons[cfg.BoxType <= 3 ? cfg.BoxType : 0]);
  RefreshBtn();
  RefreshRedPoint();
  UpdateSkipShow();
}

void ShopBoxUIItem::OnSrvDataChange() {
  RefreshBtn();
  RefreshRedPoint();
}

// Exactly one of the four buttons is shown. A free box takes the advert button or the plain free
// one, next comes the key button when enough keys are held, and the currency button is what
// remains. With 3 keys held, a cost of 1 and no free opening, the key button reads "3/1".
void ShopBoxUIItem::RefreshBtn() {
  if (m_cfgCache == nullptr) return;
  const ResDef::BuyBoxConfig& cfg = *m_cfgCache;
  const bool free = ShopDataMgr::Instance().IsBoxFree(cfg.BoxType);
  if (m_goEffect != nullptr) m_goEffect->SetActive(free);
  const bool ad = free && AdDataMgr::Instance().CanShowAd(AdType::AD_TYPE_ACTIVITY);
  m_btnAdFreeBuy->SetActive(ad);
  m_btnFreeBuy->SetActive(free && !ad);
  // A CostItemID of 0 means the box takes no key. An id without a goods row is treated the same
  // way.
  const auto* key = cfg.CostItemID != 0 ? ItemConfigMgr::Instance().GetGoodsConfig(cfg.CostItemID) : nullptr;
  const uint32_t held = key ? ActorHelper::GetItemNum(static_cast<uint32_t>(cfg.CostItemID)) : 0;
  const bool useKey = !free && key != nullptr && held >= static_cast<uint32_t>(cfg.CostItemCount);
  m_btnItemBuy->SetActive(useKey);
  m_btnBuy->SetActive(!free && !useKey);
  if (useKey) {
    SetIcon(*m_imgItemIcon, key->IconName_Man);
    m_textItemCost->SetText(lumo::Format("{0}/{1}", held, cfg.CostItemCount));
  } else if (const auto* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(cfg.LadderPriceID, 1)) {
    // A free box passes through here too and fills its hidden currency button. The price is the
    // ladder's first step, the same one OnClickBuyBtn checks.
    SetIcon(*m_imgCost, UICommonCfg::GetCurrencyIconName(price->CurrencyType));
    m_textCost->SetText(lumo::Format("x{0}", price->CurrencyNum));
  }
}

void ShopBoxUIItem::RefreshRedPoint() {
  m_goRedPoint->SetActive(m_cfgCache != nullptr && ShopDataMgr::Instance().CheckBoxRedPoint(m_cfgCache->BoxType));
}

void ShopBoxUIItem::UpdateSkipShow() {
  // A skip setting is looked up for box types 1 to 3 alone; other types leave the toggle as it is.
  if (m_cfgCache == nullptr || m_cfgCache->BoxType < 1 || m_cfgCache->BoxType > 3) return;
  // Setting the toggle silently keeps it from calling OnToggleSkipAnimChange, which would write
  // the value straight back.
  m_toggleSkipAnim->SetIsOnWithoutNotify(ShopDataMgr::Instance().SkipAnim(m_cfgCache->BoxType));
}

void ShopBoxUIItem::OnToggleSkipAnimChange(bool isOn) {
  if (m_cfgCache == nullptr || m_cfgCache->BoxType < 1 || m_cfgCache->BoxType > 3) return;
  // SkipAnim hands out a reference, so this assignment changes the shared setting that the box
  // opening window reads as well.
  ShopDataMgr::Instance().SkipAnim(m_cfgCache->BoxType) = isOn;
}

// The cell starts no timer for its countdown, so the text moves only as often as this is called. A
// refresh interval of 0 means there is nothing to count.
void ShopBoxUIItem::UpdateTimer() {
  if (m_cfgCache == nullptr || m_cfgCache->FreeRefreshInterval == 0) return;
  const net::CSBuyBoxEntry* entry = ShopDataMgr::Instance().GetBoxSrvData(m_cfgCache->BoxType);
  if (entry == nullptr) {
    ZLogger::Warning("box type {0} has no server state", m_cfgCache->BoxType);
    return;
  }
  m_goFreeTime->SetActive(entry->IsFree != 1);
  if (entry->IsFree == 1) return;
  // Worked out in 64 bits so that a time already past comes out negative. A last free opening at
  // 1000 with an interval of 600 leaves 150 at server time 1450 and -100 at 1700.
  const int64_t left =
      int64_t{entry->LastFreeTime} + m_cfgCache->FreeRefreshInterval - int64_t{TimeUtil::GetServerSeconds()};
  // The clamp to 0 comes before the unsigned cast, which would turn -100 into more than four
  // billion seconds.
  m_textTime->SetText(
      G::R(TextDefine::ID_LABEL_SHOP_TIME_TO_FREE, ShopTimeLeft(static_cast<uint32_t>(std::max<int64_t>(left, 0)))));
}

// Tries the ways to pay in the same order as the buttons: free, then key, then currency. State is
// asked for again here, since it may have changed after the last redraw.
void ShopBoxUIItem::OnClickBuyBtn() {
  if (m_cfgCache == nullptr) return;
  const ResDef::BuyBoxConfig& cfg = *m_cfgCache;
  ShopDataMgr& shop = ShopDataMgr::Instance();
  bool useCurrency = false;
  if (shop.IsBoxFree(cfg.BoxType)) {
    // The day's box adverts spent, the free opening goes on without one: the server opens a free box either way.
    if (AdDataMgr::Instance().GetADRemainCnt(AdType::AD_TYPE_BOX) > 0) {
      // The advert carries the BoxID and no buy request goes out yet. OnAdWatchNotify sends it
      // when the notice comes back with the same id.
      ZJsonData extra;
      extra.AddDictData("Extra", "8");
      extra.AddDictData("Param1", cfg.BoxID);
      AdDataMgr::Instance().ShowAd(AdType::AD_TYPE_BOX, ZJson::Serialize(extra).value_or(""), false);
      return;
    }
  } else if (!shop.HaveBoxKey(cfg.BoxID)) {
    const auto* price = LadderPriceCfgMgr::Instance().GetLadderPriceCfg(cfg.LadderPriceID, 1);
    // Unlike the gold row, no callback is passed, so a missing price or too little money ends the
    // tap here.
    if (price == nullptr || !ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(price->CurrencyType),
                                                              static_cast<uint32_t>(price->CurrencyNum), true)) {
      return;
    }
    // Set on the currency path alone; a free opening and one paid by key both send false.
    useCurrency = true;
  }
  ShopNetMsgMgr::Instance().BuyBoxReq(cfg.BoxID, cfg.BoxType, 0, useCurrency);
}

void ShopBoxUIItem::OnAdWatchNotify(AdType adType, int32_t param) {
  // The notice is not addressed to one cell, so each box cell compares the id. With boxes 1 and 2
  // on the page, a notice for 2 makes only the second one buy.
  if (m_cfgCache == nullptr || adType != AdType::AD_TYPE_BOX || param != m_cfgCache->BoxID) return;
  ShopNetMsgMgr::Instance().BuyBoxReq(m_cfgCache->BoxID, m_cfgCache->BoxType, 0, false);
}

// ---- goods ----

void ShopUIItem::ScriptGenerator() {
  Bind(m_imgCost, "m_imgCost");
  Bind(m_textCost, "m_textCost");
  Bind(m_textName, "m_textName");
  Bind(m_textCanBuy, "m_textCanBuy");
  Bind(m_goDiscount, "m_goDiscount");
  Bind(m_textDiscount, "m_goDiscount/m_textDiscount");
  Bind(m_goSoldout, "m_goSoldout");
  Bind(m_goZhenXi, "m_goZhenXi");
  Bind(m_goBuyTime, "m_goBuyTime");
  Bind(m_textLastTime, "m_goBuyTime/m_textLastTime");
  engine::Node* icon = nullptr;
  Bind(icon, "m_itemReward");
  // The bound node is just the place where the reward widget is built, so it stays a local and the
  // widget is kept instead.
  m_itemReward = CreateWidgetByType<RewardItemNew>(&icon->GetTransform(), true);
  BindClickEvent([](ShopUIItem& item) { item.OnClickItem(); });
}

// Goods given for nothing read "Free", with no currency beside it.
void ShopUIItem::ShowCost(int32_t currencyType, int32_t amount) {
  m_imgCost->GetNode().SetActive(amount > 0);
  SetIcon(*m_imgCost, UICommonCfg::GetCurrencyIconName(currencyType));
  m_textCost->SetText(amount > 0 ? std::to_string(amount) : G::R(TextDefine::ID_LABEL_AD_FREE));
}

void ShopUIItem::ShowName(uint32_t itemId) {
  const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId));
  // An unknown item clears the text, so a reused cell does not keep the name of its earlier goods.
  m_textName->SetText(goods ? goods->Name : "");
}

void ShopUIItem::UpdateUI(const net::CSOneShopItemData& entry, uint32_t shopIndex) {
  m_cacheData = entry;
  // Tells OnClickItem which of the two kept entries is current; the other may still hold older
  // data.
  m_itemType = 2;
  m_shopIndex = shopIndex;
  m_itemReward->InitItem(static_cast<int32_t>(entry.ItemID), entry.ItemCount);
  m_itemReward->ActiveName(false);  // the cell names the goods above the icon
  ShowCost(entry.CurrencyType, ShopItemPrice(entry));
  ShowName(entry.ItemID);
  m_textDiscount->SetText(LocalizationManager::Instance().DiscountText(entry.Discount));
  m_goZhenXi->SetActive(entry.IsRare == 1);
  m_goSoldout->SetActive(entry.IsBuy == 1);
  m_goDiscount->SetActive(entry.Discount != 0);
  m_textCanBuy->GetNode().SetActive(false);
  // A loop left from an earlier entry would run beside the new one and take two seconds off the
  // count at each step.
  KillTimer(m_timerTick);
  if (entry.RefreshTime != 0 && entry.DurationTime != 0) {
    // The offer ends at RefreshTime plus DurationTime: 1000 and 300 at server time 1100 leave 200
    // seconds. If either is 0 the goods have no time limit.
    m_freshTime = static_cast<int32_t>(int64_t{entry.RefreshTime} + entry.DurationTime - TimeUtil::GetServerSeconds());
    m_goBuyTime->SetActive(true);
    // Called directly so that the time shows without waiting for the timer. It also takes the
    // first second off, 200 to 199.
    UpdateLastTime();
    m_timerTick = AddLoopTimer(1, &ShopUIItem::UpdateLastTime);
  } else {
    m_freshTime = 0;
    m_goBuyTime->SetActive(false);
  }
}

// Sold out at or past the limit, with never fewer than 0 left; a limit of 0 is none.
void ShopUIItem::UpdateQuickUI(const QuickBuyItemData& entry, int32_t index) {
  m_quickData = entry;
  m_itemType = 1;
  m_shopIndex = static_cast<uint32_t>(index);
  m_itemReward->InitItem(static_cast<int32_t>(entry.m_itemID), 1);
  m_itemReward->ActiveName(false);
  ShowCost(entry.m_currencyType, entry.m_currencyNum);
  ShowName(entry.m_itemID);
  // A countdown started by UpdateUI would go on ticking with the earlier goods' time.
  KillTimer(m_timerTick);
  m_goBuyTime->SetActive(false);
  // The rare mark, the discount and the time limit belong to the server goods, so a cell that
  // changes over has to hide them.
  m_goZhenXi->SetActive(false);
  m_goDiscount->SetActive(false);
  m_goSoldout->SetActive(entry.IsSoldOut());
  // A limit of 0 means there is no count to show; the text set below then stays hidden.
  m_textCanBuy->GetNode().SetActive(entry.m_limitCnt != 0);
  m_textCanBuy->SetText(G::R(TextDefine::ID_LABEL_SHOP_LEFT_CNT, entry.LeftCnt()));
}

void ShopUIItem::UpdateLastTime() {
  // The text is written before the count drops, so a start of 3 shows 3, 2 and 1, and the next
  // call hides the clock and stops the timer. Goods already bought end it at once.
  if (m_freshTime < 1 || m_cacheData.IsBuy == 1) {
    m_goBuyTime->SetActive(false);
    KillTimer(m_timerTick);
    return;
  }
  m_textLastTime->SetText(TimeUtil::GetFormatTimeAuto(m_freshTime, ":"));
  --m_freshTime;
}

void ShopUIItem::OnClickItem() {
  auto* shop = GameEvent::Get<IShopUI>();
  if (m_itemType == 2) {
    if (m_cacheData.IsBuy != 0) return UIManager::ShowTipMsg(TextDefine::ID_TIPS_SHOP_GOODS_SOLDOUT);
    if (shop != nullptr) shop->ShowShopBuyGoodsUI(m_cacheData, m_shopIndex);
    return;
  }
  // Before the first update the type is 0, and a tap does nothing.
  if (m_itemType != 1) return;
  if (m_quickData.IsSoldOut()) return UIManager::ShowTipMsg(TextDefine::ID_TIPS_SHOP_GOODS_SOLDOUT);
  const auto most = static_cast<int32_t>(m_quickData.m_limitCnt != 0 ? m_quickData.m_limitCnt : kUnlimitedMax);
  if (shop != nullptr) shop->ShowShopNewBuyGoddsUIById(static_cast<int32_t>(m_quickData.m_itemID), most, 1);
}

}  // namespace LumoGame
