#pragma once

// The secret realm's running score, monsters left and tips, taken from what the battle already shows each frame:
// the hero's kills, the enemies on the field, the bosses and elites among them and the collectibles lying about.
// Each update answers the level events that changed, in the order the battle screen should show them.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "GameLogic/modes/mijing/MiJingTipsType.h"
#include "GameProto/net/SecretRealm.h"

namespace LumoGame {

class MiJingBattleScore {
 public:
  // One enemy on the field: its health counts every bar left; a boss casting is in its skill state.
  struct Monster {
    uint32_t actorId = 0;
    bool boss = false;
    bool elite = false;
    bool casting = false;
    int64_t health = 0;
  };
  // What the battle shows in one frame.
  struct Frame {
    uint64_t kills = 0;
    std::vector<Monster> monsters;  // the living enemies
    int32_t collectItems = 0;       // collectibles lying on the field
  };
  // A level event of the secret realm (its id) with its value.
  using Event = std::pair<int32_t, int32_t>;

  void Reset();
  std::vector<Event> Update(const Frame& frame);
  void OnWave(int32_t wave);

  int32_t Score() const { return m_score; }
  net::MiJingBattleResult Result() const { return {.MiJingMaxWave = m_maxWave, .MiJingScore = m_score}; }

 private:
  // What is remembered of an enemy between frames.
  struct Seen {
    int64_t firstHealth = 0;
    bool furious = false;
    bool casting = false;
  };
  // The weightiest tip the enemies give this frame, remembering them for the next.
  std::optional<MiJingTipsType> WatchMonsters(const std::vector<Monster>& monsters);

  int32_t m_score = 0;
  int32_t m_remaining = -1;  // none shown yet
  int32_t m_collectItems = 0;
  int32_t m_maxWave = 0;
  std::map<uint32_t, Seen> m_seen;
};

}  // namespace LumoGame
