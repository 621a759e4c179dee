/*
 * Runs the window where fireworks are collected from tasks or bought, with a tab and a page for
 * each way. The window binds both pages to a SwitchPageMgr; a page fills its rows from the
 * configuration when it is shown, and a row keeps its own copy of its entry. Task rows redraw on
 * FireworksDataChange and purchase rows on a diamond change. Buttons check locally and then send a
 * request through FireworksNetMgr, without changing any state here.
 */
#include "GameLogic/activities/fireworks/FireworksGetGoodsUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/fireworks/FireworksChanceUI.h"
#include "GameLogic/activities/fireworks/FireworksNetMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFireworksUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kFireworksGoods = 1;

// The page manager knows its pages by plain integers, so binding, red points and the pages' own
// checks must all use this same conversion.
int32_t PageTab(FireworksGetGoodsType type) { return static_cast<int32_t>(type); }

}  // namespace

// ---- FireworksIconRow ----

void FireworksIconRow::SetFireworkIcon(uint32_t count) {
  const auto* param = FireworksDataMgr::Instance().GetCsYanHuaActParamCfg();
  if (param == nullptr) return;
  // Created on the first draw and then reused, so later refreshes only set the item and count
  // again.
  if (m_rewardItem == nullptr) m_rewardItem = CreateWidget<RewardItemEx>(m_itemReward, true);
  if (m_rewardItem == nullptr) return;
  const auto itemId = static_cast<int32_t>(param->YanHuaItemID);
  m_rewardItem->InitItem(itemId, static_cast<int32_t>(count), kFireworksGoods);
  // One tip a tap, however often the row is drawn again: the callback is replaced, not added.
  m_rewardItem->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
      m_rewardItem, [itemId](RewardItemEx*) { RewardItemEquip::SimpleClickFunc(itemId, 0, true, 1); }));
}

// ---- ActivePageUIItem ----

void ActivePageUIItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  OnClick("BtnNode/m_btnGet", &ActivePageUIItem::OnClickGet);
}

// A progress push reaches the rows through this event, so the page needn't be filled again for it.
void ActivePageUIItem::RegisterEvent() {
  AddUIEvent(IFireworksUI_Event::FireworksDataChange, &ActivePageUIItem::Refresh);
}

// The entry must be stored before the redraw, since Refresh returns at once without one.
void ActivePageUIItem::SetValue(const net::CSYanHuaActGetItemCfgEntry& entry) {
  m_entry = entry;
  Refresh();
}

void ActivePageUIItem::Refresh() {
  if (!m_entry) return;
  const auto& data = FireworksDataMgr::Instance();
  const uint32_t progress = data.GetItemHasFinishCnt(m_entry->GetType);
  const std::string shown =
      lumo::Format(progress >= m_entry->Param ? "<color=#258952>{0}</color>" : "<color=#D70000>{0}</color>", progress);
  m_textTitle->SetText(lumo::Format(m_entry->Desc, shown));
  SetFireworkIcon(m_entry->ItemCnt);
  // Kept for OnClickGet, so that a tap is judged by the same state the button was drawn with.
  m_rewardState = data.GetItemRewardState(m_entry->GetType, m_entry->Param);
  const bool ready = m_rewardState == FireworksRewardState::NotGet;
  m_textGet->SetText(G::R(ready ? TextDefine::ID_LABEL_FIREWORKS_GET : TextDefine::ID_LABEL_FIREWORKS_NOT_REACHED));
  // The grey tells the player the task is unfinished; OnClickGet has a tip ready for that case.
  UISpriteHelper::SetGray(*m_btnGet, !ready);
}

std::string ActivePageUIItem::TitleText() const { return m_textTitle->GetText(); }

void ActivePageUIItem::OnClickGet() {
  if (!m_entry) return;
  // Asked afresh at the tap and ahead of the drawn state, because the activity can end while the
  // window is open.
  if (!FireworksDataMgr::IsOpen()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_ACTIVITY_FINISH);
  } else if (m_rewardState == FireworksRewardState::NotGet) {
    // Collects this one task, named by its GetType; the page's quick button passes true and 0 to
    // ask for all at once.
    FireworksNetMgr::Instance().YanHuaActGetItemReq(false, m_entry->GetType);
  } else {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_TASK_NOT_FINISH);
  }
}

// ---- BuyGoodsPageUIItem ----

void BuyGoodsPageUIItem::ScriptGenerator() {
  Bind(m_textTitle, "ImageTitle/m_textTitle");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  Bind(m_imgCostIcon, "goCost/m_imgCostIcon");
  Bind(m_textCost, "goCost/m_textCost");
  OnClick("BtnNode/m_btnBuy", &BuyGoodsPageUIItem::OnClickBuy);
}

void BuyGoodsPageUIItem::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerDiamondChange, &BuyGoodsPageUIItem::OnDiamondChange);
}

void BuyGoodsPageUIItem::SetValue(const net::CSYanHuaBuyItemCfgEntry& entry) {
  m_entry = entry;
  Refresh();
}

// The amounts are ignored because Refresh draws from the stored entry.
void BuyGoodsPageUIItem::OnDiamondChange(uint32_t /*oldValue*/, uint32_t /*newValue*/) { Refresh(); }

void BuyGoodsPageUIItem::Refresh() {
  if (!m_entry) return;
  m_textTitle->SetText(G::R(TextDefine::ID_LABEL_FIREWORKS_NUM, m_entry->BuyCnt));
  // The same BuyCnt is used for the title, the icon's count and the request in OnClickBuy, so what
  // is shown is what is asked for.
  SetFireworkIcon(m_entry->BuyCnt);
  UISpriteHelper::Instance().SetSprite(
      *m_imgCostIcon, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(m_entry->MoneyType), false));
  m_textCost->SetText(std::to_string(m_entry->MoneyCnt));
}

void BuyGoodsPageUIItem::OnClickBuy() {
  if (!m_entry) return;
  if (!FireworksDataMgr::IsOpen()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_ACTIVITY_FINISH);
    return;
  }
  // Nothing is sent when the player can't pay the offer's price in its own currency.
  if (ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_entry->MoneyType), m_entry->MoneyCnt,
                                       true)) {
    // The count is all that the request says about the offer; price and currency are not sent.
    FireworksNetMgr::Instance().YanHuaActBuyItemReq(m_entry->BuyCnt);
  }
}

// ---- The pages ----

void FireworksActivePageUI::ScriptGenerator() {
  Bind(m_tfContent, "Viewport/m_tfContent");
  Bind(m_itemGo, "Viewport/m_tfContent/m_itemGo");
  // The node is the pattern for the task rows, so it is hidden before the page is filled.
  m_itemGo->SetActive(false);
  OnClick("BtnNode/m_btnQuickGet", &FireworksActivePageUI::OnClickQuickGet);
}

// Built the first time the page is shown; its rows then refresh themselves.
void FireworksActivePageUI::OnPageShowed(int32_t /*oldShowType*/, int32_t newShowType) {
  if (newShowType == m_fireworksType) return;
  // Must be set before Refresh, which draws nothing unless this matches the page's own tab.
  m_fireworksType = newShowType;
  Refresh();
}

void FireworksActivePageUI::Refresh() {
  const auto* cfg = FireworksDataMgr::Instance().GetCsNotifyYanHuaActCfg();
  if (m_fireworksType != PageTab(FireworksGetGoodsType::ActiveType) || cfg == nullptr) return;
  const auto& tasks = cfg->GetItemCfgList;
  // SetValue copies the task into its row, so the rows don't depend on this configuration staying
  // in place.
  FillList(m_listItem, tasks.size(), &m_tfContent->GetTransform(), m_itemGo,
           [&](ActivePageUIItem& row, size_t i) { row.SetValue(tasks[i]); });
}

void FireworksActivePageUI::OnClickQuickGet() {
  // This check also covers whether the activity is open, so after its end the tap gives the tip
  // that there is nothing to collect.
  if (FireworksDataMgr::Instance().CheckCanGetItem()) {
    FireworksNetMgr::Instance().YanHuaActGetItemReq(true, 0);
  } else {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_NO_REWARD_TO_GET);
  }
}

void FireworksBuyGoodsPageUI::ScriptGenerator() {
  Bind(m_tfContent, "Viewport/m_tfContent");
  Bind(m_itemGo, "Viewport/m_tfContent/m_itemGo");
  m_itemGo->SetActive(false);
}

void FireworksBuyGoodsPageUI::OnPageShowed(int32_t /*oldShowType*/, int32_t newShowType) {
  // Showing the page again under the same type keeps the rows already built.
  if (newShowType == m_fireworksType) return;
  m_fireworksType = newShowType;
  Refresh();
}

void FireworksBuyGoodsPageUI::Refresh() {
  const auto* cfg = FireworksDataMgr::Instance().GetCsNotifyYanHuaActCfg();
  // Passes only for this page's own tab and once a configuration has arrived.
  if (m_fireworksType != PageTab(FireworksGetGoodsType::BuyGoodsType) || cfg == nullptr) return;
  const auto& offers = cfg->BuyItemCfgList;
  FillList(m_listItem, offers.size(), &m_tfContent->GetTransform(), m_itemGo,
           [&](BuyGoodsPageUIItem& row, size_t i) { row.SetValue(offers[i]); });
}

// ---- FireworksGetGoodsUI ----

void FireworksGetGoodsUI::ScriptGenerator() {
  Bind(m_tfScrollViewRoot, "InfoPanel/m_tfScrollViewRoot");
  Bind(m_tfTabNode, "m_tfTabNode");
  OnClick("ImageBg/m_btnClose", &FireworksGetGoodsUI::Close);
}

void FireworksGetGoodsUI::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &FireworksGetGoodsUI::RefreshRed);
}

void FireworksGetGoodsUI::OnCreate() {
  // Needs the tab and page roots that ScriptGenerator binds, so it is built here and not earlier.
  m_switchPageMgr =
      std::make_unique<SwitchPageMgr>(&m_tfTabNode->GetTransform(), &m_tfScrollViewRoot->GetTransform(), this);
  m_switchPageMgr->BindChildPage<FireworksActivePageUI>(PageTab(FireworksGetGoodsType::ActiveType),
                                                        TextDefine::ID_LABEL_FIREWORKS_ACTIVE);
  m_switchPageMgr->BindChildPage<FireworksBuyGoodsPageUI>(PageTab(FireworksGetGoodsType::BuyGoodsType),
                                                          TextDefine::ID_LABEL_FIREWORKS_BUY);
  // Comes after both pages are bound, so the manager knows them when the tabs are made; the task
  // page is the one named here.
  m_switchPageMgr->CreatTabByType<FireworksTabItem>(PageTab(FireworksGetGoodsType::ActiveType), true);
  // Comes last, because the red point belongs to a tab that has to exist first.
  RefreshRed();
}

void FireworksGetGoodsUI::RefreshRed() {
  // The manager is null until OnCreate has built it, and an event may call this method before
  // then.
  if (m_switchPageMgr != nullptr) {
    // Only the task tab gets a red point; it is lit while at least one task can be collected and
    // the activity is open.
    m_switchPageMgr->SetTabRedNode(PageTab(FireworksGetGoodsType::ActiveType),
                                   FireworksDataMgr::Instance().CheckCanGetItem());
  }
}

}  // namespace LumoGame
