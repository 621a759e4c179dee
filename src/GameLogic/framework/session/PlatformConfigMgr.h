#pragma once

// The web addresses of this build's channel and the cipher key of the game-server connection, read once from the
// packaged resource "Config/PlatformInfo"; and the query builder of every GET request of the client.

#include <map>
#include <optional>
#include <string>

#include "GameLogic/framework/core/Singleton.h"

namespace LumoGame {

struct PlatformInfo {
  std::optional<std::string> DirChannelName;
  std::optional<std::string> AuthPath;
  std::optional<std::string> NoticePath;
  std::optional<std::string> PayPath;
  std::optional<std::string> CreateOrderPath;
  std::optional<std::string> StopReasonPath;
  std::optional<std::string> DirPath;
  std::optional<std::string> FeedBackPath;
  std::optional<std::string> DownloadMusicPath;
  std::optional<std::string> UploadImageUrlPath;
  std::optional<std::string> DownloadImageUrlPath;
  std::optional<std::string> CheckCommentPath;
  std::optional<std::string> UserPrivacyPath;
  std::optional<std::string> WXUploadImageUrlPath;
  std::optional<std::string> WXDownloadImageUrlPath;
  std::optional<std::string> WXSubscribePath;  // the mini-game's subscription report service
  std::optional<std::string> PhoneBindPath;    // the desktop's stand-in for the SDK's phone binding
  std::optional<std::string> VoiceUploadPath;  // the desktop voice service's clip upload
};

class PlatformConfigMgr : public Singleton<PlatformConfigMgr> {
 public:
  static constexpr const char* kResourcePath = "Config/PlatformInfo";

  PlatformConfigMgr();

  // The desktop program's --server ("http://127.0.0.1:PORT"): every service address of the resource keeps its
  // path and query and is asked at this origin instead. Set before the first use of the instance.
  static inline std::string ServiceOriginOverride;
  // The address at `origin`: its scheme, host and port replaced, its path and query kept. An address without
  // a scheme, or an empty origin, stays as it is.
  static std::string WithOrigin(const std::string& address, const std::string& origin);
  // The program's services at `origin`, with or without a slash at its end: the resource's service addresses move
  // there, and the version check asks its "/version".
  static void UseServiceOrigin(const std::string& origin);

  // Reads the resource's text and picks the channel of that name; an empty name picks none.
  void LoadPlatformInfo(const std::optional<std::string>& text, const std::string& platformName);

  using Address = std::optional<std::string>;
  Address UploadImageUrlPath() const { return Member(&PlatformInfo::UploadImageUrlPath); }
  Address DirUrlPath() const { return Member(&PlatformInfo::DirPath); }
  Address DirChannelName() const { return Member(&PlatformInfo::DirChannelName); }
  Address AuthUrl() const { return Member(&PlatformInfo::AuthPath); }
  Address NoticeUrl() const { return Member(&PlatformInfo::NoticePath); }
  Address CreateOrderUrl() const { return Member(&PlatformInfo::CreateOrderPath); }
  Address PayUrl() const { return Member(&PlatformInfo::PayPath); }
  Address StopReasonPath() const { return Member(&PlatformInfo::StopReasonPath); }
  Address CheckCommentPath() const { return Member(&PlatformInfo::CheckCommentPath); }
  Address UserPrivacyPath() const { return Member(&PlatformInfo::UserPrivacyPath); }
  Address PhoneBindPath() const { return Member(&PlatformInfo::PhoneBindPath); }
  Address VoiceUploadPath() const { return Member(&PlatformInfo::VoiceUploadPath); }
  // The platform SDK's package name, or the directory channel name when the SDK has none.
  std::string PkgName() const;
  std::string WXUploadImageUrlPath() const;
  // The subscription report service of the mini-game edition; empty elsewhere.
  std::string WXSubscribePath() const;
  const std::optional<std::string>& EncryptKey() const { return m_encKey; }

  std::string GetDownloadImagePath() const;
  std::string GetWXDownloadImagePath() const;
  std::string ConvertImagePath(const std::string& md5FileName) const;

  const PlatformInfo* CurrentPlatform() const { return m_currPlatInfo; }

 private:
  Address Member(std::optional<std::string> PlatformInfo::* member) const {
    return m_currPlatInfo ? m_currPlatInfo->*member : std::nullopt;
  }
  static std::string ImageBase(const Address& download, const Address& upload);

  std::map<std::string, PlatformInfo> m_allPlatform;
  std::optional<std::string> m_encKey = std::string();
  const PlatformInfo* m_currPlatInfo = nullptr;
};

class HttpRequestUrl {
 public:
  explicit HttpRequestUrl(std::string url) : m_urlBase(std::move(url)) {}

  void AddParam(const std::string& name, const std::optional<std::string>& value);
  std::string UrlFullPath() const { return m_params.empty() ? m_urlBase : m_urlBase + "?" + m_params; }

  static std::string Escape(const std::string& text);

 private:
  std::string m_urlBase;
  std::string m_params;
};

}  // namespace LumoGame
