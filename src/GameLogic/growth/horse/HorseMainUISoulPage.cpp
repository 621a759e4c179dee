/*
 * Fills a recycled list with the mount's soul configs and sends the request that uses all items at
 * once. Events only mark the page dirty; RefreshWhenDirty then reloads m_dataCache, and the list's
 * callback builds each row from that cache by index. A tap comes back through the two ids bound to
 * the row, so the click handler does not need the index.
 */
#include "GameLogic/growth/horse/HorseMainUISoulPage.h"

#include <any>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISoulLogic.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/soul/SoulNetMsgMgr.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameProto/res/Realm.h"

namespace LumoGame {

namespace {

constexpr uint8_t kSoulPageHorse = 1;

}  // namespace

void HorseMainUISoulPageItem::UpdateUI(const ResDef::SoulBaseConfig* soul, const net::CSSoulEntry*) {
  if (soul == nullptr) return;
  SoulSys& souls = SoulSys::Instance();
  Fill(*soul, souls.GetDataMgr().GetSoulUsedItemCnt(soul->SoulID), souls.GetSoulLimit(*soul),
       ResDef::TextDefine::ID_LABEL_HORSE_UI_ADD);
}

void HorseMainUISoulPage::ScriptGenerator() {
  Bind(m_itemSoul, "m_itemSoul");
  OnClick("bkg/m_btnUpAll", &HorseMainUISoulPage::OnClickUpAllBtn);
  m_itemSoul->SetActive(false);
  m_loopListViewWidget = CreateWidget<HorseSoulList>(&Require("bkg/m_goScrollRect"));
  m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &HorseMainUISoulPage::OnGetItemByIndex});
}

void HorseMainUISoulPage::RegisterEvent() {
  AddUIEvent(ISoulLogic_Event::OnSoulDataChange, &HorseMainUISoulPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &HorseMainUISoulPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HorseMainUISoulPage::MakeDirty);
}

void HorseMainUISoulPage::RefreshWhenDirty() {
  m_dataCache = SoulCfgMgr::Instance().GetSoulBaseCfgs(kSoulPageHorse);
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  // The count must follow the new cache, because OnGetItemByIndex checks its index against it. An
  // unchanged count says nothing about changed use numbers, so the shown rows are refreshed
  // explicitly.
  view->SetListItemCount(static_cast<int>(m_dataCache.size()), false);
  view->RefreshAllShownItem();
}

engine::Node* HorseMainUISoulPage::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // With four cached souls, indices 0 to 3 give a row, while -1 and 4 give null.
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  HorseMainUISoulPageItem* item = m_loopListViewWidget->CreateItem(*m_itemSoul);
  if (item == nullptr) return nullptr;
  const ResDef::SoulBaseConfig* soul = m_dataCache[static_cast<size_t>(index)];
  item->UpdateItem(index);
  item->UpdateUI(soul, SoulSys::Instance().GetDataMgr().GetSoulData(soul->SoulID));
  item->BindClickEvent([this](UILoopItemWidget& row) { OnClickItem(row); }, soul->SoulID, soul->ItemID);
  return item->gameObject();
}

void HorseMainUISoulPage::OnClickItem(UILoopItemWidget& item) {
  // any_cast needs the exact stored type: an id bound as uint32_t would throw std::bad_any_cast
  // here.
  SoulPageItem::OnClickSoul(std::any_cast<int32_t>(item.EventParam1()), std::any_cast<int32_t>(item.EventParam2()));
}

void HorseMainUISoulPage::OnClickUpAllBtn() { SoulNetMsgMgr::Instance().SoulUseAllReq(kSoulPageHorse); }

}  // namespace LumoGame
