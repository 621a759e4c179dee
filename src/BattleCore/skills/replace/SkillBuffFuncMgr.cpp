/*
 * Keeps the replacements and additions that apply to one actor's skills. A replacement is written
 * to two maps, one keyed by the old skill and one by the new, so that it can be looked up from
 * both sides; adding and removing must change both. Additional skills sit in a separate list per
 * parent. Apart from RemoveSkillAdditionalByFatherSkill, which acts on the owner's running skills
 * and bullets, the methods just edit or read these maps.
 */
#include "BattleCore/skills/replace/SkillBuffFuncMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"

namespace BattleCore {

SkillBuffFuncMgr::SkillBuffFuncMgr(ActorEntity* ownActor) : m_ownActor(ownActor) {}

void SkillBuffFuncMgr::AddActiveSkillInfo(uint32_t replaceSkillId, uint32_t newSkillId) {
  m_dictActiveSkillOldIndex[replaceSkillId] = newSkillId;
  m_dictActiveSkillNewIndex[newSkillId] = replaceSkillId;
}

void SkillBuffFuncMgr::RvmActiveSkillInfo(uint32_t skillId) {
  auto it = m_dictActiveSkillOldIndex.find(skillId);
  if (it == m_dictActiveSkillOldIndex.end()) return;
  // The caller gives the replaced skill's id, and the new id stored under it leads to the reverse
  // entry, so that one must go before the forward entry is erased.
  m_dictActiveSkillNewIndex.erase(it->second);
  m_dictActiveSkillOldIndex.erase(it);
}

void SkillBuffFuncMgr::AddAttachSkillInfo(uint32_t replaceSkillId, uint32_t replaceSkillLv, uint32_t newSkillId) {
  // The key packs library id and level into 64 bits: id 5 at level 3 gives 0x500000003. The same
  // id at another level is thus a separate entry.
  m_dictAttachSkillOldIndex[AttachKey(replaceSkillId, replaceSkillLv)] = newSkillId;
  LevelBoxSkillData& data = m_dictAttachSkillNewIndex[newSkillId];
  data.SkillID = static_cast<int32_t>(replaceSkillId);
  data.SkillLv = static_cast<int32_t>(replaceSkillLv);
}

void SkillBuffFuncMgr::RvmAttachSkillInfo(uint32_t skillLibraryId, uint32_t skillLv) {
  auto it = m_dictAttachSkillOldIndex.find(AttachKey(skillLibraryId, skillLv));
  if (it == m_dictAttachSkillOldIndex.end()) return;
  m_dictAttachSkillNewIndex.erase(it->second);
  m_dictAttachSkillOldIndex.erase(it);
}

uint32_t SkillBuffFuncMgr::GetNewSkillIdFromAttachSkill(uint32_t skillLibraryId, uint32_t skillLv) const {
  auto it = m_dictAttachSkillOldIndex.find(AttachKey(skillLibraryId, skillLv));
  return it == m_dictAttachSkillOldIndex.end() ? 0 : it->second;
}

bool SkillBuffFuncMgr::CheckCurSkillIsSkillReplace(SkillType skillType, uint32_t skillId, uint32_t skillLv) const {
  // The level matters for attach skills alone, since active skills are keyed by id.
  switch (skillType) {
    case SkillType::ATTACH_SKILL:
      return m_dictAttachSkillOldIndex.contains(AttachKey(skillId, skillLv));
    case SkillType::ACTIVE_SKILL:
      return m_dictActiveSkillOldIndex.contains(skillId);
  }
  return false;
}

bool SkillBuffFuncMgr::CheckCurSkillFromSkillReplace(SkillType skillType, uint32_t skillId) const {
  switch (skillType) {
    case SkillType::ATTACH_SKILL:
      return m_dictAttachSkillNewIndex.contains(skillId);
    case SkillType::ACTIVE_SKILL:
      return m_dictActiveSkillNewIndex.contains(skillId);
  }
  return false;
}

uint32_t SkillBuffFuncMgr::GetOldSkillIdBySkillType(SkillType skillType, uint32_t newSkillId) const {
  switch (skillType) {
    case SkillType::ATTACH_SKILL: {
      auto it = m_dictAttachSkillNewIndex.find(newSkillId);
      if (it == m_dictAttachSkillNewIndex.end()) return 0;
      // The stored SkillID is a library id, so the config row for that id and level supplies the
      // real skill id; a missing row gives 0.
      const RandomSkillLibraryConfig* row = SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(
          it->second.SkillID, static_cast<int32_t>(it->second.SkillLv));
      return row != nullptr ? static_cast<uint32_t>(row->SkillID) : 0;
    }
    case SkillType::ACTIVE_SKILL: {
      auto it = m_dictActiveSkillNewIndex.find(newSkillId);
      return it == m_dictActiveSkillNewIndex.end() ? 0 : it->second;
    }
  }
  return 0;
}

const std::vector<uint32_t>* SkillBuffFuncMgr::GetSkillAddList(uint32_t fatherSkillId) const {
  auto it = m_dictSkillAddList.find(fatherSkillId);
  // The pointer leads into the map, so Destroy invalidates it. After the last removal the list is
  // empty but not null.
  return it == m_dictSkillAddList.end() ? nullptr : &it->second;
}

void SkillBuffFuncMgr::AddSkillAdditional(uint32_t fatherSkillId, uint32_t subSkillId) {
  if (fatherSkillId == 0 || subSkillId == 0) return;
  std::vector<uint32_t>& list = m_dictSkillAddList[fatherSkillId];
  // Keeps the order of adding and drops duplicates.
  if (std::find(list.begin(), list.end(), subSkillId) == list.end()) list.push_back(subSkillId);
}

void SkillBuffFuncMgr::RvmSkillAdditional(uint32_t fatherSkillId, uint32_t subSkillId) {
  auto it = m_dictSkillAddList.find(fatherSkillId);
  if (it == m_dictSkillAddList.end()) return;
  std::erase(it->second, subSkillId);
}

void SkillBuffFuncMgr::RemoveSkillAdditionalByFatherSkill(uint32_t fatherSkillId) {
  ActorEntity* actor = m_ownActor.Get();
  if (IsNoneActor(actor)) return;
  auto it = m_dictSkillAddList.find(fatherSkillId);
  if (it == m_dictSkillAddList.end()) return;
  // A copy, so the loop stays valid even if one of the calls below changes the list.
  const std::vector<uint32_t> list = it->second;
  SkillCaster* caster = actor->GetSkillCaster();
  for (uint32_t subSkillId : list) {
    const SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(subSkillId);
    // Skills without a config row or with type 0 are left running.
    if (!row || row->SkillType == 0) continue;
    if (BulletMgr* bullets = actor->Context().bulletMgr) bullets->ForceDestroySkillBullet(actor->ActorID(), subSkillId);
    // Bullets go even when the actor has no caster; attach skills and follow-ups need one.
    if (!caster) continue;
    caster->StopAttachSkill(subSkillId);
    if (SkillRepeatMgr* repeat = caster->RepeatTriggerMgr()) repeat->DestroyRepeatSkill(subSkillId);
  }
}

void SkillBuffFuncMgr::Destroy() {
  m_dictActiveSkillOldIndex.clear();
  m_dictActiveSkillNewIndex.clear();
  m_dictAttachSkillOldIndex.clear();
  m_dictAttachSkillNewIndex.clear();
  m_dictSkillAddList.clear();
}

}  // namespace BattleCore
