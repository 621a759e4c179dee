/*
 * Looks up display rows by id, either through the shared model and monster stores or in tables
 * built here on first use and kept for the process, so the row pointers can be held.
 */
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"

#include "GameLogic/framework/config/ResTables.h"

namespace LumoGame {

namespace {

// There is one table for each pair of key and row type, and only the first call's key function is
// used. Two different keys of the same type for one row type would share the first one's table.
template <class K, class T>
ResDictionary<K, T>& Table(std::function<K(const T&)> key) {
  static auto* table = [&key] {
    auto* made = new ResDictionary<K, T>();  // lives for the process, as the rows it hands out
    made->Init(std::move(key));
    return made;
  }();
  return *table;
}

template <class T>
const T* FindById(uint32_t id, uint32_t T::* field) {
  // Id 0 means no row and doesn't even build the table.
  if (id == 0) return nullptr;
  // The field is captured by value because the table keeps this function after the call returns.
  return Table<uint32_t, T>([field](const T& row) { return row.*field; }).Find(id);
}

}  // namespace

const ResDef::ModelConfig* ActorConfigs::GetModelConfig(uint32_t modelId) {
  return ModelConfigMgr::Instance().GetModelConfig(modelId);
}

const ResDef::WeaponClothModelConfig* ActorConfigs::GetWeaponModelConfig(uint32_t modelId) {
  return ModelConfigMgr::Instance().GetWeaponModelConfig(modelId);
}

// The body type is cut to its low 8 bits, so 257 would be looked up as 1.
uint32_t ActorConfigs::GetPlayerModelId(int32_t bodyType, uint32_t clothId) {
  return ModelConfigMgr::Instance().GetPlayerModelId(static_cast<uint8_t>(bodyType), clothId);
}

const ResDef::MonsterCfg* ActorConfigs::GetMonsterCfg(uint32_t monsterId) {
  return MonsterCfgMgr::Instance().GetMonsterCfg(monsterId);
}

const ResDef::EquipConfig* ActorConfigs::GetEquipConfig(uint32_t itemId) {
  return FindById(itemId, &ResDef::EquipConfig::ItemID);
}

const ResDef::HorseFashionExConfig* ActorConfigs::GetHorseFashionExCfg(uint32_t fashionId) {
  return FindById(fashionId, &ResDef::HorseFashionExConfig::FashionID);
}

const ResDef::WingFashionExConfig* ActorConfigs::GetWingFashionExCfg(uint32_t fashionId) {
  return FindById(fashionId, &ResDef::WingFashionExConfig::FashionID);
}

uint32_t ActorConfigs::GetWingModelCfgByFashionID(uint32_t fashionId) {
  const ResDef::WingFashionExConfig* row = GetWingFashionExCfg(fashionId);
  return row ? row->ModelID : 0;
}

const ResDef::ActorEffectConfig* ActorConfigs::GetActorEffectCfg(uint32_t effectId) {
  return effectId == 0 ? nullptr : ModelConfigMgr::Instance().GetActorEffectCfg(effectId);
}

const ResDef::FaBaoBaseConfig* ActorConfigs::GetFaBaoBaseConfig(uint32_t faBaoId) {
  return FindById(faBaoId, &ResDef::FaBaoBaseConfig::FaBaoType);
}

const ResDef::PetBaseConfig* ActorConfigs::GetPetBaseConfig(uint32_t petId) {
  return FindById(petId, &ResDef::PetBaseConfig::PetID);
}

// Both ids form one 64-bit key, made the same way for rows and look-ups; swapping the ids in one
// place would lose every row whose ids differ. Zero ids are looked up like others.
const ResDef::PetHuanHuaConfig* ActorConfigs::GetPetHuanHuaConfig(uint32_t petId, uint32_t huanHuaId) {
  auto& table = Table<uint64_t, ResDef::PetHuanHuaConfig>(
      [](const ResDef::PetHuanHuaConfig& row) { return ResBinUtil::Make64Key(row.PetID, row.HuanHuaID); });
  return table.Find(ResBinUtil::Make64Key(petId, huanHuaId));
}

const ResDef::SummonBaseConfig* ActorConfigs::GetSummonBaseConfig(uint32_t summonId) {
  return FindById(summonId, &ResDef::SummonBaseConfig::SummonID);
}

const ResDef::SummonAwakeConfig* ActorConfigs::GetSummonAwakeConfig(uint32_t summonId, uint32_t awakeType,
                                                                    uint32_t level) {
  // Grouped by summon, since one summon can have several rows, for different awake types and
  // levels.
  static auto* table = [] {
    auto* made = new ResDictionaryList<uint32_t, ResDef::SummonAwakeConfig>();
    made->Init([](const ResDef::SummonAwakeConfig& row) { return row.SummonID; });
    return made;
  }();
  const auto* rows = table->Find(summonId);
  if (!rows) return nullptr;
  // A linear scan within the summon's rows; the first with both the type and the exact level wins,
  // with no fallback to a lower level.
  for (const auto* row : *rows) {
    if (row->SummonAwakeType == awakeType && row->Level == level) return row;
  }
  return nullptr;
}

}  // namespace LumoGame
