/*
 * Lists the packs and lets the player fill choice boxes before buying. Refresh turns each
 * configured pack into a row, and the row turns each box id into a box widget. A click on a box or
 * on the select button raises an event that the page itself handles by opening the choice window;
 * a pick comes in as SendSelectGoodToRefresh and goes from page to row to box. Such a pick changes
 * widgets only; once there is a server state for a pack, that state decides what its choice boxes
 * show.
 */
#include "GameLogic/activities/lottery/carnival/TribalCarnivalGiftPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/TapShield.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalNetMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalSelectUI.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ITribalCarnivalUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Choosing needs the carnival open; buying does not, as the server decides.
bool CarnivalOpenForChoice() {
  if (ActivityDataMgr::Instance().IsActivtyOpen(TribalCarnivalDataMgr::kActivityType)) return true;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END);
  return false;
}

}  // namespace

// ---- TribalCarnivalGiftDisplayItem ----

void TribalCarnivalGiftDisplayItem::ScriptGenerator() {
  Bind(m_itemReward, "Item/m_itemReward");
  Bind(m_btnAdd, "Item/m_btnAdd");
  Bind(m_btnExchange, "Item/m_btnExchange");
  m_rewardItem = CreateWidget<RewardItemEx>(m_itemReward, true);
  OnClick("Item/m_btnExchange", &TribalCarnivalGiftDisplayItem::OnClickExchangeBtn);
}

// A box that is not in the box configuration gets no content and keeps what it showed.
void TribalCarnivalGiftDisplayItem::Init(const net::CSTCGiftBootyCfgEntry* entry, int32_t giftId,
                                         int32_t displayIndex) {
  m_giftId = giftId;
  // A refill forgets a pick made on this page, so a box counts as picked only after RefreshItem
  // runs again.
  m_isSelected = false;
  if (entry == nullptr) {
    // Entry() now returns null, which is how the row's loops know to pass over this box.
    m_diyEntry.reset();
    return;
  }
  // The box keeps its own copy because clicks and picks read the entry long after this call.
  m_diyEntry = *entry;
  if (entry->BootyBoxType != kChoiceBox) {
    // A plain box holds its one prize, shown so that the player sees what the pack gives.
    if (!entry->BootyList.empty() && !entry->BootyList.front().BootyAwardList.AwardItem.empty()) {
      ShowAward(entry->BootyList.front().BootyAwardList.AwardItem.front());
    }
    return;
  }
  // A state for the pack means its boxes are settled, so the choice buttons below are not offered.
  // The state lists its boxes by position and not by id, so displayIndex must be the box's place
  // in the pack.
  if (const net::CSTCGiftEntry* state = CarnivalData().GetGiftEntry(giftId)) {
    // The cast also covers a negative index: -1 becomes a huge value and fails the size check
    // below.
    const auto index = static_cast<size_t>(displayIndex);
    if (index < state->BootyBoxList.size() && !state->BootyBoxList[index].BootyList.AwardItem.empty()) {
      ShowAward(state->BootyBoxList[index].BootyList.AwardItem.front());
    }
    return;
  }
  // A choice box without a server state starts empty: only the add button shows until RefreshItem
  // brings a prize.
  m_btnAdd->SetActive(true);
  m_btnExchange->SetActive(false);
  m_itemReward->SetActive(false);
}

void TribalCarnivalGiftDisplayItem::ShowAward(const net::CSBootyAwardItem& award) {
  m_itemReward->SetActive(true);
  if (m_rewardItem != nullptr) {
    m_rewardItem->InitItem(&award, false);
    m_rewardItem->ShowNum(award.AwardItemCnt, true);
  }
}

// Shows a picked prize and swaps the add button for the exchange button, so the player can still
// change the pick.
void TribalCarnivalGiftDisplayItem::RefreshItem(const net::CSBootyAwardItem& award) {
  m_curAwardItem = award;
  ShowAward(award);
  if (m_rewardItem != nullptr && m_rewardItem->DefaultButton() != nullptr) {
    // A box can be picked again, and without this each pick would add one more handler to the same
    // button.
    m_rewardItem->DefaultButton()->OnClick().RemoveAllListeners();
    OnClick(*m_rewardItem->DefaultButton(), {this, [this] {
                                               // The handler reads the member and not the
                                               // parameter, which may be gone by the time of the
                                               // click; it therefore also shows the latest pick.
                                               if (m_curAwardItem) {
                                                 RewardItemEquip::ClickItemFunc(nullptr, &*m_curAwardItem, 0, true);
                                               }
                                             }});
  }
  m_btnExchange->SetActive(true);
  m_btnAdd->SetActive(false);
  m_isSelected = true;
}

void TribalCarnivalGiftDisplayItem::OnClickExchangeBtn() {
  // The box type is checked here as well, since a plain box has nothing to choose.
  if (!CarnivalOpenForChoice() || !m_diyEntry || m_diyEntry->BootyBoxType != kChoiceBox) return;
  GameEvent::Get<ITribalCarnivalUI>()->ShowGiftGoodSelectUI(static_cast<uint32_t>(m_giftId),
                                                            static_cast<uint32_t>(m_diyEntry->BootyBoxID));
}

// ---- TribalCarnivalGiftItem ----

void TribalCarnivalGiftItem::ScriptGenerator() {
  Bind(m_textGiftDesc, "BG/m_textGiftDesc");
  Bind(m_textLimit, "BG/m_textLimit");
  Bind(m_tfAwardNode, "BG/ScrollRect/ViewPort/m_tfAwardNode");
  Bind(m_itemAward, "BG/ScrollRect/ViewPort/m_tfAwardNode/m_itemAward");
  Bind(m_btnAward, "BG/BtnNode/m_btnAward");
  Bind(m_textAward, "BG/BtnNode/m_btnAward/m_textAward");
  Bind(m_imgCost, "BG/BtnNode/m_btnAward/costOne/m_imgCost");
  Bind(m_btnSelect, "BG/BtnNode/m_btnSelect");
  // The outline may be absent, so ShowLimit tests the pointer before it recolours it.
  m_outLineTxtAward = m_textAward->GetNode().GetComponent<engine::ui::Outline>();
  // This node is the template that the box widgets are made from, so it stays hidden itself.
  m_itemAward->SetActive(false);
  OnClick("BG/BtnNode/m_btnAward", &TribalCarnivalGiftItem::OnClickAwardBtn);
  OnClick("BG/BtnNode/m_btnSelect", &TribalCarnivalGiftItem::OnClickSelectBtn);
  OnClick("BG/BtnNode/m_btnFree", &TribalCarnivalGiftItem::OnClickFreeBtn);
}

// Fills the row in a fixed order: the boxes first, which gives the number of choices, then the
// limit, which may mark them all as made, and last the choice between the two buttons.
void TribalCarnivalGiftItem::UpdateGiftItem(const net::CSTCGiftCfgEntry* entry) {
  if (entry == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  m_entry = *entry;
  m_textGiftDesc->SetText(entry->GiftName);
  // The fill below counts the choice boxes again. Without the reset a pack with 2 of them would
  // reach 4 on the second refresh, and 2 picks would no longer bring up the buy button.
  m_totalCanSelectCnt = 0;
  FillList(m_displayGiftItems, entry->BootyBoxList.size(), &m_tfAwardNode->GetTransform(), m_itemAward,
           [&](TribalCarnivalGiftDisplayItem& box, size_t i) {
             // The result is null for an id without configuration; Init accepts that, and the box
             // is not counted as a choice.
             const auto* cfg = CarnivalData().GetTribalCarnivalGiftBootyData(entry->BootyBoxList[i]);
             box.Init(cfg, entry->GiftID, static_cast<int32_t>(i));
             if (auto* add = box.GetAddBtn()->GetComponent<engine::ui::Button>()) {
               // FillList may hand back a box from an earlier refresh that still has its handler.
               // The add button opens the choice for all open boxes of the pack, while the
               // exchange button opens it for its own box.
               add->OnClick().RemoveAllListeners();
               OnClick(*add, {this, &TribalCarnivalGiftItem::OnClickSelectBtn});
             }
             if (cfg != nullptr && cfg->BootyBoxType == TribalCarnivalGiftDisplayItem::kChoiceBox) {
               ++m_totalCanSelectCnt;
             }
           });
  // Must follow the fill, because ShowLimit copies the finished m_totalCanSelectCnt.
  ShowLimit(CarnivalData().GetGiftEntry(entry->GiftID));
  // Must follow ShowLimit, which can change m_selectItemCnt.
  SwitchGoSelectBtn();
  m_textAward->SetText(std::to_string(entry->CurrencyCnt));
  UISpriteHelper::Instance().SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(entry->CurrencyID));
}

// With a state the server holds every pick; a sold-out pack moves to the end, grey and not clickable.
void TribalCarnivalGiftItem::ShowLimit(const net::CSTCGiftEntry* state) {
  auto* buy = m_btnAward->GetComponent<engine::ui::Button>();
  auto* buyImage = m_btnAward->GetComponent<engine::ui::Image>();
  if (state == nullptr) {
    // Without a state nothing is bought yet, so the purchases left equal the limit: a limit of 5
    // reads 5 of 5.
    m_textLimit->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, m_entry.LimitBuyCnt, m_entry.LimitBuyCnt));
    if (buy != nullptr) buy->SetInteractable(true);
    if (buyImage != nullptr) UISpriteHelper::SetGray(*buyImage, false);
    return;
  }
  // With a limit of 5 and 2 bought, 3 are left.
  const int32_t left = m_entry.LimitBuyCnt - state->BuyCnt;
  m_textLimit->SetText(G::R(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT, left, m_entry.LimitBuyCnt));
  if (buy != nullptr) buy->SetInteractable(left != 0);
  if (buyImage != nullptr) UISpriteHelper::SetGray(*buyImage, left == 0);
  if (m_outLineTxtAward != nullptr) {
    UICommonCfg::GetConfirmUIBtnIcon(left < 1 ? ConfirmUIBtnIconType::IsGray : ConfirmUIBtnIconType::Orange,
                                     *m_outLineTxtAward);
  }
  if (left == 0) {
    // The place is noted first so that the shield is asked for only when the row really moved; a
    // row that is already last needs none. The move changes the order on screen and not the order
    // of m_giftItems.
    const auto place = transform()->SiblingIndex();
    transform()->SetAsLastSibling();
    if (transform()->SiblingIndex() != place && transform()->Parent() != nullptr) {
      engine::ui::ShieldReorderedRows(transform()->Parent()->GetNode());
    }
  }
  // Counts every choice as made, so SwitchGoSelectBtn shows the buy button and not the select
  // button.
  m_selectItemCnt = m_totalCanSelectCnt;
}

// Exactly one of the two buttons shows while the picks do not exceed the choices. With 2 choice
// boxes, 0 or 1 pick shows select and 2 picks show buy; a new row without choice boxes has 0 of 0
// and shows buy at once.
void TribalCarnivalGiftItem::SwitchGoSelectBtn() {
  m_btnSelect->SetActive(m_selectItemCnt < m_totalCanSelectCnt);
  m_btnAward->SetActive(m_selectItemCnt == m_totalCanSelectCnt);
}

// Puts prize number `index` of the box `bootyId` into that box; an id that is not in this pack
// changes nothing.
void TribalCarnivalGiftItem::UpdateSingleGiftItem(uint32_t bootyId, int32_t index) {
  for (TribalCarnivalGiftDisplayItem* box : m_displayGiftItems) {
    const auto* cfg = box->Entry();
    if (cfg == nullptr || static_cast<uint32_t>(cfg->BootyBoxID) != bootyId) continue;
    // This has to run before RefreshItem, which marks the box as picked. A changed pick in the
    // same box then replaces the prize without counting twice.
    if (!box->IsSelected() && m_selectItemCnt < m_totalCanSelectCnt) ++m_selectItemCnt;
    const auto prize = static_cast<size_t>(index);
    if (index >= 0 && prize < cfg->BootyList.size() && !cfg->BootyList[prize].BootyAwardList.AwardItem.empty()) {
      box->RefreshItem(cfg->BootyList[prize].BootyAwardList.AwardItem.front());
    }
    SwitchGoSelectBtn();
    return;
  }
}

std::optional<std::vector<uint32_t>> TribalCarnivalGiftItem::GetCanSelectItemBootyIds() const {
  // No value means that the row has no boxes at all; an empty list means that no choice is open.
  // OnClickSelectBtn does nothing in either case.
  if (m_displayGiftItems.empty()) return std::nullopt;
  std::vector<uint32_t> ids;
  for (const TribalCarnivalGiftDisplayItem* box : m_displayGiftItems) {
    const auto* cfg = box->Entry();
    if (cfg != nullptr && cfg->BootyBoxType == TribalCarnivalGiftDisplayItem::kChoiceBox && !box->IsSelected()) {
      ids.push_back(static_cast<uint32_t>(cfg->BootyBoxID));
    }
  }
  return ids;
}

void TribalCarnivalGiftItem::OnClickSelectBtn() {
  if (!CarnivalOpenForChoice()) return;
  auto ids = GetCanSelectItemBootyIds();
  if (ids && !ids->empty()) {
    GameEvent::Get<ITribalCarnivalUI>()->ShowGiftGoodSelectUI02(static_cast<uint32_t>(m_entry.GiftID), *ids);
  }
}

void TribalCarnivalGiftItem::OnClickAwardBtn() {
  const auto type = static_cast<ResDef::CurrencyType>(m_entry.CurrencyID);
  // A negative price is raised to 0 before the cast, since -1 would otherwise turn into 4294967295
  // and no player could afford it. The check spares a request when the currency is short.
  if (!ActorHelper::CheckCurrencyEnough(type, static_cast<uint32_t>(std::max(0, m_entry.CurrencyCnt)), true)) return;
  TribalCarnivalNetMgr::Instance().TribalCarnivalBuyGiftReq(m_entry.GiftID);
}

// ---- TribalCarnivalGiftPage ----

void TribalCarnivalGiftPage::ScriptGenerator() {
  BindLeftTime();
  Bind(m_tfGiftItemNode, "ScrollRect/ViewPort/m_tfGiftItemNode");
  Bind(m_itemGift, "ScrollRect/ViewPort/m_tfGiftItemNode/m_itemGift");
  m_itemGift->SetActive(false);
  OnClick("TopNode/m_btnRule", &TribalCarnivalGiftPage::OnClickRuleBtn);
}

// The two ShowGiftGood events come from this page's own rows and boxes, so a widget needs no
// pointer to the page.
void TribalCarnivalGiftPage::RegisterEvent() {
  AddUIEvent(ITribalCarnivalUI_Event::OnTribalCarnivalGiftDataChanged, &TribalCarnivalGiftPage::Refresh);
  AddUIEvent(ITribalCarnivalUI_Event::ShowGiftGoodSelectUI, &TribalCarnivalGiftPage::ShowSelectPage);
  AddUIEvent(ITribalCarnivalUI_Event::ShowGiftGoodSelectUI02, &TribalCarnivalGiftPage::ShowSelectPages);
  AddUIEvent(ITribalCarnivalUI_Event::SendSelectGoodToRefresh, &TribalCarnivalGiftPage::UpdateSingleGiftItem);
}

void TribalCarnivalGiftPage::OnCreate() {
  ShowTime("TribalGiftShowTime");
  // The local flag goes first, without waiting for the server, which is told of the visit by the
  // request below.
  CarnivalData().SetHasGiftRedPoint(false);
  TribalCarnivalNetMgr::Instance().SendTribalCarnivalGiftClickReq();
  // A live sign-in page listens to this event too and rebuilds its rows.
  GameEvent::Get<ITribalCarnivalUI>()->OnTribalCarnivalLoginDataChanged();
  ShopDataMgr::Instance().UpdateDataFromSrv();
  Refresh();
}

void TribalCarnivalGiftPage::OnDestroy() {
  StopTime();
  // The choice window serves the rows of this page, so it must not outlive them.
  UISys::Mgr().CloseWindow<TribalCarnivalSelectUI>();
}

void TribalCarnivalGiftPage::Refresh() {
  const auto& gifts = CarnivalData().GiftCfg().GiftList;
  // Row i shows pack i, and the row copies the entry, so the pointer is needed only during the
  // call.
  FillList(m_giftItems, gifts.size(), &m_tfGiftItemNode->GetTransform(), m_itemGift,
           [&](TribalCarnivalGiftItem& item, size_t i) { item.UpdateGiftItem(&gifts[i]); });
}

void TribalCarnivalGiftPage::ShowSelectPage(uint32_t giftId, uint32_t bootyId) {
  // The window arrives later, so the ids are captured by value; it can also be null.
  UISys::Mgr().ShowWindowAsync<TribalCarnivalSelectUI>([giftId, bootyId](TribalCarnivalSelectUI* window) {
    if (window != nullptr) window->RefreshUI(giftId, bootyId);
  });
}

void TribalCarnivalGiftPage::ShowSelectPages(uint32_t giftId, const std::vector<uint32_t>& bootyIds) {
  // The list is copied into the callback because the caller's vector may be gone when the window
  // opens. RefreshUI gets a pointer into that copy, which lasts no longer than the callback.
  UISys::Mgr().ShowWindowAsync<TribalCarnivalSelectUI>([giftId, bootyIds](TribalCarnivalSelectUI* window) {
    if (window != nullptr) window->RefreshUI(giftId, &bootyIds, 0, 0, 0, 0);
  });
  m_lastGiftId = giftId;
}

// Passes a pick to the row of its pack; the search stops at the first match, and an unknown pack
// id is ignored.
void TribalCarnivalGiftPage::UpdateSingleGiftItem(uint32_t giftId, uint32_t bootyId, int32_t index) {
  for (TribalCarnivalGiftItem* item : m_giftItems) {
    if (static_cast<uint32_t>(item->Entry().GiftID) == giftId) {
      item->UpdateSingleGiftItem(bootyId, index);
      return;
    }
  }
}

void TribalCarnivalGiftPage::OnClickRuleBtn() {
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* window) {
    if (window != nullptr) window->InitContent(G::R(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_GIFT_RULE));
  });
}

}  // namespace LumoGame
