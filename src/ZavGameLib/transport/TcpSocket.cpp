/*
 * Drives one TCP connection from a frame loop: ConnectSocket starts resolving and connecting,
 * completions store their outcome in flags, buffers and a one-event slot, and Update acts on them.
 * Outgoing bytes go from the send ring through a staging buffer to the connection, and incoming
 * ones take the mirrored path, with at most one send and one receive running at a time. Reset and
 * Shutdown raise the socket id, which cuts off completions still on their way. Without regular
 * Update calls, time-outs, posted events and received bytes stay unhandled.
 */
#include "ZavGameLib/transport/TcpSocket.h"

#include "Engine/core/Time.h"
#include "Engine/net/Poll.h"
#include "Engine/net/TcpClient.h"
#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"

namespace {

using engine::net::NetError;
using engine::net::NetErrorKind;

// The socket error number and its name for an error of the engine's network layer.
struct SocketCode {
  int code;
  const char* name;
};

SocketCode CodeOf(const NetError& e) {
  switch (e.kind) {
    case NetErrorKind::Refused:
      return {TcpSocket::kErrRefused, "ConnectionRefused"};
    case NetErrorKind::TimedOut:
      return {TcpSocket::kErrTimedOut, "TimedOut"};
    case NetErrorKind::Resolve:
      return {TcpSocket::kErrHostNotFound, "HostNotFound"};
    case NetErrorKind::Closed:
      return {TcpSocket::kErrShutdown, "Shutdown"};
    case NetErrorKind::Aborted:
      return {TcpSocket::kErrFault, "Fault"};
    default:
      return {-1, nullptr};
  }
}

// Known numbers become names and others their digits: 10060 gives "TimedOut", -1 gives "-1".
std::string CodeText(int code) {
  switch (code) {
    case TcpSocket::kErrFault:
      return "Fault";
    case TcpSocket::kErrShutdown:
      return "Shutdown";
    case TcpSocket::kErrTimedOut:
      return "TimedOut";
    case TcpSocket::kErrRefused:
      return "ConnectionRefused";
    case TcpSocket::kErrHostNotFound:
      return "HostNotFound";
    default:
      return std::to_string(code);
  }
}

}  // namespace

namespace ZavGame::NetUtil {

std::optional<std::vector<engine::net::Endpoint>> IsHaveIpV6Address(const std::vector<engine::net::Endpoint>& addrs) {
  std::vector<engine::net::Endpoint> v6;
  for (const auto& a : addrs)
    if (a.IsV6()) v6.push_back(a);
  if (v6.empty()) return std::nullopt;
  return v6;
}

}  // namespace ZavGame::NetUtil

// The rings have to exist before the body runs, because Reset sizes the socket buffers from their
// capacity.
TcpSocket::TcpSocket(int appSendBuffLen, int appRecvBuffLen, bool autoIncreaseBuffSize)
    : m_appSendBuff(appSendBuffLen, autoIncreaseBuffSize), m_appRecvBuff(appRecvBuffLen, autoIncreaseBuffSize) {
  m_currTime = engine::Time::RealtimeSinceStartup();
  Reset();
}

// Defined here, where TcpClient is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TcpSocket::~TcpSocket() = default;

bool TcpSocket::Connected() const { return mSocket && mSocket->IsConnected(); }

// Raises no event: m_lastConnected is cleared too, so Update sees no lost connection, and an event
// waiting in the slot is dropped. Bytes in both rings are lost. The server address, time-out, try
// count and last error text survive, which lets RetryConnect reset between tries.
void TcpSocket::Reset() {
  if (mSocket) mSocket->Close();
  mSocket.reset();
  ++mSocketId;
  m_sockSendBuffer.assign(static_cast<size_t>(m_appSendBuff.GetCapacity()), 0);
  m_sockRecvBuffer.assign(static_cast<size_t>(m_appRecvBuff.GetCapacity()), 0);
  m_sockSendLen = m_sockRecvLen = 0;
  m_appSendBuff.Clear();
  m_appRecvBuff.Clear();
  m_eState = SocketState::StateInit;
  m_IsSending = m_IsRecving = false;
  m_needNotify.reset();
  m_lastConnected = false;
  m_connectPending = false;
  m_iErrorCode = 0;
}

void TcpSocket::SetErrorState(int code, const std::string& text) {
  m_eState = SocketState::StateSocketError;
  m_iErrorCode = code;
  m_sErrorString = lumo::Format("errcode:{0}, err: {1}", CodeText(code), text);
}

void TcpSocket::SetErrorState(const NetError& error, const std::string& prefix) {
  SetErrorState(CodeOf(error).code, prefix + error.message);
}

void TcpSocket::NotifyEvent(SocketEventType type) {
  const CSocketEventParam param{type};
  // By index: a handler may register another.
  for (size_t i = 0; i < m_eventHandler.size(); ++i) {
    // A copy, since a registration inside the handler can reallocate the vector. The size is read
    // anew on each pass, so a handler added now also gets this event.
    auto handler = m_eventHandler[i];
    handler(*this, param);
  }
}

// True means only that a try has begun; its outcome is raised by a later Update. A bad port or a
// WebSocket address raises the connect failure before this returns false, while a call during
// StateConnecting returns false with no event and leaves the running try alone. An existing
// connection is dropped without a disconnected event.
bool TcpSocket::ConnectSocket(const std::string& server, int port, int iTimeout, int retryNum) {
  m_currTime = engine::Time::RealtimeSinceStartup();
  if (retryNum < 1) {
    BLogger::Info("socket connect retry num is zero, set default 1");
    retryNum = 1;
  }
  if (m_eState == SocketState::StateConnecting) {
    BLogger::Info("socket is connectting now...");
    return false;
  }
  m_connectRetryMaxNum = retryNum;
  m_connnecTimeout = iTimeout;
  mConnServer = lumo::Format("{0}:{1}", server, port);
  mConnServerIP = server;
  mConnServerPort = port;
  Reset();
  // The range check keeps the later cast to uint16_t lossless: 65537 would otherwise turn into
  // port 1.
  if (port < 1 || port > 65535) {
    SetErrorState(-1, lumo::Format("invalid port {0}", port));
    NotifyEvent(SocketEventType::EventConnectFail);
    return false;
  }
  // A web edition's world listens on a WebSocket, which a plain socket cannot speak: it fails at once.
  if (server.starts_with("ws://") || server.starts_with("wss://")) {
    SetErrorState(-1, lumo::Format("{0} is a WebSocket address", server));
    NotifyEvent(SocketEventType::EventConnectFail);
    return false;
  }
  m_currConnectNum = 1;
  BeginConnect();
  return true;
}

// Resolving runs with the other completions; the try's clock starts now.
void TcpSocket::BeginConnect() {
  m_lastConnectTime = m_currTime;
  m_connectPending = true;
  m_eState = SocketState::StateConnecting;
  const int id = mSocketId;
  engine::net::Resolve(mConnServerIP, static_cast<uint16_t>(mConnServerPort),
                       {this, [this, id](const NetError& e, const std::vector<engine::net::Endpoint>& addrs) {
                          OnResolved(id, e, addrs);
                        }});
}

void TcpSocket::OnResolved(int socketId, const NetError& error, const std::vector<engine::net::Endpoint>& addrs) {
  if (socketId != mSocketId || !m_connectPending) return;
  if (error || addrs.empty()) {
    m_connectPending = false;
    SetErrorState(error ? CodeOf(error).code : kErrHostNotFound, error ? error.message : "no address");
    Post(SocketEventType::EventConnectFail);
    return;
  }
  // One IPv6 address in the list is enough to leave the IPv4 ones out of this try: of one IPv4 and
  // two IPv6 addresses, only the two are passed on.
  auto targets = addrs;
  if (auto v6 = ZavGame::NetUtil::IsHaveIpV6Address(addrs)) {
    BLogger::Info("socket use addr ipV6: {0}, IP count:{1} AddressFamily[{2}]", mConnServerIP, v6->size(),
                  "InterNetworkV6");
    targets = std::move(*v6);
  }
  mSocket = std::make_unique<engine::net::TcpClient>();
  mSocket->Connect(std::move(targets), {this, [this, socketId](const NetError& e) { ConnectComplete(socketId, e); }});
}

void TcpSocket::RetryConnect() {
  m_lastConnectTime = m_currTime;
  Reset();
  ++m_currConnectNum;
  BeginConnect();
  BLogger::Info("RetryConnect: {0}:{1} retrynum:{2}", mConnServerIP, mConnServerPort, m_currConnectNum);
}

// False only when a new try was started, which ends that Update. The limit covers resolving and
// connecting together; zero or less turns it off. With a limit of 5 and a start at 10, the try
// runs out once the clock is past 15, and with three tries allowed the third time-out is final. A
// refused connection or failed lookup is not tried again.
bool TcpSocket::CheckConnectTimeout() {
  if (m_connnecTimeout <= 0 || !m_connectPending || m_currTime <= m_lastConnectTime + m_connnecTimeout) return true;
  const bool retry = m_currConnectNum < m_connectRetryMaxNum;
  BLogger::Warning("connect timeout: {0} need retry:{1}, last connect time: {2}", m_currTime - m_lastConnectTime, retry,
                   m_lastConnectTime);
  if (retry) {
    RetryConnect();
    return false;
  }
  BLogger::Info("connect timeout: {0}", false);
  // Reset comes first because it would wipe the state, code and posted event set below.
  Reset();
  SetErrorState(kErrTimedOut, "timeout: connect server timeout");
  Post(SocketEventType::EventConnectFail);
  return true;
}

// The order matters: a posted event is raised before the error branch and the disconnect test. A
// connection that opens and breaks between two calls thus reports connected before disconnected,
// and handlers of a connect failure can read LastSockError before it is cleared.
void TcpSocket::Update() {
  m_currTime = engine::Time::RealtimeSinceStartup();
  if (!CheckConnectTimeout()) return;
  if (m_needNotify) {
    const auto event = *m_needNotify;
    // Emptied before the handlers run, so that the event is raised once and one posted meanwhile
    // is not wiped.
    m_needNotify.reset();
    BLogger::Info("notify socket event: {0}, connect:{1}", static_cast<int>(event.type), mConnServer);
    NotifyEvent(event.type);
  }
  if (Connected() && m_eState != SocketState::StateSocketError) {
    ProcessSend();
    ProcessRecv();
  } else if (m_eState == SocketState::StateSocketError) {
    BLogger::Info("socket error: {0}", m_sErrorString);
    MoveReceived();  // bytes that arrived before the error still reach the frame layer
    Shutdown();
    m_iErrorCode = 0;
  }
  // Fires once per established connection, since the flag is cleared first. Shutdown leaves the
  // flag set, so it leads here too.
  if (m_lastConnected && !Connected()) {
    m_lastConnected = false;
    if (m_eState == SocketState::StateConnected) m_eState = SocketState::StateShutDown;
    NotifyEvent(SocketEventType::EventDisconnected);
  }
}

// Sends what was queued after this frame's Update, unless a send is still in flight.
void TcpSocket::LateUpdate() {
  if (Connected() && m_eState != SocketState::StateSocketError) ProcessSend();
}

// Unlike Reset, leaves both rings as they are, so Recv can still hand out what had arrived.
void TcpSocket::Shutdown() {
  m_eState = SocketState::StateShutDown;
  if (mSocket) {
    if (mSocket->IsConnected()) mSocket->Shutdown();
    mSocket->Close();
  }
  mSocket.reset();
  ++mSocketId;
  m_IsSending = m_IsRecving = false;
  m_connectPending = false;
}

// Only queues the bytes; ProcessSend takes them from the ring later. Bytes queued before
// ConnectSocket or before a retry are discarded by Reset.
bool TcpSocket::Send(const uint8_t* bytes, int offset, int length) {
  if (!m_appSendBuff.PushData(bytes, offset, length)) {
    BLogger::Warning("socket send buffer overflow, currsize[{0}], SendSize[{1}]", m_appSendBuff.GetDataLen(), length);
    return false;
  }
  return true;
}

int TcpSocket::Recv(uint8_t* array, int offset, int maximum) { return m_appRecvBuff.FetchData(array, offset, maximum); }

void TcpSocket::ProcessSend() {
  if (m_IsSending || m_appSendBuff.GetDataLen() == 0) return;
  const int n = m_appSendBuff.FetchData(m_sockSendBuffer.data(), 0, static_cast<int>(m_sockSendBuffer.size()));
  m_sockSendLen = n;
  m_IsSending = true;
  const int id = mSocketId;
  mSocket->Send(engine::net::Bytes(m_sockSendBuffer.begin(), m_sockSendBuffer.begin() + n),
                {this, [this, id](const NetError& e, std::size_t sent) { SendCallBack(id, e, sent); }});
}

// Moves the received bytes into the ring; false when the ring cannot take them yet.
bool TcpSocket::MoveReceived() {
  if (m_sockRecvLen == 0) return true;
  if (!m_appRecvBuff.PushData(m_sockRecvBuffer.data(), 0, m_sockRecvLen)) return false;
  m_sockRecvLen = 0;
  return true;
}

// No new receive starts while earlier bytes wait for room in the ring; they stay in
// m_sockRecvBuffer and the next Update tries again.
void TcpSocket::ProcessRecv() {
  if (!mSocket || m_IsRecving) return;
  if (!MoveReceived()) {
    BLogger::Warning("app recv buff is overflow");
    return;
  }
  m_IsRecving = true;
  const int id = mSocketId;
  mSocket->Receive(m_sockRecvBuffer.size(),
                   {this, [this, id](const NetError& e, engine::net::ByteView data) { RecvCallBack(id, e, data); }});
}

void TcpSocket::ConnectComplete(int socketId, const NetError& error) {
  if (socketId != mSocketId || !m_connectPending) return;
  m_connectPending = false;
  // An abort while connecting is reported as a time-out, though CodeOf would give it kErrFault.
  if (error.kind == NetErrorKind::Aborted) {
    SetErrorState(kErrTimedOut, "connnect server timeout: " + error.message);
  } else if (error) {
    SetErrorState(error);
  } else if (Connected()) {
    m_eState = SocketState::StateConnected;
    m_lastConnected = true;
    Post(SocketEventType::EventConnected);
    return;
  } else {
    m_eState = SocketState::StateShutDown;
  }
  Post(SocketEventType::EventConnectFail);
}

void TcpSocket::RecvCallBack(int socketId, const NetError& error, engine::net::ByteView data) {
  if (socketId != mSocketId || !m_IsRecving || m_sockRecvLen != 0) return;
  if (error.kind == NetErrorKind::Closed) {
    SetErrorState(kErrShutdown, "close by peer");
  } else if (error) {
    SetErrorState(error);
  } else {
    std::copy(data.begin(), data.end(), m_sockRecvBuffer.begin());
    m_sockRecvLen = static_cast<int>(data.size());
  }
  m_IsRecving = false;
}

void TcpSocket::SendCallBack(int socketId, const NetError& error, std::size_t sent) {
  if (socketId != mSocketId || !m_IsSending || m_sockSendLen <= 0) return;
  if (error) {
    SetErrorState(error);
  } else if (static_cast<int>(sent) != m_sockSendLen) {
    // A short send counts as an error, because the bytes have already left the ring and would not
    // be sent again: 60 of 100 sent makes the next Update shut the connection down.
    SetErrorState(0, lumo::Format("socket send error, send size[{0}] not equal required[{1}]", sent, m_sockSendLen));
  }
  m_sockSendLen = 0;
  m_IsSending = false;
}
