#pragma once

// The season pass's privilege table: what owning the round's token switches on in other features, one row per
// privilege type. The pass levels and their awards are the server's (push 18204), not a table.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/XianDao.h"

namespace LumoGame {

class XiaKeXingCfgMgr : public Singleton<XiaKeXingCfgMgr> {
 public:
  XiaKeXingCfgMgr();

  const ResDef::XiaKeXingPrivilegeConfig* GetPrivilegeCfgByType(ResDef::PrivilegeType type);
  // Every row in file order.
  std::vector<const ResDef::XiaKeXingPrivilegeConfig*> GetAllPrivilegeCfgs();

 private:
  ResDictionary<uint32_t, ResDef::XiaKeXingPrivilegeConfig> m_privilegeConfig;
};

}  // namespace LumoGame
