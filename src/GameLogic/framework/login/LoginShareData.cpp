/*
 * Sends the role requests of the login and acts on their replies. A random name goes to the
 * caller's callback and to the UI event, and a created role is reported to the platform library
 * and then logged in at once. Role login itself is passed on to DataCenterSys. A reply whose Ret
 * is not 0 is a refusal and shows the server's error.
 */
#include "GameLogic/framework/login/LoginShareData.h"

#include <string>

#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/InputRoleNameUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/net/Account.h"

namespace LumoGame {

namespace {

// Sends the request and hands the reply to `onReply` whatever its result; a failed response ends there.
template <class Res, class Req, class Owner, class Fn>
void SendWithReply(Owner* owner, Req request, Fn onReply) {
  auto pkg = ProtoUtil::BuildCSMsg(std::move(request));
  CSMsgDelegate handler(owner, [onReply = std::move(onReply)](int32_t result, net::CSPkg* msg) {
    // With no record onReply is not run at all, so a NameCallback hears of a refusal but not of a
    // failed response.
    if (Res* record = CheckedRecord<Res>(result, msg)) onReply(*record);
  });
  GameClient::Instance().SendCSMsg(pkg, Res::kCmd, std::move(handler), true);
}

}  // namespace

void LoginShareData::ReqRandomName(uint8_t bodyType, NameCallback callback) {
  SendWithReply<net::CSQueryRandNameRes>(this, net::CSQueryRandNameReq{.BodyType = bodyType},
                                         [callback](const net::CSQueryRandNameRes& res) {
                                           if (res.Result.Ret != 0) {
                                             if (callback) callback(1, std::string());
                                             ShowResultError(res.Result);
                                             return;
                                           }
                                           // The callback serves a caller that has no window, such
                                           // as the automatic role of a mini-game; the event fills
                                           // the name field of the creation window.
                                           if (callback) callback(0, res.Name);
                                           GameEvent::Get<ILoginUI>()->UpdateRandomName(res.Name);
                                         });
}

void LoginShareData::RequestCreate(uint8_t bodyType, const std::string& roleName) {
  SendWithReply<net::CSRoleCreateRes>(this, net::CSRoleCreateReq{.BodyType = bodyType, .RoleName = roleName},
                                      [this](const net::CSRoleCreateRes& res) {
                                        if (res.Result.Ret != 0) {
                                          ShowResultError(res.Result);
                                          // An open creation window stays for another try. A role
                                          // created without it has none, so the window is opened
                                          // and the player can choose by hand.
                                          if (UISys::Mgr().GetWindow<InputRoleNameUI>() == nullptr)
                                            GameEvent::Get<ILoginUI>()->ShowCreateRoleUI();
                                          return;
                                        }
                                        ZZavLib::DealMessage(4, res.RoleName);
                                        ZZavLib::DealMessage(15, std::to_string(res.CreateTime));
                                        ZZavLib::DealMessage(3, std::to_string(res.RoleID));
                                        ZZavLib::DealMessage(11, "");
                                        ZEventLogReport::EndCreateRole(DataCenterSys::Instance().AccountUin());
                                        // The new role goes the same way as an existing one from
                                        // here; the creation reply only supplies its id.
                                        ReqRoleLogin(res.RoleID);
                                      });
}

void LoginShareData::ReqRoleLogin(uint64_t roleId) {
  ZEventLogReport::StartEnterGameScene(DataCenterSys::Instance().AccountUin());
  // The reply 2006 is handled by the data center's command handler.
  DataCenterSys::Instance().RoleLogin(roleId);
}

}  // namespace LumoGame
