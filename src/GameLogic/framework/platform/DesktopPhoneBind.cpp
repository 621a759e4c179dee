/*
 * Sends phone-binding requests to the configured web service and carries the answers back into the
 * game. Both requests start from the same configured base address, add the account's login key and
 * finish later in a callback on the single instance. A refused code request ends as a tip on
 * screen, while a bind raises IphoneSuccessAction with JSON text on success and failure alike.
 */
#include "GameLogic/framework/platform/DesktopPhoneBind.h"

#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"

namespace LumoGame {

namespace {

// Gives listeners a failure in the shape of a service reply: "no phone service" becomes ret -1
// with that text as info. If serializing fails, the result is an empty string.
std::string FailureText(const std::string& info) {
  ZJsonData reply;
  reply.AddDictData("ret", int64_t{-1});
  reply.AddDictData("info", info);
  return ZJson::Serialize(reply).value_or("");
}

// The key of the account's login, which the phone service asks so as to bind the account that asks, and no other.
std::string LoginKey() {
  const auto* account = DataCenterSys::Instance().AuthMgr().CurrAuthAccount();
  return account != nullptr ? account->loginkey : std::string();
}

}  // namespace

DesktopPhoneBind& DesktopPhoneBind::Instance() {
  static DesktopPhoneBind instance;
  return instance;
}

void DesktopPhoneBind::SendCode(const std::string& mobile) {
  const auto base = PlatformConfigMgr::Instance().PhoneBindPath();
  const PlayerData* player = CurPlayerData();
  // With no service address or no role loaded, nothing is sent and the caller is not told.
  if (!base || player == nullptr) return;
  HttpRequestUrl url(*base + "/code");
  url.AddParam("uin", std::to_string(DataCenterSys::Instance().AccountUin()));
  url.AddParam("roleid", std::to_string(player->roleid));
  url.AddParam("loginkey", LoginKey());
  url.AddParam("mobile", mobile);
  ZHttpRequest::Request(url.UrlFullPath(), {this, &DesktopPhoneBind::OnSendCode}, 0, false);
}

// A refused send says why; the window's cool-down runs either way, as with a code that never arrives.
void DesktopPhoneBind::OnSendCode(CSMsgResult result, const std::string& text) {
  if (result != CSMsgResult::NoError) return;
  auto reply = ZJson::Deserialize(text);
  // Only a readable reply with a non-zero ret goes on to the tip; a reply that isn't JSON or has
  // no ret is dropped silently, like a success.
  if (!reply || !reply->ContainsKey("ret") || reply->GetIntDataByKey("ret") == 0) return;
  if (auto info = reply->GetStringDataByKey("info")) UIManager::ShowTipMsg(*info);
}

void DesktopPhoneBind::BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                                 const std::string& roleId, const std::string& uin) {
  const auto base = PlatformConfigMgr::Instance().PhoneBindPath();
  if (!base) {
    // Raised before returning, so a listener waiting for the bind result still gets an answer when
    // no request can be made.
    SDKCallback::IphoneSuccessAction.Raise(FailureText("no phone service"));
    return;
  }
  HttpRequestUrl url(*base + "/bind");
  url.AddParam("uin", uin);
  url.AddParam("roleid", roleId);
  url.AddParam("loginkey", LoginKey());
  url.AddParam("worldid", worldId);
  url.AddParam("mobile", mobile);
  url.AddParam("code", verifyCode);
  ZHttpRequest::Request(url.UrlFullPath(), {this, &DesktopPhoneBind::OnBindPhone}, 0, false);
}

void DesktopPhoneBind::OnBindPhone(CSMsgResult result, const std::string& text) {
  // A delivered reply is passed on unparsed, so a refusal by the service also takes this path and
  // listeners must read ret themselves.
  SDKCallback::IphoneSuccessAction.Raise(
      result == CSMsgResult::NoError ? text : FailureText(std::string(CSMsgResultName(result))));
}

}  // namespace LumoGame
