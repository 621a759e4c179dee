#pragma once

// What to create: the kind, the side, the kind's parameters and an optional birth place. Pooled by the battle's
// context; the actor owns its description from Create until it is destroyed.

#include <cstdint>
#include <memory>
#include <string>

#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/FMemPool.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class BattleContext;
struct MonsterCreateParam;
struct NpcCreateParam;
struct PetCreateParam;
struct PlayerCreateParam;
struct PlayerSummonElemData;

class ActorEntityCreateData : public FMemPoolObject {
 public:
  void InitFromPool() override;
  void Destroy() override;

  void SetBornPos(const TSVector& pos, const TSVector& forward);
  std::string ToString() const;

  static std::unique_ptr<ActorEntityCreateData> CreatePlayerCreateData(BattleContext& context,
                                                                       std::shared_ptr<PlayerCreateParam> param,
                                                                       ActorEntitySide side);
  static std::unique_ptr<ActorEntityCreateData> CreateMonsterCreateData(BattleContext& context, uint32_t monsterID,
                                                                        ActorEntitySide side);
  static std::unique_ptr<ActorEntityCreateData> CreateMonsterCreateData(BattleContext& context,
                                                                        std::shared_ptr<MonsterCreateParam> param,
                                                                        uint32_t monsterID, ActorEntitySide side);
  static std::unique_ptr<ActorEntityCreateData> CreatePetCreateData(BattleContext& context,
                                                                    std::shared_ptr<PetCreateParam> param,
                                                                    ActorEntitySide side);
  static std::unique_ptr<ActorEntityCreateData> CreateShenJiCreateData(BattleContext& context,
                                                                       std::shared_ptr<NpcCreateParam> npcParam,
                                                                       ActorEntitySide side);
  // Back to the context's pool.
  static void Free(BattleContext& context, std::unique_ptr<ActorEntityCreateData> data);

  ActorEntitySide m_side = ActorEntitySide::SideNone;
  ActorEntityType m_actorType{};
  std::shared_ptr<PlayerCreateParam> m_playerParam;
  uint32_t m_monsterID = 0;
  // Shared with the spawner, which may keep them for its next wave; released when the description is freed.
  std::shared_ptr<MonsterCreateParam> m_monsterParam;
  std::shared_ptr<NpcCreateParam> m_npcParam;
  std::shared_ptr<PetCreateParam> m_petParam;
  std::shared_ptr<PlayerSummonElemData> m_summonData;
  uint32_t m_summonCanShowTime = 0;
  uint32_t m_summonShowTime = 0;
  bool m_hasBornPos = false;
  TSVector m_bornPos;
  TSVector m_bornForward;

 private:
  static std::unique_ptr<ActorEntityCreateData> Make(BattleContext& context, ActorEntityType type,
                                                     ActorEntitySide side);
};

}  // namespace BattleCore
