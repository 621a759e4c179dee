#pragma once

// The edge arrow toward a boss off the screen, for the battle screens: a boss fought out of sight, or left behind
// by a hero who walked off, is found. Each boss gets the collectables' arrow as it is made and loses it as it goes;
// the arrows follow their bosses each frame, since a boss moves while the hero stands.

#include <vector>

#include "Support/Callback.h"

namespace engine {
class Node;
}

namespace LumoGame {

class GameActor;

class BossEdgeArrows : public lumo::Tracked {
 public:
  BossEdgeArrows() = default;
  BossEdgeArrows(const BossEdgeArrows&) = delete;
  BossEdgeArrows& operator=(const BossEdgeArrows&) = delete;
  ~BossEdgeArrows() { Stop(); }

  // Every boss of the battle, those already made and those to come.
  void Listen();
  void Stop();
  // Once a frame.
  void Refresh() const;
  size_t Count() const { return m_nodes.size(); }

 private:
  void OnActorMade(GameActor* actor);
  void OnBossGone(GameActor* actor);

  std::vector<engine::Node*> m_nodes;
  bool m_listening = false;
};

}  // namespace LumoGame
