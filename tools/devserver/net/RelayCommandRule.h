#pragma once

// What a member of a relay room may send. The relay puts a member's commands into the member's own seat, so they act
// on its own hero; of every command type, only the teammate-finished one names a player (by role id), and its run
// ends that player's hero. A member may send it about itself, or about a teammate who had left the battle before
// the frame it runs in: the server tells the members who stay that one gave the battle up, and their clients take
// his hero out so. Sent about a teammate who plays on, it would end a hero that its own player still moves. The relay
// takes in only what the rule allows, and the re-run of a room's frames applies it again.

#include <cstdint>
#include <map>

#include "BattleCore/kernel/relay/CSRelayPkg.h"

namespace devserver {

struct RelayRoomRecord;

// The frames each player that left the room had been given when it left, by role id.
using RelayLeaves = std::map<uint64_t, uint32_t>;

// Whether the member of role `sender` may send `cmd` into the room's frame `frameId`.
bool MaySendCommand(const BattleCore::BattleFrameCmd& cmd, uint64_t sender, uint32_t frameId,
                    const RelayLeaves& leaves);

// Logs a command that the rule refused, naming the room (0 for a re-run), the sender and what it named.
void LogForgedCommand(uint32_t roomId, uint64_t sender, const BattleCore::BattleFrameCmd& cmd);

// Drops from one of the room's frames every command that its sender may not send, and every command of a seat that
// is none of the room's players, logging each.
void DropForgedCommands(BattleCore::CSRelaySyncOneFrameData& frame, const RelayRoomRecord& room);

}  // namespace devserver
