#include "BattleCore/actors/ActorEntityMgr.h"

#include <algorithm>

namespace BattleCore {

ActorEntity& ActorEntityMgr::AddActorEntity(std::unique_ptr<ActorEntity> actor) {
  actor->m_actorId = m_nextActorId++;
  ActorEntity& added = *actor;
  m_sideActors[added.Side()].push_back(&added);
  if (auto* player = dynamic_cast<PlayerEntity*>(&added)) m_listPlayer.push_back(player);
  m_listActor.push_back(std::move(actor));
  return added;
}

ActorEntity* ActorEntityMgr::GetActorById(uint32_t actorId) const {
  if (actorId == 0) return nullptr;
  for (const auto& actor : m_listActor)
    if (actor->ActorID() == actorId && !actor->IsDestroyed()) return actor.get();
  return nullptr;
}

const std::vector<ActorEntity*>* ActorEntityMgr::GetAllActorsBySide(ActorEntitySide side) const {
  auto it = m_sideActors.find(side);
  return it == m_sideActors.end() ? nullptr : &it->second;
}

PlayerEntity* ActorEntityMgr::FindPlayerEntityByRoleId(uint64_t roleId) const {
  for (auto* player : m_listPlayer)
    if (player->m_roleId == roleId) return player;
  BLogger::Warning("FindPlayerEntityByRoleId failed: {0}, current player count:{1}", roleId, m_listPlayer.size());
  return nullptr;
}

void ActorEntityMgr::OnDestroy() {
  m_listPlayer.clear();
  m_sideActors.clear();
  m_listActor.clear();
}

}  // namespace BattleCore
