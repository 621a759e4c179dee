/*
 * Fills a window from the piece that GetMinStarLvInfo picks out of the worn equipment. Init
 * fetches that piece, then ShowSuit and ShowNextSuit each write a title and a grid of attribute
 * lines, both through FillSuit and from one shared template line. While the window exists, the
 * equipment page's own model is switched off, and closing it switches that model on again.
 */
#include "GameLogic/growth/forge/EquipWakeUpUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/forge/ForgeNotch.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void EquipWakeUpUI::ScriptGenerator() {
  Bind(m_textJueXing, "m_rectContainer/m_textJueXing");
  Bind(m_textTips, "m_rectContainer/m_textTips");
  Bind(m_textNext, "m_rectContainer/m_textNext");
  Bind(m_gridProperty, "m_rectContainer/m_gridProperty");
  Bind(m_gridNext, "m_rectContainer/m_gridNext");
  Bind(m_itemPro, "m_rectContainer/m_gridProperty/m_itemPro");
  OnClick("m_rectContainer/m_btnClose", &EquipWakeUpUI::Close);
}

// The container stays clear of a notch, as in the forge. The title is the name the "More" list opens it by.
void EquipWakeUpUI::BindMemberProperty() {
  FitForgeNotch(Require("m_goNotchTop"), Require("m_rectContainer"));
  if (auto* title = Require("m_rectContainer/titleBar/m_textTitle").GetComponent<engine::ui::Text>()) {
    title->SetText(G::R(TextDefine::ID_LABEL_EQUIP_WAKEUP_SUIT));
  }
  // The template sits in the reached suit's grid but is passed as the prototype for both grids, so
  // it has to stay hidden itself.
  m_itemPro->SetActive(false);
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(
      &Require("m_rectContainer/ModelNode/m_rectMainActorModel").GetTransform(), true);
}

// Paired with OnDestroy: a change to one call needs the same change to the other, or the equipment
// page is left without its model.
void EquipWakeUpUI::OnCreate() { GameEvent::Get<ICommUI>()->ShowEquipPageModel(false); }

void EquipWakeUpUI::OnDestroy() {
  m_goodsInfo.reset();
  GameEvent::Get<ICommUI>()->ShowEquipPageModel(true);
}

void EquipWakeUpUI::Init() {
  const PlayerData* player = CurPlayerData();
  m_goodsInfo = player ? player->EquipData().GetMinStarLvInfo() : nullptr;
  // The return matters as much as the Close: ShowSuit and ShowNextSuit read m_goodsInfo without a
  // null check.
  if (m_goodsInfo == nullptr) {
    Close();
    return;
  }
  ShowSuit();
  ShowNextSuit();
  if (m_mainActorModel != nullptr) m_mainActorModel->UpdateMainPlayerModel(0, 0, 0, 0, 0, 0, 0, true);
}

// Without a suit reached the window says so and how one is reached, rather than showing the model alone.
void EquipWakeUpUI::ShowSuit() {
  const auto* suit = m_goodsInfo->GetEquipMinStarLvSuitConfig();
  m_textJueXing->SetText(suit != nullptr ? suit->SuitName : G::R(TextDefine::ID_LABEL_COMM_NONE));
  m_textTips->SetText(G::R(suit != nullptr ? TextDefine::ID_LABEL_EQUIP_WAKEUP_SUIT_BOTTOM_TEXT
                                           : TextDefine::ID_LABEL_EQUIP_NEED_WAKEUP_SUIT));
  FillSuit(m_proList, suit, *m_gridProperty, m_itemPro);
}

// The next suit up, with the star level it needs; nothing past the highest suit.
void EquipWakeUpUI::ShowNextSuit() {
  const auto* reached = m_goodsInfo->GetEquipMinStarLvSuitConfig();
  const auto* next = m_goodsInfo->GetEquipNextStarLvSuitConfig();
  // When the next suit is the same row as the reached one, there is nothing further to show.
  // Setting it to null hides the title here and gives FillSuit zero lines below.
  if (next == reached) next = nullptr;
  m_textNext->GetNode().SetActive(next != nullptr);
  if (next != nullptr) {
    m_textNext->SetText(G::R(TextDefine::ID_LABEL_EQUIP_WAKEUP_NEXT, next->SuitName, next->SuitStarLv));
  }
  FillSuit(m_nextList, next, *m_gridNext, m_itemPro);
}

// A null suit counts as zero entries. AdjustIconNum still runs, so the grid is brought to that
// count, and the loop that reads the suit is not entered.
void EquipWakeUpUI::FillSuit(std::vector<EquipDesItem*>& lines, const ResDef::EquipStarLvSuitConfig* suit,
                             engine::Node& grid, engine::Node* proto) {
  const size_t count = suit == nullptr ? 0 : suit->ImpactData.size();
  AdjustIconNum(lines, count, &grid.GetTransform(), proto);
  for (size_t i = 0; i < count; ++i) {
    const auto& entry = suit->ImpactData[i];
    // An entry with DataType 0 is an empty slot. Its line is hidden but not removed, so that
    // lines[i] keeps matching ImpactData[i]: types 3, 0, 5 give three lines with the middle one
    // hidden.
    lines[i]->gameObject()->SetActive(entry.DataType != 0);
    if (entry.DataType != 0) lines[i]->Init(&entry);
  }
}

}  // namespace LumoGame
