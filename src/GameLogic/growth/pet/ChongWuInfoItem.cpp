/*
 * Fills the cells of the pet windows from a ChongWuInfo and from skill and attribute rows. The
 * pet's cell takes its mode from Init, which runs SetState for the marks and the fragment bar and
 * then SetInfo for the picture, level and activation mark; later refreshes rerun single parts. The
 * cell keeps only a pointer to the pet, so the pet must outlive it. The skill cells remember the
 * id that a click hands to the pet UI interface, and the attribute row works out its current value
 * and its gain in one call.
 */
#include "GameLogic/growth/pet/ChongWuInfoItem.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/actor/GameActorAttrData.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/equipment/AttrHelper.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"
#include "GameProto/res/Pet.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

using ResDef::TextDefine;

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4, where std::round would give 3 and 4.
// The value must fit an int32_t.
int32_t ChongWuRoundToEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

void ChongWuItemTips(uint32_t itemId) { EquipItem::SimpleClickFunc(itemId, 0, true, 0, true); }

// A model id of 0 leaves the view as it is. The scale is set after the model and only when the
// model has a config row: a UIScale of 1.5 with a scale of 0.5 gives 1.5 * 200 * 0.5 = 150.
void ChongWuShowModel(UIActorWidget* widget, uint32_t modelId, float scale) {
  if (widget == nullptr || modelId == 0) return;
  widget->UpdateMonsterModel(modelId, true, true);
  if (const ResDef::ModelConfig* row = ActorConfigs::GetModelConfig(modelId))
    widget->ChangeScale(row->UIScale * 200 * scale);
}

// ---- ChongWuInfoItem ----

void ChongWuInfoItem::ScriptGenerator() {
  Bind(m_goBg, "m_goBg");
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goCanLvUp, "m_goCanLvUp");
  Bind(m_textLv, "m_textLv");
  Bind(m_goSliderBar, "m_goSliderBar");
  Bind(m_sliderProcess, "m_goSliderBar/m_sliderProcess");
  Bind(m_textSuiPian, "m_goSliderBar/m_textSuiPian");
  Bind(m_goFight, "m_goFight");
  Bind(m_goCanActive, "m_goCanActive");
  OnClick("m_imgBg", &ChongWuInfoItem::OnClickFrame);
  // SetFightState returns early for a develop cell, so the fight mark has to start hidden or it
  // would stay as the prefab left it.
  m_goFight->SetActive(false);
  m_goCanActive->SetActive(false);
}

void ChongWuInfoItem::Init(const ChongWuInfo* info, int32_t type, bool isDevelop, bool showArrow, bool showBg,
                           bool showSlider) {
  // The three fields come first because SetState and SetInfo read them. SetInfo runs last, since
  // for type 1 it switches the bar on even if SetState has just hidden it.
  m_info = info;
  m_type = type;
  m_isDevelop = isDevelop;
  SetState(showArrow, showBg, showSlider);
  SetInfo();
}

// An owned pet's goal is its step's fragment cost; an owned pet at its last step reads "Max".
void ChongWuInfoItem::SetState(bool showArrow, bool showBg, bool showSlider) {
  // A develop cell shows neither the arrow nor the background, whatever the caller asks for.
  m_goCanLvUp->SetActive(showArrow && !m_isDevelop);
  m_goBg->SetActive(showBg && !m_isDevelop);
  m_goSliderBar->SetActive(showSlider);
  // Visibility is settled above even for a null pet; only the numbers need one.
  if (!showSlider || m_info == nullptr) return;
  const uint32_t fragments = m_info->ActiveDebrisCnt();
  const ResDef::PetBaseConfig* base = m_info->BaseConfig();
  if (!m_info->IsActive()) {
    const uint32_t goal = base == nullptr ? 0 : base->ActiveDebrisCnt;
    m_textSuiPian->SetText(G::R(TextDefine::LabelId21180019, fragments, goal));
    // With 15 fragments of 60 the bar stands at 0.25. A goal of 0 gives a full bar instead of a
    // division by zero.
    m_sliderProcess->SetValueWithoutNotify(goal == 0 ? 1.0f : static_cast<float>(fragments) / static_cast<float>(goal));
    return;
  }
  const ResDef::PetUpQualityConfig* step = m_info->GetPetUpQualityConfig(m_info->QualityLevel());
  // A step that costs no items is treated like a missing row, which also keeps 0 out of the
  // division below.
  if (step == nullptr || step->CostItemCnt == 0) {
    m_textSuiPian->SetText(G::R(TextDefine::LabelId21180019, fragments, "Max"));
    m_sliderProcess->SetValueWithoutNotify(1.0f);
    return;
  }
  m_textSuiPian->SetText(G::R(TextDefine::LabelId21180019, fragments, step->CostItemCnt));
  m_sliderProcess->SetValueWithoutNotify(static_cast<float>(fragments) / static_cast<float>(step->CostItemCnt));
}

void ChongWuInfoItem::SetInfo() {
  if (m_info == nullptr) return;
  const ChongWuInfo& info = *m_info;
  // A develop cell shows an item, so its frame follows the item's quality and not the pet's grade.
  // If the id has no goods row, the picture and frame already there stay.
  if (m_isDevelop) {
    const ResDef::PetUpQualityConfig* step = info.GetPetUpQualityConfig(info.QualityLevel());
    const uint32_t item = info.IsActive() ? (step == nullptr ? 0 : step->CostItemID)
                                          : (info.BaseConfig() == nullptr ? 0 : info.BaseConfig()->ActiveDebrisID);
    if (const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(item))) {
      UICommonCfg::SetSprite(*m_imgIcon, goods->IconName_Man);
      UICommonCfg::SetSprite(*m_imgBg, UICommonCfg::GetItemQualityImgName(goods->Quality));
    }
  } else {
    UICommonCfg::SetSprite(*m_imgBg, UICommonCfg::GetItemQualityImgName(static_cast<int32_t>(info.Quality())));
    UICommonCfg::SetSprite(*m_imgIcon, info.GetCurPetIcon());
    // Gray is set in both directions, so a cell drawn for an unowned pet gets its colour back once
    // the pet is owned.
    UISpriteHelper::SetGray(*m_imgBg, !info.IsActive());
    UISpriteHelper::SetGray(*m_imgIcon, !info.IsActive());
  }
  m_textLv->GetNode().SetActive(info.IsActive() && m_type != 1);
  if (info.IsActive()) {
    m_textLv->SetText(G::R(TextDefine::LabelId21180075) + std::to_string(info.Level()));
    // An owned pet clears the activation mark explicitly, because the same cell may have shown it
    // before the pet was activated.
    m_goCanActive->SetActive(false);
  } else {
    m_goCanActive->SetActive(info.CheckCanActive() && !m_isDevelop);
  }
  if (m_type == 1) m_goSliderBar->SetActive(true);
  SetFightState();
}

// Whether the pet fights is held by the data manager, not by ChongWuInfo, so this mark can be
// refreshed without redrawing the rest of the cell.
void ChongWuInfoItem::SetFightState() {
  if (m_isDevelop || m_info == nullptr) return;
  m_goFight->SetActive(ChongWuDataMgr::Instance().IsFightByPetID(m_info->PetID()));
}

// Replaces the arrow state given to Init with the pet's real one. For an unowned pet each check
// behind CheckCanShowArr fails, so the arrow goes off.
void ChongWuInfoItem::RefreshDevelopArrState() {
  if (m_isDevelop || m_info == nullptr) return;
  m_goCanLvUp->SetActive(m_info->CheckCanShowArr());
}

// A develop cell stands for the item of the next step, or for the fragments of a pet still to activate.
void ChongWuInfoItem::OnClickFrame() {
  if (m_info == nullptr) return;
  if (!m_isDevelop) {
    if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ShowChongWuDefailedUI(m_info->PetID());
    return;
  }
  // Picks the item by the same rule as SetInfo, so the tips match the picture; change both
  // together.
  if (!m_info->IsActive()) {
    if (const ResDef::PetBaseConfig* base = m_info->BaseConfig()) ChongWuItemTips(base->ActiveDebrisID);
    return;
  }
  if (const ResDef::PetUpQualityConfig* step = m_info->GetPetUpQualityConfig(m_info->QualityLevel())) {
    ChongWuItemTips(step->CostItemID);
  }
}

// ---- ChongWuSkillItem ----

void ChongWuSkillItem::ScriptGenerator() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textSkillName, "m_textSkillName");
  // The handler is bound once and reads m_skillId at the click, so a cell refilled by SetData
  // opens the tips of its newest skill.
  OnClick("m_imgIcon", [this] {
    if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ShowChongWuSkillTipsUI(m_skillId);
  });
}

// A null row leaves the old picture, name and id in place. The extra text goes on a second line,
// and an empty one adds no line break.
void ChongWuSkillItem::SetData(const ResDef::SkillBaseConfg* row, bool reward, const std::string& extra) {
  if (row == nullptr) return;
  m_skillId = row->SkillID;
  UICommonCfg::SetSprite(*m_imgIcon, row->SkillIcon);
  std::string name = G::R(reward ? TextDefine::LabelId21180076 : TextDefine::LabelId21180077, row->SkillName);
  if (!extra.empty()) name += "\n" + extra;
  m_textSkillName->SetText(name);
}

// ---- ChongWuDevelopSkillItem ----

void ChongWuDevelopSkillItem::ScriptGenerator() {
  Bind(m_imgSkill, "m_imgSkill");
  Bind(m_goSuo, "m_goSuo");
  OnClick("m_imgSkill", [this] {
    if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ShowChongWuSkillTipsUI(m_skillId);
  });
}

void ChongWuDevelopSkillItem::SetData(const ResDef::SkillBaseConfg* row, bool isActive) {
  if (row != nullptr) {
    m_skillId = row->SkillID;
    UICommonCfg::SetSprite(*m_imgSkill, row->SkillIcon);
  }
  // The lock is set even without a row, so it follows isActive while the icon and id keep their
  // last values.
  m_goSuo->SetActive(!isActive);
}

// ---- ChongWuPropertyValueItem ----

void ChongWuPropertyValueItem::ScriptGenerator() {
  Bind(m_textCurValue, "m_textCurValue");
  Bind(m_textNextValue, "m_textNextValue");
}

void ChongWuPropertyValueItem::ShowString(const std::string& cur, const std::string& next) {
  m_textCurValue->SetText(cur);
  m_textNextValue->SetText(next);
}

// A worked pet attribute: coefficient 0.1, value 100, damage 1000, level share 0.02 and step share
// 0.03 give 1.1 * (100 + 1000 * 0.05) = 165. If the next value is 120 and the next level's share
// 0.04, the total is 1.1 * (120 + 1000 * 0.07) = 209 and the gain shows 44. Other attributes use
// only the factor and the value.
void ChongWuPropertyValueItem::Init(const ChongWuInfo& info, const ResDef::ResAttrImpactData* cur,
                                    const ResDef::ResAttrImpactData* next, float coefficient, bool isPetAttr) {
  if (cur == nullptr) return;
  const auto display = AttrHelper::GetAttrDisplayInfo(cur);
  const std::string name = display ? display->attrName : std::string();
  const double factor = 1.0 + coefficient;
  const PlayerData* player = CurPlayerData();
  // Without player data the damage share drops out and the row's own value still counts.
  const double damage = player == nullptr ? 0.0 : player->AttrData().Damage;
  const ResDef::PetUpQualityConfig* step = info.GetPetUpQualityConfig(info.QualityLevel());
  double now = 0;
  if (!isPetAttr) {
    // A pet attribute whose level or step row is missing keeps the 0 set above.
    now = factor * cur->Value;
  } else if (const ResDef::PetUpgradeConfig* level = info.GetCurLvUpgradeCfg(); step != nullptr && level != nullptr) {
    now = factor * (cur->Value + damage * (level->UpAttackRatio + step->UpAttackRatio));
  }
  m_textCurValue->SetText(G::R(TextDefine::LabelId21180083, name, ChongWuRoundToEven(now)));
  // With no next row the gain text is emptied, so a reused row does not keep an old gain.
  if (next == nullptr) {
    m_textNextValue->SetText(std::string());
    return;
  }
  double gain = 0;
  if (!isPetAttr) {
    gain = factor * next->Value - now;
  } else if (const ResDef::PetUpgradeConfig* level = info.GetNextLvUpgradeCfg(); step != nullptr && level != nullptr) {
    // The step is the same on both sides, so the gain is that of the level alone. It is taken from
    // the unrounded value and rounded by itself: 10.4 rising to 11.8 shows 10 and 1, though the
    // next level will show 12.
    gain = factor * (next->Value + damage * (level->UpAttackRatio + step->UpAttackRatio)) - now;
  }
  m_textNextValue->SetText(G::R(TextDefine::LabelId21180084, ChongWuRoundToEven(gain)));
}

}  // namespace LumoGame
