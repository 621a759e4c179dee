#pragma once

// The game side's configuration stores of what battles show: skills and random skills, monsters and map items.
// Each table loads on its first lookup; the kernel keeps its own stores of the same names.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GameBase/physics/ZHitScaleCurveUtil.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/BattleNum.h"
#include "GameLogic/framework/tables/Buff.h"
#include "GameLogic/framework/tables/Effect.h"
#include "GameLogic/framework/tables/FaBao.h"
#include "GameLogic/framework/tables/Fashion.h"
#include "GameLogic/framework/tables/Level.h"
#include "GameLogic/framework/tables/Monster.h"
#include "GameLogic/framework/tables/PlayerLevel.h"
#include "GameLogic/framework/tables/RandomSkillPvp.h"
#include "GameLogic/framework/tables/Skill.h"

namespace engine {
struct AnimatorController;
class Node;
}  // namespace engine
class BAsyncOper;

namespace LumoGame {

class SkillConfigMgr : public Singleton<SkillConfigMgr> {
 public:
  SkillConfigMgr();

  const ResDef::SkillBaseConfg* GetSkillBaseConfig(uint32_t skillID);
  const ResDef::SubSkillConfg* GetSubSkillConfig(uint32_t skillID);
  uint32_t GetSkillDispIdBySkillId(uint32_t skillId);
  uint32_t GetSkillIdByDispIdForEditor(uint32_t skillDispId);
  const std::vector<const ResDef::RandomSkillConfig*>* GetRandomSkillConfigById(uint32_t poolID);
  const ResDef::RandomSkillLibraryConfig* GetRandomSkillLibraryConfigById(uint32_t id, int32_t level);
  // The first row whose SkillID or BuffID is the id.
  const ResDef::RandomSkillLibraryConfig* GetRandomSkillLibraryConfigBySkill(int32_t skillid);
  // Type 1 matches SkillID, type 2 BuffID; other types find nothing.
  const ResDef::RandomSkillLibraryConfig* GetRandomSkillLibraryConfigBySkill(int32_t skillid, int32_t type);
  int32_t GetRandomSkillLibraryMaxLevel(uint32_t id);
  // The effect texts of a skill effect id, in file order; null when it has none.
  const std::vector<const ResDef::SkillEffectFuncConfg*>* GetSkillEffectFuncConfig(uint32_t effectId) {
    return m_skillEffectFunc.Find(effectId);
  }

 private:
  ResDictionary<uint32_t, ResDef::SkillBaseConfg> m_skillBase;
  ResDictionary<uint32_t, ResDef::SubSkillConfg> m_subSkill;
  ResDictionaryList<uint32_t, ResDef::RandomSkillConfig> m_randomSkill;
  ResDictionary2<uint32_t, int32_t, ResDef::RandomSkillLibraryConfig> m_library;
  ResDictionaryList<uint32_t, ResDef::RandomSkillLibraryConfig> m_libraryById;
  ResDictionaryList<uint32_t, ResDef::SkillEffectFuncConfg> m_skillEffectFunc;
};

class MonsterCfgMgr : public Singleton<MonsterCfgMgr> {
 public:
  MonsterCfgMgr();

  const ResDef::MapItemCfg* GetMapItemCfg(uint32_t itemID) { return m_mapItem.Find(itemID); }
  const ResDef::MonsterCfg* GetMonsterCfg(uint32_t monsterID) { return m_monster.Find(monsterID); }

 private:
  ResDictionary<uint32_t, ResDef::MapItemCfg> m_mapItem;
  ResDictionary<uint32_t, ResDef::MonsterCfg> m_monster;
};

class ModelConfigMgr : public Singleton<ModelConfigMgr> {
 public:
  ModelConfigMgr();

  // Null for model id 0.
  const ResDef::ModelConfig* GetModelConfig(uint32_t modelID);
  const ResDef::SkeletonModelConfig* GetSkeletonModelCfg(uint32_t modelID) { return m_skeleton.Find(modelID); }
  uint32_t GetPlayerModelId(uint8_t bodyType, uint32_t clothId);
  const ResDef::WeaponClothModelConfig* GetWeaponModelConfig(uint32_t modelID) { return m_weapon.Find(modelID); }
  const ResDef::ActorEffectConfig* GetActorEffectCfg(uint32_t id) { return m_actorEffect.Find(id); }
  const ResDef::FaBaoEffectConfig* GetFabaoEffectCfg(uint32_t id) { return m_fabaoEffect.Find(id); }
  // The rows that fit the place (IsUI 0 in battle, 1 in windows); nothing when the id has no rows.
  std::optional<std::vector<const ResDef::FashionKindEffectConfig*>> GetFashionKindEffectCfg(uint32_t id,
                                                                                             bool isInBattle);
  const ResDef::ModelHorseConfig* GetHorseModelConfig(uint32_t actorID, uint32_t horseId);
  // Sets the animation controller at the path on the object; the actor is not used.
  static std::shared_ptr<const engine::AnimatorController> SetGoAnimator(
      const void* actor, engine::Node* go, const std::string& path, const BAsyncOper* oper, bool aysnLoadAnim,
      std::function<void(std::shared_ptr<const engine::AnimatorController>)> loadSuccess);

 private:
  ResDictionary<uint32_t, ResDef::ModelConfig> m_model;
  ResDictionary<uint64_t, ResDef::PlayerModelPairConfig> m_playerPair;
  ResDictionary<uint32_t, ResDef::WeaponClothModelConfig> m_weapon;
  ResDictionary<uint32_t, ResDef::ActorEffectConfig> m_actorEffect;
  ResDictionary<uint32_t, ResDef::FaBaoEffectConfig> m_fabaoEffect;
  ResDictionaryList<uint32_t, ResDef::FashionKindEffectConfig> m_fashionEffect;
  ResDictionary<uint32_t, ResDef::SkeletonModelConfig> m_skeleton;
  ResList<ResDef::ModelHorseConfig> m_horse;
};

class DamageNumCfgMgr : public Singleton<DamageNumCfgMgr> {
 public:
  DamageNumCfgMgr();
  std::span<const ResDef::BattleDamageNumConfig> GetDamageNumConfig() { return m_rows.RawList(); }
  const ResDef::BattleDamageNumConfig* GetDmgCfgByTypeID(uint32_t typeID) { return m_rows.Find(typeID); }

 private:
  ResDictionary<uint32_t, ResDef::BattleDamageNumConfig> m_rows;
};

// One buff with its visual and its attribute rows for stack counts 1, 2, 3 ...
struct BuffConfigClient {
  // The row of the highest collected stack count at most stackNum; the first row below them all.
  const ResDef::BuffAttrConfig* FindAttr(int32_t stackNum) const;

  const ResDef::BuffConfig* buffConfig = nullptr;
  const ResDef::BuffVisualConfig* visualConfig = nullptr;
  std::vector<const ResDef::BuffAttrConfig*> listAttrConfig;
};

// Every buff, built at once when the store is made.
class BuffConfigMgr : public Singleton<BuffConfigMgr> {
 public:
  BuffConfigMgr();
  const BuffConfigClient* GetBuffConfig(int32_t buffID) const;
  const ResDef::BuffVisualConfig* GetBuffVisualConfig(int32_t buffId) const;
  const ResDef::BuffAttrConfig* GetBuffAttrConfig(int32_t buffId, int32_t stackNum);

 private:
  ResList<ResDef::BuffConfig> m_buffs;
  ResDictionary<int32_t, ResDef::BuffVisualConfig> m_visuals;
  ResDictionary2<int32_t, int32_t, ResDef::BuffAttrConfig> m_attrs;
  std::map<int32_t, BuffConfigClient> m_clients;
};

// A hit-scale curve once looked for; a curve that did not load stays empty, so it is not looked for again.
struct WrapIHitScaleCurveData {
  std::shared_ptr<IHitScaleCurveData> m_curveData;
};

class HitScaleCurveMgr : public Singleton<HitScaleCurveMgr> {
 public:
  const WrapIHitScaleCurveData& LoadHitScaleCurveData(const std::string& path);
  IHitScaleCurveData* GerHitScaleCurveData(const std::string& path) {
    return LoadHitScaleCurveData(path).m_curveData.get();
  }

 private:
  std::map<std::string, WrapIHitScaleCurveData> m_cache;
};

}  // namespace LumoGame
