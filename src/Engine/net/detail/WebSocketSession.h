/*
 * Carries one connection through name lookup, TCP connect, TLS where used and the WebSocket
 * handshake, then keeps a read loop and a write queue going until either side ends it. Each step
 * starts the next from its completion handler. Those handlers hold a shared pointer to the
 * session, so it must be owned by one before Start and lives on while anything is in flight. Every
 * step checks dropped_, which is never cleared, so a session serves one connection only.
 */
#pragma once

// The WebSocket session over Beast, plain or over TLS; included by the WebSocket sources of net/ only, each of
// which instantiates one kind, or a part of one (see WebSocketSecure.cpp).
//
// The members are defined below the class, not inside it, so that a source can instantiate some of them
// explicitly and leave the rest to another source (`extern template`): the TLS session's reads, writes and close
// build beside its connecting half instead of after it.

#include <boost/asio/connect.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "Engine/net/detail/Io.h"
#include "Engine/net/detail/WebSocketShared.h"

namespace engine::net::detail {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

// One budget for the TCP connect and the TLS handshake together: it starts after the name lookup
// and is lifted in OnTlsDone.
constexpr auto kHandshakeTimeout = std::chrono::seconds(30);

template <bool Secure>
struct StreamOf {
  using type = websocket::stream<beast::tcp_stream>;
};
// TLS sits between the WebSocket and TCP layers, so next_layer() is the TLS stream here, while
// get_lowest_layer reaches the TCP stream in both kinds.
template <>
struct StreamOf<true> {
  using type = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
};

// No lock guards the members, so calls and completions must run on the same thread.
template <bool Secure>
class WebSocketSession final : public WebSocketClient::Session,
                               public std::enable_shared_from_this<WebSocketSession<Secure>> {
 public:
  using Stream = typename StreamOf<Secure>::type;

  explicit WebSocketSession(std::shared_ptr<WebSocketClient::Handlers> handlers);

  void Start(const Url& url) override;
  void Send(std::shared_ptr<Bytes> data, bool text) override;
  void Close(int code, const std::string& reason) override;
  WebSocketState State() const override { return state_; }
  void Drop() override;

 private:
  struct Pending {
    std::shared_ptr<Bytes> data;
    bool text = false;
  };

  std::shared_ptr<WebSocketSession> Self() { return this->shared_from_this(); }

  // Connecting: the address, the socket, TLS and the WebSocket handshake.
  void OnResolved(const error_code& error, const tcp::resolver::results_type& results);
  void OnConnected(const error_code& error);
  void OnTlsDone(const error_code& error);
  void OnHandshake(const error_code& error);
  // The open connection: one read and one write in flight at most.
  void ReadNext();
  void OnRead(const error_code& error);
  void WriteNext();
  // Reports an error once and drops the connection; true when there was one (or the client was dropped).
  bool Failed(const error_code& error);
  void Fail(const NetError& error);

  std::shared_ptr<WebSocketClient::Handlers> handlers_;
  asio::ssl::context tls_;
  tcp::resolver resolver_;
  // Optional only because the two kinds take different constructor arguments; the constructor
  // fills it, so later code dereferences it without a check.
  std::optional<Stream> stream_;
  beast::flat_buffer buffer_;
  std::deque<Pending> queue_;
  Url url_;
  WebSocketState state_ = WebSocketState::Closed;
  // True from the start of a write until its handler runs, since Beast allows one message write at
  // a time.
  bool writing_ = false;
  // Means that nothing more may be reported. During a polite close it is already true while state_
  // is still Closing.
  bool dropped_ = false;
};

template <bool Secure>
WebSocketSession<Secure>::WebSocketSession(std::shared_ptr<WebSocketClient::Handlers> handlers)
    : handlers_(std::move(handlers)), tls_(detail::MakeClientTlsContext()), resolver_(detail::Io()) {
  if constexpr (Secure) {
    stream_.emplace(detail::Io(), tls_);
  } else {
    stream_.emplace(detail::Io());
  }
}

template <bool Secure>
void WebSocketSession<Secure>::Start(const Url& url) {
  url_ = url;
  state_ = WebSocketState::Connecting;
  resolver_.async_resolve(url.host, std::to_string(url.port),
                          [self = Self()](const error_code& error, const tcp::resolver::results_type& results) {
                            self->OnResolved(error, results);
                          });
}

template <bool Secure>
void WebSocketSession<Secure>::Send(std::shared_ptr<Bytes> data, bool text) {
  if (state_ != WebSocketState::Open || dropped_) {
    return;
  }
  queue_.push_back({std::move(data), text});
  WriteNext();
}

template <bool Secure>
void WebSocketSession<Secure>::Close(int code, const std::string& reason) {
  if (dropped_) {
    return;
  }
  // Only an open connection with no write in flight gets a closing handshake; otherwise the socket
  // is closed at once. Queued messages are discarded in both cases.
  bool polite = state_ == WebSocketState::Open && !writing_;
  dropped_ = true;
  queue_.clear();
  if (!polite) {
    Drop();
    return;
  }
  state_ = WebSocketState::Closing;
  beast::get_lowest_layer(*stream_).expires_after(std::chrono::seconds(5));
  websocket::close_reason why(static_cast<websocket::close_code>(code));
  // The text must fit in 123 bytes: a close frame carries at most 125, and the code takes 2.
  why.reason = reason;
  stream_->async_close(why, [self = Self()](const error_code&) { self->Drop(); });
}

template <bool Secure>
void WebSocketSession<Secure>::Drop() {
  // May run repeatedly. Cancelling the lookup and closing the socket make pending operations
  // complete, and their handlers then see dropped_, stop and release the session.
  dropped_ = true;
  state_ = WebSocketState::Closed;
  queue_.clear();
  resolver_.cancel();
  error_code ignored;
  beast::get_lowest_layer(*stream_).socket().close(ignored);
}

template <bool Secure>
void WebSocketSession<Secure>::OnResolved(const error_code& error, const tcp::resolver::results_type& results) {
  if (Failed(error)) {
    return;
  }
  auto& lowest = beast::get_lowest_layer(*stream_);
  lowest.expires_after(kHandshakeTimeout);
  lowest.async_connect(results,
                       [self = Self()](const error_code& error, const tcp::endpoint&) { self->OnConnected(error); });
}

template <bool Secure>
void WebSocketSession<Secure>::OnConnected(const error_code& error) {
  if (Failed(error)) {
    return;
  }
  if constexpr (Secure) {
    auto& tls = stream_->next_layer();
    // The server name travels in the first handshake message, so it has to be set before the
    // handshake starts.
    if (!SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str())) {
      Fail({NetErrorKind::Tls, 0, "cannot set the TLS server name"});
      return;
    }
    // Peer verification alone checks the certificate's chain. This ties the certificate to the
    // host; without it, a trusted certificate for another name would pass.
    tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
    tls.async_handshake(asio::ssl::stream_base::client,
                        [self = Self()](const error_code& error) { self->OnTlsDone(error); });
  } else {
    // With no TLS layer, the plain kind goes straight on as if that handshake had succeeded.
    OnTlsDone({});
  }
}

template <bool Secure>
void WebSocketSession<Secure>::OnTlsDone(const error_code& error) {
  if (Failed(error)) {
    return;
  }
  // From here the WebSocket layer keeps its own timeouts. The TCP deadline has to be lifted, or it
  // would cut off a healthy connection.
  beast::get_lowest_layer(*stream_).expires_never();
  stream_->set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
  stream_->async_handshake(url_.host + ":" + std::to_string(url_.port), url_.target,
                           [self = Self()](const error_code& error) { self->OnHandshake(error); });
}

template <bool Secure>
void WebSocketSession<Secure>::OnHandshake(const error_code& error) {
  if (Failed(error)) {
    return;
  }
  // Open is set before the report, so that the handler can send at once. It may also close the
  // client, hence the check before the first read.
  state_ = WebSocketState::Open;
  detail::ReportCopy(handlers_->onOpen);
  if (dropped_) {
    return;
  }
  ReadNext();
}

template <bool Secure>
void WebSocketSession<Secure>::ReadNext() {
  stream_->async_read(buffer_, [self = Self()](const error_code& error, std::size_t) { self->OnRead(error); });
}

template <bool Secure>
void WebSocketSession<Secure>::OnRead(const error_code& error) {
  if (dropped_) {
    return;
  }
  if (error == websocket::error::closed) {
    // The state changes before the report, so a send from the handler is ignored and a write
    // failing later reports nothing.
    state_ = WebSocketState::Closed;
    dropped_ = true;
    const websocket::close_reason& reason = stream_->reason();
    detail::ReportCopy(handlers_->onClose, static_cast<int>(reason.code), std::string(reason.reason.c_str()));
    Drop();
    return;
  }
  if (Failed(error)) {
    return;
  }
  // The message is copied out and the buffer emptied before the handler runs, because the next
  // read appends to that buffer. The handler's view lasts only for the call.
  Bytes data(buffer_.size());
  asio::buffer_copy(asio::buffer(data), buffer_.data());
  buffer_.consume(buffer_.size());
  bool text = stream_->got_text();
  detail::ReportCopy(handlers_->onMessage, ByteView(data), text);
  if (!dropped_) {
    ReadNext();
  }
}

template <bool Secure>
void WebSocketSession<Secure>::WriteNext() {
  if (writing_ || queue_.empty() || dropped_) {
    return;
  }
  writing_ = true;
  Pending next = queue_.front();
  queue_.pop_front();
  // Text or binary is a setting of the stream, not of a message, so it is set anew before each
  // write.
  stream_->text(next.text);
  stream_->async_write(asio::buffer(*next.data),
                       [self = Self(), data = next.data](const error_code& error, std::size_t) {
                         // Cleared first, because WriteNext returns at once while it is true and
                         // the queue would stall. The captured data keeps the bytes alive until
                         // this point.
                         self->writing_ = false;
                         if (!self->Failed(error)) {
                           self->WriteNext();
                         }
                       });
}

template <bool Secure>
bool WebSocketSession<Secure>::Failed(const error_code& error) {
  // Checked before the error, so that a step that succeeds after a drop also ends the chain, and
  // one aborted by the drop is not reported.
  if (dropped_) {
    return true;
  }
  if (!error) {
    return false;
  }
  Fail(detail::ToNetError(error));
  return true;
}

template <bool Secure>
void WebSocketSession<Secure>::Fail(const NetError& error) {
  // Marked before the report, since the handler may start a new connection or destroy the client.
  // The running completion handler still holds this session, so the Drop afterwards is valid.
  dropped_ = true;
  state_ = WebSocketState::Closed;
  detail::ReportCopy(handlers_->onError, error);
  Drop();
}

}  // namespace engine::net::detail
