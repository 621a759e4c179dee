#pragma once

// The parts of an absolute URL that the network clients need.

#include <cstdint>
#include <optional>
#include <string>

namespace engine::net {

struct Url {
  std::string scheme;  // lower case
  std::string host;    // without the brackets of an IPv6 address
  std::uint16_t port = 0;
  std::string target = "/";  // path and query
};

// Parses "scheme://host[:port][/target]". The port defaults by scheme (http and ws 80, https and wss 443).
// Gives nothing for text that is not such a URL.
std::optional<Url> ParseUrl(const std::string& text);

// Escapes text for a query or a form field: letters, digits and "-._~" stay, every other byte becomes "%XX".
std::string UrlEscape(const std::string& text);

}  // namespace engine::net
