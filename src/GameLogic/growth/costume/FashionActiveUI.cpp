/*
 * Fills a window for one costume id and fills it again whenever the costume data changes. Init
 * stores the id and runs UpdateUI, which looks the costume up afresh, picks either the dressed
 * model or the worn piece of equipment, and then writes the name and attribute rows.
 * ShowRangeItem, ShowModel and ShowProperty rely on UpdateUI having checked the player and the
 * costume first. Creation and destruction form a pair: the wardrobe's model is hidden and a loop
 * sound started, then both are undone.
 */
#include "GameLogic/growth/costume/FashionActiveUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/costume/FashionInfo.h"
#include "GameLogic/growth/costume/FashionText.h"
#include "GameLogic/growth/equipment/EquipItem.h"

namespace LumoGame {

namespace {

void ShowWardrobeModel(bool isShow) {
  if (auto* ui = GameEvent::Get<IFashionUI>()) ui->ShowFashionUIModel(isShow);
}

}  // namespace

void FashionActiveProperty::ScriptGenerator() { Bind(m_textProVal, "m_textProVal"); }

void FashionActiveProperty::ShowProperty(const std::string& str) { m_textProVal->SetText(str); }

std::string FashionActiveProperty::Shown() const { return m_textProVal->GetText(); }

void FashionActiveUI::ScriptGenerator() {
  Bind(m_modelNode, "ModelNode/m_rectMainActorModel");
  Bind(m_iconNode, "ModelNode/m_tfIconNode");
  Bind(m_vlayProperty, "m_vlayProperty");
  Bind(m_itemProVal, "m_vlayProperty/m_itemProVal");
  Bind(m_textActiveName, "m_imgTitleBg/m_textActiveName");
  OnClick("m_btnMask", &FashionActiveUI::Close);
}

void FashionActiveUI::RegisterEvent() { AddUIEvent(IFashionUI_Event::UpdateFashionData, &FashionActiveUI::UpdateUI); }

void FashionActiveUI::OnCreate() {
  // This row is only the template that ShowProperty passes to AdjustIconNum, so it stays hidden
  // itself.
  m_itemProVal->SetActive(false);
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_modelNode->GetTransform(), true);
  m_equipItem = CreateWidgetByType<EquipItem>(&m_iconNode->GetTransform(), true);
  ShowWardrobeModel(false);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundPopFashionActiveUI);
  // The id is kept because OnDestroy needs it to stop the loop; 0 there means nothing has to be
  // stopped.
  m_loopSoundId = AudioSys::GameMgr().PlayUISoundEffect(SysSoundFashionActiveUILoop);
}

void FashionActiveUI::OnDestroy() {
  m_fashionInfo = nullptr;
  ShowWardrobeModel(true);
  if (m_loopSoundId != 0) AudioSys::GameMgr().StopAudioClip(m_loopSoundId);
  m_loopSoundId = 0;
}

void FashionActiveUI::Init(uint32_t fashionId) {
  m_curFashionID = fashionId;
  UpdateUI();
}

// Also runs on UpdateFashionData, so it must bear repeated calls. If the player or the costume is
// missing, it returns and leaves the window's content as it was.
void FashionActiveUI::UpdateUI() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  m_fashionInfo = player->FashionData().GetFashionInfoByFashionId(m_curFashionID);
  if (m_fashionInfo == nullptr) return;
  const bool range = ItemConfigMgr::CheckFashionIsRange(m_fashionInfo->FashionType());
  // Exactly one of the two nodes is on, set on each update because the same window can be given
  // another id through Init.
  m_iconNode->SetActive(range);
  m_modelNode->SetActive(!range);
  if (range) {
    ShowRangeItem();
  } else {
    ShowModel();
  }
  ShowProperty();
}

// An equipment look shows on the piece worn at its slot; with none worn there is nothing to show.
void FashionActiveUI::ShowRangeItem() {
  const PlayerData* player = CurPlayerData();
  const uint32_t pos = ItemConfigMgr::GetEquipRangeFashionType(m_fashionInfo->FashionType());
  const GoodsInfoPtr& piece = player->EquipData().GetEquippedEquipDataByPos(static_cast<int32_t>(pos));
  if (!piece) {
    Close();
    return;
  }
  // The piece's own data goes in first, then the costume's look is set on top of it.
  m_equipItem->RefreshData(piece, true);
  m_equipItem->SetEquipFashionRange(m_curFashionID);
}

void FashionActiveUI::ShowModel() {
  if (m_mainActorModel == nullptr) return;
  const uint32_t type = m_fashionInfo->FashionType();
  const uint32_t id = m_curFashionID;
  // The argument's position selects the part: the wing id goes fifth, the cloth id second and the
  // id of any other type first. The zeros only fill the places before it.
  if (type == static_cast<uint32_t>(FashionType::WingFashionType)) {
    m_mainActorModel->UpdateMainPlayerModel(0u, 0u, 0u, 0u, id);
  } else if (type == static_cast<uint32_t>(FashionType::ClothFashionType)) {
    m_mainActorModel->UpdateMainPlayerModel(0u, id);
  } else {
    m_mainActorModel->UpdateMainPlayerModel(id);
  }
  PlaceShownModel();
}

void FashionActiveUI::PlaceShownModel() { PlaceModel(m_mainActorModel); }

void FashionActiveUI::ShowProperty() {
  const FashionConfigData* cfg = m_fashionInfo->FashionCfgData();
  m_textActiveName->SetText(cfg == nullptr ? std::string() : cfg->FashionName());
  const auto* impact = cfg == nullptr ? nullptr : cfg->ImpactData();
  // Without a star row there are no attributes to read; the name has already been set by then.
  if (impact == nullptr) return;
  AdjustIconNum(m_proList, impact->size(), &m_vlayProperty->GetTransform(), m_itemProVal);
  // Row i shows entry i of the table's three, so the list must not grow longer than that array. An
  // entry with an empty line hides its row instead of shifting the others: with entry 1 empty,
  // rows 0 and 2 stay visible.
  for (size_t i = 0; i < m_proList.size(); ++i) {
    const std::string line = FashionAttrLine((*impact)[i]);
    m_proList[i]->gameObject()->SetActive(!line.empty());
    if (!line.empty()) m_proList[i]->ShowProperty(line);
  }
}

}  // namespace LumoGame
