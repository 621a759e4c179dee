#pragma once

// The role's five element tokens as the server's push last told them: each token's level, the resonance level
// of the five and their fight value. Its data module keeps it for the role and drops it at logout.

#include <cstdint>
#include <map>

#include "GameProto/net/ElementToken.h"

namespace LumoGame {

class WuXingLingElemData {
 public:
  void UpdateElem(int32_t type);
  void UpdateElem(const net::CSFiveElemTokenEntry& entry);
  int32_t Type() const { return m_type; }
  int32_t Level() const { return m_level; }
  // The next level has a row and the current row's cost is held.
  bool CheckShowRed() const;

 private:
  int32_t m_type = 0;
  int32_t m_level = 0;
};

class WuXingLingData {
 public:
  static constexpr int32_t kFirstType = 1;
  static constexpr int32_t kLastType = 5;

  // A partial push before the first full one changes no token.
  void UpdateData(const net::CSNotifyFiveElemTokenData& data);
  int32_t ResonanceLevel() const { return m_resonanceLv; }
  uint32_t FightVal() const { return m_fightVal; }
  int32_t GetTokenLevel(int32_t type) const;
  bool CheckWuXingLingTokenRed(int32_t type) const;

 private:
  int32_t m_resonanceLv = 0;
  uint32_t m_fightVal = 0;
  std::map<int32_t, WuXingLingElemData> m_elemDataDic;
};

}  // namespace LumoGame
