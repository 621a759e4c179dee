#pragma once

// The web edition's transport: one WebSocket, each sent frame one binary message, received messages read as one
// byte stream. The wrapper retries a connect that times out and reports the same three events as TCP; the
// socket's callbacks are queued and run inside the wrapper's Update, where the events are raised at once.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Engine/net/NetTypes.h"
#include "GameNative/transport/IClientSocket.h"
#include "Support/Callback.h"
#include "Support/Ref.h"
#include "ZavGameLib/transport/TcpSocket.h"
#include "ZavProtoBase/RingBuffer.h"

namespace engine::net {
class WebSocketClient;
}

class ZavWebSocketWrap : public lumo::Tracked {
 public:
  using EventHandler = lumo::Callback<void(ZavWebSocketWrap& sender, const CSocketEventParam& param)>;

  explicit ZavWebSocketWrap(int recvBuffLen);
  ~ZavWebSocketWrap() override;

  void RegEventHandle(EventHandler handler) { m_eventHandler.push_back(std::move(handler)); }
  bool Connected() const;
  bool ConnectSocket(const std::string& address, int timeout, int tries);
  void Close();
  // False when the message cannot leave: no socket, or one that is not open.
  bool Send(const uint8_t* bytes, int offset, int length);
  int Recv(uint8_t* array, int offset, int maximum) { return m_appRecvBuff.FetchData(array, offset, maximum); }
  void Update();
  void LateUpdate() {}

  int LastSockError() const { return m_lastSockError; }
  const std::string& LastErrDesc() const { return m_lastErrDesc; }
  SocketState State() const { return m_eState; }
  bool IsErrorState() const { return m_eState == SocketState::StateSocketError; }
  void ClearSocketErrorCode() { m_lastSockError = 0; }

 private:
  struct Opened {};
  struct Message {
    engine::net::Bytes bytes;
  };
  struct Closed {
    int code;
    std::string reason;
  };
  struct Failed {
    std::string message;
  };
  using Queued = std::variant<Opened, Message, Closed, Failed>;

  void TryConnect();
  void DropClient();
  void CheckConnectTimeout();
  void RunQueued();
  void Handle(Queued& item);
  void SetErrorState(int code, const std::string& text);
  void NotifyEvent(SocketEventType type);

  std::unique_ptr<engine::net::WebSocketClient> m_socket;
  int m_socketId = 0;  // callbacks of an earlier client carry another id
  std::vector<Queued> m_queue;
  std::vector<EventHandler> m_eventHandler;
  RingBuffer m_appRecvBuff;
  SocketState m_eState = SocketState::StateInit;
  int m_connectRetryMaxNum = 1;
  int m_connnecTimeout = 0;
  std::string m_connServer;
  double m_lastConnectTime = 0;
  int m_currConnectNum = 0;
  int m_lastSockError = 0;
  std::string m_lastErrDesc;
};

class ClientWebSocket : public IClientSocket, public lumo::Tracked {
 public:
  static constexpr int kRecvRingSize = 2097152;

  ClientWebSocket();

  // "wss:..." on port 443 is the host text alone; otherwise the host text, a colon and the port.
  static std::string Address(const std::string& server, int port);

  bool IsConnected() const override { return m_socket.Connected(); }
  int LastSockError() const override { return m_socket.LastSockError(); }
  std::string LastErrDesc() const override { return m_socket.LastErrDesc(); }
  void RegEventHandle(EventHandler handler) override { m_eventHandle.Add(std::move(handler)); }
  bool Connect(const std::string& server, int port, int iTimeout, int retryNum) override;
  void Close() override {
    if (IsConnected()) m_socket.Close();
  }
  void Shutdown() override { m_socket.Close(); }
  bool Send(const uint8_t* bytes, int offset, int length) override { return m_socket.Send(bytes, offset, length); }
  int Recv(uint8_t* array, int offset, int maximum) override { return m_socket.Recv(array, offset, maximum); }
  void Update() override { m_socket.Update(); }
  void LateUpdate() override {}  // sends leave when they are made

  bool IsStream() const { return true; }
  const engine::net::Endpoint* LocalAddr() const { return nullptr; }
  int HeartBeatInterval() const { return 0; }
  bool SendUdpTypeData(const uint8_t* bytes, int offset, int length);
  bool IsSupportUdpType() const { return false; }
  int GetSendQueueCount() const { return 0; }
  void RegDebugCmdHandle(lumo::Callback<void(const std::string&)>) {}

 private:
  void OnSocketEvent(ZavWebSocketWrap& sender, const CSocketEventParam& param);

  ZavWebSocketWrap m_socket;
  SocketEventHandlers m_eventHandle;
};

// The mini-game host's UDP socket, which nothing creates: every operation that would move data refuses.
class WXUdpSocket {
 public:
  void Init() {}
  [[noreturn]] void Create(const std::string& server, int localPort, int remotePort);
  [[noreturn]] void Send(const uint8_t* bytes, int offset, int length);
  [[noreturn]] void Close();
  void SetCallBack(lumo::Callback<void(const uint8_t*, int)>, lumo::Callback<void(const std::string&)>,
                   lumo::Callback<void()>) {}
};
