#pragma once

// The battle relay on loopback: one UDP socket for every room, a timer that makes frames at each room's rate, and
// a link hook through which tests lose, hold back and reorder the datagrams the relay sends. Started, it serves on
// a thread of its own by the steady clock; a test that steps time itself gives its clock and calls Poll instead,
// so that every frame is made at the same point of its run however busy the machine is. How long a room left by
// all its players waits for them goes by the server's clock, which tests hold and step.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "devserver/net/RelayRooms.h"

namespace devserver {

// What the link does with one datagram on its way to a client.
enum class RelayLinkAction { Send, Drop, HoldBack };

class RelayServer {
 public:
  // Decides the fate of each outgoing datagram; a held-back one goes out after the next one that is sent.
  using LinkHook = std::function<RelayLinkAction(const RelayDatagram&)>;

  // Seconds since some fixed start.
  using Clock = std::function<double()>;

  // Told of each room that has closed, whatever closed it (its players all done, or its wait for them over), at the
  // relay's next tick, on its thread (or a polling test's) and outside its lock.
  using RoomClosed = std::function<void(uint32_t roomId)>;

  // Binds 127.0.0.1 at once; `port` 0 picks a free one. Throws when the port cannot be bound. Without a clock the
  // rooms run on the steady clock since construction.
  explicit RelayServer(uint16_t port = 0, Clock clock = {});
  ~RelayServer();
  RelayServer(const RelayServer&) = delete;
  RelayServer& operator=(const RelayServer&) = delete;

  uint16_t Port() const { return port_; }
  void Start();  // serves on a thread of its own until Stop or destruction
  void Stop();
  // For a relay that was not started: takes in what has arrived, then makes the frames that are due by the clock
  // and sends them, all on the caller's thread.
  void Poll();

  // Answers each player's key, which the game server hands that player as its room sequence.
  std::vector<uint32_t> OpenRoom(const RelayRoomSetup& setup);
  void CloseRoom(uint32_t roomId);
  // A player has reported its battle's end; the room closes once none of its players is left.
  void FinishRoom(uint32_t roomId, uint64_t roleId);
  // A player's game connection has closed; a room that none of its players is left in closes after its wait.
  void DisconnectFromRoom(uint32_t roomId, uint64_t roleId);
  // A player's role is in the game again: it is back in the room.
  void ReturnToRoom(uint32_t roomId, uint64_t roleId);
  // The game server's word on who is in the game: a role whose last game connection closed is gone from every room
  // it plays in, and nothing its client sends there counts until the role is in the game again.
  void RoleLeftGame(uint64_t roleId);
  void RoleInGame(uint64_t roleId);
  bool IsRoomOpen(uint32_t roomId);
  size_t OpenRoomCount();
  uint32_t ServerFrame(uint32_t roomId);
  std::optional<RelayRoomRecord> RoomRecord(uint32_t roomId);
  void SetLinkHook(LinkHook hook);
  void OnRoomClosed(RoomClosed hook);

 private:
  double Now() const;
  void Receive();
  void ScheduleTick();
  void Tick();
  void SendAll(std::vector<RelayDatagram>& out);
  void SendOne(const RelayDatagram& datagram);
  // Tells the hook of the rooms closed meanwhile; called without the lock.
  void TellClosed();

  // The loop, the socket, the frame timer and the last sender, kept out of this header (which every handler
  // includes through the game service's) with the network library's.
  struct Io;
  std::unique_ptr<Io> io_;
  uint16_t port_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  Clock clock_;
  std::array<uint8_t, 65536> inbox_{};

  std::mutex mutex_;  // guards what follows: tests open rooms and set the hook from their own thread
  RelayRooms rooms_;
  LinkHook hook_;
  RoomClosed roomClosed_;
  std::vector<RelayDatagram> heldBack_;

  std::thread thread_;
};

}  // namespace devserver
