#pragma once

// The request behind a tapped item link: another role's item by its instance id.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Bag.h"

namespace LumoGame {

class ChatLinkNetMgr : public Singleton<ChatLinkNetMgr>, public NetMgrBase {
 public:
  void ItemDetailReq(uint64_t roleId, uint32_t itemGid, Reply<net::CSItemDetailRes> onReply) {
    Request<net::CSItemDetailRes>(net::CSItemDetailReq{.RoleID = roleId, .ItemGID = itemGid}, std::move(onReply));
  }
};

}  // namespace LumoGame
