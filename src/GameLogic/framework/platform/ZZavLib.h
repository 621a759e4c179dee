/*
 * Gathers the phone's services behind two separate holders. The game logic calls the static
 * functions of `ZZavLib`, which test for an installed `IZavLib` on each call and forward to it.
 * The boot code uses the smaller `IZavLibNative`, which `ZavLibUtil` hands out as a pointer that
 * the caller must test itself. Installing one does not install the other.
 */
#pragma once

// The game's one way to the phone's platform library and platform SDK: device and package facts, the channel,
// login and payment through the SDK, store pages, the clipboard and vibration. Without an installed
// implementation (this machine, the editor, a web build) every operation answers its fixed default.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// All zeros is also what `ZZavLib` answers without an implementation, so a width and height of 0
// must not be laid out as a real screen area.
struct SafeAreaRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// An operation added here needs a forwarding function in `ZZavLib` too, with a default chosen for
// the case that nothing is installed.
class IZavLib {
 public:
  virtual ~IZavLib() = default;
  virtual int GetBattaryLevel() = 0;
  virtual void RestartApp() = 0;
  virtual std::string GetDeviceID() = 0;
  virtual std::string GetMemoryInfo() = 0;
  virtual bool IsNotchinScreen() = 0;
  virtual SafeAreaRect GetIphoneXSafeArea() = 0;
  virtual std::string GetPackageName() = 0;
  virtual std::string GetArchName() = 0;
  virtual bool IsSDKVersion() = 0;
  virtual std::string GetChannelName() = 0;
  virtual std::string GetStatisticsName() = 0;
  virtual int GetPackageID() = 0;
  virtual bool Login() = 0;
  virtual void GameToPlatformLogout() = 0;
  virtual void DealMessage(int type, const std::string& mess) = 0;
  virtual bool ExitGame() = 0;
  virtual void Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
                   const std::string& callbackUrl, int num, float money, const std::string& ext) = 0;
  virtual void BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                         const std::string& roleId, const std::string& notifyUrl, const std::string& uin) = 0;
  virtual void SendCode(const std::string& mobile) = 0;
  virtual bool SupportSwitchAccount() = 0;
  virtual std::string GetSdkCountryInfo() = 0;
  virtual void ReqSpringGameFBAct(int actType, bool isGetAwardBtn) = 0;
  virtual bool HaveGalleryPicker() = 0;
  virtual void RequestStoreReivew() = 0;
  virtual void RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) = 0;
  // The platform object's method of that name; the typed form answers false on any error.
  virtual bool CallPlatformFuncBool(const std::string& func, const std::vector<std::string>& args) = 0;
  // Gives no result, so a caller that needs an answer has to use the boolean form above.
  virtual void CallPlatformFunc(const std::string& func, const std::vector<std::string>& args) = 0;
  virtual bool IsYsdkChannel() = 0;
  virtual void OpenYsdkGift() = 0;
  virtual bool IsOppoChannelWithForum() = 0;
  virtual void OpenOppoForum() = 0;
  virtual bool SaveStringToClipboard(const std::string& str) = 0;
  virtual void WechatShare(const std::string& imgPath, int shareType) = 0;
  virtual std::string GetSdkCfg(const std::string& cfgName) = 0;
  virtual int GetChannelId() = 0;
  virtual std::string getIPAddress() = 0;
  virtual bool HaveHotNativeLib() = 0;
  virtual std::string getZavUUID() = 0;
  virtual void NativeVibrate(float time) = 0;
};

// Most defaults are false, 0 or empty text. The exceptions are deliberate values to watch for: a
// battery level of 100, account switching reported as supported, and the word "empty" as the UUID.
class ZZavLib : public BaseClsTemplate<IZavLib> {
 public:
  // The default is 100 and not 0, so a missing library does not look like an empty battery.
  static int GetBattaryLevel() { return m_imp ? m_imp->GetBattaryLevel() : 100; }
  static void RestartApp() {
    if (m_imp) m_imp->RestartApp();
  }
  static std::string GetDeviceID() { return m_imp ? m_imp->GetDeviceID() : ""; }
  static std::string GetMemoryInfo() { return m_imp ? m_imp->GetMemoryInfo() : ""; }
  static bool IsNotchinScreen() { return m_imp && m_imp->IsNotchinScreen(); }
  static SafeAreaRect GetIphoneXSafeArea() { return m_imp ? m_imp->GetIphoneXSafeArea() : SafeAreaRect{}; }
  static std::string GetPackageName() { return m_imp ? m_imp->GetPackageName() : ""; }
  static std::string GetArchName() { return m_imp ? m_imp->GetArchName() : ""; }
  // The default 0 also ends up in the version check's address, as `pid=0`.
  static int GetPackageID() { return m_imp ? m_imp->GetPackageID() : 0; }
  static bool IsSDKVersion() { return m_imp && m_imp->IsSDKVersion(); }
  static std::string GetChannelName() { return m_imp ? m_imp->GetChannelName() : ""; }
  static int GetChannelId() { return m_imp ? m_imp->GetChannelId() : 0; }
  static std::string GetStatisticsName() { return m_imp ? m_imp->GetStatisticsName() : ""; }
  // False does not tell a missing library from an implementation that answered false; the same
  // goes for `ExitGame`.
  static bool Login() { return m_imp && m_imp->Login(); }
  static void GameToPlatformLogout() {
    if (m_imp) m_imp->GameToPlatformLogout();
  }
  static void DealMessage(int type, const std::string& mess) {
    if (m_imp) m_imp->DealMessage(type, mess);
  }
  static bool ExitGame() { return m_imp && m_imp->ExitGame(); }
  // Returns nothing: without an implementation no payment is started and the caller gets no sign
  // of it here.
  static void Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
                  const std::string& callbackUrl, int num, float money, const std::string& ext) {
    if (m_imp) m_imp->Pay(itemID, platformID, itemName, callbackUrl, num, money, ext);
  }
  static void BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                        const std::string& roleId, const std::string& notifyUrl, const std::string& uin) {
    if (m_imp) m_imp->BindPhone(mobile, verifyCode, worldId, roleId, notifyUrl, uin);
  }
  static void SendCode(const std::string& mobile) {
    if (m_imp) m_imp->SendCode(mobile);
  }
  // True without an implementation, unlike the other yes-or-no questions of this class, so a build
  // without the SDK still counts as able to switch accounts.
  static bool SupportSwitchAccount() { return !m_imp || m_imp->SupportSwitchAccount(); }
  static std::string GetSdkCountryInfo() { return m_imp ? m_imp->GetSdkCountryInfo() : ""; }
  static void ReqSpringGameFBAct(int actType, bool isGetAwardBtn) {
    if (m_imp) m_imp->ReqSpringGameFBAct(actType, isGetAwardBtn);
  }
  static void WechatShare(const std::string& imgPath, int shareType) {
    if (m_imp) m_imp->WechatShare(imgPath, shareType);
  }
  static std::string GetSdkCfg(const std::string& cfgName) { return m_imp ? m_imp->GetSdkCfg(cfgName) : ""; }
  static std::string getIPAddress() { return m_imp ? m_imp->getIPAddress() : ""; }
  // Asks the platform library, not `GalleryPlugins`. The two are installed independently, so true
  // here does not prove that a gallery plug-in is present.
  static bool HaveGalleryPicker() { return m_imp && m_imp->HaveGalleryPicker(); }
  static void RequestStoreReivew() {
    if (m_imp) m_imp->RequestStoreReivew();
  }
  static void RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) {
    if (m_imp) m_imp->RequestStoreComment(appPkg, marketPkg);
  }
  // There is no method for this in `IZavLib`; the platform object's method is found by its text
  // name. The spelling "Privcy" is therefore part of the contract and must not be corrected on
  // this side alone.
  static bool NeedShowUserPrivcy() { return m_imp && m_imp->CallPlatformFuncBool("NeedShowUserPrivcy", {}); }
  static void ShowUserPrivcyView(const std::string& type) {
    // The argument list holds only strings, so the boolean travels as the text "false". The
    // arguments are matched by position, and the empty third one has to stay in the list.
    if (m_imp) m_imp->CallPlatformFunc("ShowUserPrivcyView", {type, "false", ""});
  }
  static bool IsYsdkChannel() { return m_imp && m_imp->IsYsdkChannel(); }
  static void OpenYsdkGift() {
    if (m_imp) m_imp->OpenYsdkGift();
  }
  static bool IsOppoChannelWithForum() { return m_imp && m_imp->IsOppoChannelWithForum(); }
  static void OpenOppoForum() {
    if (m_imp) m_imp->OpenOppoForum();
  }
  // False also covers the case that no library is installed, so report a successful copy to the
  // player only on true.
  static bool SaveStringToClipboard(const std::string& str) { return m_imp && m_imp->SaveStringToClipboard(str); }
  static bool HaveHotNativeLib() { return m_imp && m_imp->HaveHotNativeLib(); }
  // The default is the five-letter word "empty", so a test for an empty string does not detect a
  // missing library.
  static std::string getZavUUID() { return m_imp ? m_imp->getZavUUID() : "empty"; }
  static void NativeVibrate(float time) {
    if (m_imp) m_imp->NativeVibrate(time);
  }
};

// The narrower interface of the boot code, which starts before the game logic.
class IZavLibNative {
 public:
  // Results that may be absent are optionals, which keeps "nothing there" apart from an empty text
  // or an empty file.
  virtual ~IZavLibNative() = default;
  virtual std::optional<std::string> GetDownloadStateData(const std::string& url) = 0;
  virtual bool ManualDownload(const std::string& url) = 0;
  virtual std::optional<std::string> GetDataDir() = 0;
  virtual int Decompress7zip(const std::string& filePath, const std::string& exctractionPath, bool largeFiles,
                             bool fullPaths, const std::string& entry, const std::vector<uint8_t>& fileBuffer) = 0;
  virtual std::optional<std::vector<uint8_t>> LoadStreamAssetFile(const std::string& filePath) = 0;
  virtual std::string GetPlatformName() = 0;
};

class ZavLibUtil {
 public:
  // Shares ownership of the library. A second call replaces the first one, and a pointer obtained
  // earlier from `GetZavLib` then stays valid only while some other owner keeps that object alive.
  static void SetZavLib(std::shared_ptr<IZavLibNative> lib) { s_lib = std::move(lib); }
  // Null before installation.
  static IZavLibNative* GetZavLib() { return s_lib.get(); }

 private:
  // Being an inline static member, it is one object for the whole program even though it is
  // defined in a header.
  static inline std::shared_ptr<IZavLibNative> s_lib;
};

}  // namespace LumoGame
