/*
 * Runs the window that develops one pet. ScriptGenerator binds the nodes and creates the three
 * page widgets and the model widget; Init then looks the pet up and hands it to the pages. A pet
 * data event runs Init again with the stored ID, while an equipment change refreshes the red
 * points alone. The tabs go through ShowPage, which switches nodes only, so the model is set
 * separately by whoever changes the page. The skin page asks for its preview through an event that
 * ends in UpdateModel.
 */
#include "GameLogic/growth/pet/ChongWuDevelopUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuHuanHuaUI.h"
#include "GameLogic/growth/pet/ChongWuInfoItem.h"
#include "GameLogic/growth/pet/ChongWuLvUpUI.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Pet.h"

namespace LumoGame {

namespace {
constexpr uint32_t kDevelopRedEffect = 8;
}

void ChongWuDevelopUI::ScriptGenerator() {
  OnClick("m_btnClose", &ChongWuDevelopUI::Close);
  Bind(m_goTopCantainer, "m_goTopCantainer");
  Bind(m_rectMainActorModel, "m_goTopCantainer/bg/m_rectMainActorModel");
  Bind(m_textTitleName, "m_goTopCantainer/m_textTitleName");
  Bind(m_itemLvUpPart, "m_itemLvUpPart");
  Bind(m_itemLvQuality, "m_itemLvQuality");
  Bind(m_itemHuanHuaPart, "m_itemHuanHuaPart");
  Bind(m_goLvUpDetailedInfo, "m_goLvUpDetailedInfo");
  Bind(m_textPower, "m_goLvUpDetailedInfo/m_imgPowerBg/m_textPower");
  Bind(m_textLv, "m_goLvUpDetailedInfo/m_imgLvBg/m_textLv");
  Bind(m_goSelectLvUp, "tabs/m_btnLvUp/m_goSelectLvUp");
  Bind(m_goSelectQualityUp, "tabs/m_btnQualityUp/m_goSelectQualityUp");
  Bind(m_goSelectHuanHua, "tabs/m_btnHuanHua/m_goSelectHuanHua");
  Bind(m_tfLvUpRedNode, "tabs/m_btnLvUp/m_tfLvUpRedNode");
  Bind(m_tfQualityUpRedNode, "tabs/m_btnQualityUp/m_tfQualityUpRedNode");
  Bind(m_tfHuanHuapRedNode, "tabs/m_btnHuanHua/m_tfHuanHuapRedNode");
  OnClick("m_goLvUpDetailedInfo/m_btnReset", [this] {
    // The button exists before Init has found a pet, so a click without one does nothing.
    if (m_info == nullptr) return;
    if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ShowResetChongWuLvUI(m_info->PetID());
  });
  OnClick("tabs/m_btnLvUp", [this] {
    ShowPage(DevelopTypePage::LvUpgrade);
    // The skin page may have left another skin's model on show, so going back to the level page
    // puts the pet's own model back. The quality tab needs no such step, as ShowPage hides the top
    // block that holds the model.
    ShowModel();
  });
  OnClick("tabs/m_btnQualityUp", [this] { ShowPage(DevelopTypePage::LvQuality); });
  OnClick("tabs/m_btnHuanHua", &ChongWuDevelopUI::OnClickHuanHua);
  m_chongWuLvUpUi = CreateWidget<ChongWuLvUpUI>(m_itemLvUpPart);
  m_chongWuLvQualityUi = CreateWidget<ChongWuLvQualityUI>(m_itemLvQuality);
  m_chongWuHuanHuaUi = CreateWidget<ChongWuHuanHuaUI>(m_itemHuanHuaPart);
  m_mainPetModel = CreateWidgetByType<UIActorWidget>(&m_rectMainActorModel->GetTransform(), true);
  // All three red points start dark and stay so until RefreshRedNoteData has a pet to check.
  for (engine::Node* red : {m_tfLvUpRedNode, m_tfQualityUpRedNode, m_tfHuanHuapRedNode}) {
    if (auto* effect = UIEffectHelper::CreateUIEffectGoById(kDevelopRedEffect, &red->GetTransform()))
      AddUIEffect(effect);
    red->SetActive(false);
  }
  // Comes last because ShowPage touches nodes bound above.
  ShowPage(DevelopTypePage::LvUpgrade);
}

void ChongWuDevelopUI::RegisterEvent() {
  AddUIEvent(IChongWuUI_Event::ChongWuDatasUpdate, &ChongWuDevelopUI::OnDataUpdate);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ChongWuDevelopUI::RefreshRedNoteData);
  AddUIEvent(IChongWuUI_Event::UpdatePreviewModel, &ChongWuDevelopUI::UpdateModel);
}

// A whole pet push replaces the pet states: the window looks its pet up again.
void ChongWuDevelopUI::Init(uint32_t petId) {
  m_petId = petId;
  // m_info is set before the pages are filled: the skin page's first Init scrolls to a skin and
  // raises UpdatePreviewModel, and UpdateModel reads m_info.
  m_info = ChongWuDataMgr::Instance().GetChongWuInfo(petId);
  if (m_info == nullptr) return;
  if (m_chongWuLvUpUi != nullptr) m_chongWuLvUpUi->Init(m_info);
  if (m_chongWuHuanHuaUi != nullptr) m_chongWuHuanHuaUi->Init(m_info);
  if (m_chongWuLvQualityUi != nullptr) m_chongWuLvQualityUi->Init(m_info);
  // On the skin page the model belongs to the skin under the cursor; showing the pet's own here
  // would wipe the preview at each pet push.
  if (m_typePage != DevelopTypePage::HuanHua) ShowModel();
  SetInfo();
  RefreshRedNoteData();
}

void ChongWuDevelopUI::ShowModel() {
  if (m_info == nullptr) return;
  ChongWuShowModel(m_mainPetModel, m_info->ModelId(), 1.0f);
  SetModelInfo();
}

void ChongWuDevelopUI::SetModelInfo() {
  ChongWuConfigMgr& cfg = ChongWuConfigMgr::Instance();
  // The table holds the scale in percent: 120 gives 1.2 on all three axes.
  const float scale = static_cast<float>(cfg.GetDeplayModelScale()) / 100.0f;
  m_rectMainActorModel->GetTransform().SetLocalScale(engine::Vec3(scale, scale, scale));
  // The offsets move the model from its anchor, where its feet stand.
  if (m_mainPetModel != nullptr) {
    m_mainPetModel->ChangeLocalPos(
        engine::Vec3(static_cast<float>(cfg.GetDevelopXOffset()), static_cast<float>(cfg.GetDevelopYOffset() - 30), 0));
  }
}

// The level page always shows the pet's own model.
void ChongWuDevelopUI::UpdateModel(uint32_t modelId) {
  if (m_info == nullptr) return;
  // Off the level page the requested model is shown. On it the request only leads to the pet's own
  // model, so a skin page filled while hidden cannot change what the level page shows.
  ChongWuShowModel(m_mainPetModel, m_typePage == DevelopTypePage::LvUpgrade ? m_info->ModelId() : modelId, 1.0f);
}

// Reads m_info without a check; Init calls it after its own null test. A pet without a base row
// gets an empty name but still its level and fight value.
void ChongWuDevelopUI::SetInfo() {
  const ResDef::PetBaseConfig* base = m_info->BaseConfig();
  m_textTitleName->SetText(UICommonCfg::GetColorDesc(base == nullptr ? std::string() : base->PetName,
                                                     static_cast<int32_t>(m_info->Quality())));
  m_textLv->SetText("Lv." + std::to_string(m_info->Level()));
  m_textPower->SetText(std::to_string(m_info->FightValue()));
}

void ChongWuDevelopUI::RefreshRedNoteData() {
  // Looked up again by ID, because a whole push replaces the states and the old pointer would no
  // longer be valid.
  m_info = ChongWuDataMgr::Instance().GetChongWuInfo(m_petId);
  if (m_info == nullptr) return;
  m_tfLvUpRedNode->SetActive(m_info->CheckCanLvUp());
  m_tfQualityUpRedNode->SetActive(m_info->CheckCanLvQuality());
  m_tfHuanHuapRedNode->SetActive(m_info->CheckDevelopUITapRedPoint());
}

// Sets the visibility of all parts on each call, so it can be called from any page and repeated.
// It does not test whether the skin function is open; OnClickHuanHua does that before calling it.
void ChongWuDevelopUI::ShowPage(DevelopTypePage page) {
  m_typePage = page;
  const bool level = page == DevelopTypePage::LvUpgrade;
  const bool quality = page == DevelopTypePage::LvQuality;
  const bool skin = page == DevelopTypePage::HuanHua;
  m_itemLvUpPart->SetActive(level);
  m_itemLvQuality->SetActive(quality);
  m_itemHuanHuaPart->SetActive(skin);
  m_goSelectLvUp->SetActive(level);
  m_goSelectQualityUp->SetActive(quality);
  m_goSelectHuanHua->SetActive(skin);
  m_goLvUpDetailedInfo->SetActive(level);
  // The top block serves the level and skin pages; the quality page goes without it.
  m_goTopCantainer->SetActive(!quality);
}

void ChongWuDevelopUI::OnClickHuanHua() {
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_PET_HUANHUA, true)) return;
  ShowPage(DevelopTypePage::HuanHua);
  if (m_info == nullptr || m_chongWuHuanHuaUi == nullptr) return;
  const auto* skins = m_info->HuanHuaConfig();
  if (skins == nullptr || skins->empty()) return;
  const size_t page = static_cast<size_t>(m_chongWuHuanHuaUi->CurrentPage());
  // Shows the skin at the page's cursor, or the first one if the cursor lies past the list: of
  // three skins, cursor 2 gives the third; of two skins, cursor 5 gives the first.
  const ResDef::PetHuanHuaConfig* row = skins->size() == 1 || page >= skins->size() ? skins->front() : (*skins)[page];
  ChongWuShowModel(m_mainPetModel, row->ModelID, 1.0f);
}

}  // namespace LumoGame
