#pragma once

// The friend requests (13001 to 13050) and the handlers of their replies and pushes, which FriendMgr turns into
// list changes. The client checks no limit before sending: the server refuses what exceeds them.

#include <cstdint>
#include <string>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameProto/net/Friend.h"

namespace LumoGame {

class FriendNetMsgMgr : public Singleton<FriendNetMsgMgr>, public NetMgrBase {
 public:
  void Init();

  void FriendDataReq();
  void FriendSendTiliReq(uint64_t roleId, bool oneClick, uint32_t worldId);
  void FriendDelReq(uint64_t roleId, uint32_t worldId);
  void FriendSearchReq(const std::string& name);
  void FriendAddReq(uint64_t roleId, uint32_t worldId);
  void FriendReCommendReq();
  void FriendGetTiliReq(uint64_t roleId, bool oneClick, uint32_t worldId);
  void FriendTiLiListReq();
  void FriendApplyListReq();
  void HandleFriendAddReq(uint64_t roleId, net::ApplyProcEnum proc, uint32_t worldId);
  void FriendBlackListReq();
  void SetFriendBlackReq(uint64_t roleId, uint32_t worldId);
  void FriendDelBlackReq(uint64_t roleId, uint32_t worldId);
  void FriendOnlineListReq(int32_t levelId);
  void SetNotAcceptInviteReq(bool refuse);
  void FriendInviteDataReq(int32_t levelId);

 private:
  // Sends with the wait window; the answer comes to the command's push handler.
  template <class Res, class Req>
  void Track(Req request) {
    GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(std::move(request)), Res::kCmd,
                                     CSMsgDelegate(this, [](int32_t, net::CSPkg*) {}), true);
  }

  // Hands each push that arrives whole and unrefused to the friend manager.
  template <class Rec>
  void Forward(void (FriendMgr::*member)(const Rec&)) {
    GameClient::Instance().RegCmdHandle(Rec::kCmd, CSMsgDelegate(this, [member](int32_t result, net::CSPkg* msg) {
                                          Rec* record = CheckedRecord<Rec>(result, msg);
                                          if (record != nullptr && !HasResultError(*record)) {
                                            (FriendMgr::Instance().*member)(*record);
                                          }
                                        }));
  }

  void OnRecommend(int32_t result, net::CSPkg* msg);
  void OnFriendDel(const net::CSFriendDelRes& res);
  void OnSetNotAcceptInvite(const net::CSSetNotAcceptInviteRes& res);
  void OnInviteData(const net::CSFriendInviteDataRes& res);
  template <class Rec>
  void Guard(const Rec&) {}
};

}  // namespace LumoGame
