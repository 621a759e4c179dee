/*
 * Splits an absolute URL into the parts a connection needs and percent-encodes text. Parsing cuts
 * off the scheme first, then the authority up to the first slash, question mark or hash, and takes
 * the rest as the target. A port of 0 means "not given" between the steps, until the scheme's
 * default replaces it.
 */
#include "Engine/net/Url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine::net {
namespace {

// An unlisted scheme gives 0, and ParseUrl then returns the URL with port 0 instead of refusing
// it.
std::uint16_t DefaultPort(const std::string& scheme) {
  if (scheme == "http" || scheme == "ws") {
    return 80;
  }
  if (scheme == "https" || scheme == "wss") {
    return 443;
  }
  return 0;
}

// The casts matter because the character tests are undefined for negative char values, which bytes
// above 127 can be.
bool ValidScheme(const std::string& scheme) {
  return !scheme.empty() && std::isalpha(static_cast<unsigned char>(scheme[0])) &&
         std::all_of(scheme.begin(), scheme.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
         });
}

// Splits "host[:port]" or "[v6][:port]"; false when malformed.
bool SplitAuthority(const std::string& authority, Url& url) {
  std::string portText;
  if (!authority.empty() && authority[0] == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string::npos) {
      return false;
    }
    url.host = authority.substr(1, close - 1);
    std::string rest = authority.substr(close + 1);
    if (!rest.empty() && rest[0] != ':') {
      return false;
    }
    portText = rest.empty() ? "" : rest.substr(1);
  } else {
    std::size_t colon = authority.rfind(':');
    url.host = authority.substr(0, colon);
    portText = colon == std::string::npos ? "" : authority.substr(colon + 1);
  }
  if (url.host.empty()) {
    return false;
  }
  // An empty port, as in "host:", counts as no port, so the default applies.
  if (portText.empty()) {
    return true;
  }
  unsigned value = 0;
  auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), value);
  // The whole text must be digits, so "80x" fails because parsing stops at the x. Zero is refused
  // as it marks a missing port, and 65536 would wrap to 0 in 16 bits.
  if (error != std::errc() || end != portText.data() + portText.size() || value == 0 || value > 65535) {
    return false;
  }
  url.port = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace

std::optional<Url> ParseUrl(const std::string& text) {
  std::size_t separator = text.find("://");
  if (separator == std::string::npos) {
    return std::nullopt;
  }
  Url url;
  url.scheme = text.substr(0, separator);
  std::transform(url.scheme.begin(), url.scheme.end(), url.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (!ValidScheme(url.scheme)) {
    return std::nullopt;
  }
  std::string rest = text.substr(separator + 3);
  std::size_t slash = rest.find_first_of("/?#");
  std::string authority = rest.substr(0, slash);
  // User information such as "user@host" is refused, not stripped.
  if (authority.find('@') != std::string::npos || !SplitAuthority(authority, url)) {
    return std::nullopt;
  }
  if (url.port == 0) {
    url.port = DefaultPort(url.scheme);
  }
  if (slash != std::string::npos) {
    url.target = rest.substr(slash);
    // The fragment is cut before the slash is added: "#top" becomes empty and then "/", while
    // "?q=1#top" becomes "/?q=1".
    url.target = url.target.substr(0, url.target.find('#'));
    if (url.target.empty() || url.target[0] != '/') {
      url.target = "/" + url.target;
    }
  }
  return url;
}

std::string UrlEscape(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high four bits come first, so a slash, byte 0x2F, gives "%2F"; a UTF-8 character is
      // escaped byte by byte.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace engine::net
