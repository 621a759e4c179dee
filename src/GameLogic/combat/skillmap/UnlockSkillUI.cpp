/*
 * Fills the pop-up with two sets of cards for one skill group and announces its end. Init takes
 * the group's row and makes a large card and a catalogue card for each of three kinds. It copies
 * them from template nodes that ScriptGenerator binds, so binding has to come first.
 */
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"

#include "Engine/scene/Node.h"
#include "GameLogic/combat/skillmap/SkillBankCards.h"
#include "GameLogic/combat/skillmap/SkillMapConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ISkillMapUI.h"

namespace LumoGame {

void UnlockSkillUI::ScriptGenerator() {
  Bind(m_tfRoot, "content/m_tfRoot");
  Bind(m_itemBigSkill, "content/m_tfRoot/m_itemBigSkill");
  Bind(m_tfItemRoot, "content/SkillGather/root/m_tfItemRoot");
  Bind(m_itemSkill, "content/SkillGather/root/m_tfItemRoot/m_itemSkill");
  OnClick("m_btnClose", &UnlockSkillUI::Close);
}

// An unknown id leaves the window open without cards. Nothing clears the two lists, so a second
// call would append three more of each.
void UnlockSkillUI::Init(uint32_t groupid) {
  const ResDef::GroupSkillBankConfig* data = SkillMapConfigMgr::Instance().GetGroupSkillBank(groupid);
  if (data == nullptr) return;
  for (SkillShowEnum kind :
       {SkillShowEnum::InitiativeSkill, SkillShowEnum::PassivitySkill, SkillShowEnum::UltimateSkill}) {
    if (auto* big = CreateWidgetByPrefab<ItemBigSkill>(*m_itemBigSkill, &m_tfRoot->GetTransform(), true)) {
      big->RefreShow(kind, *data);
      m_bigSkills.push_back(big);
    }
    if (auto* card = CreateWidgetByPrefab<ItemSkill>(*m_itemSkill, &m_tfItemRoot->GetTransform(), true)) {
      card->RefreShow(kind, *data);
      m_skills.push_back(card);
    }
  }
}

// Sent on destruction and not from the close button, so that the notice goes out however the
// window ends.
void UnlockSkillUI::OnDestroy() {
  if (auto* ui = GameEvent::Get<ISkillMapUI>()) ui->OnUnlockSkillUIClose();
}

}  // namespace LumoGame
