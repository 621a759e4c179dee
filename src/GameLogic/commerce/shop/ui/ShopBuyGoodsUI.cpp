/*
 * Runs the two purchase windows from setup to the request that is sent. An InitUI overload or a
 * sibling must run before the buy button means anything, since it stores the item, the count and
 * the price source that OnClickBuy reads. In ShopBuyNewGoodsUI the count lives in m_useNum; the
 * plus and minus steps pass through UpdateUseNum, which clamps it and redraws the total. The cost
 * methods can in turn call UpdateUseNum to lower a count that is too dear. Buying sends a network
 * request or calls the stored callback, then closes the window without waiting for an answer.
 */
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/shop/ui/ShopItems.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// How long plus or minus must be held before it repeats. After that OnUpdate steps once per frame,
// so the speed follows the frame rate.
constexpr float kRepeatAfterSeconds = 1.0f;

// Null for an id the goods table does not hold; the callers test for it.
const ResDef::GoodsConfig* Goods(int32_t itemId) { return ItemConfigMgr::Instance().GetGoodsConfig(itemId); }

}  // namespace

// ---- ShopBuyGoodsUI ----

void ShopBuyGoodsUI::ScriptGenerator() {
  OnClick("m_btnClose", &ShopBuyGoodsUI::Close);
  OnClick("m_btnBuy", &ShopBuyGoodsUI::OnClickBuy);
  Bind(m_textName, "m_textName");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_imgCost, "m_btnBuy/m_rectCost/m_imgCost");
  Bind(m_textCost, "m_btnBuy/m_rectCost/m_textCost");
  m_itemReward = CreateWidgetByType<RewardItemNew>(&Require("m_itemReward").GetTransform(), true);
}

// Reads m_price, so both InitUI overloads set the price before calling this. An item without a
// goods row gets its icon only, and the texts and cost stay as they were.
void ShopBuyGoodsUI::ShowItem(int32_t itemId, int32_t count, int32_t currencyType) {
  m_itemReward->InitItem(itemId, count);
  const ResDef::GoodsConfig* goods = Goods(itemId);
  if (goods == nullptr) return;
  m_textName->SetText(goods->Name);
  m_textDesc->SetText(goods->FuncDesc);
  m_imgCost->GetNode().SetActive(m_price > 0);
  UICommonCfg::SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(currencyType));
  // A price of 0 reads as free, and its currency icon is hidden above.
  m_textCost->SetText(m_price > 0 ? std::to_string(m_price) : G::R(TextDefine::ID_LABEL_AD_FREE));
}

void ShopBuyGoodsUI::InitUI(const net::CSOneShopItemData& svrData, uint32_t shopIndex) {
  m_shopType = 0;
  m_shopId = static_cast<int32_t>(svrData.ShopID);
  // The entry is later bought by shop id and index; the item id serves the display and the costume
  // check.
  m_shopIndex = shopIndex;
  m_costType = svrData.CurrencyType;
  m_itemId = static_cast<int32_t>(svrData.ItemID);
  // The integer discount of the cells, so the window shows what the cell showed.
  m_price = ShopItemPrice(svrData);
  ShowItem(m_itemId, svrData.ItemCount, m_costType);
}

void ShopBuyGoodsUI::InitUI(int32_t goodsID, int32_t quickbuyCnt) {
  m_shopType = 1;
  m_itemId = goodsID;
  const QuickBuyItemData* entry = ShopDataMgr::Instance().GetQuickBuyItemData(static_cast<uint32_t>(goodsID));
  // Without an entry m_itemCnt keeps its initial 0, so OnClickBuy shows the limit tip and sends no
  // request.
  if (entry == nullptr) return;
  // The floor at 0 comes before the cast because -1 would turn into 4294967295. The item's limit
  // then cuts the count: 5 wanted with 3 still allowed gives 3, and at 20 each the price below is
  // 60.
  m_itemCnt = static_cast<int32_t>(entry->GetCanBuyCnt(static_cast<uint32_t>(std::max(quickbuyCnt, 0))));
  m_costType = entry->m_currencyType;
  m_price = m_itemCnt * entry->m_currencyNum;
  ShowItem(goodsID, m_itemCnt, m_costType);
}

void ShopBuyGoodsUI::OnClickBuy() {
  if (m_shopType == 0) {
    // The early returns in this branch skip the Close at the end, so the player stays in the
    // window after a refusal.
    if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_costType), static_cast<uint32_t>(m_price),
                                          true)) {
      return;
    }
    // A costume item whose costume is at its highest star keeps the window open and buys nothing.
    if (const PlayerData* player = CurPlayerData();
        player != nullptr && player->FashionData().IsMaxStarByItemId(m_itemId, true)) {
      return;
    }
    ShopNetMsgMgr::Instance().BuyShopItemReq(m_shopId, m_shopIndex);
  } else if (m_itemCnt > 0) {
    ShopNetMsgMgr::Instance().QuickBuyReq(static_cast<uint32_t>(m_itemId), static_cast<uint32_t>(m_itemCnt));
  } else {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_QUICKBUY_ERROR_TIP_GOODS_LIMIT_BUY);
  }
  Close();
}

// ---- ShopBuyNewGoodsUI ----

void ShopBuyNewGoodsUI::ScriptGenerator() {
  OnClick("m_btnClose", &ShopBuyNewGoodsUI::Close);
  OnClick("m_btnBuy", &ShopBuyNewGoodsUI::OnClickBuy);
  OnClick("count/m_btnMax", &ShopBuyNewGoodsUI::OnClickMax);
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textName, "m_textName");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_textHasNum, "m_textHasNum");
  Bind(m_textBuy, "m_btnBuy/m_textBuy");
  Bind(m_rectCost, "m_btnBuy/m_rectCost");
  Bind(m_imgCost, "m_btnBuy/m_rectCost/m_imgCost");
  Bind(m_textCost, "m_btnBuy/m_rectCost/m_textCost");
  Bind(m_textBuyTip, "m_textBuyTip");
  Bind(m_textBuyNum, "count/m_textBuyNum");
  // Each button gets its own flag and timer, so holding one does not advance the other.
  BindHold("count/m_goAdd", m_isPressAdd, m_pressAddTime, &ShopBuyNewGoodsUI::AddGoodsNum);
  BindHold("count/m_goSubtract", m_isPressSubtract, m_pressSubtractTime, &ShopBuyNewGoodsUI::SubtractGoodsNum);
  m_itemReward = CreateWidgetByType<RewardItemNew>(&Require("m_itemReward").GetTransform(), true);
}

// Pointer down starts a hold, pointer up ends it, a click is one step.
void ShopBuyNewGoodsUI::BindHold(std::string_view path, bool& pressed, float& pressTime,
                                 void (ShopBuyNewGoodsUI::*step)()) {
  using engine::ui::EventType;
  auto& trigger = Require(path).GetOrAddComponent<engine::ui::EventTrigger>();
  // The flag and timer are captured by reference and must therefore be members of this window,
  // which OnUpdate reads; locals would be gone by the time the event fires. Zeroing the timer
  // makes each new press wait the full delay again.
  trigger.Add(EventType::PointerDown, {this, [&pressed, &pressTime](engine::ui::PointerEventData&) {
                                         pressed = true;
                                         pressTime = 0;
                                       }});
  trigger.Add(EventType::PointerUp, {this, [&pressed](engine::ui::PointerEventData&) { pressed = false; }});
  trigger.Add(EventType::PointerClick, {this, [this, step](engine::ui::PointerEventData&) { (this->*step)(); }});
}

void ShopBuyNewGoodsUI::OnUpdate() {
  const float dt = GameTime::deltaTime;
  // The time is added only while the button is down, because && stops at a false flag. The test is
  // strictly greater: with frames of 0.25 s the fourth reaches 1.0 and does nothing, and the
  // fifth, at 1.25, makes the first repeated step.
  if (m_isPressAdd && (m_pressAddTime += dt) > kRepeatAfterSeconds) AddGoodsNum();
  if (m_isPressSubtract && (m_pressSubtractTime += dt) > kRepeatAfterSeconds) SubtractGoodsNum();
}

void ShopBuyNewGoodsUI::InitUI(int32_t itemID, int32_t itemCnt, int32_t buyCnt) {
  m_itemId = itemID;
  const QuickBuyItemData* entry = ShopDataMgr::Instance().GetQuickBuyItemData(static_cast<uint32_t>(itemID));
  if (entry == nullptr) return;
  // m_itemCnt is the ceiling for the plus and maximum buttons, and m_useNum the starting count.
  // With 10 and 3 asked for but only 2 still allowed, both become 2.
  m_itemCnt = static_cast<int32_t>(entry->GetCanBuyCnt(static_cast<uint32_t>(std::max(itemCnt, 0))));
  m_useNum = static_cast<int32_t>(entry->GetCanBuyCnt(static_cast<uint32_t>(std::max(buyCnt, 0))));
  m_singlePrice = entry->m_currencyNum;
  m_price = m_useNum * m_singlePrice;
  m_itemReward->InitItem(itemID, m_itemCnt);
  m_itemReward->ActiveNum(false);
  const ResDef::GoodsConfig* goods = Goods(itemID);
  if (goods == nullptr) return;
  m_textName->SetText(goods->Name);
  m_textBuyNum->SetText(std::to_string(m_useNum));
  m_textHasNum->SetText(std::to_string(ActorHelper::GetItemNum(static_cast<uint32_t>(itemID))));
  m_textDesc->SetText(goods->FuncDesc);
  UICommonCfg::SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(entry->m_currencyType));
  // Looks the entry up again through m_itemId, which is why that is stored first. The false leaves
  // the starting count alone even if the player cannot pay, and the total then shows in red.
  SetPiceCost(m_singlePrice, m_useNum, false);
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_COMM_BUY));
  m_textBuy->SetText(G::R(TextDefine::ID_LABEL_COMM_BUY));
  m_textBuyTip->SetText(G::R(TextDefine::ID_LABEL_COMM_BUY_NUM));
}

void ShopBuyNewGoodsUI::InitUI(int32_t targetItemID, int32_t targetItemCnt, int32_t canExMaxCnt, BuyAction action) {
  // The count starts from m_useNum as it stands, 1 in a new window. FillItem hides the cost, so a
  // caller that wants one calls SetItemPiceCost after this.
  FillItem(targetItemID, targetItemCnt, canExMaxCnt, std::move(action));
  m_textHasNum->SetText(std::to_string(ActorHelper::GetItemNum(static_cast<uint32_t>(targetItemID))));
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_COMM_EXCHANGE));
  m_textBuy->SetText(G::R(TextDefine::ID_LABEL_COMM_EXCHANGE));
  m_textBuyTip->SetText(G::R(TextDefine::ID_LABEL_COMM_EXCHANGE_NUM));
}

void ShopBuyNewGoodsUI::InitCurrencyUI(int32_t bootyItemType, int32_t targetItemCnt, int32_t canExMaxCnt,
                                       BuyAction action) {
  const auto type = static_cast<net::BootyItemType>(bootyItemType);
  const bool gold = type == net::BootyItemType::BOOTY_ITEM_TYPE_GOLD;
  if (!gold && type != net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND) {
    FillItem(m_itemId, targetItemCnt, canExMaxCnt, std::move(action));
    return;
  }
  // Gold and diamonds have no item id in the request, so the item that stands for them on screen
  // comes from the parameter table.
  const auto param = gold ? ResDef::FuncIdDef::GoldItemId : ResDef::FuncIdDef::DiamondItemId;
  FillItem(ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(param)), targetItemCnt, canExMaxCnt,
           std::move(action));
  const PlayerData* player = CurPlayerData();
  // Currency is read from the player's own balances, where the item form counts items with
  // GetItemNum. Without a player it shows 0.
  const uint64_t held = player == nullptr ? 0 : (gold ? player->Gold : player->Diamond());
  m_textHasNum->SetText(TextConfigMgr::Instance().GetThousandFormatStr(held));
}

void ShopBuyNewGoodsUI::InitAwardUI(const net::CSBootyAwardItem& award, int32_t targetItemCnt, int32_t canExMaxCnt,
                                    BuyAction action) {
  const auto type = static_cast<net::BootyItemType>(award.AwardItemType);
  // The award's type decides the form, and its item id is used only in the item form.
  if (type == net::BootyItemType::BOOTY_ITEM_TYPE_GOLD || type == net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND) {
    InitCurrencyUI(award.AwardItemType, targetItemCnt, canExMaxCnt, std::move(action));
  } else {
    InitUI(award.AwardItemID, targetItemCnt, canExMaxCnt, std::move(action));
  }
}

void ShopBuyNewGoodsUI::FillItem(int32_t targetItemID, int32_t targetItemCnt, int32_t canExMaxCnt, BuyAction action) {
  m_itemId = targetItemID;
  // The ceiling counts units of the exchange, not items: with targetItemCnt 5 and canExMaxCnt 3
  // the icon shows 5 and the player can choose up to 3.
  m_itemCnt = canExMaxCnt;
  m_itemReward->InitItem(targetItemID, targetItemCnt);
  // The exchanged item may be a currency or a piece of equipment, which the goods table does not hold.
  if (std::shared_ptr<ItemConfigData> item =
          ItemConfigDataMgr::Instance().GetItemConfig(static_cast<uint32_t>(targetItemID))) {
    m_textName->SetText(item->ItemName());
    m_textDesc->SetText(item->Desc());
  }
  m_textBuyNum->SetText(std::to_string(m_useNum));
  // Besides hiding the row, this makes SetPiceCost return early, so an exchange with no cost is
  // not looked up as a quick-buy item. SetItemPiceCost turns the row on again.
  m_rectCost->SetActive(false);
  // A stored callback is what makes OnClickBuy treat the window as an exchange.
  m_buyAction = std::move(action);
}

void ShopBuyNewGoodsUI::ShowTotal(int64_t total, bool enough) {
  const std::string text = std::to_string(total);
  // The colour is a rich text tag around the number.
  m_textCost->SetText(enough ? text : "<color=#cb3646>" + text + "</color>");
}

void ShopBuyNewGoodsUI::SetItemPiceCost(int32_t needitemID, int32_t pice, int32_t num, bool isMax) {
  // Kept even when the cost ends up hidden, because UpdateUseNum and OnClickMax use them to redraw
  // the cost for a new count.
  m_needItemID = needitemID;
  m_needItemPice = pice;
  const ResDef::GoodsConfig* goods = needitemID != 0 ? Goods(needitemID) : nullptr;
  if (goods == nullptr || pice == 0) {
    m_rectCost->SetActive(false);
    return;
  }
  m_rectCost->SetActive(true);
  UICommonCfg::SetSprite(*m_imgCost, goods->IconName_Man);
  // Widened before multiplying, so a large count times a large price does not overflow 32 bits.
  const int64_t total = int64_t{num} * pice;
  const uint32_t held = ActorHelper::GetItemNum(static_cast<uint32_t>(needitemID));
  // Lowers the count to what is held: with 25 held, a price of 10 and a count of 5, the total of
  // 50 is too much and 25 / 10 gives 2. UpdateUseNum then calls back here with isMax false, which
  // ends the recursion and shows 20. The division is sound because a price of 0 has already
  // returned.
  if (held < total && isMax) return UpdateUseNum(static_cast<int32_t>(held / static_cast<uint32_t>(pice)));
  ShowTotal(total, held >= total);
}

void ShopBuyNewGoodsUI::SetPiceCost(int32_t pice, int32_t num, bool isMax) {
  // A hidden row means an exchange without a cost, so there is nothing to draw.
  if (!m_rectCost->ActiveSelf()) return;
  const QuickBuyItemData* entry = ShopDataMgr::Instance().GetQuickBuyItemData(static_cast<uint32_t>(m_itemId));
  if (entry == nullptr) {
    // An exchanged item need not be on sale for quick buy, so a missing entry is reported only
    // when no item cost is set.
    if (m_needItemID == 0) {
      ZCrashReport::ReportException("ShopBuyNewGoodsUI SetPiceCost shop null.",
                                    lumo::Format("pice:{0},itemId:{1}", pice, m_itemId), "");
    }
    return;
  }
  const PlayerData* player = CurPlayerData();
  // Without a player the balance counts as 0, so any positive total shows in red.
  const uint32_t money = player ? player->GetMoney(static_cast<ResDef::CurrencyType>(entry->m_currencyType)) : 0;
  const int64_t total = int64_t{num} * pice;
  // The same reduction as in SetItemPiceCost, on the currency balance. An exchange leaves
  // m_singlePrice at 0, so the price test also keeps the division from running on 0.
  if (money < total && isMax && pice > 0)
    return UpdateUseNum(static_cast<int32_t>(money / static_cast<uint32_t>(pice)));
  ShowTotal(total, money >= total);
}

void ShopBuyNewGoodsUI::UpdateUseNum(int32_t num) {
  // The lower bound is applied last and wins. When the player cannot pay for even one unit, the
  // division gives 0, the count becomes 1 and its total is shown in red.
  m_useNum = std::max(std::min(num, m_itemCnt), 1);
  m_textBuyNum->SetText(std::to_string(m_useNum));
  SetPiceCost(m_singlePrice, m_useNum, false);
  // Drawn after the currency cost since both write the same text, so in an exchange the item cost
  // is the one that stays.
  if (m_needItemID != 0 && m_needItemPice != 0) SetItemPiceCost(m_needItemID, m_needItemPice, m_useNum, false);
}

void ShopBuyNewGoodsUI::AddGoodsNum() {
  if (m_itemCnt >= m_useNum + 1) return UpdateUseNum(m_useNum + 1);
  // Ends the hold at the ceiling; otherwise OnUpdate would call this every frame and repeat the
  // tip.
  m_isPressAdd = false;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MAX_USE_NUM);
}

void ShopBuyNewGoodsUI::SubtractGoodsNum() {
  if (m_useNum != 1) return UpdateUseNum(m_useNum - 1);
  // Ends the hold for the same reason as in AddGoodsNum.
  m_isPressSubtract = false;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_EQUIP_MIN_USE_NUM);
}

// The count falls to what the player can pay.
void ShopBuyNewGoodsUI::OnClickMax() {
  // Starts from the ceiling and lets the cost calls lower it. With a ceiling of 10, a price of 30
  // and 100 in hand, the total of 300 is too much, so the count ends at 100 / 30 = 3.
  m_useNum = m_itemCnt;
  m_textBuyNum->SetText(std::to_string(m_useNum));
  SetPiceCost(m_singlePrice, m_useNum, true);
  // Reads m_useNum again, so a count already lowered by the currency is the one checked against
  // the items held.
  if (m_needItemID != 0) SetItemPiceCost(m_needItemID, m_needItemPice, m_useNum, true);
}

// No affordability check here: the server or the callback decides.
void ShopBuyNewGoodsUI::OnClickBuy() {
  if (m_useNum <= 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_QUICKBUY_ERROR_TIP_GOODS_LIMIT_BUY);
  } else if (m_buyAction) {
    m_buyAction(m_useNum);
  } else {
    ShopNetMsgMgr::Instance().QuickBuyReq(static_cast<uint32_t>(m_itemId), static_cast<uint32_t>(m_useNum));
  }
  Close();
}

}  // namespace LumoGame
