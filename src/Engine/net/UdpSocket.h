#pragma once

// A datagram socket whose completions run inside `engine::net::Poll`, for IPv4 and IPv6.
//
// As with `TcpClient`, callbacks are skipped once the socket is closed or destroyed, and closing it from inside its
// own callback is safe.

#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/net/NetTypes.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine::net {

class UdpSocket : public lumo::Tracked {
 public:
  using SendDone = lumo::Callback<void(const NetError&, std::size_t sent)>;
  using ReceiveDone = lumo::Callback<void(const NetError&, ByteView data, const Endpoint& sender)>;

  UdpSocket();
  ~UdpSocket() override;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  // Opens and binds to a numeric local address; port 0 picks a free one. A socket that was open is closed first.
  NetError Bind(const Endpoint& local);
  // Opens and binds to any address of the family, on `port`.
  NetError Bind(AddressFamily family, std::uint16_t port = 0);

  void SendTo(const Endpoint& target, Bytes bytes, SendDone done);
  // Receives one datagram of at most `maxBytes` bytes (a longer one is cut short).
  void ReceiveFrom(std::size_t maxBytes, ReceiveDone done);

  void Close();
  bool IsOpen() const;
  std::optional<Endpoint> LocalEndpoint() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine::net
