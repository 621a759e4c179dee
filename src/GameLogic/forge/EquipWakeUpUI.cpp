/*
 * Shows the suit that belongs to the equipment picked by GetMinStarLvInfo: its name, its attribute
 * rows and the player's model. Creating the window hides the equipment page's model and destroying
 * it brings that model back, so the two calls must stay paired. Init fills the window and has to
 * follow its creation.
 */
#include "GameLogic/forge/EquipWakeUpUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/equipment/EquipDesItem.h"
#include "GameLogic/events/ICommUI.h"
#include "GameLogic/forge/ForgeNotch.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/player/PlayerEquipData.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/uimodel/UIActorWidget.h"
#include "GameProto/res/Equip.h"

namespace LumoGame {

void EquipWakeUpUI::ScriptGenerator() {
  Bind(m_textJueXing, "m_rectContainer/m_textJueXing");
  Bind(m_gridProperty, "m_rectContainer/m_gridProperty");
  Bind(m_itemPro, "m_rectContainer/m_gridProperty/m_itemPro");
  OnClick("m_rectContainer/m_btnClose", &EquipWakeUpUI::Close);
}

// The container stays clear of a notch, as in the forge.
void EquipWakeUpUI::BindMemberProperty() {
  FitForgeNotch(Require("m_goNotchTop"), Require("m_rectContainer"));
  // This node is the template handed to AdjustIconNum for the rows, so it must not show as a row
  // itself.
  m_itemPro->SetActive(false);
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(
      &Require("m_rectContainer/ModelNode/m_rectMainActorModel").GetTransform(), true);
}

void EquipWakeUpUI::OnCreate() { GameEvent::Get<ICommUI>()->ShowEquipPageModel(false); }

void EquipWakeUpUI::OnDestroy() {
  m_goodsInfo.reset();
  GameEvent::Get<ICommUI>()->ShowEquipPageModel(true);
}

void EquipWakeUpUI::Init() {
  const PlayerData* player = CurPlayerData();
  // A missing player and a player without a matching item both end as null here, and the window
  // closes before ShowSuit could dereference it.
  m_goodsInfo = player ? player->EquipData().GetMinStarLvInfo() : nullptr;
  if (m_goodsInfo == nullptr) {
    Close();
    return;
  }
  ShowSuit();
  if (m_mainActorModel != nullptr) m_mainActorModel->UpdateMainPlayerModel(0, 0, 0, 0, 0, 0, 0, true);
}

void EquipWakeUpUI::ShowSuit() {
  const auto* suit = m_goodsInfo->GetEquipMinStarLvSuitConfig();
  // Without a suit row the name and rows stay as they are, but Init still updates the model.
  if (suit == nullptr) return;
  m_textJueXing->SetText(suit->SuitName);
  AdjustIconNum(m_proList, suit->ImpactData.size(), &m_gridProperty->GetTransform(), m_itemPro);
  for (size_t i = 0; i < suit->ImpactData.size(); ++i) {
    const auto& entry = suit->ImpactData[i];
    // Type 0 marks an empty entry. With types 3, 0, 7 the first and third rows show and the second
    // is hidden without being filled.
    m_proList[i]->gameObject()->SetActive(entry.DataType != 0);
    if (entry.DataType != 0) m_proList[i]->Init(&entry);
  }
}

}  // namespace LumoGame
