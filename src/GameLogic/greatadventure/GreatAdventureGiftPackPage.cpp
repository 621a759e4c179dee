/*
 * Fills the gift list from the activity configuration and turns a click into either a shop charge
 * or a gift request. ShowUI gives each configured gift to an item's SetValue, which settles price,
 * rewards and badges around a call to UpdateItem, the place where m_isCanBuy is decided. A click
 * changes no local count; the page is redrawn when RefreshGiftShow is raised. The steps in
 * SetValue depend on each other, so keep their order.
 */
#include "GameLogic/greatadventure/GreatAdventureGiftPackPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activity/ActivityDataMgr.h"
#include "GameLogic/config/LocalizationManager.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/events/IGreatAdventureUI.h"
#include "GameLogic/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/greatadventure/GreatAdventureNetMgr.h"
#include "GameLogic/player/ItemConfigMgr.h"
#include "GameLogic/shop/ShopDataMgr.h"
#include "GameLogic/shop/ShopNetMsgMgr.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/sprite/UISpriteHelper.h"
#include "GameLogic/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The gift type decides how the discount badge is worded, and for type 1 also whether a free gift
// lights its red dot.
constexpr uint8_t kPercentGift = 2;
constexpr uint8_t kTextGift = 1;

// Used where the currency icon is hidden and the price stands alone. Only x is set to 0; y keeps
// the value it has in the layout.
void CentrePrice(engine::ui::Text& text) {
  auto& rect = engine::ui::RectTransform::Of(text.GetNode());
  rect.SetAnchoredPosition({0, rect.AnchoredPosition().y});
}

}  // namespace

// ---- GreatAdventureGiftPackItem ----

void GreatAdventureGiftPackItem::ScriptGenerator() {
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textCostValue, "BtnNode/m_btnGet/costNode/m_textCostValue");
  Bind(m_imgCostType, "BtnNode/m_btnGet/costNode/m_imgCostType");
  Bind(m_goFreeRedDot, "BtnNode/m_btnGet/m_tfRedNode/m_goFreeRedDot");
  Bind(m_goDiscountRedDot, "BtnNode/m_btnGet/m_tfRedNode/m_goDiscountRedDot");
  Bind(m_textDiscount, "BtnNode/m_btnGet/m_tfRedNode/m_goDiscountRedDot/m_textDiscount");
  // This node is the pattern handed to FillList in SetValue and not an award itself, so it stays
  // hidden.
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnGet", &GreatAdventureGiftPackItem::OnClickGetBtn);
}

// Shows the badge for a positive discount only. With Discount 30, a type 2 gift reads "30%", a
// type 1 gift with a currency gets the localized text, and any other gift has the badge switched
// off again.
void GreatAdventureGiftPackItem::SetDiscount() {
  const auto& gift = m_curGiftData;
  m_goDiscountRedDot->SetActive(gift.Discount > 0);
  if (gift.Discount <= 0) return;
  if (gift.GiftType == kPercentGift) {
    m_textDiscount->SetText(lumo::Format("{0}%", gift.Discount));
  } else if (gift.GiftType == kTextGift && gift.CurrencyType > 0) {
    m_textDiscount->SetText(G::R(TextDefine::LabelId21180279, gift.Discount));
  } else {
    m_goDiscountRedDot->SetActive(false);
  }
}

void GreatAdventureGiftPackItem::SetValue(const net::CSJHActivityGiftCfg& gift) {
  m_curGiftData = gift;
  SetDiscount();
  // A gift counts as paid only if the shop knows its commodity. An id of 0 or less, or one without
  // goods information, leaves this null and the click then takes the gift request path.
  const net::CSGoodsInfoEntry* goods =
      gift.CommodityID > 0 ? ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(gift.CommodityID)) : nullptr;
  m_isPaid = goods != nullptr;
  if (goods != nullptr) {
    m_textCostValue->SetText(LocalizationManager::Instance().MoneyShowText(
        G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods->Price), goods->ShowPrice1, goods->ShowPrice2));
    m_imgCostType->GetNode().SetActive(false);
    CentrePrice(*m_textCostValue);
  }
  const auto& awards = gift.BootyList.AwardItem;
  // The icons are given addresses inside the caller's gift, not inside the copy kept in
  // m_curGiftData.
  FillList(m_rewardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEquip& icon, size_t i) { icon.RefreshData(&awards[i]); });
  const auto* currency = gift.CurrencyType > 0
                             ? ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(gift.CurrencyType))
                             : nullptr;
  if (currency != nullptr) {
    m_imgCostType->GetNode().SetActive(true);
    UISpriteHelper::Instance().SetSprite(*m_imgCostType, currency->Icon);
    m_textCostValue->SetText(std::to_string(gift.CurrencyCnt));
  }
  // Must come before the badge code below, which reads the m_isCanBuy that this call sets.
  UpdateItem();
  // Having neither a currency row nor shop goods is what makes a gift free here; there is no
  // separate flag for it.
  if (currency != nullptr || goods != nullptr) {
    m_goFreeRedDot->SetActive(false);
  } else {
    m_imgCostType->GetNode().SetActive(false);
    m_textCostValue->SetText(G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_FREE));
    CentrePrice(*m_textCostValue);
    if (gift.GiftType == kTextGift) m_goFreeRedDot->SetActive(m_isCanBuy);
  }
  // Comes last so that it overrides the badge SetDiscount switched on: a gift that cannot be
  // bought shows no dot, whatever its price or discount.
  if (!m_isCanBuy) {
    m_goFreeRedDot->SetActive(false);
    m_goDiscountRedDot->SetActive(false);
  }
  UISpriteHelper::SetGray(*m_btnGet, !m_isCanBuy);
}

// With 3 left of 5 the label shows 3/5 and the gift can be bought. With 0 left, or with a count
// above the limit such as 6 of 5, it cannot.
void GreatAdventureGiftPackItem::UpdateItem() {
  const int32_t left = GreatAdventureDataMgr::Instance().GetGreatAdventureGiftItemBuyCntByID(m_curGiftData.GiftID);
  m_textProgress->SetText(G::R(TextDefine::ID_LABEL_GREAT_ADVENTURE_PURCHASE_LIMITATION,
                               lumo::Format("{0}/{1}", left, m_curGiftData.LimitBuyCnt)));
  m_isCanBuy = left != 0 && left <= m_curGiftData.LimitBuyCnt;
}

bool GreatAdventureGiftPackItem::FreeDotShown() const { return m_goFreeRedDot->ActiveSelf(); }
bool GreatAdventureGiftPackItem::DiscountShown() const { return m_goDiscountRedDot->ActiveSelf(); }

// A free gift is taken and a currency gift bought without asking; the server checks the price.
void GreatAdventureGiftPackItem::OnClickGetBtn() {
  // Tested before the purchase count, so once the activity is over the player is told that, even
  // for a gift that is also used up.
  if (!ActivityDataMgr::Instance().IsActivtyOpen(GreatAdventureDataMgr::kActivityType)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  if (!m_isCanBuy) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  // The charge goes by the shop's commodity id and the other request by the gift id. The cast
  // cannot wrap, as m_isPaid is true only for a CommodityID above 0.
  if (m_isPaid) {
    ShopNetMsgMgr::Instance().ChargeCheckReq(static_cast<uint32_t>(m_curGiftData.CommodityID));
  } else {
    GreatAdventureNetMgr::Instance().GreatAdventureGetGiftAwardReq(m_curGiftData.GiftID);
  }
}

// ---- GreatAdventureGiftPackPage ----

void GreatAdventureGiftPackPage::ScriptGenerator() {
  Bind(m_tfTaskRoot, "GiftPackPanel/m_ScrollRectGiftPack/View/Mask/m_tfTaskRoot");
  Bind(m_itemGift, "GiftPackPanel/m_ScrollRectGiftPack/View/Mask/m_tfTaskRoot/m_itemGift");
  m_itemGift->SetActive(false);
}

void GreatAdventureGiftPackPage::RegisterEvent() {
  // The event runs the whole fill again, so purchases left, badges and button states are all
  // worked out anew.
  AddUIEvent(IGreatAdventureUI_Event::RefreshGiftShow, &GreatAdventureGiftPackPage::ShowUI);
}

void GreatAdventureGiftPackPage::ShowPage() { gameObject()->SetActive(true); }
void GreatAdventureGiftPackPage::ConcealPage() { gameObject()->SetActive(false); }

void GreatAdventureGiftPackPage::ShowUI() {
  // Collects pointers so that the configuration, which is walked by id and gift pairs, can be
  // reached by index. They serve only this one fill.
  std::vector<const net::CSJHActivityGiftCfg*> gifts;
  for (const auto& [id, gift] : GreatAdventureConfigMgr::Instance().GetJhActivityGiftCfg()) gifts.push_back(&gift);
  FillList(m_giftItems, gifts.size(), &m_tfTaskRoot->GetTransform(), m_itemGift,
           [&](GreatAdventureGiftPackItem& item, size_t i) { item.SetValue(*gifts[i]); });
}

}  // namespace LumoGame
