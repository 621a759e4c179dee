#pragma once

// The platform flags, fixed once at start from the platform facade, and the screen-layout questions of the
// windows.

namespace LumoGame {

class ZavPlatform {
 public:
  static void Init();

  static bool IsPcOrEditorPlatform() { return m_isPcOrEditor; }
  static bool IsEditorPlatform() { return m_isEditor; }
  static bool IsPcPlatform() { return m_isPc; }
  static bool IsAndroidPlatform() { return m_isAndroid; }
  static bool IsIosPlatform() { return m_isIos; }
  static bool IsSDKVersion() { return m_isSdk; }
  static bool IsUseAssetBundle() { return m_isUseAssetBundle; }
  static bool IsNotchScreen();
  static bool IsMiniGameScreen();
  static void QuitGame();

  // The developer console's layout switches.
  static inline bool debugNotchScreen = false;
  static inline bool debugWXScreen = false;

 private:
  static inline bool m_isPcOrEditor = false, m_isEditor = false, m_isPc = false, m_isAndroid = false, m_isIos = false,
                     m_isSdk = false, m_isUseAssetBundle = false, m_isNotchScreen = false;
};

}  // namespace LumoGame
