/*
 * Reads the platform flags once in Init and answers later queries from the stored values, so Init
 * has to run before the screen queries.
 */
#include "GameLogic/core/ZavPlatform.h"

#include "Engine/platform/Platform.h"
#include "GameLogic/platform/MiniGameLib.h"
#include "GameLogic/platform/ZPlatform.h"
#include "GameLogic/resources/GameCoreConfig.h"

namespace LumoGame {

void ZavPlatform::Init() {
  m_isPcOrEditor = ZPlatform::IsPcOrEditorPlatform();
  m_isEditor = ZPlatform::IsEditorPlatform();
  m_isPc = ZPlatform::IsPcPlatform();
  m_isAndroid = ZPlatform::IsAndroidPlatform();
  m_isIos = ZPlatform::IsIosPlatform();
  // TODO(platform-bridges): ZZavLib.IsSDKVersion and ZZavLib.IsNotchinScreen; until the native library bridge
  // exists they come from the engine's platform flags.
  m_isSdk = engine::platform::Flags().sdk;
  m_isUseAssetBundle = GameCoreConfig::UseAssetBundle;
  m_isNotchScreen = engine::platform::Flags().notchScreen;
}

// With the SDK flag set, debugNotchScreen is ignored; without it, either the switch or the
// engine's flag is enough.
bool ZavPlatform::IsNotchScreen() {
  if (m_isSdk) {
    return m_isNotchScreen;
  }
  return debugNotchScreen || m_isNotchScreen;
}

// The debug switch wins on every platform; otherwise a PC or editor run gives false without asking
// MiniGameLib.
bool ZavPlatform::IsMiniGameScreen() { return debugWXScreen || (!m_isPcOrEditor && MiniGameLib::IsMiniGame()); }

void ZavPlatform::QuitGame() { ZPlatform::QuitGame(); }

}  // namespace LumoGame
