/*
 * Plays the sect entry sound once, when the banner window is created.
 */
#include "GameLogic/sects/sect/windows/MenPaiEnterTipsUI.h"

#include "GameLogic/framework/foundation/audio/AudioSys.h"

namespace LumoGame {

void MenPaiEnterTipsUI::OnCreate() { AudioSys::GameMgr().PlayUISoundEffect(SysSoundEnterMenPai); }

}  // namespace LumoGame
