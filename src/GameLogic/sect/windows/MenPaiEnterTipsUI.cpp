/*
 * Plays the sect entry sound when the window is created.
 */
#include "GameLogic/sect/windows/MenPaiEnterTipsUI.h"

#include "GameLogic/foundation/audio/AudioSys.h"

namespace LumoGame {

void MenPaiEnterTipsUI::OnCreate() { AudioSys::GameMgr().PlayUISoundEffect(SysSoundEnterMenPai); }

}  // namespace LumoGame
