/*
 * Keeps the two fight pets' GIDs and refreshes the pet UI only when the caller asks; fighting
 * needs both the open pet feature and the pet manager's fight tag.
 */
#include "GameLogic/player/PlayerPetData.h"

#include "GameLogic/events/IPetUI.h"
#include "GameLogic/pet/ChongWuDataMgr.h"
#include "GameLogic/player/FuncOpenMgr.h"

namespace LumoGame {

void PlayerPetData::SetFightPetGID(uint32_t first, uint32_t second, bool needNotify) {
  m_firstFightPetGID = first;
  m_secondFightPetGID = second;
  if (!needNotify) return;
  if (auto* ui = GameEvent::Get<IPetUI>()) ui->UpdatePetData();
}

bool PlayerPetData::CheckPetCanFight() const {
  if (!FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_PET)) return false;
  return ChongWuDataMgr::Instance().CheckFightTag();
}

}  // namespace LumoGame
