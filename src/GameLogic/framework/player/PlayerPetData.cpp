/*
 * Stores the two battle pet ids and a map of pets by id, filling the map from network entries and
 * handing pets out singly or as a list.
 */
#include "GameLogic/framework/player/PlayerPetData.h"

#include "GameLogic/framework/events/IPetUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"

namespace LumoGame {

void PlayerPetData::SetFightPetGID(uint32_t first, uint32_t second, bool needNotify) {
  m_firstFightPetGID = first;
  m_secondFightPetGID = second;
  if (!needNotify) return;
  // Runs after both ids are stored, so a listener reading them back sees the new pair.
  if (auto* ui = GameEvent::Get<IPetUI>()) ui->UpdatePetData();
}

bool PlayerPetData::CheckPetCanFight() const {
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_PET)) return false;
  return ChongWuDataMgr::Instance().CheckFightTag();
}

void PlayerPetData::UpdatePetData(const net::CSPetEntry& entry) {
  // The lookup inserts an empty pointer for an unknown id; the next line fills it at once, so no
  // null pet stays in the map.
  std::shared_ptr<ChongWuInfo>& pet = m_dictGidPetMaps[entry.PetID];
  if (!pet) pet = std::make_shared<ChongWuInfo>(entry.PetID);
  pet->Update(entry);
}

const ChongWuInfo* PlayerPetData::GetPetInfoByGid(uint32_t petId) const {
  auto found = m_dictGidPetMaps.find(petId);
  return found == m_dictGidPetMaps.end() ? nullptr : found->second.get();
}

std::vector<std::shared_ptr<ChongWuInfo>> PlayerPetData::GetAllPetInfos() const {
  std::vector<std::shared_ptr<ChongWuInfo>> all;
  // Copies the pointers only: the caller's list shares its pets with the map.
  for (const auto& [id, pet] : m_dictGidPetMaps) all.push_back(pet);
  return all;
}

}  // namespace LumoGame
