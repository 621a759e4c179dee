/*
 * Wires the buttons of the lost-connection prompt and keeps its content out of sight while a
 * loading window exists. Reconnect runs as a coroutine that checks the client version, asks
 * GameClient to reconnect and then closes the prompt. Relogin switches to the login music, closes
 * the prompt and logs out, through the platform in an SDK build and directly through AuthMgr
 * otherwise.
 */
#include "GameLogic/framework/login/Tip_NetDisconn.h"

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/login/LoadingUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/ClientConnectWatcher.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

namespace {
// The login screen's music.
constexpr int32_t SOUND_TYPE_LOGIN = 1001;
}  // namespace

void Tip_NetDisconn::ScriptGenerator() {
  Bind(m_goContanier, "m_goContanier");
  Bind(m_btnReconnect, "m_goContanier/m_btnReconnect");
  Bind(m_btnRelogin, "m_goContanier/m_btnRelogin");
  Bind(m_text, "m_goContanier/m_text");
  OnClick("m_goContanier/m_btnReconnect", &Tip_NetDisconn::OnClickReconnect);
  OnClick("m_goContanier/m_btnRelogin", &Tip_NetDisconn::OnClickRelogin);
}

void Tip_NetDisconn::OnUpdate() {
  // Only the container is hidden. The window itself stays open, so this update keeps running and
  // can show the content again.
  bool visible = !LoadingUI::HasInstance();
  if (m_goContanier->ActiveSelf() != visible) {
    m_goContanier->SetActive(visible);
  }
}

void Tip_NetDisconn::OnClickReconnect() {
  // StartReconnect is static, so the window travels with it as a Ref, which is tested before the
  // window is closed.
  StartCoroutine("Tip_NetDisconn.StartReconnect", StartReconnect(lumo::Ref<Tip_NetDisconn>(this)));
}

engine::Task Tip_NetDisconn::StartReconnect(lumo::Ref<Tip_NetDisconn> window) {
  ClientConnectWatcher::CheckClientVersion();
  GameClient::Instance().Reconnect();
  if (window) {
    window->Close();
  }
  co_return;
}

void Tip_NetDisconn::OnClickRelogin() {
  AudioSys::Instance().PlaySpecialMusic(SOUND_TYPE_LOGIN);
  Close();
  if (ZavPlatform::IsSDKVersion()) {
    ZZavLib::GameToPlatformLogout();
  } else {
    DataCenterSys::Instance().AuthMgr().OnPlatformLogout();
  }
}

}  // namespace LumoGame
