#pragma once

// The rooms of the battle relay: who may join each room, which players are ready, the frames made so far and what
// each player has acknowledged. Pure state: the UDP server hands it datagrams and the time, and sends what it
// returns. Frames go on being made until the room is closed, whatever the battles on the clients do, because a
// battle's end waits on a battle timer that needs frames to run; the room closes, and its frames are freed, once
// every player has reported its battle's end. A room whose players have all left it, by that report or by leaving
// the game, is kept for a while for a client that comes back into its battle, making no frames meanwhile, and
// closed once that while has gone by with none of them back.
//
// Only the game server says who is in the game: a player whose role has no game connection left is out of the room
// until its role is in the game again, and whatever its client still sends (a late sync or ready of a crashed
// process, a join) is dropped unanswered, so that no datagram brings back a room that nobody plays.
//
// Each player of a room gets a key of its own, which the game server hands that player alone as its room
// sequence and which every datagram of the player carries. A datagram speaks for a player only with its key, and
// a join or a ready request with the key moves the player to the address it came from (a client whose address
// changed rejoins so); a sync request must come from the player's address as well.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "BattleCore/kernel/relay/CSRelayPkg.h"
#include "BattleCore/kernel/relay/IBattleSocket.h"
#include "devserver/net/RelayCommandRule.h"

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
  RelayLeaves leaves;  // the players that reported their battle's end
};

struct RelayRoomSetup {
  uint32_t roomId = 0;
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
  // How long a room that all its players have left waits for one of them to come back, in the server's seconds:
  // the client's own reconnects and the player's answer to its prompt of the lost connection fit in it.
  static constexpr int64_t kAbandonedSeconds = 60;

  // Opens a room; answers each player's key, in room player id order.
  std::vector<uint32_t> Open(const RelayRoomSetup& setup, double now);
  // Finishes a room: the players it knows the address of are told, and the room and its frames are gone.
  void Close(uint32_t roomId, std::vector<RelayDatagram>& out);
  // The rooms closed since the last call, however each closed: the game server ends what it held of their battles.
  std::vector<uint32_t> TakeClosed();
  // A player has reported the end of its battle: it is done with the room, which closes when its last player is.
  // `second` is the server's now, from which a room left by every player waits.
  void Finish(uint32_t roomId, uint64_t roleId, int64_t second, std::vector<RelayDatagram>& out);
  // A player's game connection has closed: it is gone from the room, and its datagrams are dropped, until its role
  // is in the game again.
  void Disconnect(uint32_t roomId, uint64_t roleId, int64_t second, std::vector<RelayDatagram>& out);
  // The role has left the game, its last game connection closed: it is gone from every room it plays in.
  void LeaveGame(uint64_t roleId, int64_t second, std::vector<RelayDatagram>& out);
  // The role is in the game again: its client may come back into each room it plays in. A room that waits goes on
  // waiting until that client speaks to it.
  void BackInGame(uint64_t roleId);
  // The role is in the game again and back in the room, which waits no more.
  void Return(uint32_t roomId, uint64_t roleId);
  // Closes the rooms that every player has left for `kAbandonedSeconds` by `second`.
  void CloseAbandoned(int64_t second, std::vector<RelayDatagram>& out);
  bool IsOpen(uint32_t roomId) const;
  size_t OpenCount() const;
  uint32_t ServerFrame(uint32_t roomId) const;
  // The record of an open room; none for a room never opened or closed.
  std::optional<RelayRoomRecord> Record(uint32_t roomId) const;

  void OnDatagram(const uint8_t* bytes, size_t length, const BattleCore::BattleEndPoint& from, double now,
                  std::vector<RelayDatagram>& out);
  // Makes the frames that are due and sends every ready player what it has not acknowledged yet.
  void Tick(double now, std::vector<RelayDatagram>& out);

 private:
  struct Player {
    uint64_t roleId = 0;
    uint8_t playId = 0;
    uint32_t key = 0;
    bool finished = false;  // reported its battle's end
    bool gone = false;      // its role has no game connection: what its client sends is dropped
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
    RelayLeaves leaves;
    double nextFrameAt = 0;
    std::optional<int64_t> leftSince;  // the second its last player still in it left
  };

  Room* FindRoom(uint32_t roomId);
  // The player of a room whose key the datagram carries and who is in the game, or none.
  static Player* FindByKey(Room& room, uint8_t playId, uint32_t key);
  static BattleCore::CSRelayRoomInfo InfoOf(const Room& room, const Player& player);
  static std::vector<uint32_t> NewKeys(size_t count);
  Player* FindPlayer(uint32_t roomId, uint64_t roleId);
  // Closes the room when every player has finished with it, and starts its wait when none is left in it.
  void Settle(uint32_t roomId, int64_t second, std::vector<RelayDatagram>& out);
  // The player is in the room again, which waits no more when the player plays on in it.
  static void Back(Room& room, Player& player);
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
  std::vector<uint32_t> closed_;
};

}  // namespace devserver
