/*
 * Fills the page showing the selected summon's level attributes, role bonuses and the cost of its
 * next step, and sends the activation and level-up requests. RefreshAll does the redraw: it takes
 * the selection from the owning window, looks up the summon's state and table rows again, and
 * switches between the layouts for an owned and an unowned summon. The buttons change nothing on
 * the page themselves; it redraws when a summon data event arrives. The summon stored during a
 * redraw is the one the level-up button checks later, so a redraw must come before that click.
 */
#include "GameLogic/growth/summon/SummonUIBaseInfoPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISummonUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/summon/SummonCfgMgr.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"
#include "GameLogic/growth/summon/SummonNetMgr.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// ShowAttrRows reads exactly this many slots from both attribute lists of a level row, so neither
// list may be shorter. Unused slots are marked by a DataType of 0.
constexpr size_t kLevelAttrCount = 4;

// An unknown item gives an empty name rather than an error; the cost line relies on that to leave
// out the colon as well.
std::string GoodsName(uint32_t itemId) {
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId));
  return goods == nullptr ? std::string() : goods->Name;
}

void RebuildNow(engine::Node* node) {
  if (node != nullptr) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*node));
}

}  // namespace

// Holding exactly the needed count is enough: with 5 needed, 5 held picks the "enough" text and 4
// held the "not enough" one. Both texts take the held count first, then the needed one.
std::string SummonCostText(uint32_t itemId, uint32_t need) {
  const uint32_t held = ActorHelper::GetItemNum(itemId);
  const TextDefine id =
      held >= need ? TextDefine::ID_LABEL_WUXUE_ITEM_ENOUGH_RGB : TextDefine::ID_LABEL_WUXUE_ITEM_NOT_ENOUGH_RGB;
  return G::R(id, held, need);
}

// Here the change is a difference, unlike in ShowAttrRows. With 120 now and 150 in the next entry
// it is 30. If there is a next step but no matching entry was passed, the whole current value is
// used as the change, and without a next step it is 0.
void SummonAttrRow::Show(EquipProTipItem& row, const ResDef::ResAttrImpactData& entry,
                         const ResDef::ResAttrImpactData* next, bool hasNext, int32_t nameTextId) {
  // Set both ways because a row can be reused: one hidden for a blank entry has to come back when
  // a later entry has data.
  row.gameObject()->SetActive(entry.DataType != 0);
  if (entry.DataType == 0) return;
  const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry.DataType);
  const std::string name = def == nullptr ? std::string() : def->AttrName;
  EquipProTipItemParam param;
  param.m_proName = nameTextId == 0 ? name : TextConfigMgr::Instance().GetText(nameTextId, {name});
  // A value counts as a percentage if its attribute is flagged so or if the entry's AddType is
  // anything but 1. Without an attribute row, AddType alone decides.
  param.m_isPercent = (def != nullptr && def->IsShowPercent == 1) || entry.AddType != 1;
  param.m_val = entry.Value;
  param.m_isShowBracket = true;
  param.m_isShowAdd = true;
  param.m_change = false;
  param.m_isShowChangeVal = hasNext;
  param.m_changeVal = !hasNext ? 0 : next == nullptr ? entry.Value : next->Value - entry.Value;
  row.Init(param);
  // The new text can change the row's size, so its layout is rebuilt at once.
  RebuildNow(row.gameObject());
}

// ---- BaseInfoPropItem ----

void SummonUIBaseInfoPage::BaseInfoPropItem::ScriptGenerator() {
  Bind(m_textItemName, "m_textItemName");
  Bind(m_textItemNum, "m_textItemNum");
  Bind(m_imgCost, "m_imgCost");
  Bind(m_textCost, "m_textCost");
  engine::Node& cell = Require("m_tfEquipItem");
  m_materialItem = CreateWidgetByType<EquipItem>(&cell.GetTransform(), true);
  // The handler reads m_itemId at the moment of the click, so it is bound once and still opens
  // whichever item Refresh set last.
  m_materialItem->BindClickEvent([this](UILoopItemWidget&) { EquipItem::SimpleClickFunc(m_itemId, 0, true, 0, true); });
}

// isActive tells whether the summon is owned. The activation item and count are filled in first as
// the default, then replaced by those of the summon's level row when it is owned and that row
// exists.
void SummonUIBaseInfoPage::BaseInfoPropItem::Refresh(uint32_t summonID, bool isActive) {
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  const ResDef::SummonBaseConfig* base = cfg.GetSummonBaseConfig(summonID);
  uint32_t need = 0;
  // Cleared first so that a summon without a base row does not keep the previous summon's item for
  // the click handler.
  m_itemId = 0;
  if (base != nullptr) {
    m_itemId = base->ActivateItemID;
    need = base->ActivateItemCnt;
  }
  // A sealed summon costs no currency: its line says where it is found, without a coin beside it.
  m_imgCost->GetNode().SetActive(isActive);
  if (isActive) {
    const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(summonID);
    const ResDef::SummonLevelConfig* row = info == nullptr ? nullptr : info->GetSummonLevelConfig();
    if (row != nullptr) {
      m_itemId = row->NeedItemID;
      need = row->NeedItemCnt;
      UICommonCfg::SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(row->NeedMoneyType)));
      m_textCost->SetText(std::to_string(row->NeedMoneyCnt));
    }
  } else {
    m_textCost->SetText(base == nullptr ? std::string() : base->GetTipDesc);
  }
  const std::string name = GoodsName(m_itemId);
  m_textItemName->SetText(name.empty() ? std::string() : name + UITextFormatHelper::kLabelColon);
  m_textItemNum->SetText(SummonCostText(m_itemId, need));
  m_materialItem->RefreshDataByItemId(m_itemId, 0, 0);
}

// ---- SummonUIBaseInfoPage ----

void SummonUIBaseInfoPage::ScriptGenerator() {
  Bind(m_uiLayout, "m_rectLayout");
  Bind(m_itemAttr, "m_itemAttr");
  Bind(m_vlayAttr, "m_vlayAttr");
  Bind(m_textTime, "m_textTime");
  Bind(m_vlayAdd, "m_vlayAdd");
  Bind(m_itemCostNode, "m_itemCostNode");
  Bind(m_itemNotActiveNode, "m_itemNotActiveNode");
  Bind(m_btnGoToBattle, "m_btnGoToBattle");
  Bind(m_btnStrenthen, "m_btnStrenthen");
  Bind(m_btnActivate, "m_btnActivate");
  Bind(m_itemGoToBattleRedPoint, "m_itemGoToBattleRedPoint");
  Bind(m_itemStrenthenRedPoint, "m_itemStrenthenRedPoint");
  Bind(m_itemActivateRedPoint, "m_itemActivateRedPoint");
  OnClick("m_btnActivate", &SummonUIBaseInfoPage::OnActivate);
  OnClick("m_btnGoToBattle", &SummonUIBaseInfoPage::OnGoToBattle);
  OnClick("m_btnStrenthen", &SummonUIBaseInfoPage::OnStrengthen);
  // This node is only the template that both attribute groups clone their rows from, so it stays
  // hidden itself.
  m_itemAttr->SetActive(false);
  // Both cost lines use the same widget class on different nodes; RefreshState shows one of them
  // and hides the other.
  m_lvUpItem = CreateWidget<BaseInfoPropItem>(m_itemCostNode);
  m_activeItem = CreateWidget<BaseInfoPropItem>(m_itemNotActiveNode);
}

void SummonUIBaseInfoPage::RegisterEvent() {
  AddUIEvent(ISummonUI_Event::RefreshAll, &SummonUIBaseInfoPage::RefreshAll);
  AddUIEvent(ISummonUI_Event::SummonDataChange, &SummonUIBaseInfoPage::RefreshAll);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, &SummonUIBaseInfoPage::OnCurrencyChange);
}

// The timer's callback points at this page, so a pending rebuild must be cancelled before the page
// goes away.
void SummonUIBaseInfoPage::OnDestroy() { KillTimer(m_onceTimer); }

void SummonUIBaseInfoPage::OnCurrencyChange(ResDef::CurrencyType, uint32_t, uint32_t) { MakeDirty(); }

void SummonUIBaseInfoPage::RefreshAll() {
  ShowAttrInfo();
  ShowAddInfo();
  RefreshState();
}

void SummonUIBaseInfoPage::RefreshLayout() {
  // Dropping the pending timer first merges several calls within one frame into a single rebuild.
  KillTimer(m_onceTimer);
  // Once, at the next frame: rebuilding on every frame after a change only costs.
  m_onceTimer = GameTimerMgr::Instance().CreateOnceFrameTimer("SummonUIBaseInfoPage",
                                                              {this, &SummonUIBaseInfoPage::RebuildLayout});
}

void SummonUIBaseInfoPage::RebuildLayout() { RebuildNow(&m_uiLayout->Content()->GetNode()); }

// Besides drawing the first list, this stores the summon that OnStrengthen checks. It is null for
// an unowned summon.
void SummonUIBaseInfoPage::ShowAttrInfo() {
  m_summonInfo = SummonDataMgr::Instance().GetSummonInfoById(SelectedId());
  ShowAttrRows(m_attrItems, m_vlayAttr, true);
}

void SummonUIBaseInfoPage::ShowAddInfo() { ShowAttrRows(m_addItems, m_vlayAdd, false); }

// Draws one of the two lists of the same level row: the summon's own attributes or the bonuses for
// the role. An owned summon at level 5 shows row 5 with row 6 as the next step; an unowned one
// previews row 1 with no next step. If the level has no row, the group is left as it was.
void SummonUIBaseInfoPage::ShowAttrRows(std::vector<EquipProTipItem*>& rows, engine::Node* group, bool summonList) {
  const uint32_t id = SelectedId();
  const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(id);
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  const uint32_t level = info == nullptr ? 1 : info->Level();
  const ResDef::SummonLevelConfig* row = cfg.GetSummonLevelConfig(id, level);
  if (row == nullptr) return;
  const ResDef::SummonLevelConfig* next = info == nullptr ? nullptr : cfg.GetSummonLevelConfig(id, level + 1);
  const auto& list = summonList ? row->SummonAttrList : row->RoleAttrList;
  // The rows must be brought up to the full slot count before the loop, which indexes them without
  // a check.
  AdjustIconNum(rows, kLevelAttrCount, &group->GetTransform(), m_itemAttr);
  for (size_t i = 0; i < kLevelAttrCount; ++i) {
    const ResDef::ResAttrImpactData& entry = list[i];
    // Rows are kept between selections, so one hidden for an earlier summon is switched on again
    // here.
    rows[i]->gameObject()->SetActive(entry.DataType != 0);
    if (entry.DataType == 0) continue;
    const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry.DataType);
    EquipProTipItemParam param;
    param.m_proName = def == nullptr ? std::string() : def->AttrName + UITextFormatHelper::kLabelColon;
    param.m_isPercent = (def != nullptr && def->IsShowPercent == 1) || entry.AddType != 1;
    param.m_val = entry.Value;
    param.m_isShowAdd = false;
    param.m_isShowBracket = false;
    // The change is the next level's value itself, not a difference.
    const bool showNext = info != nullptr && next != nullptr;
    param.m_change = showNext;
    param.m_isShowChangeVal = showNext;
    param.m_changeVal = info == nullptr ? 0 : entry.Value;
    // The next value is taken from the same slot, so an attribute must keep its position from
    // level to level. With 100 now and 130 at the next level, 130 is passed, not 30. At the last
    // level there is no next row and no change is shown.
    if (showNext) param.m_changeVal = (summonList ? next->SummonAttrList : next->RoleAttrList)[i].Value;
    rows[i]->Init(param);
  }
  // The fight time comes from the base row and does not depend on level, so only the first of the
  // two passes writes it.
  if (summonList) {
    if (const ResDef::SummonBaseConfig* base = cfg.GetSummonBaseConfig(id)) {
      m_textTime->SetText(G::R(TextDefine::ID_LABEL_SUMMON__CONTINUE_TIME, base->FightTime));
    }
  }
}

void SummonUIBaseInfoPage::RefreshState() {
  const uint32_t id = SelectedId();
  const bool owned = SummonDataMgr::Instance().GetSummonInfoById(id) != nullptr;
  m_itemCostNode->SetActive(owned);
  m_btnGoToBattle->SetActive(owned);
  m_btnStrenthen->SetActive(owned);
  m_itemNotActiveNode->SetActive(!owned);
  m_btnActivate->SetActive(!owned);
  (owned ? m_activeItem : m_lvUpItem)->gameObject()->SetActive(false);
  BaseInfoPropItem* inUse = owned ? m_lvUpItem : m_activeItem;
  inUse->gameObject()->SetActive(true);
  inUse->Refresh(id, owned);
  RefreshRedDot();
}

void SummonUIBaseInfoPage::RefreshRedDot() {
  const uint32_t id = SelectedId();
  const SummonDataMgr& data = SummonDataMgr::Instance();
  // The dots are set both ways, since the page is reused as the selection moves from one summon to
  // another.
  m_itemGoToBattleRedPoint->SetActive(data.CheckSummonCanFight(id));
  m_itemStrenthenRedPoint->SetActive(data.CheckSummonCanLvUp(id));
  m_itemActivateRedPoint->SetActive(data.CheckSummonCanActive(id));
}

void SummonUIBaseInfoPage::OnActivate() { SummonNetMgr::Instance().ActivateSummonReq(SelectedId()); }

void SummonUIBaseInfoPage::OnGoToBattle() {
  if (auto* ui = GameEvent::Get<ISummonUI>()) ui->ShowSummonFightUI(SelectedId());
}

// Checks level, then item, then currency, and the first failure ends the click before a request is
// sent. The checks use the summon stored by the last redraw while the request sends the current
// selection, so a change of selection must be followed by RefreshAll.
void SummonUIBaseInfoPage::OnStrengthen() {
  if (m_summonInfo == nullptr) return;
  if (!m_summonInfo->CheckLvUpNeedLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH);
    return;
  }
  const ResDef::SummonLevelConfig* row = m_summonInfo->GetSummonLevelConfig();
  if (row == nullptr) return;
  // The costs come from the summon's own level row, the same one the cost line shows. With 10
  // needed and 7 held, the item's short tip opens and nothing is sent.
  if (!ActorHelper::CheckItemEnough(row->NeedItemID, row->NeedItemCnt, true, false)) {
    ShowItemShortTip(row->NeedItemID);
    return;
  }
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(row->NeedMoneyType), row->NeedMoneyCnt,
                                        true)) {
    return;
  }
  SummonNetMgr::Instance().SummonUpLvReq(SelectedId());
}

}  // namespace LumoGame
