/*
 * Builds each game client over its edition's transport and keeps the process-wide list that the
 * factory pumps. Events go from the NetClient to the handlers held by GameClientImp, so they
 * survive when the NetClient beneath is made again.
 */
#include "GameNative/transport/GameClientImp.h"

#include <algorithm>

#include "GameNative/transport/ClientTcpSocket.h"
#include "GameNative/transport/ClientWebSocket.h"
#include "GameNative/transport/PersistentSingleton.h"

bool GameClientImp::Create(const NetClientConfig& config, bool webEdition) {
  if (m_client) m_client->CloseClient();
  m_config = config;
  m_webEdition = webEdition;
  std::unique_ptr<IClientSocket> socket;
  if (webEdition) {
    socket = std::make_unique<ClientWebSocket>();
  } else {
    // A frame of the whole send buffer must fit the send ring at once.
    socket = std::make_unique<ClientTcpSocket>(std::max(ClientTcpSocket::kRingSize, config.m_sendBuffSize + 1),
                                               ClientTcpSocket::kRingSize);
  }
  // The new NetClient starts with the config's key: one set on the earlier client through
  // SetEncryptKey is not carried over.
  m_client = std::make_unique<NetClient>(this, std::move(socket), config);
  return true;
}

GameClientFactoryImp* GameClientFactoryImp::Instance() { return PersistentSingleton<GameClientFactoryImp>::Instance(); }

GameClientFactoryImp::ClientLists& GameClientFactoryImp::Clients() {
  static auto* lists = new ClientLists();  // owned for the life of the process, as the clients' holders are
  return *lists;
}

IGameClient* GameClientFactoryImp::CreateTcpClient(const NetClientConfig& config) {
  auto client = std::make_shared<GameClientImp>();
  client->Create(config, m_webEdition);
  auto& clients = Clients().m_listClient;
  clients.push_back(std::move(client));
  // The list owns the client; the caller's plain pointer stays valid even after FreeClient, which
  // only moves the ownership.
  return clients.back().get();
}

void GameClientFactoryImp::SetWebEdition(bool webEdition) {
  m_webEdition = webEdition;
  for (const auto& client : Clients().m_listClient) client->UseEdition(webEdition);
}

void GameClientFactoryImp::FreeClient(IGameClient* client) {
  auto& [clients, freed] = Clients();
  auto it = std::find_if(clients.begin(), clients.end(), [&](const auto& c) { return c.get() == client; });
  // A null or unknown pointer, or a client freed already, changes nothing.
  if (it == clients.end()) return;
  // Kept alive in the second list, so a client may be freed from its own handler while its Update
  // is still running.
  freed.push_back(std::move(*it));
  clients.erase(it);
}

// By index: a handler may create a client.
void GameClientFactoryImp::Update() {
  auto& clients = Clients().m_listClient;
  for (size_t i = 0; i < clients.size(); ++i) clients[i]->Update();
}

void GameClientFactoryImp::LateUpdate() {
  auto& clients = Clients().m_listClient;
  for (size_t i = 0; i < clients.size(); ++i) clients[i]->LateUpdate();
}
