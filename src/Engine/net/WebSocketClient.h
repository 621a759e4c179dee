#pragma once

// A WebSocket client (ws and wss) whose callbacks run inside `engine::net::Poll`.
//
// Set the callbacks, then `Connect`. Open, message, close and error each report through their callback; after
// `Close` or destruction nothing reports any more, and either is safe from inside a callback. A secure connection
// verifies the server's certificate and name.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/net/NetTypes.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine::net {
namespace detail {
struct WebSocketHandlers;
class WebSocketSessionBase;
}  // namespace detail

enum class WebSocketState { Connecting, Open, Closing, Closed };

class WebSocketClient : public lumo::Tracked {
 public:
  using OpenHandler = lumo::Callback<void()>;
  using MessageHandler = lumo::Callback<void(ByteView data, bool isText)>;
  using CloseHandler = lumo::Callback<void(int code, const std::string& reason)>;
  using ErrorHandler = lumo::Callback<void(const NetError& error)>;

  WebSocketClient();
  ~WebSocketClient() override;
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  void SetOnOpen(OpenHandler handler);
  void SetOnMessage(MessageHandler handler);
  void SetOnClose(CloseHandler handler);
  void SetOnError(ErrorHandler handler);

  // Begins connecting to "ws://..." or "wss://..."; any other address reports an error. A connection that was
  // open is dropped without a report.
  void Connect(const std::string& url);
  // Sent as one message, in order, while the connection is open; dropped otherwise.
  void SendBinary(ByteView data);
  void SendText(const std::string& text);
  // Begins a polite close and stops every report.
  void Close(int code = 1000, const std::string& reason = "");

  WebSocketState State() const;

  // Implementation types, named here so that the sessions can share the handlers (detail/WebSocketShared.h).
  using Handlers = detail::WebSocketHandlers;
  using Session = detail::WebSocketSessionBase;

 private:
  std::shared_ptr<Handlers> handlers_;
  std::shared_ptr<Session> session_;
  std::shared_ptr<int> pendingMarker_;  // a refused address still to be reported
};

}  // namespace engine::net
