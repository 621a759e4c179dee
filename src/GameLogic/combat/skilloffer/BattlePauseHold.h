#pragma once

// One unit of the battle's pause count, and optionally the pause of the sound effects, held by a choice window
// while it shows. Taking it twice or giving it back twice changes nothing, so repeated shows and hides of a
// window cannot leave the battle paused or unpause a battle that another window holds.

namespace LumoGame {

class BattlePauseHold {
 public:
  explicit BattlePauseHold(bool pauseSounds) : m_pauseSounds(pauseSounds) {}
  BattlePauseHold(const BattlePauseHold&) = delete;
  BattlePauseHold& operator=(const BattlePauseHold&) = delete;
  ~BattlePauseHold() { Release(); }

  void Acquire();
  void Release();
  bool Held() const { return m_held; }

 private:
  bool m_pauseSounds;
  bool m_held = false;
};

}  // namespace LumoGame
