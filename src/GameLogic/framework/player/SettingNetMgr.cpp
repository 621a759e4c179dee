/*
 * Sends the role's settings to the server as typed messages through the base's Request and returns
 * its bool unchanged. A rename or a body type change carries the caller's reply along, the gift
 * exchange answers to a method of this object, and the signature and red node requests go out with
 * no reply handler. RegCmdHandle has to run before the server's check result can reach this
 * object.
 */
#include "GameLogic/framework/player/SettingNetMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"

namespace LumoGame {

bool SettingNetMgr::RoleRenameReq(const std::string& roleName, Reply<net::CSRoleRenameRes> onReply) {
  return Request<net::CSRoleRenameRes>(net::CSRoleRenameReq{.RoleName = roleName}, std::move(onReply));
}

bool SettingNetMgr::RoleModifyBodyTypeReq(uint8_t bodyType, Reply<net::CSRoleModifyBodyTypeRes> onReply) {
  return Request<net::CSRoleModifyBodyTypeRes>(net::CSRoleModifyBodyTypeReq{.BodyType = bodyType}, std::move(onReply));
}

bool SettingNetMgr::SetPersonalSignReq(const std::string& sign) {
  return Request<net::CSSetPersonalSignRes>(net::CSSetPersonalSignReq{.Sign = sign});
}

bool SettingNetMgr::ExchangeGiftReq(const std::string& code) {
  // The code travels in the field named Seq; the rewards come back in the answer and are shown by
  // OnGiftExchanged, so the caller learns nothing beyond the bool.
  return Request<net::CSGetChannelGiftRes>(net::CSGetChannelGiftReq{.Seq = code},
                                           {this, &SettingNetMgr::OnGiftExchanged});
}

void SettingNetMgr::OnGiftExchanged(const net::CSGetChannelGiftRes& res) {
  constexpr int32_t kAdTypeSign = 9;
  GameEvent::Get<ICommUI>()->ShowGetRewardUI(res.BootyAwardList, false, false, static_cast<AdType>(kAdTypeSign));
}

bool SettingNetMgr::ClearRedNodeReq(int32_t redNodeType, int32_t redNodeParam) {
  return Request<net::CSClearRedNodeRes>(
      net::CSClearRedNodeReq{.RedNodeType = redNodeType, .RedNodeParam = redNodeParam});
}

void SettingNetMgr::RegCmdHandle() { OnPush<net::CSNotifyCheckResult>(&SettingNetMgr::OnCheckResult); }

}  // namespace LumoGame
