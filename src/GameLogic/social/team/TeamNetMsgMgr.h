#pragma once

// The co-op team requests and their answers. A failed answer is shown as a tip and changes nothing.

#include <cstdint>
#include <functional>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Level.h"

namespace LumoGame {

class TeamNetMsgMgr : public Singleton<TeamNetMsgMgr>, public NetMgrBase {
 public:
  using Done = std::function<void()>;

  // `difficult` is the difficulty selected on the page; only `levelDiffcult` is sent.
  void InviteFriendBattleReq(uint64_t roleId, int32_t levelId, int32_t difficult, uint32_t worldId,
                             int32_t levelDiffcult);
  // Invites the first `inviteCnt` entries of the list.
  void OneInviteAllFriendBattleReq(const std::vector<net::CSInviteFriendEntry>& entryList, int32_t levelId,
                                   int32_t inviteCnt, int32_t difficult);
  void AccpetInviteBattleReq(uint64_t roleId, int32_t levelId, uint32_t worldId, int32_t levelDiffcult);
  void RefuseInviteBattleReq(uint64_t roleId, uint32_t worldId);
  void KickBattleTeamPlayerReq(uint64_t roleId, Done callback = {});
  void LeaveBattleTeamReq(Done callback = {});
  void TeamChangeSelectLevelReq(uint32_t levelId, uint32_t levelDiffcult);
  void UrgeBattleStartReq();
};

}  // namespace LumoGame
