/*
 * Turns rows of the random skill table into effects on one actor and takes them back again. The
 * learning forms differ in how the level is chosen and what is stopped first, then meet in Learn,
 * which updates the record, applies the row and raises the event. A held skill has one shared
 * record, found by id in m_learnSkills and in learning order in m_learnSkillsList, so dropping a
 * skill means taking it out of both. StopAllSkill moves a player's attached skills to
 * m_deathLearnSkillsList, and ResetAllSkill learns them again from there.
 */
#include "BattleCore/skills/random/RandomSkillCmpt.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/skills/SkillImpact.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/bullet/BulletMgr.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/repeat/SkillRepeatMgr.h"
#include "BattleCore/skills/replace/SkillBuffFuncMgr.h"

namespace BattleCore {

namespace {

constexpr auto kAttach = static_cast<uint8_t>(RandomSkillType::AttachSkillIDType);
constexpr auto kSupply = static_cast<uint8_t>(RandomSkillClasifyType::RandomSkillFuncSupplyType);

}  // namespace

// ---- set-up and the tables

void RandomSkillCmpt::Awake() {
  // Filled only for players, and being filled is what later code tests: StopAllSkill parks skills
  // and ResetAllSkill replays them only when this list exists, even if empty.
  if (m_actor->ActorType() == ActorEntityType::eGamePlayer) m_deathLearnSkillsList.emplace();
  m_randomSkillDamgeCaches.clear();
  m_learnSkills.clear();
  m_removeSkillsList.clear();
  m_skillIdsUnlock.clear();
  const ActorEntityCreateData* createData = m_actor->CreateData();
  if (createData == nullptr || !createData->m_playerParam) return;
  for (int32_t groupId : createData->m_playerParam->SkillGroupList) {
    const GroupSkillBankConfig* group = SkillConfigMgr::Instance().GetSkillLibGroupConfig(groupId);
    if (group == nullptr) continue;
    for (uint32_t bankId : group->SkillBankID)
      if (bankId != 0) m_skillIdsUnlock.push_back(bankId);
  }
}

SkillCaster* RandomSkillCmpt::Caster() const { return m_actor->GetSkillCaster(); }

const RandomSkillLibraryConfig* RandomSkillCmpt::Row(uint32_t id, int32_t level) {
  return SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, level);
}

// ---- learning

bool RandomSkillCmpt::ProcessLibrarySkill(uint32_t libSkillId, bool forceCalcByClient) {
  if (Caster() == nullptr) return false;
  // An unlearnt skill counts as level 0 and asks for row 1; one held at 2 asks for row 3. Past the
  // last row the lookup fails before anything has changed. A supply skill is recorded at level 0,
  // so it asks for row 1 each time.
  const int32_t level = GetSkillLv(libSkillId);
  const RandomSkillLibraryConfig* cfg = Row(libSkillId, level + 1);
  if (cfg == nullptr) return false;
  // The held level's attached skill is taken back before Learn plays the new one, but only once
  // the new row is known to exist, so a failed request leaves it running.
  if (const RandomSkillLibraryConfig* old = Row(libSkillId, level); old != nullptr && old->FuncType == kAttach)
    HandelRemoveSkillEvent(*old, true);
  Learn(*cfg, libSkillId, level + 1, {.removeDependencies = true, .fromRandomSkill = forceCalcByClient});
  return true;
}

void RandomSkillCmpt::ProcessLibrarySkill(uint32_t libSkillId, int32_t level, bool forceCalcByClient) {
  auto* player = dynamic_cast<PlayerEntity*>(m_actor);
  if (player == nullptr || Caster() == nullptr) return;
  const RandomSkillLibraryConfig* cfg = Row(libSkillId, level);
  if (cfg == nullptr) return;
  if (libSkillId == player->m_curAttackSkillId) {
    const RandomSkillLibraryConfig* first = Row(libSkillId, 1);
    if (first != nullptr && first->FuncType == kAttach) HandelRemoveSkillEvent(*first, true);
  }
  Learn(*cfg, libSkillId, level, {.removeDependencies = true, .fromRandomSkill = forceCalcByClient});
}

// With needRmvOldSkill the attached skill of the level now held is taken back first; without it
// that skill is left as it is while the new level is applied.
void RandomSkillCmpt::ProcessLibrarySkillEx(uint32_t libSkillId, int32_t level, bool needRmvOldSkill) {
  if (Caster() == nullptr) return;
  const RandomSkillLibraryConfig* cfg = Row(libSkillId, level);
  if (cfg == nullptr) return;
  if (needRmvOldSkill) {
    const RandomSkillLibraryConfig* held = Row(libSkillId, GetSkillLv(libSkillId));
    if (held != nullptr && held->FuncType == kAttach) HandelRemoveSkillEvent(*held, true);
  }
  Learn(*cfg, libSkillId, level, {.removeDependencies = true, .fromRandomSkill = false});
}

// Puts a parked skill back at its old level. Dependencies were dealt with when it was first
// learnt; removing them again could take away skills learnt since then.
void RandomSkillCmpt::ProcessLibrarySkillByRelive(uint32_t libSkillId, int32_t level) {
  if (Caster() == nullptr) return;
  const RandomSkillLibraryConfig* cfg = Row(libSkillId, level);
  if (cfg == nullptr) return;
  Learn(*cfg, libSkillId, level, {.removeDependencies = false, .fromRandomSkill = false});
}

RandomSkillData& RandomSkillCmpt::Learn(const RandomSkillLibraryConfig& cfg, uint32_t id, int32_t level,
                                        LearnRule rule) {
  // Must come before the lookup below: it can erase entries from m_learnSkills, and an iterator to
  // an erased entry is unusable.
  if (rule.removeDependencies) RemoveDependencies(cfg);
  auto it = m_learnSkills.find(id);
  SkillDataPtr data = it != m_learnSkills.end() ? it->second : nullptr;
  if (!data) {
    data = std::make_shared<RandomSkillData>();
    data->m_randomSkillId = id;
    data->m_level = level;
    m_learnSkillsList.push_back(data);
  }
  data->m_skillFuncType = cfg.FuncType;
  data->m_isMaxLv = cfg.IsMaxLevel == 1;
  data->m_isChaoWu = cfg.IsSuperWeapon == 1;
  data->m_clasifyType = cfg.ClasifyType;
  // Supply skills stay at level 0 and never count as maxed, whatever the row says. Learning supply
  // row 1 stores 0; learning row 2 of another class stores 2.
  if (cfg.ClasifyType == kSupply) {
    data->m_level = 0;
    data->m_isMaxLv = false;
  } else {
    data->m_level = level;
  }
  m_learnSkills[id] = data;
  Apply(*data, cfg, rule);
  RaiseLevelEvent(LEVEL_PLAYER_LEARN_SKILL, id);
  return *data;
}

// RemoveLibrarySkill acts only if the dependency is held at Lv or higher, but the id goes into
// m_removeSkillsList either way, and that list is what IsSkillLearned reads.
void RandomSkillCmpt::RemoveDependencies(const RandomSkillLibraryConfig& cfg) {
  for (const RandomSkillDependEntry& depend : cfg.DependSkills) {
    if (depend.ID == 0 || depend.IsRemove != 1) continue;
    RemoveLibrarySkill(depend.ID, depend.Lv);
    m_removeSkillsList.push_back(depend.ID);
  }
}

void RandomSkillCmpt::Apply(RandomSkillData& data, const RandomSkillLibraryConfig& cfg, LearnRule rule) {
  BuffManger* buffs = m_actor->BuffMgr;
  switch (static_cast<RandomSkillType>(cfg.FuncType)) {
    case RandomSkillType::AttachSkillIDType:
      // Keeps the id really played rather than cfg.SkillID, because GetSkillDataByDamageSource
      // compares a hit's skill id with this field and a replacement has an id of its own.
      data.m_skillID = HandelPlaySkillEvent(cfg);
      break;
    case RandomSkillType::SubSkillIDType:
      data.m_skillID = cfg.SkillID;
      // The merged timeline is rebuilt at once, as on losing one: the main skill's next cast throws the new blades.
      if (SubSkillMgr* subSkills = Caster()->GetSubSkillMgr()) {
        subSkills->AddSubSkillId(cfg.SkillID);
        subSkills->ApplyAllSubSkill();
      }
      break;
    case RandomSkillType::BuffIDType:
      data.m_buffID = cfg.BuffID;
      if (buffs != nullptr) buffs->AddBuff(cfg.BuffID, m_actor, rule.fromRandomSkill, 0);
      break;
    case RandomSkillType::RewardIDType:
      if (ActorBootyCmpt* booty = m_actor->GetBootyMgr()) booty->OnActorDrop(cfg.RewardID, true);
      break;
    default:
      break;
  }
  if (cfg.IsSuperWeapon == 1 && cfg.BuffID > 0 && buffs != nullptr)
    buffs->AddBuff(cfg.BuffID, m_actor, !rule.fromRandomSkill, 0);
}

// ---- attached skills

uint32_t RandomSkillCmpt::AttachSkillOf(const RandomSkillLibraryConfig& cfg, bool needSkillRow) const {
  const uint32_t id = static_cast<uint32_t>(cfg.SkillID);
  SkillCaster* caster = Caster();
  const SkillBuffFuncMgr* replace = caster != nullptr ? caster->GetSkillBuffFuncMgr() : nullptr;
  const auto level = static_cast<uint32_t>(cfg.Level);
  // Replacements are looked up by library id and level, not by the attached skill's id. Without a
  // caster, a manager or a replacement, the row's own skill stands.
  if (replace == nullptr || !replace->CheckCurSkillIsSkillReplace(SkillType::ATTACH_SKILL, cfg.ID, level)) return id;
  const uint32_t newId = replace->GetNewSkillIdFromAttachSkill(cfg.ID, level);
  // Playing needs a skill that exists, so a replacement without a base row gives way to the row's
  // own id. Taking back passes false and gets the registered id unchecked.
  if (needSkillRow && SkillConfigMgr::Instance().GetSkillBaseConfig(newId) == nullptr) return id;
  return newId;
}

int32_t RandomSkillCmpt::HandelPlaySkillEvent(const RandomSkillLibraryConfig& cfg) {
  const uint32_t id = AttachSkillOf(cfg, true);
  if (SkillCaster* caster = Caster()) caster->PlaySkill(id, false, true, false);
  return static_cast<int32_t>(id);
}

void RandomSkillCmpt::HandelRemoveSkillEvent(const RandomSkillLibraryConfig& cfg, bool needRvmSkillAdd) {
  // The id is worked out afresh from the replacements registered now, so a replacement must still
  // be in place when its skill is taken back.
  const uint32_t id = AttachSkillOf(cfg, false);
  ForceDestroySkillBullet(id);
  SkillCaster* caster = Caster();
  if (caster == nullptr) return;
  caster->StopAttachSkill(id);
  if (SkillRepeatMgr* repeat = caster->RepeatTriggerMgr()) repeat->DestroyRepeatSkill(id);
  if (SkillBuffFuncMgr* replace = caster->GetSkillBuffFuncMgr(); replace != nullptr && needRvmSkillAdd)
    replace->RemoveSkillAdditionalByFatherSkill(id);
}

void RandomSkillCmpt::HandelRemoveSkillEvent(uint32_t skillId, uint32_t skillLv, bool needRvmSkillAdd) {
  if (const RandomSkillLibraryConfig* cfg = Row(skillId, static_cast<int32_t>(skillLv)))
    HandelRemoveSkillEvent(*cfg, needRvmSkillAdd);
}

void RandomSkillCmpt::ForceDestroySkillBullet(uint32_t skillId) {
  if (BulletMgr* bullets = Context().bulletMgr) bullets->ForceDestroySkillBullet(m_actor->ActorID(), skillId);
}

// ---- removing, death and revival

void RandomSkillCmpt::RemoveLibrarySkill(uint32_t libSkillId) {
  if (Caster() == nullptr) return;
  if (const RandomSkillData* data = GetSkillData(libSkillId)) RemoveLibrarySkill(libSkillId, data->m_level);
}

// Held level 3 satisfies a request for 2; held level 1 does not, and nothing happens. Effects are
// undone before Forget drops the record, and the event follows only a real removal. A reward
// cannot be undone, so its skill is just forgotten.
void RandomSkillCmpt::RemoveLibrarySkill(uint32_t libSkillId, int32_t level) {
  if (Caster() == nullptr || !IsLearnSkillByLevel(libSkillId, level)) return;
  const RandomSkillLibraryConfig* cfg = Row(libSkillId, level);
  if (cfg == nullptr) return;
  switch (static_cast<RandomSkillType>(cfg->FuncType)) {
    case RandomSkillType::AttachSkillIDType:
      HandelRemoveSkillEvent(*cfg, true);
      break;
    case RandomSkillType::SubSkillIDType:
      if (SubSkillMgr* subSkills = Caster()->GetSubSkillMgr()) {
        subSkills->LoseSubSkill(static_cast<uint32_t>(cfg->SkillID));
        subSkills->ApplyAllSubSkill();
      }
      break;
    case RandomSkillType::BuffIDType:
      if (m_actor->BuffMgr != nullptr) m_actor->BuffMgr->RmvBuff(cfg->BuffID);
      break;
    default:
      break;
  }
  Forget(libSkillId);
  RaiseLevelEvent(LEVEL_PLAYER_REMOVE_LEARN_SKILL, libSkillId);
}

void RandomSkillCmpt::Forget(uint32_t libSkillId) {
  auto it = m_learnSkills.find(libSkillId);
  if (it == m_learnSkills.end()) return;
  // The list goes first, since it->second is read through the map entry that the next line
  // destroys.
  std::erase(m_learnSkillsList, it->second);
  m_learnSkills.erase(it);
}

void RandomSkillCmpt::StopAllSkill() {
  // The index moves on only past a skill that stays, because erasing shifts the next one into its
  // place. With attached A, buff B and attached C, A goes at 0, B is passed at 0 and C goes at 1;
  // A and C are parked in that order.
  for (size_t i = 0; i < m_learnSkillsList.size();) {
    // A copy of the pointer, not a reference: both containers let go of the record below, and it
    // must live on to be parked.
    SkillDataPtr data = m_learnSkillsList[i];
    const RandomSkillLibraryConfig* cfg = Row(data->m_randomSkillId, data->m_level);
    if (cfg == nullptr || cfg->FuncType != kAttach) {
      ++i;
      continue;
    }
    HandelRemoveSkillEvent(*cfg, true);
    m_learnSkills.erase(data->m_randomSkillId);
    m_learnSkillsList.erase(m_learnSkillsList.begin() + static_cast<std::ptrdiff_t>(i));
    if (m_deathLearnSkillsList) m_deathLearnSkillsList->push_back(std::move(data));
  }
}

// Relearns the parked skills in the order they were stopped, each at its stored level. Each gets a
// new record unless its id was learnt again meanwhile, as StopAllSkill took the old one out of the
// map.
void RandomSkillCmpt::ResetAllSkill() {
  if (!m_deathLearnSkillsList) return;
  // Relearning may park skills again (a death in its course): those stay for the next revival.
  std::vector<SkillDataPtr> parked = std::move(*m_deathLearnSkillsList);
  m_deathLearnSkillsList->clear();
  for (const SkillDataPtr& data : parked) {
    const RandomSkillLibraryConfig* cfg = Row(data->m_randomSkillId, data->m_level);
    if (cfg != nullptr && Context().bulletMgr != nullptr)
      Context().bulletMgr->RemoveForceDestroySkillBullet(m_actor->ActorID(), static_cast<uint32_t>(cfg->SkillID));
    ProcessLibrarySkillByRelive(data->m_randomSkillId, data->m_level);
  }
}

// ---- queries

RandomSkillData* RandomSkillCmpt::GetSkillData(uint32_t libSkillId) const {
  auto it = m_learnSkills.find(libSkillId);
  return it != m_learnSkills.end() ? it->second.get() : nullptr;
}

int32_t RandomSkillCmpt::GetSkillLv(uint32_t libSkillId) const {
  const RandomSkillData* data = GetSkillData(libSkillId);
  return data != nullptr ? data->m_level : 0;
}

bool RandomSkillCmpt::IsLearnSkillByLevel(uint32_t libSkillId, int32_t level) const {
  const RandomSkillData* data = GetSkillData(libSkillId);
  return data != nullptr && data->m_level >= level;
}

bool RandomSkillCmpt::IsSkillLearned(uint32_t libSkillId) const {
  return std::find(m_removeSkillsList.begin(), m_removeSkillsList.end(), libSkillId) != m_removeSkillsList.end();
}

bool RandomSkillCmpt::IsDependPlayerSkillHandBook(uint32_t libSkillId) const {
  return std::find(m_skillIdsUnlock.begin(), m_skillIdsUnlock.end(), libSkillId) != m_skillIdsUnlock.end();
}

bool RandomSkillCmpt::IsMaxLearnSkillByType(uint8_t clasifyType) const {
  const auto count = std::count_if(m_learnSkillsList.begin(), m_learnSkillsList.end(),
                                   [&](const SkillDataPtr& data) { return data->m_clasifyType == clasifyType; });
  BattleLevelLogic* logic = Context().logic;
  // Without level logic the limit is 0, so every class counts as full. With a limit of 4, three
  // held skills leave room and a fourth fills the class.
  const int64_t limit = logic ? logic->GetMaxLearnSkillCount(clasifyType) : 0;
  return count >= limit;
}

// True when no skill of the class is held, as all_of accepts an empty set. A held supply skill
// makes its class false, because Learn never marks it as maxed.
bool RandomSkillCmpt::IsMaxLevelLearnSkillByType(uint8_t clasifyType) const {
  return std::all_of(m_learnSkillsList.begin(), m_learnSkillsList.end(),
                     [&](const SkillDataPtr& data) { return data->m_clasifyType != clasifyType || data->m_isMaxLv; });
}

int32_t RandomSkillCmpt::GetPlayerSkillLevel(uint32_t libSkillId) const {
  if (dynamic_cast<const PlayerEntity*>(m_actor) == nullptr) return 0;
  auto levelIn = [&](const std::vector<SkillDataPtr>& list) -> std::optional<int32_t> {
    for (const SkillDataPtr& data : list)
      if (data->m_randomSkillId == libSkillId) return data->m_level;
    return std::nullopt;
  };
  // A dead player's attached skills have left m_learnSkillsList, so the parked list is asked
  // first; GetSkillLv reads only the held skills.
  if (m_actor->IsDied() && m_deathLearnSkillsList) {
    if (auto level = levelIn(*m_deathLearnSkillsList)) return *level;
  }
  return levelIn(m_learnSkillsList).value_or(0);
}

std::vector<SkillData> RandomSkillCmpt::GetLevelCacheSkill() const {
  std::vector<SkillData> list;
  if (dynamic_cast<const PlayerEntity*>(m_actor) == nullptr) return list;
  if (m_actor->IsDied() && m_deathLearnSkillsList) {
    for (const SkillDataPtr& data : *m_deathLearnSkillsList) list.emplace_back(data->m_randomSkillId, data->m_level);
  }
  for (const SkillDataPtr& data : m_learnSkillsList) list.emplace_back(data->m_randomSkillId, data->m_level);
  return list;
}

// ---- damage records

RandomSkillData* RandomSkillCmpt::GetSkillDataByDamageSource(uint32_t skillId, int32_t buffId) const {
  for (const SkillDataPtr& data : m_learnSkillsList) {
    // Zero ids are shut out because m_skillID and m_buffID start at 0: otherwise a hit without a
    // skill id would be credited to the first skill that only grants a buff.
    if ((skillId != 0 && data->m_skillID == static_cast<int32_t>(skillId)) || (buffId > 0 && data->m_buffID == buffId))
      return data.get();
  }
  return nullptr;
}

// The reference points into a vector that may reallocate when another skill gets its first entry,
// so use it at once and do not store it.
SkillDamageCache& RandomSkillCmpt::GetSkillDamageByRandom(int32_t libSkillId) {
  for (SkillDamageCache& cache : m_randomSkillDamgeCaches)
    if (cache.SkillId == libSkillId) return cache;
  return m_randomSkillDamgeCaches.emplace_back(libSkillId);
}

bool RandomSkillCmpt::AddSkillDamgeByDamageSource(const SkillImpactSource* source, int32_t damage) {
  if (source == nullptr) return false;
  // A sub-skill's own bullets fly in its main skill's timeline: their hits are credited to the sub-skill.
  const RandomSkillData* data =
      source->m_subSkillId != 0 ? GetSkillDataByDamageSource(source->m_subSkillId, 0) : nullptr;
  if (data == nullptr) data = GetSkillDataByDamageSource(source->m_skillId, source->m_buffId);
  if (data == nullptr) return false;
  SkillDamageCache& cache = GetSkillDamageByRandom(static_cast<int32_t>(data->m_randomSkillId));
  // The entry belongs to the library id, not to a level: 100 dealt at level 1 and 40 at level 2
  // give 140, with Level at 2.
  cache.SetRealTotalDamage(damage + cache.RealTotalDamage());
  cache.Level = data->m_level;
  return true;
}

// ---- events

void RandomSkillCmpt::RaiseLevelEvent(int32_t eventId, uint32_t libSkillId) const {
  BattleLevelLogic* logic = Context().logic;
  if (logic == nullptr) return;
  auto param = std::make_shared<LearnSkillParam>();
  const ActorEntityCreateData* createData = m_actor->CreateData();
  param->RoleId = createData != nullptr && createData->m_playerParam ? createData->m_playerParam->roleId : 0;
  param->SkillList.push_back(static_cast<int32_t>(libSkillId));
  logic->SendVisualEvent(eventId, std::move(param), false, false);
}

}  // namespace BattleCore
