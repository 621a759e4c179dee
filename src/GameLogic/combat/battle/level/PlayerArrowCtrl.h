#pragma once

// In a multi-player battle a teammate can walk off the screen: every other player then gets an arrow at the
// screen's edge that points at them. This decides when an arrow exists, keeps one per player, moves the arrows
// when players move and refreshes their expression bubbles on a timer; the arrow itself is the battle screens'.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "Support/Ref.h"

namespace LumoGame {

class GameActor;
class GamePlayer;

// The battle screens' arrow of one player.
class IPlayerArrow {
 public:
  virtual ~IPlayerArrow() = default;
  virtual void Init(GamePlayer& player) = 0;       // head icon; starts hidden
  virtual void ShowArrow(GamePlayer& player) = 0;  // at the edge while the player is off screen, else hidden
  virtual void Update() = 0;                       // the player's expression bubble
  virtual void RemovePlayerArrow() = 0;            // back to the pool
};

class PlayerArrowCtrl : public DataCenterModule<PlayerArrowCtrl>, public lumo::Tracked {
 public:
  using ArrowFactory = std::function<std::unique_ptr<IPlayerArrow>()>;

  void Init() override;
  void UpdateTimer();
  void CreatePlayerArrow(GamePlayer* item);
  // A world position off the battle camera's screen; the zero vector never is.
  static bool IsArrowOutScreen(const engine::Vec3& pos);
  void AddArrow(GamePlayer* item, std::unique_ptr<IPlayerArrow> arrow);
  void RemoveWaitCreatArrow(GamePlayer* item);
  void RemoveArrow(GamePlayer* item);
  void RefreshShow(GameActor& actor);

  // The battle screens hand over how arrows are made; without it no arrow is made.
  void SetArrowFactory(ArrowFactory factory) { m_arrowFactory = std::move(factory); }
  bool HasArrow(GamePlayer* item) const { return m_dicPlayerArrows.contains(item); }
  bool IsWaiting(GamePlayer* item) const;

 private:
  struct Entry {
    lumo::Ref<GamePlayer> player;
    std::unique_ptr<IPlayerArrow> arrow;
  };

  GameTimerPtr m_gameTimer;
  std::map<GamePlayer*, Entry> m_dicPlayerArrows;
  std::vector<lumo::Ref<GamePlayer>> waitCreatBoxArrows;
  ArrowFactory m_arrowFactory;
};

}  // namespace LumoGame
