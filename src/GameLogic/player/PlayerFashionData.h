#pragma once

// The role's costume bonds as the server last pushed them: each bond's level. A push carries every bond.

#include <cstdint>
#include <map>

namespace net {
struct CSFashionYuanfenData;
}

namespace LumoGame {

class PlayerFashionData {
 public:
  void UpdateFashionYuanFen(const net::CSFashionYuanfenData& data);
  // The bond's level, 0 when it has none.
  uint8_t YuanFenLevel(int32_t yuanfenId) const;
  const std::map<int32_t, uint8_t>& YuanFenLevels() const { return m_yuanfenLevels; }

 private:
  std::map<int32_t, uint8_t> m_yuanfenLevels;
};

}  // namespace LumoGame
