#pragma once

// The shop's requests to the game server: using a bag item, whose reply closes the item tips and shows what
// the use gave, and the reward rows of a box, which the choose-box window lists.

#include <cstdint>
#include <span>

#include "GameLogic/core/Singleton.h"
#include "GameLogic/session/NetMgrBase.h"
#include "GameProto/net/Bag.h"

namespace LumoGame {

class ShopNetMsgMgr : public Singleton<ShopNetMsgMgr>, public NetMgrBase {
 public:
  // `param` gives the use's extra values (at most ten; the choice of a pick-one box).
  void ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, std::span<const int32_t> param = {});
  void ItemUseReq(const net::CSItemUseReq& req);
  // The rows of award-table id `bootyId`; the reply reaches ICommUI.GetBootyCfgInfo.
  void GetBootyCfgReq(uint32_t bootyId);

 private:
  void ItemUseRes(const net::CSItemUseRes& res);
  void GetBootyCfgRes(const net::CSGetBootyCfgRes& res);
};

}  // namespace LumoGame
