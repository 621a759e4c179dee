#pragma once

// One client's connection to the game service: what the handlers know of it (the logged-in account and role), how
// they send to it, and what a transport supplies (its opening, closing and writing). The service's own transports,
// TCP and WebSocket, are in GameConnection.cpp; tests bring connections of their own.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "GameProto/CSPkg.h"

namespace devserver {

class GameService;

// One client's connection: the frames it sends, opened and handed to the service, and the frames sent back.
class GameConnection : public std::enable_shared_from_this<GameConnection> {
 public:
  explicit GameConnection(GameService& service) : opened(NextOpened()), service_(service) {}
  virtual ~GameConnection() = default;
  virtual void Start() = 0;
  virtual void Close() = 0;
  // Sends the package; within a change being kept (`GameService::KeepWhole`), once the change has been kept.
  void Send(const net::CSPkg& pkg);
  // Sends the package at once, past a change being kept: for what tells of the connection itself, not of a change
  // (its logout before it closes).
  void SendAtOnce(const net::CSPkg& pkg);
  // Test hook: bytes of the caller's own, a damaged frame among them, written as they stand.
  void SendBytes(const std::vector<uint8_t>& bytes) {
    if (IsOpen()) WriteBytes(bytes);
  }
  GameService& Service() const { return service_; }

  // Where the connection comes among all the service has taken, first 1: of two connections that log one account in,
  // the later one keeps it.
  const uint64_t opened;
  uint32_t uin = 0;
  int32_t worldId = 1;
  uint64_t roleId = 0;
  // The count of daily resets (`DailyResetsBefore`) when the role's state was last pushed whole.
  uint32_t dailyResets = 0;
  // The fighting value the role's base data last carried to this client; 0 before the role login.
  uint32_t shownFight = 0;

 protected:
  virtual bool IsOpen() const = 0;
  virtual void WriteBytes(const std::vector<uint8_t>& frame) = 0;
  void OnBytes(const uint8_t* data, size_t n);

  GameService& service_;

 private:
  friend class GameService;
  static uint64_t NextOpened();

  // While the store writes the change of the connection's last request, what comes for it after waits here.
  bool storeWriting_ = false;
  std::deque<std::function<void()>> afterWrite_;

  std::vector<uint8_t> buffer_;
  int16_t seq_ = 0;
};

}  // namespace devserver
