/*
 * Lists summed attributes in one scrolling window, for the player, the wings, the talents or the
 * mount. The four public Show methods share one pool of rows, cloned from a hidden template and
 * brought to the needed number on every call, so a later call replaces what an earlier one listed.
 * The player and talent lists walk ready-made effects and hide the rows that have nothing to say.
 * The wing and mount lists first gather attributes from several config rows into a dictionary and
 * then pass it to a common drawing step.
 */
#include "GameLogic/growth/equipment/EquipPropertyDetailUI.h"

#include <cmath>

#include "BattleCore/actors/ActorAttr.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/EquipDesItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/Horse.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/Wing.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The smallest share that still gets a row: 0.0001 is 0.01%, the last step that two decimals of a
// percentage can show.
constexpr float kPercentLimit = 0.0001f;
// English names are longer: the values stand further right.
constexpr float kEnglishValueX = 180;
constexpr float kEnglishValueY = 1;
// The soul kinds and costume types select which souls and costumes the helpers add for the mount
// and for the wings.
constexpr uint8_t kSoulHorse = 1;
constexpr uint8_t kSoulWing = 2;
constexpr uint32_t kWingFashionType = 97;
constexpr uint32_t kHorseFashionType = 98;

}  // namespace

void EquipPropertyDetailUI::ScriptGenerator() {
  OnClick("goBg/m_btnClose", &EquipPropertyDetailUI::Close);
  Bind(m_textPower, "goPower/imgPowerBg/m_textPower");
  Bind(m_rectContent, "m_scrollView/Viewport/m_rectContent");
  Bind(m_itemProperty, "m_scrollView/Viewport/m_rectContent/m_itemProperty");
  // The template is there to be cloned; left active it would show as a row of its own.
  m_itemProperty->SetActive(false);
}

// Every shown attribute the server gave, then the fighting pet's power.
void EquipPropertyDetailUI::ShowProperty() {
  PlayerData* player = CurPlayerData();
  // Without a player the power reads 0 and the rows are left as they were.
  m_textPower->SetText(std::to_string(player ? player->FightVal : 0));
  if (player == nullptr) return;
  const auto& effects = player->AttrImpactMgr().Effects();
  // One row more than there are effects: the last is kept for the pet's power.
  AdjustIconNum(m_proList, effects.size() + 1, &m_rectContent->GetTransform(), m_itemProperty);
  for (size_t i = 0; i < effects.size() && i < m_proList.size(); ++i) {
    const auto& entry = effects[i];
    auto* row = m_proList[i];
    const auto* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry.m_dataType);
    float v = entry.m_value.AsFloat();
    // The base is the part that does not count as a gain. With a base of 1, a stored 1.5 is listed
    // as 0.5, which a percent row shows as 50%.
    if (cfg && cfg->FightValCalcBase != 0) v -= cfg->FightValCalcBase;
    const bool percent =
        (cfg && cfg->IsShowPercent == 1) || entry.m_addType != BattleCore::ActorAttrAddType::ABSOLUTE_VAL;
    // PlayerEquipData.SetAttackStepVal leaves the value as it is.
    if (cfg && cfg->IsShowPercent != 0) {
      // Rounds the share to six decimals but keeps it a share: 0.1234567 becomes 12.3457 and then
      // 0.123457. This comes before the limit test, so the test sees the rounded number.
      v = PercentOf(v) / 100;
    } else {
      v = std::floor(v);
      // Plain values lose their fraction, so 12.9 is listed as 12. A result of 0 is raised to 1,
      // which keeps a small value such as 0.4 from being dropped by the zero test below.
      if (v == 0) v = 1;
    }
    // The config test comes first because the later tests and the Init call read through cfg.
    const bool hidden = cfg == nullptr || cfg->IsShow == 0 || (percent && v < kPercentLimit) ||
                        (!percent && static_cast<int64_t>(v) == 0);
    row->gameObject()->SetActive(!hidden);
    if (!hidden) row->Init(cfg->AttrName, v, percent, true);
  }
  if (m_proList.size() > effects.size()) {
    // The pet's row sits directly after the effects, at the index equal to their number. It is
    // filled even when the power is 0, but then stays hidden.
    auto* pet = m_proList[effects.size()];
    const uint32_t power = player->PetData().GetFightingPetPower();
    pet->gameObject()->SetActive(power != 0);
    pet->Init(G::R(TextDefine::ID_LABEL_PET_FIGHT_VAL), std::to_string(power));
  }
  if (LocalizationManager::Instance().IsEnglish()) {
    // Runs after the rows are filled and covers the hidden ones too.
    for (EquipDesItem* row : m_proList) row->SetValuePos(kEnglishValueX, kEnglishValueY);
  }
}

// The wing's fight value and what its level, stage, souls, skins (costumes 97) and awakening give.
void EquipPropertyDetailUI::ShowWingProperty() {
  // A missing config row, for instance when there is no current stage, adds nothing. The
  // dictionary is keyed by attribute type, so an attribute given by several sources ends up as one
  // row.
  const WingDataMgr& wing = WingDataMgr::Instance();
  AttrDict attrs;
  if (const auto* row = wing.GetCurWingLvCfg()) AddAttrs(attrs, row->AttrList);
  if (const auto* row = wing.GetCurWingStageCfg()) AddAttrs(attrs, row->AttrList);
  if (const auto* row = wing.GetCurWingWakeUpCfg()) AddAttrs(attrs, row->AttrList);
  AddSoulAttrs(attrs, kSoulWing);
  AddCostumeAttrs(attrs, kWingFashionType);
  // Comes last, since the number of rows is taken from the finished dictionary.
  ShowGrowthRows(wing.CurWingFight(), attrs);
}

// The worn talents' summed attributes that are listed and differ from their base; the power text stays.
void EquipPropertyDetailUI::ShowTianFuProperty() {
  // There is no extra row here, as the pet's power belongs to the player's list.
  const auto& effects = TianFuDataMgr::Instance().AttrImpactMgr().listEffect();
  AdjustIconNum(m_proList, effects.size(), &m_rectContent->GetTransform(), m_itemProperty);
  for (size_t i = 0; i < effects.size() && i < m_proList.size(); ++i) {
    const ActorAttrImpactData& entry = *effects[i];
    const auto* cfg = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(entry.m_dataType);
    // Unlike the player's list, the difference is neither rounded nor floored. With a base of 1, a
    // value of 1 gives 0 and is hidden, while 1.05 leaves about 0.05.
    const float v = entry.m_value - (cfg ? cfg->FightValCalcBase : 0.0f);
    const bool percent =
        (cfg && cfg->IsShowPercent == 1) || entry.m_addType != static_cast<int32_t>(ActorAttrAddType::ABSOLUTE_VAL);
    const bool hidden = cfg == nullptr || cfg->IsShow == 0 || v == 0;
    m_proList[i]->gameObject()->SetActive(!hidden);
    if (!hidden) m_proList[i]->Init(cfg->AttrName, v, percent, true);
  }
}

// The mount's fight value and what its level, stage, souls, skins (costumes 98), skills and awakening give.
void EquipPropertyDetailUI::ShowHorseProperty() {
  // Built like the wing's list, with the skills as a further source: each skill in the dictionary
  // adds the attributes of its own config row, if it has one.
  HorseSys& horse = HorseSys::Instance();
  AttrDict attrs;
  if (const auto* row = horse.GetCurHorseLvCfg()) AddAttrs(attrs, row->AttrList);
  if (const auto* row = horse.GetCurHorseStageCfg()) AddAttrs(attrs, row->AttrList);
  for (const auto& [gid, skill] : horse.GetDataMgr().GetSkillDic()) {
    if (const auto* row = HorseCfgMgr::Instance().GetHorseSkillConfig(skill.m_skillID)) AddAttrs(attrs, row->AttrList);
  }
  if (const auto* row = horse.GetCurHorseWakeUpCfg()) AddAttrs(attrs, row->AttrList);
  AddSoulAttrs(attrs, kSoulHorse);
  AddCostumeAttrs(attrs, kHorseFashionType);
  ShowGrowthRows(horse.GetDataMgr().GetHorseFight(), attrs);
}

// Rows follow the order of the dictionary. Init receives a pointer into attrs, which lives in the
// calling method, so the pointer is good only until that method returns.
void EquipPropertyDetailUI::ShowGrowthRows(int32_t fightVal, const AttrDict& attrs) {
  m_textPower->SetText(std::to_string(fightVal));
  AdjustIconNum(m_proList, attrs.Size(), &m_rectContent->GetTransform(), m_itemProperty);
  size_t i = 0;
  for (const auto& [type, entry] : attrs) {
    // The bound covers a pool that ended up shorter than the dictionary; surplus attributes are
    // then left out.
    if (i < m_proList.size()) m_proList[i++]->Init(&entry);
  }
}

}  // namespace LumoGame
