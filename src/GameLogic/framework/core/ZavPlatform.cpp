/*
 * Copies the answers of ZPlatform, ZZavLib and GameCoreConfig into static flags in Init; until
 * Init has run they all read false. The two screen questions are worked out on each call, so a
 * debug switch takes effect at once.
 */
#include "GameLogic/framework/core/ZavPlatform.h"

#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/resources/GameCoreConfig.h"

namespace LumoGame {

void ZavPlatform::Init() {
  m_isPcOrEditor = ZPlatform::IsPcOrEditorPlatform();
  m_isEditor = ZPlatform::IsEditorPlatform();
  m_isPc = ZPlatform::IsPcPlatform();
  m_isAndroid = ZPlatform::IsAndroidPlatform();
  m_isIos = ZPlatform::IsIosPlatform();
  m_isSdk = ZZavLib::IsSDKVersion();
  m_isUseAssetBundle = GameCoreConfig::UseAssetBundle;
  m_isNotchScreen = ZZavLib::IsNotchinScreen();
}

bool ZavPlatform::IsNotchScreen() {
  // On an SDK version the debug switch is ignored.
  if (m_isSdk) {
    return m_isNotchScreen;
  }
  return debugNotchScreen || m_isNotchScreen;
}

// On PC and in the editor, MiniGameLib is not asked.
bool ZavPlatform::IsMiniGameScreen() { return debugWXScreen || (!m_isPcOrEditor && MiniGameLib::IsMiniGame()); }

void ZavPlatform::QuitGame() { ZPlatform::QuitGame(); }

}  // namespace LumoGame
