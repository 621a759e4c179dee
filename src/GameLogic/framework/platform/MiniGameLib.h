/*
 * Game code calls static wrappers that test m_imp and pass the call on to the installed host
 * object, so callers need no null check of their own. A host derives from the interface and
 * overrides what it can do; whatever it leaves out falls to base bodies that answer the same
 * defaults as the wrappers. Answers come back as return values or through callbacks that are moved
 * down to the host. Share data takes a separate path: a query is copied into static fields, which
 * keep their values after the call.
 */
#pragma once

// The mini-game host of the web edition: storage, audio, sharing, user authorisation, subscription messages,
// native buttons, device facts and a real-time log. Without an installed host (phone and desktop builds) every
// query answers its default (false, empty, 0) and every command does nothing; callbacks are then never called.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Support/Callback.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// What the host calls back about one audio; an empty callback is not passed (the game's audio player passes no
// play or pause callbacks).
struct MiniGameAudioCallbacks {
  // Test a member before calling it, because calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> canplayCB;
  std::function<void()> playCB;
  std::function<void()> pauseCB;
  std::function<void()> endedCB;
  std::function<void()> errorCB;
};

// The host's menu button, in host screen units.
struct MiniGameRect {
  // A default rectangle is all zeros, which is also what the menu button query ends with when a
  // host does not override it.
  int width = 0, height = 0, left = 0, right = 0, top = 0, bottom = 0;
};

// What the host calls back with. They are owned callbacks: one whose window has gone is skipped, and the touch
// subscription is removed by the callback that was added (same owner and member).
using MiniGameAuthorizeCallback = lumo::Callback<void(bool isSucceed, bool isFirst)>;
using MiniGameUserInfoCallback = lumo::Callback<void(const std::string& name, const std::string& url)>;
using MiniGameTapCallback = lumo::Callback<void(bool isSucceed)>;
using MiniGameSubscribeCallback = lumo::Callback<void(int errCode, const std::map<std::string, std::string>&)>;
using MiniGameSettingCallback = lumo::Callback<void(bool)>;
using MiniGameTouchCallback = lumo::Callback<void(int64_t timeStamp)>;

// Every operation has the default of a missing host, so a host overrides only what it offers.
class IMiniGameLib {
 public:
  // Virtual so that deleting a host through an interface pointer also runs the destructor of the
  // derived class.
  virtual ~IMiniGameLib() = default;
  // Being installed is not enough: a host that does not override this is still reported as no mini
  // game.
  virtual bool IsMiniGame() { return false; }
  virtual std::string GetConfigText() { return ""; }
  virtual void Vibrate() {}
  virtual std::string GetWXVersion() { return ""; }
  virtual std::string GetDeviceModel() { return ""; }
  virtual std::string GetDeviceName() { return ""; }
  virtual std::string GetDeviceOS() { return ""; }
  virtual std::string GetPlatform() { return ""; }
  virtual std::string GetOpenID() { return ""; }
  // The gid given here is how the other audio calls name this audio. The callbacks arrive by
  // value, so a host that keeps them can move them into its own storage; this default body drops
  // them, and then neither an end nor an error is reported.
  virtual void CreateAudio(const std::string& src, uint32_t gid, bool loop, float volume,
                           MiniGameAudioCallbacks callbacks) {}
  virtual bool GetIsPlayingByGID(uint32_t gid) { return false; }
  virtual void PlayAudioByGID(uint32_t gid) {}
  virtual bool HasAudio(uint32_t gid) { return false; }
  virtual void StopAllAudio() {}
  virtual void StopAudioByGID(uint32_t gid) {}
  virtual void SetAudioVolumeByGID(uint32_t gid, float volume) {}
  virtual void DestroyAudioByGID(uint32_t gid) {}
  virtual void SetStorageSync(const std::string& key, const std::string& data) {}
  virtual void SetIntStorageSync(const std::string& key, int32_t data) {}
  virtual void SetFloatStorageSync(const std::string& key, float data) {}
  virtual void RemoveStorageSync(const std::string& key) {}
  virtual std::string GetStorageSync(const std::string& key) { return ""; }
  virtual int32_t GetIntStorageSync(const std::string& key) { return 0; }
  virtual float GetFloatStorageSync(const std::string& key) { return 0; }
  virtual void ClearStorageSync() {}
  // Hands the argument back unchanged, so the zero rectangle passed by the wrapper yields a bottom
  // of 0. A host answers through the return value, since the parameter is a copy and writing to it
  // alone would not reach the caller.
  virtual MiniGameRect GetWXMenuButtonBoundingClientRect(MiniGameRect rect) { return rect; }
  virtual void RealtimeLog(const std::string& msg) {}
  virtual void RealtimeWarn(const std::string& msg) {}
  virtual void RealtimeError(const std::string& msg) {}
  virtual void ShareToWXList(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                             const std::string& query, bool toCurrentGroup) {}
  virtual int32_t GetAxisHorizontal() { return 0; }
  virtual int32_t GetAxisVertical() { return 0; }
  // The default drops the callback uncalled. If a host leaves this out, code that waits for the
  // answer keeps waiting even though a host is installed; the same holds for the other operations
  // below that take a callback.
  virtual void AuthorizeUserInfo(MiniGameAuthorizeCallback cb) {}
  virtual void AuthorizeWxFriendInteraction(MiniGameAuthorizeCallback cb, bool authorizeAgain) {}
  virtual void GetUserInfo(MiniGameUserInfoCallback cb) {}
  virtual void CreateUserInfoButton(MiniGameTapCallback onTapCallBack, int left, int top, int width, int height,
                                    const std::string& lang, bool withCredentials) {}
  virtual void ShowUserInfoButton() {}
  virtual void HideUserInfoButton() {}
  virtual void CreateGameClubButton(float ratioX, float ratioY) {}
  virtual void HideGameClubButton() {}
  virtual void RequestSubscribeMessage(const std::vector<std::string>& tmplIds, MiniGameSubscribeCallback cb) {}
  virtual void GetSubscribeSetting(MiniGameSettingCallback cb) {}
  virtual void OnTouchSubscribe(MiniGameTouchCallback cb) {}
  virtual void OffTouchSubscribe(MiniGameTouchCallback cb) {}
};

// Older name of the interface, kept for its implementers.
using IMiniGameHost = IMiniGameLib;

// The share that opened the game.
struct MiniGameShareInfo {
  // One copy is shared by the whole program. The fields start empty and hold plain text. A query
  // with inviter_svrid "12" and type "3", followed by one with only type "5", leaves "12" and "5",
  // so the fields can mix values from two shares.
  static inline std::string m_inviter_svrid;
  static inline std::string m_inviter_roleid;
  static inline std::string m_inviter_type;
  static inline std::string m_inviter_chapterId;
};

// The base template supplies m_imp, the installed host, which is null when there is none. A new
// host operation needs two entries: a virtual with a default body in IMiniGameLib, and a static
// wrapper here that tests m_imp before using it.
class MiniGameLib : public BaseClsTemplate<IMiniGameLib> {
 public:
  // The platform names are compared exactly, including case: a host that answers "ios" matches,
  // one that answers "iOS" does not.
  static constexpr const char* m_iosPlatformName = "ios";
  static constexpr const char* m_androidPlatformName = "android";
  static constexpr const char* m_winPlatformName = "windows";
  static constexpr const char* m_macPlatformName = "mac";
  // OnShowShareResult spells its keys as literals of its own, so renaming a key means changing it
  // both here and there.
  static constexpr const char* m_shareSvrIDName = "inviter_svrid";
  static constexpr const char* m_shareRoleIDName = "inviter_roleid";
  // This is not the key that an incoming query is searched for; OnShowShareResult reads the share
  // type under "type".
  static constexpr const char* m_shareTypeName = "inviter_type";
  static constexpr const char* m_groupBuyChapterId = "inviter_chapterId";

  // The && stops at a null m_imp, so true needs both an installed host and that host's own yes.
  static bool IsMiniGame() { return m_imp && m_imp->IsMiniGame(); }
  static std::string GetConfigText() { return m_imp ? m_imp->GetConfigText() : ""; }
  static void Vibrate() {
    if (m_imp) m_imp->Vibrate();
  }
  static std::string GetWXVersion() { return m_imp ? m_imp->GetWXVersion() : ""; }
  static std::string GetDeviceModel() { return m_imp ? m_imp->GetDeviceModel() : ""; }
  static std::string GetDeviceName() { return m_imp ? m_imp->GetDeviceName() : ""; }
  static std::string GetDeviceOS() { return m_imp ? m_imp->GetDeviceOS() : ""; }
  static std::string GetPlatform() { return m_imp ? m_imp->GetPlatform() : ""; }
  static std::string GetOpenID() { return m_imp ? m_imp->GetOpenID() : ""; }
  // GetPlatform returns a std::string, so this compares text and not addresses. Without a host
  // that text is empty and both platform tests are false; a false here therefore does not imply
  // Android.
  static bool IsIosPlatform() { return GetPlatform() == m_iosPlatformName; }
  static bool IsAndroidPlatform() { return GetPlatform() == m_androidPlatformName; }

  // The callbacks are taken by value and moved on, which saves copying five std::function objects.
  // Without a host they are destroyed on return, so nothing should depend on endedCB or errorCB
  // arriving.
  static void CreateAudio(const std::string& src, uint32_t gid, bool loop, float volume,
                          MiniGameAudioCallbacks callbacks) {
    if (m_imp) m_imp->CreateAudio(src, gid, loop, volume, std::move(callbacks));
  }
  // False also covers a missing host, so it does not show by itself that the audio exists and has
  // stopped.
  static bool GetIsPlayingByGID(uint32_t gid) { return m_imp && m_imp->GetIsPlayingByGID(gid); }
  static void PlayAudioByGID(uint32_t gid) {
    if (m_imp) m_imp->PlayAudioByGID(gid);
  }
  static bool HasAudio(uint32_t gid) { return m_imp && m_imp->HasAudio(gid); }
  static void StopAllAudio() {
    if (m_imp) m_imp->StopAllAudio();
  }
  static void StopAudioByGID(uint32_t gid) {
    if (m_imp) m_imp->StopAudioByGID(gid);
  }
  static void SetAudioVolumeByGID(uint32_t gid, float volume) {
    if (m_imp) m_imp->SetAudioVolumeByGID(gid, volume);
  }
  static void DestroyAudioByGID(uint32_t gid) {
    if (m_imp) m_imp->DestroyAudioByGID(gid);
  }

  // Without a host the value is dropped and the caller gets no sign of it; a later GetStorageSync
  // then answers an empty string. Data that must survive on such builds needs another store.
  static void SetStorageSync(const std::string& key, const std::string& value) {
    if (m_imp) m_imp->SetStorageSync(key, value);
  }
  static void SetIntStorageSync(const std::string& key, int32_t value) {
    if (m_imp) m_imp->SetIntStorageSync(key, value);
  }
  static void SetFloatStorageSync(const std::string& key, float value) {
    if (m_imp) m_imp->SetFloatStorageSync(key, value);
  }
  static void RemoveStorageSync(const std::string& key) {
    if (m_imp) m_imp->RemoveStorageSync(key);
  }
  static std::string GetStorageSync(const std::string& key) { return m_imp ? m_imp->GetStorageSync(key) : ""; }
  // The 0 given without a host looks the same as a stored 0, so a caller that must tell them apart
  // has to check for the host separately. The float and string versions have the same ambiguity
  // with 0 and the empty string.
  static int32_t GetIntStorageSync(const std::string& key) { return m_imp ? m_imp->GetIntStorageSync(key) : 0; }
  static float GetFloatStorageSync(const std::string& key) { return m_imp ? m_imp->GetFloatStorageSync(key) : 0; }
  static void ClearStorageSync() {
    if (m_imp) m_imp->ClearStorageSync();
  }

  // The bottom edge of the host's menu button; 0 without a host.
  static int GetWXMenuButtonBoundingClientRect() {
    // Only the bottom is passed on: a host that answers top 24 and bottom 56 gives 56. The
    // conditional guards the member access as well as the call.
    return m_imp ? m_imp->GetWXMenuButtonBoundingClientRect(MiniGameRect{}).bottom : 0;
  }
  // The caller builds the message before m_imp is tested, so the cost of a long text is paid even
  // where it is then dropped.
  static void RealtimeLog(const std::string& msg) {
    if (m_imp) m_imp->RealtimeLog(msg);
  }
  static void RealtimeWarn(const std::string& msg) {
    if (m_imp) m_imp->RealtimeWarn(msg);
  }
  static void RealtimeError(const std::string& msg) {
    if (m_imp) m_imp->RealtimeError(msg);
  }
  // The default arguments belong to this wrapper; the interface declares none, so a direct call on
  // a host must give all five. ShareToWXList("Hi") reaches the host as the title "Hi", three empty
  // strings and false.
  static void ShareToWXList(const std::string& title = "", const std::string& imageUrl = "",
                            const std::string& imageUrlId = "", const std::string& query = "",
                            bool toCurrentGroup = false) {
    if (m_imp) m_imp->ShareToWXList(title, imageUrl, imageUrlId, query, toCurrentGroup);
  }
  static int32_t GetAxisHorizontal() { return m_imp ? m_imp->GetAxisHorizontal() : 0; }
  static int32_t GetAxisVertical() { return m_imp ? m_imp->GetAxisVertical() : 0; }
  static void AuthorizeUserInfo(MiniGameAuthorizeCallback cb) {
    if (m_imp) m_imp->AuthorizeUserInfo(std::move(cb));
  }
  static void AuthorizeWxFriendInteraction(MiniGameAuthorizeCallback cb, bool authorizeAgain = false) {
    if (m_imp) m_imp->AuthorizeWxFriendInteraction(std::move(cb), authorizeAgain);
  }
  static void GetUserInfo(MiniGameUserInfoCallback cb) {
    if (m_imp) m_imp->GetUserInfo(std::move(cb));
  }
  // The position and size are passed on as they are, with no conversion from the game's own units,
  // so the caller has to convert them first.
  static void CreateUserInfoButton(MiniGameTapCallback onTapCallBack, int left, int top, int width, int height,
                                   const std::string& lang = "zh_CN", bool withCredentials = false) {
    if (m_imp) m_imp->CreateUserInfoButton(std::move(onTapCallBack), left, top, width, height, lang, withCredentials);
  }
  static void ShowUserInfoButton() {
    if (m_imp) m_imp->ShowUserInfoButton();
  }
  static void HideUserInfoButton() {
    if (m_imp) m_imp->HideUserInfoButton();
  }
  static void CreateGameClubButton(float ratioX, float ratioY) {
    if (m_imp) m_imp->CreateGameClubButton(ratioX, ratioY);
  }
  static void HideGameClubButton() {
    if (m_imp) m_imp->HideGameClubButton();
  }
  // The ids are only lent for the length of the call, so a host that works on them later must copy
  // them. The callback is handed over for good.
  static void RequestSubscribeMessage(const std::vector<std::string>& tmplIds, MiniGameSubscribeCallback cb) {
    if (m_imp) m_imp->RequestSubscribeMessage(tmplIds, std::move(cb));
  }
  static void GetSubscribeSetting(MiniGameSettingCallback cb) {
    if (m_imp) m_imp->GetSubscribeSetting(std::move(cb));
  }
  static void OnTouchSubscribe(MiniGameTouchCallback cb) {
    if (m_imp) m_imp->OnTouchSubscribe(std::move(cb));
  }
  // The callback is matched by equality, so the caller need not have kept the object it subscribed
  // with; an equal one built again from the same owner and member will do.
  static void OffTouchSubscribe(MiniGameTouchCallback cb) {
    if (m_imp) m_imp->OffTouchSubscribe(std::move(cb));
  }

  // Each key of the share query that is present overwrites its field; absent keys keep theirs.
  static void OnShowShareResult(const std::map<std::string, std::string>* queryDic);
  static void OnUserCaptureScreen() {}
};

}  // namespace LumoGame
