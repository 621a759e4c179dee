#pragma once

// The in-battle experience of a roguelike level: adds experience to a player, climbs the level's level table and
// reports the change to its owner, which stores it on the actor and asks for a random skill per level gained.

#include <cstdint>

#include "Support/Callback.h"

#include "BattleCore/kernel/EntityVisual.h"

namespace BattleCore {

class ActorEntity;
class BattleLevelLogic;

// One change of level and experience (also the payload of LEVEL_PLAYER_LV_EXP_CHANGE).
struct ExpParam : VisualParamObject {
  uint64_t roleId = 0;
  int32_t oldLv = 0, newLv = 0, oldExp = 0, newExp = 0, loseExpVal = 0;
};

class LevelExpCalc {
 public:
  using ExpChangeCallBack = lumo::Callback<void(ActorEntity& actor, const ExpParam& param)>;

  explicit LevelExpCalc(BattleLevelLogic* owner) : m_owner(owner) {}

  void Init(ExpChangeCallBack callback) { m_expChangeCallBack = std::move(callback); }
  void AddExp(ActorEntity* actor, int32_t exp);

  BattleLevelLogic* m_owner;
  ExpChangeCallBack m_expChangeCallBack;
};

}  // namespace BattleCore
