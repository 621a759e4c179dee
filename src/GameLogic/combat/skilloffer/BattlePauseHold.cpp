#include "GameLogic/combat/skilloffer/BattlePauseHold.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/TapShield.h"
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

void BattlePauseHold::Release() {
  if (!m_held) return;
  m_held = false;
  if (BattleSys::HasInstance()) BattleSys::Instance().SetIsPause(false);
  if (m_pauseSounds && AudioSys::HasInstance()) AudioSys::GameMgr().SetAllEffectPause(false);
}

void ShowOffer(engine::Node& root) {
  root.SetActive(true);
  if (auto* shield = root.GetComponent<engine::ui::TapShield>()) shield->Open();
}

}  // namespace LumoGame
