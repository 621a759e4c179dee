#pragma once

// Small components of drops and waves: a player's booty ledger, its search for collectibles in reach, a wave
// monster's life time and catch-up move, and the points on an actor from which skills and bullets start.

#include <cstdint>
#include <memory>
#include <vector>

#include "BattleCore/actors/ActorEntityCmpt.h"
#include "BattleCore/kernel/FTimerMgr.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "GameProto/battle/Booty.h"

namespace BattleCore {

enum class DummyPoint : int32_t;
class LevelBronHelp;

class ActorBootyCmpt : public ActorEntityCmpt {
 public:
  static constexpr int32_t kGoldItemType = 2;

  void Awake() override;

  // Rows collected automatically on drop.
  void OnActorDrop(const std::vector<const BootyConfig*>& bootys, bool isSendEvent);
  // Every row of the drop table, without a draw; nothing for ids 0 or less.
  void OnActorDrop(int32_t bootyId, bool isSendEvent);
  void OnActorDropShowItem(const std::vector<const BootyConfig*>* bootys);
  void OnActorDropInside(int64_t dropNum, bool isSendEvent) { CalKuangShiNum(dropNum, isSendEvent); }
  void CalKuangShiNum(int64_t kuangShiNum, bool isSendEvent);
  // The non-gold rows and, where the first gold row was, one gold row holding all the gold.
  std::vector<BootyConfig> FinalBootyAward();

  std::vector<BootyConfig> BootyAwardCfg;
  int64_t Gold = 0;
  int64_t ShowGold = 0;
  int64_t ShowKuangShi = 0;

 private:
  int64_t GoldOf(const BootyConfig& row) const;
  void SendGold(int64_t value);

  int32_t m_playerLv = 0;
};

class ActorCollectCmpt : public ActorEntityCmpt {
 public:
  static inline const FP CHECK_INTERVAL = FP::EN1;
  static constexpr int32_t kMaxRange = 11;
  static constexpr int32_t kPickByItemRadius = 2;

  void Awake() override;
  void OnDestroy() override;
  void OnTimer();
  // DEFALUT_COLLECT_DIS × (1 + PickUpRange), at most 11.
  FP PickRange() const;

 private:
  FTimerSlot m_timer;
  FP m_defaultCollectDis = FP::One;
};

class ActorWaveCmpt : public ActorEntityCmpt {
 public:
  ActorWaveCmpt();
  ~ActorWaveCmpt() override;

  void Awake() override;
  void FixedUpdate(FP deltaTime) override;
  void OnDestroy() override;

  bool IsLifeTimeLimit() const { return m_isLifeTimeLimit; }
  bool IsNeedMovePos() const { return m_isNeedMovePos; }
  FP CheckDelayMoveDistSqr() const { return m_checkDelayMoveDistSqr; }

 private:
  void CheckMove();

  FP m_bronTime;
  bool m_isLifeTimeLimit = false;
  FP m_lifeTime;
  bool m_isNeedMovePos = false;
  uint32_t m_movePos = 0;
  FP m_checkDis;
  FP m_disBronPos;
  FP m_checkDelayMoveDistSqr = FP::One;
  FTimerSlot m_delayTimer;
  std::unique_ptr<LevelBronHelp> m_bronHelp;
};

class EntityDummyPoint : public ActorEntityCmpt {
 public:
  // The actor's position lifted by half its runtime height.
  TSVector GetDummyPosition(DummyPoint dmPoint) const;
  // The position plus the offset, turned by the actor's rotation unless it is global; no lift.
  TSVector GetDummyPosition(DummyPoint dmPoint, const TSVector& offset, bool isGlobal) const;
};

}  // namespace BattleCore
