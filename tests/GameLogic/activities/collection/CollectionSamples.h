#pragma once

// Sample state of the collection events for the window and data tests: the development server's own
// configuration of each event, the activity list that opens them, and a role's progress in them.

#include <cstdint>

namespace LumoGame::testing {

// Opens the cave treasure, the social tasks and the gathering of heroes for a week from now.
void OpenCollectionActivities();
// A full achievement push: the first of the level chain claimed, a gold chain at 15000 of 20000, the arena goal due.
void FillAchieveSamples();
// The cave treasure's configuration (12 ordinary prizes) and a round with the final prize chosen and two cells open.
void FillCaveSamples();
void FillFbSamples();
void FillBindSamples();
// Three sweep runs.
void FillSaoDangSamples();
// Every configuration of the gathering, a shared progress of 150 and the role on day 3.
void FillGatheringSamples();
// A role holding that many scratch tickets, picture fragments and cave keys.
void SampleEventsRole(uint32_t tickets, uint32_t fragments, uint32_t keys = 0);
// Clears what the samples filled, the role too.
void ClearCollectionSamples();

}  // namespace LumoGame::testing
