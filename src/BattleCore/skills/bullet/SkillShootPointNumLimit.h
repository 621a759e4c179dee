#pragma once

// A book of when each actor may next be hit, shared by the bullets and shoot points of one skill so that together
// they hit any one actor at most once per interval. Records come from the battle's pool and go back to it when
// their actor is found destroyed or the book is destroyed.

#include <memory>
#include <vector>

#include "BattleCore/kernel/FMemPool.h"
#include "FixedMath/FP.h"
#include "Support/Ref.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;

struct SkillShootPointNumRecord : public FMemPoolObject {
  void InitFromPool() override {
    m_actor.Reset();
    m_nextCanHitTime = FP::Zero;
  }
  void Destroy() override { m_actor.Reset(); }

  lumo::Ref<ActorEntity> m_actor;
  FP m_nextCanHitTime;
};

// The battle's free hit records; emptied when the battle is destroyed.
struct SkillShootPointNumRecordPool {
  static std::unique_ptr<SkillShootPointNumRecord> Alloc(BattleContext& context);
  static void Free(BattleContext& context, std::unique_ptr<SkillShootPointNumRecord> record);
  static void Clear(BattleContext& context);
};

class SkillShootPointNumLimit {
 public:
  SkillShootPointNumLimit() = default;
  SkillShootPointNumLimit(BattleContext& context, FP hitDurTime) { Init(context, hitDurTime); }
  SkillShootPointNumLimit(const SkillShootPointNumLimit&) = delete;
  SkillShootPointNumLimit& operator=(const SkillShootPointNumLimit&) = delete;

  void Init(BattleContext& context, FP hitDurTime) {
    m_context = &context;
    m_hitDurTime = hitDurTime;
  }
  // Whether the actor may be hit now; a yes books the next allowed time.
  bool CheckHitRecord(FP now, ActorEntity* actor);
  // Every record back to the pool.
  void Destroy();
  size_t RecordCount() const { return m_listRecord.size(); }

  FP m_hitDurTime;

 private:
  BattleContext* m_context = nullptr;
  std::vector<std::unique_ptr<SkillShootPointNumRecord>> m_listRecord;  // in insertion order
};

}  // namespace BattleCore
