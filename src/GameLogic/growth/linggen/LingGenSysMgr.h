#pragma once

// The spirit root: the spirit pool's level, its five-element levels and the spirit energy, as the server pushes
// them. The pool level is the owner level of the spirit-root souls; the client sends no spirit-root request.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/SpiritRoot.h"

namespace LumoGame {

class LingGenSysMgr : public BaseLogicSys<LingGenSysMgr> {
 public:
  void OnRoleLogout() override;

  void HandLingChiData(const net::CSNotifyPlayerLingChiData& data);
  void HandLingQiCount(const net::CSNotifyPlayerLingQiData& data);
  int32_t GetLingChiLevel() const { return m_lingChiLevel; }
  uint32_t LingQiCount() const { return m_lingQiCount; }
  int32_t GetLingQiTime() const { return m_getLingQiTime; }
  const std::vector<net::CSLingChiFiveEleEntry>& ChiFiveEleEntries() const { return m_chiFiveEleEntries; }

 private:
  int32_t m_lingChiLevel = 0;
  std::vector<net::CSLingChiFiveEleEntry> m_chiFiveEleEntries;
  uint32_t m_lingQiCount = 0;
  int32_t m_getLingQiTime = 0;
};

class LingGenNetMgr : public DataCenterModule<LingGenNetMgr>, public NetMgrBase {
 public:
  void Init() override;

 private:
  void NotifyPlayerLingChiData(const net::CSNotifyPlayerLingChiData& push);
  void NotifyPlayerLingQiData(const net::CSNotifyPlayerLingQiData& push);
};

}  // namespace LumoGame
