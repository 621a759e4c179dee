#pragma once

// The rooms of the battle relay: who may join each room, which players are ready, the frames made so far and what
// each player has acknowledged. Pure state: the UDP server hands it datagrams and the time, and sends what it
// returns. Frames go on being made until the room is closed, whatever the battles on the clients do, because a
// battle's end waits on a battle timer that needs frames to run.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "BattleCore/kernel/relay/CSRelayPkg.h"
#include "BattleCore/kernel/relay/IBattleSocket.h"

namespace devserver {

// Room statuses as the relay protocol carries them.
enum class RelayRoomStatus : int32_t { WaitPlayers = 2, Running = 3, Finished = 6 };

struct RelayDatagram {
  BattleCore::BattleEndPoint to;
  std::vector<uint8_t> bytes;
  uint64_t roleId = 0;  // the player it goes to; 0 for an address that is not a room's player
};

// What a room has played so far: its players, and every frame made (frame n at n - 1).
struct RelayRoomRecord {
  std::vector<BattleCore::CSRelayRoomPlayerInfo> players;
  std::vector<BattleCore::CSRelaySyncOneFrameData> frames;
};

struct RelayRoomSetup {
  uint32_t roomId = 0;
  uint32_t roomSeq = 0;
  std::vector<uint64_t> roleIds;  // in room player id order
  int32_t frameRate = 30;
  bool slowMode = false;
};

class RelayRooms {
 public:
  static constexpr uint32_t kErrNoRoom = 20040018;  // no such room, or not a player of it
  static constexpr size_t kMaxDatagram = 1400;      // a broadcast stays below this
  static constexpr size_t kMaxFramesPerBroadcast = 10;
  static constexpr size_t kMaxPendingCmds = 8;

  void Open(const RelayRoomSetup& setup, double now);
  // Finishes a room: its players are told, and later requests are answered with the finished status.
  void Close(uint32_t roomId, std::vector<RelayDatagram>& out);
  bool IsOpen(uint32_t roomId) const;
  size_t OpenCount() const;
  uint32_t ServerFrame(uint32_t roomId) const;
  // The record of a room, open or finished; none for a room never opened.
  std::optional<RelayRoomRecord> Record(uint32_t roomId) const;

  void OnDatagram(const uint8_t* bytes, size_t length, const BattleCore::BattleEndPoint& from, double now,
                  std::vector<RelayDatagram>& out);
  // Makes the frames that are due and sends every ready player what it has not acknowledged yet.
  void Tick(double now, std::vector<RelayDatagram>& out);

 private:
  struct Player {
    uint64_t roleId = 0;
    uint8_t playId = 0;
    std::optional<BattleCore::BattleEndPoint> at;
    bool ready = false;
    uint32_t acked = 0;
    std::vector<BattleCore::BattleFrameCmd> pending;
  };
  struct Room {
    RelayRoomSetup setup;
    RelayRoomStatus status = RelayRoomStatus::WaitPlayers;
    std::vector<Player> players;
    std::vector<BattleCore::CSRelaySyncOneFrameData> frames;  // frame n at n - 1
    double nextFrameAt = 0;
  };

  Room* FindRoom(const BattleCore::CSRelayRoomInfo& info);
  static Player* FindSender(Room& room, uint8_t playId, const BattleCore::BattleEndPoint& from);
  static BattleCore::CSRelayRoomInfo InfoOf(const Room& room);
  static BattleCore::CSRelayRoomAllPlayerInfo PlayersOf(const Room& room);
  static bool Pack(const BattleCore::CSRelayPkg& pkg, std::vector<uint8_t>& bytes);
  static void Send(const BattleCore::CSRelayPkg& pkg, const BattleCore::BattleEndPoint& to, uint64_t roleId,
                   std::vector<RelayDatagram>& out);

  void OnLogin(const BattleCore::CSRelayLoginRoomReq& req, const BattleCore::BattleEndPoint& from,
               std::vector<RelayDatagram>& out);
  void OnReady(const BattleCore::CSRelayReadyBattleReq& req, const BattleCore::BattleEndPoint& from, double now,
               std::vector<RelayDatagram>& out);
  void OnSync(const BattleCore::CSRelaySyncFrameDataReq& req, const BattleCore::BattleEndPoint& from);
  static void MakeFrame(Room& room);
  static void Broadcast(const Room& room, const Player& player, std::vector<RelayDatagram>& out);

  std::map<uint32_t, Room> rooms_;
};

}  // namespace devserver
