/*
 * Reads the platform table from a JSON asset, selects one platform's entry and builds image
 * addresses and escaped request parameters from it. LoadPlatformInfo fills m_allPlatform and
 * points m_currPlatInfo at the chosen entry; the address getters read through that pointer and
 * return an empty string while it is null. HttpRequestUrl is independent of the table and only
 * gathers name and value pairs.
 */
#include "GameLogic/session/PlatformConfigMgr.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <string_view>

#include "GameLogic/core/ZLogger.h"
#include "GameLogic/platform/MiniGameLib.h"
#include "GameLogic/platform/ZPlatform.h"
#include "GameLogic/resources/ZResources.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// A missing key and a value that isn't a string both give nullopt. The type test matters because
// get would throw on a number or null.
std::optional<std::string> Text(const nlohmann::json& object, const char* key) {
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) {
    return std::nullopt;
  }
  return found->get<std::string>();
}

PlatformInfo ReadPlatform(const nlohmann::json& e) {
  return PlatformInfo{
      .DirChannelName = Text(e, "DirChannelName"),
      .AuthPath = Text(e, "AuthPath"),
      .NoticePath = Text(e, "NoticePath"),
      .PayPath = Text(e, "PayPath"),
      .CreateOrderPath = Text(e, "CreateOrderPath"),
      .StopReasonPath = Text(e, "StopReasonPath"),
      .DirPath = Text(e, "DirPath"),
      .FeedBackPath = Text(e, "FeedBackPath"),
      .DownloadMusicPath = Text(e, "DownloadMusicPath"),
      .UploadImageUrlPath = Text(e, "UploadImageUrlPath"),
      .DownloadImageUrlPath = Text(e, "DownloadImageUrlPath"),
      .CheckCommentPath = Text(e, "CheckCommentPath"),
      .UserPrivacyPath = Text(e, "UserPrivacyPath"),
      .WXUploadImageUrlPath = Text(e, "WXUploadImageUrlPath"),
      .WXDownloadImageUrlPath = Text(e, "WXDownloadImageUrlPath"),
  };
}

// Three characters read as a hexadecimal number, white space around them allowed.
std::optional<int> HexFolder(std::string_view part) {
  while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
  while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
  int value = 0;
  // from_chars skips no white space, hence the trimming above. It also stops quietly at the first
  // bad character, so the end position is compared: 1g3 would otherwise be read as 1.
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value, 16);
  if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
    return std::nullopt;
  }
  // Four neighbouring values share a folder, so the digits 000 to fff spread over folders 0 to
  // 1023.
  return value / 4;
}

constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

}  // namespace

PlatformConfigMgr::PlatformConfigMgr() {
  // TODO(boot): the packaged configuration's BaseConfigInfo::PlatformName; until boot reads that file, builds
  // are the official channel's.
  LoadPlatformInfo(ZResources::LoadTextResource(kResourcePath),
                   std::string(PlatformNameDefine::PLATFORM_NAME_GUANWANG));
}

void PlatformConfigMgr::LoadPlatformInfo(const std::optional<std::string>& text, const std::string& platformName) {
  // m_currPlatInfo points into this map, so the two are reset together; a pointer kept across the
  // clear would dangle.
  m_allPlatform.clear();
  m_currPlatInfo = nullptr;
  if (!text) {
    ZLogger::Fatal("load platform failed, read Config/PlatformInfo.bytes asset failed!!");
    return;
  }
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and ends the load below.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object()) {
    return;
  }
  m_encKey = Text(json, "EncKey");
  auto platforms = json.find("Platform");
  if (platforms == json.end() || !platforms->is_array()) {
    return;
  }
  for (const auto& element : *platforms) {
    if (element.is_object()) {
      // An entry without a name is stored under the empty key, and of two entries with the same
      // name the later one wins.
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

std::string PlatformConfigMgr::WXUploadImageUrlPath() const {
  if (!MiniGameLib::IsMiniGame() || m_currPlatInfo == nullptr) {
    return "";
  }
  return m_currPlatInfo->WXUploadImageUrlPath.value_or("");
}

std::string PlatformConfigMgr::ImageBase(const Address& download, const Address& upload) {
  // The upload address stands in when the download address is missing or empty. The last path
  // segment is then replaced: host/up/file becomes host/up/image.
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
  // The first six characters name two nested folders. For 1a30ffabcd, 1a3 is 419 and gives 104,
  // and 0ff is 255 and gives 63, so the path is base/104/63/1a30ffabcd. Characters that aren't
  // hexadecimal give an empty path.
  auto first = HexFolder(std::string_view(md5FileName).substr(0, 3));
  auto second = HexFolder(std::string_view(md5FileName).substr(3, 3));
  if (!first || !second) {
    return "";
  }
  return lumo::Format("{0}/{1}/{2}/{3}", base, *first, *second, md5FileName);
}

// Works byte by byte, so a UTF-8 character becomes several escapes. A space turns into a plus sign
// and a real plus sign into %2b, which keeps them apart: "a b+c" becomes a+b%2bc.
std::string HttpRequestUrl::Escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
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

// A missing value is still sent, as an empty one. Adding id with "a b" and then x with no value
// gives id=a+b&x=. Names and values are escaped here, so callers must pass them raw or they are
// escaped twice.
void HttpRequestUrl::AddParam(const std::string& name, const std::optional<std::string>& value) {
  if (!m_params.empty()) {
    m_params += '&';
  }
  m_params += Escape(name) + "=" + Escape(value.value_or(""));
}

}  // namespace LumoGame
