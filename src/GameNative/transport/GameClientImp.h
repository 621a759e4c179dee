#pragma once

// The connection behind the session's facade: a NetClient over TCP, or over a WebSocket in the web edition,
// and the factory component that makes them and pumps each once a frame and once a late frame.

#include <memory>
#include <vector>

#include "Engine/scene/Component.h"
#include "GameBase/transport/GameClient.h"
#include "GameNative/transport/NetClient.h"

class GameClientImp : public IGameClientEventHandle, public IGameClient {
 public:
  // The transport is a WebSocket in the web edition, else TCP. Made again, it drops the connection it had.
  bool Create(const NetClientConfig& config, bool webEdition);
  // Makes the client again over the edition's transport, unless it has that one.
  void UseEdition(bool webEdition) {
    if (webEdition != m_webEdition) Create(m_config, webEdition);
  }
  NetClient& Client() { return *m_client; }

  void OnConnectFail(int errCode, const std::string& err) override { m_onConnectFail(errCode, err); }
  void OnConnected() override { m_onConnected(); }
  void OnClosed(int errCode, const std::string& err) override { m_onClosed(errCode, err); }
  void OnRecvData(PbReadBuf& data) override { m_onRecvData(data); }

  bool Connect(const std::string& host, int port) override { return m_client->Connect(host, port); }
  void Close() override { m_client->CloseClient(); }
  void SetSimpleEncKey(uint32_t key) override { m_client->SetSimpleEncKey(key); }
  void SetEncryptKey(const std::string& key) override { m_client->SetEncryptKey(key); }
  bool SendCsMsg(const PbWriteBuf& buff, bool simpleEnc) override { return m_client->SendMsg(buff, simpleEnc); }
  // One handler per event: a second replaces the first.
  void RegEventConnected(GameClientEventHandle::OnConnected h) override { m_onConnected = std::move(h); }
  void RegEventConnectFail(GameClientEventHandle::OnConnectFail h) override { m_onConnectFail = std::move(h); }
  void RegEventClosed(GameClientEventHandle::OnClosed h) override { m_onClosed = std::move(h); }
  void RegEventRecvData(GameClientEventHandle::OnRecvData h) override { m_onRecvData = std::move(h); }

  void Update() { m_client->Update(); }
  void LateUpdate() { m_client->LateUpdate(); }

 private:
  std::unique_ptr<NetClient> m_client;
  NetClientConfig m_config;
  bool m_webEdition = false;
  GameClientEventHandle::OnConnected m_onConnected;
  GameClientEventHandle::OnClosed m_onClosed;
  GameClientEventHandle::OnConnectFail m_onConnectFail;
  GameClientEventHandle::OnRecvData m_onRecvData;
};

// Lives on a persistent node; the start-up installs it behind `ZGameClientFactory`, telling it whether this is
// the web edition. A client lives for the process once made, as the session holding it does, whatever becomes of
// the world that made it: the factory of a later world pumps it on. A freed one is no longer pumped. The edition
// holds for every client pumped: one made before the factory was told takes the edition's transport then.
class GameClientFactoryImp : public engine::Component, public IGameClientFactory {
 public:
  // The single factory, on a persistent node "_GameClientFactoryImp"; null without a world.
  static GameClientFactoryImp* Instance();

  void SetWebEdition(bool webEdition);

  IGameClient* CreateTcpClient(const NetClientConfig& config) override;
  IGameClient* CreateKcpClient(const NetClientConfig&) override { return nullptr; }
  void FreeClient(IGameClient* client) override;
  size_t ClientCount() const { return Clients().m_listClient.size(); }

  void Update() override;
  void LateUpdate() override;

 private:
  struct ClientLists {
    std::vector<std::shared_ptr<GameClientImp>> m_listClient;
    std::vector<std::shared_ptr<GameClientImp>> m_freed;  // freed clients are not closed, so they are kept
  };
  // The clients of the process, shared by every factory.
  static ClientLists& Clients();

  bool m_webEdition = false;
};
