/*
 * Shows one target gift offer and sends the request that buys it. UpdateGift is the entry point:
 * it copies the offer from WelfareDataMgr into m_curEntry, looks up the shop data when the offer
 * has a GoodID, and then fills the texts, rewards, timer and price. Shop data changes run it again
 * for the same type, while welfare data changes only check whether the offer is gone or bought,
 * which closes the window. GoodID decides the way of paying throughout: zero means a game
 * currency, anything else the shop's goods. Destroying the window raises the close event of its
 * type, which the matching pop-up step waits for.
 */
#include "GameLogic/commerce/welfare/offers/TargetGiftUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/commerce/shop/GiftBagData.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// With more awards than this the arrow buttons come into play; see ScrollAwardOnValueChanged.
constexpr size_t kVisibleAwards = 5;

uint32_t CouponItem() {
  return static_cast<uint32_t>(
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::CouponItemID)));
}

// The chapter's number in its sequence, for the chapter texts; none for an unknown chapter.
const ResDef::ChapterConfig* Chapter(uint32_t chapterId) {
  return LevelCfgMgr::Instance().GetChapterCfg(static_cast<int32_t>(chapterId));
}

}  // namespace

// ---- TargetGiftUIAwardItem ----

void TargetGiftUIAwardItem::ScriptGenerator() { m_reward = CreateWidget<RewardItemEx>("m_itemReward"); }

void TargetGiftUIAwardItem::SetValue(const net::CSBootyAwardItem& award) {
  if (m_reward == nullptr) return;
  m_reward->InitItem(&award, false);
  m_reward->ShowNum(award.AwardItemCnt);
  m_reward->ActiveNum(true);
  // A tap opens the item's tips.
  m_reward->SetDefalutCB(award);
}

// ---- TargetGiftUI ----

void TargetGiftUI::ScriptGenerator() {
  Bind(m_textTopTip, "Content/m_textTopTip");
  Bind(m_textDiscountTwo, "Content/Discount/m_textDiscountTwo");
  Bind(m_btnBuy, "Content/m_btnBuy");
  Bind(m_imgCurrencyType, "Content/m_btnBuy/m_imgCurrencyType");
  Bind(m_textPrice, "Content/m_btnBuy/m_textPrice");
  Bind(m_textLeftTime, "Content/m_textLeftTime");
  Bind(m_scrollAward, "Content/m_scrollAward");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemAward, "m_itemAward");
  // This node is the template that FillList builds the award items from, so it must not show
  // itself.
  m_itemAward->SetActive(false);
  Bind(m_btnLeft, "Content/m_btnLeft");
  Bind(m_btnRight, "Content/m_btnRight");
  Bind(m_tfChapter, "Content/m_tfChapter");
  OnClick("Content/m_btnBuy", &TargetGiftUI::OnClickBuyBtn);
  OnClick("Content/m_btnClose", &TargetGiftUI::Close);
  OnClick("Content/m_btnLeft", &TargetGiftUI::OnClickLeftBtn);
  OnClick("Content/m_btnRight", &TargetGiftUI::OnClickRightBtn);
  m_scrollAward->OnValueChanged().AddListener({this, [this](auto) { ScrollAwardOnValueChanged(); }});
}

void TargetGiftUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::TargetGiftDataChange, &TargetGiftUI::CheckGiftIsBuy);
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &TargetGiftUI::OnShopDataChange);
}

// An offer with a GoodID can't be filled in without the shop's data, so fresh data is requested as
// soon as the window exists.
void TargetGiftUI::OnCreate() { ShopDataMgr::Instance().UpdateDataFromSrv(); }

// Runs however the window was closed, so the pop-up step of this type is told in each case.
// m_curGiftType must still hold the type shown, as it alone picks the event.
void TargetGiftUI::OnDestroy() {
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  auto* level = GameEvent::Get<ILevelUI>();
  switch (static_cast<net::TargetGiftType>(m_curGiftType)) {
    case net::TargetGiftType::TARGET_GIFT_TYPE_ROLE_LEVEL:
      return level->OnTargetGiftBreakLevelUIClose();
    case net::TargetGiftType::TARGET_GIFT_TYPE_CHAPTER:
      return level->OnTargetGiftBreakChapterUIClose();
    case net::TargetGiftType::TARGET_GIFT_TYPE_LOSE_CHAPTER:
      return level->OnTargetGiftLoseChapterUIClose();
    case net::TargetGiftType::TARGET_GIFT_TYPE_NEWBIE_FASHION:
      return level->OnTargetGiftNewbieFashionUIClose();
    case net::TargetGiftType::TARGET_GIFT_TYPE_GROWTH:
      return level->OnTargetGiftGrowthUIClose();
    case net::TargetGiftType::TARGET_GIFT_TYPE_RANK:
      return level->OnTargetGiftRankUIClose();
    default:
      return;
  }
}

void TargetGiftUI::OnShopDataChange() { UpdateGift(static_cast<net::TargetGiftType>(m_curGiftType)); }

// Safe to repeat: OnShopDataChange calls it again with the stored type, and each call refreshes
// the entry, the time left and the price from the managers.
void TargetGiftUI::UpdateGift(net::TargetGiftType type) {
  const net::CSTargetGiftEntry* entry = WelfareDataMgr::Instance().GetTargetGiftEntry(static_cast<uint32_t>(type));
  if (entry == nullptr) {
    Close();
    return;
  }
  m_curGiftType = static_cast<int32_t>(type);
  m_curEntry = *entry;
  ShowTopText(m_curEntry);
  // Dropped first, so that an offer without a GoodID can't keep the shop data of the one shown
  // before.
  m_curData = nullptr;
  if (m_curEntry.GoodID != 0) {
    m_curData = ShopDataMgr::Instance().GetTargetGiftBagDatas(m_curEntry.GoodID);
    if (m_curData == nullptr) return;  // the shop's data event comes back here
  }
  ShowAwards(m_curEntry);
  StartTimer();
  m_textDiscountTwo->SetText(lumo::Format("+{0}%", m_curEntry.DiscountRate));
  // A BuyTime of zero means not bought yet. Until this line is reached m_canBuy keeps its earlier
  // value, which is false in a new window.
  m_canBuy = m_curEntry.BuyTime == 0;
  ShowPrice(m_curEntry);
  // The price text and the currency icon have just changed, so the button's layout is rebuilt now
  // rather than at the next layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_btnBuy));
  CheckGiftIsBuy();
}

// A name sent with the offer wins over the built-in texts. Otherwise the type picks the text, and
// TargetParam is read as a level or as a chapter id, depending on that type.
void TargetGiftUI::ShowTopText(const net::CSTargetGiftEntry& entry) {
  // Undoes the hiding that chapterText may have done for an earlier offer with an unknown chapter.
  m_textTopTip->GetNode().SetActive(true);
  if (!entry.Name.empty()) {
    m_textTopTip->SetText(entry.Name);
    return;
  }
  // The text shows ChapterNum from the chapter's configuration, not the id in TargetParam. Without
  // a configuration there is no number to show, so the whole tip is hidden.
  const auto chapterText = [&](TextDefine text) {
    const ResDef::ChapterConfig* chapter = Chapter(entry.TargetParam);
    m_textTopTip->GetNode().SetActive(chapter != nullptr);
    if (chapter != nullptr) m_textTopTip->SetText(G::R(text, chapter->ChapterNum));
  };
  switch (static_cast<net::TargetGiftType>(entry.Type)) {
    case net::TargetGiftType::TARGET_GIFT_TYPE_ROLE_LEVEL:
      return m_textTopTip->SetText(G::R(TextDefine::ID_LABEL_TARGET_GIFT_LEVEL, entry.TargetParam));
    case net::TargetGiftType::TARGET_GIFT_TYPE_CHAPTER:
      return chapterText(TextDefine::ID_LABEL_TARGET_GIFT_CHAPTER);
    case net::TargetGiftType::TARGET_GIFT_TYPE_LOSE_CHAPTER:
      return chapterText(TextDefine::ID_LABEL_TARGET_GIFT_LOSE_CHAPTER);
    case net::TargetGiftType::TARGET_GIFT_TYPE_NEWBIE_FASHION:
      return m_textTopTip->SetText(G::R(TextDefine::ID_LABEL_TARGET_GIFT_NEWBIE_FASHION));
    case net::TargetGiftType::TARGET_GIFT_TYPE_GROWTH:
      return m_textTopTip->SetText(G::R(TextDefine::ID_LABEL_TARGET_GIFT_GROWTH));
    case net::TargetGiftType::TARGET_GIFT_TYPE_RANK:
      return m_textTopTip->SetText(G::R(TextDefine::ID_LABEL_TARGET_GIFT_RANK));
    default:
      return;
  }
}

void TargetGiftUI::ShowAwards(const net::CSTargetGiftEntry& entry) {
  const auto& awards = entry.BootyList.AwardItem;
  FillList(m_awardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemAward,
           [&](TargetGiftUIAwardItem& item, size_t i) { item.SetValue(awards[i]); });
  // The number of awards may have changed without any scrolling, so the arrows are worked out
  // again here.
  ScrollAwardOnValueChanged();
}

// An offer with a GoodID shows the shop's money price without an icon; the others show a currency
// icon and a count, such as "x300" for a CurrencyCount of 300.
void TargetGiftUI::ShowPrice(const net::CSTargetGiftEntry& entry) {
  if (entry.GoodID != 0) {
    m_imgCurrencyType->GetNode().SetActive(false);
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(entry.GoodID);
    // Leaves the price text as it was while either part of the shop's data is absent; the next
    // shop data change tries again.
    if (m_curData == nullptr || goods == nullptr) return;
    m_textPrice->SetText(LocalizationManager::Instance().MoneyShowText(
        G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods->Price), goods->ShowPrice1, goods->ShowPrice2));
    return;
  }
  if (ItemConfigMgr::Instance().GetCurrencyTypeCfg(entry.CurrencyType) == nullptr) return;
  m_imgCurrencyType->GetNode().SetActive(true);
  UISpriteHelper::Instance().SetSprite(
      *m_imgCurrencyType, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(entry.CurrencyType), false));
  m_textPrice->SetText(lumo::Format("x{0}", entry.CurrencyCount));
}

void TargetGiftUI::StartTimer() {
  // The offer ends DelayTime seconds after ReachTime. Reached at 1000 with a delay of 3600, it has
  // 3000 seconds left at server time 1600. The cast makes the sum 64 bits wide, and the result is
  // negative once the offer has run out.
  m_recoverTime = static_cast<int64_t>(m_curEntry.DelayTime) + m_curEntry.ReachTime - TimeUtil::GetServerSeconds();
  UpdateLeftTimeShow();
  // UpdateGift can run many times in one window. A second loop timer would take two seconds off
  // the count each second, so the first one is kept.
  if (GameTimer::IsNull(m_timer)) m_timer = AddLoopTimer(1, &TargetGiftUI::UpdateLeftTime);
}

// Counts down locally between calls of StartTimer, which sets the value from server time again. It
// stops at zero, where the text changes to the ended message.
void TargetGiftUI::UpdateLeftTime() {
  if (m_recoverTime > 0) m_recoverTime -= 1;
  UpdateLeftTimeShow();
}

std::string TargetGiftUI::LeftTimeText(int64_t seconds) {
  if (seconds <= 0) return G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  // The switch comes at exactly one day: 86400 seconds use the format with days, 86399 the one
  // with hours only.
  const FormatTimeType format =
      seconds >= kSecondsPerDay ? FormatTimeType::ChineseDayHourMinSecType : FormatTimeType::DayToHourMinSecType;
  return G::R(TextDefine::ID_LABEL_TARGET_GIFT_DISAPPEAR,
              TimeUtil::GetFormatTime(static_cast<double>(seconds), format, " : "));
}

void TargetGiftUI::UpdateLeftTimeShow() { m_textLeftTime->SetText(LeftTimeText(m_recoverTime)); }

// Reads the manager's entry and not the copy in m_curEntry, since the copy still shows the offer
// as unbought after a purchase has gone through.
void TargetGiftUI::CheckGiftIsBuy() {
  const net::CSTargetGiftEntry* entry =
      WelfareDataMgr::Instance().GetTargetGiftEntry(static_cast<uint32_t>(m_curGiftType));
  if (entry == nullptr || entry->BuyTime != 0) Close();
}

// Refuses a bought or expired offer with a tip, then takes one of two ways. Goods of the shop go
// by coupons or by charge, and the window stays open until the welfare data reports the purchase.
// Currency offers are requested directly.
void TargetGiftUI::OnClickBuyBtn() {
  if (!m_canBuy) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  if (m_recoverTime <= 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
    return;
  }
  if (m_curEntry.GoodID != 0 && m_curData != nullptr) {
    const uint32_t goodsId = m_curData->GoodsID;
    // Coupons are used only when they cover the whole price: at a price of 30, 29 coupons lead to
    // the charge and 30 to the coupon purchase. The clamp keeps a negative price from turning into
    // a huge unsigned number.
    if (ActorHelper::GetItemNum(CouponItem()) < static_cast<uint32_t>(std::max(m_curData->Price, 0))) {
      ShopNetMsgMgr::Instance().ChargeCheckReq(goodsId);
    } else {
      ShopNetMsgMgr::Instance().COUPONBuyGoodsReq(goodsId, m_curData->Price);
    }
    return;
  }
  // The offer belongs to the shop but its data has not arrived. Without this return it would fall
  // through and be bought as a currency offer.
  if (m_curEntry.GoodID != 0) return;
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_curEntry.CurrencyType),
                                        m_curEntry.CurrencyCount, true)) {
    return;
  }
  // The window closes without waiting for the answer, so a second tap can't send the request again
  // from here.
  WelfareNetMgr::Instance().BuyTargetGiftReq(m_curEntry.GiftID);
  Close();
}

// Each arrow shows only while there is something further on its side. Five awards show no arrow;
// with six, position 0 shows the right one, 0.5 both and 1 the left one.
void TargetGiftUI::ScrollAwardOnValueChanged() {
  const bool many = m_awardItems.size() > kVisibleAwards;
  const float position = m_scrollAward->HorizontalNormalizedPosition();
  m_btnLeft->SetActive(many && position > 0);
  m_btnRight->SetActive(many && position < 1);
}

// The arrows jump to the very start or end of the list rather than moving by one award.
void TargetGiftUI::OnClickLeftBtn() { m_scrollAward->SetHorizontalNormalizedPosition(0); }

void TargetGiftUI::OnClickRightBtn() { m_scrollAward->SetHorizontalNormalizedPosition(1); }

}  // namespace LumoGame
