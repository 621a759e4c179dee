/*
 * Keeps the latest answer for each rank type, as the viewer's own entry and a list of players, and
 * tells the interested windows when they change. For the two spending boards it also builds one
 * row per rank from the award bands and seats the listed players on those rows. UpdateRankInfo is
 * the main path: it stores the answer first, rebuilds the spending rows from what is stored, and
 * sends the events last. Two other requests handle their answers in their own callbacks, without
 * rebuilding those rows.
 */
#include "GameLogic/social/rank/PlayerRankDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/IXiangYangUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"
#include "GameLogic/modes/endless/XiangYangTopTreeData.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/rank/RankConfigMgr.h"
#include "ZavProtoBase/PbBuf.h"

namespace LumoGame {

namespace {

// The ids are kept as int32_t because RankTypeID and the dictionary keys are plain numbers.
constexpr int32_t kSelfSvrConsume = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_CONSUME_ACT);
constexpr int32_t kCrossSvrConsume = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_CROSS_SVR_CONSUME_ACT);
constexpr int32_t kWuGuan = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN);
constexpr int32_t kXiangYang = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUJING);
constexpr int32_t kMiJing = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_MIJING);

// The entry's ranked value; an entry that carries none counts as 0.
int32_t RankedValue(const net::CSPlayerRankData& entry) { return AtOrEmpty(entry.SpecParam, 0); }

}  // namespace

// The order matters: UpdateCostRankData reads both the own entry and the player list, so they are
// stored first, and listeners are told only when the rows are ready. Both spending boards are
// rebuilt whatever type the answer has.
void PlayerRankDataMgr::UpdateRankInfo(const net::CSGetPlayerRankRes& answer) {
  UpdataSelfInfo(answer.SelfData, answer.RankTypeID);
  UpdatePlayerRankInfo(answer);
  UpdateCostRankData(kSelfSvrConsume);
  UpdateCostRankData(kCrossSvrConsume);
  if (auto* rankUi = GameEvent::Get<IPlayerRankUI>()) rankUi->OnPlayerRankChanged();
  if (auto* xiangYang = GameEvent::Get<IXiangYangUI>()) xiangYang->OnPlayerRankChanged();
  if (answer.RankTypeID == kWuGuan) WuGuanNetMgr::Instance().WuGuanGetMatchListReq();
  if (auto* rankUi = GameEvent::Get<IPlayerRankUI>())
    rankUi->OnPlayerRankChangedByType(static_cast<net::CSRankIDCommonList>(answer.RankTypeID));
}

void PlayerRankDataMgr::UpdataSelfInfo(const net::CSSelfInfo& self, int32_t rankTypeId) {
  m_selfInfoDic[rankTypeId] = self;
}

void PlayerRankDataMgr::UpdatePlayerRankInfo(const net::CSGetPlayerRankRes& answer) {
  // Indexing adds an empty pointer for a type seen for the first time, and the reference lets the
  // new list be put straight into the dictionary.
  RankListPtr& list = m_playerRankDic[answer.RankTypeID];
  // The same list object is refilled, so that its holders see the new entries.
  if (!list) list = std::make_shared<RankList>();
  list->assign(answer.RankList.begin(), answer.RankList.end());
}

// Null means that no answer for this type has been stored. The pointer leads into the dictionary
// itself, so it must not be kept across ClearALLRank.
const net::CSSelfInfo* PlayerRankDataMgr::GetCurTypeSelfInfo(int32_t rankTypeId) const {
  auto found = m_selfInfoDic.find(rankTypeId);
  return found == m_selfInfoDic.end() ? nullptr : &found->second;
}

PlayerRankDataMgr::RankListPtr PlayerRankDataMgr::GetCurTypeRankList(int32_t rankTypeId) {
  auto found = m_playerRankDic.find(rankTypeId);
  // The empty list returned here is not stored, so a caller holding it does not see later answers
  // and has to ask again.
  if (found == m_playerRankDic.end() || !found->second) return std::make_shared<RankList>();
  const ResDef::RankConfig* cfg = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(rankTypeId));
  int32_t maxShow = cfg != nullptr ? cfg->MaxShow : 0;
  RankList& list = *found->second;
  // The stored list itself is shortened, so other holders see the cut too, until the next answer
  // refills it. With MaxShow 100, a list of 120 entries drops to 100; a missing config or a
  // MaxShow of 0 leaves it whole.
  if (maxShow > 0 && list.size() > static_cast<size_t>(maxShow)) list.resize(static_cast<size_t>(maxShow));
  return found->second;
}

// The tree data lives only for the length of the callback and is handed to the listener there; the
// own entry and the list are stored beforehand, so a listener that reads them gets the new ones.
void PlayerRankDataMgr::RequestXiangYangData(int32_t count) {
  PlayerRankNetMgr::Instance().PlayerRankReq(kXiangYang, count, [this, count](const net::CSGetPlayerRankRes& answer) {
    XiangYangTopTreeData top;
    top.UpdateData(answer, count);
    UpdataSelfInfo(answer.SelfData, answer.RankTypeID);
    UpdatePlayerRankInfo(answer);
    if (auto* ui = GameEvent::Get<IXiangYangUI>()) ui->OnXiangYangTopDataUpdate(top);
  });
}

// Asks for the first entry only. The own entry is stored, but the one-entry list is not, so
// GetCurTypeRankList does not change for this type.
void PlayerRankDataMgr::RequestMiJingData() {
  PlayerRankNetMgr::Instance().PlayerRankReq(kMiJing, 1, [this](const net::CSGetPlayerRankRes& answer) {
    UpdataSelfInfo(answer.SelfData, answer.RankTypeID);
    if (auto* level = GameEvent::Get<ILevelUI>()) {
      // An answer without entries is passed as an empty entry.
      level->OnMijingTopRankDataChange(answer.RankList.empty() ? net::CSPlayerRankData{} : answer.RankList.front());
    }
  });
}

// Replaces the award bands and announces the change; the rank rows made from them are rebuilt when
// UpdateCostRankData next runs.
void PlayerRankDataMgr::HandConsumeRankActCfg(const net::CSNotifyConsumeRankActCfg& push) {
  m_consumeRankAwards = push.RankActBootyCfg;
  if (auto* rankUi = GameEvent::Get<IPlayerRankUI>()) rankUi->OnPlayerRankChanged();
}

void PlayerRankDataMgr::HandCrossSvrConsumeRankActCfg(const net::CSNotifyAllSvrConsumeRankActCfg& push) {
  m_crossSvrConsumeRankAwards = push.RankActBootyCfg;
  if (auto* rankUi = GameEvent::Get<IPlayerRankUI>()) rankUi->OnPlayerRankChanged();
}

// Any type other than the own-server board is answered with the cross-server data, as in the two
// getters below, so callers should pass only the two spending types.
const std::vector<net::CSConsumeRankActBootyEntry>& PlayerRankDataMgr::GetConsumeRankAwardLis(int32_t rankType) const {
  return rankType == kSelfSvrConsume ? m_consumeRankAwards : m_crossSvrConsumeRankAwards;
}

const std::vector<CostRankData>& PlayerRankDataMgr::GetPlayerCostRankList(int32_t rankType) const {
  return rankType == kSelfSvrConsume ? m_costRankDatas : m_crossSvrCostRankDatas;
}

std::vector<CostRankData>& PlayerRankDataMgr::CostRows(int32_t rankType) {
  return rankType == kSelfSvrConsume ? m_costRankDatas : m_crossSvrCostRankDatas;
}

std::optional<CostRankData> PlayerRankDataMgr::GetPlayerCostRankDataByRank(int32_t rankType, int32_t rank) const {
  for (const CostRankData& row : GetPlayerCostRankList(rankType)) {
    if (row.rank == rank) return row;
  }
  // Only the cross-server board goes on to the bands for a rank that has no row. With bands 101 to
  // 500 and 501 to 1000, rank 600 is tested as 601, falls in the second band and takes the
  // MinConsume of the first; a match in the first band uses its own. The result carries no player.
  if (rankType != kCrossSvrConsume) return std::nullopt;
  const auto& bands = m_crossSvrConsumeRankAwards;
  for (size_t i = 0; i < bands.size(); ++i) {
    if (bands[i].Ranklow <= rank + 1 && rank + 1 < bands[i].RankHigh) {
      const auto& priced = bands[i == 0 ? 0 : i - 1];
      return CostRankData{.rank = rank, .lowCost = priced.MinConsume};
    }
  }
  return std::nullopt;
}

void PlayerRankDataMgr::AddRankData(int32_t rankType, int32_t fromRank, int32_t toRank, int32_t cost) {
  std::vector<CostRankData>& rows = CostRows(rankType);
  // The counter is 64 bits wide so that a band ending at the largest int32_t cannot overflow it,
  // and kMaxCostRows stops a huge band from filling memory. Ranks 4 to 10 add seven rows, both
  // ends included.
  for (int64_t rank = fromRank; rank <= toRank && rows.size() < kMaxCostRows; ++rank) {
    rows.push_back(CostRankData{.rank = static_cast<int32_t>(rank), .lowCost = cost});
  }
}

// Rebuilds the rows from nothing. Without a config both limits are 0, so the loop stops before the
// first band and the board stays empty.
void PlayerRankDataMgr::UpdateCostRankData(int32_t rankType) {
  std::vector<CostRankData>& rows = CostRows(rankType);
  rows.clear();
  const ResDef::RankConfig* cfg = RankConfigMgr::Instance().GetRankCfgById(static_cast<uint32_t>(rankType));
  int32_t maxShow = cfg != nullptr ? cfg->MaxShow : 0;
  int32_t maxRecord = cfg != nullptr ? cfg->MaxRecord : 0;
  // The count is tested before each band only, so one band may carry the rows past maxRecord.
  for (const auto& band : GetConsumeRankAwardLis(rankType)) {
    if (rows.size() == static_cast<size_t>(std::max(maxRecord, 0))) break;
    AddRankData(rankType, band.Ranklow, band.RankHigh, band.MinConsume);
  }
  FillCostRows(rankType, rows);
  // The cut comes after the seating, so the viewer's own Ranking may come from a row that is no
  // longer shown.
  if (maxShow > 0 && rows.size() > static_cast<size_t>(maxShow)) rows.resize(static_cast<size_t>(maxShow));
}

// Seats the board's players in order on the rows whose least spending they reach.
void PlayerRankDataMgr::FillCostRows(int32_t rankType, std::vector<CostRankData>& rows) {
  auto self = m_selfInfoDic.find(kSelfSvrConsume);
  bool selfServer = rankType == kSelfSvrConsume;
  // The own ranking on this board is worked out here and not taken from the answer; it is reset
  // first so that a viewer who gets no row ends with 0.
  if (selfServer && self != m_selfInfoDic.end()) self->second.Ranking = 0;
  auto stored = m_playerRankDic.find(rankType);
  if (stored == m_playerRankDic.end() || !stored->second) return;
  const RankList& players = *stored->second;
  const PlayerData* me = CurPlayerData();
  size_t next = 0;
  for (CostRankData& row : rows) {
    if (next >= players.size()) break;
    const net::CSPlayerRankData& player = players[next];
    // A row the next player cannot reach stays empty, and the same player is tried on the
    // following row. With rows asking 1000, 500 and 500 and players who spent 800 and 600, the
    // first row stays empty, 800 takes the second and 600 the third.
    if (RankedValue(player) < row.lowCost) continue;
    if (selfServer && me != nullptr && player.BaseData.RoleID == me->roleid && self != m_selfInfoDic.end()) {
      self->second.Ranking = static_cast<uint16_t>(row.rank);
    }
    row.playerData = player;
    ++next;
  }
}

// Drops the stored answers and the spending rows but keeps the award bands, which arrive by their
// own push and not with a rank answer.
void PlayerRankDataMgr::ClearALLRank() {
  m_selfInfoDic.clear();
  m_playerRankDic.clear();
  m_costRankDatas.clear();
  m_crossSvrCostRankDatas.clear();
  m_consumeRankRedpoint = true;
}

}  // namespace LumoGame
