/*
 * Wraps platform calls as static methods that look up a handle or class, make the call and fall
 * back to a plain value when the target is absent. Handles build on one another: CurrentActivity
 * yields the library object, which yields the device manager; other calls go to static methods of
 * named classes or through SDKLib. Some methods catch NativeError and turn it into a fallback,
 * while the rest let it reach the caller, so check which kind you are calling. The web view
 * methods act on the one WebViewComponent that is current.
 */
#include "GameLogic/framework/platform/ZavLib.h"

#include <cstdlib>

#include "Engine/core/Log.h"
#include "Engine/platform/Platform.h"
#include "Engine/scene/World.h"
#include "GameLogic/framework/platform/SDKLib.h"
#include "GameLogic/framework/platform/WebViewComponent.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/resources/ZFileUtil.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace LumoGame {

namespace {

using B = NativeBridge;

template <class T>
T LibCall(const char* method, const NativeArgs& args, T fallback) {
  // The fallback covers only an absent library object; a NativeError from the lookup or from the
  // call passes through to the caller.
  NativeObject lib = ZavLib::GetZavLibObj();
  if (!lib) return fallback;
  return B::As<T>(B::Call(lib, method, args));
}

// The call, or the fallback with a warning naming the call when the platform side raised an error.
template <class T>
T LibCallWarned(const char* method, const NativeArgs& args, T fallback) {
  try {
    // The try also covers fetching the library handle, so an error there gives the fallback too.
    return LibCall<T>(method, args, fallback);
  } catch (const NativeError& error) {
    BLogger::Warning("call zavlib {0} failed: {1}", method, error.what());
    return fallback;
  }
}

}  // namespace

NativeObject ZavLib::CurrentActivity() {
  // Only a non-empty handle counts as cached. While the result is empty, each call asks again, so
  // an early empty answer is not kept.
  if (!s_activity && B::HasClass(kPlayerClass)) {
    s_activity = B::As<NativeObject>(B::GetStatic(kPlayerClass, "currentActivity"));
  }
  return s_activity;
}

NativeObject ZavLib::GetZavLibObj() {
  if (!s_zavLib) {
    NativeObject activity = CurrentActivity();
    if (activity) s_zavLib = B::As<NativeObject>(B::Call(activity, "GetZavLib"));
  }
  return s_zavLib;
}

// Unlike the activity and library handles, this one is not cached: each call asks the library
// again.
NativeObject ZavLib::DeviceMgr() {
  NativeObject lib = GetZavLibObj();
  return lib ? B::As<NativeObject>(B::Call(lib, "GetDeviceMgr")) : NativeObject{};
}

// Zero is also the answer for a missing library object, so callers cannot tell the two apart.
int ZavLib::GetBatteryLevel() { return LibCall<int32_t>("GetBatteryLevel", {}, 0); }
bool ZavLib::IsSDKVersion() { return LibCall<bool>("IsSDKVersion", {}, false); }
int ZavLib::GetPackageID() { return LibCall<int32_t>("GetPackageID", {}, 0); }

int ZavLib::GetChannelId() {
  try {
    return LibCall<int32_t>("GetChannelId", {}, 0);
  } catch (const NativeError& error) {
    engine::Log::Error(error.what());
    return 0;
  }
}

// Here nullopt means that there is no library object; an error raised by the call itself is thrown
// to the caller.
std::optional<std::string> ZavLib::GetDataDir() {
  NativeObject lib = GetZavLibObj();
  if (!lib) return std::nullopt;
  return B::As<std::string>(B::Call(lib, "GetDataDir"));
}

std::string ZavLib::GetArchName() {
  try {
    return LibCall<std::string>("GetArchName", {}, "");
  } catch (const NativeError&) {
    return "";
  }
}

std::string ZavLib::getIPAddress() { return LibCallWarned<std::string>("getIPAddress", {}, ""); }

bool ZavLib::SaveStringToClipboard(const std::string& str) {
  try {
    NativeObject lib = GetZavLibObj();
    if (!lib) return false;
    B::Call(lib, "SaveStringToClipboard", {str});
    // True says that the call raised no error; the clipboard is not read back to confirm it.
    return true;
  } catch (const NativeError&) {
    return false;
  }
}

bool ZavLib::ManualDownload(const std::string& url) { return LibCall<bool>("ManualDownload", {url}, false); }

std::optional<std::string> ZavLib::GetDownloadStateData(const std::string& url) {
  NativeObject lib = GetZavLibObj();
  if (!lib) return std::nullopt;
  return B::As<std::string>(B::Call(lib, "GetDownloadStateData", {url}));
}

std::optional<std::vector<uint8_t>> ZavLib::LoadStreamAssetFile(const std::string& filePath) {
  NativeObject lib = GetZavLibObj();
  // Without the library object the path is read directly, exactly as given; the root is stripped
  // only for the platform call.
  if (!lib) return ZavGame::AssetBundleUtil::ReadFile(filePath);
  std::string relative = filePath;
  const std::string prefix = StreamingAssets::Path() + "/";
  // With an empty root the prefix would be just "/" and the loop would delete every slash, turning
  // "cfg/a.bin" into "cfga.bin".
  if (!StreamingAssets::Path().empty()) {
    // Every occurrence is removed, not just a leading one. With the root "/data/sa", the path
    // "/data/sa/cfg/a.bin" becomes "cfg/a.bin".
    for (size_t at = relative.find(prefix); at != std::string::npos; at = relative.find(prefix)) {
      relative.erase(at, prefix.size());
    }
  }
  NativeValue bytes = B::Call(lib, "LoadStreamAssetFile", {relative});
  // An answer without a value becomes nullopt, which keeps it apart from an empty byte vector.
  if (std::holds_alternative<std::monostate>(bytes)) return std::nullopt;
  return B::As<std::vector<uint8_t>>(bytes);
}

void ZavLib::RestartApp() {
  NativeObject lib = GetZavLibObj();
  // Without the library object nothing is asked to start the app again, and the method only quits.
  if (lib) B::Call(lib, "RestartApp", {int32_t{1000}});
  DoQuit();
}

std::string ZavLib::GetDeviceID() {
  NativeObject device = DeviceMgr();
  if (!device) return engine::platform::DeviceId();
  return B::As<std::string>(B::Call(device, "GetDeviceID"));
}

std::optional<std::string> ZavLib::GetMemoryInfo() {
  try {
    NativeObject device = DeviceMgr();
    if (!device) return std::nullopt;
    return B::As<std::string>(B::Call(device, "GetMemoryInfo"));
  } catch (const NativeError& error) {
    BLogger::Warning("call zavlib GetMemoryInfo failed: {0}", error.what());
    return std::nullopt;
  }
}

bool ZavLib::IsNotchinScreen() {
  if (_initNotchinScreen) return _isNotchinScreen;
  // Marked as asked before the call is made, so an error or a missing device manager also settles
  // the answer: false is kept, and the question is not repeated until ResetForTest.
  _initNotchinScreen = true;
  _isNotchinScreen = false;
  try {
    NativeObject device = DeviceMgr();
    if (device) _isNotchinScreen = B::As<bool>(B::Call(device, "HasNotchInScreen"));
  } catch (const NativeError& error) {
    engine::Log::Error(error.what());
  }
  return _isNotchinScreen;
}

std::string ZavLib::GetPackageName() {
  try {
    NativeObject activity = CurrentActivity();
    return activity ? B::As<std::string>(B::Call(activity, "getPackageName")) : "";
  } catch (const NativeError&) {
    return "";
  }
}

std::string ZavLib::GetPlatformName() {
  if (!B::HasClass(kConfigClass)) return "";
  return B::As<std::string>(B::CallStatic(kConfigClass, "GetPlatformName"));
}

std::string ZavLib::GetChannelName() {
  if (!B::HasClass(kConfigClass)) return "";
  return B::As<std::string>(B::CallStatic(kConfigClass, "GetChannelName"));
}

bool ZavLib::HaveHotNativeLib() {
  if (!B::HasClass(kConfigClass)) return false;
  return B::As<bool>(B::CallStatic(kConfigClass, "HaveHotNativeLib"));
}

std::string ZavLib::GetStatisticsName() {
  try {
    // An error here falls through to the configured name below, the same result as having no
    // platform object.
    if (SDKLib::HasPlatformObj()) return B::As<std::string>(SDKLib::CallPlatformStatic("GetStaticsName", {}));
  } catch (const NativeError&) {
  }
  return SDKLib::GetZavSdkCfg("ZavStaticsName");
}

std::string ZavLib::getZavUUID() {
  try {
    // The fallback is the word "empty", not an empty string, so testing the result with empty()
    // does not reveal a failure.
    if (!B::HasClass(kSdkUtilClass)) return "empty";
    return B::As<std::string>(B::CallStatic(kSdkUtilClass, "getZavUUID"));
  } catch (const NativeError& error) {
    BLogger::Warning("call zavlib getZavUUID failed: {0}", error.what());
    return "empty";
  }
}

void ZavLib::NativeVibrate(float time) {
  if (B::HasClass(kVibratorClass)) B::CallStatic(kVibratorClass, "StartVibrate", {time, int32_t{-1}});
}

void ZavLib::DoQuit() {
  try {
    // A failure to set this field is dropped so that the world below still quits.
    B::SetStatic(kLibClass, "isFinish", true);
  } catch (const NativeError&) {
  }
  if (engine::World::Exists()) engine::World::Current().Quit();
}

void ZavLib::InitSDKStatus() {
  if (_inited) return;
  s_haveVoiceIm = B::HasClass(kVoiceSdkClass);
  s_haveGallery = B::HasClass(kGalleryClass);
  // Set last, once both answers are stored. From then on a false is kept as firmly as a true, and
  // the classes are not looked up again.
  _inited = true;
}

bool ZavLib::HaveVoiceImSdk() {
  InitSDKStatus();
  return s_haveVoiceIm;
}

bool ZavLib::HaveGalleryPicker() {
  InitSDKStatus();
  return s_haveGallery;
}

// The statistics name is fetched only when IsSDKVersion is true. Without the library object that
// is false, so this is false too.
bool ZavLib::IsYsdkChannel() { return IsSDKVersion() && GetStatisticsName() == kYsdkStatisticsName; }

void ZavLib::OpenYsdkGift() {
  if (IsYsdkChannel()) B::CallStatic(kYsdkClass, "performFeature", {std::string("gift")});
}

bool ZavLib::IsOppoChannelWithForum() {
  try {
    if (!IsSDKVersion() || SDKLib::GetChannelName() != "oppo") return false;
    // Both the class and the method are checked, because OpenOppoForum relies on this test before
    // calling that method.
    return B::HasClass(kThirdPlatformClass) && B::HasStaticMethod(kThirdPlatformClass, "DoGetForumUrl");
  } catch (const NativeError&) {
    return false;
  }
}

void ZavLib::OpenOppoForum() {
  if (!IsOppoChannelWithForum()) return;
  try {
    B::CallStatic(kThirdPlatformClass, "DoGetForumUrl");
  } catch (const NativeError&) {
  }
}

SafeAreaRect ZavLib::GetIphoneXSafeArea() {
  const engine::platform::ScreenSize screen = engine::platform::Screen();
  const float width = static_cast<float>(screen.width);
  // The usable rectangle of a reference screen 2436 units wide with 132 units cut at each side.
  const float scale = 2436.0f / width;
  // Dividing by scale turns reference units into screen units. For a screen 1218 wide the scale is
  // 2, so the rectangle starts at 66 and is 1218 - 132 = 1086 wide; the height is not reduced.
  return SafeAreaRect{132.0f / scale, 0.0f, width + (-264.0f) / scale, static_cast<float>(screen.height)};
}

void ZavLib::RequestStoreReivew() {
  try {
    SDKLib::CallPlatformStatic("RequestStoreReview", {});
  } catch (const NativeError&) {
  }
}

void ZavLib::RequestStoreComment(const std::string& appPkg, const std::string& marketPkg) {
  try {
    SDKLib::CallPlatformStatic("LaunchAppDetail", {appPkg, marketPkg});
  } catch (const NativeError&) {
  }
}

std::string ZavLib::GetLocaleLanguage() {
  try {
    return B::As<std::string>(B::CallStatic(SDKLib::kSdkClass, "GetLocalLanguage"));
  } catch (const NativeError&) {
    // The current culture: the language part of the process's locale, as "en_US".
    const char* lang = std::getenv("LANG");
    const std::string name = lang ? lang : "";
    // The encoding suffix is cut off: "de_DE.UTF-8" gives "de_DE". Without a dot, find returns
    // npos and substr keeps the whole name. An unset or empty LANG, or a plain "C", gives "en_US".
    return name.empty() || name == "C" ? "en_US" : name.substr(0, name.find('.'));
  }
}

// ---- the web view

WebViewComponent* ZavLib::CurrentWebView() { return WebViewComponent::Current(); }

WebViewComponent* ZavLib::CreateWebView() {
  if (!engine::World::Exists()) return nullptr;
  engine::World& world = engine::World::Current();
  // The index keeps successive names apart: "_WebView0", then "_WebView1". It advances on creation
  // and does not go back when a view is closed.
  engine::Node& node = world.CreateNode("_WebView" + std::to_string(WebViewNameIdx));
  ++WebViewNameIdx;
  world.MarkPersistent(node);
  WebViewComponent& view = node.AddComponent<WebViewComponent>();
  // Init runs before the view is handed out, so callers can set margins and load a page at once.
  view.Init({});
  return &view;
}

void ZavLib::OpenWebView(int x, int y, int width, int height, const std::string& url) {
  // An open view is left as it is: neither its margins nor its page change. The overload that
  // takes just a url loads another page into it.
  if (CurrentWebView()) return;
  WebViewComponent* view = CreateWebView();
  if (!view) return;
  view->SetMargins(x, y, width, height);
  view->LoadURL(url);
}

void ZavLib::OpenWebView(const std::string& url) {
  // Loads into an existing view only; with none open the call does nothing.
  if (WebViewComponent* view = CurrentWebView()) view->LoadURL(url);
}

void ZavLib::OpenH5GameWebView(const std::string& url, lumo::Callback<void(const std::string&)> callback) {
  if (!CurrentWebView()) {
    if (WebViewComponent* view = CreateWebView()) view->LoadGame(url, callback);
  }
  if (callback) callback("");
}

void ZavLib::CloseWebView() {
  // The view has an object of its own, which goes with it.
  if (WebViewComponent* view = CurrentWebView()) engine::World::Current().Destroy(view->GetNode());
}

void ZavLib::HideWebView() {
  if (WebViewComponent* view = CurrentWebView()) view->SetVisibility(false);
}

void ZavLib::ShowWebView() {
  if (WebViewComponent* view = CurrentWebView()) view->SetVisibility(true);
}

void ZavLib::ResetForTest() {
  s_activity = s_zavLib = NativeObject{};
  // The init flag has to be cleared along with the answers, since it alone decides whether the
  // classes are looked up again. The same holds for the notch pair below. An open web view is not
  // closed by this method.
  _inited = s_haveVoiceIm = s_haveGallery = false;
  _initNotchinScreen = _isNotchinScreen = false;
  WebViewNameIdx = 0;
}

}  // namespace LumoGame
