/*
 * Draws the gift page and the sign-in page from what QYSHDataMgr holds and sends purchases and
 * claims through QYSHNetMgr. A click changes nothing on the page itself: it sends a request, and
 * the rows are filled again by Refresh when a data event fires. The gift row plugs into the shared
 * activity gift row and answers its questions for this event, while the day card decides its own
 * state from the current day and the signed days.
 */
#include "GameLogic/activities/gathering/QYSHGiftSignPages.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/activities/gathering/QYSHNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IQYSHUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kDayRewardScale = 0.7f;

}  // namespace

// ---- a gift

void QYSHGiftPackItem::ScriptGenerator() {
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_textProgress, "m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textCostValue, "BtnNode/m_btnGet/costNode/m_textCostValue");
  Bind(m_imgCostType, "BtnNode/m_btnGet/costNode/m_textCostValue/m_imgCostType");
  const std::string red = "BtnNode/m_btnGet/RedNoteGo/m_tfRedNode/";
  Bind(m_goFreeRedDot, red + "m_goFreeRedDot");
  Bind(m_goDiscountRedDot, red + "m_goDiscountRedDot");
  Bind(m_textDiscount, red + "m_goDiscountRedDot/eff_RedPoint/eff_RedPoint_01_1/ShopRedPoint/m_textDiscount");
  // The bound icon is the template handed to FillList, so it stays hidden itself.
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnGet", &QYSHGiftPackItem::OnClickGetBtn);
}

// The unsigned count widens to int64 here, so a large value cannot turn negative.
int64_t QYSHGiftPackItem::BuyCountLeft(int32_t giftId) const { return QYSHData().GetQYSHGiftItemBuyCntByID(giftId); }

int32_t QYSHGiftPackItem::ActivityType() const { return QYSHDataMgr::kActivityType; }

void QYSHGiftPackItem::SendFreeGift(int32_t giftId) { QYSHNetMgr::Instance().GatheringOfHeroesBuyGiftReq(giftId); }

// Pairs icons with awards by index.
void QYSHGiftPackItem::FillRewards(const net::CSJHActivityGiftCfg& gift) {
  const auto& awards = gift.BootyList.AwardItem;
  FillList(
      m_rewardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward, [&](RewardItemEx& icon, size_t i) {
        // Copied because the click handler outlives this call: a reference to the loop's local or
        // into the gift could dangle by the time the icon is clicked.
        const net::CSBootyAwardItem award = awards[i];
        icon.InitItem(&award);
        icon.SetCallBack({&icon, [award](RewardItemEx*) { RewardItemEquip::ClickItemFunc(nullptr, &award, -600); }});
      });
}

void QYSHGiftPackPage::ScriptGenerator() {
  Bind(m_tfTaskRoot, "GiftPackPanel/m_ScrollRectGiftPack/View/Mask/m_tfTaskRoot");
  Bind(m_itemGift, "GiftPackPanel/m_ScrollRectGiftPack/View/Mask/m_tfTaskRoot/m_itemGift");
  m_itemGift->SetActive(false);
}

void QYSHGiftPackPage::RegisterEvent() {
  AddUIEvent(IQYSHUI_Event::OnQYSHGiftDataChanged, &QYSHGiftPackPage::Refresh);
  // A goods gift's price comes with the shop's goods list.
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &QYSHGiftPackPage::Refresh);
}

void QYSHGiftPackPage::Refresh() {
  // An empty configuration gives FillList a count of zero, so no row is filled.
  const auto& gifts = QYSHData().GiftCfg().GiftData;
  FillList(m_giftItems, gifts.size(), &m_tfTaskRoot->GetTransform(), m_itemGift,
           [&](QYSHGiftPackItem& row, size_t i) { row.SetValue(gifts[i]); });
}

// ---- a day card

void QYSHSighItem::ScriptGenerator() {
  Bind(m_textDay, "m_textDay");
  Bind(m_tfRewardNode, "m_tfRewardNode");
  Bind(m_itemReward, "m_tfRewardNode/m_itemReward");
  Bind(m_goMask, "m_goMask");
  Bind(m_goHasGet, "m_goHasGet");
  Bind(m_tfFixRedNode, "m_tfFixRedNode");
  m_itemReward->SetActive(false);
  // The effect is made once under its node and then shown or hidden by switching that node; an
  // effect that failed to come up is not registered with the card.
  UIEffectGo* red =
      UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfFixRedNode->GetTransform());
  if (UIEffectHelper::IsAlive(red)) AddUIEffect(red);
  // Hidden until UpdateSignItem knows the state of the day.
  m_tfFixRedNode->SetActive(false);
  OnClick("m_btnAward", &QYSHSighItem::OnAward);
}

void QYSHSighItem::UpdateSignItem(const net::CSGatheringOfHeroesSignCfgEntry& entry) {
  // Kept because OnAward takes the day it claims from here.
  m_entry = entry;
  m_textDay->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_AWARD_DAY, {entry.Days}));
  const auto& awards = entry.BootyList.AwardItem;
  FillList(m_rewardItems, awards.size(), &m_tfRewardNode->GetTransform(), m_itemReward,
           [&](RewardItemNew& icon, size_t i) {
             const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards[i]);
             icon.InitItem(&show);
             icon.SetItemScale(RewardItemScaleType::Other, kDayRewardScale);
           });
  const bool signedDay = QYSHData().CheckHasGetReward(entry.Days);
  // Tells whether the day is reached, not whether it was claimed: it compares the current day with
  // the card's day.
  const bool reached = QYSHData().CheckIsGetReward(entry.Days);
  // The three nodes exclude one another. With the current day at 3, an unsigned day 5 is masked,
  // an unsigned day 3 has the red point, and a signed day 1 has only the claimed mark.
  m_goMask->SetActive(!signedDay && !reached);
  m_goHasGet->SetActive(signedDay);
  m_tfFixRedNode->SetActive(!signedDay && reached);
}

// Sent in every state: the server refuses a day not reached or signed.
void QYSHSighItem::OnAward() {
  // A card not yet filled has no day and sends nothing.
  if (m_entry) QYSHNetMgr::Instance().GatheringOfHeroesSignReq(m_entry->Days);
}

// Collects the cards m_itemSign1 to m_itemSign7. A card that cannot be created is skipped and the
// later ones move up: without m_itemSign3, m_itemSign4 sits at index 2 and shows the third
// configured day.
void QYSHSignPage::BindMemberProperty() {
  for (size_t i = 1; i <= kCards; ++i) {
    if (auto* card = CreateWidget<QYSHSighItem>("m_itemSign" + std::to_string(i))) m_signItems.push_back(card);
  }
}

void QYSHSignPage::RegisterEvent() { AddUIEvent(IQYSHUI_Event::OnQYSHSignDataChanged, &QYSHSignPage::Refresh); }

// Only configured days have a card: the cards past the configuration hide, as their empty day would send day 0.
void QYSHSignPage::Refresh() {
  const auto& cfg = QYSHData().SignCfg();
  // Before the configuration arrives the cards stay as they are.
  if (!cfg) return;
  for (size_t i = 0; i < m_signItems.size(); ++i) {
    // The loop runs over the cards, so this test also keeps the index inside SignCfgData. With
    // five configured days, indices 0 to 4 are filled and 5 and 6 are hidden.
    const bool configured = i < cfg->SignCfgData.size();
    m_signItems[i]->gameObject()->SetActive(configured);
    if (configured) m_signItems[i]->UpdateSignItem(cfg->SignCfgData[i]);
  }
}

}  // namespace LumoGame
