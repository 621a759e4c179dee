#pragma once

// The game's side of the phone's platform library: each operation makes its platform call through the native
// bridge and, when the class or object is missing, answers the fallback that its callers rely on. Handles and
// answers that cannot change are asked once and kept for the process.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameNative/platform/NativeBridge.h"
#include "Support/Callback.h"

namespace LumoGame {

class WebViewComponent;

class ZavLib {
 public:
  static constexpr const char* kPlayerClass = "com.zavworks.engine.Player";
  static constexpr const char* kLibClass = "com.zavworks.zavlib.ZavLib";
  static constexpr const char* kConfigClass = "com.zavworks.zavlib.ZavLibConfig";
  static constexpr const char* kVibratorClass = "com.zavworks.zavlib.VibratorMgr";
  static constexpr const char* kSdkUtilClass = "com.zavworks.zavsdk.util.ZavSdkUtils";
  static constexpr const char* kYsdkClass = "com.zavworks.thirdPlatform.YSdkImmersiveHelper";
  static constexpr const char* kThirdPlatformClass = "com.zavworks.thirdPlatform.ThirdPlatform";
  static constexpr const char* kVoiceSdkClass = "com.zavworks.voice.VoiceEngine";
  static constexpr const char* kGalleryClass = "com.zavworks.gallery.NativeGallery";
  static constexpr const char* kYsdkStatisticsName = "13403701";

  // Handles; none while the platform side has none.
  static NativeObject CurrentActivity();
  static NativeObject GetZavLibObj();

  static int GetBatteryLevel();
  static bool IsSDKVersion();
  static int GetChannelId();
  static int GetPackageID();
  static std::optional<std::string> GetDataDir();
  static std::string GetArchName();
  static std::string getIPAddress();
  static bool SaveStringToClipboard(const std::string& str);
  static bool ManualDownload(const std::string& url);
  static std::optional<std::string> GetDownloadStateData(const std::string& url);
  static std::optional<std::vector<uint8_t>> LoadStreamAssetFile(const std::string& filePath);
  static void RestartApp();
  static std::string GetDeviceID();
  static std::optional<std::string> GetMemoryInfo();
  static bool IsNotchinScreen();
  static std::string GetPackageName();
  static std::string GetPlatformName();
  static std::string GetChannelName();
  static bool HaveHotNativeLib();
  static std::string GetStatisticsName();
  static std::string getZavUUID();
  static void NativeVibrate(float time);
  static void DoQuit();
  static bool HaveVoiceImSdk();
  static bool HaveGalleryPicker();
  static bool IsYsdkChannel();
  static void OpenYsdkGift();
  static bool IsOppoChannelWithForum();
  static void OpenOppoForum();
  static SafeAreaRect GetIphoneXSafeArea();
  static std::string GetIpV6Host(const std::string& host, const std::string& port) { return ""; }
  static void RequestStoreReivew();
  static void RequestStoreComment(const std::string& appPkg, const std::string& marketPkg);
  static std::string GetLocaleLanguage();

  // The one web view over the game screen.
  static void OpenWebView(int x, int y, int width, int height, const std::string& url);
  static void OpenWebView(const std::string& url);
  static void OpenH5GameWebView(const std::string& url, lumo::Callback<void(const std::string&)> callback);
  static void CloseWebView();
  static void HideWebView();
  static void ShowWebView();
  static WebViewComponent* CurrentWebView();
  static inline int WebViewNameIdx = 0;

  // Forgets every kept handle and answer, as a new process would.
  static void ResetForTest();

 private:
  static NativeObject DeviceMgr();
  static void InitSDKStatus();
  static WebViewComponent* CreateWebView();

  static inline NativeObject s_activity, s_zavLib;
  static inline bool _inited = false, s_haveVoiceIm = false, s_haveGallery = false;
  static inline bool _initNotchinScreen = false, _isNotchinScreen = false;
};

}  // namespace LumoGame
