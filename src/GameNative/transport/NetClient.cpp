/*
 * Cuts the transport's byte stream into secure frames, hands each opened package to the event
 * handler, and builds the frames that are sent. Update pumps the socket, whose events drive the
 * connection state, and then reads frames while connected. Handlers may close or reconnect in the
 * middle of this, so m_connection is raised at every reset and compared after a callback before
 * the buffer or state is used again.
 */
#include "GameNative/transport/NetClient.h"

#include <cstring>

#include "ZavProtoBase/BLogger.h"

using ZavGame::ClientSocketEventType;

NetClient::NetClient(IGameClientEventHandle* eventHandle, std::unique_ptr<IClientSocket> socket,
                     const NetClientConfig& config)
    : m_socket(std::move(socket)), m_config(config), m_eventHandle(eventHandle) {
  // The size is fixed from here on and holds at least the smallest frame, whatever the config
  // asks.
  m_recvBuff.assign(static_cast<size_t>(std::max(config.m_recvBuffSize, SecureFrame::kMinFrame)), 0);
  m_socket->RegEventHandle(IClientSocket::EventHandler(this, &NetClient::OnSocketEvent));
}

bool NetClient::Connect(const std::string& serverHost, int serevrPort) {
  CloseClient();
  ResetSocketParam();
  BLogger::Warning("start connect server[{0}:{1}]...", serverHost, serevrPort);
  // Set before the socket starts, because OnConnectSucc and ChangeStateOnEnterFail act only in
  // this state.
  m_eConnState = GameClientConnState::StatusConnect;
  if (!m_socket->Connect(serverHost, serevrPort, m_config.connTimeout, m_config.connRetryMaxNum)) {
    ChangeStateOnEnterFail();
    return false;
  }
  m_serevrHost = serverHost;
  m_serverPort = serevrPort;
  return true;
}

void NetClient::CloseClient() {
  CloseConnect();
  m_eConnState = GameClientConnState::StatusInit;
}

void NetClient::CloseConnect() {
  ResetSocketParam();
  m_socket->Close();
}

// Drops partly received bytes and restarts the send sequence at 0 for the next connection. The
// encryption keys are left as they are.
void NetClient::ResetSocketParam() {
  m_iRecvBuffTail = 0;
  m_lastDisconnReason = GameClientDisconnReason::ReasonUnknown;
  m_encSeq = 0;
  ++m_connection;
}

void NetClient::SetEncryptKey(const std::string& key) { m_encKey = FastXXTEA::KeyFromText(key); }

// The config's key is derived on first use, unless SetEncryptKey came earlier; the same key serves
// sending and receiving.
const FastXXTEA::Key& NetClient::GetEncodeKey() {
  if (!m_encKey) m_encKey = FastXXTEA::KeyFromText(m_config.encKey);
  return *m_encKey;
}

bool NetClient::SendMsg(const PbWriteBuf& buff, bool simpleEnc) {
  const auto pkg = buff.used();
  const int64_t size = simpleEnc ? SecureFrame::XorFrameSize(pkg.size()) : SecureFrame::XxteaFrameSize(pkg.size());
  // Checked before a sequence number is taken, so a refused message leaves no gap in the
  // numbering.
  if (size > m_config.m_sendBuffSize) {
    BLogger::Assert(false, "send buffer too small: frame[{0}] buffer[{1}]", size, m_config.m_sendBuffSize);
    return false;
  }
  const int16_t seq = m_encSeq;
  // Wraps by the cast: after 32767 comes -32768. The number is used up even if the socket then
  // refuses the frame.
  m_encSeq = static_cast<int16_t>(m_encSeq + 1);
  const auto frame =
      simpleEnc ? SecureFrame::BuildXor(pkg, seq, m_simpleEncKey) : SecureFrame::BuildXxtea(pkg, seq, GetEncodeKey());
  return m_socket->Send(frame.data(), 0, static_cast<int>(frame.size()));
}

void NetClient::Update() {
  BLogger::Assert(m_socket != nullptr);
  m_socket->Update();
  // Tested after the socket's update, since an event raised there may have changed the state.
  if (!m_socket->IsConnected() || m_eConnState != GameClientConnState::StatusConnected) return;
  // Bounds the packages handled in one update; the rest wait for the next.
  ReceiveFrames(kPeekMsgCntPerFrame);
}

void NetClient::ReceiveFrames(int limit) {
  for (int i = 0; i < limit; ++i) {
    const int32_t space = static_cast<int32_t>(m_recvBuff.size()) - m_iRecvBuffTail;
    // Tops up behind the bytes already held: with a buffer of 100 and 30 held, at most 70 are
    // asked for. A full buffer skips the read, but its frames are still opened.
    if (space > 0) m_iRecvBuffTail += m_socket->Recv(m_recvBuff.data(), m_iRecvBuffTail, space);
    if (OpenOneFrame() == Step::Stop) return;
  }
}

NetClient::Step NetClient::OpenOneFrame() {
  const auto opened = SecureFrame::Open(m_recvBuff.data(), m_iRecvBuffTail, static_cast<int32_t>(m_recvBuff.size()),
                                        GetEncodeKey(), m_simpleEncKey);
  // An incomplete frame stays in the buffer until more bytes arrive.
  if (opened.outcome == SecureFrame::Outcome::Wait) return Step::Stop;
  if (opened.outcome != SecureFrame::Outcome::Good) {
    OnInvalidFrame(opened);
    return Step::Stop;
  }
  m_lastPrevCmdId = opened.cmd;
  // The reader ends with the package, so nothing after it reads as part of it.
  m_readPbBuff.set(m_recvBuff.data(), SecPkgPartLen + opened.pkgLen);
  m_readPbBuff.setUsedSize(SecPkgPartLen);
  const uint64_t connection = m_connection;
  // The frame is consumed even when its handler throws; not when the handler closed or reconnected, since the
  // buffer then holds nothing of this connection.
  struct Consume {
    NetClient& self;
    uint64_t connection;
    int32_t length;
    ~Consume() {
      if (self.m_connection == connection) self.RemoveFront(length);
    }
  } consume{*this, connection, opened.frameLen};
  m_eventHandle->OnRecvData(m_readPbBuff);
  // Evaluated before consume removes the frame. After a close, a reconnect or a lost connection
  // the loop must not go on with this buffer.
  return m_connection == connection && m_eConnState == GameClientConnState::StatusConnected ? Step::Next : Step::Stop;
}

void NetClient::RemoveFront(int32_t length) {
  // Also keeps the size passed to memmove from going negative.
  if (length <= 0 || length > m_iRecvBuffTail) return;
  // The ranges may overlap, hence memmove: with 80 bytes held and a frame of 30, the last 50 move
  // down by 30 and the tail becomes 50.
  std::memmove(m_recvBuff.data(), m_recvBuff.data() + length, static_cast<size_t>(m_iRecvBuffTail - length));
  m_iRecvBuffTail -= length;
}

// The bad bytes are never read again: the connection is shut before the report. A frame that fails its checks
// comes from the peer or the line, not from a fault of the program: it is logged as an error and the session
// hears of a lost connection, which it retries; no fatal error ends the frame or covers the game.
void NetClient::OnInvalidFrame(const SecureFrame::Opened& opened) {
  m_socket->Shutdown();
  BLogger::Log(BLogLevel::ERROR, "{0}", {SecureFrame::Describe(opened)});
  OnDisconnect(GameClientDisconnReason::ReasonInvalidPkg);
}

void NetClient::OnSocketEvent(ClientSocketEventType type) {
  switch (type) {
    case ClientSocketEventType::EventConnected:
      OnConnectSucc();
      break;
    case ClientSocketEventType::EventConnectFail:
      OnConnectFailed(GameClientDisconnReason::ReasonSocketErr);
      break;
    case ClientSocketEventType::EventDisconnected: {
      // Frames that arrived before the close (a kick among them) are handed over before it is reported.
      const uint64_t connection = m_connection;
      // No limit per update here, since once the state is closed Update reads no more; the loop
      // ends when OpenOneFrame says stop.
      if (m_eConnState == GameClientConnState::StatusConnected) ReceiveFrames(INT32_MAX);
      // If a handler closed or reconnected during the reading, this event belongs to the earlier
      // connection and is not reported.
      if (m_connection == connection) OnDisconnect(GameClientDisconnReason::ReasonSvrClose);
      break;
    }
  }
}

void NetClient::OnConnectSucc() {
  if (m_eConnState != GameClientConnState::StatusConnect) {
    BLogger::Warning("invalid connect status: {0}", static_cast<int>(m_eConnState));
    return;
  }
  // The state is set before the handler runs, so a handler that closes the client is not
  // overwritten.
  m_eConnState = GameClientConnState::StatusConnected;
  m_eventHandle->OnConnected();
}

void NetClient::OnConnectFailed(GameClientDisconnReason reason) {
  BLogger::Warning("OnConnectFailed, sockerr[{0}] Desc[{1}] DisconectReason[{2}] ServerAddr[{3}:{4}]",
                   m_socket->LastSockError(), m_socket->LastErrDesc(), static_cast<int>(m_lastDisconnReason),
                   m_serevrHost, m_serverPort);
  m_eventHandle->OnConnectFail(static_cast<int>(reason), m_socket->LastErrDesc());
  if (m_eConnState == GameClientConnState::StatusConnect) {
    CloseConnect();
    m_eConnState = GameClientConnState::StatusConnectFail;
  }
  // Stored last, because CloseConnect resets the reason to ReasonUnknown.
  m_lastDisconnReason = reason;
}

void NetClient::OnDisconnect(GameClientDisconnReason reason) {
  BLogger::Warning("Connect server disconnect");
  m_lastDisconnReason = reason;
  // A loss before the connection was up is reported as a failed connect, not as a close.
  if (m_eConnState == GameClientConnState::StatusConnect) {
    OnConnectFailed(reason);
    return;
  }
  // Set before the report, so a handler may call Connect at once and keep the state that it sets.
  m_eConnState = GameClientConnState::StatusClosed;
  m_eventHandle->OnClosed(static_cast<int>(reason), "closed by server");
}

// Raises no event: the caller of Connect learns of the failure from its false result.
void NetClient::ChangeStateOnEnterFail() {
  if (m_eConnState != GameClientConnState::StatusConnect) return;
  CloseConnect();
  m_eConnState = GameClientConnState::StatusConnectFail;
}
