#pragma once

// The role's meridians as the server's pushes last told them: each meridian's level, extra level and experience,
// the meridian energy held and the meridian score with its title.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Meridian.h"

namespace ResDef {
struct JingMaiChengHaoConfig;
}

namespace LumoGame {

class JingMaiSys : public BaseLogicSys<JingMaiSys> {
 public:
  std::string SystemName() const override { return "JingMaiSys"; }
  void OnRoleLogout() override;

  uint32_t CurMaiLuo = 0;
  uint32_t CurJingMaiScore = 0;

  void HandJingMaiData(const net::CSNotifyJingMaiData& push);
  void HandNotifyMaiLuo(const net::CSNotifyMaiLuo& push);
  const net::CSJingMaiEntry* GetJingMaiById(uint32_t id) const;
  // The meridian of the highest id held; meridian 1 at level 1 while none is held.
  net::CSJingMaiEntry GetCurJingMai() const;
  // The held meridians by ascending id; the default entry alone while none is held.
  std::vector<net::CSJingMaiEntry> GetJingMaiList() const;
  const ResDef::JingMaiChengHaoConfig* GetCurChengHao() const;

  static net::CSJingMaiEntry DefaultEntry() { return {.JingMaiID = 1, .JingMaiLv = 1}; }

 private:
  std::map<uint32_t, net::CSJingMaiEntry> m_jingmaiDic;
};

}  // namespace LumoGame
