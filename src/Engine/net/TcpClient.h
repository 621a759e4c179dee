#pragma once

// A TCP connection whose completions run inside `engine::net::Poll`.
//
// Each operation takes a callback that runs once, unless the callback's owner is gone or the client was closed or
// destroyed first: after `Close` nothing that was in flight reports. Closing or destroying the client from inside
// one of its own callbacks is safe.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/net/NetTypes.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine::net {

class TcpClient : public lumo::Tracked {
 public:
  using ConnectDone = lumo::Callback<void(const NetError&)>;
  using SendDone = lumo::Callback<void(const NetError&, std::size_t sent)>;
  using ReceiveDone = lumo::Callback<void(const NetError&, ByteView data)>;

  TcpClient();
  ~TcpClient() override;
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Resolves the host and tries its addresses in order. A connect drops any earlier connection without a report.
  void Connect(const std::string& host, std::uint16_t port, ConnectDone done);
  // Tries the given addresses in order (for callers that choose the address family themselves).
  void Connect(std::vector<Endpoint> endpoints, ConnectDone done);

  // Sends all the bytes; `sent` is what went out before an error.
  void Send(Bytes bytes, SendDone done);
  // Receives between 1 and `maxBytes` bytes. The peer closing gives `NetErrorKind::Closed` and no bytes.
  void Receive(std::size_t maxBytes, ReceiveDone done);

  // Ends both directions; pending operations then complete with their errors.
  void Shutdown();
  // Drops the connection; nothing in flight reports afterwards.
  void Close();

  bool IsOpen() const;
  bool IsConnected() const;
  std::optional<Endpoint> RemoteEndpoint() const;
  std::optional<Endpoint> LocalEndpoint() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine::net
