#pragma once

// The spirit pushes (spirits, skill slots, skill bag, formations) and the ten requests that change them. The pushes
// fill the current role's spirit model; a reply only reports a refusal or tells the windows to redraw, since every
// change of state comes back by a push.

#include <cstdint>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Spirit.h"

namespace LumoGame {

class SpiritNetMgr : public DataCenterModule<SpiritNetMgr>, public NetMgrBase {
 public:
  void Init() override;

  void ActivateSpiritReq(uint32_t spiritId);
  void WearSpiritReq(uint32_t spiritId);
  void UnWearSpiritReq(uint32_t spiritId);
  void SpiritUpLvReq(uint32_t spiritId);
  void SpiritUpStarReq(uint32_t spiritId, uint32_t itemId);
  void SpiritEquipSkillReq(uint32_t skillId, int32_t slot);
  void SpiritUnEquipSkillReq(int32_t slot);
  void SpiritSkillUpLvReq(uint32_t skillId);
  void SpiritUnlockSkillSlotReq(uint32_t itemId, int32_t slot);
  void SpiritAddFormatReq(int32_t formatId, uint32_t spiritId, uint32_t replaceSpiritId);

 private:
  void NotifySpiritData(const net::CSNotifySpiritData& push);
  void NotifySpiritSkillSlotData(const net::CSNotifySpiritSkillSlotData& push);
  void NotifySpiritSkillBagData(const net::CSNotifySpiritSkillBagData& push);
  void NotifySpiritFormatData(const net::CSNotifySpiritFormatData& push);

  void ActivateSpiritRes(const net::CSActivateSpiritRes& res);
  void SpiritAddFormatRes(const net::CSSpiritAddFormatRes& res);
  template <class Res>
  void OnChanged(const Res& res);
};

}  // namespace LumoGame
