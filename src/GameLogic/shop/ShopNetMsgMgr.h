#pragma once

// The shop's requests to the game server: using a bag item, whose reply closes the item tips and shows what the
// use gave, buying an offer of a boss event's shop in battle, and the reward rows of a box, which the choose-box
// window lists.

#include <cstdint>
#include <span>

#include "GameLogic/core/Singleton.h"
#include "GameLogic/session/NetMgrBase.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Shop.h"

namespace LumoGame {

class ShopNetMsgMgr : public Singleton<ShopNetMsgMgr>, public NetMgrBase {
 public:
  // `param` gives the use's extra values (at most ten; the choice of a pick-one box).
  void ItemUseReq(uint32_t itemGid, uint32_t itemNum, uint32_t itemId, std::span<const int32_t> param = {});
  void ItemUseReq(const net::CSItemUseReq& req);
  // Buys the offer at `buyIndex` of the boss event's shop; the reply marks it bought.
  void BuyItemReq(int32_t eventId, int32_t buyIndex);
  // The rows of award-table id `bootyId`; the reply reaches ICommUI.GetBootyCfgInfo.
  void GetBootyCfgReq(uint32_t bootyId);

 private:
  void ItemUseRes(const net::CSItemUseRes& res);
  void BossBuyItemRes(const net::CSBossBuyItemRes& res);
  void GetBootyCfgRes(const net::CSGetBootyCfgRes& res);
};

}  // namespace LumoGame
