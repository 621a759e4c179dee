/*
 * Parses the platform JSON into a map of channels, points at the one this build names, and derives
 * service and image addresses from it. Service addresses move to the overriding origin while the
 * text is being read, so a later override does not change those already loaded. Until a channel is
 * picked, the address getters give nullopt or an empty string. A separate builder escapes and
 * joins query parameters.
 */
#include "GameLogic/framework/session/PlatformConfigMgr.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <string_view>

#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

std::optional<std::string> Text(const nlohmann::json& object, const char* key) {
  auto found = object.find(key);
  // A missing key and a value of another type both read as nullopt; without the type check, get
  // would throw on a number or null.
  if (found == object.end() || !found->is_string()) {
    return std::nullopt;
  }
  return found->get<std::string>();
}

// The path at the origin, which may end in slashes of its own: "http://host/" and "/version" give one slash.
std::string OnOrigin(const std::string& origin, std::string_view path) {
  std::string base = origin;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + std::string(path);
}

// A service address of the resource, moved to the overriding origin when one is set.
std::optional<std::string> ServiceAddress(const nlohmann::json& object, const char* key) {
  auto address = Text(object, key);
  if (!address) return address;
  return PlatformConfigMgr::WithOrigin(*address, PlatformConfigMgr::ServiceOriginOverride);
}

// DirChannelName is plain text rather than an address, so it is read without the move to another
// origin.
PlatformInfo ReadPlatform(const nlohmann::json& e) {
  return PlatformInfo{
      .DirChannelName = Text(e, "DirChannelName"),
      .AuthPath = ServiceAddress(e, "AuthPath"),
      .NoticePath = ServiceAddress(e, "NoticePath"),
      .PayPath = ServiceAddress(e, "PayPath"),
      .CreateOrderPath = ServiceAddress(e, "CreateOrderPath"),
      .StopReasonPath = ServiceAddress(e, "StopReasonPath"),
      .DirPath = ServiceAddress(e, "DirPath"),
      .FeedBackPath = ServiceAddress(e, "FeedBackPath"),
      .DownloadMusicPath = ServiceAddress(e, "DownloadMusicPath"),
      .UploadImageUrlPath = ServiceAddress(e, "UploadImageUrlPath"),
      .DownloadImageUrlPath = ServiceAddress(e, "DownloadImageUrlPath"),
      .CheckCommentPath = ServiceAddress(e, "CheckCommentPath"),
      .UserPrivacyPath = ServiceAddress(e, "UserPrivacyPath"),
      .WXUploadImageUrlPath = ServiceAddress(e, "WXUploadImageUrlPath"),
      .WXDownloadImageUrlPath = ServiceAddress(e, "WXDownloadImageUrlPath"),
      .WXSubscribePath = ServiceAddress(e, "WXSubscribePath"),
      .PhoneBindPath = ServiceAddress(e, "PhoneBindPath"),
      .VoiceUploadPath = ServiceAddress(e, "VoiceUploadPath"),
  };
}

// Three characters read as a hexadecimal number, white space around them allowed.
std::optional<int> HexFolder(std::string_view part) {
  while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
  while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
  int value = 0;
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
  // The number must fill the whole part: "12g" is refused instead of being read as hexadecimal 12.
  if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
    return std::nullopt;
  }
  // Three hexadecimal digits give 0 to 4095, so folders run from 0 to 1023: "a3f" is 2623, which
  // gives folder 655.
  return value / 4;
}

// The plus sign is in this set, so a literal one becomes "%2b" and differs from the "+" that
// stands for a space.
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

}  // namespace

PlatformConfigMgr::PlatformConfigMgr() {
  LoadPlatformInfo(ZResources::LoadTextResource(kResourcePath), BaseConfigInfo::PlatformName.value_or(""));
}

std::string PlatformConfigMgr::WithOrigin(const std::string& address, const std::string& origin) {
  size_t scheme = address.find("://");
  if (origin.empty() || scheme == std::string::npos) return address;
  // Starting after "://" keeps the scheme's own slashes from being taken for the path. An address
  // without path, query or fragment becomes the bare origin.
  size_t path = address.find_first_of("/?#", scheme + 3);
  return OnOrigin(origin, path == std::string::npos ? std::string_view() : std::string_view(address).substr(path));
}

void PlatformConfigMgr::UseServiceOrigin(const std::string& origin) {
  ServiceOriginOverride = origin;
  BaseConfigInfo::VerCheckUrlOverride = OnOrigin(origin, "/version");
}

void PlatformConfigMgr::LoadPlatformInfo(const std::optional<std::string>& text, const std::string& platformName) {
  m_allPlatform.clear();
  // The pointer refers into m_allPlatform, so it is reset together with the clear. Map nodes do
  // not move, so once set it holds until the next load.
  m_currPlatInfo = nullptr;
  if (!text) {
    ZLogger::Fatal("load platform failed, read Config/PlatformInfo.bytes asset failed!!");
    return;
  }
  // With exceptions off, malformed text yields a discarded value, which is not an object: the load
  // ends without a channel and m_encKey keeps its earlier value.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    return;
  }
  // Read before the channels, so the key is set even when no channel matches; a missing key makes
  // it nullopt.
  m_encKey = Text(json, "EncKey");
  auto platforms = json.find("Platform");
  if (platforms == json.end() || !platforms->is_array()) {
    return;
  }
  for (const auto& element : *platforms) {
    if (element.is_object()) {
      // Of two elements with the same name the later one wins. Nameless elements share the key "",
      // which the empty-name check below keeps from being picked.
      m_allPlatform[Text(element, "Name").value_or("")] = ReadPlatform(element);
    }
  }
  if (platformName.empty()) {
    return;
  }
  auto found = m_allPlatform.find(platformName);
  if (found == m_allPlatform.end()) {
    ZLogger::Fatal("read platform failed, find platform name[{0}] failed", platformName);
    return;
  }
  m_currPlatInfo = &found->second;
}

std::string PlatformConfigMgr::PkgName() const {
  std::string name = ZZavLib::GetSdkCfg("PkgName");
  return name.empty() ? DirChannelName().value_or("") : name;
}

std::string PlatformConfigMgr::WXUploadImageUrlPath() const {
  // Unlike UploadImageUrlPath, this is empty outside the mini-game edition even when the channel
  // has the address.
  if (!MiniGameLib::IsMiniGame() || m_currPlatInfo == nullptr) {
    return "";
  }
  return m_currPlatInfo->WXUploadImageUrlPath.value_or("");
}

std::string PlatformConfigMgr::WXSubscribePath() const {
  if (!MiniGameLib::IsMiniGame() || m_currPlatInfo == nullptr) return "";
  return m_currPlatInfo->WXSubscribePath.value_or("");
}

// Replaces the last path segment with "image": a base ending in "/pic/get" gives "/pic/image". The
// upload address serves when the download one is absent or empty.
std::string PlatformConfigMgr::ImageBase(const Address& download, const Address& upload) {
  std::string base = download.value_or("");
  if (base.empty()) base = upload.value_or("");
  size_t slash = base.rfind('/');
  // A base without "/" is kept whole.
  return (slash == std::string::npos ? base : base.substr(0, slash)) + "/image";
}

std::string PlatformConfigMgr::GetDownloadImagePath() const {
  if (m_currPlatInfo == nullptr) return "";
  return ImageBase(m_currPlatInfo->DownloadImageUrlPath, m_currPlatInfo->UploadImageUrlPath);
}

std::string PlatformConfigMgr::GetWXDownloadImagePath() const {
  if (m_currPlatInfo == nullptr) return "";
  return ImageBase(m_currPlatInfo->WXDownloadImageUrlPath, m_currPlatInfo->WXUploadImageUrlPath);
}

std::string PlatformConfigMgr::ConvertImagePath(const std::string& md5FileName) const {
  std::string base = MiniGameLib::IsMiniGame() ? GetWXDownloadImagePath() : GetDownloadImagePath();
  // A digest name shorter than six characters names no folders.
  if (base.empty() || md5FileName.size() < 6) {
    return "";
  }
  // The first two groups of three characters name the folders: "04c0ff..." has 04c = 76 and 0ff =
  // 255, so the file lies under "19/63" with its full name kept.
  auto first = HexFolder(std::string_view(md5FileName).substr(0, 3));
  auto second = HexFolder(std::string_view(md5FileName).substr(3, 3));
  if (!first || !second) {
    return "";
  }
  return lumo::Format("{0}/{1}/{2}/{3}", base, *first, *second, md5FileName);
}

std::string HttpRequestUrl::Escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Works on bytes, so a UTF-8 character becomes several escapes; "a b&c" gives "a+b%26c". The
  // unsigned type keeps bytes above 0x7F from turning negative, which would break the range test
  // and the kHex index.
  for (unsigned char c : text) {
    if (c == ' ') {
      out += '+';
    } else if (c < 0x20 || c > 0x7E || kReserved.find(static_cast<char>(c)) != std::string_view::npos) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void HttpRequestUrl::AddParam(const std::string& name, const std::optional<std::string>& value) {
  // The separator goes only between parameters; UrlFullPath adds the leading "?".
  if (!m_params.empty()) {
    m_params += '&';
  }
  // An absent value is still sent, as "name=".
  m_params += Escape(name) + "=" + Escape(value.value_or(""));
}

}  // namespace LumoGame
