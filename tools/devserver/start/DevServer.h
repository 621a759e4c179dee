#pragma once

// The development server as a whole: its services and the HTTP server that routes to them. Each service is one
// file and adds its own routes; later services (login, levels) join here the same way.

#include <chrono>
#include <cstdint>
#include <filesystem>

#include <memory>
#include <string>

#include "devserver/commerce/ChargeService.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/net/HttpServer.h"
#include "devserver/store/AccountStore.h"
#include "devserver/store/DataFolderLock.h"
#include "devserver/web/AnalyticsService.h"
#include "devserver/web/AuthService.h"
#include "devserver/web/ContentService.h"
#include "devserver/web/DirService.h"
#include "devserver/web/LoginTextService.h"
#include "devserver/web/PhoneService.h"
#include "devserver/web/PhotoService.h"
#include "devserver/web/SamplePictureService.h"
#include "devserver/web/VersionService.h"
#include "devserver/web/VoiceClipService.h"

namespace devserver {

struct DevServerOptions {
  std::filesystem::path publishFolder;
  std::uint16_t port = 0;  // 0 picks a free one
  VersionOptions version;
  std::filesystem::path dataFolder;         // where accounts and roles are kept; empty keeps them in memory
  std::string encKey = "LumoDevFrameKey!";  // the frame cipher key, as the client's platform configuration has it
  std::string veteranPassword = "veteran";
  // How long a change of the account store waits for another process's write to it to end before it fails.
  std::chrono::milliseconds storeBusyTimeout = AccountStore::kBusyTimeout;
  bool allowGm = false;  // answer developer command lines; off for a server that players reach
  // The built content that the served package was packed from, whose tables the battles are re-run on; empty: the
  // build's own.
  std::filesystem::path battleContent;
};

class DevServer {
 public:
  // Holds the data folder first (a folder that another server holds stops the start, with its address), then binds
  // the web port, then the game's: a kept game port that is the web port given is taken by the web side.
  explicit DevServer(const DevServerOptions& options, LogSink log = LogToStdout);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  HttpServer& Http() { return http_; }
  const AnalyticsService& Analytics() const { return analytics_; }
  GameService& Game() { return game_; }
  AccountStore& Accounts() { return accounts_; }
  DataFolderLock& Folder() { return folder_; }

 private:
  Router MakeRouter() const;

  DataFolderLock folder_;
  // Bound before the services and stopped before they end (its routes call them), though destroyed after them.
  HttpServer http_;
  KeptClock clock_;  // before the store and the game, which read the world's clock from their start
  ContentService content_;
  VersionService version_;
  AnalyticsService analytics_;
  AccountStore accounts_;
  GameService game_;
  AuthService auth_;
  DirService dir_;
  LoginTextService loginTexts_;
  PhotoService photos_;
  ChargeService charge_;
  PhoneService phone_;
  VoiceClipService voiceClips_;
  SamplePictureService samplePictures_;
};

}  // namespace devserver
