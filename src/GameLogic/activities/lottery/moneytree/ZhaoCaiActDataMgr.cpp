/*
 * Stores the last state, tier list and records that were handed in, each replaced whole by the
 * next push, and derives the displayed tier and the red point from them. The state and the tier
 * list arrive separately, so either may be absent while the other is present.
 */
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActDataMgr.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameProto/res/Activity.h"

namespace LumoGame {

namespace {

constexpr auto kZhaoCaiActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_ZHAOCAI);

}  // namespace

void ZhaoCaiActDataMgr::OnRoleLogout() {
  m_curActData.reset();
  m_curActCfg.reset();
  m_curActRecordList.clear();
}

void ZhaoCaiActDataMgr::HandleZhaoCaiData(const net::CSNotifyZhaoCaiActData& data) { m_curActData = data; }

void ZhaoCaiActDataMgr::HandleZhaoCaiActRecord(const net::CSNotifyZhaoCaiActRecords& records) {
  m_curActRecordList = records.RecordList;
}

void ZhaoCaiActDataMgr::HandZhaoCaiActCfg(const net::CSNotifyZhaoCaiActCfg& cfg) { m_curActCfg = cfg; }

// With three tiers, one finished gives index 1, the second tier; all three finished gives 3 - 1 =
// 2, so the last tier stays on show.
int32_t ZhaoCaiActDataMgr::CurDangWeiIndex() const {
  if (!m_curActData) return -1;
  const int32_t done = m_curActData->DangWeiFinished;
  return m_curActData->IsAllDangWeiFinished != 0 ? done - 1 : done;
}

// The index comes from one push and the list from another, so it is checked against the list's
// size before use.
const net::CSZhaoCaiActDangWeiCfg* ZhaoCaiActDataMgr::CurDangWei() const {
  const int32_t index = CurDangWeiIndex();
  if (!m_curActCfg || index < 0 || index >= static_cast<int32_t>(m_curActCfg->DangWeiCfgList.size())) return nullptr;
  return &m_curActCfg->DangWeiCfgList[static_cast<size_t>(index)];
}

bool ZhaoCaiActDataMgr::IsNeedRedPoint() const {
  if (!ActivityDataMgr::Instance().IsActivtyOpen(kZhaoCaiActivity)) return false;
  if (!m_curActData || m_curActData->IsAllDangWeiFinished != 0) return false;
  if (m_curActData->CumuMoneyNum < m_curActData->RequiredChargeMoney) return false;
  return ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_curActData->MoneyType),
                                          m_curActData->MoneyCnt, false);
}

}  // namespace LumoGame
