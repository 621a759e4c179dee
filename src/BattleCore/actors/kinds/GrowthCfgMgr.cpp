/*
 * Tells each growth table how to derive its key from a row, and serves the ShenJi number
 * parameters. Tables with one row per id and level either pack both into a 64-bit key or use a
 * two-level dictionary; the lookups in the header must build their keys the same way.
 */
#include "BattleCore/actors/kinds/GrowthCfgMgr.h"

namespace BattleCore {

SpiritConfigMgr::SpiritConfigMgr() {
  m_spiritUpStarLvCfgDic.Init(
      [](const SpiritUpStarLvConfig& row) { return ResBinUtil::Make64Key(row.SpiritID, row.StarLv); });
  m_spiritSkillLvUpCfgDic.Init(
      [](const SpiritSkillLvUpConfig& row) { return ResBinUtil::Make64Key(row.SkillID, row.SkillLv); });
  m_spiritSkillEffectCfgDic.Init([](const SpiritSkillEffectConfig& row) { return row.EffectID; });
}

ShenJiCfgMgr::ShenJiCfgMgr() {
  m_dictBaseCfg.Init([](const ShenJiBaseConfig& row) { return row.ShenJiID; });
  m_dictRefitCfg.Init([](const ShenJiRefitConfig& row) { return row.RefitID; });
  // The outer key is the machine and the inner one its star, so star 3 of one machine cannot be
  // taken for star 3 of another.
  m_dictUpStarCfg.Init([](const ShenJiUpStarConfig& row) { return row.ShenJiID; },
                       [](const ShenJiUpStarConfig& row) { return row.Star; });
  m_dictRefitUpStarCfg.Init([](const ShenJiRefitUpStarConfig& row) { return row.RefitID; },
                            [](const ShenJiRefitUpStarConfig& row) { return row.RefitStar; });
  // The numbers are copied here, at construction; a later row with the same id overwrites an
  // earlier one.
  if (auto rows = ResBinUtil::ReadResBin<ShenJiFuncConfig>())
    for (const auto& row : *rows) m_dictVal[row.FuncID] = row.Param;
}

FP ShenJiCfgMgr::GetFloatParam(ShenJiFuncID paramID) const {
  auto it = m_dictVal.find(static_cast<uint32_t>(paramID));
  return it == m_dictVal.end() ? FP::Zero : it->second;
}

ItemConfigMgr::ItemConfigMgr() {
  m_dictEquipCfg.Init([](const EquipConfig& row) { return row.ItemID; });
  m_dictGoodsCfg.Init([](const GoodsConfig& row) { return row.ItemID; });
  // Keyed by model, unlike the two item tables above.
  m_dictWeaponCfg.Init([](const WeaponSkillConfig& row) { return row.ModelID; });
  m_dictFashionUpQualityCfg.Init(
      [](const FashionUpQualityConfig& row) { return ResBinUtil::Make64Key(row.FashionID, row.FashionStar); });
}

}  // namespace BattleCore
