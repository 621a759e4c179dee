#pragma once

// The pick of skills a battle opens with (a hell level's, a tower floor's). From the level's start until the pick
// is confirmed the battle is held: it runs its first frame, which the kernel takes at once, and no other, so the
// confirmed skills are learned right after that frame, where the server's re-run of the battle gives them too.

#include <cstdint>
#include <vector>

namespace LumoGame {

class StartSkillPick {
 public:
  // Holds the battle (one pause request), once however often it is asked.
  void Hold();
  // The player's battle learns the confirmed skills (random-skill library ids), and the battle goes on. Only a
  // held battle learns them: a confirm answered again learns nothing twice.
  void Confirm(const std::vector<int32_t>& skills);
  // Lets the battle go without skills (a restart, the battle left).
  void Release();
  bool IsHolding() const { return m_holding; }

 private:
  bool m_holding = false;
};

}  // namespace LumoGame
