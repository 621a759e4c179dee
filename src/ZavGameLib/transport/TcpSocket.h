#pragma once

// The client's TCP transport to the game server. It connects with a time-out and a bounded number of tries, moves
// bytes between the connection and two byte rings, and reports connected, connect failed and disconnected.
//
// The connection's completions only record their results; rings, events and retries are handled in Update (each
// frame) and LateUpdate (each late frame). One event waits in a slot until the next Update raises it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/net/NetTypes.h"
#include "Support/Callback.h"
#include "Support/Ref.h"
#include "ZavProtoBase/RingBuffer.h"

namespace engine::net {
class TcpClient;
}

enum class SocketState {
  StateInit = 0,
  StateConnecting = 1,
  StateConnected = 2,
  StateShutDown = 3,
  StateSocketError = 4
};

enum class SocketEventType { EventConnected = 0, EventConnectFail = 1, EventDisconnected = 2 };

struct CSocketEventParam {
  SocketEventType type = SocketEventType::EventConnected;
};

class TcpSocket;
using SockEventDelegate = lumo::Callback<void(TcpSocket& sender, const CSocketEventParam& param)>;

namespace ZavGame::NetUtil {
// The IPv6 addresses of the list, in order; nothing when it holds none.
std::optional<std::vector<engine::net::Endpoint>> IsHaveIpV6Address(const std::vector<engine::net::Endpoint>& addrs);
}  // namespace ZavGame::NetUtil

class TcpSocket : public lumo::Tracked {
 public:
  // Socket error numbers reported by the transport.
  static constexpr int kErrFault = 10014;
  static constexpr int kErrShutdown = 10058;
  static constexpr int kErrTimedOut = 10060;
  static constexpr int kErrRefused = 10061;
  static constexpr int kErrHostNotFound = 11001;

  TcpSocket(int appSendBuffLen, int appRecvBuffLen, bool autoIncreaseBuffSize);
  ~TcpSocket() override;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  virtual bool Connected() const;
  int LastSockError() const { return m_iErrorCode; }
  const std::string& LastErrDesc() const { return m_sErrorString; }
  SocketState State() const { return m_eState; }
  void RegEventHandle(SockEventDelegate handler) { m_eventHandler.push_back(std::move(handler)); }
  // Received bytes waiting for the frame layer.
  int ReceivedBytes() const { return m_appRecvBuff.GetDataLen(); }

  virtual bool ConnectSocket(const std::string& server, int port, int iTimeout, int retryNum);
  void Close() { Reset(); }
  void Shutdown();
  virtual void Update();
  void LateUpdate();
  virtual bool Send(const uint8_t* bytes, int offset, int length);
  virtual int Recv(uint8_t* array, int offset, int maximum);

 private:
  void Reset();
  void SetErrorState(int code, const std::string& text);
  void SetErrorState(const engine::net::NetError& error, const std::string& prefix = {});
  void NotifyEvent(SocketEventType type);
  void Post(SocketEventType type) { m_needNotify = CSocketEventParam{type}; }
  void BeginConnect();
  void OnResolved(int socketId, const engine::net::NetError& error, const std::vector<engine::net::Endpoint>& addrs);
  void RetryConnect();
  bool CheckConnectTimeout();
  void ProcessSend();
  void ProcessRecv();
  bool MoveReceived();
  void ConnectComplete(int socketId, const engine::net::NetError& error);
  void SendCallBack(int socketId, const engine::net::NetError& error, std::size_t sent);
  void RecvCallBack(int socketId, const engine::net::NetError& error, engine::net::ByteView data);

  std::vector<SockEventDelegate> m_eventHandler;
  std::unique_ptr<engine::net::TcpClient> mSocket;
  int mSocketId = 0;  // completions of an earlier socket carry another id and are ignored
  std::string mConnServer;
  std::string mConnServerIP;
  int mConnServerPort = 0;
  SocketState m_eState = SocketState::StateInit;
  std::vector<uint8_t> m_sockSendBuffer;
  int m_sockSendLen = 0;
  std::vector<uint8_t> m_sockRecvBuffer;
  int m_sockRecvLen = 0;
  bool m_IsSending = false;
  bool m_IsRecving = false;
  RingBuffer m_appSendBuff;
  RingBuffer m_appRecvBuff;
  int m_iErrorCode = 0;
  std::string m_sErrorString;
  std::optional<CSocketEventParam> m_needNotify;
  bool m_lastConnected = false;
  bool m_connectPending = false;
  double m_lastConnectTime = 0;
  int m_currConnectNum = 0;
  int m_connectRetryMaxNum = 1;
  int m_connnecTimeout = 0;
  double m_currTime = 0;
};
