/*
 * Draws the month card window from the card data held by SuperMonthCardDataMgr and the goods held
 * by ShopDataMgr. A refresh runs downwards: the window hands one configuration entry to each of
 * its two cards, a card fills its purchase and daily slots, and a slot works out which reward to
 * show. Buy, claim and pick clicks change no card state here; they send a request, and the window
 * redraws when a data event arrives. The controller at the end opens this window and the item
 * choice in answer to events.
 */
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardUI.h"
#include "GameLogic/framework/config/LocalizationManager.h"

#include <cctype>
#include <memory>

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/ISuperMonthCardUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/ExchangeShop.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

SuperMonthCardDataMgr& MonthCardData() { return SuperMonthCardDataMgr::Instance(); }

// Accepts only a hash sign and six hex digits: "#FFF191" passes, while "FFF191" and "#FFF19" fail
// on length. The cast is needed because isxdigit is undefined for a negative char.
bool IsHtmlColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return false;
  return std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// ---- SuperMonthCardAwardItem ----

void SuperMonthCardAwardItem::ScriptGenerator() {
  Bind(m_itemReward, "m_itemReward");
  Bind(m_goAward, "m_goAward");
  Bind(m_btnOptional, "m_btnOptional");
  Bind(m_goOptionalImage, "m_goOptionalImage");
  OnClick("m_btnOptional", &SuperMonthCardAwardItem::OnClickOptionalBtn);
}

void SuperMonthCardAwardItem::BindMemberProperty() {
  // Needs m_itemReward, so the bindings of ScriptGenerator must be done first.
  m_rewardItemEx = CreateWidget<RewardItemEx>(m_itemReward, true);
  if (m_rewardItemEx != nullptr) {
    m_rewardItemEx->EnableDefaultAni(false);
    if (m_rewardItemEx->DefaultButton() != nullptr) {
      // The icon's own button goes to OnClickIcon, so a tap can reopen the choice and not only
      // show a tip.
      OnClick(*m_rewardItemEx->DefaultButton(), {this, &SuperMonthCardAwardItem::OnClickIcon});
    }
  }
  m_goAward->SetActive(false);
}

// Refills a slot that may have shown another state before, so the nodes and the stored item are
// reset first. A fixed slot shows its first booty; an optional one shows the player's pick, or the
// choose button while there is none. With choices 11 and 12 and no pick, m_bootyId is 0 and the
// button shows; once 12 is picked, the award list of 12 is looked up and its first item drawn.
void SuperMonthCardAwardItem::InitAwardItem(const net::CSSuperMonthCardBootyCfg& itemEntry, uint32_t cardType,
                                            bool isFirst, bool isBuy, bool isGet) {
  m_cardType = cardType;
  m_bootyType = itemEntry.BootyType;
  m_field = itemEntry.Field;
  m_isOptional = itemEntry.IsOptional != 0;
  m_isBuy = isBuy;
  m_itemReward->SetActive(true);
  m_btnOptional->SetActive(false);
  m_goOptionalImage->SetActive(false);
  m_shown.reset();
  const net::CSBootyAwardList* shown = nullptr;
  if (m_isOptional) {
    // Cleared first, as a refresh would otherwise append the same choices again. The list is
    // filled even when a pick exists, because the pick can be changed until the card is bought.
    m_awardOptionalItem.clear();
    for (const auto& choice : itemEntry.BootyIDList) {
      m_awardOptionalItem.push_back({.BootyID = choice.BootyID, .BootyList = choice.BootyList});
    }
    const auto* pick = MonthCardData().GetSuperMonthCardBootyEntryById(cardType, m_bootyType, m_field);
    if (pick == nullptr) {
      m_bootyId = 0;
      m_itemReward->SetActive(false);
      m_btnOptional->SetActive(true);
      // This early return skips the icon, so the received mark has to be set here as well.
      RefreshAwardItemState(isFirst, isBuy, isGet);
      return;
    }
    m_bootyId = pick->BootyID;
    shown = MonthCardData().GetSuperMonthCardBootyAwardList(cardType, m_bootyType, m_field, m_bootyId);
    m_goOptionalImage->SetActive(!isBuy);
  } else if (!itemEntry.BootyIDList.empty()) {
    m_bootyId = itemEntry.BootyIDList.front().BootyID;
    shown = &itemEntry.BootyIDList.front().BootyList;
  }
  // Only the first item of the booty is drawn. It is copied into the member because FillAwards
  // passes entries of a local list that is gone once it returns, while the icon and a later click
  // still need an item to point at.
  if (shown != nullptr && !shown->AwardItem.empty()) m_shown = shown->AwardItem.front();
  if (m_rewardItemEx != nullptr && m_shown) m_rewardItemEx->InitItem(&*m_shown, false);
  RefreshAwardItemState(isFirst, isBuy, isGet);
}

void SuperMonthCardAwardItem::RefreshAwardItemState(bool isFirst, bool isBuy, bool isGet) {
  // Purchase rewards come with the purchase, so their mark follows isBuy; daily ones follow isGet.
  // On a bought card with today's reward unclaimed, the purchase slots are marked and the daily
  // ones are not.
  m_goAward->SetActive(isFirst ? isBuy : isGet);
}

// A picked slot of an unbought card picks again; anything else shows the item's tip.
void SuperMonthCardAwardItem::OnClickIcon() {
  if (m_isOptional && !m_isBuy) {
    OnClickOptionalBtn();
    return;
  }
  if (m_shown) RewardItemEquip::ClickItemFunc(nullptr, &*m_shown);
}

void SuperMonthCardAwardItem::OnClickOptionalBtn() {
  PropSelectParam param;
  // Copied into locals so that the callback holds plain values and not this widget, which may be
  // refilled or destroyed before the player confirms.
  const uint32_t cardType = m_cardType;
  const uint32_t bootyType = m_bootyType;
  const uint32_t field = m_field;
  param.OnSureCB = {&SuperMonthCardNetMgr::Instance(), [cardType, bootyType, field](uint32_t bootyId) {
                      SuperMonthCardNetMgr::Instance().RequestSuperMonthCardChooseBooty(cardType, bootyType, field,
                                                                                        bootyId);
                    }};
  // Passes the current pick along, or 0 when there is none yet.
  GameEvent::Get<ISuperMonthCardUI>()->ShowPropSelectUI(m_bootyId, m_awardOptionalItem, param);
}

// ---- SuperMonthCardItem ----

void SuperMonthCardItem::ScriptGenerator() {
  Bind(m_goDescribe, "Image/m_goDescribe");
  Bind(m_textDescribe, "Image/m_goDescribe/m_textDescribe");
  Bind(m_tfBuyContent, "Image/LeftPart/m_tfBuyContent");
  Bind(m_itemBuyReward, "Image/LeftPart/m_tfBuyContent/m_itemBuyReward");
  Bind(m_tfDayContent, "Image/LeftPart/m_tfDayContent");
  Bind(m_itemDayReward, "Image/LeftPart/m_tfDayContent/m_itemDayReward");
  Bind(m_btnBuy, "Image/RightPart/m_btnBuy");
  Bind(m_textPrice, "Image/RightPart/m_btnBuy/m_textPrice");
  Bind(m_btnAward, "Image/RightPart/m_btnAward");
  Bind(m_textAward, "Image/RightPart/m_btnAward/m_textAward");
  Bind(m_goGot, "Image/RightPart/m_goGot");
  Bind(m_textGot, "Image/RightPart/m_goGot/m_textGot");
  Bind(m_imgState, "Image/m_imgState");
  Bind(m_textState, "Image/m_imgState/m_textState");
  // Both nodes are only templates for the slots that FillAwards makes, so they stay hidden
  // themselves.
  m_itemBuyReward->SetActive(false);
  m_itemDayReward->SetActive(false);
  OnClick("Image/RightPart/m_btnBuy", &SuperMonthCardItem::OnClickBuyBtn);
  OnClick("Image/RightPart/m_btnAward", &SuperMonthCardItem::OnClickAwardBtn);
}

void SuperMonthCardItem::BindMemberProperty() {
  // Null when the node has no Outline; SetOutLineColor checks for that.
  m_stateOutline = m_textState->GetNode().GetComponent<engine::ui::Outline>();
  // Greyed once here, since later code only shows or hides this mark.
  UISpriteHelper::SetGray(*m_goGot, true);
}

// Fills one of the card's two reward rows. bootyType selects the slots and also tells each slot
// which flag marks it as received. The card type comes from m_cardCfgEntry, so InitItem must have
// stored the entry before this runs.
void SuperMonthCardItem::FillAwards(std::vector<SuperMonthCardAwardItem*>& items, engine::Node* parent,
                                    engine::Node* proto, uint32_t bootyType, bool isBuy, bool isGet) {
  const auto slots =
      MonthCardData().GetSuperMonthCardBootyCfgById(static_cast<uint32_t>(m_cardCfgEntry.CardType), bootyType);
  // A card without slots of this type gives 0, so the callback has no index to run for and the
  // empty optional is not dereferenced.
  const size_t count = slots ? slots->size() : 0;
  FillList(items, count, &parent->GetTransform(), proto, [&](SuperMonthCardAwardItem& item, size_t i) {
    item.InitAwardItem((*slots)[i], static_cast<uint32_t>(m_cardCfgEntry.CardType),
                       bootyType == SuperMonthCardDataMgr::kBuyBooty, isBuy, isGet);
  });
}

void SuperMonthCardItem::InitItem(const net::CSNotifySuperMonthCardEntry& cfgEntry) {
  m_goDescribe->SetActive(cfgEntry.PrivilegeType != 0);
  // Stored before FillAwards, which reads the card type from it, and kept for the buy and claim
  // clicks.
  m_cardCfgEntry = cfgEntry;
  const auto cardType = static_cast<uint32_t>(cfgEntry.CardType);
  const bool isBuy = MonthCardData().CheckIsCardBuy(cardType);
  const bool isGet = MonthCardData().CheckIsDailyCardGet(cardType);
  FillAwards(m_firstAwardItems, m_tfBuyContent, m_itemBuyReward, SuperMonthCardDataMgr::kBuyBooty, isBuy, isGet);
  FillAwards(m_dailyAwardItems, m_tfDayContent, m_itemDayReward, SuperMonthCardDataMgr::kDailyBooty, isBuy, isGet);
  const net::CSSuperMonthCardDataEntry* state = MonthCardData().GetCardData(cardType);
  // Needs no goods, so it comes before the lookup that can end the method.
  SetState(state);
  const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(cfgEntry.GoodsID));
  if (goods == nullptr) return;
  m_textPrice->SetText(LocalizationManager::Instance().MoneyShowText(
      G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods->Price), goods->ShowPrice1, goods->ShowPrice2));
  m_textAward->SetText(G::R(TextDefine::ID_LABEL_ACHIEVE_GET));
  m_textGot->SetText(G::R(TextDefine::ID_LABEL_FB_ALREADY_GET));
  m_goGot->SetActive(false);
  SetButtons(state);
}

// Draws the activation label in one of two looks. A missing entry counts the same as a purchase
// time of 0: greyed, colours of index 0 and the inactive text. Otherwise the colours of index 1
// and the remaining days are used; LastDays is read only when bought is true, which implies a
// non-null state.
void SuperMonthCardItem::SetState(const net::CSSuperMonthCardDataEntry* state) {
  const bool bought = state != nullptr && state->BuyMonthCardTime != 0;
  UISpriteHelper::SetGray(*m_imgState, !bought);
  SetTextColor(*m_textState, m_stateTextColor[bought ? 1 : 0]);
  SetOutLineColor(m_stateOutline, m_stateTextOutLineColor[bought ? 1 : 0]);
  m_textState->SetText(bought ? G::R(TextDefine::ID_LABEL_SUPER_MONTH_CARD_REST_DAY, state->LastDays)
                              : G::R(TextDefine::ID_LABEL_SUPER_MONTH_CARD_UN_ACTIVE));
}

// Chooses between buying, claiming and the claimed mark. Without a server entry only the buy
// button shows. A card bought and last claimed on an earlier day shows the claim button; once
// today's claim is in the data, that button goes and the mark takes its place.
void SuperMonthCardItem::SetButtons(const net::CSSuperMonthCardDataEntry* state) {
  if (state == nullptr) {
    m_btnBuy->SetActive(true);
    m_btnAward->SetActive(false);
    m_goGot->SetActive(false);
    return;
  }
  const bool bought = state->BuyMonthCardTime != 0;
  m_btnBuy->SetActive(!bought);
  // Before the purchase's day (the server's clock set back) the card shows neither.
  m_btnAward->SetActive(SuperMonthCardDataMgr::DailyClaimable(*state));
  // bought is tested as well, so a claim time on a card that is not bought does not put the mark
  // beside the buy button.
  m_goGot->SetActive(bought && SuperMonthCardDataMgr::ClaimedToday(state->RecvDailyAwardTimestamp));
}

void SuperMonthCardItem::SetDescribe(const std::string& describe) { m_textDescribe->SetText(describe); }

void SuperMonthCardItem::OnClickBuyBtn() {
  // Buying waits until the card's optional slots have their pick; until then the player gets a tip
  // and no charge request is sent.
  if (!MonthCardData().CheckCardIsSelectbyType(static_cast<uint32_t>(m_cardCfgEntry.CardType))) {
    UIManager::ShowTipMsg(G::R(TextDefine::LabelId21180133));
    return;
  }
  ShopNetMsgMgr::Instance().ChargeCheckReq(static_cast<uint32_t>(m_cardCfgEntry.GoodsID));
}

void SuperMonthCardItem::OnClickAwardBtn() {
  // Only sends the claim. The button changes when updated card data triggers Refresh.
  SuperMonthCardNetMgr::Instance().RequestAwardSuperMonthCard(m_cardCfgEntry.CardType);
}

void SuperMonthCardItem::SetTextColor(engine::ui::Text& text, const std::string& colorStr) {
  // A string in any other form leaves the colour as it was, so ParseColor gets only checked text
  // from here.
  if (IsHtmlColour(colorStr)) text.SetColor(UICommonCfg::ParseColor(colorStr, 1));
}

void SuperMonthCardItem::SetOutLineColor(engine::ui::Outline* outline, const std::string& colorStr) {
  if (outline != nullptr && IsHtmlColour(colorStr)) outline->SetEffectColor(UICommonCfg::ParseColor(colorStr, 1));
}

// ---- SuperMonthCardUI ----

void SuperMonthCardUI::ScriptGenerator() {
  OnClick("BG/Bg/m_btnClose", &SuperMonthCardUI::Close);
  OnClick("BG/m_btnShop", &SuperMonthCardUI::OnClickShopBtn);
  m_lowPriceItem = CreateWidget<SuperMonthCardItem>(&Require("BG/m_itemLowPrice"), true);
  m_highPriceItem = CreateWidget<SuperMonthCardItem>(&Require("BG/m_itemHighPrice"), true);
}

void SuperMonthCardUI::RegisterEvent() {
  // Card data changes the state and the picks, shop data the price. Goods may arrive after the
  // window has opened, and the second event then lets InitItem complete the card.
  AddUIEvent(ISuperMonthCardUI_Event::UpdateSuperMonthCardData, &SuperMonthCardUI::Refresh);
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &SuperMonthCardUI::Refresh);
}

// A configuration with fewer than two cards shows an empty card in the missing place.
void SuperMonthCardUI::Refresh() {
  const auto& cfg = MonthCardData().SuperMonthCardCfg();
  if (!cfg) {
    ZLogger::EditorFatal("Super Month Card Cfg is null, pleaseCheck");
    Close();
    return;
  }
  const auto entry = [&](size_t i) {
    // Position decides the place: entry 0 goes to the low-price card and entry 1 to the high-price
    // one. A third configured card is not drawn in this window.
    return i < cfg->CardList.size() ? cfg->CardList[i] : net::CSNotifySuperMonthCardEntry{};
  };
  if (m_lowPriceItem != nullptr) {
    m_lowPriceItem->InitItem(entry(0));
    m_lowPriceItem->SetDescribe(G::R(TextDefine::ID_LABEL_SUPER_MONTH_CARD_CHAOZHI_DESCRIBE));
  }
  if (m_highPriceItem != nullptr) {
    m_highPriceItem->InitItem(entry(1));
    m_highPriceItem->SetDescribe(G::R(TextDefine::ID_LABEL_SUPER_MONTH_CARD_HAOHUA_DESCRIBE));
  }
}

void SuperMonthCardUI::OnClickShopBtn() {
  GameEvent::Get<IMenPaiUI>()->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_SUPERMONTHCARD);
}

// ---- SuperMonthCardController ----

void SuperMonthCardController::RegUIMessage() {
  AddEventListener(ISuperMonthCardUI_Event::ShowSuperMonthCardUI, this,
                   &SuperMonthCardController::ShowSuperMonthCardUI);
  AddEventListener(ISuperMonthCardUI_Event::ShowPropSelectUI, this, &SuperMonthCardController::ShowPropSelectUI);
}

void SuperMonthCardController::ShowSuperMonthCardUI() { UISys::Mgr().ShowWindowAsync<SuperMonthCardUI>(); }

void SuperMonthCardController::ShowPropSelectUI(uint32_t selectBootyId, const std::vector<PropSelectData>& awardLst,
                                                const PropSelectParam& onSureParam) {
  // The window is ready only later, when the caller's references may no longer hold; a slot's
  // choice list, for one, is cleared by the next refresh. The list and the callback are therefore
  // copied into shared objects that the completion handler keeps alive.
  auto list = std::make_shared<const std::vector<PropSelectData>>(awardLst);
  auto param = std::make_shared<PropSelectParam>(onSureParam);
  UISys::Mgr().ShowWindowAsync<PropSelectUI>({[selectBootyId, list, param](PropSelectUI* window) {
    // A null window leaves nothing to fill, so the request simply ends here.
    if (window != nullptr) window->InitUI(selectBootyId, list, param);
  }});
}

}  // namespace LumoGame
