#pragma once

// The login from the first screen to the home screen: reacts to authentication and the account login, loads the
// notices, the privacy texts and the server directory, and decides between entering with a role and creating one.

#include <cstdint>
#include <string>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/CSPkg.h"
#include "Support/Ref.h"

namespace LumoGame {

class CommFlagSaveData;

class LoginSys : public Singleton<LoginSys>, public lumo::Tracked {
 public:
  LoginSys();

  bool NeedLogout = false;

  // ---- Notices and privacy texts ----
  bool IsFirstOpenUserPrivacy() const;
  void SetFirstOpenUserPrivacy(bool state);
  bool IsAgreeUserPrivacy() const;
  void SetAgreeUserPrivacy(bool state);
  // The player agreed: a first showing fetches the login notice, then the consent is kept and announced.
  void AgreeUserPrivacy();
  // Whether the channel requires accepting the agreement before starting.
  static bool CheckNeedUserPrivacy();
  // Whether notices and agreements show as web pages: outside the mini-game edition, and only where the platform
  // has a web view to show them in. Otherwise they show the plain texts that their replies carry.
  static bool ShowsWebPages();
  void LoadUserPrivacy(const std::string& openType);
  void LoadNotify();
  // A reply's content is shown only when it is a web address (or, where no page shows, the plain text).
  void LoadUserAgreementRes(CSMsgResult result, const std::string& text);
  void LoadNotifyRes(CSMsgResult result, const std::string& text);

  // ---- The login road ----
  void OnSDKLoginSuccess(const std::string& data);
  void OnSDKLoginCancel(const std::string& message);
  void OnGameLogout();
  // An upgrade started or finished in the SDK; the platform library is told.
  void OnUpgrade();
  void OnUpgradeSuc();
  void OnAuthSuccess();
  void OnAuthFailed();
  void OnAuthLogout();
  void OnActLoginOK(bool haveRole, uint64_t roleId);
  void OnLoadDir() {}
  void StartCheckSvrTimer();
  void StopCheckSvrTimer();
  bool IsCheckSvrTimerRunning() const;
  void RequestServerStopReason(int32_t worldId);
  void OnStopReasonRes(CSMsgResult result, const std::string& text);

  // ---- Leaving ----
  void BackBtnOnClick();
  bool CheckCloseCurTopUIWindow();
  void OnExit(bool showGameExit);
  void DoQuit();
  void HandleLogoutRes(int32_t result, net::CSPkg* msg);

 private:
  void RefreshSvr();
  void OnAutoRoleName(int32_t result, const std::string& name);
  void LoadNotifyAfterAuthFailed();
  void CloseExitQuestionOfBattle();

  GameTimerPtr m_refreshSvrTimer;
  GameTimerPtr m_authFailedTimer;
  CommFlagSaveData* m_saveData = nullptr;
  bool m_exitQuestionHoldsBattle = false;  // the leave question is open and holds the battle
};

}  // namespace LumoGame
