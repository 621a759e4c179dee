/*
 * Shows the current awakening level against the next one and sends the request to advance.
 * GrowthAwakeBlock holds the widgets and the payment check, while the page supplies the mount's
 * rows, red point and level requirement. Bind has to run before anything is drawn, since Show and
 * ShowRed use the nodes it stores. Show also records m_isMaxLv, m_itemEnough and nowItemID, and a
 * later click is judged by these values, not by a fresh item count.
 */
#include "GameLogic/growth/horse/HorseMainUIWakeUpPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IHorseLogic.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseNetMsgMgr.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"
#include "GameLogic/growth/horse/MatchNodeItem.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Yields null both when the path is missing and when the node has no T component.
template <class T>
T* Find(UIWindowBase& owner, std::string_view path) {
  engine::Node* node = owner.Lookup(path);
  return node == nullptr ? nullptr : node->GetComponent<T>();
}

}  // namespace

// ---- GrowthAwakeBlock ----

void GrowthAwakeBlock::Bind(UIWindowBase& owner) {
  m_owner = &owner;
  m_textLv = Find<engine::ui::Text>(owner, "m_textLv");
  m_textLimit = Find<engine::ui::Text>(owner, "m_textLimit");
  m_tfNodeRoot = &owner.Require("m_tfNodeRoot");
  m_itemNode = &owner.Require("m_itemNode");
  m_hlayAttr = &owner.Require("m_hlayAttr");
  m_itemAttr = &owner.Require("m_itemAttr");
  m_goCostNode = &owner.Require("m_goCostNode");
  m_imgPropIcon = Find<engine::ui::Image>(owner, "m_imgPropIcon");
  m_textProp = Find<engine::ui::Text>(owner, "m_textProp");
  m_imgCurrency = Find<engine::ui::Image>(owner, "m_imgCurrency");
  m_textCurrency = Find<engine::ui::Text>(owner, "m_textCurrency");
  m_tfWakeUpRed = &owner.Require("m_tfWakeUpRed");
  // Both nodes serve as prototypes for the attribute rows and the chart nodes, so they stay hidden
  // themselves.
  m_itemAttr->SetActive(false);
  m_itemNode->SetActive(false);
  AddRedPoint(owner, m_tfWakeUpRed);
}

void GrowthAwakeBlock::Show(const std::string& name, uint32_t limit,
                            const std::array<ResDef::ResAttrImpactData, 4>& current,
                            const std::array<ResDef::ResAttrImpactData, 4>* next, const Cost& cost) {
  m_isMaxLv = next == nullptr;
  m_textLv->SetText(name);
  m_textLimit->SetText(std::to_string(limit));
  ShowEntryRows(*m_owner, m_attrItemList, *m_hlayAttr, m_itemAttr, current, next);
  m_goCostNode->SetActive(!m_isMaxLv);
  // At the top there is no next cost to draw. The cost fields keep their old values, which CanPay
  // does not reach because it tests m_isMaxLv first.
  if (m_isMaxLv) return;
  if (const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(cost.itemId))) {
    const uint32_t held = ActorHelper::GetItemNum(cost.itemId);
    m_textProp->SetText(HeldCountText(cost.itemId, cost.itemCnt));
    UICommonCfg::SetSprite(*m_imgPropIcon, UICommonCfg::ItemCfgIconNameBySex(goods));
    // Holding exactly the cost is enough: a cost of 5 passes with 5 held and fails with 4.
    m_itemEnough = held >= cost.itemCnt;
  }
  nowItemID = cost.itemId;
  UICommonCfg::SetSprite(*m_imgCurrency, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(cost.moneyType)));
  m_textCurrency->SetText(std::to_string(cost.moneyCnt));
}

void GrowthAwakeBlock::ShowRed(bool show) {
  m_tfWakeUpRed->SetActive(show);
  // The layout is recomputed within this call instead of waiting for the next layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_hlayAttr));
}

void GrowthAwakeBlock::ShowItemTips() const { EquipItem::SimpleClickFunc(nowItemID, 0, true, 1, true); }

// The checks run in the order top level, currency, item, and the first refusal returns, so one
// click does not stack several tips. A null cost below the top is refused without a tip from here.
bool GrowthAwakeBlock::CanPay(const Cost* cost) const {
  if (m_isMaxLv) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_HORSE_LV_LIMIT);
    return false;
  }
  if (cost == nullptr ||
      !ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(cost->moneyType), cost->moneyCnt, true)) {
    return false;
  }
  if (!m_itemEnough) ShowItemShortTip(nowItemID);
  return m_itemEnough;
}

// ---- HorseMainUIWakeUpPage ----

void HorseMainUIWakeUpPage::ScriptGenerator() {
  m_block.Bind(*this);
  OnClick("m_btnPropIcon", &HorseMainUIWakeUpPage::OnClickPropIconBtn);
  OnClick("m_btnWakeUp", &HorseMainUIWakeUpPage::OnClickWakeUpBtn);
}

void HorseMainUIWakeUpPage::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, &HorseMainUIWakeUpPage::OnCurrencyChange);
  AddUIEvent(IHorseLogic_Event::OnHorseDataChange, &HorseMainUIWakeUpPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HorseMainUIWakeUpPage::MakeDirty);
}

// The event carries three arguments that MakeDirty does not take, so this adapter drops them; a
// change of any currency redraws the page.
void HorseMainUIWakeUpPage::OnCurrencyChange(ResDef::CurrencyType, uint32_t, uint32_t) { MakeDirty(); }

void HorseMainUIWakeUpPage::RefreshWhenDirty() {
  HorseCfgMgr& cfg = HorseCfgMgr::Instance();
  const uint32_t level = HorseSys::Instance().GetDataMgr().GetHorseWakeUpLv();
  const ResDef::HorseAwakeConfig* current = cfg.GetHorseWakeUpCfg(level);
  // Without a row for the current level the page keeps what it last showed.
  if (current == nullptr) return;
  // A missing row for level + 1 is what marks the top: if the table ended at level 10, the lookup
  // of 11 would give null and Show would hide the cost.
  m_block.ShowRow(*current, cfg.GetHorseWakeUpCfg(level + 1));
  RefreshRed();
  // ShowChart pairs each row with its follower on the same page, so three rows arrive as (0, 1),
  // (1, 2) and (2, null). The generic lambda lets the shared block stay unaware of the mount's row
  // type.
  m_block.ShowChart(
      cfg.GetDisplayConfigsByWakeUpLevel(level),
      [](MatchNodeItem& node, const auto* row, const auto* nextRow) { node.RefreshNodeWithHorse(row, nextRow); });
}

void HorseMainUIWakeUpPage::RefreshRed() { m_block.ShowRed(HorseSys::Instance().CheckWakeUpPageRedPoint()); }

void HorseMainUIWakeUpPage::OnClickWakeUpBtn() {
  HorseSys& horse = HorseSys::Instance();
  const ResDef::HorseAwakeConfig* current = horse.GetCurHorseWakeUpCfg();
  // This also guards the dereference below, as CanAwaken returns false for a null row.
  if (!m_block.CanAwaken(current)) return;
  // The level is tested after the payment, so a player short of both hears about the cost first.
  // With a MinLevel of 20, level 20 sends the request and level 19 gets the tip naming the needed
  // stage and level.
  if (horse.GetDataMgr().GetHorseLv() >= current->MinLevel) {
    HorseNetMsgMgr::Instance().HorseAwakeLevelUpReq();
  } else if (const auto* need = HorseCfgMgr::Instance().GetHorseLvCfg(current->MinLevel)) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_HORSE_UI_HORSE_LV_NOT_ENOUGH),
                          {std::to_string(need->Stage), need->LevelName});
  }
}

}  // namespace LumoGame
