/*
 * Brings a lost game connection back by itself, and asks the player once the automatic attempts
 * are used up. Update drives it: StatusInit starts an attempt or shows the prompt,
 * StatusReconnectAuto waits for the client to enter or for the time to run out, and
 * StatusReconnectConfirm waits for OnReConnect. m_reconnetCnt carries over from attempt to attempt
 * and returns to 0 after a successful entry or a switch of Enable. Each attempt may also ask the
 * web whether a new program is needed. GuidMgr, at the end, keeps an identifier in a file.
 */
#include "GameLogic/framework/session/ClientConnectWatcher.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "GameBase/util/ZEngineUtil.h"
#include "Support/Format.h"

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {
// Gives an attempt a fifth more than the message time-out: a time-out of 10 allows 12 before the
// next step.
constexpr float kAttemptTimeFactor = 1.2f;

float Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }
}  // namespace

ClientConnectWatcher::ClientConnectWatcher(GameClient& client)
    : m_client(client), m_statusTime(GameTime::unscaledTime) {}

// The clock restarts only on a real change, so setting the current status again does not prolong a
// wait.
void ClientConnectWatcher::SetStatus(ClientConnectWatcherStatus status) {
  if (status != m_status) {
    m_status = status;
    m_statusTime = GameTime::unscaledTime;
  }
}

void ClientConnectWatcher::Enable(bool value) {
  // Enabling twice must not wipe the attempt count or cut short an attempt under way.
  if (value == m_enable) {
    return;
  }
  m_enable = value;
  SetStatus(ClientConnectWatcherStatus::StatusInit);
  m_reconnetCnt = 0;
}

void ClientConnectWatcher::OnReConnect() {
  // Starts no connection itself; it moves the watcher back to waiting, with a fresh clock. This
  // step is needed because Update resets the count on entry only from StatusReconnectAuto. If the
  // wait runs out, the count is still above the limit and the prompt returns.
  if (m_status == ClientConnectWatcherStatus::StatusReconnectConfirm) {
    SetStatus(ClientConnectWatcherStatus::StatusReconnectAuto);
  }
}

void ClientConnectWatcher::Update() {
  if (!m_enable) {
    return;
  }
  if (m_client.IsEntered()) {
    if (m_status == ClientConnectWatcherStatus::StatusReconnectAuto) {
      SetStatus(ClientConnectWatcherStatus::StatusInit);
      m_reconnetCnt = 0;
    }
    return;
  }
  switch (m_status) {
    case ClientConnectWatcherStatus::StatusInit:
      // The count is compared before it is raised, so a limit of 3 allows four attempts, at counts
      // 0, 1, 2 and 3; at 4 the prompt comes.
      if (m_reconnetCnt > static_cast<int32_t>(Param(ResDef::FuncIdDef::GameClientAutoReconnectCount))) {
        ShowDisconnectPrompt();
      } else {
        StartAttempt();
      }
      break;
    case ClientConnectWatcherStatus::StatusReconnectAuto:
      if (GameTime::unscaledTime > m_statusTime + kAttemptTimeFactor * MsgTimeout()) {
        // Only goes back to StatusInit; the next Update decides between another attempt and the
        // prompt.
        SetStatus(ClientConnectWatcherStatus::StatusInit);
      }
      break;
    default:
      break;
  }
}

// Read at each step; without a positive value in the table, the session's own time-out, so that an attempt is
// still given the time to log in.
float ClientConnectWatcher::MsgTimeout() const {
  float timeout = Param(ResDef::FuncIdDef::GameClientMsgTimeout);
  return timeout > 0 ? timeout : m_client.Dispatcher().Timeout();
}

void ClientConnectWatcher::StartAttempt() {
  // The reason is taken at the first attempt, so the prompt names what broke the connection and
  // not how a later attempt failed.
  if (m_reconnetCnt == 0) {
    m_disconnectReason = m_client.LastNetErrCode();
  }
  SetStatus(ClientConnectWatcherStatus::StatusReconnectAuto);
  ++m_reconnetCnt;
  if (BattleSys::Instance().IsInBattle()) BattleSys::Instance().TryShowPauseUI();
  CheckClientVersion();
  // Does not depend on the version check, whose answer is handled in OnCheckVersion.
  m_client.Reconnect();
}

void ClientConnectWatcher::ShowDisconnectPrompt() {
  SetStatus(ClientConnectWatcherStatus::StatusReconnectConfirm);
  ++m_reconnetCnt;
  ZLogger::Warning("network disconnected, reason {0}", m_disconnectReason);
  GameEvent::Get<ILoginUI>()->ShowNetDisconnUI(m_disconnectReason);
}

void ClientConnectWatcher::CheckClientVersion() {
  if (!ZavPlatform::IsUseAssetBundle()) {
    return;
  }
  // The handler is passed without an object, so it can use no state of this watcher.
  ZHttpRequest::Request(ZPlatform::GetCheckVersionUrl(false), &ClientConnectWatcher::OnCheckVersion, 10, true);
}

// Anything unclear counts as no, so a failed check never interrupts the player: {"update":1} gives
// true, while {"update":"1"}, {"update":1.5} and {"update":0} give false.
bool ClientConnectWatcher::NeedsNewProgram(CSMsgResult result, const std::string& text) {
  if (result != CSMsgResult::NoError || text.empty()) {
    return false;
  }
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    return false;
  }
  auto update = json.find("update");
  return update != json.end() && update->is_number_integer() && update->get<int64_t>() != 0;
}

void ClientConnectWatcher::OnCheckVersion(CSMsgResult result, const std::string& text) {
  if (NeedsNewProgram(result, text)) {
    ZLogger::Warning("a new client version must be installed");
    using ResDef::TextDefine;
    ButtonTipTitleConfirmUIParam param;
    param.m_title = G::R(TextDefine::ID_LABEL_COMM_TIP);
    param.m_content = G::R(TextDefine::ID_ERR_VERSION_NEED_RELOGIN_GAME);
    param.m_btnNum = 2;
    // Neither button returns to the running game: cancel quits, confirm restarts the app.
    param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "", [] { ZavPlatform::QuitGame(); });
    param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "", [] { ZZavLib::RestartApp(); });
    GameEvent::Get<IConfirmUI>()->ShowTipTitleConfirmUI(param);
  }
}

GuidMgr& GuidMgr::Instance() {
  // Built at the first call, which is also when the file is made and read.
  static GuidMgr instance(GetSDCardDir());
  return instance;
}

GuidMgr::GuidMgr(std::string sdCardDir) : m_sdCardDir(std::move(sdCardDir)) {
  // Creating comes before reading, so that a first run already picks up its new identifier.
  CreateGuidFile();
  UpdateGuidString();
}

// Makes the folder and a new identifier once; a folder that exists already keeps the identifier it holds.
bool GuidMgr::CreateGuidFile() {
  if (m_sdCardDir.empty()) {
    return false;
  }
  std::filesystem::path folder = std::filesystem::path(m_sdCardDir + "/zavworks");
  std::error_code error;
  // The error_code forms are used here and below so that a file system error does not throw.
  if (std::filesystem::exists(folder, error)) {
    return true;
  }
  std::filesystem::create_directories(folder, error);
  std::ofstream file(lumo::Format("{0}/{1}", folder.string(), "uuid"), std::ios::binary | std::ios::trunc);
  // Written without a line end, because UpdateGuidString takes the file byte for byte.
  file << ZEngineUtil::GetGuidString();
  return true;
}

void GuidMgr::UpdateGuidString() {
  if (m_sdCardDir.empty()) {
    return;
  }
  std::ifstream file(m_sdCardDir + "/zavworks/uuid", std::ios::binary);
  // If the file cannot be opened, m_uuid stays as it was.
  if (file) {
    m_uuid.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
}

}  // namespace LumoGame
