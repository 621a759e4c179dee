/*
 * Connects the game's registered interfaces to the phone's libraries: the methods hand their
 * arguments to ZavLib, SDKLib or the ad and share components and return the answers, in a few
 * cases after filling in a fallback. Calls through those interfaces depend on ZavNativeMgr::Init,
 * which registers one shared ZavLibNative under several of them. The forwarding methods keep no
 * state of their own: cached handles live in ZavLib and service handles in the components. Nothing
 * is caught here, so a NativeError that a called method lets out reaches the caller.
 */
#include "GameLogic/framework/platform/ZavLibNative.h"

#include "Engine/scene/World.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/DIrevStartup.h"
#include "GameLogic/framework/platform/SDKLib.h"
#include "GameLogic/framework/platform/ZGalleryPicker.h"
#include "GameLogic/framework/platform/ZavADLib.h"
#include "GameLogic/framework/platform/ZavLib.h"
#include "GameNative/zip/ZipUtil.h"

namespace LumoGame {

int ZavLibNative::GetBattaryLevel() { return ZavLib::GetBatteryLevel(); }
void ZavLibNative::RestartApp() { ZavLib::RestartApp(); }
std::string ZavLibNative::GetDeviceID() { return ZavLib::GetDeviceID(); }
// A missing answer becomes empty text, so callers cannot tell it from information that is really
// empty.
std::string ZavLibNative::GetMemoryInfo() { return ZavLib::GetMemoryInfo().value_or(""); }
bool ZavLibNative::IsNotchinScreen() { return ZavLib::IsNotchinScreen(); }
SafeAreaRect ZavLibNative::GetIphoneXSafeArea() { return ZavLib::GetIphoneXSafeArea(); }
std::string ZavLibNative::GetPackageName() { return ZavLib::GetPackageName(); }
std::string ZavLibNative::GetArchName() { return ZavLib::GetArchName(); }
bool ZavLibNative::IsSDKVersion() { return ZavLib::IsSDKVersion(); }

std::string ZavLibNative::GetChannelName() {
  std::string name = ZavLib::GetChannelName();
  // ZavLib gives an empty name when its configuration class is absent, and then SDKLib decides.
  // For example, "" from the first and "oppo" from the second gives "oppo".
  return name.empty() ? SDKLib::GetChannelName() : name;
}

std::string ZavLibNative::GetStatisticsName() { return ZavLib::GetStatisticsName(); }
int ZavLibNative::GetPackageID() { return ZavLib::GetPackageID(); }
// The account and payment calls go straight to SDKLib and do not pass through ZavLib's handles.
bool ZavLibNative::Login() { return SDKLib::Login(); }
void ZavLibNative::GameToPlatformLogout() { SDKLib::GameToPlatformLogout(); }
void ZavLibNative::DealMessage(int type, const std::string& mess) { SDKLib::DealMessage(type, mess); }
bool ZavLibNative::ExitGame() { return SDKLib::ExitGame(); }

void ZavLibNative::Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
                       const std::string& callbackUrl, int num, float money, const std::string& ext) {
  SDKLib::Pay(itemID, platformID, itemName, callbackUrl, num, money, ext);
}

void ZavLibNative::BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                             const std::string& roleId, const std::string& notifyUrl, const std::string& uin) {
  SDKLib::BindPhone(mobile, verifyCode, worldId, roleId, notifyUrl, uin);
}

void ZavLibNative::SendCode(const std::string& mobile) { SDKLib::SendCode(mobile); }
bool ZavLibNative::SupportSwitchAccount() { return SDKLib::SupportSwitchAccount(); }
std::string ZavLibNative::GetSdkCountryInfo() { return SDKLib::GetSdkCountryInfo(); }

void ZavLibNative::ReqSpringGameFBAct(int actType, bool isGetAwardBtn) {
  SDKLib::ReqSpringGameFBAct(actType, isGetAwardBtn);
}

bool ZavLibNative::HaveGalleryPicker() { return ZavLib::HaveGalleryPicker(); }
void ZavLibNative::RequestStoreReivew() { ZavLib::RequestStoreReivew(); }

void ZavLibNative::RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) {
  ZavLib::RequestStoreComment(appPkg, marketPkg);
}

// The platform function is chosen by its name at run time, so the compiler does not notice a
// misspelt name or wrong arguments.
bool ZavLibNative::CallPlatformFuncBool(const std::string& func, const std::vector<std::string>& args) {
  return SDKLib::CallPlatformFuncBool(func, args);
}

void ZavLibNative::CallPlatformFunc(const std::string& func, const std::vector<std::string>& args) {
  SDKLib::CallPlatformFunc(func, args);
}

bool ZavLibNative::IsYsdkChannel() { return ZavLib::IsYsdkChannel(); }
void ZavLibNative::OpenYsdkGift() { ZavLib::OpenYsdkGift(); }
bool ZavLibNative::IsOppoChannelWithForum() { return ZavLib::IsOppoChannelWithForum(); }
void ZavLibNative::OpenOppoForum() { ZavLib::OpenOppoForum(); }
bool ZavLibNative::SaveStringToClipboard(const std::string& str) { return ZavLib::SaveStringToClipboard(str); }
void ZavLibNative::WechatShare(const std::string& imgPath, int shareType) { SDKLib::WechatShare(imgPath, shareType); }
std::string ZavLibNative::GetSdkCfg(const std::string& cfgName) { return SDKLib::GetZavSdkCfg(cfgName); }
int ZavLibNative::GetChannelId() { return ZavLib::GetChannelId(); }
std::string ZavLibNative::getIPAddress() { return ZavLib::getIPAddress(); }
bool ZavLibNative::HaveHotNativeLib() { return ZavLib::HaveHotNativeLib(); }
std::string ZavLibNative::getZavUUID() { return ZavLib::getZavUUID(); }
void ZavLibNative::NativeVibrate(float time) { ZavLib::NativeVibrate(time); }

// The nullopt is kept here, unlike in GetMemoryInfo, so a missing library object stays distinct
// from an empty state text.
std::optional<std::string> ZavLibNative::GetDownloadStateData(const std::string& url) {
  return ZavLib::GetDownloadStateData(url);
}

bool ZavLibNative::ManualDownload(const std::string& url) { return ZavLib::ManualDownload(url); }
std::optional<std::string> ZavLibNative::GetDataDir() { return ZavLib::GetDataDir(); }

// The entry argument names the member to unpack, and the result of Decompress7zipFile is returned
// unchanged.
int ZavLibNative::Decompress7zip(const std::string& filePath, const std::string& exctractionPath, bool, bool,
                                 const std::string& entry, const std::vector<uint8_t>&) {
  // Only the expected member is unpacked, and never past the size cap: archives come from the content server.
  return Decompress7zipFile(filePath, exctractionPath, entry, AssetVersionMgr::MaxUnpackedFileSize);
}

std::optional<std::vector<uint8_t>> ZavLibNative::LoadStreamAssetFile(const std::string& filePath) {
  return ZavLib::LoadStreamAssetFile(filePath);
}

std::string ZavLibNative::GetPlatformName() { return ZavLib::GetPlatformName(); }

// The two overloads are not interchangeable: this one opens a view only when there is none, while
// the one taking just a url needs a view that is already open.
void ZavLibNative::OpenWebView(int x, int y, int width, int height, const std::string& url) {
  ZavLib::OpenWebView(x, y, width, height, url);
}

void ZavLibNative::OpenWebView(const std::string& url) { ZavLib::OpenWebView(url); }
void ZavLibNative::CloseWebView() { ZavLib::CloseWebView(); }
void ZavLibNative::HideWebView() { ZavLib::HideWebView(); }
void ZavLibNative::ShowWebView() { ZavLib::ShowWebView(); }

void ZavLibNative::OpenH5GameWebView(const std::string& url, lumo::Callback<void(const std::string&)> callback) {
  ZavLib::OpenH5GameWebView(url, std::move(callback));
}

// Only the callback type tells this overload from the share one below. The weak pointer leaves
// ownership with the caller, who must keep the callback alive to receive answers.
void ZavLibNative::Init(std::weak_ptr<ADCallbackInterface> callback) {
  if (ZavADLib* ads = ZavADLib::Instance()) ads->Init(std::move(callback));
}

void ZavLibNative::ShowVideoAd(const std::string& param) {
  if (ZavADLib* ads = ZavADLib::Instance()) ads->ShowVideoAD(param);
}

// False until the ad Init has found and set up the platform service, so ask after Init. Asking
// also goes through Instance, which registers the message listener.
bool ZavLibNative::HaveAdLib() {
  ZavADLib* ads = ZavADLib::Instance();
  return ads && ads->m_haveAdLib;
}

void ZavLibNative::LoadAdReadyEvent(const std::string& param) {
  if (ZavADLib* ads = ZavADLib::Instance()) ads->LoadAdReadyEvent(param);
}

// Without an instance the callback is dropped silently; HaveShareLib then stays false, which is
// how a caller can notice it.
void ZavLibNative::Init(std::weak_ptr<ShareCallbackInterface> callback) {
  if (ZavShareLib* share = ZavShareLib::Instance()) share->Init(std::move(callback));
}

void ZavLibNative::ShowShare(const std::string& param) {
  if (ZavShareLib* share = ZavShareLib::Instance()) share->ShowShare(param);
}

// Like HaveAdLib, this reports a successful setup and not merely that the component exists.
bool ZavLibNative::HaveShareLib() {
  ZavShareLib* share = ZavShareLib::Instance();
  return share && share->m_haveShareLib;
}

// ---- the phone's platform answers

void PlatformImp::Quit() { ZavLib::DoQuit(); }

// Calls the class's Vibrate without arguments, whereas NativeVibrate passes a time to
// StartVibrate. When the class is absent, nothing happens.
void PlatformImp::Vibrate() {
  if (NativeBridge::HasClass(ZavLib::kVibratorClass)) NativeBridge::CallStatic(ZavLib::kVibratorClass, "Vibrate");
}

// The first scene's start-up object is done once the login screen is up.
void PlatformImp::OnGameAppLoaded() { DIrevStartup::DestroyStartupGo(); }

void ZavNativeMgr::Init() {
  // A repeated call leaves the registered objects in place instead of replacing them with new
  // ones.
  if (m_inited) return;
  m_inited = true;
  // This one object serves the registrations from ZavLibUtil to ZZavShareLib. A data member added
  // to ZavLibNative would therefore be shared by all of those interfaces.
  auto native = std::make_shared<ZavLibNative>();
  ZavLibUtil::SetZavLib(native);
  ZZavLib::RegistImp(native);
  ZWebView::RegistImp(native);
  ZZavAdLib::RegistImp(native);
  ZZavShareLib::RegistImp(native);
  // Registration does not depend on the platform's gallery class being there; HaveGalleryPicker
  // answers that question.
  ZGalleryPicker::RegistImp(std::make_shared<GalleryPickerImp>());
  // The connection layer's native callback serves only the iOS host's IPv6 translation, and there is no iOS build.
}

}  // namespace LumoGame
