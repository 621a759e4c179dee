/*
 * Draws one unit of the hall from its config row and the player's own unit data. A caller names
 * the unit through the two-argument RefreshUI, which stores the row in m_cfg; the stars, the later
 * redraws and the unlock request all work from that stored row. Unlocking only sends a request,
 * and the window changes when the hall's update event redraws it.
 */
#include "GameLogic/martial/wuguan/ui/WuGuanUnitInfoUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"

namespace LumoGame {

void WuGuanUnitInfoUIStarItem::ScriptGenerator() { Bind(m_goActive, "m_goActive"); }

void WuGuanUnitInfoUIStarItem::RefreshUI(bool isActive) { m_goActive->SetActive(isActive); }

void WuGuanUnitInfoUI::ScriptGenerator() {
  Bind(m_imgIcon, "panel/m_imgIcon");
  Bind(m_textName, "panel/m_textName");
  Bind(m_textDesc, "panel/m_textDesc");
  Bind(m_tfAtkStars, "panel/atk/m_tfAtkStars");
  Bind(m_tfHpStars, "panel/hp/m_tfHpStars");
  Bind(m_itemStar, "panel/m_itemStar");
  Bind(m_itemSkill, "panel/m_itemSkill");
  Bind(m_textUnlock, "panel/m_textUnlock");
  Bind(m_btnUnLock, "panel/m_btnUnLock");
  OnClick("panel/m_btnClose", &WuGuanUnitInfoUI::Close);
  OnClick("panel/m_btnUnLock", &WuGuanUnitInfoUI::OnClickUnLockBtn);
}

void WuGuanUnitInfoUI::RegisterEvent() {
  // The lambda selects the overload without arguments, which redraws the unit already stored.
  UIBase::AddUIEvent(IWuGuanUI_Event::UpdateWuGuanData, [this] { RefreshUI(); }, this);
}

void WuGuanUnitInfoUI::OnCreate() {
  m_itemSkill->SetActive(false);
  m_itemStar->SetActive(false);
  m_textName->SetText("");
  // Both star rows are built once at full length from the same hidden pattern; later refreshes
  // only light or dim them.
  AdjustIconNum(m_atkStarItems, m_maxStarNum, &m_tfAtkStars->GetTransform(), m_itemStar);
  AdjustIconNum(m_hpStarItems, m_maxStarNum, &m_tfHpStars->GetTransform(), m_itemStar);
  for (auto* star : m_atkStarItems) star->gameObject()->SetActive(true);
  for (auto* star : m_hpStarItems) star->gameObject()->SetActive(true);
}

// With an unknown id m_cfg becomes null: the icon, name, description and stars keep their former
// content, while the button and unlock text are still updated.
void WuGuanUnitInfoUI::RefreshUI(int32_t unitId, bool isForceHide) {
  m_cfg = WuGuanCfgMgr::Instance().GetWuGuanUnitCfg(static_cast<uint32_t>(unitId));
  // Reads m_cfg, so it has to follow the assignment above.
  RefreshStar();
  WuGuanDataMgr& hall = WuGuanDataMgr::Instance();
  const WuGuanUnitData* unit = hall.GetWuGuanUnitData(unitId);
  // Shown only if unit data exists, the caller did not force it hidden and the unit is still
  // locked.
  m_btnUnLock->SetActive(unit != nullptr && !isForceHide && !unit->IsUnLock());
  m_textUnlock->SetText(hall.GetUnLockDesc(m_cfg));
  if (m_cfg == nullptr) return;
  UICommonCfg::SetSprite(*m_imgIcon, m_cfg->Icon);
  m_textName->SetText(m_cfg->Name);
  m_textDesc->SetText(m_cfg->UnitDesc);
}

// A push shows the unlock button again, also in a window opened without it.
void WuGuanUnitInfoUI::RefreshUI() {
  if (m_cfg != nullptr) RefreshUI(static_cast<int32_t>(m_cfg->UnitID), false);
}

// A level of 3 lights indices 0 to 2 and dims the other seven; a level above 10 lights all ten,
// and 0 lights none.
void WuGuanUnitInfoUI::RefreshStar() {
  if (m_cfg == nullptr) return;
  for (size_t i = 0; i < m_atkStarItems.size(); ++i)
    m_atkStarItems[i]->RefreshUI(static_cast<int32_t>(i) < m_cfg->AtkLevel);
  for (size_t i = 0; i < m_hpStarItems.size(); ++i)
    m_hpStarItems[i]->RefreshUI(static_cast<int32_t>(i) < m_cfg->HpLevel);
}

bool WuGuanUnitInfoUI::UnlockShown() const { return m_btnUnLock->ActiveSelf(); }

void WuGuanUnitInfoUI::OnClickUnLockBtn() {
  // Does not touch the button, which stays as it is until the next refresh.
  if (m_cfg != nullptr) WuGuanNetMgr::Instance().WuGuanUnlockUnitReq(m_cfg->UnitID);
}

}  // namespace LumoGame
