#pragma once

// The money tree: the tiers the server pushes, the role's place in them and its charge so far, and the latest
// wins. It answers the home button's red point; the skip choice is the player's and outlives a logout.

#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ActivityLuckyBag.h"

namespace LumoGame {

class ZhaoCaiActDataMgr : public BaseLogicSys<ZhaoCaiActDataMgr> {
 public:
  void OnRoleLogout() override;

  void HandleZhaoCaiData(const net::CSNotifyZhaoCaiActData& data);
  void HandleZhaoCaiActRecord(const net::CSNotifyZhaoCaiActRecords& records);
  void HandZhaoCaiActCfg(const net::CSNotifyZhaoCaiActCfg& cfg);

  const net::CSNotifyZhaoCaiActData* CurActData() const { return m_curActData ? &*m_curActData : nullptr; }
  const std::vector<net::CSZhaoCaiActRecordEntry>& CurActRecordList() const { return m_curActRecordList; }
  const net::CSNotifyZhaoCaiActCfg* CurActCfg() const { return m_curActCfg ? &*m_curActCfg : nullptr; }
  // The tier the windows show: the next one, or the last once every tier is done; -1 without a state.
  int32_t CurDangWeiIndex() const;
  const net::CSZhaoCaiActDangWeiCfg* CurDangWei() const;

  bool IsSkipAnim() const { return m_isSkipAnim; }
  void SetIsSkipAnim(bool value) { m_isSkipAnim = value; }

  bool IsNeedRedPoint() const;

 private:
  std::optional<net::CSNotifyZhaoCaiActData> m_curActData;
  std::vector<net::CSZhaoCaiActRecordEntry> m_curActRecordList;
  std::optional<net::CSNotifyZhaoCaiActCfg> m_curActCfg;
  bool m_isSkipAnim = false;
};

}  // namespace LumoGame
