/*
 * Turns the team actions into network messages and passes the answers on. Request pairs a message
 * with the handler of its answer, while Send goes out with no handler. The handlers start invite
 * cool-downs in TeamSys, change the selected level or run the caller's callback. They run after
 * the method has returned, so they capture what they need by value. No team state is kept here;
 * membership changes reach TeamSys through its own notifications.
 */
#include "GameLogic/social/team/TeamNetMsgMgr.h"

#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"

#include <algorithm>

#include "GameLogic/social/team/TeamSys.h"

namespace LumoGame {

// The friend's cool-down starts in the answer handler, not on sending. Until the answer is in,
// TeamSys::CalcState does not yet report this invitation as waiting.
void TeamNetMsgMgr::InviteFriendBattleReq(uint64_t roleId, int32_t levelId, int32_t /*difficult*/, uint32_t worldId,
                                          int32_t levelDiffcult) {
  net::CSInviteFriendBattleReq req{
      .RoleList = {{.RoleID = roleId, .WorldID = static_cast<int32_t>(worldId)}},
      .LevelID = levelId,
      .LevelDiffcult = levelDiffcult,
  };
  Request<net::CSInviteFriendBattleRes>(std::move(req), {this, [roleId](const net::CSInviteFriendBattleRes&) {
                                                           TeamSys::Instance().HanldInviteFriendBattleRes(roleId);
                                                         }});
}

void TeamNetMsgMgr::OneInviteAllFriendBattleReq(const std::vector<net::CSInviteFriendEntry>& entryList, int32_t levelId,
                                                int32_t inviteCnt, int32_t /*difficult*/) {
  // Clamps the count to the list, since copying past its end would be undefined. With 3 entries, a
  // count of 5 invites 3 and a count of -1 invites none; the request is sent even then, with an
  // empty list.
  size_t count = std::min(entryList.size(), static_cast<size_t>(std::max(inviteCnt, 0)));
  std::vector<net::CSInviteFriendEntry> invited(entryList.begin(), entryList.begin() + static_cast<ptrdiff_t>(count));
  // The ids are copied out first, because the entries are moved into the request and `invited`
  // can't be relied on afterwards.
  std::vector<uint64_t> roleIds;
  for (const auto& entry : invited) roleIds.push_back(entry.RoleID);
  net::CSInviteFriendBattleReq req{.RoleList = std::move(invited), .LevelID = levelId};
  // One answer covers the whole batch, so the handler starts a cool-down for each id, and each of
  // these raises OnInviteTimeChange.
  Request<net::CSInviteFriendBattleRes>(std::move(req), {this, [roleIds](const net::CSInviteFriendBattleRes&) {
                                                           for (uint64_t roleId : roleIds) {
                                                             TeamSys::Instance().HanldInviteFriendBattleRes(roleId);
                                                           }
                                                         }});
}

// The invitation is not removed here. TeamSys drops it when a team notification lists the inviter
// as a member.
void TeamNetMsgMgr::AccpetInviteBattleReq(uint64_t roleId, int32_t levelId, uint32_t worldId, int32_t levelDiffcult) {
  // The team itself arrives as a push.
  Request<net::CSAccpetInviteBattleRes>(net::CSAccpetInviteBattleReq{
      .RoleID = roleId, .LevelID = levelId, .WorldID = static_cast<int32_t>(worldId), .LevelDiffcult = levelDiffcult});
}

// No answer is awaited, so the caller has to take the invitation off the list itself, as
// TeamSys::OnInviteTimeout does right after this call.
void TeamNetMsgMgr::RefuseInviteBattleReq(uint64_t roleId, uint32_t worldId) {
  Send(net::CSRefuseInviteBattleReq{.InviteRoleID = roleId, .WorldID = static_cast<int32_t>(worldId)});
}

// The callback may be left out. Calling an empty std::function throws, hence the test before it is
// run.
void TeamNetMsgMgr::KickBattleTeamPlayerReq(uint64_t roleId, Done callback) {
  Request<net::CSKickBattleTeamPlayerRes>(net::CSKickBattleTeamPlayerReq{.RoleID = roleId},
                                          {this, [callback](const net::CSKickBattleTeamPlayerRes&) {
                                             if (callback) callback();
                                           }});
}

void TeamNetMsgMgr::LeaveBattleTeamReq(Done callback) {
  Request<net::CSLeaveBattleTeamRes>(net::CSLeaveBattleTeamReq{}, {this, [callback](const net::CSLeaveBattleTeamRes&) {
                                                                     if (callback) callback();
                                                                   }});
}

// The local selection follows the answer, not the request, so the page does not move to a level
// the server has turned down.
void TeamNetMsgMgr::TeamChangeSelectLevelReq(uint32_t levelId, uint32_t levelDiffcult) {
  net::CSTeamChangeSelectLevelReq req{.LevelID = static_cast<int32_t>(levelId),
                                      .LevelDiffcult = static_cast<int32_t>(levelDiffcult)};
  Request<net::CSTeamChangeSelectLevelRes>(std::move(req), {this, [levelId, levelDiffcult](const auto&) {
                                                              SelectChapterDataMgr::Instance().ChangeSelectLevel(
                                                                  levelId, static_cast<int32_t>(levelDiffcult));
                                                            }});
}

// Nothing here limits how often this is sent; TeamPanelActions::Urge checks the cool-down first
// and starts it afterwards.
void TeamNetMsgMgr::UrgeBattleStartReq() { Send(net::CSUrgeBattleStartReq{}); }

}  // namespace LumoGame
