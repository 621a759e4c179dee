/*
 * Fills skill cards from a group row. PickBankSkill reads the id and kind for the wanted slot, the
 * card stores them, and ShowSkillLook finds the matching skill or buff row and writes icon and
 * texts. The stored id and kind outlive a refresh: they are reused when the slot is unknown, and
 * the compact card passes them on when clicked.
 */
#include "GameLogic/combat/skillmap/SkillBankCards.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/SkillGroup.h"

namespace LumoGame {

namespace {

constexpr int32_t kSkillKind = 1;  // NORMALSKILL: a row of the skill base table
constexpr int32_t kBuffKind = 2;   // BUFFSKILL: a buff

// An empty sprite name leaves the current picture in place.
void SetIcon(engine::ui::Image& image, const std::string& sprite) {
  if (!sprite.empty()) UISpriteHelper::Instance().SetSprite(image, sprite);
}

}  // namespace

// For an ultimate slot with parameter 501 and type 2, the result is id 501, kind 2 and found true,
// which leads to a buff lookup. A value outside the three slots gives found false, and callers
// must then ignore the zero id and kind.
BankSkill PickBankSkill(SkillShowEnum skillEnum, const ResDef::GroupSkillBankConfig& data) {
  switch (skillEnum) {
    case SkillShowEnum::InitiativeSkill:
      return {data.InitiativeParam, static_cast<int32_t>(data.InitiativeType), true};
    case SkillShowEnum::PassivitySkill:
      return {data.PassivityParam, static_cast<int32_t>(data.PassivityType), true};
    case SkillShowEnum::UltimateSkill:
      return {data.UltimateParam, static_cast<int32_t>(data.UltimateType), true};
    default:
      return {};
  }
}

bool ShowSkillLook(int32_t skillType, uint32_t id, engine::ui::Image& icon, engine::ui::Text& name,
                   engine::ui::Text* desc) {
  if (skillType == kBuffKind) {
    const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(static_cast<int32_t>(id));
    // Both levels are checked before anything is written, so a failed lookup never leaves a card
    // half changed.
    if (buff == nullptr || buff->buffConfig == nullptr) return false;
    SetIcon(icon, buff->buffConfig->BuffIcon);
    name.SetText(buff->buffConfig->BuffName);
    if (desc != nullptr) desc->SetText(buff->buffConfig->BuffDesc);
    return true;
  }
  if (skillType == kSkillKind) {
    const ResDef::SkillBaseConfg* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(id);
    if (skill == nullptr) return false;
    SetIcon(icon, skill->SkillIcon);
    name.SetText(skill->SkillName);
    // The compact card passes no description text, so this is optional.
    if (desc != nullptr) desc->SetText(skill->SkillDesc);
    return true;
  }
  return false;
}

// ---- the compact card ----

void ItemSkill::ScriptGenerator() {
  Bind(m_imgBg, "m_btnItem");
  Bind(m_imgIcon, "m_btnItem/m_imgIcon");
  Bind(m_textName, "m_btnItem/m_textName");
  OnClick("m_btnItem", &ItemSkill::OnClickItemBtn);
}

// If the slot is unknown, the old id, kind and background stay, and the lookup below repeats for
// the previous skill.
void ItemSkill::RefreShow(SkillShowEnum skillEnum, const ResDef::GroupSkillBankConfig& data) {
  const BankSkill pick = PickBankSkill(skillEnum, data);
  if (pick.found) {
    skillID = static_cast<int32_t>(pick.skillID);
    skillType = pick.skillType;
    UISpriteHelper::Instance().SetSprite(*m_imgBg, skillEnum == SkillShowEnum::UltimateSkill ? m_superBg : m_normalBg);
  }
  // A missing skill or buff row leaves the icon and name as they were.
  ShowSkillLook(skillType, static_cast<uint32_t>(skillID), *m_imgIcon, *m_textName, nullptr);
}

void ItemSkill::OnClickItemBtn() {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundBtnClick);
  if (auto* ui = GameEvent::Get<ISkillMapUI>()) {
    // Sends whatever the last refresh stored; before any refresh that is id 0 with kind 1.
    ui->ShowSkillMapDetailsUI(static_cast<uint32_t>(skillID), static_cast<uint32_t>(skillType));
  }
}

// ---- the large card ----

void ItemBigSkill::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textName, "m_textName");
  Bind(m_textDesc, "m_textDesc");
}

// Works like the compact card, but picks the background in two ways: a fixed one for ultimates,
// otherwise one chosen by the library row in config.
void ItemBigSkill::RefreShow(SkillShowEnum skillEnum, const ResDef::GroupSkillBankConfig& data) {
  const BankSkill pick = PickBankSkill(skillEnum, data);
  if (pick.found) {
    skillID = static_cast<int32_t>(pick.skillID);
    skillType = pick.skillType;
  }
  SkillConfigMgr& skills = SkillConfigMgr::Instance();
  if (skillEnum == SkillShowEnum::UltimateSkill) {
    UISpriteHelper::Instance().SetSprite(*m_imgBg, m_super);
  } else if (skillEnum == SkillShowEnum::PassivitySkill) {
    // The passive slot reads the second bank id and the initiative slot the first. Swapping them
    // would give each card the other's background.
    config = skills.GetRandomSkillLibraryConfigById(data.SkillBankID[1], 1);
  } else if (skillEnum == SkillShowEnum::InitiativeSkill) {
    config = skills.GetRandomSkillLibraryConfigById(data.SkillBankID[0], 1);
  }
  // An ultimate card keeps its own background even when the card showed another slot before.
  if (config != nullptr && skillEnum != SkillShowEnum::UltimateSkill) {
    // Only type 1 gets the attack background; every other value gets the defence one. Without a
    // library row this is skipped and the previous background stays.
    UISpriteHelper::Instance().SetSprite(*m_imgBg, config->ClasifyType == 1 ? m_attackBg : m_defendBg);
  }
  ShowSkillLook(skillType, static_cast<uint32_t>(skillID), *m_imgIcon, *m_textName, m_textDesc);
}

}  // namespace LumoGame
