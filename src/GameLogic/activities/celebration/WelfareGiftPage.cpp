/*
 * Fills a cell per configured gift and sends the purchase request that fits its kind. Each Refresh
 * runs through the whole gift list; a cell copies its config first and then derives the price
 * display and the purchase state from that copy. A tap changes nothing on the page itself: the
 * gift data event brings the new counts through another Refresh. Sold-out cells are moved to the
 * end of their parent, so the order on screen can differ from the order of the config.
 */
#include "GameLogic/activities/celebration/WelfareGiftPage.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/TapShield.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationNetMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IImmortalCelebrationUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- WelfareGiftItem ----

void WelfareGiftItem::ScriptGenerator() {
  Bind(m_textGiftDesc, "m_textGiftDesc");
  Bind(m_textLimit, "m_textLimit");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemAward, "m_tfAwardNode/m_itemAward");
  Bind(m_btnAward, "m_btnAward");
  Bind(m_textAward, "m_btnAward/m_textAward");
  Bind(m_goDiamond, "m_btnAward/m_goDiamond");
  Bind(m_imgCurrencyIcon, "m_btnAward/m_goDiamond/m_imgCurrencyIcon");
  Bind(m_textDiamond, "m_btnAward/m_goDiamond/m_textDiamond");
  // The award node serves as the template for FillList and is not shown itself.
  m_itemAward->SetActive(false);
  OnClick("m_btnAward", &WelfareGiftItem::OnClickAwardBtn);
}

void WelfareGiftItem::UpdateGiftItem(const net::CSXianJieActGiftCfgEntry* gift) {
  if (gift == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  // Copied first because ShowPrice, ShowPurchases and the click handler all work from m_entry.
  m_entry = *gift;
  m_textGiftDesc->SetText(gift->GiftName);
  const auto& awards = gift->BootyAwardList.AwardItem;
  FillList(m_giftItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemAward,
           [&](GiftDisplayItem& cell, size_t i) { cell.Display(awards[i]); });
  ShowPrice();
  ShowPurchases();
}

// The money text is set for every kind and seen on money gifts only; a gift for no diamonds reads "Free".
void WelfareGiftItem::ShowPrice() {
  // A price of 0 is free whatever the payment method. A price of 60 with method 2 shows the
  // diamond node, and the same price with another method shows the money text.
  const bool free = !IsMoneyGift() && m_entry.SalePrice == 0;
  if (!IsMoneyGift()) {
    m_textDiamond->SetText(std::to_string(m_entry.SalePrice));
    SetCelebrationCostIcon(*m_imgCurrencyIcon, static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND));
  }
  m_goDiamond->SetActive(!IsMoneyGift() && !free);
  m_textAward->GetNode().SetActive(IsMoneyGift() || free);
  m_textAward->SetText(free ? G::R(TextDefine::ID_LABEL_COMM_FREE)
                            : ShopDataMgr::Instance().MoneyTextOf(m_entry.GiftID, m_entry.SalePrice));
}

// A sold-out gift greys, takes no clicks and moves behind the others.
void WelfareGiftItem::ShowPurchases() {
  // Purchases are looked up by GiftRank, while the money text above is looked up by GiftID. The
  // two keys are not interchangeable.
  const net::CSXianJieActGiftDataEntry* bought = CelebrationData().GetRankEntry(m_entry.GiftRank);
  const uint32_t buyCnt = bought == nullptr ? 0 : bought->BuyCnt;
  // The comparison guards the unsigned subtraction: 3 bought of 5 leaves 2, while 7 of 5 would
  // wrap to 4294967294 and is shown as 0.
  const uint32_t left = buyCnt >= m_entry.LimitCnt ? 0 : m_entry.LimitCnt - buyCnt;
  m_textLimit->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, left, m_entry.LimitCnt));
  // A gift without a purchase record never counts as sold out.
  const bool soldOut = bought != nullptr && buyCnt >= m_entry.LimitCnt;
  if (auto* button = m_btnAward->GetComponent<engine::ui::Selectable>()) button->SetInteractable(!soldOut);
  UISpriteHelper::SetGray(*m_btnAward, soldOut);
  if (!soldOut) return;
  engine::Transform& cell = gameObject()->GetTransform();
  // Remembered before the move so that the check below can tell whether the cell really changed
  // place; one that was already last needs no shield.
  const auto place = cell.SiblingIndex();
  // Of two sold-out cells updated in turn, the later one ends up last.
  cell.SetAsLastSibling();
  // A new sibling order moves nothing by itself: the list's layout is laid out again.
  if (cell.Parent() != nullptr) {
    engine::ui::LayoutRebuilder::MarkLayoutForRebuild(engine::ui::RectTransform::Of(cell.Parent()->GetNode()));
    if (cell.SiblingIndex() != place) engine::ui::ShieldReorderedRows(cell.Parent()->GetNode());
  }
}

void WelfareGiftItem::OnClickAwardBtn() {
  // Free gifts take the second branch along with diamond gifts, because IsMoneyGift is false for a
  // price of 0. Nothing here checks the purchase limit; the button that ShowPurchases disables
  // keeps taps on a sold-out gift from arriving.
  if (IsMoneyGift()) {
    ImmortalCelebrationNetMgr::Instance().XianJieActGiftAwardPreReq(m_entry.GiftRank);
  } else {
    ImmortalCelebrationNetMgr::Instance().SendImmortalCelebrationBuyGiftReq(m_entry.GiftRank);
  }
}

// ---- WelfareGiftPage ----

void WelfareGiftPage::ScriptGenerator() {
  BindFrame();
  Bind(m_tfGiftItemNode, "ScrollRect/ViewPort/m_tfGiftItemNode");
  Bind(m_itemGift, "ScrollRect/ViewPort/m_tfGiftItemNode/m_itemGift");
  m_itemGift->SetActive(false);
}

void WelfareGiftPage::RegisterEvent() {
  AddUIEvent(IImmortalCelebrationUI_Event::OnImmortalCelebrationGiftDataChanged, &WelfareGiftPage::Refresh);
}

// The shop's goods list is asked again so that the money texts are current.
void WelfareGiftPage::OnCreate() {
  ShopDataMgr::Instance().UpdateDataFromSrv();
  StartPage(true);
}

void WelfareGiftPage::Refresh() {
  RefreshTime();
  // Held by reference, so cells are filled straight from the data manager's config, and each keeps
  // its own copy for later taps.
  const auto& gifts = CelebrationData().GiftCfg().CfgList;
  FillList(m_giftItems, gifts.size(), &m_tfGiftItemNode->GetTransform(), m_itemGift,
           [&](WelfareGiftItem& cell, size_t i) { cell.UpdateGiftItem(&gifts[i]); });
}

}  // namespace LumoGame
