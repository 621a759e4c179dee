/*
 * Fronts one WebSocket session at a time, choosing the plain or the TLS kind by the URL's scheme
 * and passing sends and closes on to it. Each Connect drops the old session and makes a new one.
 * The handlers sit in a shared block that sessions also hold, so a callback set after Connect
 * still takes effect.
 */
#include "Engine/net/WebSocketClient.h"

#include <boost/asio/post.hpp>

#include "Engine/net/Url.h"
#include "Engine/net/detail/Io.h"
#include "Engine/net/detail/WebSocketShared.h"

namespace engine::net {
namespace asio = boost::asio;

WebSocketClient::WebSocketClient() : handlers_(std::make_shared<Handlers>()) {}

WebSocketClient::~WebSocketClient() {
  if (session_) {
    session_->Drop();
  }
}

void WebSocketClient::SetOnOpen(OpenHandler handler) { handlers_->onOpen = std::move(handler); }
void WebSocketClient::SetOnMessage(MessageHandler handler) { handlers_->onMessage = std::move(handler); }
void WebSocketClient::SetOnClose(CloseHandler handler) { handlers_->onClose = std::move(handler); }
void WebSocketClient::SetOnError(ErrorHandler handler) { handlers_->onError = std::move(handler); }

void WebSocketClient::Connect(const std::string& url) {
  if (session_) {
    session_->Drop();
    session_.reset();
  }
  std::optional<Url> parsed = ParseUrl(url);
  if (!parsed || (parsed->scheme != "ws" && parsed->scheme != "wss")) {
    NetError error{NetErrorKind::BadUrl, 0, "not a ws or wss address: " + url};
    // Reported from the poll like every other outcome, and only while no newer connect replaced this one.
    auto marker = std::make_shared<int>(0);
    // The task holds the marker weakly, so this member alone keeps the report alive. Another
    // Connect, a Close or the client's destruction releases the marker, and the task then does
    // nothing.
    pendingMarker_ = marker;
    asio::post(detail::Io(), [handlers = handlers_, error, weak = std::weak_ptr<int>(marker)] {
      if (!weak.expired()) {
        detail::ReportCopy(handlers->onError, error);
      }
    });
    return;
  }
  pendingMarker_.reset();
  if (parsed->scheme == "wss") {
    session_ = detail::MakeSecureWebSocketSession(handlers_);
  } else {
    session_ = detail::MakePlainWebSocketSession(handlers_);
  }
  session_->Start(*parsed);
}

void WebSocketClient::SendBinary(ByteView data) {
  if (session_) {
    // The bytes are copied because the write may finish long after this call, when the caller's
    // data could be gone.
    session_->Send(std::make_shared<Bytes>(data.begin(), data.end()), false);
  }
}

void WebSocketClient::SendText(const std::string& text) {
  if (session_) {
    session_->Send(std::make_shared<Bytes>(text.begin(), text.end()), true);
  }
}

void WebSocketClient::Close(int code, const std::string& reason) {
  pendingMarker_.reset();
  if (session_) {
    // The session is kept, so that State can still tell Closing from Closed.
    session_->Close(code, reason);
  }
}

WebSocketState WebSocketClient::State() const { return session_ ? session_->State() : WebSocketState::Closed; }

}  // namespace engine::net
