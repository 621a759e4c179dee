#pragma once

// What the WebSocket client shares with its two sessions (plain and TLS), each compiled in a source of its own so
// that the two Beast streams build side by side; nothing outside net/ includes this.

#include <memory>
#include <string>
#include <utility>

#include "Engine/net/Url.h"
#include "Engine/net/WebSocketClient.h"

namespace engine::net::detail {

struct WebSocketHandlers {
  WebSocketClient::OpenHandler onOpen;
  WebSocketClient::MessageHandler onMessage;
  WebSocketClient::CloseHandler onClose;
  WebSocketClient::ErrorHandler onError;
};

class WebSocketSessionBase {
 public:
  virtual ~WebSocketSessionBase() = default;
  virtual void Start(const Url& url) = 0;
  virtual void Send(std::shared_ptr<Bytes> data, bool text) = 0;
  virtual void Close(int code, const std::string& reason) = 0;
  virtual WebSocketState State() const = 0;
  // Stops every report and closes the socket at once.
  virtual void Drop() = 0;
};

// Calls a copy, so that a handler may replace itself or drop its client while it runs.
template <class Handler, class... Args>
void ReportCopy(const Handler& handler, Args&&... args) {
  Handler copy = handler;
  copy(std::forward<Args>(args)...);
}

// In WebSocketPlain.cpp and WebSocketSecure.cpp.
std::shared_ptr<WebSocketClient::Session> MakePlainWebSocketSession(
    std::shared_ptr<WebSocketClient::Handlers> handlers);
std::shared_ptr<WebSocketClient::Session> MakeSecureWebSocketSession(
    std::shared_ptr<WebSocketClient::Handlers> handlers);

}  // namespace engine::net::detail
