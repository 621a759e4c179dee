/*
 * Presents the Android build to the game's platform interfaces. Every interface of `ZavLibNative`
 * leads to the same object, while `PlatformImp` answers the which-platform questions with
 * constants fixed at compile time. The ad and share sides receive their callbacks as weak
 * pointers, so passing a callback does not keep it alive and its owner must. `ZavNativeMgr`
 * carries only the flag that limits installation to one run.
 */
#pragma once

// The phone build's implementation of the platform library's facades: one object serves the library, the boot
// side, the web view, advertising and sharing, forwarding to `ZavLib`, `SDKLib` and the two service components.
// `ZavNativeMgr::Init` installs it once per process, with the gallery picker.

#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZWebView.h"
#include "GameLogic/framework/platform/ZZavAdShare.h"
#include "GameLogic/framework/platform/ZZavLib.h"

namespace LumoGame {

// The five bases are separate subobjects, so a pointer to one facade must be converted through
// this class to reach another, never reinterpreted. The two `Init` overloads differ only in the
// callback's type: an argument of `{}`, or a shared pointer to an object implementing both
// callback interfaces, would be ambiguous.
class ZavLibNative : public IZavLib, public IZavLibNative, public IWebView, public IZavAdLib, public IZavShareLib {
 public:
  // IZavLib
  int GetBattaryLevel() override;
  void RestartApp() override;
  std::string GetDeviceID() override;
  std::string GetMemoryInfo() override;
  bool IsNotchinScreen() override;
  SafeAreaRect GetIphoneXSafeArea() override;
  std::string GetPackageName() override;
  std::string GetArchName() override;
  bool IsSDKVersion() override;
  std::string GetChannelName() override;
  std::string GetStatisticsName() override;
  int GetPackageID() override;
  bool Login() override;
  void GameToPlatformLogout() override;
  void DealMessage(int type, const std::string& mess) override;
  bool ExitGame() override;
  // `num` and `money` convert into each other implicitly and the leading arguments are all
  // strings, so a call with swapped arguments still compiles; check the order at each call.
  void Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
           const std::string& callbackUrl, int num, float money, const std::string& ext) override;
  void BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                 const std::string& roleId, const std::string& notifyUrl, const std::string& uin) override;
  void SendCode(const std::string& mobile) override;
  bool SupportSwitchAccount() override;
  std::string GetSdkCountryInfo() override;
  void ReqSpringGameFBAct(int actType, bool isGetAwardBtn) override;
  bool HaveGalleryPicker() override;
  void RequestStoreReivew() override;
  void RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) override;
  bool CallPlatformFuncBool(const std::string& func, const std::vector<std::string>& args) override;
  void CallPlatformFunc(const std::string& func, const std::vector<std::string>& args) override;
  bool IsYsdkChannel() override;
  void OpenYsdkGift() override;
  bool IsOppoChannelWithForum() override;
  void OpenOppoForum() override;
  bool SaveStringToClipboard(const std::string& str) override;
  void WechatShare(const std::string& imgPath, int shareType) override;
  std::string GetSdkCfg(const std::string& cfgName) override;
  int GetChannelId() override;
  std::string getIPAddress() override;
  bool HaveHotNativeLib() override;
  std::string getZavUUID() override;
  void NativeVibrate(float time) override;

  // IZavLibNative
  std::optional<std::string> GetDownloadStateData(const std::string& url) override;
  bool ManualDownload(const std::string& url) override;
  // No value and an empty string are different results; callers have to test for the value first.
  std::optional<std::string> GetDataDir() override;
  // The two flags are adjacent and of one type, so swapping them compiles without a word.
  int Decompress7zip(const std::string& filePath, const std::string& exctractionPath, bool largeFiles, bool fullPaths,
                     const std::string& entry, const std::vector<uint8_t>& fileBuffer) override;
  // An empty vector is a result of its own, distinct from no value.
  std::optional<std::vector<uint8_t>> LoadStreamAssetFile(const std::string& filePath) override;
  std::string GetPlatformName() override;

  // IWebView
  void OpenWebView(int x, int y, int width, int height, const std::string& url) override;
  void OpenWebView(const std::string& url) override;
  void CloseWebView() override;
  void HideWebView() override;
  void ShowWebView() override;
  // Has no effect on this build; the argument is dropped.
  void UpdateWebViewCanVisible(bool) override {}
  void OpenH5GameWebView(const std::string& url, lumo::Callback<void(const std::string&)> callback) override;

  // IZavAdLib
  void Init(std::weak_ptr<ADCallbackInterface> callback) override;
  void ShowVideoAd(const std::string& param) override;
  bool HaveAdLib() override;
  void LoadAdReadyEvent(const std::string& param) override;

  // IZavShareLib
  void Init(std::weak_ptr<ShareCallbackInterface> callback) override;
  void ShowShare(const std::string& param) override;
  bool HaveShareLib() override;
};

// The phone build's answers to the platform questions.
class PlatformImp : public IPlatform {
 public:
  void Quit() override;
  bool IsEditorPlatform() override { return false; }
  bool IsPcPlatform() override { return false; }
  // Has to agree with the two answers above: it is false because both of them are.
  bool IsPcOrEditorPlatform() override { return false; }
  // The one constant here that is true, so code branching on these questions takes its Android
  // path.
  bool IsAndroidPlatform() override { return true; }
  bool IsIosPlatform() override { return false; }
  bool IsWebGLPlatform() override { return false; }
  void Vibrate() override;
  void OnGameAppLoaded() override;
  bool IsWebGLMode() override { return false; }
  bool IsSmallPkg() override { return false; }
};

class ZavNativeMgr {
 public:
  // Installs the native implementations; only the first call acts.
  static void Init();
  // Clears the flag and nothing else: what an earlier `Init` installed is not removed here, but
  // the next `Init` acts again.
  static void ResetForTest() { m_inited = false; }

 private:
  // Inline, so that the header can define it and every source file shares one flag. It is a plain
  // bool without a lock, so `Init` and `ResetForTest` belong on one thread.
  static inline bool m_inited = false;
};

}  // namespace LumoGame
