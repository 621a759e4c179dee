#pragma once

// The last answer of each ranking board (its entries and the player's own entry), and the spending-activity
// reward bands with the spending-ranking rows built from them.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ActivityReturnDiamond.h"
#include "GameProto/net/Rank.h"

namespace LumoGame {

// One place of a spending ranking: the least spending that holds it, and the player holding it, if any.
struct CostRankData {
  int32_t rank = 0;
  int32_t lowCost = 0;
  std::optional<net::CSPlayerRankData> playerData;
};

class PlayerRankDataMgr : public BaseLogicSys<PlayerRankDataMgr> {
 public:
  using RankList = std::vector<net::CSPlayerRankData>;
  using RankListPtr = std::shared_ptr<RankList>;

  // A server band may span any number of places; the rows built from bands stop here, far above any board's
  // MaxRecord.
  static constexpr size_t kMaxCostRows = 10000;

  std::string SystemName() const override { return "PlayerRankDataMgr"; }
  void OnRoleLogout() override { ClearALLRank(); }

  void UpdateRankInfo(const net::CSGetPlayerRankRes& answer);
  void UpdataSelfInfo(const net::CSSelfInfo& self, int32_t rankTypeId);
  void UpdatePlayerRankInfo(const net::CSGetPlayerRankRes& answer);

  // The stored own entry of the board, or null.
  const net::CSSelfInfo* GetCurTypeSelfInfo(int32_t rankTypeId) const;
  // The stored list cut to the board's MaxShow; a new empty list when none is stored.
  RankListPtr GetCurTypeRankList(int32_t rankTypeId);

  void RequestXiangYangData(int32_t count);
  void RequestMiJingData();

  void HandConsumeRankActCfg(const net::CSNotifyConsumeRankActCfg& push);
  void HandCrossSvrConsumeRankActCfg(const net::CSNotifyAllSvrConsumeRankActCfg& push);

  // The own-server lists for 111, the all-server ones for any other type.
  const std::vector<net::CSConsumeRankActBootyEntry>& GetConsumeRankAwardLis(int32_t rankType) const;
  const std::vector<CostRankData>& GetPlayerCostRankList(int32_t rankType) const;
  std::optional<CostRankData> GetPlayerCostRankDataByRank(int32_t rankType, int32_t rank) const;
  void AddRankData(int32_t rankType, int32_t fromRank, int32_t toRank, int32_t cost);
  void UpdateCostRankData(int32_t rankType);

  void ClearALLRank();
  bool ConsumeRankRedpoint() const { return m_consumeRankRedpoint; }

 private:
  std::vector<CostRankData>& CostRows(int32_t rankType);
  void FillCostRows(int32_t rankType, std::vector<CostRankData>& rows);

  std::map<int32_t, net::CSSelfInfo> m_selfInfoDic;
  std::map<int32_t, RankListPtr> m_playerRankDic;
  std::map<int32_t, std::vector<std::vector<net::CSMultiPlayerRankData>>> m_multiplayerRankDic;
  std::vector<net::CSConsumeRankActBootyEntry> m_consumeRankAwards;
  std::vector<net::CSConsumeRankActBootyEntry> m_crossSvrConsumeRankAwards;
  std::vector<CostRankData> m_costRankDatas;
  std::vector<CostRankData> m_crossSvrCostRankDatas;
  bool m_consumeRankRedpoint = true;
};

}  // namespace LumoGame
