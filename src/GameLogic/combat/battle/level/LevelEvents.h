#pragma once

// The screens' battle-logic events raised by files that also see the kernel's actors. The event header declares
// the kernel's SkillImpactSource as an enumeration, which the actor headers define as a class, so the two
// cannot meet in one file.

namespace LumoGame::LevelEvents {

void OnKillAny();

}  // namespace LumoGame::LevelEvents
