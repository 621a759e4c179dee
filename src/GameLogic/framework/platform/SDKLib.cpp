/*
 * Turns the game's SDK calls into native calls by name, along two routes. Most operations call a
 * static method of kSdkClass after testing HasSdk. The others go through the platform object,
 * which is fetched on first use and kept in s_platformObj; their native errors are swallowed,
 * while errors on the first route reach the caller. Phone binding uses neither route and goes to
 * the desktop service.
 */
#include "GameLogic/framework/platform/SDKLib.h"

#include "GameLogic/framework/platform/DesktopPhoneBind.h"
#include "GameLogic/framework/platform/ZPlatform.h"

namespace LumoGame {

namespace {

using B = NativeBridge;

// Each string becomes one native argument in the same order, so functions called this way receive
// text only, even for numbers.
NativeArgs Texts(const std::vector<std::string>& args) { return NativeArgs(args.begin(), args.end()); }

}  // namespace

// Does not test for the SDK class itself; a caller must check HasSdk first.
NativeValue SDKLib::Static(const char* method, const NativeArgs& args) {
  return B::CallStatic(kSdkClass, method, args);
}

NativeObject SDKLib::GetPlatformObj() {
  // Only a non-null object is kept. If the SDK answers null, the next call asks it again.
  if (!s_platformObj && HasSdk()) s_platformObj = B::As<NativeObject>(Static("GetPlatformObj"));
  return s_platformObj;
}

NativeValue SDKLib::CallPlatformStatic(const std::string& method, const NativeArgs& args) {
  if (!GetPlatformObj()) throw NativeError("no platform object");
  return B::CallStatic(B::ClassOf(GetPlatformObj()), method, args);
}

void SDKLib::SetListener(const std::string& sdkObjName) {
  if (HasSdk()) Static("SetListener", {sdkObjName});
}

// With the SDK class present, or on a phone, this returns without doing anything. SendCode has the
// same condition, so the code and the binding go through the same service.
void SDKLib::BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                       const std::string& roleId, const std::string& notifyUrl, const std::string& uin) {
  if (!HasSdk() && ZPlatform::IsPcOrEditorPlatform()) {
    DesktopPhoneBind::Instance().BindPhone(mobile, verifyCode, worldId, roleId, uin);
  }
}

void SDKLib::SendCode(const std::string& mobile) {
  if (!HasSdk() && ZPlatform::IsPcOrEditorPlatform()) DesktopPhoneBind::Instance().SendCode(mobile);
}

// Any nonzero answer counts as success, the reverse of ExitGame, where only 0 gives true. Without
// the SDK both are false.
bool SDKLib::Login() { return HasSdk() && B::As<int32_t>(Static("doSdkLogin")) != 0; }

void SDKLib::GameToPlatformLogout() {
  if (HasSdk()) Static("GameToPlatformLogout");
}

void SDKLib::DealMessage(int type, const std::string& mess) {
  if (HasSdk()) Static("DealMessage", {int32_t{type}, mess});
}

bool SDKLib::ExitGame() { return HasSdk() && B::As<int32_t>(Static("ExitGame")) == 0; }

void SDKLib::Pay(const std::string& itemID, const std::string&, const std::string& itemName,
                 const std::string& callbackUrl, int num, float money, const std::string& ext) {
  if (HasSdk()) Static("doSdkPay", {itemID, itemName, callbackUrl, int32_t{num}, money, ext});
}

std::string SDKLib::GetSdkCountryInfo() { return HasSdk() ? B::As<std::string>(Static("GetSdkCountryInfo")) : ""; }

void SDKLib::ReqSpringGameFBAct(int actType, bool isGetAwardBtn) {
  if (HasSdk()) Static("ReqSpringGameFBAct", {int32_t{actType}, isGetAwardBtn});
}

std::string SDKLib::GetChannelName() { return HasSdk() ? B::As<std::string>(Static("getChannelName")) : ""; }

std::string SDKLib::GetZavSdkCfg(const std::string& cfgName) {
  return HasSdk() ? B::As<std::string>(Static("GetZavSdkCfg", {cfgName})) : "";
}

// Without the SDK this is true, unlike the other yes-or-no calls here, which then answer false.
bool SDKLib::SupportSwitchAccount() { return !HasSdk() || B::As<bool>(Static("supportSwitchAccount")); }

void SDKLib::RequestPermission(const std::string& permission) {
  if (HasSdk()) Static("RequestPermission", {permission});
}

// HasPlatformObj is inside the try because it may itself call the SDK to fetch the object. A
// NativeError from either step ends the share silently, so the caller cannot learn that it failed.
void SDKLib::WechatShare(const std::string& imgPath, int shareType) {
  try {
    if (HasPlatformObj()) CallPlatformStatic("WechatShare", {imgPath, int32_t{shareType}});
  } catch (const NativeError&) {
  }
}

void SDKLib::CallPlatformFunc(const std::string& func, const std::vector<std::string>& args) {
  try {
    if (HasPlatformObj()) B::Call(GetPlatformObj(), func, Texts(args));
  } catch (const NativeError&) {
  }
}

// False can mean that the function said no, that there is no platform object, or that the call
// failed.
bool SDKLib::CallPlatformFuncBool(const std::string& func, const std::vector<std::string>& args) {
  try {
    return HasPlatformObj() && B::As<bool>(B::Call(GetPlatformObj(), func, Texts(args)));
  } catch (const NativeError&) {
    return false;
  }
}

}  // namespace LumoGame
