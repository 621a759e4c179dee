/*
 * Keeps a list of boss nodes in step with the actor manager's create and boss-death callbacks, and
 * asks the shared arrow controller for one arrow per listed node. Listen subscribes and then sends
 * the actors already present through the same handler as new ones; Stop takes the arrows down and
 * unsubscribes.
 */
#include "GameLogic/combat/battleui/BossEdgeArrows.h"

#include <algorithm>

#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/combat/battleui/BattleArrows.h"

namespace LumoGame {

void BossEdgeArrows::Listen() {
  if (m_listening || !ActorManager::HasInstance()) return;
  m_listening = true;
  BattleArrowGeometry::InstallFactories();  // the screen that shows them may be the only battle screen
  ActorManager& actors = ActorManager::Instance();
  actors.OnActorCreate.emplace_back(this, &BossEdgeArrows::OnActorMade);
  actors.OnBossActorDie.emplace_back(this, &BossEdgeArrows::OnBossGone);
  for (GameActor* actor : actors.GetAllActor()) OnActorMade(actor);
}

void BossEdgeArrows::Stop() {
  // Comes before the m_listening check, so the arrows go whether or not the subscription still
  // stands.
  for (engine::Node* node : m_nodes) ItemArrowCtrl::Instance().RemoveArrow(node);
  m_nodes.clear();
  if (!m_listening) return;
  m_listening = false;
  if (!ActorManager::HasInstance()) return;
  ActorManager& actors = ActorManager::Instance();
  std::erase(actors.OnActorCreate, lumo::Callback<void(GameActor*)>(this, &BossEdgeArrows::OnActorMade));
  std::erase(actors.OnBossActorDie, lumo::Callback<void(GameActor*)>(this, &BossEdgeArrows::OnBossGone));
}

void BossEdgeArrows::Refresh() const {
  if (!m_nodes.empty()) ItemArrowCtrl::Instance().RefreshShow(true);
}

void BossEdgeArrows::OnActorMade(GameActor* actor) {
  // The node is the list's key, so an actor without one is refused and the list holds no null.
  if (GameActor::IsNull(actor) || !(actor->IsBoss() || actor->IsWorldBoss()) || actor->LogicObj() == nullptr) return;
  engine::Node* node = actor->LogicObj();
  // A boss reported twice keeps its single entry and arrow.
  if (std::find(m_nodes.begin(), m_nodes.end(), node) != m_nodes.end()) return;
  m_nodes.push_back(node);
  ItemArrowCtrl::Instance().CreateItemArrow(node);
}

void BossEdgeArrows::OnBossGone(GameActor* actor) {
  engine::Node* node = GameActor::IsNull(actor) ? nullptr : actor->LogicObj();
  auto found = std::find(m_nodes.begin(), m_nodes.end(), node);
  if (node == nullptr || found == m_nodes.end()) return;
  m_nodes.erase(found);
  ItemArrowCtrl::Instance().RemoveArrow(node);
}

}  // namespace LumoGame
