#pragma once

// The transport under the frame layer: TCP, or a WebSocket in the web edition.

#include <cstdint>
#include <string>
#include <vector>

#include "Support/Callback.h"

namespace ZavGame {
enum class ClientSocketEventType { EventConnected = 0, EventConnectFail = 1, EventDisconnected = 2 };
}

class IClientSocket {
 public:
  using EventHandler = lumo::Callback<void(ZavGame::ClientSocketEventType type)>;

  virtual ~IClientSocket() = default;
  virtual bool IsConnected() const = 0;
  virtual int LastSockError() const = 0;
  virtual std::string LastErrDesc() const = 0;
  virtual void RegEventHandle(EventHandler handler) = 0;
  // False when starting failed.
  virtual bool Connect(const std::string& server, int port, int iTimeout, int retryNum) = 0;
  // Drops the connection and its buffered bytes; no event follows.
  virtual void Close() = 0;
  // Closes at once; TCP reports the disconnection in its next update, a WebSocket reports nothing.
  virtual void Shutdown() = 0;
  // False when the bytes cannot be queued.
  virtual bool Send(const uint8_t* bytes, int offset, int length) = 0;
  virtual int Recv(uint8_t* array, int offset, int maximum) = 0;
  virtual void Update() = 0;
  virtual void LateUpdate() = 0;
};

// Calls each handler in registration order; walked by index, since a handler may register another.
class SocketEventHandlers {
 public:
  void Add(IClientSocket::EventHandler handler) { handlers_.push_back(std::move(handler)); }
  void Raise(ZavGame::ClientSocketEventType type) const {
    for (size_t i = 0; i < handlers_.size(); ++i) {
      auto handler = handlers_[i];
      handler(type);
    }
  }

 private:
  std::vector<IClientSocket::EventHandler> handlers_;
};
