/*
 * Turns a callback-driven WebSocket into a polled byte stream. The client's callbacks only queue
 * what happened; Update then checks the connect timeout, works through the queue, filling the
 * receive ring and raising events, and closes the client after an error. Each client has its own
 * id, by which late callbacks and half-run batches of a dropped one are ignored. ConnectSocket
 * comes first, and without regular Update calls no event or received byte reaches the caller.
 */
#include "GameNative/transport/ClientWebSocket.h"

#include <stdexcept>

#include "Engine/core/Time.h"
#include "Engine/net/WebSocketClient.h"
#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"

ZavWebSocketWrap::ZavWebSocketWrap(int recvBuffLen) : m_appRecvBuff(recvBuffLen, false) {}

// Defined here, where WebSocketClient is a complete type, as the unique_ptr needs it to delete the
// client.
ZavWebSocketWrap::~ZavWebSocketWrap() = default;

bool ZavWebSocketWrap::Connected() const { return m_socket && m_socket->State() == engine::net::WebSocketState::Open; }

bool ZavWebSocketWrap::ConnectSocket(const std::string& address, int timeout, int tries) {
  if (tries < 1) {
    BLogger::Info("socket connect retry num is zero, set default 1");
    tries = 1;
  }
  // Tested before any field changes, so the attempt under way keeps its address, timeout and
  // count.
  if (m_eState == SocketState::StateConnecting) {
    BLogger::Info("socket is connectting now...");
    return false;
  }
  m_connectRetryMaxNum = tries;
  m_connnecTimeout = timeout;
  m_connServer = address;
  m_currConnectNum = 0;
  Close();
  TryConnect();
  // True means only that an attempt has begun; its outcome comes as an event from a later Update.
  return true;
}

void ZavWebSocketWrap::TryConnect() {
  m_lastConnectTime = engine::Time::RealtimeSinceStartup();
  ++m_currConnectNum;
  m_eState = SocketState::StateConnecting;
  m_socket = std::make_unique<engine::net::WebSocketClient>();
  const int id = ++m_socketId;
  auto queue = [this, id](Queued item) {
    if (id == m_socketId) m_queue.push_back(std::move(item));
  };
  // The handlers are set before Connect, so an event raised during that call is queued too.
  m_socket->SetOnOpen({this, [queue] { queue(Opened{}); }});
  m_socket->SetOnMessage({this, [queue](engine::net::ByteView data, bool) {
                            queue(Message{engine::net::Bytes(data.begin(), data.end())});
                          }});
  m_socket->SetOnClose({this, [queue](int code, const std::string& reason) { queue(Closed{code, reason}); }});
  m_socket->SetOnError({this, [queue](const engine::net::NetError& e) { queue(Failed{e.message}); }});
  m_socket->Connect(m_connServer);
}

// Closes the client and forgets it; nothing it still had queued runs.
void ZavWebSocketWrap::DropClient() {
  if (m_socket) m_socket->Close();
  m_socket.reset();
  // Outdates the old client's callbacks and stops a RunQueued batch in progress. Anything queued
  // by the close itself, still under the old id, goes with the clear below.
  ++m_socketId;
  m_queue.clear();
}

// Raises no event. Update also comes here after an error, so bytes that the handlers left in the
// ring are lost then.
void ZavWebSocketWrap::Close() {
  m_eState = SocketState::StateInit;
  DropClient();
  m_appRecvBuff.Clear();
  m_lastSockError = 0;
  m_lastErrDesc.clear();
}

bool ZavWebSocketWrap::Send(const uint8_t* bytes, int offset, int length) {
  if (!Connected()) return false;
  m_socket->SendBinary(engine::net::ByteView(bytes + offset, static_cast<size_t>(length)));
  return true;
}

void ZavWebSocketWrap::Update() {
  if (!m_socket) return;
  CheckConnectTimeout();
  RunQueued();
  if (IsErrorState()) {
    BLogger::Info("socket error: {0}", m_lastErrDesc);
    Close();
    ClearSocketErrorCode();
  }
}

void ZavWebSocketWrap::CheckConnectTimeout() {
  const double now = engine::Time::RealtimeSinceStartup();
  // Each attempt has the full timeout. With 3 tries of 10 seconds, the count is 1, then 2, and
  // both retry; at 3 the connect fails, after some 30 seconds.
  if (m_eState != SocketState::StateConnecting || now <= m_lastConnectTime + m_connnecTimeout) return;
  const bool retry = m_currConnectNum < m_connectRetryMaxNum;
  BLogger::Warning("connect timeout: {0} need retry:{1}, last connect time: {2}", now - m_lastConnectTime, retry,
                   m_lastConnectTime);
  if (retry) {
    DropClient();
    TryConnect();
    return;
  }
  // The state leaves StateConnecting before the event, since ConnectSocket would refuse a handler
  // that reconnects.
  SetErrorState(-1, "connect time out");
  NotifyEvent(SocketEventType::EventConnectFail);
}

void ZavWebSocketWrap::RunQueued() {
  const int id = m_socketId;
  // The batch is taken out first: a handler that closes clears m_queue, which must not be the
  // vector being walked.
  auto items = std::move(m_queue);
  m_queue.clear();
  for (auto& item : items) {
    // A handler may close or reconnect; an error ends the stream, and what follows it is not read.
    if (id != m_socketId || IsErrorState()) return;
    Handle(item);
  }
}

void ZavWebSocketWrap::Handle(Queued& item) {
  if (std::holds_alternative<Opened>(item)) {
    m_eState = SocketState::StateConnected;
    NotifyEvent(SocketEventType::EventConnected);
  } else if (auto* m = std::get_if<Message>(&item)) {
    // A message that does not fit would leave a gap in the stream: the connection ends instead.
    if (!m_appRecvBuff.PushData(m->bytes.data(), 0, static_cast<int32_t>(m->bytes.size()))) {
      SetErrorState(-1, "app recv buff is overflow");
      NotifyEvent(SocketEventType::EventDisconnected);
    }
  } else if (auto* c = std::get_if<Closed>(&item)) {
    m_eState = SocketState::StateShutDown;
    // Even an orderly close ends in the error state, so Update drops the client once the handlers
    // have run; they must read the remaining bytes during the event.
    SetErrorState(c->code, c->reason);
    NotifyEvent(SocketEventType::EventDisconnected);
  } else if (auto* f = std::get_if<Failed>(&item)) {
    SetErrorState(-1, f->message);
    NotifyEvent(SocketEventType::EventConnectFail);
  }
}

void ZavWebSocketWrap::SetErrorState(int code, const std::string& text) {
  m_lastSockError = code;
  m_eState = SocketState::StateSocketError;
  m_lastErrDesc = lumo::Format("errcode:{0}, err: {1}", code, text);
}

void ZavWebSocketWrap::NotifyEvent(SocketEventType type) {
  const CSocketEventParam param{type};
  for (size_t i = 0; i < m_eventHandler.size(); ++i) {
    // Copied, since a handler that registers another may move the vector's elements while it runs.
    auto handler = m_eventHandler[i];
    handler(*this, param);
  }
}

ClientWebSocket::ClientWebSocket() : m_socket(kRecvRingSize) {
  m_socket.RegEventHandle(ZavWebSocketWrap::EventHandler(this, &ClientWebSocket::OnSocketEvent));
}

std::string ClientWebSocket::Address(const std::string& server, int port) {
  if (server.rfind("wss:", 0) == 0 && port == 443) return server;
  return lumo::Format("{0}:{1}", server, port);
}

bool ClientWebSocket::Connect(const std::string& server, int port, int iTimeout, int retryNum) {
  const std::string address = Address(server, port);
  BLogger::Warning("start connect web socket {0}", address);
  return m_socket.ConnectSocket(address, iTimeout, retryNum);
}

bool ClientWebSocket::SendUdpTypeData(const uint8_t*, int, int) {
  BLogger::Warning("tcp not support udp type");
  return false;
}

void ClientWebSocket::OnSocketEvent(ZavWebSocketWrap&, const CSocketEventParam& param) {
  m_eventHandle.Raise(static_cast<ZavGame::ClientSocketEventType>(param.type));
}

void WXUdpSocket::Create(const std::string&, int, int) { throw std::runtime_error("not support"); }
void WXUdpSocket::Send(const uint8_t*, int, int) { throw std::runtime_error("not support"); }
void WXUdpSocket::Close() { throw std::runtime_error("not support"); }
