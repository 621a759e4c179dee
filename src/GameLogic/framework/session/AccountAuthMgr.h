#pragma once

// The authenticated account: the web authentication with a typed account or the platform SDK's login data, its
// reply, and the logout back to the login screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Ref.h"

namespace LumoGame {

class ZJsonData;

class AuthAccountObject {
 public:
  int32_t ret = 0;
  uint32_t uin = 0;
  uint32_t authtime = 0;
  std::string loginkey;
  std::string channelname;
  int32_t channeltype = 0;
  uint32_t createtime = 0;
  bool isbind = false;
  int32_t regionid = 0;
};

// What the data center keeps of the account that logged in.
struct AccountData {
  uint32_t m_uin = 0;
  uint32_t m_authtime = 0;
  std::string m_loginkey;
  std::string m_channelname;
  int32_t m_channeltype = 0;
  bool m_isbind = false;
  bool m_actLogined = false;

  void Reset() { *this = AccountData(); }
};

class AccountAuthMgr : public lumo::Tracked {
 public:
  static constexpr uint32_t kAuthWaitId = 1000002;

  const AuthAccountObject* CurrAuthAccount() const { return m_currObj.get(); }
  bool IsAuthSuccess() const { return m_currObj && m_currObj->ret == 0; }

  // With a typed account; the main login window's account widget (AccountLoginWidget) stores both in
  // QuickAuthSaveData first.
  void RequestAuth(const std::string& user, const std::string& pwd);
  // With the platform SDK's login data: each of its members, then the device's and build's.
  void RequestAuth(const ZJsonData& jdata);
  void HandleAuthRes(CSMsgResult result, const std::string& text);
  // Null for a reply that is not a JSON object.
  static std::unique_ptr<AuthAccountObject> ParseAuthResult(const std::string& text);
  // The tip of a failed authentication.
  static std::string AuthResultErrorTip(const AuthAccountObject* obj);
  static void ShowAuthResultError(const AuthAccountObject* obj);

  void LogoutToSelectServer() { Logout(false); }
  void OnPlatformLogout() { Logout(true); }
  void OnLogoutSuccess(bool changeAccount);
  // The client boots again in its process (a restart): the boot before's login ends as a logout does, its
  // connection shut and every role's data cleared, before anything of the new boot runs. The new boot opens the
  // login window itself, and the account logs in afresh.
  void EndForNewBoot();

 private:
  void EndLogin(bool changeAccount, bool showLogin);
  void Logout(bool changeAccount);
  void OnAuthFailed(CSMsgResult result);

  std::unique_ptr<AuthAccountObject> m_currObj;
  GameTimerPtr m_autoTimer;
};

}  // namespace LumoGame
