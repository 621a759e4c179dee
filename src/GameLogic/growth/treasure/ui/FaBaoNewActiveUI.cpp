/*
 * Fills the activation pop-up for one treasure and drives the queue behind it. Init stores the id
 * and UpdateUI redraws icon, attribute rows and effect from it, reading configuration at the
 * default level and star rather than the role's own entry. While the window lives it hides the
 * wardrobe model and runs a looping sound, and OnDestroy undoes both. A click on the mask closes
 * it and takes the next id from the queue kept in FaBaoNewDataMgr.
 */
#include "GameLogic/growth/treasure/ui/FaBaoNewActiveUI.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFaBaoNewUI.h"
#include "GameLogic/framework/events/IFashionUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/treasure/FaBaoNewConfigMgr.h"
#include "GameLogic/growth/treasure/FaBaoNewDataMgr.h"

namespace LumoGame {

using ResDef::FaBaoNewFuncType;
using ResDef::TextDefine;

namespace {

// Does nothing when no IFashionUI is available, so the pop-up also works without the wardrobe.
void ShowWardrobeModel(bool isShow) {
  if (auto* ui = GameEvent::Get<IFashionUI>()) ui->ShowFashionUIModel(isShow);
}

}  // namespace

void FaBaoNewActiveUI::ScriptGenerator() {
  Bind(m_goEffect, "m_goEffect");
  Bind(m_textActiveName, "Content/TitleBg/m_textActiveName");
  Bind(m_imgIcon, "Content/m_imgIcon");
  Bind(m_vlayProperty, "Content/m_vlayProperty");
  Bind(m_itemProVal, "Content/m_vlayProperty/m_itemProVal");
  OnClick("m_btnMask", &FaBaoNewActiveUI::OnClickMaskBtn);
}

// The redraw takes no id from the event: it reuses the one Init stored in m_curFaBaoId.
void FaBaoNewActiveUI::RegisterEvent() { AddUIEvent(IFashionUI_Event::UpdateFashionData, &FaBaoNewActiveUI::UpdateUI); }

void FaBaoNewActiveUI::OnCreate() {
  m_itemProVal->SetActive(false);
  ShowWardrobeModel(false);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundPopFashionActiveUI);
  // The id of the looping sound is kept because OnDestroy needs it to stop the loop; the id of the
  // opening sound is dropped.
  m_loopSoundId = AudioSys::GameMgr().PlayUISoundEffect(SysSoundFashionActiveUILoop);
}

// The wardrobe's model, hidden while this shows, comes back with it.
void FaBaoNewActiveUI::OnDestroy() {
  m_effect.Clear();
  ShowWardrobeModel(true);
  if (m_loopSoundId != 0) AudioSys::GameMgr().StopAudioClip(m_loopSoundId);
  m_loopSoundId = 0;
}

void FaBaoNewActiveUI::Init(uint32_t faBaoId) {
  m_curFaBaoId = faBaoId;
  UpdateUI();
}

void FaBaoNewActiveUI::UpdateUI() {
  ShowRangeItem();
  ShowProperty();
  ShowEffect();
}

void FaBaoNewActiveUI::ShowRangeItem() {
  if (const auto* row = FaBaoNewConfigMgr::Instance().GetFaBaoBaseConfig(m_curFaBaoId)) {
    UICommonCfg::SetSprite(*m_imgIcon, row->Icon);
  }
}

// A treasure without a level row at the default level, or with no attribute in it, shows no attribute rows
// rather than those of the treasure shown before.
void FaBaoNewActiveUI::ShowProperty() {
  FaBaoNewConfigMgr& cfg = FaBaoNewConfigMgr::Instance();
  const ResDef::FaBaoNewBaseConfig* row = cfg.GetFaBaoBaseConfig(m_curFaBaoId);
  if (row == nullptr) return;
  m_textActiveName->SetText(row->FaBaoName);
  m_impactDataList.clear();
  if (const auto* level = cfg.GetFaBaoUpgradeConfig(m_curFaBaoId, cfg.GetFaBaoFuncLevel(FaBaoNewFuncType::DefaultLv))) {
    for (const auto& attr : level->FaBaoAttr) {
      // Entries with DataType 0 or a value of zero or less get no row.
      if (attr.DataType != 0 && attr.Value > 0) m_impactDataList.push_back({.ImpactData = attr});
    }
  }
  // Text rows are added after the attributes, so the order is attributes, star skill, then star
  // ratio.
  if (const auto* star = cfg.GetFaBaoStarUpConfig(m_curFaBaoId, cfg.GetFaBaoFuncLevel(FaBaoNewFuncType::DefaultStar))) {
    if (auto skill = FaBaoNewDataMgr::StarSkillDescribe(m_curFaBaoId, star->Star)) {
      m_impactDataList.push_back({.IsStringAttr = true, .AttrStr = *skill});
    }
    // The ratio is a float fraction, so it is compared with a small tolerance instead of with 0,
    // and fabs lets a negative ratio through too. A ratio of 0.15 is handed to the text as 15.
    if (std::fabs(star->UpStarBaseRatio) > 0.0001f) {
      m_impactDataList.push_back(
          {.IsStringAttr = true, .AttrStr = G::R(TextDefine::LabelId21180228, star->UpStarBaseRatio * 100)});
    }
  }
  // Brings the number of row widgets in line with the data before the loop, which walks m_itemList
  // but indexes m_impactDataList with the same i.
  AdjustIconNum(m_itemList, m_impactDataList.size(), &m_vlayProperty->GetTransform(), m_itemProVal);
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    const FaBaoNewActiveResAttrImpactData& data = m_impactDataList[i];
    m_itemList[i]->gameObject()->SetActive(true);
    if (data.IsStringAttr) {
      m_itemList[i]->ShowProperty(data.AttrStr);
    } else if (auto info = AttrHelper::GetAttrDisplayInfo(&data.ImpactData)) {
      m_itemList[i]->ShowProperty(info->attrName + " +" + info->strVal);
    }
  }
}

void FaBaoNewActiveUI::ShowEffect() { m_effect.Set(m_curFaBaoId, *m_goEffect); }

std::vector<std::string> FaBaoNewActiveUI::Rows() const {
  std::vector<std::string> rows;
  for (const FaBaoNewActiveProperty* item : m_itemList) rows.push_back(item->Shown());
  return rows;
}

void FaBaoNewActiveUI::OnClickMaskBtn() {
  Close();
  FaBaoNewDataMgr& data = FaBaoNewDataMgr::Instance();
  if (data.ActiveFaBaoIdList.empty()) return;
  const uint32_t next = data.ActiveFaBaoIdList.front();
  // The id leaves the queue before its window is asked for, so the next dismissal finds only the
  // rest: with 7 and 9 waiting, this click shows 7 and leaves 9.
  data.ActiveFaBaoIdList.erase(data.ActiveFaBaoIdList.begin());
  if (auto* ui = GameEvent::Get<IFaBaoNewUI>()) ui->ShowFaBaoNewActiveUI(next);
}

}  // namespace LumoGame
