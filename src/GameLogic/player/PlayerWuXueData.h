#pragma once

// The role's martial arts as the server last pushed them: each held art's level and move slot. Pushes merge;
// arts are never removed.

#include <cstdint>
#include <map>

namespace net {
struct CSNotifyWuXueData;
}

namespace LumoGame {

struct WuXueState {
  uint32_t level = 0;
  uint8_t slot = 0;  // 0 when not in a move slot
};

class PlayerWuXueData {
 public:
  void UpdateWuXueData(const net::CSNotifyWuXueData& data);
  const std::map<uint32_t, WuXueState>& Arts() const { return m_arts; }
  // The level-up hint of a kind of art (kind 0 covers all); set when a new art arrives.
  bool LevelUpRed() const { return m_levelUpRed; }

 private:
  std::map<uint32_t, WuXueState> m_arts;
  bool m_levelUpRed = false;
};

}  // namespace LumoGame
