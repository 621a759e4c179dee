/*
 * Draws the collect-and-exchange page and sends the exchange request once a count is chosen.
 * Refresh sorts the exchange list held by HolidayActDataMgr in place and fills a row from each
 * entry; a row in turn fills its needed items and works out whether the exchange can be made and
 * how many are left. A tap on an open row shows the count window, and the confirmed count goes to
 * HolidayActNetMgr. Nothing is changed locally after sending: the rows are redrawn when the
 * exchange data event or the player's item event calls Refresh again.
 */
#include "GameLogic/activities/holiday/pages/HolidayCollectWordsUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActDataMgr.h"
#include "GameLogic/activities/holiday/HolidayActNetMgr.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IHolidayActUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// With no current player the held count reads as 0, so needs show as unmet instead of failing.
uint32_t HeldOf(uint32_t itemId) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetItemNum(itemId);
}

}  // namespace

// ---- HolidayCollectWordsNeedItem ----

void HolidayCollectWordsNeedItem::BindMemberProperty() {
  RewardItemNew::BindMemberProperty();
  Bind(m_textProgress, "m_textProgress");
  // Without a default button the item still shows its icon and count, it just takes no taps.
  if (DefaultButton() != nullptr) OnClick(*DefaultButton(), {this, &HolidayCollectWordsNeedItem::ClickAward});
}

void HolidayCollectWordsNeedItem::ClickAward() {
  if (m_itemId != 0) RewardItemEquip::SimpleClickFunc(static_cast<int32_t>(m_itemId), 0, true, 1);
}

// An item without a goods row shows no icon but still counts toward the row.
uint32_t HolidayCollectWordsNeedItem::SetValue(const net::CSFestivalJiziConsumeEntry& consume) {
  // Cleared first because the widget can be filled again: an item without a goods row must not
  // keep the former id, or ClickAward would open the tip of the wrong item.
  m_itemId = 0;
  if (ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(consume.ItemID)) != nullptr) {
    m_itemId = consume.ItemID;
    InitItem(static_cast<int32_t>(consume.ItemID), 0);
    // The number on the icon is hidden because the held and needed counts stand in m_textProgress.
    ActiveNum(false);
  }
  const uint32_t held = HeldOf(consume.ItemID);
  // The text shows the true held count while the return value is capped: 7 held against a need of
  // 3 reads 7/3 and returns 3.
  m_textProgress->SetText(lumo::Format("<color=#FFEB44>{0}</color>/<color=#F5ECE0>{1}</color>", held, consume.ItemCnt));
  return std::min(held, consume.ItemCnt);
}

std::string HolidayCollectWordsNeedItem::ProgressText() const { return m_textProgress->GetText(); }

// ---- HolidayCollectWordsUIItem ----

void HolidayCollectWordsUIItem::ScriptGenerator() {
  Bind(m_itemReward, "m_itemReward");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemCollectItem, "m_tfAwardNode/m_itemCollectItem");
  Bind(m_btnGet, "m_tfBtnNode/m_btnGet");
  Bind(m_textGet, "m_tfBtnNode/m_btnGet/m_textGet");
  Bind(m_textProgress, "m_tfBtnNode/m_textProgress");
  // The background sits on the row's own node and may be absent, so SetValue checks it before use.
  m_imgItemBg = gameObject()->GetComponent<engine::ui::Image>();
  // This node is the template that FillList builds the needed items from, so it is hidden itself.
  m_itemCollectItem->SetActive(false);
  m_itemRewardItem = CreateWidget<RewardItemEx>(m_itemReward, true);
  OnClick("m_tfBtnNode/m_btnGet", &HolidayCollectWordsUIItem::OnClickGetBtn);
}

void HolidayCollectWordsUIItem::SetValue(const net::CSFestivalJiziCfgEntry& entry) {
  const std::string& itemBg = HolidayActDataMgr::Instance().ItemBgStr();
  if (m_imgItemBg != nullptr && !itemBg.empty()) UISpriteHelper::Instance().SetSprite(*m_imgItemBg, itemBg);
  // The row keeps its own copy, since taps come later, when the manager's list may have been
  // sorted again.
  m_entry = entry;
  // The sums are 64 bits wide so that adding several 32-bit counts cannot wrap.
  uint64_t held = 0;
  uint64_t needed = 0;
  FillList(m_collectWordsNeedItems, entry.ConsumeList.size(), &m_tfAwardNode->GetTransform(), m_itemCollectItem,
           [&](HolidayCollectWordsNeedItem& item, size_t i) {
             held += item.SetValue(entry.ConsumeList[i]);
             needed += entry.ConsumeList[i].ItemCnt;
           });
  // Equality is enough because SetValue caps each held count at its need. With needs of 2 and 1
  // and 3 and 0 held, the capped sum is 2 against 3, so the exchange stays closed; uncapped, the
  // surplus of the first item would hide the lack of the second.
  m_isCanGet = held == needed;
  const uint32_t made = HolidayActDataMgr::Instance().GetGiftExchangeCountByDangwei(entry.DangWei);
  m_isDone = made >= entry.ExchangeCnt;
  // The button looks open only when exchanges are left and the items suffice; the label colours
  // follow the same flag.
  const bool open = !m_isDone && m_isCanGet;
  UISpriteHelper::SetGray(*m_btnGet, !open);
  SetHolidayLabelColour(*m_textGet, open);
  // More exchanges made than allowed reads as none left.
  m_textProgress->SetText(
      m_isDone ? lumo::Format("<color=#CF2020>{0}</color>/{1}", 0, entry.ExchangeCnt)
               : lumo::Format("<color=#13B62B>{0}</color>/{1}", entry.ExchangeCnt - made, entry.ExchangeCnt));
  m_itemReward->SetActive(!entry.BootyAwardList.AwardItem.empty());
  if (m_itemRewardItem != nullptr && !entry.BootyAwardList.AwardItem.empty()) {
    // Only the first award is drawn, and OnClickGetBtn passes the same one to the count window.
    const BootyBaseShowData show = BootyHelper::GetBaseShowData(entry.BootyAwardList.AwardItem.front());
    m_itemRewardItem->InitItem(&show);
    // The callback holds its own copy of show, which is a local that ends with this call.
    m_itemRewardItem->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        m_itemRewardItem, [show](RewardItemEx*) { RewardItemEquip::SimpleClickBootyFunc(show); }));
  }
}

// Takes the smallest of the exchanges left and what each needed item allows, reading the counts
// anew instead of using the flags from SetValue. With 4 exchanges left, 7 held of an item needing
// 2 and 9 of one needing 3, the limits are 4, 3 and 3, so the result is 3.
uint32_t HolidayCollectWordsUIItem::CanExchangeMaxCnt() const {
  if (!m_entry) return 0;
  const uint32_t made = HolidayActDataMgr::Instance().GetGiftExchangeCountByDangwei(m_entry->DangWei);
  uint32_t left = made < m_entry->ExchangeCnt ? m_entry->ExchangeCnt - made : 0;
  for (const auto& consume : m_entry->ConsumeList) {
    // A need of 0 gives 0 instead of dividing by zero, which makes the whole result 0.
    const uint32_t per = consume.ItemCnt == 0 ? 0 : HeldOf(consume.ItemID) / consume.ItemCnt;
    left = std::min(left, per);
  }
  return left;
}

void HolidayCollectWordsUIItem::OnClickGetBtn() {
  // Missing items end the tap silently; the limit tip below is thus shown only when the items
  // suffice.
  if (!m_entry || !m_isCanGet) return;
  if (m_isDone) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  if (m_entry->BootyAwardList.AwardItem.empty()) return;
  const auto& award = m_entry->BootyAwardList.AwardItem.front();
  const auto most = static_cast<int32_t>(CanExchangeMaxCnt());
  const uint32_t dangWei = m_entry->DangWei;
  // The window arrives later, so the lambda carries copies of the award, the maximum and the
  // exchange id and does not touch the row, which may be refilled or gone by then.
  UISys::Mgr().ShowWindowAsync<ShopBuyNewGoodsUI>([award, most, dangWei](ShopBuyNewGoodsUI* window) {
    if (window == nullptr) return;
    window->InitAwardUI(award, award.AwardItemCnt, most, [dangWei](int32_t count) {
      if (count > 0)
        HolidayActNetMgr::Instance().SendFestivalExchangeExchangeReq(dangWei, static_cast<uint32_t>(count));
    });
  });
}

std::string HolidayCollectWordsUIItem::ProgressText() const { return m_textProgress->GetText(); }

// ---- HolidayCollectWordsUI ----

void HolidayCollectWordsUI::ScriptGenerator() {
  BindBanner();
  Bind(m_textTime, "m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemCollect, "ScrollView/Viewport/m_tfContent/m_itemCollect");
  m_itemCollect->SetActive(false);
  OnClick("m_btnRule", &HolidayCollectWordsUI::OnClickRuleBtn);
}

void HolidayCollectWordsUI::RegisterEvent() {
  AddUIEvent(IHolidayActUI_Event::UpdataCollectWordData, &HolidayCollectWordsUI::Refresh);
  // The held counts come from the player's items, so they can change without any new exchange
  // data.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HolidayCollectWordsUI::Refresh);
  ListenToTheme();
}

void HolidayCollectWordsUI::OnCreate() {
  const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(HolidayActivity::CollectWords));
  // Without an activity entry no countdown is started, but the rows are still drawn.
  if (entry != nullptr) StartHolidayCountdown(m_textTime, entry->EndTime);
  Refresh();
  UpdateBannerImg();
}

// Exchanges with some left before those at their limit, then by exchange id.
void HolidayCollectWordsUI::SortList(std::vector<net::CSFestivalJiziCfgEntry>& list) {
  const auto& data = HolidayActDataMgr::Instance();
  // With exchange 1 at 5 of 5, 2 at 0 of 3 and 3 at 1 of 3, the order becomes 2, 3, 1.
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const bool leftA = data.GetGiftExchangeCountByDangwei(a.DangWei) < a.ExchangeCnt;
    const bool leftB = data.GetGiftExchangeCountByDangwei(b.DangWei) < b.ExchangeCnt;
    if (leftA != leftB) return leftA;
    return a.DangWei < b.DangWei;
  });
}

void HolidayCollectWordsUI::Refresh() {
  auto& data = HolidayActDataMgr::Instance();
  auto& list = data.FestivalExchangeCfgList();
  SortList(list);
  // The stored maximum only rises here: 3 stored and exchanges of 2 and 5 give 5, and a later list
  // with at most 4 leaves it at 5.
  for (const auto& exchange : list) data.SetMaxItemAwardCnt(std::max(data.MaxItemAwardCnt(), exchange.ConsumeCnt()));
  FillList(m_limitChargUIItems, list.size(), &m_tfContent->GetTransform(), m_itemCollect,
           [&](HolidayCollectWordsUIItem& item, size_t i) { item.SetValue(list[i]); });
}

void HolidayCollectWordsUI::OnClickRuleBtn() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_WELFARE_RULE_CONTENT_COLLECT_WOLD));
}

}  // namespace LumoGame
