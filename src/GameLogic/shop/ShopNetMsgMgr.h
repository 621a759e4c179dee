#pragma once

// The shop's requests to the game server. Using a bag item is the one built so far: its reply closes the item
// tips and shows what the use gave.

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

 private:
  void ItemUseRes(const net::CSItemUseRes& res);
};

}  // namespace LumoGame
