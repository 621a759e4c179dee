#pragma once

// Reconnects by itself when the entered session is lost: a configured number of attempts, each given a little
// more than the message time-out, then the disconnect prompt, which offers another attempt or the logout.

#include <cstdint>
#include <string>

#include "GameBase/transport/HttpRequest.h"

namespace LumoGame {

class GameClient;

enum class ClientConnectWatcherStatus : int32_t {
  StatusInit = 0,
  StatusReconnectAuto = 1,
  StatusReconnectConfirm = 2,
  StatusWaitExit = 3,  // declared, never entered
};

class ClientConnectWatcher {
 public:
  explicit ClientConnectWatcher(GameClient& client);

  void Enable(bool value);
  bool IsEnabled() const { return m_enable; }
  void OnReConnect();
  void Update();

  ClientConnectWatcherStatus Status() const { return m_status; }
  int32_t ReconnectCount() const { return m_reconnetCnt; }
  int32_t DisconnectReason() const { return m_disconnectReason; }

  static void CheckClientVersion();
  // The version-check reply: true when it asks for a new program.
  static bool NeedsNewProgram(CSMsgResult result, const std::string& text);

 private:
  void SetStatus(ClientConnectWatcherStatus status);
  float MsgTimeout() const;
  void StartAttempt();
  void ShowDisconnectPrompt();
  static void OnCheckVersion(CSMsgResult result, const std::string& text);

  GameClient& m_client;
  ClientConnectWatcherStatus m_status = ClientConnectWatcherStatus::StatusInit;
  float m_statusTime = 0;
  int32_t m_reconnetCnt = 0;
  int32_t m_disconnectReason = 0;
  bool m_enable = false;
};

// The device identifier sent with account authentication, kept in a file under the device's shared storage
// so that it outlives a reinstall. This build has no such directory, so it stays empty, as the authentication
// service expects of such builds.
class GuidMgr {
 public:
  static GuidMgr& Instance();
  // A manager over another directory, for tests of the file.
  explicit GuidMgr(std::string sdCardDir);

  const std::string& ZavGameUUID() const { return m_uuid; }
  static std::string GetSDCardDir() { return {}; }
  bool CreateGuidFile();
  void UpdateGuidString();

 private:
  std::string m_sdCardDir;
  std::string m_uuid;
};

}  // namespace LumoGame
