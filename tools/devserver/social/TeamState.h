#pragma once

// The co-op team's state, which the team's requests and its co-op battle share: the teams of one server, the
// invitations that wait for their answers, and the members' helpers.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "GameProto/net/Level.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/modes/TeamModes.h"

namespace devserver::team {

inline constexpr int32_t kErrNoLevel = Refusal(ResDef::TextDefine::ID_TIPS_SRV_TEAM_NO_LEVEL);

// A number of this server process that no other process has: a team and its battle live in the process that formed
// them, and what a role spent on a team battle is kept with the process that started it.
uint64_t NewProcessNumber();

// An invitation that the server sent, a player's or a sample player's, as the server sent it: its accept forms the
// team of this level, whatever the accept says.
struct Invitation {
  uint32_t sent = 0;
  int32_t levelId = 0;
  int32_t levelDiffcult = 0;
  int32_t worldId = 0;  // the inviter's

  bool OpenAt(uint32_t now) const { return int64_t{now} - sent < int64_t{TeamInvitationSeconds()}; }
};

struct Team {
  int32_t levelId = 0;
  int32_t levelDiffcult = 0;
  std::vector<net::CSBattleTeamPlayerEntry> members;  // the player included
};

// The team of each role in one; the members of a team of players online share it.
class Teams {
 public:
  const uint64_t process = NewProcessNumber();

  Team* Of(uint64_t roleId) {
    auto found = teams_.find(roleId);
    return found == teams_.end() ? nullptr : found->second.get();
  }
  Team* Of(const GameConnection& connection) { return Of(connection.roleId); }
  Team& Form(uint64_t roleId) { return *(teams_[roleId] = std::make_shared<Team>()); }
  Team& Form(const GameConnection& connection) { return Form(connection.roleId); }
  void Join(uint64_t roleId, uint64_t memberOf) { teams_[roleId] = teams_.at(memberOf); }
  void Drop(uint64_t roleId) { teams_.erase(roleId); }
  void Disband(const GameConnection& connection) { teams_.erase(connection.roleId); }
  // The relay room of the co-op battle a role last entered, which its leaving the game leaves too; answers the room
  // it was in before, if any, which the new one replaces.
  std::optional<uint32_t> EnterRoom(uint64_t roleId, uint32_t roomId) {
    std::optional<uint32_t> before = TakeRoom(roleId);
    rooms_[roleId] = roomId;
    return before;
  }
  // The co-op battle of a room: the team that plays it and the members online here who are still in it.
  void BeginBattle(uint32_t roomId, uint64_t starter, const std::vector<uint64_t>& players) {
    battles_[roomId] = {.team = teams_.at(starter), .playing = {players.begin(), players.end()}};
  }
  // Whether a co-op battle of the team has a member online here still in it.
  bool InBattle(const Team& team) const {
    return std::ranges::any_of(battles_,
                               [&team](const auto& entry) { return entry.second.team.lock().get() == &team; });
  }
  // A member is done with the room's battle: its report is answered, or it left. Answers the members of the team
  // that the battle ends, once the last of them is done and the team is still the one that played it.
  std::vector<uint64_t> DoneWithBattle(uint32_t roomId, uint64_t roleId) {
    auto found = battles_.find(roomId);
    if (found == battles_.end()) return {};
    found->second.playing.erase(roleId);
    if (!found->second.playing.empty()) return {};
    const std::shared_ptr<Team> team = found->second.team.lock();
    battles_.erase(found);
    std::vector<uint64_t> ended;
    for (const auto& [id, held] : teams_) {
      if (team != nullptr && held == team) ended.push_back(id);
    }
    return ended;
  }
  // The invitations sent to players online here that are still unanswered, by (inviter, invited): a new one of the
  // same inviter replaces the last, and those that have run out go.
  void Invited(uint64_t inviter, uint64_t invited, const Invitation& invitation) {
    std::erase_if(invitations_, [now = invitation.sent](const auto& entry) { return !entry.second.OpenAt(now); });
    invitations_[{inviter, invited}] = invitation;
  }
  // Whether an invitation of the inviter to the invited player waits for its answer, run out or not.
  bool HoldsInvitation(uint64_t inviter, uint64_t invited) const { return invitations_.contains({inviter, invited}); }
  // The invitation answered, which is then gone, run out or not; none when none was sent or it was answered before.
  std::optional<Invitation> InvitationOf(uint64_t inviter, uint64_t invited) const {
    auto found = invitations_.find({inviter, invited});
    if (found == invitations_.end()) return std::nullopt;
    return found->second;
  }
  std::optional<Invitation> TakeInvitation(uint64_t inviter, uint64_t invited) {
    auto found = invitations_.find({inviter, invited});
    if (found == invitations_.end()) return std::nullopt;
    const Invitation invitation = found->second;
    invitations_.erase(found);
    return invitation;
  }
  // Whether the role is in the relay room of a co-op battle: it has not left it, by its choice or with its game.
  bool InRoom(uint64_t roleId) const { return rooms_.contains(roleId); }
  std::optional<uint32_t> TakeRoom(uint64_t roleId) {
    auto found = rooms_.find(roleId);
    if (found == rooms_.end()) return std::nullopt;
    const uint32_t roomId = found->second;
    rooms_.erase(found);
    return roomId;
  }

 private:
  std::map<uint64_t, std::shared_ptr<Team>> teams_;
  std::map<uint64_t, uint32_t> rooms_;
  struct Battle {
    std::weak_ptr<Team> team;
    std::set<uint64_t> playing;
  };
  std::map<uint32_t, Battle> battles_;
  std::map<std::pair<uint64_t, uint64_t>, Invitation> invitations_;
};

// The role of a member who plays here: the player's own, or that of a player online on another connection.
std::optional<StoredRole> RoleHere(const GameContext& context, uint64_t roleId);
// Whether the role may choose the team's level and start its battle.
bool ActsForTeam(const Team& team, uint64_t roleId);
std::vector<uint64_t> MemberIds(const Team& team);
// The first of the players who play here that has not reached the level on its own road, or none.
std::optional<StoredRole> FirstNotReached(const GameContext& context, const std::vector<uint64_t>& ids,
                                          uint32_t levelId);
// The refusal of a team on a stage that one of its players has not reached; it names the player.
net::ProtoResult StageNotReached(const StoredRole& player);
// The end of a team's co-op battle ends the team, once the last of its players online here is done with it.
void EndTeamOfBattle(GameService& service, Teams& teams, uint32_t roomId, uint64_t roleId);

// The co-op battle (TeamBattle.cpp).
void StartCoopLevel(GameService& service, const std::shared_ptr<Teams>& shared, Team& team, GameContext& context);
bool IsTeamLevel(uint32_t levelId);
void GiveBackLostTeamBattle(const Teams& teams, GameContext& context);

}  // namespace devserver::team
