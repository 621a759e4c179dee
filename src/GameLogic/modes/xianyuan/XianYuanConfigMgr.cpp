/*
 * Sets up the mode's four tables by key and serves lookups by boss, place, gift and parameter.
 * Single rows come from the keyed tables, while the lists of places come from a pass over all rank
 * rows.
 */
#include "GameLogic/modes/xianyuan/XianYuanConfigMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

namespace {

constexpr uint32_t kTopThree = 3;

}  // namespace

XianYuanConfigMgr::XianYuanConfigMgr() {
  m_baseConfig.Init([](const ResDef::XianYuanBaseConfig& row) { return row.XianYuanID; });
  // Places repeat from boss to boss, so the key joins boss id and rank. GetXianYuanRankConfig has
  // to build its key in the same order.
  m_rankConfig.Init(
      [](const ResDef::XianYuanRankConfig& row) { return ResBinUtil::Make64Key(row.XianYuanID, row.XianYuanRank); });
  m_giftConfig.Init([](const ResDef::XianYuanGiftConfig& row) { return row.GiftID; });
  m_paramConfig.Init([](const ResDef::XianYuanParamConfig& row) { return static_cast<int32_t>(row.FuncID); });
}

const ResDef::XianYuanRankConfig* XianYuanConfigMgr::GetXianYuanRankConfig(uint32_t id, uint32_t rank) {
  return m_rankConfig.Find(ResBinUtil::Make64Key(id, rank));
}

std::vector<const ResDef::XianYuanRankConfig*> XianYuanConfigMgr::RankRows(uint32_t id, bool topThree) {
  std::vector<const ResDef::XianYuanRankConfig*> rows;
  for (const ResDef::XianYuanRankConfig& row : m_rankConfig.RawList()) {
    // Comparing the test with the flag lets one loop serve both lists: rank 3 passes the test and
    // goes with true, rank 4 fails it and goes with false.
    if (row.XianYuanID == id && (row.XianYuanRank <= kTopThree) == topThree) rows.push_back(&row);
  }
  return rows;
}

std::vector<const ResDef::XianYuanRankConfig*> XianYuanConfigMgr::GetXianYuanRankTopThreeConfigList(uint32_t id) {
  return RankRows(id, true);
}

std::vector<const ResDef::XianYuanRankConfig*> XianYuanConfigMgr::GetXianYuanRankNotTopThreeConfigList(uint32_t id) {
  return RankRows(id, false);
}

int32_t XianYuanConfigMgr::GetIntParam(ResDef::XianYuanParam funcId) {
  const ResDef::XianYuanParamConfig* row = m_paramConfig.Find(static_cast<int32_t>(funcId));
  // A caller cannot tell a missing row from a stored 0.
  return row == nullptr ? 0 : row->FuncVal;
}

}  // namespace LumoGame
