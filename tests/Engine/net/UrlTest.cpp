/*
 * Checks how ParseUrl splits and rejects addresses and how UrlEscape encodes text, from tables of
 * inputs and expected results.
 */
#include "Engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine::net {
namespace {

// The scheme comes back in lower case while the host keeps its case. A missing port follows the
// scheme, 80 or 443 here and 0 for ftp; a missing path becomes "/", the fragment is dropped, and
// IPv6 brackets are removed from the host.
TEST(UrlTest, ParsesSchemeHostPortAndTarget) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    std::uint16_t port;
    const char* target;
  };
  const Case cases[] = {
      {"http://example.org", "http", "example.org", 80, "/"},
      {"HTTPS://Example.org/a?b=1#frag", "https", "Example.org", 443, "/a?b=1"},
      {"ws://127.0.0.1:9001/echo", "ws", "127.0.0.1", 9001, "/echo"},
      {"wss://[::1]:8443/x", "wss", "::1", 8443, "/x"},
      {"wss://[::1]", "wss", "::1", 443, "/"},
      {"http://host?q=1", "http", "host", 80, "/?q=1"},
      {"ftp://files.example.org/pub", "ftp", "files.example.org", 0, "/pub"},
  };
  for (const Case& c : cases) {
    std::optional<Url> url = ParseUrl(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->scheme, c.scheme) << c.text;
    EXPECT_EQ(url->host, c.host) << c.text;
    EXPECT_EQ(url->port, c.port) << c.text;
    EXPECT_EQ(url->target, c.target) << c.text;
  }
}

// Port cases sit at the edges: 0 is refused, 65536 is one above the largest 16-bit port, and "8o"
// ends in a letter.
TEST(UrlTest, RejectsMalformedAddresses) {
  for (const char* text :
       {"", "example.org", "://host", "http://", "http://:80/", "http://host:0/", "http://host:65536",
        "http://host:8o/", "http://[::1/", "http://user:pw@host/", "1http://host/"}) {
    EXPECT_FALSE(ParseUrl(text)) << text;
  }
}

TEST(UrlTest, EscapesEverythingButUnreservedCharacters) {
  EXPECT_EQ(UrlEscape("a-Z_0.~"), "a-Z_0.~");
  // Escaping works on UTF-8 bytes, so "é" becomes the two escapes %C3%A9.
  EXPECT_EQ(UrlEscape("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
  EXPECT_EQ(UrlEscape(""), "");
}

}  // namespace
}  // namespace engine::net
