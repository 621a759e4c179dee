#pragma once

// The frame layer's TCP transport: one TcpSocket, its events passed on as transport events.

#include "GameNative/transport/IClientSocket.h"
#include "ZavGameLib/transport/TcpSocket.h"

class ClientTcpSocket : public IClientSocket, public lumo::Tracked {
 public:
  static constexpr int kRingSize = 102400;

  // The send ring must hold the largest frame: a battle result is far larger than the default ring.
  explicit ClientTcpSocket(int sendRingSize = kRingSize, int recvRingSize = kRingSize);

  bool IsConnected() const override { return m_socket.Connected(); }
  int LastSockError() const override { return m_socket.LastSockError(); }
  std::string LastErrDesc() const override { return m_socket.LastErrDesc(); }
  void RegEventHandle(EventHandler handler) override { m_handlers.Add(std::move(handler)); }
  bool Connect(const std::string& server, int port, int iTimeout, int retryNum) override {
    return m_socket.ConnectSocket(server, port, iTimeout, retryNum);
  }
  void Close() override { m_socket.Close(); }
  void Shutdown() override { m_socket.Shutdown(); }
  bool Send(const uint8_t* bytes, int offset, int length) override { return m_socket.Send(bytes, offset, length); }
  int Recv(uint8_t* array, int offset, int maximum) override { return m_socket.Recv(array, offset, maximum); }
  void Update() override { m_socket.Update(); }
  void LateUpdate() override { m_socket.LateUpdate(); }

  TcpSocket& Socket() { return m_socket; }

 private:
  void OnSocketEvent(TcpSocket& sender, const CSocketEventParam& param);

  TcpSocket m_socket;
  SocketEventHandlers m_handlers;
};
