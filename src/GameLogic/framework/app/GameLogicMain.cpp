/*
 * Turns the engine's entry points into calls on GameApp. Both initialisers make sure a platform is
 * installed and started, and share one flag that lets InitOnce run a single time, so whichever
 * comes first fixes the skill editor mode. Only Init goes on to open the login window.
 */
#include "GameLogic/framework/app/GameLogicMain.h"

#include <memory>

#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/framework/app/GameApp.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameLogHandler.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/ILoginUI.h"
#include "GameLogic/framework/login/LoginSys.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// The order matters: RegistAllSystem reads the editor flag, AddLogicSys reports failures through
// the logger, and events are set up before any system's OnInit. Raising m_init first keeps a
// nested initialiser call from starting a second run.
void GameLogicMain::InitOnce(bool skillEditor) {
  m_init = true;
  GameRuntime::SetIsSkillEditor(skillEditor);
  InitLog();
  GameEvent::Init();
  GameApp::Instance().Init();
}

// The boot layer installs the platform implementation first; a start without it gets the engine's flags.
void InstallPlatformIfMissing() {
  if (ZPlatform::Imp() == nullptr) {
    ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
  }
}

bool GameLogicMain::Init() {
  InstallPlatformIfMissing();
  ZavPlatform::Init();
  GameTime::StartFrame();
  if (!m_init) {
    InitOnce(false);
  }
  LoginSys::Instance();
  GameEvent::Get<ILoginUI>()->ShowMainLogin();
  return true;
}

bool GameLogicMain::InitInSkillEditorMode() {
  InstallPlatformIfMissing();
  ZavPlatform::Init();
  GameTime::StartFrame();
  if (!m_init) {
    InitOnce(true);
  }
  return true;
}

// Needs ZavPlatform::Init to have run, because the logger's editor mode is taken from the platform
// test; both initialisers see to that.
void GameLogicMain::InitLog() {
  ZLogger::SetEditorMode(ZavPlatform::IsEditorPlatform());
  ZLogger::SetLevel(20);
  ZEngineUtil::SetBLogLevel(20);
  ZLogger::SetLogHandler(std::make_shared<GameLogHandler>());
}

void GameLogicMain::Start() {
  GameTime::StartFrame();
  GameApp::Instance().Start();
}

void GameLogicMain::Update() {
  GameTime::StartFrame();
  GameApp::Instance().Update();
}

void GameLogicMain::LateUpdate() {
  GameTime::StartFrame();
  GameApp::Instance().LateUpdate();
}

void GameLogicMain::FixedUpdate() {
  GameTime::StartFrame();
  GameApp::Instance().FixedUpdate();
}

void GameLogicMain::Destroy() {
  GameTime::StartFrame();
  GameApp::Instance().Destroy();
}

}  // namespace LumoGame
