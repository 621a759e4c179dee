#pragma once

// The display tables the actors read: body, weapon and costume models, monsters, and the costume rows of mounts,
// wings and treasures. Each table loads on its first look-up; every look-up gives null for a missing row.

#include <cstdint>

#include "GameProto/res/Effect.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/FaBao.h"
#include "GameProto/res/Horse.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/Pet.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/SpiritSummon.h"
#include "GameProto/res/Wing.h"

namespace LumoGame {

// The models and monsters are the battle display stores' (ModelConfigMgr, MonsterCfgMgr).
class ActorConfigs {
 public:
  static const ResDef::ModelConfig* GetModelConfig(uint32_t modelId);
  static const ResDef::WeaponClothModelConfig* GetWeaponModelConfig(uint32_t modelId);
  // The model of a body in a costume; 0 when the pair has no row.
  static uint32_t GetPlayerModelId(int32_t bodyType, uint32_t clothId);
  static const ResDef::MonsterCfg* GetMonsterCfg(uint32_t monsterId);
  static const ResDef::EquipConfig* GetEquipConfig(uint32_t itemId);
  static const ResDef::HorseFashionExConfig* GetHorseFashionExCfg(uint32_t fashionId);
  static const ResDef::WingFashionExConfig* GetWingFashionExCfg(uint32_t fashionId);
  // The model id of a wing appearance; 0 without a row.
  static uint32_t GetWingModelCfgByFashionID(uint32_t fashionId);
  static const ResDef::ActorEffectConfig* GetActorEffectCfg(uint32_t effectId);
  static const ResDef::FaBaoBaseConfig* GetFaBaoBaseConfig(uint32_t faBaoId);
  static const ResDef::PetBaseConfig* GetPetBaseConfig(uint32_t petId);
  static const ResDef::PetHuanHuaConfig* GetPetHuanHuaConfig(uint32_t petId, uint32_t huanHuaId);
  static const ResDef::SummonBaseConfig* GetSummonBaseConfig(uint32_t summonId);
  static const ResDef::SummonAwakeConfig* GetSummonAwakeConfig(uint32_t summonId, uint32_t awakeType, uint32_t level);
};

}  // namespace LumoGame
