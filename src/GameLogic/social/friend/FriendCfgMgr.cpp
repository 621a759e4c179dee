/*
 * Caches the outcome of one read, so a missing row is not looked up again and the zeroed static
 * row answers instead.
 */
#include "GameLogic/social/friend/FriendCfgMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

const ResDef::FriendConfig& FriendCfgMgr::Row() {
  static const ResDef::FriendConfig kNone{};
  if (!m_read) {
    m_friendConfig = ResBinUtil::ReadOneConfig<ResDef::FriendConfig>();
    m_read = true;
  }
  return m_friendConfig ? *m_friendConfig : kNone;
}

}  // namespace LumoGame
