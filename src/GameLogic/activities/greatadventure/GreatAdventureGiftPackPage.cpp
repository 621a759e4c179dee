/*
 * Shows the configured gift packs as a list of items, each filled by the base class
 * ActivityGiftPackItem with help from the overrides here. The page builds the list from
 * GreatAdventureConfigMgr, and each item asks GreatAdventureDataMgr for the purchases left. Taking
 * a free gift goes out through GreatAdventureNetMgr; the item changes nothing itself, and the page
 * redraws when RefreshGiftShow reports new purchase data.
 */
#include "GameLogic/activities/greatadventure/GreatAdventureGiftPackPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/greatadventure/GreatAdventureConfigMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureDataMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureNetMgr.h"
#include "GameLogic/framework/events/IGreatAdventureUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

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
  // The node serves as the pattern for the reward icons and is hidden so that it does not show up
  // as an icon itself.
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnGet", &GreatAdventureGiftPackItem::OnClickGetBtn);
}

// The value is what is left to buy, with 0 for a gift the configuration does not know.
int64_t GreatAdventureGiftPackItem::BuyCountLeft(int32_t giftId) const {
  return GreatAdventureDataMgr::Instance().GetGreatAdventureGiftItemBuyCntByID(giftId);
}

int32_t GreatAdventureGiftPackItem::ActivityType() const { return GreatAdventureDataMgr::kActivityType; }

void GreatAdventureGiftPackItem::SendFreeGift(int32_t giftId) {
  // The reply opens the reward window by itself; the count left changes only with the gift data
  // push.
  GreatAdventureNetMgr::Instance().GreatAdventureGetGiftAwardReq(giftId);
}

void GreatAdventureGiftPackItem::FillRewards(const net::CSJHActivityGiftCfg& gift) {
  const auto& awards = gift.BootyList.AwardItem;
  FillList(m_rewardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEquip& icon, size_t i) { icon.RefreshData(&awards[i]); });
}

// ---- GreatAdventureGiftPackPage ----

void GreatAdventureGiftPackPage::ScriptGenerator() {
  Bind(m_tfTaskRoot, "GiftPackPanel/m_ScrollRectGiftPack/View/Mask/m_tfTaskRoot");
  Bind(m_itemGift, "GiftPackPanel/m_ScrollRectGiftPack/View/Mask/m_tfTaskRoot/m_itemGift");
  // Hidden for the same reason as the reward icon: it is only the pattern for the list.
  m_itemGift->SetActive(false);
}

void GreatAdventureGiftPackPage::RegisterEvent() {
  // Sent after each gift data push that holds rows, so the purchases left follow the server.
  AddUIEvent(IGreatAdventureUI_Event::RefreshGiftShow, &GreatAdventureGiftPackPage::ShowUI);
  // A goods gift's price comes with the shop's goods list.
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &GreatAdventureGiftPackPage::ShowUI);
}

void GreatAdventureGiftPackPage::ShowPage() { gameObject()->SetActive(true); }
void GreatAdventureGiftPackPage::ConcealPage() { gameObject()->SetActive(false); }

void GreatAdventureGiftPackPage::ShowUI() {
  // FillList asks for items by index, so the map's entries are first gathered as pointers in their
  // order. They lead into the configuration and are collected anew on each call, as a
  // configuration push may replace the entries.
  std::vector<const net::CSJHActivityGiftCfg*> gifts;
  for (const auto& [id, gift] : GreatAdventureConfigMgr::Instance().GetJhActivityGiftCfg()) gifts.push_back(&gift);
  // The callback holds the local list by reference and must therefore run before ShowUI returns.
  FillList(m_giftItems, gifts.size(), &m_tfTaskRoot->GetTransform(), m_itemGift,
           [&](GreatAdventureGiftPackItem& item, size_t i) { item.SetValue(*gifts[i]); });
}

}  // namespace LumoGame
