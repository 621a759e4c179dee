/*
 * Answers lookups of battle display rows, from skills, models and damage numbers to buffs and
 * hit-scale curves. Most constructors here only name the key columns of their tables, and the
 * getters then search by that key or scan the rows when they need another column. The buff store
 * differs: its constructor joins each buff with its visual and its run of attribute rows into one
 * entry, and later calls read that map. Single-row lookups hand back pointers to const rows and
 * give null on a miss, while the id translations give 0 or a fallback, so callers must check.
 */
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"

#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

SkillConfigMgr::SkillConfigMgr() {
  m_skillBase.Init([](const ResDef::SkillBaseConfg& row) { return row.SkillID; });
  m_subSkill.Init([](const ResDef::SubSkillConfg& row) { return row.SkillID; });
  m_randomSkill.Init([](const ResDef::RandomSkillConfig& row) { return row.RandomSkiilPoolID; });
  // The library table is indexed twice: by id and level for one exact row, and by id alone for all
  // levels of an id and for scans in row order.
  m_library.Init([](const ResDef::RandomSkillLibraryConfig& row) { return row.ID; },
                 [](const ResDef::RandomSkillLibraryConfig& row) { return row.Level; });
  m_libraryById.Init([](const ResDef::RandomSkillLibraryConfig& row) { return row.ID; });
  m_skillEffectFunc.Init([](const ResDef::SkillEffectFuncConfg& row) { return row.EffectID; });
}

const ResDef::SkillBaseConfg* SkillConfigMgr::GetSkillBaseConfig(uint32_t skillID) { return m_skillBase.Find(skillID); }

const ResDef::SubSkillConfg* SkillConfigMgr::GetSubSkillConfig(uint32_t skillID) { return m_subSkill.Find(skillID); }

uint32_t SkillConfigMgr::GetSkillDispIdBySkillId(uint32_t skillId) {
  const auto* row = GetSkillBaseConfig(skillId);
  return row ? row->SkillDispID : 0;
}

// A linear scan, since the table is keyed by SkillID. When several skills share a display id the
// first one met wins; when none has it the argument itself comes back, so a miss can't be told
// from a hit.
uint32_t SkillConfigMgr::GetSkillIdByDispIdForEditor(uint32_t skillDispId) {
  for (const auto& [id, row] : m_skillBase.Data()) {
    if (row->SkillDispID == skillDispId) return row->SkillID;
  }
  return skillDispId;
}

const std::vector<const ResDef::RandomSkillConfig*>* SkillConfigMgr::GetRandomSkillConfigById(uint32_t poolID) {
  return m_randomSkill.Find(poolID);
}

const ResDef::RandomSkillLibraryConfig* SkillConfigMgr::GetRandomSkillLibraryConfigById(uint32_t id, int32_t level) {
  return m_library.Find(id, level);
}

const ResDef::RandomSkillLibraryConfig* SkillConfigMgr::GetRandomSkillLibraryConfigBySkill(int32_t skillid) {
  for (const auto& row : m_libraryById.RawList()) {
    if (row.SkillID == skillid || row.BuffID == skillid) return &row;
  }
  return nullptr;
}

const ResDef::RandomSkillLibraryConfig* SkillConfigMgr::GetRandomSkillLibraryConfigBySkill(int32_t skillid,
                                                                                           int32_t type) {
  if (type != 1 && type != 2) return nullptr;
  for (const auto& row : m_libraryById.RawList()) {
    if ((type == 1 ? row.SkillID : row.BuffID) == skillid) return &row;
  }
  return nullptr;
}

// Finds the first row of the id flagged as the maximum level. A super weapon row doesn't count as
// a level itself: flagged at Level 6 it gives 5, while an ordinary row at Level 6 gives 6. An
// unknown id, or one with no flagged row, gives 0.
int32_t SkillConfigMgr::GetRandomSkillLibraryMaxLevel(uint32_t id) {
  const auto* rows = m_libraryById.Find(id);
  if (!rows) return 0;
  for (const auto* row : *rows) {
    if (row->IsMaxLevel == 1) return row->IsSuperWeapon == 1 ? row->Level - 1 : row->Level;
  }
  return 0;
}

MonsterCfgMgr::MonsterCfgMgr() {
  m_mapItem.Init([](const ResDef::MapItemCfg& row) { return row.ItemID; });
  m_monster.Init([](const ResDef::MonsterCfg& row) { return row.MonsterID; });
}

ModelConfigMgr::ModelConfigMgr() {
  m_model.Init([](const ResDef::ModelConfig& row) { return row.ModelID; });
  // The key packs body type first and cloth id second; GetPlayerModelId must build it in the same
  // order or its lookups miss.
  m_playerPair.Init([](const ResDef::PlayerModelPairConfig& row) {
    return ResBinUtil::Make64Key(static_cast<uint32_t>(row.BodyType), row.ClothId);
  });
  m_weapon.Init([](const ResDef::WeaponClothModelConfig& row) { return row.ModelID; });
  m_actorEffect.Init([](const ResDef::ActorEffectConfig& row) { return row.ID; });
  m_fabaoEffect.Init([](const ResDef::FaBaoEffectConfig& row) { return row.ID; });
  m_fashionEffect.Init([](const ResDef::FashionKindEffectConfig& row) { return row.ID; });
  m_skeleton.Init([](const ResDef::SkeletonModelConfig& row) { return row.ModelID; });
  m_horse.Init();
}

const ResDef::ModelConfig* ModelConfigMgr::GetModelConfig(uint32_t modelID) {
  return modelID == 0 ? nullptr : m_model.Find(modelID);
}

// Gives 0 for an unknown pair, which GetModelConfig turns into null, so the two calls can be
// chained without a check between them.
uint32_t ModelConfigMgr::GetPlayerModelId(uint8_t bodyType, uint32_t clothId) {
  const auto* row = m_playerPair.Find(ResBinUtil::Make64Key(bodyType, clothId));
  return row ? row->ModelID : 0;
}

// An empty list means the id has rows but none for this place, which differs from nullopt for an
// unknown id. Any IsUI value other than 0 counts as a window row.
std::optional<std::vector<const ResDef::FashionKindEffectConfig*>> ModelConfigMgr::GetFashionKindEffectCfg(
    uint32_t id, bool isInBattle) {
  const auto* rows = m_fashionEffect.Find(id);
  if (!rows) return std::nullopt;
  std::vector<const ResDef::FashionKindEffectConfig*> fit;
  for (const auto* row : *rows) {
    if ((row->IsUI == 0) == isInBattle) fit.push_back(row);
  }
  return fit;
}

// The horse rows have no key, so both ids are compared row by row and the first match is returned.
const ResDef::ModelHorseConfig* ModelConfigMgr::GetHorseModelConfig(uint32_t actorID, uint32_t horseId) {
  for (const auto& row : m_horse.Data()) {
    if (row.ActorModelID == actorID && row.HorseModelID == horseId) return &row;
  }
  return nullptr;
}

std::shared_ptr<const engine::AnimatorController> ModelConfigMgr::SetGoAnimator(
    const void* /*actor*/, engine::Node* go, const std::string& path, const BAsyncOper* oper, bool aysnLoadAnim,
    std::function<void(std::shared_ptr<const engine::AnimatorController>)> loadSuccess) {
  return ZEngineUtil::SetAnimatorController(go, path, oper, aysnLoadAnim, std::move(loadSuccess));
}

// The result of the first load is cached even when it is null. The returned reference stays valid
// while other paths are added, because std::map doesn't move its elements.
const WrapIHitScaleCurveData& HitScaleCurveMgr::LoadHitScaleCurveData(const std::string& path) {
  auto found = m_cache.find(path);
  if (found == m_cache.end())
    found = m_cache.emplace(path, WrapIHitScaleCurveData{ZHitScaleCurveUtil::GetHitScaleCurveData(path)}).first;
  return found->second;
}

DamageNumCfgMgr::DamageNumCfgMgr() {
  m_rows.Init([](const ResDef::BattleDamageNumConfig& row) { return row.TypeID; });
}

const ResDef::BuffAttrConfig* BuffConfigClient::FindAttr(int32_t stackNum) const {
  if (listAttrConfig.empty()) return nullptr;
  // The rows stand in rising stack order, so the first hit from the back is the highest that fits.
  // With rows for 1, 2 and 3, a count of 5 gives row 3 and a count of 0 falls through to row 1.
  for (auto it = listAttrConfig.rbegin(); it != listAttrConfig.rend(); ++it) {
    if ((*it)->StackNum <= stackNum) return *it;
  }
  return listAttrConfig.front();
}

// A buff without the attribute row of its first stack stops the build, logged at the fatal level without ending
// the frame: it and every later buff stay unknown, the earlier ones are served.
BuffConfigMgr::BuffConfigMgr() {
  m_buffs.Init();
  m_visuals.Init([](const ResDef::BuffVisualConfig& row) { return row.BuffVisualID; });
  m_attrs.Init([](const ResDef::BuffAttrConfig& row) { return row.BuffID; },
               [](const ResDef::BuffAttrConfig& row) { return row.StackNum; });
  for (const ResDef::BuffConfig& buff : m_buffs.Data()) {
    BuffConfigClient client;
    client.buffConfig = &buff;
    // Collects rows until the first gap: with stacks 1, 2 and 4 in the table only 1 and 2 are
    // taken, though GetBuffAttrConfig can still find 4.
    for (int32_t stack = 1; const auto* attr = m_attrs.Find(buff.BuffID, stack); ++stack)
      client.listAttrConfig.push_back(attr);
    if (client.listAttrConfig.empty()) {
      BLogger::EditorFatal("Inalid buff config, no attr config, BuffID[{0}]", buff.BuffID);
      return;
    }
    client.visualConfig = m_visuals.Find(buff.BuffVisualID);
    m_clients[buff.BuffID] = client;
  }
}

const BuffConfigClient* BuffConfigMgr::GetBuffConfig(int32_t buffID) const {
  auto found = m_clients.find(buffID);
  return found != m_clients.end() ? &found->second : nullptr;
}

// Null means either an unknown buff or a known one whose visual id has no row.
const ResDef::BuffVisualConfig* BuffConfigMgr::GetBuffVisualConfig(int32_t buffId) const {
  const BuffConfigClient* client = GetBuffConfig(buffId);
  return client ? client->visualConfig : nullptr;
}

// Reads the attribute table directly, so it doesn't fall back to a lower stack as FindAttr does,
// and it doesn't depend on the buff having an entry in m_clients.
const ResDef::BuffAttrConfig* BuffConfigMgr::GetBuffAttrConfig(int32_t buffId, int32_t stackNum) {
  return m_attrs.Find(buffId, stackNum);
}

}  // namespace LumoGame
