#pragma once

// The battle logic events that hits raise, kept in their own file: the generated event header names the hit
// source by a declaration of its own, which cannot meet the kernel's hit records in one file.

namespace LumoGame {

class GameActor;

void RaiseBossHpChange(GameActor& actor);

}  // namespace LumoGame
