#pragma once

// Values shared by the engine's network clients.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::net {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

enum class NetErrorKind {
  None,
  Refused,   // nobody listens there
  TimedOut,  // the caller's time-out ran out
  Resolve,   // the host name did not resolve
  Closed,    // the peer closed the connection
  Aborted,   // closed by our side while in flight
  Tls,       // handshake or certificate failure
  BadUrl,    // a malformed address or a scheme that is not allowed
  TooLarge,  // the response passed the caller's size cap
  TooManyRedirects,
  NotConnected,
  Other,
};

struct NetError {
  NetErrorKind kind = NetErrorKind::None;
  int code = 0;  // the system's or library's own code, 0 when none applies
  std::string message;

  bool Failed() const { return kind != NetErrorKind::None; }
  explicit operator bool() const { return Failed(); }
};

enum class AddressFamily { V4, V6 };

struct Endpoint {
  std::string address;  // numeric: "127.0.0.1" or "::1"
  std::uint16_t port = 0;

  bool IsV6() const { return address.find(':') != std::string::npos; }
  AddressFamily Family() const { return IsV6() ? AddressFamily::V6 : AddressFamily::V4; }
  std::string ToString() const;
  friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

}  // namespace engine::net
