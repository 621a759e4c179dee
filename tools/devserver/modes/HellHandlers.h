#pragma once

// The hell levels on the development server: the skill offer that a hell level makes at its start, its paid
// re-rolls and its confirm. The confirmed skills go into the server's record of the battle, so that its re-run
// gives them to the player as the client did.

#include <cstdint>

namespace devserver {

class GameService;
struct GameContext;

// Whether the level belongs to a chapter of the hell difficulty, by the client's tables.
bool IsHellLevel(uint32_t levelId);

// Whether a random skill (library id) can be offered at the start of a battle: an attack or defence skill whose
// first level needs no other skill held.
bool OfferableAtStart(int32_t libraryId);

// Makes the offer of a hell level's battle that has just been entered, and pushes it (4193 with no re-roll done);
// nothing for another level.
void OfferHellSkills(GameContext& context, uint64_t battleGid, uint32_t levelId);

void AddHellHandlers(GameService& service);

}  // namespace devserver
