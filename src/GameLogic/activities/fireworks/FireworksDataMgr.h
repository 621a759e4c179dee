#pragma once

// The fireworks lottery's state: the configuration the server pushes (stages, cells, collection tasks, offers),
// the server's and the player's totals of fireworks gained, the stages claimed, the tasks' progress and the rewards
// of the last draw. It answers every question behind the lottery's buttons and red points. A role's state is its
// own: logout clears it, the configuration too.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ActivityFireworks.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

enum class FireworksRewardState : int32_t { None = 0, HasGet = 1, NotGet = 2, NotReached = 3 };

class FireworksDataMgr : public BaseLogicSys<FireworksDataMgr> {
 public:
  static constexpr int32_t kActivityType = 17;
  // Fireworks a multi-draw takes before the configuration says otherwise.
  static constexpr uint32_t kDefaultMultiDraw = 5;

  void OnRoleLogout() override { *this = FireworksDataMgr(); }
  // Asks for the server's total once the role is in, while the lottery runs.
  void OnLoginData();
  static bool IsOpen();

  // ---- Updates, from the net manager ----
  void UpdateFireworksActCfg(const net::CSNotifyYanHuaActCfg& cfg);
  void UpdateTotalItemCnt(uint32_t count);
  void UpdatePlayerItemCnt(uint32_t count);
  void UpdatePlayerBootyRecord(const net::CSNotifyPlayerStageBootyRecord& record);
  void UpdateFireworksItemConData(const net::CSNotifyGetYanHuaItemCondition& condition);
  void UpdateBootyAward(const net::CSBootyAwardList& list);

  // ---- Questions ----
  int32_t GetHasFireworkdCnt() const;
  uint32_t GetSvrTotalItemCnt() const { return m_svrTotalItemCnt; }
  uint32_t GetPlayerItemCnt() const { return m_playerItemCnt; }
  const net::CSNotifyYanHuaActCfg* GetCsNotifyYanHuaActCfg() const { return m_cfg ? &*m_cfg : nullptr; }
  // The parameters, or null before the first configuration.
  const net::CSYanHuaActParamCfg* GetCsYanHuaActParamCfg() const { return m_cfg ? &m_cfg->YanHuaActParamCfg : nullptr; }
  uint32_t MultiDrawCount() const;
  std::vector<net::CSYanHuaActCellEntry> GetYanHuaCfgList() const;
  uint32_t StageCount() const { return m_cfg ? static_cast<uint32_t>(m_cfg->StageBootyCfgList.size()) : 0; }
  const net::CSYanHuaActStageBootyCfgEntry* GetActStageBootyCfgEntry(uint32_t stageIdx) const;
  FireworksRewardState GetStageRewardState(uint32_t stageIdx) const;
  bool CheckCanGetReward() const;
  bool CheckCanGetRewardByStage(uint32_t stageIdx) const;
  const net::CSYanHuaGetItemEntry* GetItemConditionEntry(uint32_t getType) const;
  uint32_t GetItemHasFinishCnt(uint32_t getType) const;
  FireworksRewardState GetItemRewardState(uint32_t getType, uint32_t needCnt) const;
  bool CheckCanGetItem() const;
  bool CheckCanChouJiang(bool multi) const;
  // The home icon's red point.
  bool CheckCanOperate() const;
  void SetFireworksIcon(engine::ui::Image& image) const;
  // The item id of the last reward of the last draw: the cell the draw stops on; -1 without a draw.
  int32_t GetAwardCellId() const;
  const net::CSBootyAwardList& AwardList() const { return m_awardList; }
  bool IsAwardUpdate() const { return m_isAwardUpdate; }
  void SetAwardState() { m_isAwardUpdate = true; }
  bool IsJumpAni() const { return m_isJumpAni; }
  void UpdateJumpAniState() { m_isJumpAni = !m_isJumpAni; }
  const std::vector<uint32_t>& RecordStageList() const { return m_recordStageList; }

 private:
  uint32_t m_svrTotalItemCnt = 0;
  uint32_t m_playerItemCnt = 0;
  std::vector<uint32_t> m_recordStageList;
  std::vector<net::CSYanHuaGetItemEntry> m_yanHuaGetItemEntries;
  std::optional<net::CSNotifyYanHuaActCfg> m_cfg;
  net::CSBootyAwardList m_awardList;
  bool m_isAwardUpdate = false;
  bool m_isJumpAni = false;
};

}  // namespace LumoGame
