/*
 * Turns the hold's flag into matching pause and unpause calls on the battle and, if asked for, on
 * the sound effects.
 */
#include "GameLogic/combat/skilloffer/BattlePauseHold.h"

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"

namespace LumoGame {

void BattlePauseHold::Acquire() {
  if (m_held) return;
  m_held = true;
  BattleSys::Instance().SetIsPause(true);
  if (m_pauseSounds) AudioSys::GameMgr().SetAllEffectPause(true);
}

// The destructor also comes here, possibly after the battle or audio system has gone, hence the
// instance checks.
void BattlePauseHold::Release() {
  if (!m_held) return;
  m_held = false;
  if (BattleSys::HasInstance()) BattleSys::Instance().SetIsPause(false);
  if (m_pauseSounds && AudioSys::HasInstance()) AudioSys::GameMgr().SetAllEffectPause(false);
}

}  // namespace LumoGame
