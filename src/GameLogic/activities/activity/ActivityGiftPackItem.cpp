/*
 * Fills one gift pack widget and handles its buy button. SetValue stores the pack, then works out
 * in turn the badge, the price, the rewards, the purchases left and the dots; later steps override
 * earlier ones, so their order matters. It leaves m_isPaid and m_isCanBuy behind, and
 * OnClickGetBtn relies on both to pick the request or refuse the click. The derived row supplies
 * the count left, the activity type, the rewards and the request for packs not paid through the
 * shop.
 */
#include "GameLogic/activities/activity/ActivityGiftPackItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// A limited gift shows its discount as a text and lights its free dot; a discount gift shows a percentage.
constexpr uint8_t kLimitedGift = 1;
constexpr uint8_t kDiscountGift = 2;

// Moves the text to x 0 and keeps its y; used where the currency icon is hidden and the price
// stands alone.
void CentreText(engine::ui::Text& text) {
  auto& rect = engine::ui::RectTransform::Of(text.GetNode());
  rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}

std::string PriceText(const net::CSGoodsInfoEntry& goods) {
  return LocalizationManager::Instance().MoneyShowText(G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods.Price),
                                                       goods.ShowPrice1, goods.ShowPrice2);
}

}  // namespace

void ActivityGiftPackItem::SetValue(const net::CSJHActivityGiftCfg& gift) {
  // Stored first because SetDiscount, UpdateItem and ShowFree read the member, not the parameter.
  m_curGiftData = gift;
  SetDiscount();
  // The signed id is tested before the cast, since a negative one such as -1 would turn into the
  // goods id 4294967295.
  const net::CSGoodsInfoEntry* goods =
      gift.CommodityID > 0 ? ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(gift.CommodityID)) : nullptr;
  // A shop goods gift is paid even before the shop's goods list has come: its price is not known yet, so the
  // price stays blank (the page fills it when the list comes) rather than reading "Free".
  m_isPaid = gift.CommodityID > 0;
  if (m_isPaid) {
    m_textCostValue->SetText(goods == nullptr ? std::string() : PriceText(*goods));
    m_imgCostType->GetNode().SetActive(false);
    CentreText(*m_textCostValue);
  }
  FillRewards(gift);
  const auto* currency = gift.CurrencyType > 0
                             ? ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(gift.CurrencyType))
                             : nullptr;
  // Runs after the paid branch, which hides the icon, so a currency price has to switch it on
  // again.
  if (currency != nullptr) {
    m_imgCostType->GetNode().SetActive(true);
    UISpriteHelper::Instance().SetSprite(*m_imgCostType, currency->Icon);
    m_textCostValue->SetText(std::to_string(gift.CurrencyCnt));
  }
  // Has to come before ShowFree and the checks below, which read the m_isCanBuy it sets.
  UpdateItem();
  if (currency != nullptr || m_isPaid) {
    m_goFreeRedDot->SetActive(false);
  } else {
    ShowFree();
  }
  // Comes last so that it puts out dots lit earlier by SetDiscount: a pack that cannot be bought
  // shows neither.
  if (!m_isCanBuy) {
    m_goFreeRedDot->SetActive(false);
    m_goDiscountRedDot->SetActive(false);
  }
  UISpriteHelper::SetGray(*m_btnGet, !m_isCanBuy);
}

void ActivityGiftPackItem::ShowFree() {
  m_imgCostType->GetNode().SetActive(false);
  m_textCostValue->SetText(G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_FREE));
  CentreText(*m_textCostValue);
  if (m_curGiftData.GiftType == kLimitedGift) m_goFreeRedDot->SetActive(m_isCanBuy);
}

void ActivityGiftPackItem::SetDiscount() {
  const net::CSJHActivityGiftCfg& gift = m_curGiftData;
  // Hidden first, so a widget refilled with a pack that has no discount does not keep the previous
  // badge.
  m_goDiscountRedDot->SetActive(false);
  if (gift.Discount <= 0) return;
  // A Discount of 30 reads "30%" on a type 2 pack. On a type 1 pack it goes through the localised
  // label, and only when the pack has a currency; other types get no badge.
  if (gift.GiftType == kDiscountGift) {
    m_goDiscountRedDot->SetActive(true);
    m_textDiscount->SetText(lumo::Format("{0}%", gift.Discount));
  } else if (gift.GiftType == kLimitedGift && gift.CurrencyType > 0) {
    m_goDiscountRedDot->SetActive(true);
    m_textDiscount->SetText(G::R(TextDefine::LabelId21180279, gift.Discount));
  }
}

// With a limit of 3 and 2 left the text shows "2/3" and the pack can be bought; 0 left, or a count
// above the limit, blocks it. The grey state and the dots are not touched here but in SetValue.
void ActivityGiftPackItem::UpdateItem() {
  const int64_t left = BuyCountLeft(m_curGiftData.GiftID);
  m_textProgress->SetText(G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_PURCHASE_LIMITATION,
                               lumo::Format("{0}/{1}", left, m_curGiftData.LimitBuyCnt)));
  m_isCanBuy = left != 0 && left <= m_curGiftData.LimitBuyCnt;
}

void ActivityGiftPackItem::OnClickGetBtn() {
  // Checked at the click because the activity may have ended while the page was open. The grace
  // period does not count here, and an ended activity is reported before a used-up limit.
  if (!ActivityDataMgr::Instance().IsActivtyOpen(ActivityType())) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  if (!m_isCanBuy) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  if (m_isPaid) {
    ShopNetMsgMgr::Instance().ChargeCheckReq(static_cast<uint32_t>(m_curGiftData.CommodityID));
  } else {
    // Also the path of currency packs, as m_isPaid is set only by a CommodityID.
    SendFreeGift(m_curGiftData.GiftID);
  }
}

}  // namespace LumoGame
