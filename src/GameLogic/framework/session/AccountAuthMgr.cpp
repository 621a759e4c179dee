/*
 * Sends login data to the web authentication, keeps the parsed reply as the current account, and
 * takes the session down again at logout. Both request forms end in HandleAuthRes, which closes
 * the wait screen, parses the reply into m_currObj and tells the login UI the outcome. Logout does
 * nothing unless m_currObj holds a successful reply. It works in two steps: a request to the game
 * server if the client has entered, then EndLogin from a timer. A new boot goes to EndLogin
 * directly.
 */
#include "GameLogic/framework/session/AccountAuthMgr.h"

#include <nlohmann/json.hpp>

#include "GameBase/json/ZJsonData.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/session/ClientConnectWatcher.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/net/Account.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// The gap between sending the logout request and shutting the connection, so that the message has
// time to go out.
constexpr float kLogoutDelay = 0.5f;
// The development server's answer to an account name that is not clean text, which the form refuses before it
// sends; a name kept from before that rule may still meet it.
constexpr int kAuthNameNotText = 10;

// May be null, so callers test it before use.
ILoginUI* Login() { return GameEvent::Get<ILoginUI>(); }

void ShowTip(const std::string& tip) { UIManager::ShowTipMsg(tip); }

bool Has(const nlohmann::json& j, const char* key) { return j.contains(key); }

// Keeps the low 32 bits of a number however the JSON holds it: 4294967297 gives 1, -1 gives
// 4294967295, and 7.9 is cut to 7. Anything but a number gives 0.
uint32_t Low32(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return static_cast<uint32_t>(value.get<uint64_t>());
  if (value.is_number_integer()) return static_cast<uint32_t>(value.get<int64_t>());
  if (value.is_number()) return static_cast<uint32_t>(static_cast<int64_t>(value.get<double>()));
  return 0;
}

// The same 32 bits read as signed, so 4294967295 gives -1.
int32_t Int(const nlohmann::json& value) { return value.is_number() ? static_cast<int32_t>(Low32(value)) : 0; }

// The type is tested first because get<std::string> throws on a value that is not a string.
std::string Str(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : ""; }

// Members that are absent leave the object's defaults. Each Has test must stay: operator[] on a
// const JSON object must not be given a missing key.
void ReadOptional(const nlohmann::json& j, AuthAccountObject& obj) {
  if (Has(j, "createtime")) {
    // The time is expected as decimal text; a JSON number here reads as empty text and gives 0.
    const std::string text = Str(j["createtime"]);
    obj.createtime = static_cast<uint32_t>(std::strtoull(text.c_str(), nullptr, 10));
  }
  if (Has(j, "is_bind_guest")) obj.isbind = Int(j["is_bind_guest"]) == 1;
  if (Has(j, "regionid")) obj.regionid = Int(j["regionid"]);
  // The inviter's ids go into shared state, not into the account, and RequestAuth sends them along
  // with the next SDK login.
  if (MiniGameLib::IsMiniGame()) {
    if (Has(j, MiniGameLib::m_shareSvrIDName))
      MiniGameShareInfo::m_inviter_svrid = Str(j[MiniGameLib::m_shareSvrIDName]);
    if (Has(j, MiniGameLib::m_shareRoleIDName)) {
      MiniGameShareInfo::m_inviter_roleid = Str(j[MiniGameLib::m_shareRoleIDName]);
    }
  }
}

}  // namespace

std::unique_ptr<AuthAccountObject> AccountAuthMgr::ParseAuthResult(const std::string& text) {
  // With exceptions switched off, malformed text yields a discarded value, which the object test
  // below turns into null.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    return nullptr;
  }
  auto obj = std::make_unique<AuthAccountObject>();
  if (!Has(j, "ret") || !Has(j, "info")) {
    // Negative codes are set here for replies that lack a member: -2 for the basic pair, -3 to -5
    // for the account's own. AuthResultErrorTip shows them through its default case.
    obj->ret = -2;
    return obj;
  }
  obj->ret = Int(j["ret"]);
  // A refusal is passed on as it came, since it need not carry the account members checked below.
  if (obj->ret != 0) {
    return obj;
  }
  if (!Has(j, "uin") || !Has(j, "authtime") || !Has(j, "loginkey")) {
    obj->ret = -3;
  } else if (!Has(j, "channelname")) {
    obj->ret = -4;
  } else if (!Has(j, "channeltype")) {
    obj->ret = -5;
  }
  // Nothing of the account is read until all required members are known to be there, so a failed
  // object has only `ret` filled in.
  if (obj->ret != 0) {
    return obj;
  }
  obj->uin = Low32(j["uin"]);
  obj->authtime = Low32(j["authtime"]);
  obj->loginkey = Str(j["loginkey"]);
  obj->channelname = Str(j["channelname"]);
  obj->channeltype = Int(j["channeltype"]);
  ReadOptional(j, *obj);
  return obj;
}

std::string AccountAuthMgr::AuthResultErrorTip(const AuthAccountObject* obj) {
  using ResDef::TextDefine;
  // A reply that was no JSON object has no code of its own and shares the number -2 with one
  // lacking `ret` or `info`.
  if (obj == nullptr) {
    return "auth login failed, Ret:-2";
  }
  auto& texts = TextConfigMgr::Instance();
  switch (obj->ret) {
    case 6:
      return texts.GetText(TextDefine::ID_ERR_ACC_FORBIDDEN);
    case 7:
      return texts.GetText(TextDefine::ID_ERR_ACC_BIND_FAILED_ALREADYHAVE);
    case 8:
      return texts.GetText(TextDefine::ID_ERR_ACC_GUEST_NOT_FOUND);
    case 9:
      return texts.GetText(TextDefine::ID_ERR_ACC_WX_TOKEN_EXPIRE);
    case kAuthNameNotText:
      return texts.GetText(TextDefine::ID_TIPS_ACCOUNT_NAME_NOT_TEXT);
    default:
      // The code goes into the text, so a reply without `channelname` shows -4.
      return texts.GetText(TextDefine::ID_ERR_ACC_NOT_DEFINE, {obj->ret});
  }
}

void AccountAuthMgr::ShowAuthResultError(const AuthAccountObject* obj) { ShowTip(AuthResultErrorTip(obj)); }

void AccountAuthMgr::RequestAuth(const std::string& user, const std::string& pwd) {
  // HandleAuthRes closes this wait by the same id, so the two must stay in step.
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowWaitUI(kAuthWaitId);
  HttpRequestUrl url(PlatformConfigMgr::Instance().AuthUrl().value_or(""));
  url.AddParam("uuid", user);
  url.AddParam("passwd", pwd);
  url.AddParam("zavgame_uuid", GuidMgr::Instance().ZavGameUUID());
  // The request service logs addresses without their query, so the password reaches no log.
  ZHttpRequest::Request(url.UrlFullPath(), {this, &AccountAuthMgr::HandleAuthRes}, 10, true);
}

void AccountAuthMgr::RequestAuth(const ZJsonData& jdata) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowWaitUI(kAuthWaitId);
  HttpRequestUrl url(PlatformConfigMgr::Instance().AuthUrl().value_or(""));
  // Login data without a key list adds nothing here; the device and build parameters still follow.
  for (const std::string& key : jdata.GetDictKeyList().value_or(std::vector<std::string>{})) {
    url.AddParam(key, jdata.GetStringDataByKey(key));
  }
  url.AddParam("device_id", ZZavLib::GetDeviceID());
  url.AddParam("channel_type", ZZavLib::GetChannelName());
  url.AddParam("statistics_name", ZZavLib::GetStatisticsName());
  url.AddParam("zavgame_uuid", GuidMgr::Instance().ZavGameUUID());
  url.AddParam("pkg_name", PlatformConfigMgr::Instance().PkgName());
  // Other platforms send no `device_id_type`.
  if (ZavPlatform::IsAndroidPlatform()) {
    url.AddParam("device_id_type", "imei");
  } else if (ZavPlatform::IsIosPlatform()) {
    url.AddParam("device_id_type", "idfa");
  }
  if (MiniGameLib::IsMiniGame()) {
    url.AddParam(MiniGameLib::m_shareSvrIDName, MiniGameShareInfo::m_inviter_svrid);
    url.AddParam(MiniGameLib::m_shareRoleIDName, MiniGameShareInfo::m_inviter_roleid);
    url.AddParam(MiniGameLib::m_shareTypeName, MiniGameShareInfo::m_inviter_type);
    url.AddParam(MiniGameLib::m_groupBuyChapterId, MiniGameShareInfo::m_inviter_chapterId);
  }
  ZHttpRequest::Request(url.UrlFullPath(), {this, &AccountAuthMgr::HandleAuthRes}, 10, true);
}

void AccountAuthMgr::OnAuthFailed(CSMsgResult result) {
  if (auto* login = Login()) {
    // The empty account passed here has ret 0, so a listener must judge by `result` and not by the
    // object.
    login->OnAuthResult(result, AuthAccountObject());
    login->OnAuthFailed();
  }
  ZZavLib::DealMessage(23, "");
}

void AccountAuthMgr::HandleAuthRes(CSMsgResult result, const std::string& text) {
  // The wait is closed before any of the returns below; otherwise a dropped or failed reply would
  // leave it on screen.
  if (auto* comm = GameEvent::Get<ICommUI>()) {
    if (MiniGameLib::IsMiniGame()) comm->RemoveAsyncWaitRecord("account success");
    comm->FinWaitUI(kAuthWaitId);
  }
  // A reply that arrives when a logout is due or the client is not valid is dropped: m_currObj
  // stays as it was and no listener hears of it.
  if ((LoginSys::HasInstance() && LoginSys::Instance().NeedLogout) || !ZavUtil::CheckValidClient()) {
    return;
  }
  // The transport failed, so there is no reply to parse and the tip names the transport result
  // instead of a `ret` code.
  if (result != CSMsgResult::NoError) {
    OnAuthFailed(result);
    ShowTip(TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_TIPS_AUTH_ERROR) +
            lumo::Format("[{0}]", CSMsgResultName(result)));
    return;
  }
  // Stored before the listeners run, so IsAuthSuccess already holds when they are called. A
  // refused reply is stored too: CurrAuthAccount is then not null while IsAuthSuccess is false.
  m_currObj = ParseAuthResult(text);
  if (!m_currObj || m_currObj->ret != 0) {
    ShowAuthResultError(m_currObj.get());
    // The transport worked but the account was refused, so listeners get InternalError in place of
    // `result`, which is NoError here.
    OnAuthFailed(CSMsgResult::InternalError);
    return;
  }
  if (auto* login = Login()) {
    login->OnAuthResult(CSMsgResult::NoError, *m_currObj);
    login->OnAuthSuccess();
  }
  ZZavLib::DealMessage(20, text);
}

void AccountAuthMgr::Logout(bool changeAccount) {
  if (!IsAuthSuccess() || GameRuntime::IsSkillEditor()) {
    return;
  }
  // The server is told only when the client has entered; the local logout follows either way and
  // waits for no answer.
  if (GameClient::Instance().IsEntered()) {
    GameClient::Instance().SendCSMsg(ProtoUtil::BuildCSMsg(net::CSActLogoutReq{}));
  }
  // A second logout within the delay replaces the first, and its `changeAccount` counts. With a
  // second call 0.2 after the first, EndLogin runs once, 0.7 after the first call.
  GameTimerMgr::Instance().DestroyTimer(m_autoTimer);
  m_autoTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer(
      "Auth auto logout", kLogoutDelay, {this, [this, changeAccount] { OnLogoutSuccess(changeAccount); }});
}

void AccountAuthMgr::OnLogoutSuccess(bool changeAccount) { EndLogin(changeAccount, true); }

void AccountAuthMgr::EndForNewBoot() { EndLogin(false, false); }

// Shared end of a logout and of a new boot. `showLogin` is handed to the data center's cleaning,
// and `changeAccount` also resets the account kept there.
void AccountAuthMgr::EndLogin(bool changeAccount, bool showLogin) {
  // Watching goes off before Shutdown below, so that the intended close is not taken for a lost
  // connection.
  GameClient::Instance().SetWatchReconnect(false);
  // A logout may still be waiting when a new boot ends the login; its timer must not fire later
  // and end the new boot's login.
  GameTimerMgr::Instance().DestroyTimer(m_autoTimer);
  DataCenterSys::Instance().CleanClientData(showLogin);
  if (changeAccount) {
    DataCenterSys::Instance().CurrAccount().Reset();
  }
  // From here IsAuthSuccess is false, so a further Logout returns at once.
  m_currObj.reset();
  GameClient::Instance().Shutdown();
  // Told last, when the account is gone and Shutdown has been called.
  if (auto* login = Login()) login->OnAuthLogout();
}

}  // namespace LumoGame
