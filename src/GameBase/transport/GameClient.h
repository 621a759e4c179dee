#pragma once

// What the game session sees of its connection: the facade `ZGameClientFactory`, the `ZClientConnection` it hands
// out, and the handler types of the four connection events. The transports behind it are installed at start-up.

#include <cstdint>
#include <memory>
#include <string>

#include "GameBase/transport/NetClientConfig.h"
#include "Support/Callback.h"
#include "ZavProtoBase/BLogger.h"
#include "ZavProtoBase/PbBuf.h"

struct GameClientEventHandle {
  using OnConnected = lumo::Callback<void()>;
  // The reason number of `GameClientDisconnReason` and the transport's error text.
  using OnConnectFail = lumo::Callback<void(int errCode, const std::string& err)>;
  // The reason number and "closed by server".
  using OnClosed = lumo::Callback<void(int errCode, const std::string& err)>;
  // One package: the reader spans the frame and stands at the package's first byte.
  using OnRecvData = lumo::Callback<bool(PbReadBuf& data)>;
};

class IGameClient {
 public:
  virtual ~IGameClient() = default;
  virtual bool Connect(const std::string& host, int port) = 0;
  virtual void Close() = 0;
  virtual void SetSimpleEncKey(uint32_t key) = 0;
  virtual void SetEncryptKey(const std::string& key) = 0;
  virtual bool SendCsMsg(const PbWriteBuf& buff, bool simpleEnc) = 0;
  virtual void RegEventConnected(GameClientEventHandle::OnConnected handler) = 0;
  virtual void RegEventConnectFail(GameClientEventHandle::OnConnectFail handler) = 0;
  virtual void RegEventClosed(GameClientEventHandle::OnClosed handler) = 0;
  virtual void RegEventRecvData(GameClientEventHandle::OnRecvData handler) = 0;
};

class IGameClientFactory {
 public:
  virtual ~IGameClientFactory() = default;
  virtual IGameClient* CreateTcpClient(const NetClientConfig& config) = 0;
  virtual IGameClient* CreateKcpClient(const NetClientConfig& config) = 0;
  virtual void FreeClient(IGameClient* client) = 0;
};

// The session's handle on one connection; every call goes to the client unchanged.
class ZClientConnection {
 public:
  explicit ZClientConnection(IGameClient* client) : m_client(client) {}

  IGameClient* innerClient() const { return m_client; }
  bool Connect(const std::string& host, int port) { return m_client->Connect(host, port); }
  void Close() { m_client->Close(); }
  void SetSimpleEncKey(uint32_t key) { m_client->SetSimpleEncKey(key); }
  void SetEncryptKey(const std::string& key) { m_client->SetEncryptKey(key); }
  bool SendCsMsg(const PbWriteBuf& buff, bool simpleEnc) { return m_client->SendCsMsg(buff, simpleEnc); }
  void RegEventConnected(GameClientEventHandle::OnConnected h) { m_client->RegEventConnected(std::move(h)); }
  void RegEventConnectFail(GameClientEventHandle::OnConnectFail h) { m_client->RegEventConnectFail(std::move(h)); }
  void RegEventClosed(GameClientEventHandle::OnClosed h) { m_client->RegEventClosed(std::move(h)); }
  void RegEventRecvData(GameClientEventHandle::OnRecvData h) { m_client->RegEventRecvData(std::move(h)); }

 private:
  IGameClient* m_client;
};

// Forwards to the installed factory; without one it makes nothing.
class ZGameClientFactory : public BaseClsTemplate<IGameClientFactory> {
 public:
  static std::unique_ptr<ZClientConnection> CreateTcpClient(const NetClientConfig& config) {
    return Wrap(Imp() ? Imp()->CreateTcpClient(config) : nullptr);
  }
  static std::unique_ptr<ZClientConnection> CreateKcpClient(const NetClientConfig& config) {
    return Wrap(Imp() ? Imp()->CreateKcpClient(config) : nullptr);
  }
  static void FreeClient(const ZClientConnection* connection) {
    if (Imp() && connection) Imp()->FreeClient(connection->innerClient());
  }

 private:
  static std::unique_ptr<ZClientConnection> Wrap(IGameClient* client) {
    return client ? std::make_unique<ZClientConnection>(client) : nullptr;
  }
};
