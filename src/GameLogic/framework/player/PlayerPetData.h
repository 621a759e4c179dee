#pragma once

// The pet part of a player model: the two pets sent into battle and, for a viewed player, the pets themselves.
// The pet feature tells the role's own model its battle pets.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace net {
struct CSPetEntry;
}

namespace LumoGame {

class ChongWuInfo;

class PlayerPetData {
 public:
  void SetFightPetGID(uint32_t first, uint32_t second, bool needNotify);
  uint32_t FirstFightPetGID() const { return m_firstFightPetGID; }
  uint32_t SecondFightPetGID() const { return m_secondFightPetGID; }
  // False while the pet feature is closed.
  bool CheckPetCanFight() const;
  uint32_t GetFightingPetPower() const { return 0; }
  // Updates the held pet of the entry's id, or makes one.
  void UpdatePetData(const net::CSPetEntry& entry);
  const ChongWuInfo* GetPetInfoByGid(uint32_t petId) const;
  // Every held pet, in the order of their ids.
  std::vector<std::shared_ptr<ChongWuInfo>> GetAllPetInfos() const;

 private:
  uint32_t m_firstFightPetGID = 0;
  uint32_t m_secondFightPetGID = 0;
  std::map<uint32_t, std::shared_ptr<ChongWuInfo>> m_dictGidPetMaps;
};

}  // namespace LumoGame
