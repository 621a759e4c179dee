#pragma once

// The hero road as the server pushes it: its rules (push 7400: the listed levels with the value a pass earns and
// each level's cap, the daily cap, the fight-value figure of the tip) and the role's standing (push 7401: the
// switch, the value held, the value earned today and on each level). Both copies are never null.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/HeroRoad.h"

namespace LumoGame {

class XiaKeRoadDataMgr : public DataCenterModule<XiaKeRoadDataMgr> {
 public:
  void OnRoleLogout() override { ClearData(); }
  void ClearData();

  void UpdateXiaKeRoldData(const net::CSNotifyXiaKeRoadData& data);
  void UpdateXiaKeRoldCfgData(const net::CSNotifyXiaKeRoadValueConfig& data);

  const net::CSNotifyXiaKeRoadValueConfig& GetXiaKeChapterConfig() const { return m_xiaKeRoadCfg; }
  const net::CSNotifyXiaKeRoadData& GetXiaKeChapterData() const { return m_xiaKeRoadData; }
  // The value earned on a level, or null without an entry.
  const net::CSXiaKeValueDataEntry* GetXiaKeChapterDataEntry(uint32_t id) const;
  bool IsSetXiaKe() const { return m_xiaKeRoadData.IsXiaKe != 0; }

 private:
  net::CSNotifyXiaKeRoadData m_xiaKeRoadData;
  net::CSNotifyXiaKeRoadValueConfig m_xiaKeRoadCfg;
};

}  // namespace LumoGame
