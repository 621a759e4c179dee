/*
 * Keys the privilege rows by their type for single lookups and hands out the whole table as
 * pointers to its rows.
 */
#include "GameLogic/commerce/xiakexing/XiaKeXingCfgMgr.h"

namespace LumoGame {

XiaKeXingCfgMgr::XiaKeXingCfgMgr() {
  m_privilegeConfig.Init([](const ResDef::XiaKeXingPrivilegeConfig& row) { return static_cast<uint32_t>(row.Type); });
}

const ResDef::XiaKeXingPrivilegeConfig* XiaKeXingCfgMgr::GetPrivilegeCfgByType(ResDef::PrivilegeType type) {
  return m_privilegeConfig.Find(static_cast<uint32_t>(type));
}

std::vector<const ResDef::XiaKeXingPrivilegeConfig*> XiaKeXingCfgMgr::GetAllPrivilegeCfgs() {
  std::vector<const ResDef::XiaKeXingPrivilegeConfig*> rows;
  // Called for its effect, not its result, before the raw list is read.
  m_privilegeConfig.Data();
  for (const ResDef::XiaKeXingPrivilegeConfig& row : m_privilegeConfig.RawList()) rows.push_back(&row);
  return rows;
}

}  // namespace LumoGame
