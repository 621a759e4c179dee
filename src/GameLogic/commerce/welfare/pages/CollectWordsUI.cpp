/*
 * Draws the exchange rows from WelfareDataMgr's list and sends the chosen exchange to the server.
 * Refresh runs on opening and on two events: it sorts the list, makes sure the shared reward tip
 * exists and hands each row its entry and that tip. A row lets its need items report how much of
 * each need is covered, and from the sum it decides whether the exchange can be made. A click
 * changes no count here; the rows change when an event brings Refresh round again.
 */
#include "GameLogic/commerce/welfare/pages/CollectWordsUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/template/Theme.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- CollectWordsUIBoxTip ----

void CollectWordsUIBoxTip::ScriptGenerator() {
  Bind(m_goPanel, "m_goPanel");
  Bind(m_tfContent, "m_goPanel/ScrollView/Viewport/m_tfContent");
  Bind(m_goItem, "m_goPanel/ScrollView/Viewport/m_tfContent/m_goItem");
  m_goItem->SetActive(false);
  // The tip closes itself by hiding, not by being destroyed, so the pointer the rows hold stays
  // usable for the next box click.
  OnClick("m_btnClosePanel", [this] { Show(false); });
}

void CollectWordsUIBoxTip::SetValue(const net::CSBootyAwardList& list) {
  FillList(m_items, list.AwardItem.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](LuckWheelBoxTipItem& item, size_t i) { item.SetValue(list.AwardItem[i], false); });
}

// ---- CollectWordsNeedItem ----

void CollectWordsNeedItem::BindMemberProperty() {
  RewardItemNew::BindMemberProperty();
  Bind(m_textProgress, "m_textProgress");
  if (DefaultButton() != nullptr) {
    // The handler is registered once but reads m_itemId at the click, so it follows whatever item
    // the last SetValue put here.
    OnClick(*DefaultButton(), {this, [this] {
                                 if (m_itemId != 0) RewardItemEquip::SimpleClickFunc(static_cast<int32_t>(m_itemId));
                               }});
  }
}

uint32_t CollectWordsNeedItem::SetValue(const net::CSFestivalExchangeConsumeEntry& consume) {
  // The id is cleared first and set only for an item that has a configuration; while it is 0 a
  // click on the icon opens nothing.
  m_itemId = 0;
  if (ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(consume.ItemID)) != nullptr) {
    m_itemId = consume.ItemID;
    InitItem(static_cast<int32_t>(consume.ItemID), 0);
    ActiveNum(false);
  }
  const PlayerData* player = CurPlayerData();
  // Before the player's data exists the count reads as 0, so the need shows as unmet.
  const uint32_t owned = player != nullptr ? player->GetItemNum(consume.ItemID) : 0;
  m_textProgress->SetText(lumo::Format("<color=#FFE064>{0}</color>/{1}", owned, consume.ItemCnt));
  // The cap keeps a surplus of one item from paying for the lack of another. With needs of 2 and 3
  // and 5 and 0 owned, the row adds 2 + 0 = 2 against 5 and stays closed; uncapped, 5 would equal
  // 5 and open it.
  return std::min(owned, consume.ItemCnt);
}

// ---- CollectWordsUIItem ----

void CollectWordsUIItem::ScriptGenerator() {
  Bind(m_imgBox, "m_btnBox");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_goRewardItem, "m_tfAwardNode/m_goRewardItem");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textProgress, "BtnNode/m_textProgress");
  m_goRewardItem->SetActive(false);
  OnClick("m_btnBox", &CollectWordsUIItem::OnClickBox);
  OnClick("BtnNode/m_btnGet", &CollectWordsUIItem::OnClickGetBtn);
  SetText("BtnNode/m_btnGet/m_textGet", G::R(TextDefine::ID_LABEL_WELFARE_COLLECT_WORLD_CHANGE));
}

void CollectWordsUIItem::SetValue(const net::CSFestivalExchangeCfgEntry& entry, CollectWordsUIBoxTip* tip) {
  // The row keeps its own copy of the entry, because the list it came from is sorted again in
  // place on each refresh, while the clicks must still act on the entry drawn here.
  m_entry = entry;
  m_luckWheelBoxTip = tip;
  uint64_t owned = 0;
  uint64_t needed = 0;
  FillList(m_collectWordsNeedItems, entry.ConsumeList.size(), &m_tfAwardNode->GetTransform(), m_goRewardItem,
           [&](CollectWordsNeedItem& item, size_t i) {
             owned += item.SetValue(entry.ConsumeList[i]);
             needed += entry.ConsumeList[i].ItemCnt;
           });
  // Each need adds at most its own count, so the sums are equal only when every need is met. An
  // entry without needs gives 0 == 0 and can be exchanged.
  m_isCanGet = owned == needed;
  FitNeedsToTheirRoom(entry.ConsumeList.size());
  const uint32_t made = WelfareDataMgr::Instance().GetGiftExchangeCountByDangwei(entry.DangWei);
  // With 3 exchanges allowed and 1 made, the label shows 2/3; with 3 or 4 made, it shows 0/3. The
  // subtraction below runs only while fewer were made than allowed, so the unsigned result cannot
  // wrap.
  m_isDone = made >= entry.ExchangeCnt;
  UISpriteHelper::SetGray(*m_btnGet, m_isDone || !m_isCanGet);
  // More exchanges made than allowed reads as none left.
  m_textProgress->SetText(
      made >= entry.ExchangeCnt
          ? lumo::Format("<color=#{0}>{1}</color>/{2}", engine::tpl::theme::kRedTag, 0, entry.ExchangeCnt)
          : lumo::Format("<color=#{0}>{1}</color>/{2}", engine::tpl::theme::kJadeTag, entry.ExchangeCnt - made,
                         entry.ExchangeCnt));
  // The box wears the icon of the first reward; front() needs a list that is not empty.
  if (!entry.BootyAwardList.AwardItem.empty()) {
    UISpriteHelper::Instance().SetSprite(*m_imgBox,
                                         BootyHelper::GetBaseShowData(entry.BootyAwardList.AwardItem.front()).Icon);
  }
}

// An exchange asks for up to five words, more than the room left of the arrow holds at their full size: a longer row
// is drawn smaller, from its left edge, so that no word lies under the arrow or the reward.
void CollectWordsUIItem::FitNeedsToTheirRoom(size_t count) {
  auto& row = engine::ui::RectTransform::Of(*m_tfAwardNode);
  const auto* flow = m_tfAwardNode->GetComponent<engine::ui::HorizontalLayoutGroup>();
  const float cell = engine::ui::LayoutUtility::GetPreferredSize(engine::ui::RectTransform::Of(*m_goRewardItem),
                                                                 engine::ui::Axis::Horizontal);
  const float gap = flow != nullptr ? flow->Spacing() : 0.0f;
  // A row of n cells has n - 1 gaps, so one gap is taken off again. Five cells of 100 with gaps of
  // 10 give 5 * 110 - 10 = 540. An empty row is set to 0, as the formula would give minus one gap.
  const float width = count == 0 ? 0.0f : static_cast<float>(count) * (cell + gap) - gap;
  const float room = row.SizeDelta().x;
  // A width of 540 in a room of 400 gives a scale of about 0.74; a row that fits keeps 1 and is
  // never enlarged.
  const float scale = width > room ? room / width : 1.0f;
  // The scale is written even when it is 1, so a row filled again with fewer needs returns to full
  // size.
  m_tfAwardNode->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

void CollectWordsUIItem::OnClickBox() {
  if (!m_entry || m_luckWheelBoxTip == nullptr) return;
  m_luckWheelBoxTip->Show(true);
  // The rows share one tip, so its list is filled anew at each opening with the reward of the row
  // that was clicked.
  m_luckWheelBoxTip->SetValue(m_entry->BootyAwardList);
}

void CollectWordsUIItem::OnClickGetBtn() {
  // Missing items are checked before the limit, so the limit tip appears only to a player who
  // could otherwise pay for the exchange.
  if (!m_entry || !m_isCanGet) return;
  if (m_isDone) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  WelfareNetMgr::Instance().SendFestivalExchangeExchangeReq(m_entry->DangWei);
}

// ---- CollectWordsUI ----

void CollectWordsUI::ScriptGenerator() {
  Bind(m_imgActive, "ActiveImage/m_imgActive");
  Bind(m_textTime, "LimitTime/m_textTime");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_goItem, "ScrollView/Viewport/m_tfContent/m_goItem");
  Bind(m_goBoxInfo, "m_goBoxInfo");
  m_goItem->SetActive(false);
  OnClick("m_btnRule", &CollectWordsUI::OnRule);
}

void CollectWordsUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::UpdataCollectWordData, &CollectWordsUI::Refresh);
  // The owned counts come from the player's data, not from the exchange data, so they need an
  // event of their own to stay current.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &CollectWordsUI::Refresh);
}

void CollectWordsUI::OnCreate() {
  const std::string& banner = WelfareDataMgr::Instance().FestivalExchangeImageName();
  if (!banner.empty()) UISpriteHelper::Instance().SetSprite(*m_imgActive, banner);
  CreateBoxTip();
  const auto* entry =
      ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(WelfareActivity::FestivalExchange));
  if (entry != nullptr) {
    // The countdown is given the seconds left, not the end time: an end of 5000 at server time
    // 4400 starts it at 600.
    StartCountdown(m_textTime, static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds(),
                   TimeStyle::ChineseDayHourMinSec, TextDefine::ID_LABEL_WELFARE_TAB_TIME,
                   TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  }
  Refresh();
}

void CollectWordsUI::OnHidden() {
  // Hiding the page also closes the tip, so it does not stand open when the page is shown again.
  if (m_boxTip != nullptr) m_boxTip->Show(false);
}

void CollectWordsUI::CreateBoxTip() {
  // Both OnCreate and Refresh call this, and the check keeps it to a single tip.
  if (m_boxTip != nullptr) return;
  m_boxTip = CreateWidgetByType<CollectWordsUIBoxTip>(&m_goBoxInfo->GetTransform(), false);
}

// Exchanges with some left before used-up ones, then by tier.
void CollectWordsUI::SortList(std::vector<net::CSFestivalExchangeCfgEntry>& list) {
  const auto& data = WelfareDataMgr::Instance();
  // Tiers 1, 2 and 3 with tier 1 used up come out as 2, 3, 1. Comparing the tier only when both
  // sides agree on having some left keeps the order consistent, which the sort requires.
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const bool leftA = data.GetGiftExchangeCountByDangwei(a.DangWei) < a.ExchangeCnt;
    const bool leftB = data.GetGiftExchangeCountByDangwei(b.DangWei) < b.ExchangeCnt;
    if (leftA != leftB) return leftA;
    return a.DangWei < b.DangWei;
  });
}

void CollectWordsUI::Refresh() {
  // This is a reference to the manager's own list, so the sort reorders the shared data and not a
  // copy.
  auto& list = WelfareDataMgr::Instance().FestivalExchangeCfgList();
  SortList(list);
  // The tip must exist before the rows are filled, since a row given a null tip ignores clicks on
  // its box.
  CreateBoxTip();
  FillList(m_limitChargUIItems, list.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](CollectWordsUIItem& item, size_t i) { item.SetValue(list[i], m_boxTip); });
}

void CollectWordsUI::OnRule() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_WELFARE_RULE_CONTENT_COLLECT_WOLD));
}

}  // namespace LumoGame
