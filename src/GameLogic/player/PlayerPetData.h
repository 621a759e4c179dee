#pragma once

// The pet part of a player model: the two pets sent into battle. The pet feature tells the role's own model.

#include <cstdint>

namespace LumoGame {

class PlayerPetData {
 public:
  void SetFightPetGID(uint32_t first, uint32_t second, bool needNotify);
  uint32_t FirstFightPetGID() const { return m_firstFightPetGID; }
  uint32_t SecondFightPetGID() const { return m_secondFightPetGID; }
  // False while the pet feature is closed.
  bool CheckPetCanFight() const;
  uint32_t GetFightingPetPower() const { return 0; }
  // TODO(companions): the pets themselves (UpdatePetData, GetPetInfoByGid, GetAllPetInfos) hold ChongWuInfo.

 private:
  uint32_t m_firstFightPetGID = 0;
  uint32_t m_secondFightPetGID = 0;
};

}  // namespace LumoGame
