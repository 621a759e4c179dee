/*
 * Lists the selected summon's skills and runs the pop-up that levels one of them. The page builds
 * one entry per skill row found for level 1, and each entry then looks up the owned level to
 * choose between a level button and an unlock hint. The button raises a UI event carrying the
 * summon and skill type. The pop-up works out the current and next level from the summon data on
 * every redraw, so after a request both views catch up through the summon data event.
 */
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ISummonUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/summon/SummonCfgMgr.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"
#include "GameLogic/growth/summon/SummonNetMgr.h"
#include "GameLogic/growth/summon/SummonUIBaseInfoPage.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- SkillItem ----

void SummonUISkillPage::SkillItem::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textSkillDec, "m_textSkillDec");
  Bind(m_btnActive, "m_btnActive");
  Bind(m_textBtnName, "m_textBtnName");
  Bind(m_itemActiveRed, "m_itemActiveRed");
  Bind(m_textUnlock, "m_textUnlock");
  OnClick("m_btnActive", &SkillItem::OnActive);
}

// The level passed in is only a starting point. Called with level 1 for a skill owned at level 4,
// it first writes the level 1 texts, then replaces them with those of level 4. If the passed level
// has no row, the entry keeps its earlier look.
void SummonUISkillPage::SkillItem::Init(uint32_t summonID, uint32_t skillType, uint32_t level) {
  m_summonID = summonID;
  m_skillType = skillType;
  m_level = level;
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  const ResDef::SummonSkillConfig* row = cfg.GetSummonSkillConfig(summonID, skillType, level);
  if (row == nullptr) return;
  m_textName->SetText(G::R("{0}(Lv.{1})", row->SkillName, level));
  m_textSkillDec->SetText(row->SkillDesc);
  // Set before the branch below, so a reused entry gets a fresh dot whether the skill is owned or
  // locked.
  m_itemActiveRed->SetActive(CheckRedDot(summonID, skillType));
  const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(summonID);
  // An unowned summon counts as -1, and any level of 0 or less takes the locked path at the end.
  const int32_t owned = info == nullptr ? -1 : info->GetSkillEntryLevel(skillType);
  if (owned > 0) {
    const auto n = static_cast<uint32_t>(owned);
    // An entry is reused for other skills, so the label is set both ways.
    const bool isMax = cfg.GetSummonSkillConfig(summonID, skillType, n + 1) == nullptr;
    m_textBtnName->SetText(G::R(isMax ? TextDefine::ID_LABEL_EQUIP_MAX_UPSTAR : TextDefine::ID_LABEL_EQUIP_LEVELUP));
    // If the owned level has no row of its own, the texts of the passed level written above stay
    // in place.
    if (const ResDef::SummonSkillConfig* cur = cfg.GetSummonSkillConfig(summonID, skillType, n)) {
      m_textName->SetText(G::R("{0}(Lv.{1})", cur->SkillName, n));
      m_textSkillDec->SetText(cur->SkillDesc);
    }
    m_btnActive->SetActive(true);
    m_textUnlock->GetNode().SetActive(false);
    return;
  }
  // The locked state undoes everything the owned one switches on, because the same entry may have
  // shown an owned skill before. The unlock level comes from the row of the passed level.
  m_btnActive->SetActive(false);
  m_textUnlock->GetNode().SetActive(true);
  m_textUnlock->SetText(G::R(TextDefine::ID_LABEL_SUMMON__LEVEL_UNLOCK, row->UnlockiLv));
}

bool SummonUISkillPage::SkillItem::CheckRedDot(uint32_t summonId, uint32_t skillType) const {
  return SummonDataMgr::Instance().CheckSummonsSkillCanLvUp(summonId, skillType);
}

void SummonUISkillPage::SkillItem::OnActive() {
  if (auto* ui = GameEvent::Get<ISummonUI>()) ui->ShowSummonSkillUpLvUI(m_summonID, m_skillType, m_level);
}

// ---- SummonUISkillPage ----

void SummonUISkillPage::ScriptGenerator() {
  Bind(m_tfSkillItemParent, "m_tfSkillItemParent");
  Bind(m_itemSkillItem, "m_itemSkillItem");
  // The node serves as the template for the entries, so it must not show up as one itself.
  m_itemSkillItem->SetActive(false);
}

void SummonUISkillPage::RegisterEvent() {
  AddUIEvent(ISummonUI_Event::RefreshAll, &SummonUISkillPage::RefreshAll);
  AddUIEvent(ISummonUI_Event::SummonDataChange, &SummonUISkillPage::RefreshAll);
}

void SummonUISkillPage::RefreshAll() {
  const uint32_t id = SelectedId();
  // The rows for level 1 decide which skills are listed and in what order, whatever level the
  // player has reached.
  const auto rows = SummonCfgMgr::Instance().GetSummonSkillConfig(id, 1);
  // Entries must match the row count before the loop pairs them by index. With no rows, the loop
  // does nothing.
  AdjustIconNum(m_skillItems, rows.size(), &m_tfSkillItemParent->GetTransform(), m_itemSkillItem);
  for (size_t i = 0; i < rows.size(); ++i) m_skillItems[i]->Init(id, rows[i]->SkillType, rows[i]->SkillLv);
}

// ---- SummonSkillUpLvUI ----

void SummonSkillUpLvUI::ScriptGenerator() {
  OnClick("m_btnClose", &SummonSkillUpLvUI::Close);
  Bind(m_textCur, "m_textCur");
  Bind(m_textNext, "m_textNext");
  Bind(m_goMaterialNode, "m_goMaterialNode");
  Bind(m_textMaterialName, "m_textMaterialName");
  Bind(m_textMaterialNum, "m_textMaterialNum");
  Bind(m_btnUpLv, "m_btnUpLv");
  Bind(m_textBtnName, "m_textBtnName");
  OnClick("m_btnUpLv", &SummonSkillUpLvUI::OnUpLv);
}

// The item widget has to exist before Init runs, because ShowCost fills it without a null check.
// It is placed first among the children of the material node.
void SummonSkillUpLvUI::OnCreate() {
  m_materialItem = CreateWidgetByType<EquipItem>(&m_goMaterialNode->GetTransform(), true);
  m_materialItem->gameObject()->GetTransform().SetSiblingIndex(0);
  // The item id is read on each click, so the handler follows the cost when a level-up changes it.
  m_materialItem->BindClickEvent(
      [this](UILoopItemWidget&) { EquipItem::SimpleClickFunc(m_needItemID, 0, true, 0, true); });
}

// The held count is read only while drawing, so the window redraws on equipment changes as well as
// on summon data.
void SummonSkillUpLvUI::RegisterEvent() {
  AddUIEvent(ISummonUI_Event::SummonDataChange, &SummonSkillUpLvUI::ShowInfo);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &SummonSkillUpLvUI::ShowInfo);
}

// The passed level is ignored: ShowInfo reads the owned level from the summon data, which stays
// right after a level-up while the window is open.
void SummonSkillUpLvUI::Init(uint32_t summonID, uint32_t skillType, uint32_t /*level*/) {
  m_summonID = summonID;
  m_skillType = skillType;
  ShowInfo();
}

// The current level's row supplies both the description and the price of the next step. At level
// 3, row 3 gives the cost and row 4 the preview text; if row 4 does not exist, the skill is at its
// maximum.
void SummonSkillUpLvUI::ShowInfo() {
  const SummonInfo* info = SummonDataMgr::Instance().GetSummonInfoById(m_summonID);
  if (info == nullptr) return;
  SummonCfgMgr& cfg = SummonCfgMgr::Instance();
  const int32_t n = info->GetSkillEntryLevel(m_skillType);
  const auto level = static_cast<uint32_t>(n);
  const ResDef::SummonSkillConfig* cur = n < 0 ? nullptr : cfg.GetSummonSkillConfig(m_summonID, m_skillType, level);
  if (cur != nullptr) {
    m_textCur->SetText(cur->SkillDesc);
    // ShowCost uses the goods row without checking it, so this test has to stay ahead of that
    // call.
    if (ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(cur->NeedItemID)) == nullptr) return;
    ShowCost(*cur);
  } else {
    m_textCur->SetText(G::R(TextDefine::ID_LABEL_BIANSHEN_MAX_SKILL_LV));
  }
  const ResDef::SummonSkillConfig* next = cfg.GetSummonSkillConfig(m_summonID, m_skillType, level + 1);
  if (next != nullptr) {
    m_textNext->SetText(next->SkillDesc);
  } else {
    m_textNext->SetText(G::R(TextDefine::ID_LABEL_BIANSHEN_MAX_SKILL_LV));
    m_textBtnName->SetText(G::R(TextDefine::ID_LABEL_EQUIP_MAX_UPSTAR));
  }
  // Without a next level there is nothing to pay for, so the cost is hidden and the button is both
  // disabled and greyed. All three are set both ways on each redraw.
  m_goMaterialNode->SetActive(next != nullptr);
  m_btnUpLv->SetInteractable(next != nullptr);
  m_btnUpLv->GetNode().GetOrAddComponent<UIImageGray>().SetGray(next == nullptr);
}

void SummonSkillUpLvUI::ShowCost(const ResDef::SummonSkillConfig& row) {
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(row.NeedItemID));
  m_textMaterialName->SetText(goods->Name);
  // Kept for later clicks: the item's tip and the check in OnUpLv both use the cost that was last
  // shown.
  m_needItemID = row.NeedItemID;
  m_needItemCnt = row.NeedItemCnt;
  m_textMaterialNum->SetText(SummonCostText(m_needItemID, m_needItemCnt));
  m_materialItem->RefreshDataByItemId(m_needItemID, 0, 0);
  // The item's own number is turned off because the held and needed counts already appear in the
  // text beside it.
  m_materialItem->SetTextNumState(false);
}

// Tests the stored cost before sending, and a shortage opens the item's tip instead. The request
// names only the summon and the skill type, not a target level, and the window stays open.
void SummonSkillUpLvUI::OnUpLv() {
  if (!ActorHelper::CheckItemEnough(m_needItemID, m_needItemCnt, true, false)) {
    ShowItemShortTip(m_needItemID);
    return;
  }
  SummonNetMgr::Instance().SummonSkillUpLvReq(m_summonID, m_skillType);
}

}  // namespace LumoGame
