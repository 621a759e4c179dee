/*
 * Sends the friend requests and routes what the server answers. Init binds the handlers for pushes
 * and plain replies; the request methods then build their wire messages and send them in one of
 * three ways: Send names no handler, Track leaves the reply to a handler bound in Init, and
 * Request carries its success step with the call. List changes are made in FriendMgr, while the
 * invitation switch and invitation data go to the team interfaces. No list is kept here, so a list
 * changes once FriendMgr receives a reply, not when the request leaves.
 */
#include "GameLogic/social/friend/FriendNetMsgMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFriendUI.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/events/ITeamUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

uint8_t Flag(bool on) { return on ? 1 : 0; }

FriendMgr& Mgr() { return FriendMgr::Instance(); }

// Serves both outcomes of a search. The result goes straight to the search view without passing
// through FriendMgr, and with no IFriendUI registered it is dropped.
void ShowSearchResults(const net::CSFriendSearchRes& res) {
  if (auto* ui = GameEvent::Get<IFriendUI>()) ui->UpdateSearchData(FriendSearchResultData(res));
}

}  // namespace

// The pushes, which also answer the plain requests. A refused one shows its result and changes nothing.
void FriendNetMsgMgr::Init() {
  // Forward deduces the record type from the member's parameter, so the command number always
  // belongs to the method that receives the record.
  Forward(&FriendMgr::OnFriendData);
  OnPush<net::CSFriendDelRes>(&FriendNetMsgMgr::OnFriendDel);
  // Guard has an empty body: the notification gets a handler, but no list changes in it. The same
  // holds for the three other notifications bound to Guard below.
  OnPush<net::CSFriendApplyNotify>(&FriendNetMsgMgr::Guard<net::CSFriendApplyNotify>);
  // OnCmd hands over the raw result and package, so OnRecommend can pass on a reply that Forward
  // would stop at HasResultError.
  OnCmd(net::CSFriendRecommendRes::kCmd, &FriendNetMsgMgr::OnRecommend);
  Forward(&FriendMgr::OnTiLiList);
  OnPush<net::CSFriendTiLiNotify>(&FriendNetMsgMgr::Guard<net::CSFriendTiLiNotify>);
  Forward(&FriendMgr::OnApplyList);
  Forward(&FriendMgr::OnBlackList);
  OnPush<net::CSNotifyAgreeFriend>(&FriendNetMsgMgr::Guard<net::CSNotifyAgreeFriend>);
  OnPush<net::CSNotifyRefuseFriend>(&FriendNetMsgMgr::Guard<net::CSNotifyRefuseFriend>);
  Forward(&FriendMgr::OnOnlineList);
  OnPush<net::CSSetNotAcceptInviteRes>(&FriendNetMsgMgr::OnSetNotAcceptInvite);
  OnPush<net::CSFriendInviteDataRes>(&FriendNetMsgMgr::OnInviteData);
}

// The recommendations replace the list whatever the result says.
void FriendNetMsgMgr::OnRecommend(int32_t result, net::CSPkg* msg) {
  // A null record still ends here and leaves the old recommendations in place.
  if (auto* res = CheckedRecord<net::CSFriendRecommendRes>(result, msg)) Mgr().OnRecommend(*res);
}

void FriendNetMsgMgr::OnFriendDel(const net::CSFriendDelRes& res) { Mgr().OnFriendDel(res); }

// The reply's flag has the opposite sense to the request's: refusing invitations sends IsSetAccept
// 0, while here a nonzero IsNotAccept means they are refused.
void FriendNetMsgMgr::OnSetNotAcceptInvite(const net::CSSetNotAcceptInviteRes& res) {
  if (auto* team = GameEvent::Get<ITeamUI>()) team->UpdateNotAcceptInvite(res.IsNotAccept != 0);
}

void FriendNetMsgMgr::OnInviteData(const net::CSFriendInviteDataRes& res) {
  if (auto* team = GameEvent::Get<ITeamLogic>()) team->UpdateFriendInviteData(res);
}

void FriendNetMsgMgr::FriendDataReq() { Send(net::CSFriendDataReq{}); }

void FriendNetMsgMgr::FriendSendTiliReq(uint64_t roleId, bool oneClick, uint32_t worldId) {
  // The send-to-all button passes oneClick with role and world 0, as no single friend is meant.
  // Success shows the tip and touches neither the lists nor todaySendCount here.
  Request<net::CSFriendSendTiLiRes>(
      net::CSFriendSendTiLiReq{.IsOneClick = Flag(oneClick), .RoleID = roleId, .WorldID = worldId},
      {this, [](const net::CSFriendSendTiLiRes&) { UIManager::ShowTipMsg(TextDefine::ID_TIPS_FRIEND_SENDSTMA_SUCC); }});
}

void FriendNetMsgMgr::FriendDelReq(uint64_t roleId, uint32_t worldId) {
  Send(net::CSFriendDelReq{.DelRoleID = roleId, .DelWorldID = worldId});
}

// A search that finds nobody is answered with a refusal: after its tip the rows of an earlier search or of the
// recommendations go, as for an empty result, so that no row stands under a name it does not match.
void FriendNetMsgMgr::FriendSearchReq(const std::string& name) {
  Request<net::CSFriendSearchRes>(net::CSFriendSearchReq{.Name = name}, {this, &ShowSearchResults}, true,
                                  {this, [] { ShowSearchResults({}); }});
}

void FriendNetMsgMgr::FriendAddReq(uint64_t roleId, uint32_t worldId) {
  Request<net::CSFriendApplyRes>(net::CSFriendApplyReq{.ApplyRoleID = roleId, .ApplyWorldID = worldId},
                                 {this, [](const net::CSFriendApplyRes&) {
                                    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FRIEND_ADD_FRIEND_REQUEST_SUCC);
                                  }});
}

void FriendNetMsgMgr::FriendReCommendReq() { Send(net::CSFriendRecommendReq{}); }

void FriendNetMsgMgr::FriendGetTiliReq(uint64_t roleId, bool oneClick, uint32_t worldId) {
  // The role is read from the reply's GetedRoleID, not from the request, which holds 0 for
  // collect-all.
  Request<net::CSFriendGetTiLiRes>(
      net::CSFriendGetTiLiReq{.IsOneClick = Flag(oneClick), .RoleID = roleId, .WorldID = worldId},
      {this, [](const net::CSFriendGetTiLiRes& res) { Mgr().OnTiLiGot(res.GetedRoleID); }});
}

void FriendNetMsgMgr::FriendTiLiListReq() { Send(net::CSFriendTiLiListReq{}); }

void FriendNetMsgMgr::FriendApplyListReq() { Send(net::CSFriendApplyListReq{}); }

// A refused processing shows its result and keeps the applicant listed.
void FriendNetMsgMgr::HandleFriendAddReq(uint64_t roleId, net::ApplyProcEnum proc, uint32_t worldId) {
  // Refuse-all and accept-all come with role 0 and are told apart by proc alone. The manager is
  // given the reply's RoleID, so the list follows what the server reports as processed.
  Request<net::CSFriendApplyProcRes>(
      net::CSFriendApplyProcReq{.Proc = static_cast<uint8_t>(proc), .RoleID = roleId, .WorldID = worldId},
      {this, [](const net::CSFriendApplyProcRes& res) { Mgr().OnApplyProcessed(res.RoleID); }});
}

void FriendNetMsgMgr::FriendBlackListReq() { Send(net::CSQueryBlackListDataReq{}); }

void FriendNetMsgMgr::SetFriendBlackReq(uint64_t roleId, uint32_t worldId) {
  Request<net::CSAddBlackListRes>(
      net::CSAddBlackListReq{.RoleID = roleId, .WorldID = worldId},
      {this, [](const net::CSAddBlackListRes&) { UIManager::ShowTipMsg(TextDefine::ID_TIPS_FRIEND_BLACK_ADDED); }});
}

void FriendNetMsgMgr::FriendDelBlackReq(uint64_t roleId, uint32_t worldId) {
  // No success step is given, so this call does not touch the black list; that list's route is the
  // OnBlackList handler bound in Init.
  Request<net::CSDelBlackListRes>(net::CSDelBlackListReq{.RoleID = roleId, .WorldID = worldId});
}

void FriendNetMsgMgr::FriendOnlineListReq(int32_t levelId) {
  // The callback Track passes is empty and the list arrives through the OnOnlineList binding, so
  // Init has to run before this request.
  Track<net::CSRefreshOnlineListRes>(net::CSRefreshOnlineListReq{.LevelID = levelId});
}

// The wire's flag accepts invitations: 1 while the switch to refuse them is off.
void FriendNetMsgMgr::SetNotAcceptInviteReq(bool refuse) {
  Track<net::CSSetNotAcceptInviteRes>(net::CSSetNotAcceptInviteReq{.IsSetAccept = Flag(!refuse)});
}

void FriendNetMsgMgr::FriendInviteDataReq(int32_t levelId) { Send(net::CSFriendInviteDataReq{.LevelID = levelId}); }

}  // namespace LumoGame
