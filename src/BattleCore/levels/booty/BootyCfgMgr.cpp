/*
 * Groups the drop rows by booty id, cast to the signed key type.
 */
#include "BattleCore/levels/booty/BootyCfgMgr.h"

namespace BattleCore {

BootyCfgMgr::BootyCfgMgr() {
  m_dictBootyConfig.Init([](const BootyConfig& row) { return static_cast<int32_t>(row.BootyID); });
}

}  // namespace BattleCore
