#pragma once

// The pet push and the eight pet requests. Changes of state arrive by push; the replies show their success tips,
// and the card, activation and wear replies update the pet data or open the catch result.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Pet.h"

namespace ResDef {
enum class TextDefine : int32_t;
}

namespace LumoGame {

class ChongWuNetMgr : public Singleton<ChongWuNetMgr>, public NetMgrBase {
 public:
  void RegCmdHandle();

  void PetUpgradeReq(uint32_t petId);
  void PetUpQualityReq(uint32_t petId);
  void PetResetLevelReq(uint32_t petId);
  void PetHuanHuaReq(uint32_t petId, uint32_t huanHuaId);
  void PetBattleReq(uint32_t petId, uint8_t slot);
  void PetActiveReq(uint32_t petId);
  void PetHuanHuaWearReq(uint32_t petId, uint32_t huanHuaId);
  void PetHuanHuaUpStarReq(uint32_t petId, uint32_t huanHuaId);

 private:
  void HandlePetNotifyData(const net::CSNotifyPetData& push);
  template <class Res>
  Reply<Res> SuccessTip(ResDef::TextDefine text);
};

}  // namespace LumoGame
