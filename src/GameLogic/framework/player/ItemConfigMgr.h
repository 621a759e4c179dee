#pragma once

// The one reader of the item tables: goods, equipment, costumes, currencies, gems, suits, stars, prefixes and
// reforging. Every table loads on its first lookup and lives for the process.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Currency.h"
#include "GameLogic/framework/tables/Equip.h"
#include "GameLogic/framework/tables/Fashion.h"
#include "GameLogic/framework/tables/Goods.h"
#include "GameLogic/framework/tables/MartialArt.h"
#include "GameLogic/framework/tables/Monster.h"
#include "GameLogic/framework/tables/PlayerLevel.h"
#include "GameLogic/framework/tables/Shop.h"
#include "GameLogic/framework/tables/XianDao.h"

namespace LumoGame {

class ItemConfigMgr : public Singleton<ItemConfigMgr> {
 public:
  ItemConfigMgr();

  const ResDef::EquipConfig* GetEquipCfg(uint32_t equipId) { return m_dictEquipCfg.Find(equipId); }
  const ResDef::RoleWeaponAnimPathConfig* GetWeaponConfig(uint32_t roleModelId, uint32_t weaponType);
  const ResDef::GoodsConfig* GetGoodsConfig(int32_t itemId) { return m_dictGoodsConfig.Find(itemId); }
  const ResDef::GetGoodsWayConfig* GetGetGoodsWayConfig(uint32_t wayId) { return m_dictGetGoodsWayConfig.Find(wayId); }
  const ResDef::FashionConfig* GetFashionConfig(uint32_t fashionId) { return m_dictFashionCfg.Find(fashionId); }
  const ResDef::FashionYuanfenConfig* GetFashionYuanfenConfig(uint32_t yuanfenId, uint8_t level) {
    return m_dictFashionYuanFenCfg.Find(yuanfenId, level);
  }
  const ResDef::FashionUpQualityConfig* GetFashionUpQualityConfig(uint32_t fashionId, uint32_t star);
  const ResDef::CurrencyTypeConfig* GetCurrencyTypeCfg(uint32_t type) { return m_dicCurrencyTypeCfg.Find(type); }
  const ResDef::EquipPrefixParamConfig* GetEquipPrefixParamCfg(uint32_t quality, uint32_t prefix);
  const ResDef::EquipUpLevelConfig* GetEquipUpLevelCfg(uint32_t type, uint32_t level);
  const ResDef::EquipReforgeConfig* GetEquipReforgeCfg(uint32_t pinJie, uint32_t quality, uint32_t prefix);
  const ResDef::EquipBootyConfig* GetEquipBootyCfg(uint32_t bootyId) { return m_dictEquipBootyCfg.Find(bootyId); }
  const ResDef::StoneConfig* GetStoneCfg(uint32_t stoneId) { return m_dictStoneCfg.Find(stoneId); }
  const ResDef::EquipSuitConfig* GetEquipSuitCfg(uint32_t suitId) { return m_dictEquipSuitCfg.Find(suitId); }
  const ResDef::EquipQualitySuitConfig* GetEquipQualitySuitCfg(uint32_t pinJie, uint32_t quality);
  const ResDef::ItemComposeConfig* GetItemComposCfg(uint32_t itemId) { return m_dictItemComposeCfg.Find(itemId); }
  const ResDef::EquipUpStarLvConfig* GetEquipUpStarLvConfig(uint32_t position, uint32_t starLv);
  const ResDef::EquipMaxUpLevelConfig* GetEquipMaxUpLevelConfig(uint32_t pinJie, uint32_t quality = 1);
  const ResDef::ZhaoShiAttrConfig* GetZhaoShiAttrConfig(int32_t id) { return m_dictZhaoShiAttrCfg.Find(id); }
  const ResDef::FashionRangeConfig* GetFashionRangeCfg(uint32_t id) { return m_fashionRangeCfgDic.Find(id); }
  const ResDef::FashionShowConfig* GetFashionShowConfig(uint32_t id) { return m_fashionShowConfigCfgDic.Find(id); }
  const ResDef::WeaponSkillConfig* GetWeaponSkillConfig(uint32_t weaponModelId) {
    return m_weaponSkillConfigCfgDic.Find(weaponModelId);
  }

  auto GetDicEquiCfg() { return m_dictEquipCfg.Data(); }
  auto GetDicFashionCfg() { return m_dictFashionCfg.Data(); }
  auto GetStoneConfigDict() { return m_dictStoneCfg.Data(); }
  auto GetDictEquipStarLvConfig() { return m_dictEquipUpStarLvCfg.Data(); }
  // Every goods row in file order.
  std::vector<const ResDef::GoodsConfig*> GetAllGoosdCfg();

  // The non-zero way ids of the item's goods row; empty without a row.
  std::vector<uint32_t> GetGoodsWayIdList(int32_t itemId);
  // The first goods row, in file order, that activates the costume; 0 when none does.
  uint32_t GetFashionItemID(uint32_t fashionId);

  // Suit rows sit at wake-up stages of four stars: the lookup rounds up, the minimum form rounds down.
  const ResDef::EquipStarLvSuitConfig* GetEquipStarLvSuitConfig(uint32_t starLv);
  const ResDef::EquipStarLvSuitConfig* GetEquipMinStarLvSuitConfig(uint32_t starLv);
  // Kind 0: the smallest suit star level; 1: the largest; anything else INT32_MIN.
  int32_t GetEquipStarLvSuitCfgTypeLv(int32_t kind);
  const std::vector<int32_t>& GetEquipStarLvList();

  // Fate sets whose rows name the costume and are shown, in order of their first such row.
  std::vector<uint32_t> GetContainFashionYuanFenList(uint32_t fashionId);
  // Every bond id of the bond table, in order of its first row.
  std::vector<uint32_t> GetYuanFenIDList();
  // A hidden set is shown once one of its costumes is active for the player.
  bool CheckFashionYuanFenDisplay(const ResDef::FashionYuanfenConfig& row);

  static bool CheckFashionIsRange(uint32_t fashionType) { return fashionType >= 101 && fashionType <= 106; }
  static uint32_t GetEquipRangeFashionType(uint32_t fashionType) {
    return CheckFashionIsRange(fashionType) ? fashionType - 100 : 0;
  }

  uint32_t GetItemIdByCurrencyType(uint32_t currencyType);
  uint32_t GetItemIdByBootyItemType(uint32_t bootyType);
  bool HasConnectionFashion(uint32_t fashionId);

 private:
  ResDictionary<uint32_t, ResDef::EquipConfig> m_dictEquipCfg;
  ResDictionary<uint64_t, ResDef::RoleWeaponAnimPathConfig> m_dictWeaponCfg;
  ResDictionary<int32_t, ResDef::GoodsConfig> m_dictGoodsConfig;
  ResDictionary<uint32_t, ResDef::GetGoodsWayConfig> m_dictGetGoodsWayConfig;
  ResDictionary<uint32_t, ResDef::FashionConfig> m_dictFashionCfg;
  ResDictionary2<uint32_t, uint8_t, ResDef::FashionYuanfenConfig> m_dictFashionYuanFenCfg;
  ResDictionary<uint64_t, ResDef::FashionUpQualityConfig> m_dictFashionUpQualityCfg;
  ResDictionary<uint64_t, ResDef::MoneyExchangeConfig> m_dicMoneyExchangeCfg;
  ResDictionary<uint32_t, ResDef::CurrencyTypeConfig> m_dicCurrencyTypeCfg;
  ResDictionary<uint64_t, ResDef::ExtraAttrCfg> m_dictExtraAttrCfg;
  ResDictionary<uint64_t, ResDef::EquipPrefixParamConfig> m_dictEquipPrefixParamCfg;
  ResDictionary<uint64_t, ResDef::EquipUpLevelConfig> m_dictEquipUpLevelCfg;
  ResDictionary<std::string, ResDef::EquipReforgeConfig> m_dictEquipReforgeCfg;
  ResDictionary<uint32_t, ResDef::EquipBootyConfig> m_dictEquipBootyCfg;
  ResDictionary<uint32_t, ResDef::StoneConfig> m_dictStoneCfg;
  ResDictionary<uint32_t, ResDef::EquipSuitConfig> m_dictEquipSuitCfg;
  ResDictionary<uint64_t, ResDef::EquipQualitySuitConfig> m_dictEquipQualitySuitCfg;
  ResDictionary<uint32_t, ResDef::ItemComposeConfig> m_dictItemComposeCfg;
  ResDictionary<uint64_t, ResDef::EquipLvFixAttrConfig> m_dicEquipLvFixAttrCfg;
  ResDictionary<uint32_t, ResDef::EquipStarLvSuitConfig> m_dictEquipStarLvSuitCfg;
  ResDictionary<uint64_t, ResDef::EquipUpStarLvConfig> m_dictEquipUpStarLvCfg;
  ResDictionary<uint64_t, ResDef::EquipMaxUpLevelConfig> m_dicEquipMaxUpLvCfg;
  ResDictionary<int32_t, ResDef::ZhaoShiAttrConfig> m_dictZhaoShiAttrCfg;
  ResDictionary<uint32_t, ResDef::FashionRangeConfig> m_fashionRangeCfgDic;
  ResDictionary<uint32_t, ResDef::FashionShowConfig> m_fashionShowConfigCfgDic;
  ResDictionary<uint32_t, ResDef::WeaponSkillConfig> m_weaponSkillConfigCfgDic;

  std::unordered_map<uint32_t, uint32_t> m_dicBootyTypeToItemId;
  std::vector<int32_t> m_equipStarLvList;
};

}  // namespace LumoGame
