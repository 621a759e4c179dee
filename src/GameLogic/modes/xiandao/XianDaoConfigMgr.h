#pragma once

// The rotating levels' tables: the skill shop of each level's stage, the goods of the shop's random skills, the
// mode's parameters and the rotations, each read on first use.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/XianDao.h"

namespace LumoGame {

// The parameters of the mode that the client reads.
enum class XianDaoParam : uint32_t {
  DailyChallenges = 1,
  DailyPurchases = 2,
  PurchaseCurrency = 3,
  PurchasePrice = 4,
  OreItem = 6,
};

class XianDaoConfigMgr : public Singleton<XianDaoConfigMgr> {
 public:
  XianDaoConfigMgr();

  const ResDef::XianDaoShopConfig* GetXianDaoShopConfig(uint32_t levelID, uint32_t stageID);
  // The first goods row of the library id, in file order, whose SkillLv is `level`.
  const ResDef::XianDaoSkillGoodsConfig* GetXianDaoSkillGoodsConfigs(uint32_t id, uint32_t level);
  const ResDef::XianDaoParamConfig* GetParamConfig(uint32_t funcID);
  const ResDef::XianDaoParamConfig* GetParamConfig(XianDaoParam param) {
    return GetParamConfig(static_cast<uint32_t>(param));
  }
  const ResDef::XianDaoLevelRotateConfig* GetXianDaoLevelRotateConfig(uint32_t rotateID);

 private:
  ResDictionary2<uint32_t, uint32_t, ResDef::XianDaoShopConfig> m_shopConfig;
  ResDictionaryList<uint32_t, ResDef::XianDaoSkillGoodsConfig> m_skillGoodsConfig;
  ResDictionary<uint32_t, ResDef::XianDaoParamConfig> m_paramConfig;
  ResDictionary<uint32_t, ResDef::XianDaoLevelRotateConfig> m_rotateConfig;
};

}  // namespace LumoGame
