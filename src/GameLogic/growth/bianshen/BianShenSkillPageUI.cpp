/*
 * Shows the skills of one form as reusable cells and opens the windows for a single skill.
 * RefreshPage reads each position's level from the form, packs it into a BianShenSkillParam and
 * hands it to the cell's Init, which picks one of three looks: closed, open with a cost, or top
 * level. The cell keeps that param for its clicks and for its red dot. Between full redraws, bag,
 * gold and data events reach the cells directly and refresh just the dot. A click on the cell goes
 * out as an event, while the level-up button opens its window itself.
 */
#include "GameLogic/growth/bianshen/BianShenSkillPageUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/bianshen/BianShenFormText.h"
#include "GameLogic/growth/bianshen/BianShenSkillUpLvUI.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Positions run from 1 to this number; a form with fewer skills has the remaining cells hidden.
constexpr uint32_t kSkillPageSlots = 5;

}  // namespace

// ---- BianShenSkillItem ----

void BianShenSkillItem::ScriptGenerator() {
  Bind(m_hlayName, "m_hlayName");
  Bind(m_textName, "m_hlayName/m_textName");
  Bind(m_textLevel, "m_hlayName/m_textLevel");
  Bind(m_textDes, "m_textDes");
  Bind(m_btnLevelUp, "m_btnLevelUp");
  Bind(m_goNotMaxLv, "m_btnLevelUp/m_goNotMaxLv");
  Bind(m_imgNeedIcon, "m_btnLevelUp/m_goNotMaxLv/m_imgNeedIcon");
  Bind(m_textNeedNum, "m_btnLevelUp/m_goNotMaxLv/m_textNeedNum");
  Bind(m_goMaxLv, "m_goMaxLv");
  Bind(m_tfRedLevelUp, "m_btnLevelUp/m_tfRedLevelUp");
  Bind(m_textNeedStarLv, "m_textNeedStarLv");
  OnClick("m_btnLevelUp", &BianShenSkillItem::OnClickLevelUp);
  BindClickEvent([this](BianShenSkillItem&) { OnClickCell(); });
  if (auto* effect =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedLevelUp->GetTransform())) {
    AddUIEffect(effect);
  }
}

void BianShenSkillItem::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &BianShenSkillItem::RefreshRed);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerGoldChange, &BianShenSkillItem::OnGold);
  AddUIEvent(IBianShenUI_Event::UpdateBianShenData, &BianShenSkillItem::RefreshRed);
}

void BianShenSkillItem::Init(const BianShenSkillParam& param, const BianShenInfo* info) {
  // Returning before anything is stored keeps m_hasParam and m_bianShenInfo in step: once the flag
  // is set, the pointer was not null.
  if (info == nullptr) return;
  // Cells are reused for other forms, so marks left by the previous skill are cleared before the
  // branches below turn on what this one needs.
  m_goMaxLv->SetActive(false);
  m_textNeedStarLv->GetNode().SetActive(false);
  m_param = param;
  m_hasParam = true;
  m_bianShenInfo = info;
  BianShenConfigMgr& cfg = BianShenConfigMgr::Instance();
  const auto* row = cfg.GetBianShenSkillLvUpConfig(param.m_skillLv, param.m_bianShenType, param.m_skillPos);
  if (row == nullptr) return;
  const bool active = BianShenData::CheckBianShenSkillActive(info, param.m_skillPos);
  m_textLevel->GetNode().SetActive(active);
  m_textName->SetText(row->SKillName);
  m_textLevel->SetText(G::R(TextDefine::ID_LABEL_WUXUE_LEVEL, param.m_skillLv));
  // Name and level share one row, and their widths have just changed; the row is laid out now
  // instead of being left with the old positions.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_hlayName));
  m_textDes->SetText(row->SKillDesc);
  const auto* open = cfg.GetBianShenSkillActivateConfig(param.m_skillPos, param.m_bianShenType);
  const std::string needStar =
      open == nullptr ? std::string() : G::R(TextDefine::ID_LABEL_BIANSHEN_JIE_OPEN, open->NeedBianShenStarLv);
  if (!info->IsActive()) {
    m_btnLevelUp->SetActive(false);
    m_textNeedStarLv->GetNode().SetActive(true);
    // Position 1 shows no star text while the form is inactive; the other positions name the star
    // level they need.
    m_textNeedStarLv->SetText(param.m_skillPos == 1 ? std::string() : needStar);
    return;
  }
  // A cost of 0 marks the top level. The return may skip RefreshRed because the red dot is a child
  // of the button hidden here.
  if (row->NeedItemCnt == 0) {
    m_btnLevelUp->SetActive(false);
    m_goMaxLv->SetActive(true);
    return;
  }
  // The cost is filled in only for an open skill; with an activation row present, the button that
  // holds it is hidden for a closed one.
  if (active) {
    auto item = ItemConfigData::GetItemConifgData(row->NeedItemID);
    UICommonCfg::SetSprite(*m_imgNeedIcon, item == nullptr ? std::string() : item->IconName());
    m_textNeedNum->SetText(HeldOfNeeded(row->NeedItemID, row->NeedItemCnt));
  }
  if (open != nullptr) {
    // Button and star text exclude each other: an open skill can be raised, a closed one tells
    // which star opens it.
    m_btnLevelUp->SetActive(active);
    m_textNeedStarLv->GetNode().SetActive(!active);
    m_textNeedStarLv->SetText(needStar);
  }
  RefreshRed();
}

void BianShenSkillItem::RefreshRed() {
  // An event can come before the first Init, when there is no skill to judge yet.
  if (!m_hasParam) return;
  m_tfRedLevelUp->SetActive(BianShenData::CheckSkillCanLvUp(m_bianShenInfo, m_param.m_skillPos));
}

void BianShenSkillItem::OnClickCell() {
  // A closed skill does not react to a click on its cell.
  if (!m_hasParam || !BianShenData::CheckBianShenSkillActive(m_bianShenInfo, m_param.m_skillPos)) return;
  if (auto* ui = GameEvent::Get<IBianShenUI>()) ui->ShowBianShenSkillDetailUI(m_param);
}

void BianShenSkillItem::OnClickLevelUp() {
  // The window may arrive later, when this cell already shows another skill or is gone. The
  // callback therefore captures copies and not `this`.
  const BianShenSkillParam param = m_param;
  const bool has = m_hasParam;
  const uint32_t type = m_bianShenInfo == nullptr ? 0 : m_bianShenInfo->BianShenType();
  UISys::Mgr().ShowWindowAsync<BianShenSkillUpLvUI>([param, has, type](BianShenSkillUpLvUI* window) {
    if (window != nullptr && has) window->Init(param, type);
  });
}

// ---- BianShenSkillPageUI ----

void BianShenSkillPageUI::ScriptGenerator() {
  Bind(m_rectSkillItem, "m_rectSkillItem");
  // The template stays hidden; RefreshPage switches each cell made from it on or off by itself.
  Require("m_itemSkill").SetActive(false);
}

void BianShenSkillPageUI::RefreshPage() {
  AdjustIconNum(m_bianShenSkillItems, kSkillPageSlots, &m_rectSkillItem->GetTransform(), &Require("m_itemSkill"));
  const uint32_t type = m_bianShenInfo->BianShenType();
  // Positions start at 1 and cells at 0, so position 3 goes to cell 2.
  for (uint32_t pos = 1; pos <= m_bianShenSkillItems.size(); ++pos) {
    BianShenSkillItem* cell = m_bianShenSkillItems[pos - 1];
    const uint32_t lv = BianShenData::GetBianShenSkillLv(m_bianShenInfo, pos);
    const BianShenSkillParam param{pos, lv, type};
    // Argument order differs from BianShenSkillParam just above: level, type, position here
    // against position, level, type there. All are uint32_t, so the compiler does not notice a
    // swap. Without a row the cell is hidden, as Init would return before setting its texts.
    const bool shown = BianShenConfigMgr::Instance().GetBianShenSkillLvUpConfig(lv, type, pos) != nullptr;
    cell->gameObject()->SetActive(shown);
    if (shown) cell->Init(param, m_bianShenInfo);
  }
}

}  // namespace LumoGame
