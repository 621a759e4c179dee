/*
 * Fills and recycles the descriptions from which actors are built. Each public factory goes
 * through one private helper that takes an object from the context's pool and stamps its side and
 * kind, then the factory stores the parameters that belong to that kind. A birth place is not a
 * factory argument and is set afterwards. Resetting is split between the two pool hooks, so a new
 * field has to be cleared in one of them or a reused object could carry the old value.
 */
#include "BattleCore/actors/ActorEntityCreateData.h"

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleContext.h"
#include "Support/Format.h"

namespace BattleCore {

// Clears the plain values and the player parameters. The monster, NPC, pet and summon pointers are
// not touched here; Destroy drops those.
void ActorEntityCreateData::InitFromPool() {
  m_side = ActorEntitySide::SideNone;
  m_actorType = ActorEntityType{};
  m_playerParam.reset();
  m_monsterID = 0;
  m_hasBornPos = false;
  m_summonCanShowTime = 0;
  m_summonShowTime = 0;
  m_bornPos = TSVector::zero;
  m_bornForward = TSVector::zero;
}

// Drops this object's share of the parameters; they live on as long as another holder, such as a
// spawner, keeps its own pointer.
void ActorEntityCreateData::Destroy() {
  m_monsterParam.reset();
  m_npcParam.reset();
  m_petParam.reset();
  m_summonData.reset();
}

void ActorEntityCreateData::SetBornPos(const TSVector& pos, const TSVector& forward) {
  m_bornPos = pos;
  m_bornForward = forward;
  // The flag, not the vector, says that a place was given, so a birth at the origin (0, 0, 0)
  // still counts as one.
  m_hasBornPos = true;
}

std::string ActorEntityCreateData::ToString() const {
  // Without player parameters the body type and cloth id read 0.
  const int32_t bodyType = m_playerParam ? m_playerParam->bodyType : 0;
  const uint32_t clothId = m_playerParam ? m_playerParam->clothID : 0;
  return lumo::Format("monsterid:{0}\n bodytype:{1}\n clothid:{2}\n actortype:{3}\n", m_monsterID, bodyType, clothId,
                      static_cast<int32_t>(m_actorType));
}

std::unique_ptr<ActorEntityCreateData> ActorEntityCreateData::Make(BattleContext& context, ActorEntityType type,
                                                                   ActorEntitySide side) {
  auto data = context.Pools().Pool<ActorEntityCreateData>().Alloc();
  data->m_side = side;
  data->m_actorType = type;
  return data;
}

std::unique_ptr<ActorEntityCreateData> ActorEntityCreateData::CreatePlayerCreateData(
    BattleContext& context, std::shared_ptr<PlayerCreateParam> param, ActorEntitySide side) {
  auto data = Make(context, ActorEntityType::eGamePlayer, side);
  data->m_playerParam = std::move(param);
  return data;
}

std::unique_ptr<ActorEntityCreateData> ActorEntityCreateData::CreateMonsterCreateData(BattleContext& context,
                                                                                      uint32_t monsterID,
                                                                                      ActorEntitySide side) {
  auto data = Make(context, ActorEntityType::eMonster, side);
  data->m_monsterID = monsterID;
  return data;
}

std::unique_ptr<ActorEntityCreateData> ActorEntityCreateData::CreateMonsterCreateData(
    BattleContext& context, std::shared_ptr<MonsterCreateParam> param, uint32_t monsterID, ActorEntitySide side) {
  // Delegates to the plain monster factory, so the id, side and kind are set in one place and only
  // the parameters are added here.
  auto data = CreateMonsterCreateData(context, monsterID, side);
  data->m_monsterParam = std::move(param);
  return data;
}

std::unique_ptr<ActorEntityCreateData> ActorEntityCreateData::CreatePetCreateData(BattleContext& context,
                                                                                  std::shared_ptr<PetCreateParam> param,
                                                                                  ActorEntitySide side) {
  auto data = Make(context, ActorEntityType::ePet, side);
  data->m_petParam = std::move(param);
  return data;
}

std::unique_ptr<ActorEntityCreateData> ActorEntityCreateData::CreateShenJiCreateData(
    BattleContext& context, std::shared_ptr<NpcCreateParam> npcParam, ActorEntitySide side) {
  auto data = Make(context, ActorEntityType::eShenJi, side);
  data->m_npcParam = std::move(npcParam);
  return data;
}

void ActorEntityCreateData::Free(BattleContext& context, std::unique_ptr<ActorEntityCreateData> data) {
  context.Pools().Pool<ActorEntityCreateData>().Free(std::move(data));
}

}  // namespace BattleCore
