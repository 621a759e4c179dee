#include "GameLogic/equipment/EquipPropertyDetailUI.h"

#include <cmath>

#include "BattleCore/actors/ActorAttr.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/config/LocalizationManager.h"
#include "GameLogic/config/TextConfigMgr.h"
#include "GameLogic/equipment/AttrDataConfigMgr.h"
#include "GameLogic/equipment/EquipDesItem.h"
#include "GameLogic/equipment/EquipProTipItem.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kPercentLimit = 0.0001f;
// English names are longer: the values stand further right.
constexpr float kEnglishValueX = 180;
constexpr float kEnglishValueY = 1;

}  // namespace

void EquipPropertyDetailUI::ScriptGenerator() {
  OnClick("goBg/m_btnClose", &EquipPropertyDetailUI::Close);
  Bind(m_textPower, "goPower/imgPowerBg/m_textPower");
  Bind(m_rectContent, "m_scrollView/Viewport/m_rectContent");
  Bind(m_itemProperty, "m_scrollView/Viewport/m_rectContent/m_itemProperty");
  m_itemProperty->SetActive(false);
}

// Every shown attribute the server gave, then the fighting pet's power.
void EquipPropertyDetailUI::ShowProperty() {
  PlayerData* player = CurPlayerData();
  m_textPower->SetText(std::to_string(player ? player->FightVal : 0));
  if (player == nullptr) return;
  const auto& effects = player->AttrImpactMgr().Effects();
  AdjustIconNum(m_proList, effects.size() + 1, &m_rectContent->GetTransform(), m_itemProperty);
  for (size_t i = 0; i < effects.size() && i < m_proList.size(); ++i) {
    const auto& entry = effects[i];
    auto* row = m_proList[i];
    const auto* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry.m_dataType);
    float v = entry.m_value.AsFloat();
    if (cfg && cfg->FightValCalcBase != 0) v -= cfg->FightValCalcBase;
    const bool percent =
        (cfg && cfg->IsShowPercent == 1) || entry.m_addType != BattleCore::ActorAttrAddType::ABSOLUTE_VAL;
    // PlayerEquipData.SetAttackStepVal leaves the value as it is.
    if (cfg && cfg->IsShowPercent != 0) {
      v = PercentOf(v) / 100;
    } else {
      v = std::floor(v);
      if (v == 0) v = 1;
    }
    const bool hidden = cfg == nullptr || cfg->IsShow == 0 || (percent && v < kPercentLimit) ||
                        (!percent && static_cast<int64_t>(v) == 0);
    row->gameObject()->SetActive(!hidden);
    if (!hidden) row->Init(cfg->AttrName, v, percent, true);
  }
  if (m_proList.size() > effects.size()) {
    auto* pet = m_proList[effects.size()];
    const uint32_t power = player->PetData().GetFightingPetPower();
    pet->gameObject()->SetActive(power != 0);
    pet->Init(G::R(TextDefine::ID_LABEL_PET_FIGHT_VAL), std::to_string(power));
  }
  if (LocalizationManager::Instance().IsEnglish()) {
    for (EquipDesItem* row : m_proList) row->SetValuePos(kEnglishValueX, kEnglishValueY);
  }
}

// TODO(growth): the wing fight value and rows from the wing level, stage, souls, costumes 97 and awake rows.
void EquipPropertyDetailUI::ShowWingProperty() {}

// TODO(growth): the talent data's attribute list (TianFuDataMgr), the power text unchanged.
void EquipPropertyDetailUI::ShowTianFuProperty() {}

// TODO(growth): the mount fight value and rows from the mount level, stage, souls, costumes 98, skills and awake.
void EquipPropertyDetailUI::ShowHorseProperty() {}

}  // namespace LumoGame
