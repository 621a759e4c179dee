/*
 * Draws a row for each word-exchange tier and sends an exchange request when a row's button is
 * pressed. The page sorts the data manager's tier list and fills the rows from it; a row fills its
 * word cells, adds up the counts they return and works out from the sums whether its button is
 * lit. A row keeps only what its click needs, and a festival push or a change on the player fills
 * the rows again. A press changes no count here: the numbers move once the data manager holds new
 * data and the page refreshes.
 */
#include "GameLogic/activities/spring/SpringActivityCollectPageUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/activities/spring/SpringActivityNetMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISpringActivityUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/GoodsInfo.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kCollectBootyGoods = 1;

// With no current player the count is 0, so the rows still draw and read as not enough.
uint32_t CollectHeldOf(uint32_t itemId) {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? 0 : player->GetItemNum(itemId);
}

}  // namespace

// ---- SpringActivityCollectNeedItem ----

void SpringActivityCollectNeedItem::ScriptGenerator() {
  RewardItem::ScriptGenerator();
  Bind(m_textProgress, "m_textProgress");
  OnClick("animeNode", &SpringActivityCollectNeedItem::ClickAward);
}

// An item without a goods row shows no icon but still counts towards its tier.
uint32_t SpringActivityCollectNeedItem::SetValue(const net::CSXinChunJiziConsumeEntry& consume) {
  // A cell can be filled again with another item. The old info is dropped first, or a click on an
  // item without a goods row would open the item shown before it.
  m_goodsInfo.reset();
  if (ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(consume.ItemID)) != nullptr) {
    m_goodsInfo = std::make_shared<GoodsInfo>();
    m_goodsInfo->UpdateData(consume.ItemID, 0, 0);
    InitItem(static_cast<int32_t>(consume.ItemID), 0, kCollectBootyGoods);
    ActiveNum(false);
    ShowQuality(false);
  }
  const uint32_t held = CollectHeldOf(consume.ItemID);
  // The test for held > 0 matters only for a need of 0: with 0 held of 0 needed the text takes the
  // not-enough form, while the tier's sums still treat the item as met.
  const bool enough = held > 0 && held >= consume.ItemCnt;
  m_textProgress->SetText(
      G::R(enough ? TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB : TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB, held,
           consume.ItemCnt));
  // The cap keeps a surplus of one word from making up for another. With needs of 2 and 2 and with
  // 5 and 0 held, the cells return 2 + 0 = 2 of 4, where uncapped counts would give 5.
  return std::min(held, consume.ItemCnt);
}

void SpringActivityCollectNeedItem::ClickAward() {
  if (m_goodsInfo) RewardItemEquip::CommonClickFunc(m_goodsInfo);
}

std::string SpringActivityCollectNeedItem::ProgressText() const { return m_textProgress->GetText(); }

// ---- SpringActivityCollectItem ----

void SpringActivityCollectItem::ScriptGenerator() {
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemRewardItemPro, "m_tfAwardNode/m_itemRewardItemPro");
  Bind(m_itemRewardItem, "m_itemRewardItem");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_textProgress, "BtnNode/m_textProgress");
  // The node is the template for the word cells filled in SetValue, so it is hidden itself and
  // does not show as an extra cell.
  m_itemRewardItemPro->SetActive(false);
  m_rewardItem = CreateWidget<RewardItemEx>(m_itemRewardItem, true);
  OnClick("BtnNode/m_btnGet", &SpringActivityCollectItem::OnClickGetBtn);
}

void SpringActivityCollectItem::SetValue(const net::CSXinChunJiziCfgEntry& entry) {
  // The entry is copied because the list it comes from is sorted in place and replaced by later
  // pushes, while the click needs the tier id after this call has ended.
  m_entry = entry;
  // The sums are 64-bit so that several 32-bit counts added together cannot wrap.
  uint64_t have = 0;
  uint64_t need = 0;
  FillList(m_collectWordsNeedItems, entry.ConsumeList.size(), &m_tfAwardNode->GetTransform(), m_itemRewardItemPro,
           [&](SpringActivityCollectNeedItem& item, size_t i) {
             have += item.SetValue(entry.ConsumeList[i]);
             need += entry.ConsumeList[i].ItemCnt;
           });
  // As no cell returns more than its need, the sums are equal only when every single word is held
  // in full. A tier that consumes nothing gives 0 == 0 and counts as met.
  m_isCanGet = have == need;
  const uint32_t made = SpringActivityDataMgr::Instance().GetGiftExchangeCountByDangwei(entry.DangWei);
  // A tier missing from the exchange data has 0 made. With 2 allowed it is done at 2 made, and a
  // limit of 0 makes it done from the start.
  m_isDone = made >= entry.ExchangeCnt;
  UISpriteHelper::SetGray(*m_btnGet, m_isDone || !m_isCanGet);
  // More exchanges made than allowed reads as none left.
  const uint32_t left = m_isDone ? 0 : entry.ExchangeCnt - made;
  m_textProgress->SetText(
      G::R(m_isDone ? TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB : TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB, left,
           entry.ExchangeCnt));
  if (m_rewardItem == nullptr || entry.BootyAwardList.AwardItem.empty()) return;
  // Only the first award of the tier is shown in the row.
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(entry.BootyAwardList.AwardItem.front());
  m_rewardItem->InitItem(&show, false);
  // The show data is captured by value, because the local ends with this call and the click comes
  // later.
  m_rewardItem->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
      m_rewardItem, [show](RewardItemEx*) { RewardItemEquip::SimpleClickBootyFunc(show); }));
}

void SpringActivityCollectItem::OnClickGetBtn() {
  // A press on a tier whose words are not all held does nothing. This comes before the limit
  // check, so the limit tip appears only when the words are there but no exchange is left.
  if (!m_entry || !m_isCanGet) return;
  if (m_isDone) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  SpringActivityNetMgr::Instance().SendFestivalExchangeExchangeReq(m_entry->DangWei);
}

std::string SpringActivityCollectItem::ProgressText() const { return m_textProgress->GetText(); }

// ---- SpringActivityCollectPageUI ----

void SpringActivityCollectPageUI::ScriptGenerator() {
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemGo, "ScrollView/Viewport/m_tfContent/m_itemGo");
  BindOptional(m_imgActive, "m_imgActive");
  m_itemGo->SetActive(false);
}

void SpringActivityCollectPageUI::RegisterEvent() {
  AddUIEvent(ISpringActivityUI_Event::SpringActivityDataChange, &SpringActivityCollectPageUI::Refresh);
  // The held counts are read from the player and not from the festival data, so this event has to
  // redraw the page as well.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SpringActivityCollectPageUI::Refresh);
}

void SpringActivityCollectPageUI::OnCreate() {
  // The page draws at once from what the data manager already holds; the answer to the request
  // raises the change event, which fills it again.
  Refresh();
  ReqAllCfg();
}

void SpringActivityCollectPageUI::ReqAllCfg() {
  SpringActivityNetMgr::Instance().XinChunJiziCfgReq();
  ShopDataMgr::Instance().UpdateDataFromSrv();
}

void SpringActivityCollectPageUI::SortList(std::vector<net::CSXinChunJiziCfgEntry>& list) {
  const auto& data = SpringActivityDataMgr::Instance();
  // Tiers 1 (3 of 3 made), 2 (0 of 5) and 3 (1 of 2) come out as 2, 3, 1. Both counts are looked
  // up inside the comparison, so the exchange data must not change while sorting.
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    const bool leftA = data.GetGiftExchangeCountByDangwei(a.DangWei) < a.ExchangeCnt;
    const bool leftB = data.GetGiftExchangeCountByDangwei(b.DangWei) < b.ExchangeCnt;
    if (leftA != leftB) return leftA;
    return a.DangWei < b.DangWei;
  });
}

void SpringActivityCollectPageUI::Refresh() {
  // This is a reference, so the sort reorders the data manager's own list, and that order stays
  // until the next configuration push. Sorting raises no change event, so Refresh does not trigger
  // itself.
  auto& list = SpringActivityDataMgr::Instance().FestivalExchangeCfgList();
  SortList(list);
  FillList(m_limitChargUIItems, list.size(), &m_tfContent->GetTransform(), m_itemGo,
           [&](SpringActivityCollectItem& item, size_t i) { item.SetValue(list[i]); });
}

}  // namespace LumoGame
