/*
 * Decides whether a player may send a command that names a role, and strips refused commands from
 * recorded frames. MaySendCommand is the single test: the live relay asks it as commands arrive,
 * and DropForgedCommands asks it again with the frame number and leaves stored in the room's
 * record.
 */
#include "devserver/net/RelayCommandRule.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "devserver/net/RelayRooms.h"

namespace devserver {

namespace {

using BattleCore::BattleFrameCmd;
using BattleCore::FrameCmdType;

// The player a command names, when its type names one.
std::optional<uint64_t> NamedRole(const BattleFrameCmd& cmd) {
  if (cmd.Type != static_cast<uint8_t>(FrameCmdType::FRAME_CMD_TEAMMATE_FIN_LEVEL)) return std::nullopt;
  const auto* finished = cmd.Data.TeammateFinLevel();
  // A command of this type without its data counts as naming role 0 rather than nobody, so it
  // still has to pass the rule.
  return finished != nullptr ? finished->RoleID : 0;
}

}  // namespace

bool MaySendCommand(const BattleFrameCmd& cmd, uint64_t sender, uint32_t frameId, const RelayLeaves& leaves) {
  const std::optional<uint64_t> named = NamedRole(cmd);
  if (!named || *named == sender) return true;
  const auto left = leaves.find(*named);
  // A player who left after 10 frames has 10 stored, so a teammate's command about it may run in
  // frame 11 (10 < 11) but not in frame 10.
  return left != leaves.end() && left->second < frameId;
}

void LogForgedCommand(uint32_t roomId, uint64_t sender, const BattleFrameCmd& cmd) {
  std::cerr << "devserver: " << (roomId != 0 ? "relay room " + std::to_string(roomId) : std::string("a re-run"))
            << " dropped a forged command of type " << static_cast<int>(cmd.Type);
  if (sender == 0) {
    std::cerr << " from a seat of no player";
  } else {
    std::cerr << " from role " << sender;
  }
  if (const std::optional<uint64_t> named = NamedRole(cmd))
    std::cerr << ", naming role " << *named << " still in the battle";
  std::cerr << "\n";
}

void DropForgedCommands(BattleCore::CSRelaySyncOneFrameData& frame, const RelayRoomRecord& room) {
  for (BattleCore::CSRelayOnePlayerFrameCmd& seat : frame.PlayerFrameData) {
    // The seat carries only a play id, so the role comes from the room's player list; 0 stands for
    // a seat that matches no player, and every command in such a seat is dropped.
    const auto player = std::ranges::find(room.players, seat.PlayerID, &BattleCore::CSRelayRoomPlayerInfo::PlayId);
    const uint64_t sender = player != room.players.end() ? player->RoleID : 0;
    std::erase_if(seat.FrameCmd, [&](const BattleFrameCmd& cmd) {
      if (sender != 0 && MaySendCommand(cmd, sender, frame.FrameID, room.leaves)) return false;
      LogForgedCommand(0, sender, cmd);
      return true;
    });
  }
}

}  // namespace devserver
