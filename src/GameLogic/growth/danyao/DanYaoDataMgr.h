#pragma once

// Pills: the role's cooking batches and eaten counts as the server pushes them, the one-second watch over the
// batches still cooking, which collects each batch from the server once it is ready, the attributes the eaten pills
// give and whether a pill can be eaten now.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Pill.h"
#include "GameProto/res/SharedSub.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

enum class DanYaoCookingState : int32_t {
  None = 0,
  NotCookingNoTime = 1,
  NotCookingHasTime = 2,
  CookingNotFinish = 3,
  CookingHasFinished = 4,
};

class DanYaoDataMgr : public BaseLogicSys<DanYaoDataMgr> {
 public:
  bool OnInit() override;
  void OnRoleLogout() override;

  void UpdateComposeData(const net::CSNotifyDanYaoComposeData& data);
  void UpdateUseData(const net::CSNotifyDanYaoUseData& data);
  const net::CSDanYaoComposeEntry* GetComposeEntry(uint32_t danyaoItemId) const;
  const net::CSDanYaoUseEntry* GetUseEntry(uint32_t danyaoItemId) const;
  uint32_t GetDanYaoUseCnt(uint32_t danyaoItemId) const;
  int32_t GetDanYaoTypeCnt() const { return m_danyaoTypeCnt; }
  const std::vector<uint32_t>& CookingIds() const { return m_cookingIdList; }
  bool TimerRunning() const { return static_cast<bool>(m_gameTimer); }

  DanYaoCookingState GetCookingState(uint32_t danyaoItemId) const;
  void AddCookingId(uint32_t danyaoItemId);
  void StartTimer();
  void StopTimer();
  // Attribute type to the sum that the eaten pills give, in the order the types first appear.
  lumo::OrderedMap<int16_t, ResDef::ResAttrImpactData> GetAttrDict() const;

  bool CheckCanEating() const;
  bool CheckCanEatingByType(uint32_t nType) const;
  bool CheckCanEatingById(uint32_t danyaoItemId) const;
  // Asks the server for the pills of a finished batch, once: the id stays asked for until its entry goes, or until
  // the role logs out when the server refuses.
  void RequestFinish(uint32_t danyaoItemId, lumo::Callback<void()> onRefused = {});
  const std::vector<uint32_t>& FinishingIds() const { return m_finishingIdList; }
  // The timer's tick: drops the ids whose batch has finished, collects the batches that are ready, and stops once
  // none cooks and none waits to be collected.
  void OnTimer();

 private:
  bool IsReadyToCollect(const net::CSDanYaoComposeEntry& entry) const;
  bool AwaitsCollection() const;
  void CollectReady();

  int32_t m_danyaoTypeCnt = 0;
  std::vector<net::CSDanYaoComposeEntry> m_composeEntries;
  std::vector<net::CSDanYaoUseEntry> m_useEntries;
  std::vector<uint32_t> m_cookingIdList;
  std::vector<uint32_t> m_finishingIdList;  // batches whose pills have been asked for
  GameTimerPtr m_gameTimer;
};

class DanYaoNetMgr : public DataCenterModule<DanYaoNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  // `onRefused` runs when the server refuses the start, or the finish that an instant pill sends at once.
  void DanYaoStartComposeReq(uint32_t danyaoItemID, uint32_t composeCnt, lumo::Callback<void()> onRefused = {});
  // False when it could not be sent.
  bool DanYaoFinishComposeReq(uint32_t danyaoItemID, lumo::Callback<void()> onRefused = {});
  void DanYaoUseItemReq(uint32_t danyaoItemID, int32_t itemCnt);
  void DanYaoUseAllReq();

 private:
  void OnComposeData(const net::CSNotifyDanYaoComposeData& push);
  void OnUseData(const net::CSNotifyDanYaoUseData& push);
};

}  // namespace LumoGame
