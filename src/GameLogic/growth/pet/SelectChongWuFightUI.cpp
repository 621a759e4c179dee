/*
 * Lets the player choose a pet for one battle slot and sends that choice. A tapped cell raises
 * SelectPet, which the cells answer by setting or clearing their mark; the matching cell stores
 * its id in ChongWuDataMgr's mineSelectBattlePetID and raises RefreshBtnName. The window then
 * relabels its confirm button, and confirming reads the same shared id. An id of 0 means that
 * nothing is chosen yet.
 */
#include "GameLogic/growth/pet/SelectChongWuFightUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuNetMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- SelectChongWuFightItem ----

void SelectChongWuFightItem::ScriptGenerator() {
  Bind(m_imgQualityIcon, "m_imgQualityIcon");
  Bind(m_imgPetIcon, "m_imgPetIcon");
  Bind(m_textLv, "m_textLv");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goFight, "m_goFight");
  m_goSelect->SetActive(false);
  m_goFight->SetActive(false);
  OnClick("m_imgQualityIcon", [this] {
    // The tap only raises the event and marks nothing itself, so the previously chosen cell hears
    // of it too and drops its mark.
    if (m_info == nullptr) return;
    if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->SelectPet(m_info->PetID());
  });
}

void SelectChongWuFightItem::RegisterEvent() {
  AddUIEvent(IChongWuUI_Event::SelectPet, &SelectChongWuFightItem::IsOnSelecet);
}

void SelectChongWuFightItem::Init(const ChongWuInfo* info) {
  m_info = info;
  RefreshData();
}

void SelectChongWuFightItem::RefreshData() {
  if (m_info == nullptr) return;
  UICommonCfg::SetSprite(*m_imgQualityIcon,
                         UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(m_info->Quality())));
  UICommonCfg::SetSprite(*m_imgPetIcon, m_info->GetCurPetIcon());
  m_textLv->SetText(G::R(TextDefine::LabelId21180090, m_info->Level()));
  SetState();
}

void SelectChongWuFightItem::SetState() {
  m_goSelect->SetActive(false);
  m_goFight->SetActive(m_info != nullptr && ChongWuDataMgr::Instance().IsFightByPetID(m_info->PetID()));
}

void SelectChongWuFightItem::IsOnSelecet(uint32_t petId) {
  if (m_info == nullptr) return;
  const bool chosen = m_info->PetID() == petId;
  m_goSelect->SetActive(chosen);
  if (!chosen) return;
  // The id must be stored before RefreshBtnName is raised, because the window's handler reads it
  // from the data manager.
  ChongWuDataMgr::Instance().mineSelectBattlePetID = petId;
  if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->RefreshBtnName();
}

// ---- SelectChongWuFightUI ----

void SelectChongWuFightUI::ScriptGenerator() {
  OnClick("m_btnClose", &SelectChongWuFightUI::Close);
  OnClick("m_btnMakeSure", &SelectChongWuFightUI::OnClickMakeSureBtn);
  Bind(m_textBtnName, "m_btnMakeSure/m_textBtnName");
  Bind(m_gridPet, "m_gridPet");
  m_textBtnName->SetText(G::R(TextDefine::LabelId21180089));
}

void SelectChongWuFightUI::RegisterEvent() {
  AddUIEvent(IChongWuUI_Event::RefreshBtnName, &SelectChongWuFightUI::RefreshBtnName);
}

// The choice lives in the data manager and outlasts the window, so it is cleared here; otherwise
// confirming without a tap would act on an earlier choice.
void SelectChongWuFightUI::OnCreate() { ChongWuDataMgr::Instance().mineSelectBattlePetID = 0; }

void SelectChongWuFightUI::Init(uint32_t slot) {
  m_slot = slot;
  // The window keeps this list as a member because the cells hold only raw pointers into its
  // entries.
  m_allPetsInfos = ChongWuDataMgr::Instance().GetActiveList();
  FillList(m_items, m_allPetsInfos.size(), &m_gridPet->GetTransform(), nullptr,
           [&](SelectChongWuFightItem& cell, size_t i) { cell.Init(m_allPetsInfos[i].get()); });
}

void SelectChongWuFightUI::RefreshBtnName() {
  const uint32_t chosen = ChongWuDataMgr::Instance().mineSelectBattlePetID;
  if (chosen == 0) return;
  m_textBtnName->SetText(G::R(ChongWuDataMgr::Instance().IsFightByPetID(chosen) ? TextDefine::LabelId21180027
                                                                                : TextDefine::LabelId21180026));
}

// The card's own pet chosen again leaves the card.
void SelectChongWuFightUI::OnClickMakeSureBtn() {
  ChongWuDataMgr& data = ChongWuDataMgr::Instance();
  const uint32_t chosen = data.mineSelectBattlePetID;
  if (chosen == 0) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180088);
    return;
  }
  // Pet 0 in the request empties the slot. With pet 7 already in this slot, choosing 7 sends 0;
  // choosing 9, or choosing 7 while it is not in this slot, sends the chosen id.
  const uint32_t pet = data.CheckFightByPetIDAndSlot(chosen, m_slot) ? 0 : chosen;
  ChongWuNetMgr::Instance().PetBattleReq(pet, static_cast<uint8_t>(m_slot));
  Close();
}

}  // namespace LumoGame
