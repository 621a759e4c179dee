#pragma once

// The game's side of the channel's platform SDK: account login and logout, payment, the SDK's own settings, store
// pages and the typed messages that tell the SDK what the player does. Without the SDK class every operation
// answers its fallback and calls nothing.

#include <string>
#include <vector>

#include "GameNative/platform/NativeBridge.h"

namespace LumoGame {

class SDKLib {
 public:
  static constexpr const char* kSdkClass = "com.zavworks.platform.PlatformInterface";

  static void SetListener(const std::string& sdkObjName);
  static bool Login();
  static void GameToPlatformLogout();
  static void DealMessage(int type, const std::string& mess);
  static bool ExitGame();
  // The platform id is the game's own; the SDK is not given it.
  static void Pay(const std::string& itemID, const std::string& platformID, const std::string& itemName,
                  const std::string& callbackUrl, int num, float money, const std::string& ext);
  // Without the SDK, a desktop build binds through its own phone service (DesktopPhoneBind).
  static void BindPhone(const std::string& mobile, const std::string& verifyCode, const std::string& worldId,
                        const std::string& roleId, const std::string& notifyUrl, const std::string& uin);
  static void SendCode(const std::string& mobile);
  static std::string GetSdkCountryInfo();
  static void ReqSpringGameFBAct(int actType, bool isGetAwardBtn);
  static std::string GetChannelName();
  static std::string GetZavSdkCfg(const std::string& cfgName);
  static bool SupportSwitchAccount();
  static void RequestPermission(const std::string& permission);
  static void WechatShare(const std::string& imgPath, int shareType);
  static void CallPlatformFunc(const std::string& func, const std::vector<std::string>& args);
  static bool CallPlatformFuncBool(const std::string& func, const std::vector<std::string>& args);

  static bool HasSdk() { return NativeBridge::HasClass(kSdkClass); }
  // The platform object, asked from the SDK once and kept.
  static NativeObject GetPlatformObj();
  static bool HasPlatformObj() { return static_cast<bool>(GetPlatformObj()); }
  // A static method of the platform object's class; raises when there is none.
  static NativeValue CallPlatformStatic(const std::string& method, const NativeArgs& args);

  static void ResetForTest() { s_platformObj = {}; }

 private:
  static NativeValue Static(const char* method, const NativeArgs& args = {});
  static inline NativeObject s_platformObj;
};

}  // namespace LumoGame
