/*
 * Three shared managers answer lookups in the growth tables by id, or by id and level. The
 * returned pointers refer to rows the tables hold and may be null, so callers test them and must
 * not free them. Pairs are matched exactly: a level without its own row gives nothing, not the
 * nearest one. The row lookups are not const, as a dictionary may load its table while answering.
 */
#pragma once

// The growth tables that turn a player's spirits, ShenJi machines, equipment and costumes into battle models,
// skills and buffs. Each manager is created on first use; its tables load on first lookup.

#include <cstdint>
#include <unordered_map>

#include "BattleCore/kernel/FMemPool.h"
#include "BattleCore/kernel/ResBinUtil.h"
#include "FixedMath/FP.h"
#include "GameProto/battle/Growth.h"
#include "GameProto/battle/TongRen.h"

namespace BattleCore {

// Both halves of a packed key must be passed in the order used by the constructor's key functions,
// or the lookup misses.
class SpiritConfigMgr : public FSingleton<SpiritConfigMgr> {
 public:
  SpiritConfigMgr();

  const SpiritUpStarLvConfig* GetSpiritUpStarLvConfig(uint32_t spiritID, uint32_t starLv) {
    return m_spiritUpStarLvCfgDic.TryGetValue(ResBinUtil::Make64Key(spiritID, starLv));
  }
  const SpiritSkillLvUpConfig* GetSpiritSkillLvUpConfig(uint32_t skillID, uint32_t skillLv) {
    return m_spiritSkillLvUpCfgDic.TryGetValue(ResBinUtil::Make64Key(skillID, skillLv));
  }
  const SpiritSkillEffectConfig* GetSpiritSkillEffectConfig(int32_t effectID) {
    return m_spiritSkillEffectCfgDic.TryGetValue(effectID);
  }

 private:
  ResDictionary<uint64_t, SpiritUpStarLvConfig> m_spiritUpStarLvCfgDic;
  ResDictionary<uint64_t, SpiritSkillLvUpConfig> m_spiritSkillLvUpCfgDic;
  ResDictionary<int32_t, SpiritSkillEffectConfig> m_spiritSkillEffectCfgDic;
};

// The values are the row ids of the ShenJi parameter table, so renumbering one makes GetFloatParam
// read another row.
enum class ShenJiFuncID : uint32_t {
  SHENJI_FUNC_NO_REFIT_QUALITY = 1,
  SHENJI_FUNC_UI_MODEL_SCALE = 2,
  SHENJI_FUNC_UI_MODEL_X_OFFSET = 3,
  SHENJI_FUNC_UI_MODEL_Y_OFFSET = 4,
  SHENJI_FUNC_ACTIVE_UI_MODEL_SCALE = 5,
  SHENJI_FUNC_ACTIVE_UI_MODEL_X_OFFSET = 6,
  SHENJI_FUNC_ACTIVE_UI_MODEL_Y_OFFSET = 7,
  SHENJI_FUNC_CREATE_EFFECT_X_OFFSET = 8,
  SHENJI_FUNC_CREATE_EFFECT_Y_OFFSET = 9,
  SHENJI_FUNC_DESTROY_EFFECT_X_OFFSET = 10,
  SHENJI_FUNC_DESTROY_EFFECT_Y_OFFSET = 11,
  SHENJI_FUNC_CREATE_POS_X_OFFSET = 12,
  SHENJI_FUNC_CREATE_POS_Y_OFFSET = 13,
  SHENJI_FUNC_CREATE_CD = 14,
  SHENJI_FUNC_HP_LENGTH = 15,
};

// Machines and refits are looked up by separate ids, and each kind has its own star table.
class ShenJiCfgMgr : public FSingleton<ShenJiCfgMgr> {
 public:
  ShenJiCfgMgr();

  const ShenJiBaseConfig* GetBaseCfg(uint32_t shenJiId) { return m_dictBaseCfg.TryGetValue(shenJiId); }
  const ShenJiRefitConfig* GetRefitCfg(uint32_t refitId) { return m_dictRefitCfg.TryGetValue(refitId); }
  // The stage is stored in 8 bits, so a stage above 255 never matches.
  const ShenJiUpStarConfig* GetUpStarCfg(uint32_t shenJiId, uint32_t star) {
    // Without the test the cast would wrap: star 256 would become 0 and could find a row of star
    // 0.
    return star > 0xFF ? nullptr : m_dictUpStarCfg.TryGetValue(shenJiId, static_cast<uint8_t>(star));
  }
  // The inner key is 32 bits wide here, so the star needs no range test.
  const ShenJiRefitUpStarConfig* GetRefitUpStarCfg(uint32_t refitId, uint32_t star) {
    return m_dictRefitUpStarCfg.TryGetValue(refitId, star);
  }
  // 0 when absent.
  FP GetFloatParam(ShenJiFuncID paramID) const;

 private:
  ResDictionary<uint32_t, ShenJiBaseConfig> m_dictBaseCfg;
  ResDictionary<uint32_t, ShenJiRefitConfig> m_dictRefitCfg;
  // The 8-bit inner key is what makes the range test in GetUpStarCfg necessary.
  ResDictionary2<uint32_t, uint8_t, ShenJiUpStarConfig> m_dictUpStarCfg;
  ResDictionary2<uint32_t, uint32_t, ShenJiRefitUpStarConfig> m_dictRefitUpStarCfg;
  std::unordered_map<uint32_t, FP> m_dictVal;
};

class ItemConfigMgr : public FSingleton<ItemConfigMgr> {
 public:
  ItemConfigMgr();

  // The item ids of drop rows are signed; the table is keyed by the same bits.
  const GoodsConfig* GetGoodsConfig(int32_t itemID) {
    // An id of -1 is looked up as 4294967295.
    return m_dictGoodsCfg.TryGetValue(static_cast<uint32_t>(itemID));
  }
  const EquipConfig* GetEquipCfg(uint32_t equipID) { return m_dictEquipCfg.TryGetValue(equipID); }
  // Takes a model id, not an item id.
  const WeaponSkillConfig* GetWeaponConfig(uint32_t modelId) { return m_dictWeaponCfg.TryGetValue(modelId); }
  const FashionUpQualityConfig* GetFashionUpQualityConfig(uint32_t fashionId, uint32_t fashionStar) {
    return m_dictFashionUpQualityCfg.TryGetValue(ResBinUtil::Make64Key(fashionId, fashionStar));
  }

 private:
  ResDictionary<uint32_t, EquipConfig> m_dictEquipCfg;
  ResDictionary<uint32_t, GoodsConfig> m_dictGoodsCfg;
  ResDictionary<uint32_t, WeaponSkillConfig> m_dictWeaponCfg;
  ResDictionary<uint64_t, FashionUpQualityConfig> m_dictFashionUpQualityCfg;
};

}  // namespace BattleCore
