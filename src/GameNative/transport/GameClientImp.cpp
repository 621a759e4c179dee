#include "GameNative/transport/GameClientImp.h"

#include <algorithm>

#include "GameNative/transport/ClientTcpSocket.h"
#include "GameNative/transport/ClientWebSocket.h"
#include "GameNative/transport/PersistentSingleton.h"

bool GameClientImp::Create(const NetClientConfig& config, bool webEdition) {
  std::unique_ptr<IClientSocket> socket;
  if (webEdition) {
    socket = std::make_unique<ClientWebSocket>();
  } else {
    // A frame of the whole send buffer must fit the send ring at once.
    socket = std::make_unique<ClientTcpSocket>(std::max(ClientTcpSocket::kRingSize, config.m_sendBuffSize + 1),
                                               ClientTcpSocket::kRingSize);
  }
  m_client = std::make_unique<NetClient>(this, std::move(socket), config);
  return true;
}

GameClientFactoryImp* GameClientFactoryImp::Instance() { return PersistentSingleton<GameClientFactoryImp>::Instance(); }

IGameClient* GameClientFactoryImp::CreateTcpClient(const NetClientConfig& config) {
  auto client = std::make_shared<GameClientImp>();
  client->Create(config, m_webEdition);
  m_listClient.push_back(std::move(client));
  return m_listClient.back().get();
}

void GameClientFactoryImp::FreeClient(IGameClient* client) {
  auto it = std::find_if(m_listClient.begin(), m_listClient.end(), [&](const auto& c) { return c.get() == client; });
  if (it == m_listClient.end()) return;
  m_freed.push_back(std::move(*it));
  m_listClient.erase(it);
}

// By index: a handler may create a client.
void GameClientFactoryImp::Update() {
  for (size_t i = 0; i < m_listClient.size(); ++i) m_listClient[i]->Update();
}

void GameClientFactoryImp::LateUpdate() {
  for (size_t i = 0; i < m_listClient.size(); ++i) m_listClient[i]->LateUpdate();
}
