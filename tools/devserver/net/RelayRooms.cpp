/*
 * Runs relay rooms in which players' commands are gathered into numbered frames and sent back to
 * everyone. OnDatagram routes logins, ready requests and syncs; OnSync queues commands, and Tick
 * turns the queues into frames and broadcasts what each player has not acknowledged. Nothing is
 * sent here: outgoing datagrams are appended to `out` for the caller. Players' finished and gone
 * flags decide through Settle and CloseAbandoned when a room ends. No method takes a lock, so
 * calls on one object must not overlap.
 */
#include "devserver/net/RelayRooms.h"

#include <algorithm>
#include <random>
#include <utility>

#include "BattleCore/kernel/FProtoUtil.h"

namespace devserver {

using BattleCore::BattleEndPoint;
using BattleCore::CSRelayPkg;
using BattleCore::RelayCmd;

namespace {

// Callers dereference the matching body accessor without a null check, so the command given here
// must agree with the body they fill.
CSRelayPkg Make(RelayCmd cmd) { return BattleCore::FProtoUtil::CreateRelayPkg(static_cast<uint8_t>(cmd)); }

}  // namespace

// Keys that nobody can guess from a room's id or from another player's key, distinct within the room and never 0.
std::vector<uint32_t> RelayRooms::NewKeys(size_t count) {
  thread_local std::mt19937 generator{std::random_device{}()};
  std::vector<uint32_t> keys;
  while (keys.size() < count) {
    const uint32_t key = static_cast<uint32_t>(generator());
    if (key != 0 && std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

// Returns the keys in the order of setup.roleIds. An open room with the same id is replaced
// without notice to its players.
std::vector<uint32_t> RelayRooms::Open(const RelayRoomSetup& setup, double now) {
  Room room;
  room.setup = setup;
  // Tick divides by the frame rate, so it is kept at 1 or more.
  room.setup.frameRate = std::max(1, setup.frameRate);
  room.nextFrameAt = now;
  std::vector<uint32_t> keys = NewKeys(setup.roleIds.size());
  for (size_t i = 0; i < setup.roleIds.size(); ++i) {
    Player& player = room.players.emplace_back();
    player.roleId = setup.roleIds[i];
    // The play id is the player's index in the list; FindByKey relies on this, so players must not
    // be reordered or removed while the room is open.
    player.playId = static_cast<uint8_t>(i);
    player.key = keys[i];
  }
  rooms_[setup.roomId] = std::move(room);
  return keys;
}

// Tells each player with a known address that the room is finished, then erases it and queues its
// id for TakeClosed. Pointers and references into the room are dead afterwards.
void RelayRooms::Close(uint32_t roomId, std::vector<RelayDatagram>& out) {
  auto found = rooms_.find(roomId);
  if (found == rooms_.end()) return;
  const Room& room = found->second;
  CSRelayPkg pkg = Make(RelayCmd::RelayNotifyNeedReReady);
  auto& notify = *pkg.Body.RelayNotifyNeedReReady();
  notify.Status = static_cast<int32_t>(RelayRoomStatus::Finished);
  notify.AllPlayerInfo = PlayersOf(room);
  for (const Player& player : room.players) {
    if (!player.at) continue;
    // The one package is reused for all players, but the room info carries the receiver's own key
    // and must be set afresh for each.
    notify.RoomInfo = InfoOf(room, player);
    Send(pkg, *player.at, player.roleId, out);
  }
  rooms_.erase(found);
  closed_.push_back(roomId);
}

// Empties the list as it returns it, so each closing is reported once.
std::vector<uint32_t> RelayRooms::TakeClosed() { return std::exchange(closed_, {}); }

RelayRooms::Player* RelayRooms::FindPlayer(uint32_t roomId, uint64_t roleId) {
  Room* room = FindRoom(roomId);
  if (!room) return nullptr;
  auto player = std::ranges::find(room->players, roleId, &Player::roleId);
  return player == room->players.end() ? nullptr : &*player;
}

void RelayRooms::Finish(uint32_t roomId, uint64_t roleId, int64_t second, std::vector<RelayDatagram>& out) {
  if (Player* player = FindPlayer(roomId, roleId)) {
    player->finished = true;
    Room& room = *FindRoom(roomId);
    // The first leave stands: try_emplace keeps the earlier count if Finish comes again. With 40
    // frames made, 40 is stored, and teammates may name this role from frame 41 on.
    room.leaves.try_emplace(roleId, static_cast<uint32_t>(room.frames.size()));
  }
  // Settle may close the room, so neither the player nor the room may be touched after it.
  Settle(roomId, second, out);
}

void RelayRooms::Disconnect(uint32_t roomId, uint64_t roleId, int64_t second, std::vector<RelayDatagram>& out) {
  if (Player* player = FindPlayer(roomId, roleId)) player->gone = true;
  Settle(roomId, second, out);
}

void RelayRooms::LeaveGame(uint64_t roleId, int64_t second, std::vector<RelayDatagram>& out) {
  std::vector<uint32_t> left;
  for (auto& [id, room] : rooms_) {
    for (Player& player : room.players) {
      if (player.roleId != roleId) continue;
      player.gone = true;
      left.push_back(id);
    }
  }
  // Settling waits until the walk is over, because it can erase a room from the map being walked.
  for (uint32_t id : left) Settle(id, second, out);
}

// Clears only the gone flag, which lets the player's datagrams be accepted again. A paused room
// stays paused, and its abandonment clock runs on, until Back is reached through Return or one of
// those datagrams.
void RelayRooms::BackInGame(uint64_t roleId) {
  for (auto& [id, room] : rooms_) {
    for (Player& player : room.players) {
      if (player.roleId == roleId) player.gone = false;
    }
  }
}

void RelayRooms::Return(uint32_t roomId, uint64_t roleId) {
  Room* room = FindRoom(roomId);
  Player* player = room ? FindPlayer(roomId, roleId) : nullptr;
  if (player) Back(*room, *player);
}

void RelayRooms::Back(Room& room, Player& player) {
  player.gone = false;
  // A finished player who comes back does not wake a room that waits for the others.
  if (!player.finished) room.leftSince.reset();
}

// Closes the room once all have finished. If everyone has finished or gone, but not all finished,
// it starts the abandonment clock instead, which also pauses the room's frames in Tick.
void RelayRooms::Settle(uint32_t roomId, int64_t second, std::vector<RelayDatagram>& out) {
  Room* room = FindRoom(roomId);
  if (!room) return;
  if (std::ranges::all_of(room->players, &Player::finished)) return Close(roomId, out);
  if (std::ranges::all_of(room->players, [](const Player& p) { return p.finished || p.gone; })) {
    // A later call must not restart a clock already running, or repeated disconnects would put off
    // the closing.
    if (!room->leftSince) room->leftSince = second;
  }
}

void RelayRooms::CloseAbandoned(int64_t second, std::vector<RelayDatagram>& out) {
  // Ids are gathered first, since Close erases from the map.
  std::vector<uint32_t> abandoned;
  for (const auto& [id, room] : rooms_) {
    if (room.leftSince && second - *room.leftSince >= kAbandonedSeconds) abandoned.push_back(id);
  }
  for (uint32_t id : abandoned) Close(id, out);
}

bool RelayRooms::IsOpen(uint32_t roomId) const { return rooms_.contains(roomId); }

size_t RelayRooms::OpenCount() const { return rooms_.size(); }

// Gives 0 for an unknown room as well as for one that has made no frame yet.
uint32_t RelayRooms::ServerFrame(uint32_t roomId) const {
  auto found = rooms_.find(roomId);
  return found == rooms_.end() ? 0 : static_cast<uint32_t>(found->second.frames.size());
}

// The record holds copies, so it stays valid after the room closes.
std::optional<RelayRoomRecord> RelayRooms::Record(uint32_t roomId) const {
  auto found = rooms_.find(roomId);
  if (found == rooms_.end()) return std::nullopt;
  const Room& room = found->second;
  return RelayRoomRecord{.players = PlayersOf(room).PlayerInfo, .frames = room.frames, .leaves = room.leaves};
}

void RelayRooms::OnDatagram(const uint8_t* bytes, size_t length, const BattleEndPoint& from, double now,
                            std::vector<RelayDatagram>& out) {
  CSRelayPkg pkg;
  PbReadBuf reader(bytes, static_cast<int32_t>(length));
  // A datagram that does not unpack, or that holds none of the three requests below, is dropped
  // without an answer.
  if (pkg.unpack(reader) != 0) return;
  if (const auto* login = pkg.Body.RelayLoginRoomReq()) return OnLogin(*login, from, out);
  if (const auto* ready = pkg.Body.ReadyBattleReq()) return OnReady(*ready, from, now, out);
  if (const auto* sync = pkg.Body.RelaySyncFrameDataReq()) return OnSync(*sync, from);
}

RelayRooms::Room* RelayRooms::FindRoom(uint32_t roomId) {
  auto found = rooms_.find(roomId);
  return found == rooms_.end() ? nullptr : &found->second;
}

// The play id picks the seat and the key must match it. A gone player is refused too, so its ready
// and sync requests are ignored until its flag is cleared.
RelayRooms::Player* RelayRooms::FindByKey(Room& room, uint8_t playId, uint32_t key) {
  if (playId >= room.players.size()) return nullptr;
  Player& player = room.players[playId];
  return player.key == key && !player.gone ? &player : nullptr;
}

void RelayRooms::OnLogin(const BattleCore::CSRelayLoginRoomReq& req, const BattleEndPoint& from,
                         std::vector<RelayDatagram>& out) {
  CSRelayPkg pkg = Make(RelayCmd::RelayLoginRoomRes);
  auto& res = *pkg.Body.RelayLoginRoomRes();
  res.RoomInfo = req.RoomInfo;
  Room* room = FindRoom(req.RoomInfo.RoomID);
  Player* player = nullptr;
  if (room) {
    auto found = std::ranges::find(room->players, req.RoleID, &Player::roleId);
    if (found != room->players.end() && found->key == req.RoomInfo.RoomSeq) player = &*found;
  }
  // A player out of the game gets no answer: its client, if it still runs, joins again once its role is back.
  if (player && player->gone) return;
  if (!player) {
    // An unknown room, a role not in it and a wrong key all get this same answer.
    res.Ret = kErrNoRoom;
    return Send(pkg, from, 0, out);
  }
  // The player's own key: a join from a new address is the player's rejoin, and moves it there.
  player->at = from;
  Back(*room, *player);
  res.AllPlayerInfo = PlayersOf(*room);
  res.SlowMode = room->setup.slowMode ? 1 : 0;
  Send(pkg, from, player->roleId, out);
}

void RelayRooms::OnReady(const BattleCore::CSRelayReadyBattleReq& req, const BattleEndPoint& from, double now,
                         std::vector<RelayDatagram>& out) {
  Room* room = FindRoom(req.RoomInfo.RoomID);
  Player* player = room ? FindByKey(*room, req.RoomPlayerID, req.RoomInfo.RoomSeq) : nullptr;
  if (!player) return;
  // A ready request with the player's key is its rejoin after a silence, from wherever its client now is.
  player->at = from;
  Back(*room, *player);
  const auto serverFrame = static_cast<uint32_t>(room->frames.size());
  player->ready = true;
  // Set outright, not raised, so a client that starts over can go back: with 300 frames made and a
  // ClientFrameId of 0, broadcasts begin again at frame 1. The cap keeps a client from
  // acknowledging frames that do not exist yet.
  player->acked = std::min(req.ClientFrameId, serverFrame);
  const bool allReady = std::ranges::all_of(room->players, &Player::ready);
  // Only the first time that all are ready starts the room. A later ready request is a rejoin and
  // leaves the frame clock alone.
  if (room->status == RelayRoomStatus::WaitPlayers && allReady) {
    room->status = RelayRoomStatus::Running;
    room->nextFrameAt = now;
  }
  CSRelayPkg pkg = Make(RelayCmd::ReadyBattleRes);
  auto& res = *pkg.Body.ReadyBattleRes();
  res.RoomInfo = InfoOf(*room, *player);
  res.Status = static_cast<int32_t>(room->status);
  res.ClientFrameId = player->acked;
  res.ServerFrameId = serverFrame;
  res.AllPlayerInfo = PlayersOf(*room);
  Send(pkg, from, player->roleId, out);
}

void RelayRooms::OnSync(const BattleCore::CSRelaySyncFrameDataReq& req, const BattleEndPoint& from) {
  Room* room = FindRoom(req.RoomInfo.RoomID);
  Player* player = room ? FindByKey(*room, req.RoomPlayerID, req.RoomInfo.RoomSeq) : nullptr;
  // Commands come from the address the player joined or readied from.
  if (!player || player->at != from || room->status != RelayRoomStatus::Running) return;
  Back(*room, *player);
  const auto serverFrame = static_cast<uint32_t>(room->frames.size());
  // Datagrams can arrive late or out of order, so a sync never lowers the acknowledgement: after
  // 12, an old one with 9 leaves it at 12.
  player->acked = std::max(player->acked, std::min(req.RevClientFrameID, serverFrame));
  for (const BattleCore::BattleFrameCmd& cmd : req.FrameData.FrameCmd) {
    // What is queued now goes into the next frame made, so the rule is asked about serverFrame +
    // 1.
    if (!MaySendCommand(cmd, player->roleId, serverFrame + 1, room->leaves)) {
      LogForgedCommand(room->setup.roomId, player->roleId, cmd);
    } else if (player->pending.size() < kMaxPendingCmds) {
      player->pending.push_back(cmd);
    }
  }
}

void RelayRooms::Tick(double now, std::vector<RelayDatagram>& out) {
  for (auto& [id, room] : rooms_) {
    if (room.status != RelayRoomStatus::Running) continue;
    // A room that waits for its players makes no frames meanwhile: nobody takes them, and a player who comes back
    // goes on from where it left.
    if (room.leftSince) {
      // Moving the due time along with the clock keeps the pause from being made up in a burst of
      // frames on return.
      room.nextFrameAt = now;
      continue;
    }
    const double step = 1.0 / room.setup.frameRate;
    bool made = false;
    // A late tick catches up: at 20 frames a second the step is 0.05, so a tick 0.12 seconds past
    // the due time makes three frames and leaves the next due 0.03 seconds later. Queued commands
    // all go into the first of them. One broadcast then covers the lot.
    while (now >= room.nextFrameAt) {
      MakeFrame(room);
      room.nextFrameAt += step;
      made = true;
    }
    if (!made) continue;
    for (const Player& player : room.players) {
      if (player.ready && player.at) Broadcast(room, player, out);
    }
  }
}

void RelayRooms::MakeFrame(Room& room) {
  BattleCore::CSRelaySyncOneFrameData frame;
  // Frame ids start at 1, so frame `id` sits at index id - 1.
  frame.FrameID = static_cast<uint32_t>(room.frames.size() + 1);
  for (Player& player : room.players) {
    BattleCore::CSRelayOnePlayerFrameCmd cmds;
    cmds.PlayerID = player.playId;
    cmds.FrameCmd = std::move(player.pending);
    // A moved-from vector has no promised contents, so it is cleared before it is used again.
    player.pending.clear();
    // Every player gets an entry in every frame, even with no commands.
    frame.PlayerFrameData.push_back(std::move(cmds));
  }
  room.frames.push_back(std::move(frame));
}

// The frames after the player's acknowledgement, as many as fit: a lost broadcast is repeated by the next one.
void RelayRooms::Broadcast(const Room& room, const Player& player, std::vector<RelayDatagram>& out) {
  const auto serverFrame = static_cast<uint32_t>(room.frames.size());
  if (player.acked >= serverFrame) return;
  CSRelayPkg pkg = Make(RelayCmd::RelayBroadcastFrameData);
  auto& data = *pkg.Body.RelayBroadcastFrameData();
  data.RoomInfo = InfoOf(room, player);
  data.SvrFrameId = serverFrame;
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> fitting;
  // Packs the whole package again after each added frame and keeps the last bytes that fit. With
  // 10 acknowledged and 13 made, frames 11 to 13 are tried; if 13 makes it too large, 11 and 12 go
  // out. The acknowledgement does not move here, only when the client reports back.
  for (uint32_t id = player.acked + 1; id <= serverFrame && data.FrameList.size() < kMaxFramesPerBroadcast; ++id) {
    data.FrameList.push_back(room.frames[id - 1]);
    if (!Pack(pkg, bytes) || bytes.size() > kMaxDatagram) break;
    fitting = bytes;
  }
  if (!fitting.empty()) out.push_back({*player.at, std::move(fitting), player.roleId});
}

BattleCore::CSRelayRoomInfo RelayRooms::InfoOf(const Room& room, const Player& player) {
  return {.RoomID = room.setup.roomId, .RoomSeq = player.key};
}

BattleCore::CSRelayRoomAllPlayerInfo RelayRooms::PlayersOf(const Room& room) {
  BattleCore::CSRelayRoomAllPlayerInfo all;
  for (const Player& player : room.players) {
    all.PlayerInfo.push_back(
        {.RoleID = player.roleId, .PlayId = player.playId, .Status = static_cast<uint8_t>(player.ready ? 1 : 0)});
  }
  return all;
}

// Packs into a fixed 4096-byte buffer and then trims it to the bytes used. On false the contents
// of `bytes` are not to be used, which is why Broadcast keeps its last good copy apart.
bool RelayRooms::Pack(const CSRelayPkg& pkg, std::vector<uint8_t>& bytes) {
  bytes.assign(4096, 0);
  PbWriteBuf writer(bytes.data(), static_cast<int32_t>(bytes.size()));
  if (pkg.pack(writer) != 0) return false;
  bytes.resize(static_cast<size_t>(writer.getUsedSize()));
  return true;
}

void RelayRooms::Send(const CSRelayPkg& pkg, const BattleEndPoint& to, uint64_t roleId,
                      std::vector<RelayDatagram>& out) {
  std::vector<uint8_t> bytes;
  // A package that cannot be packed is dropped silently; the caller is not told.
  if (Pack(pkg, bytes)) out.push_back({to, std::move(bytes), roleId});
}

}  // namespace devserver
