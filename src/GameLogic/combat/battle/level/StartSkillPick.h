#pragma once

// The pick of skills a battle opens with (a hell level's, a tower floor's). From the level's start until the pick
// is confirmed the battle is held: it runs its first frame, which the kernel takes at once, and no other, so the
// confirmed skills are learned right after that frame, where the server's re-run of the battle gives them too.
// A relay battle runs on in the relay's frames, which no pause holds: there the skills go into those frames, so
// that every client's kernel, and the re-run, learns them in the same frame.

#include <cstdint>
#include <vector>

namespace LumoGame {

class StartSkillPick {
 public:
  // Holds the battle (one pause request), once however often it is asked.
  void Hold();
  // The player's battle learns the confirmed skills (random-skill library ids), and the battle goes on. Only a
  // held battle learns them: a confirm answered again learns nothing twice. In a relay battle the skills are sent
  // to the relay instead, and sent again by `Update` until the own kernel has run them.
  void Confirm(const std::vector<int32_t>& skills);
  // Once a frame: a relay battle's skills go to the relay again, at most once a second, while the relay has not
  // carried them back (a command is dropped before the client runs in step, and a datagram may be lost).
  void Update();
  // Lets the battle go without skills (a restart, the battle left).
  void Release();
  bool IsHolding() const { return m_holding; }

 private:
  bool m_holding = false;
  std::vector<uint32_t> m_relaySkills;  // confirmed in a relay battle, not yet run by the own kernel
  float m_relaySentAt = -1;             // the unscaled time of the last send; below 0 before the first
};

}  // namespace LumoGame
