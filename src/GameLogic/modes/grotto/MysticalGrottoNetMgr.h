#pragma once

// The grotto's requests (9131 to 9147) and its two pushes: the state (9130) and the awards of a bought gift (9143).
// Replies report a refusal or carry rewards; every change of state comes back by the push 9130.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Grotto.h"

namespace LumoGame {

class MysticalGrottoNetMgr : public DataCenterModule<MysticalGrottoNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  // The rewards gathered for the next notice belong to the role that dug them.
  void OnRoleLogout() override { ClearTempBootyAwardList(); }

  void MysticalGrottoStartReq();
  void MysticalGrottoRandomSkillReq();
  void MysticalGrottoSmashGridReq(int32_t posX, int32_t posY);
  void MysticalGrottoUseItemReq(int32_t posX, int32_t posY);
  void MysticalGrottoNextTierReq();
  void MysticalGrottoBuyStmaReq();
  void MysticalGrottoBuyFreeGiftReq(uint32_t goodId);
  void MysticalGrottoResetReq();

  const std::vector<net::CSBootyAwardItem>& GetTempBootyAwardList() const { return TempBootyAwardList; }
  void ClearTempBootyAwardList() { TempBootyAwardList.clear(); }

 private:
  void NotifyMysticalGrottoData(const net::CSNotifyMysticalGrottoData& push);
  void NotifyMysticalGrottoGiftData(const net::CSNotifyMysticalGrottoGiftData& push);
  void KeepAwards(const net::CSBootyAwardList& awards);

  std::vector<net::CSBootyAwardItem> TempBootyAwardList;
};

}  // namespace LumoGame
