#pragma once

// Snapshots of casters whose effects outlive them: a shoot point that deals damage after its caster died uses the
// caster's attributes and place at its death. Users count who needs whose snapshot; it is taken at death, once,
// only for a counted actor, and freed when the count falls to 0.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/kernel/BattleSystem.h"
#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/FMemPool.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class ActorEntity;
class BattleContext;

struct ActorSnapshot : public FMemPoolObject {
  // Takes a fresh attribute record from the context's pool; Release gives it back.
  void Bind(BattleContext& context);
  void Release(BattleContext& context);
  void InitFromPool() override;
  void Init(const ActorEntity& actor);
  void SetSnapshotData(const ActorEntity& actor);

  uint32_t actorId = 0;
  std::unique_ptr<ActorAttrData> attrData;
  ActorEntitySide actorEntitySide = ActorEntitySide::SideNone;
  TSVector currPos;
  TSVector currForward;
};

class ActorSnapshotMgr : public BattleSystem {
 public:
  void NeedActorSnapshot(uint32_t actorId);
  void DestroyActorSnapshot(uint32_t actorId);
  void CheckNeedActorSnapshotByDestroy(const ActorEntity* actor);
  void CreateActorSnapshot(const ActorEntity& actor);
  const ActorSnapshot* GetActorSnapshot(uint32_t actorId) const;
  const std::vector<ActorSnapshot*>& GetActorSnapshotForDebug() const { return m_actorSnapshotList; }
  void OnDestroy() override;

 private:
  void Free(std::unique_ptr<ActorSnapshot> snapshot);

  std::vector<ActorSnapshot*> m_actorSnapshotList;
  std::unordered_map<uint32_t, int32_t> m_dicIndexSnapshotNum;
  std::unordered_map<uint32_t, std::unique_ptr<ActorSnapshot>> m_dicSnapshotData;
};

}  // namespace BattleCore
