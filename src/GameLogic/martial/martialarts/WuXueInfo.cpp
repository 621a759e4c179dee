/*
 * Joins an art's player state, such as level and active flag, with its table rows. UpdateInfo is
 * the single way in here: it copies the state and then looks up the base and level rows for the
 * new id and level.
 */
#include "GameLogic/martial/martialarts/WuXueInfo.h"

#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"

namespace LumoGame {

void WuXueBaseConfigData::UpdateData(uint32_t wuXueId) {
  m_config = WuXueConfigMgr::Instance().GetWuXueConfigByWuXueID(wuXueId);
  // Cleared before the null check, so an unknown art doesn't keep the previous one's list.
  m_collectSkillList.clear();
  if (m_config == nullptr) return;
  for (int32_t id : m_config->CollectWuXue) {
    if (id > 0) m_collectSkillList.push_back(static_cast<uint32_t>(id));
  }
}

void WuXueLevelUpConfigData::UpdateData(uint32_t wuxueLevelUpId, uint32_t level) {
  m_config = WuXueConfigMgr::Instance().GetWuXueLevelUpConfigByIdAndLv(wuxueLevelUpId, level);
}

// The requirement stands in the row of the next level, so at level 3 row 4 is read. A result of -1
// means there is no next row.
int32_t WuXueLevelUpConfigData::NeedRoleLevel() const {
  auto& config = WuXueConfigMgr::Instance();
  const ResDef::WuXueLevelUpConfig* next =
      m_config != nullptr ? config.GetWuXueLevelUpConfigByIdAndLv(static_cast<uint32_t>(m_config->ID),
                                                                  static_cast<uint32_t>(m_config->Level + 1))
                          : config.GetWuXueLevelUpConfigByIdAndLv(0, 1);
  return next != nullptr ? next->NeedRoleLevel : -1;
}

std::shared_ptr<WuXueInfo> WuXueInfo::Create(uint32_t wuxueId) {
  auto info = std::make_shared<WuXueInfo>();
  info->UpdateInfo({.m_wuxueId = wuxueId, .m_wuxueLevel = 1});
  return info;
}

void WuXueInfo::UpdateInfo(const WuxueInfoParam& param) {
  m_wuxueId = param.m_wuxueId;
  m_wuxueLevel = param.m_wuxueLevel;
  m_isActive = param.m_isActive;
  m_wuXueInstallPos = param.m_wuXueInstallPos;
  // Created once and refilled later. The word "class" is needed because a method of the same name
  // hides the type here.
  if (!m_baseConfigData) m_baseConfigData = std::make_unique<class WuXueBaseConfigData>();
  if (!m_levelUpConfigData) m_levelUpConfigData = std::make_unique<class WuXueLevelUpConfigData>();
  m_baseConfigData->UpdateData(m_wuxueId);
  m_levelUpConfigData->UpdateData(m_wuxueId, m_wuxueLevel);
}

}  // namespace LumoGame
