/*
 * Leads the player from the platform's sign-in to a role, and handles leaving the game. The SDK's
 * data goes to AuthMgr, whose success event loads the server directory and starts its periodic
 * refresh; the account login event stops the refresh and goes on to role login or role creation.
 * Notice, privacy and stop-reason texts are fetched over HTTP beside this, and the privacy flags
 * are kept in the saved data. The constructor connects the handlers to game events and SDK
 * callbacks.
 */
#include "GameLogic/framework/login/LoginSys.h"

#include "GameBase/json/ZJson.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/LoginShareData.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/platform/WebViewComponent.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/plot/PlotDataMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Seconds, like the two values after it.
constexpr float kRefreshSvrSeconds = 120;
constexpr float kNotifyAfterAuthFailedSeconds = 4;
constexpr float kHttpTimeout = 10;
constexpr uint8_t kAutoRoleBodyType = 1;  // male
// Platform library messages of the SDK's upgrade.
constexpr int kMsgUpgrade = 22;
constexpr int kMsgUpgradeSuc = 33;

// Only a page the notice or privacy service names by a web address is ever opened.
// The address of a web service of the platform configuration; none before the configuration is read.
std::optional<std::string> ServiceAddress(std::optional<std::string> (PlatformConfigMgr::*address)() const) {
  if (!PlatformConfigMgr::HasInstance()) return std::nullopt;
  // The getter comes in as a member pointer, so one instance check serves each address.
  return (PlatformConfigMgr::Instance().*address)();
}

std::string WithQuery(const std::string& url, std::initializer_list<std::pair<std::string, std::string>> query) {
  HttpRequestParam param;
  // A key given twice keeps its last value.
  for (const auto& [key, value] : query) param.m_mapParam[key] = value;
  return url + param.ToString();
}

}  // namespace

// The save record is fetched before any handler is registered, because the privacy checks read it
// through this pointer without testing it.
LoginSys::LoginSys() : m_saveData(&ClientSaveData::Instance().GetSaveData<CommFlagSaveData>()) {
  AddEventListener(ILoginUI_Event::OnAuthSuccess, this, &LoginSys::OnAuthSuccess);
  AddEventListener(ILoginUI_Event::OnAuthFailed, this, &LoginSys::OnAuthFailed);
  AddEventListener(ILoginUI_Event::OnAuthLogout, this, &LoginSys::OnAuthLogout);
  AddEventListener(ILoginUI_Event::OnAccountLoginOK, this, &LoginSys::OnActLoginOK);
  AddEventListener(ILoginUI_Event::OnLoadDirSuccess, this, &LoginSys::OnLoadDir);
  AddEventListener(IBattleLogic_Event::OnLeaveBattle, this, &LoginSys::CloseExitQuestionOfBattle);
  SDKCallback::LoginSuccessAction.Add({this, &LoginSys::OnSDKLoginSuccess});
  SDKCallback::LoginCancelAction.Add({this, &LoginSys::OnSDKLoginCancel});
  SDKCallback::GameLogoutAction.Add({this, &LoginSys::OnGameLogout});
  SDKCallback::ExitAction.Add({this, &LoginSys::OnExit});
  SDKCallback::BackBtnClickAction.Add({this, &LoginSys::BackBtnOnClick});
  SDKCallback::UpgradeAction.Add({this, &LoginSys::OnUpgrade});
  SDKCallback::UpgradeSucAction.Add({this, &LoginSys::OnUpgradeSuc});
}

void LoginSys::OnUpgrade() { ZZavLib::DealMessage(kMsgUpgrade, ""); }

void LoginSys::OnUpgradeSuc() { ZZavLib::DealMessage(kMsgUpgradeSuc, ""); }

// ---- Notices and privacy texts ----

bool LoginSys::IsFirstOpenUserPrivacy() const {
  // The saved value runs against the name: 0 means the privacy text has still to be agreed to, 1
  // that this is done. SetFirstOpenUserPrivacy(false) therefore stores 1. In a mini-game the
  // answer is false whatever is saved.
  return !MiniGameLib::IsMiniGame() && m_saveData->Login_IsFirstOpenUserPrivacy == 0;
}

void LoginSys::SetFirstOpenUserPrivacy(bool state) {
  m_saveData->Login_IsFirstOpenUserPrivacy = state ? 0 : 1;
  m_saveData->Save();
}

bool LoginSys::IsAgreeUserPrivacy() const { return m_saveData->Login_SetAgreeUserPrivacy == 1; }

void LoginSys::SetAgreeUserPrivacy(bool state) {
  m_saveData->Login_SetAgreeUserPrivacy = state ? 1 : 0;
  m_saveData->Save();
}

void LoginSys::AgreeUserPrivacy() {
  // This has to be asked before the flag is cleared two lines on, or the answer would be no.
  // OnAuthSuccess skips the notice when it asks for the privacy text, so the notice is fetched
  // here.
  if (IsFirstOpenUserPrivacy()) LoadNotify();
  SetAgreeUserPrivacy(true);
  SetFirstOpenUserPrivacy(false);
  GameEvent::Get<ILoginUI>()->SetAgreeUserPrivacy(true);
}

// The first rule that fits decides: the TW area needs no agreement, iOS, PC and the editor do, and
// elsewhere a build without the SDK does not. The channel list counts only after these, so a
// "guanwang" build on iOS still asks. An unset platform name becomes empty, is not in the list and
// asks too.
bool LoginSys::CheckNeedUserPrivacy() {
  if (BaseConfigInfo::localAreaType == LocalAreaType::TW) return false;
  if (ZavPlatform::IsIosPlatform() || ZavPlatform::IsPcOrEditorPlatform()) return true;
  if (!ZavPlatform::IsSDKVersion()) return false;
  // The official channels; a partner channel that needs no agreement joins them when the build has one.
  static const std::vector<std::string> kNoAgreement = {"guanwang", "guanwang_small"};
  const std::string name = BaseConfigInfo::PlatformName.value_or("");
  return std::find(kNoAgreement.begin(), kNoAgreement.end(), name) == kNoAgreement.end();
}

// Decides whether LoadUserAgreementRes passes on a page's address or the text itself.
bool LoginSys::ShowsWebPages() { return !MiniGameLib::IsMiniGame() && WebViewHosts::Imp() != nullptr; }

void LoginSys::LoadUserPrivacy(const std::string& openType) {
  auto url = ServiceAddress(&PlatformConfigMgr::UserPrivacyPath);
  if (!url) return;
  ZHttpRequest::Request(
      WithQuery(*url, {{"openType", openType}, {"channelname", PlatformConfigMgr::Instance().PkgName()}}),
      {this, &LoginSys::LoadUserAgreementRes}, kHttpTimeout, true);
}

void LoginSys::LoadUserAgreementRes(CSMsgResult result, const std::string& text) {
  if (result != CSMsgResult::NoError) return;
  ZJsonNode json = ZJson::Deserialize(text);
  if (!json || !json->IsTableType()) return;
  std::string title = json->GetStringDataByKey("title").value_or("");
  std::string content;
  // Without a web view the reply's own text is shown. With one, the same UI call carries an
  // address, which must pass IsWebAddress; an empty address ends quietly and any other unfit one
  // leaves a warning.
  if (!ShowsWebPages()) {
    content = json->GetStringDataByKey("content").value_or("");
  } else {
    content = json->GetStringDataByKey("content_url").value_or("");
    if (!IsWebAddress(content)) {
      if (!content.empty()) ZLogger::Warning("user privacy: not a web address");
      return;
    }
  }
  GameEvent::Get<ILoginUI>()->ShowUserPrivacyUI(title, content);
}

void LoginSys::LoadNotify() {
  auto url = ServiceAddress(&PlatformConfigMgr::NoticeUrl);
  if (!url) return;
  // A channel name that cannot be had is sent as an empty string and does not hold the notice
  // back.
  std::string query =
      WithQuery(*url, {{"cid", ZZavLib::GetStatisticsName()},
                       {"ver", BaseConfigInfo::Version()},
                       {"channelname", ServiceAddress(&PlatformConfigMgr::DirChannelName).value_or("")}});
  ZHttpRequest::Request(query, {this, &LoginSys::LoadNotifyRes}, kHttpTimeout, true);
}

void LoginSys::LoadNotifyRes(CSMsgResult result, const std::string& text) {
  if (result != CSMsgResult::NoError) return;
  ZJsonNode json = ZJson::Deserialize(text);
  if (!json || !json->ContainsKey("list")) return;
  ZJsonNode list = json->GetJsonDataByKey("list");
  // An empty list opens no window. Otherwise the UI gets the whole reply as raw text, not the
  // parsed list.
  if (!list || list->ArrayCount() < 1) return;
  GameEvent::Get<ILoginUI>()->ShowNotifyUI(text);
}

// ---- The login road ----

void LoginSys::OnSDKLoginSuccess(const std::string& data) {
  // Cleared as soon as the SDK reports a sign-in, even if its data turns out unreadable;
  // OnGameLogout sets it again.
  NeedLogout = false;
  ZJsonNode json = ZJson::Deserialize(data);
  if (!json) {
    // The data carries the platform's token: it is neither logged nor reported.
    ZLogger::Warning("解析SDKauth失败:{0} {1}", std::string("<hidden>"), std::string("not JSON"));
    ZCrashReport::ReportException("AuthFailed", "not JSON", "");
    return;
  }
  DataCenterSys::Instance().AuthMgr().RequestAuth(*json);
}

// A mini-game also has a wait recorded under "account success". It is removed here because no
// sign-in will follow to end it.
void LoginSys::OnSDKLoginCancel(const std::string& message) {
  if (MiniGameLib::IsMiniGame()) GameEvent::Get<ICommUI>()->RemoveAsyncWaitRecord("account success");
  UIManager::ShowTipMsg(G::R(TextDefine::ID_TIPS_PLATFORM_AUTH_FAIL, message));
  StopCheckSvrTimer();
}

void LoginSys::OnGameLogout() {
  NeedLogout = true;
  DataCenterSys::Instance().AuthMgr().OnPlatformLogout();
  StopCheckSvrTimer();
}

void LoginSys::OnAuthSuccess() {
  // A first-time player who needs the agreement gets the privacy text in place of the notice; the
  // notice follows in AgreeUserPrivacy. A mini-game gets neither. The directory is loaded in each
  // case without waiting for the player's answer.
  if (IsFirstOpenUserPrivacy() && CheckNeedUserPrivacy()) {
    LoadUserPrivacy("user");
  } else if (!MiniGameLib::IsMiniGame()) {
    LoadNotify();
  }
  DataCenterSys::Instance().DirMgr().LoadDir(true);
  StartCheckSvrTimer();
}

void LoginSys::OnAuthFailed() {
  StopCheckSvrTimer();
  // The pending timer is replaced, so repeated failures bring one notice, 4 seconds after the
  // last: failures at 0 and 3 seconds give a notice at 7.
  GameTimerMgr::Instance().DestroyTimer(m_authFailedTimer);
  m_authFailedTimer = GameTimerMgr::Instance().CreateOnceTimer("OnAuthFailed", kNotifyAfterAuthFailedSeconds,
                                                               {this, &LoginSys::LoadNotifyAfterAuthFailed});
}

void LoginSys::LoadNotifyAfterAuthFailed() { LoadNotify(); }

void LoginSys::OnAuthLogout() { StopCheckSvrTimer(); }

void LoginSys::StartCheckSvrTimer() {
  // A second sign-in would otherwise leave two refresh loops running, with only the newer one held
  // in m_refreshSvrTimer and able to be stopped.
  StopCheckSvrTimer();
  GameTimerMgr::Instance().CreateLoopTimer(m_refreshSvrTimer, "loginSys", kRefreshSvrSeconds,
                                           {this, &LoginSys::RefreshSvr});
}

void LoginSys::StopCheckSvrTimer() { GameTimerMgr::Instance().DestroyTimer(m_refreshSvrTimer); }

bool LoginSys::IsCheckSvrTimerRunning() const { return !GameTimer::IsNull(m_refreshSvrTimer); }

void LoginSys::RefreshSvr() { DataCenterSys::Instance().DirMgr().LoadDir(false); }

void LoginSys::OnActLoginOK(bool haveRole, uint64_t roleId) {
  // The account is logged in, so the server list needs no more refreshing.
  StopCheckSvrTimer();
  if (haveRole) {
    ZEventLogReport::RoleLoginDir(DataCenterSys::Instance().AccountUin());
    LoginShareData::Instance().ReqRoleLogin(roleId);
  } else {
    ZEventLogReport::StartCreateRole(DataCenterSys::Instance().AccountUin());
    // The automatic role needs both a mini-game and a parameter above 0. With 0, or on another
    // platform, the player gets the creation window.
    const int32_t autoRole =
        ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::AutoLoginParam));
    if (MiniGameLib::IsMiniGame() && autoRole > 0) {
      // The mini-game gives a new account a male role with the server's name, without asking.
      LoginShareData::Instance().ReqRandomName(kAutoRoleBodyType, {this, &LoginSys::OnAutoRoleName});
    } else {
      GameEvent::Get<ILoginUI>()->ShowCreateRoleUI();
    }
  }
  // Written for old and new accounts alike, so the value of an account used earlier in the same
  // run does not remain.
  PlotDataMgr::Instance().IsNewRoleNeedWatchPlot = !haveRole;
}

void LoginSys::OnAutoRoleName(int32_t result, const std::string& name) {
  // A refused name falls back to the creation window. If the name is granted but the creation is
  // refused, RequestCreate opens that window itself.
  if (result != 0) {
    GameEvent::Get<ILoginUI>()->ShowCreateRoleUI();
    return;
  }
  LoginShareData::Instance().RequestCreate(kAutoRoleBodyType, name);
}

void LoginSys::RequestServerStopReason(int32_t worldId) {
  auto url = ServiceAddress(&PlatformConfigMgr::StopReasonPath);
  // The player always asked about a server that is down, so without a service to give the reason
  // the general tip appears at once.
  if (!url) {
    UIManager::ShowTipMsg(TextDefine::ID_TEXT_SELECT_SERVER_DOWN);
    return;
  }
  ZHttpRequest::Request(WithQuery(*url, {{"worldid", std::to_string(worldId)}}), {this, &LoginSys::OnStopReasonRes},
                        kHttpTimeout, true);
}

void LoginSys::OnStopReasonRes(CSMsgResult result, const std::string& text) {
  // A failed request, a reply that is not JSON and a reply without "stop_reason" all end in the
  // same general tip.
  ZJsonNode json = result == CSMsgResult::NoError ? ZJson::Deserialize(text) : nullptr;
  std::optional<std::string> reason = json ? json->GetStringDataByKey("stop_reason") : std::nullopt;
  if (!reason) {
    UIManager::ShowTipMsg(TextDefine::ID_TEXT_SELECT_SERVER_DOWN);
    return;
  }
  UIManager::ShowTipMsg(*reason);
}

// ---- Leaving ----

void LoginSys::BackBtnOnClick() {
  // The key does one thing per press, tried in this order: close a window, ask about leaving a TW
  // battle, hand over to the SDK, and last ask the game's own exit question. In the TW area
  // outside a battle, with no window to close, it comes to that last question even in an SDK
  // build.
  if (CheckCloseCurTopUIWindow()) return;
  if (BaseConfigInfo::localAreaType == LocalAreaType::TW && BattleSys::Instance().IsInBattle()) {
    if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowQuitBattleMakeSureUI(G::R(TextDefine::LabelId21180218));
    return;
  }
  // The SDK asks the player itself and answers with its exit callback.
  if (BaseConfigInfo::localAreaType != LocalAreaType::TW && ZavPlatform::IsSDKVersion()) {
    ZZavLib::ExitGame();
    return;
  }
  OnExit(true);
}

bool LoginSys::CheckCloseCurTopUIWindow() {
  // Elsewhere the key does not close windows, and false lets BackBtnOnClick go on to its exit
  // steps.
  if (!ZavPlatform::IsPcOrEditorPlatform() && BaseConfigInfo::localAreaType != LocalAreaType::TW) return false;
  // Tips and waiting spinners lie over the window that the key is for.
  const std::vector<UIWindow*>& windows = UISys::Mgr().GetSortWindowList();
  // Walked from the back of the list, where the topmost window is.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    UIWindow* top = *it;
    if (top->IsOverlayUI()) continue;
    // A fixed window is not closed itself but may close a part of its own. Its answer is final:
    // the windows below it are not tried, and false takes the key on to the exit steps.
    if (top->IsFixedUI()) return top->CloseTopPart();
    top->Close();
    // Leaves the loop at once, so a list that Close may have changed is not walked further.
    return true;
  }
  return false;
}

void LoginSys::OnExit(bool showGameExit) {
  // False means that no question is wanted, as when the SDK has already asked the player.
  if (!showGameExit) {
    DoQuit();
    return;
  }
  // The player may answer no, so the question has its cancel; a battle waits for the answer.
  ButtonTipTitleConfirmUIParam param(G::R(TextDefine::ID_LABEL_LOGIN_EXIT_GAME), G::R(TextDefine::ID_LABEL_COMM_TIP));
  param.SetCancelConfirm(G::R(TextDefine::ID_LABEL_COMM_CANCEL), G::R(TextDefine::ID_LABEL_COMM_CONFIRM),
                         [this, alive = lumo::Ref<LoginSys>(this)] {
                           // The question may outlive this object, so the captured pointer is used
                           // only while the reference still holds.
                           if (alive) DoQuit();
                         });
  if (BattleSys::Instance().IsInBattle()) {
    BattleSys::Instance().SetIsPause(true);
    // Marks the question as one asked in a battle; CloseExitQuestionOfBattle leaves any other
    // alone.
    m_exitQuestionHoldsBattle = true;
    param.m_onClosed = [this, alive = lumo::Ref<LoginSys>(this)] {
      if (alive) m_exitQuestionHoldsBattle = false;
      // Outside the check on purpose: the pause belongs to BattleSys and has to be lifted even
      // when this object is gone.
      BattleSys::Instance().SetIsPause(false);
    };
  }
  GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
}

// The question asked in a battle belongs to it: home opens over the battle's windows, and would cover the question
// and its Cancel. It goes when the battle does, and its hold on the battle with it.
void LoginSys::CloseExitQuestionOfBattle() {
  if (!m_exitQuestionHoldsBattle) return;
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->CloseTipTitleConfirmUI();
}

void LoginSys::DoQuit() {
  // Without an entered session there is nobody to log out, so the game quits at once. Otherwise
  // the logout is sent first and HandleLogoutRes quits when the reply comes.
  if (GameClient::Instance().Status() != GameClientStatus::StatusEnter) {
    ZavPlatform::QuitGame();
    return;
  }
  auto pkg = ProtoUtil::BuildCSMsg(net::CSActLogoutReq{});
  GameClient::Instance().SendCSMsg(pkg, net::CSActLogoutRes::kCmd, CSMsgDelegate(this, &LoginSys::HandleLogoutRes),
                                   true);
}

// The logout's own reply has already taken the role back to the login screen; quitting ends the rest.
void LoginSys::HandleLogoutRes(int32_t result, net::CSPkg* msg) {
  // Only a valid reply ends the game here; after a failed one it stays open.
  if (CheckedRecord<net::CSActLogoutRes>(result, msg) == nullptr) return;
  GameClient::Instance().Shutdown();
  ZavPlatform::QuitGame();
}

}  // namespace LumoGame
