#pragma once

// The boss HP bar shows a boss's HP as stacked bars of one size. Each boss keeps a history of segments: a segment
// gathers the damage of consecutive hits until it is full or shown, and knows the bar the boss is on and its fill.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

namespace LumoGame {

// The boss as the HP history sees it; the actor presentation gives it (a destroyed actor reads as null).
struct BossHpActor {
  uint32_t actorId = 0;
  bool isMonster = false;
  bool isBoss = false;
  bool isWorldBoss = false;
  int64_t maxHp = 0;
};

class DamageInfo {
 public:
  int64_t damage = 0;
};

class BattleBossHpData {
 public:
  enum State : int32_t { kFresh = 0, kCollecting = 1, kShown = 2, kFreed = 3 };

  void InitFromPool();
  void Destroy();
  void OnCreate(const BossHpActor& owner, bool isFirst);
  bool CanMerge(const BossHpActor& owner, int64_t damage) const;
  void Merge(int64_t damage, int64_t hp);
  void InitCurHp(int64_t hp);
  void Calculate();
  void SendInfo() const;
  bool IsNeedMoveBar(float fill) const;
  bool IsEnd() const;

  BossHpActor m_gameActor;
  uint32_t m_ownerId = 0;
  int64_t m_curHp = 0;
  int64_t m_totalDamage = 0;
  int32_t m_curState = kFresh;
  float m_duringTime = 0;
  int64_t m_singlebarHp = 5000;
  int32_t m_mergerMax = 10;
  int32_t m_mergerCount = 0;
  int64_t m_floor = 0;
  float m_curProgress = 0;
  int64_t m_head = 0;
  bool m_first = false;
};

class BattleBossHpHelp {
 public:
  static void Add(const BossHpActor& actor, const DamageInfo& info, int64_t hp);
  static const std::vector<std::shared_ptr<BattleBossHpData>>* GetBattleBossHpDatas(uint32_t actorId);
  static void Remove(uint32_t actorId);
  // The HP bar has shown the boss's first segment: it goes back to the pool.
  static void ReleaseFirst(uint32_t actorId);
  static void Clear();

 private:
  static std::shared_ptr<BattleBossHpData> NewSegment(const BossHpActor& actor, bool isFirst, const DamageInfo& info,
                                                      int64_t hp);
  static void Free(std::vector<std::shared_ptr<BattleBossHpData>>& list);

  static inline std::map<uint32_t, std::vector<std::shared_ptr<BattleBossHpData>>> s_datas;
  static inline std::vector<std::shared_ptr<BattleBossHpData>> s_pool;
};

// The battle screen's record of one monster for its multi-monster HP display.
class BattleMonsterHpInfo {
 public:
  explicit BattleMonsterHpInfo(uint32_t actorId) : m_actorID(actorId) {}
  uint32_t ActorId() const { return m_actorID; }
  float HpAmount() const { return m_hpAmount; }
  void SetHpAmount(float amount) { m_hpAmount = amount; }
  int32_t State() const { return m_state; }
  void UpdateState(int32_t state) { m_state = state; }

 private:
  uint32_t m_actorID = 0;
  float m_hpAmount = 1;
  int32_t m_state = 0;
};

}  // namespace LumoGame
