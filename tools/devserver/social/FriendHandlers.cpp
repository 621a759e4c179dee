// Friends among the other roles of the world and the sample players (role ids from 900001, as on the ranking
// boards): the lists, search by name or id, recommendations, applications, the black list, the daily stamina gifts
// and the players offered for a team. Each request is checked against the client's friend table and the role's
// lists; refusals are text ids, and a change pushes the lists it touched. A sample player accepts an application at
// once; another role finds it in its applications, pushed at once when it is online and asked for at its next
// login otherwise, and what it accepts, gives or ends reaches the first role the same way.

#include <algorithm>
#include <ctime>
#include <map>
#include <memory>
#include <optional>

#include "GameProto/net/Account.h"
#include "GameProto/net/Friend.h"
#include "GameProto/res/Friend.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/store/SampleData.h"

namespace devserver {

namespace {

constexpr uint64_t kFirstSampleId = 900001;
constexpr uint32_t kSecondsPerDay = 86400;

// The refusals, as texts of the friend feature (block 2020 from serial 80).
enum : int32_t {
  kUnknownPlayer = 20200080,
  kSelf = 20200081,
  kAlready = 20200082,
  kNotFriend = 20200083,
  kListFull = 20200084,
  kBlackFull = 20200085,
  kBlocked = 20200086,
  kSendLimit = 20200087,
  kGetLimit = 20200088,
  kNoGift = 20200089,
  kNoApply = 20200090,
  kTheirListFull = 20200091,
};

const ResDef::FriendConfig& Config() {
  static const ResDef::FriendConfig kNone{};
  const auto& rows = ClientTable<ResDef::FriendConfig>();
  return rows.empty() ? kNone : rows.front();
}

std::optional<size_t> SampleIndex(uint64_t roleId) {
  const size_t count = Samples().rankPlayers.size();
  if (roleId < kFirstSampleId || roleId >= kFirstSampleId + count) return std::nullopt;
  return static_cast<size_t>(roleId - kFirstSampleId);
}

// The sample players a team's invitation lists offer among the players online: every other one. No other list shows
// a sample player online: it is nobody at a client.
bool OfferedForTeams(size_t index) { return index % 2 == 0; }

// A sample player as the lists show it: named as a sample, and away, the players logging out an hour apart.
net::CSRoleBaseShowData ShowData(size_t index, int32_t worldId) {
  const RankPlayer& player = Samples().rankPlayers[index];
  const auto now = Now();
  return {.RoleID = kFirstSampleId + index,
          .WorldID = static_cast<uint16_t>(worldId),
          .RoleName = SampleFeedName(player),
          .Level = player.level,
          .FightVal = player.fight,
          .MenPaiID = player.menPai,
          .BodyType = static_cast<uint8_t>(player.bodyType),
          .Stma = 100,
          .LastLogoutTime = now - static_cast<uint32_t>(index + 1) * 3600};
}

bool Has(const std::vector<uint64_t>& list, uint64_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool Remove(std::vector<uint64_t>& list, uint64_t id) { return std::erase(list, id) > 0; }

// The day's counts start again on a later day.
void Roll(StoredFriends& f) {
  if (!MoveToLaterDay(f.day, static_cast<uint32_t>(Now() / kSecondsPerDay))) return;
  f.sentTo.clear();
  f.sentToday = 0;
  f.gotToday = 0;
}

uint32_t CountOf(const std::map<uint64_t, uint32_t>& counts, uint64_t id) {
  auto found = counts.find(id);
  return found == counts.end() ? 0 : found->second;
}

int32_t World(const GameContext& context) { return context.connection.worldId; }

// How a player the lists name shows, and whether it is online: a sample player, or another role of the world.
struct Contact {
  net::CSRoleBaseShowData show;
  bool online = false;
};

Contact ContactOf(const StoredRole& role, bool online) {
  Contact contact{.show = RoleShowData(role), .online = online};
  if (!online) contact.show.LastLogoutTime = role.lastLogout;
  return contact;
}

std::optional<Contact> ContactOf(const GameContext& c, uint64_t id) {
  if (auto index = SampleIndex(id)) return Contact{.show = ShowData(*index, World(c)), .online = false};
  if (auto other = OtherWorldRole(c, id)) return ContactOf(other->role, LiveRole(c, id) != nullptr);
  return std::nullopt;
}

// Whether a role online is in a battle now, which a team's invitation waits for.
uint8_t InBattle(const GameContext& c, uint64_t id, bool online) {
  return online && RunningBattleOf(c.accounts, id) ? 1 : 0;
}

net::CSOneFriendData OneFriend(const GameContext& c, const StoredRole& role, uint64_t id, const Contact& contact) {
  return {.RoleBaseData = contact.show,
          .IsOnline = static_cast<uint8_t>(contact.online ? 1 : 0),
          .IsBattle = InBattle(c, id, contact.online),
          .SendCnt = static_cast<uint16_t>(CountOf(role.friends.sentTo, id))};
}

std::vector<net::CSOneFriendData> Listed(const GameContext& c, const StoredRole& role,
                                         const std::vector<uint64_t>& ids) {
  std::vector<net::CSOneFriendData> list;
  for (uint64_t id : ids) {
    if (auto contact = ContactOf(c, id)) list.push_back(OneFriend(c, role, id, *contact));
  }
  return list;
}

// The friends that may be invited into a team, as the role's invitation list asks for them.
net::CSFriendInviteDataRes InviteData(const GameContext& c, const StoredRole& role) {
  net::CSFriendInviteDataRes res;
  for (uint64_t id : role.friends.friends) {
    if (auto contact = ContactOf(c, id)) res.InviteData.push_back(OneFriend(c, role, id, *contact));
  }
  return res;
}

std::optional<StoredRole> Role(GameContext& context) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (role) Roll(role->friends);
  return role;
}

void PushFriends(GameContext& c, const StoredRole& role) {
  auto list = Listed(c, role, role.friends.friends);
  c.Push(net::CSFriendDataRes{.IsAll = 1,
                              .SendTotalCnt = static_cast<uint16_t>(role.friends.sentToday),
                              .GetTiLiVal = static_cast<uint16_t>(role.friends.gotToday),
                              .FriendData = std::move(list)});
}

void PushStamina(GameContext& c, const StoredRole& role) {
  net::CSFriendTiLiListRes res{.IsAll = 1};
  for (const auto& [id, count] : role.friends.waiting) {
    auto contact = count == 0 ? std::nullopt : ContactOf(c, id);
    if (!contact) continue;
    res.FriendList.push_back({.RoleBaseData = contact->show,
                              .IsOnline = static_cast<uint8_t>(contact->online ? 1 : 0),
                              .RecvCnt = static_cast<uint16_t>(count)});
  }
  c.Push(std::move(res));
}

void PushApplications(GameContext& c, const StoredRole& role) {
  auto list = Listed(c, role, role.friends.applications);
  c.Push(net::CSFriendApplyListRes{.IsAll = 1, .ApplyList = std::move(list)});
}

void PushBlackList(GameContext& c, const StoredRole& role) {
  auto list = Listed(c, role, role.friends.blackList);
  c.Push(net::CSQueryBlackListDataRes{.BlackList = std::move(list)});
}

// Who a request may name as a new friend or a blocked player: a sample player or another role of the world.
int32_t CheckOther(const GameContext& c, const StoredRole& role, uint64_t id) {
  if (id == role.roleId) return kSelf;
  if (!SampleIndex(id) && !OtherWorldRole(c, id)) return kUnknownPlayer;
  return 0;
}

bool IsSample(uint64_t id) { return SampleIndex(id).has_value(); }

// Enters `id` in the role's friends: refused when it is there already, blocked or the list is full.
int32_t Befriend(StoredRole& role, uint64_t id) {
  if (Has(role.friends.friends, id)) return kAlready;
  if (Has(role.friends.blackList, id)) return kBlocked;
  if (role.friends.friends.size() >= Config().FriendCntLimit) return kListFull;
  role.friends.friends.push_back(id);
  Remove(role.friends.applications, id);
  return 0;
}

// What refuses the other side of a new friendship: nothing for a sample player; for another role, its list being
// full. An application is made while there is room, but the list may have filled by the time it is accepted.
int32_t OtherSideRefusal(const GameContext& c, uint64_t id) {
  if (IsSample(id)) return 0;
  std::optional<WorldRole> other = OtherWorldRole(c, id);
  if (!other) return kUnknownPlayer;
  return other->role.friends.friends.size() < Config().FriendCntLimit ? 0 : kTheirListFull;
}

// An application to a sample player makes friends at once; one to another role waits in its applications (an
// application to a role that has applied to the player accepts it), and is made only while the player's list has
// room. `accepted` says which it was.
int32_t Apply(const GameContext& c, StoredRole& role, uint64_t id, bool& accepted) {
  if (int32_t refused = CheckOther(c, role, id)) return refused;
  accepted = IsSample(id) || Has(role.friends.applications, id);
  if (accepted) {
    if (int32_t refused = Befriend(role, id)) return refused;
    return OtherSideRefusal(c, id);  // a refusal keeps the role as it was
  }
  if (Has(role.friends.friends, id)) return kAlready;
  if (Has(role.friends.blackList, id)) return kBlocked;
  // An application that its acceptance could not make a friendship of is not sent.
  if (role.friends.friends.size() >= Config().FriendCntLimit) return kListFull;
  return 0;
}

int32_t SendGift(StoredRole& role, uint64_t id) {
  StoredFriends& f = role.friends;
  if (!Has(f.friends, id)) return kNotFriend;
  if (f.sentToday >= Config().DailyTiLiCntLimit || CountOf(f.sentTo, id) >= Config().SendOnePlayerTiLiLimit) {
    return kSendLimit;
  }
  ++f.sentTo[id];
  ++f.sentToday;
  return 0;
}

// Sends to one friend, or to every friend that may still receive a gift while the day's gifts last; `sent` gets
// the friends who received one.
int32_t SendGifts(StoredRole& role, const net::CSFriendSendTiLiReq& req, std::vector<uint64_t>& sent) {
  const std::vector<uint64_t> to = req.IsOneClick == 0 ? std::vector<uint64_t>{req.RoleID} : role.friends.friends;
  int32_t result = kSendLimit;
  for (uint64_t id : to) {
    result = SendGift(role, id);
    if (result == 0) sent.push_back(id);
  }
  return sent.empty() ? result : 0;
}

// Collects a friend's waiting gifts one by one up to the day's limit, paying the stamina of each.
int32_t CollectFrom(StoredRole& role, uint64_t id) {
  StoredFriends& f = role.friends;
  uint32_t& waiting = f.waiting[id];
  if (waiting == 0) {
    f.waiting.erase(id);
    return kNoGift;
  }
  if (f.gotToday >= Config().DailyTiLiMaxCnt) return kGetLimit;
  while (waiting > 0 && f.gotToday < Config().DailyTiLiMaxCnt) {
    --waiting;
    ++f.gotToday;
    role.stamina += Config().SendTiLiVal;
  }
  if (waiting == 0) f.waiting.erase(id);
  return 0;
}

int32_t Collect(StoredRole& role, const net::CSFriendGetTiLiReq& req) {
  if (req.IsOneClick == 0) return CollectFrom(role, req.RoleID);
  std::vector<uint64_t> from;
  for (const auto& [id, count] : role.friends.waiting) from.push_back(id);
  if (from.empty()) return kNoGift;
  int32_t result = kGetLimit;
  for (uint64_t id : from) {
    if (CollectFrom(role, id) == 0) result = 0;
  }
  return result;
}

// Accepts or refuses one application or all of them; `named` gets the applicants it answered. An applicant whose
// own list is full is not accepted (its application waits), so that no friendship stands on one side only.
int32_t Process(const GameContext& c, StoredRole& role, const net::CSFriendApplyProcReq& req,
                std::vector<uint64_t>& named) {
  StoredFriends& f = role.friends;
  const auto proc = static_cast<net::ApplyProcEnum>(req.Proc);
  const bool pass = proc == net::ApplyProcEnum::APPLY_PROC_PASS || proc == net::ApplyProcEnum::APPLY_PROC_ALLPASS;
  const bool all = proc == net::ApplyProcEnum::APPLY_PROC_ALLPASS || proc == net::ApplyProcEnum::APPLY_PROC_ALLREFUSE;
  if (!all && !Has(f.applications, req.RoleID)) return kNoApply;
  if (all && f.applications.empty()) return kNoApply;
  named = all ? f.applications : std::vector<uint64_t>{req.RoleID};
  int32_t refused = 0;
  if (pass) std::erase_if(named, [&](uint64_t id) { return (refused = OtherSideRefusal(c, id)) != 0; });
  if (named.empty()) return refused;
  if (pass && f.friends.size() + named.size() > Config().FriendCntLimit) {
    return kListFull;
  }
  for (uint64_t id : named) {
    Remove(f.applications, id);
    if (pass && !Has(f.friends, id)) f.friends.push_back(id);
  }
  return 0;
}

// Ends a friendship on the role's side: its friends, its waiting gifts and an application.
void Unfriend(StoredRole& role, uint64_t id) {
  Remove(role.friends.friends, id);
  Remove(role.friends.applications, id);
  role.friends.waiting.erase(id);
}

int32_t Block(const GameContext& c, StoredRole& role, uint64_t id) {
  if (int32_t refused = CheckOther(c, role, id)) return refused;
  StoredFriends& f = role.friends;
  if (Has(f.blackList, id)) return kBlocked;
  if (f.blackList.size() >= Config().BlackCntLimit) return kBlackFull;
  f.blackList.push_back(id);
  Unfriend(role, id);
  return 0;
}

int32_t Unblock(StoredRole& role, uint64_t id) { return Remove(role.friends.blackList, id) ? 0 : kUnknownPlayer; }

// The other roles of the world and then the sample players who are neither friends, blocked nor the role, up to
// the table's count.
std::vector<net::CSOneFriendData> Recommended(const GameContext& c, const StoredRole& role) {
  std::vector<uint64_t> ids;
  for (const auto& [uin, other] : c.accounts.RolesOfWorld(World(c))) ids.push_back(other.roleId);
  for (size_t i = 0; i < Samples().rankPlayers.size(); ++i) ids.push_back(kFirstSampleId + i);
  std::vector<net::CSOneFriendData> list;
  for (uint64_t id : ids) {
    if (list.size() >= Config().RecommendPlayerCnt) break;
    if (id == role.roleId || Has(role.friends.friends, id) || Has(role.friends.blackList, id)) continue;
    if (auto contact = ContactOf(c, id)) list.push_back(OneFriend(c, role, id, *contact));
  }
  return list;
}

// The roles of the world and the sample players whose name holds the text, or whose role id it is.
net::CSFriendSearchRes Search(const GameContext& c, const StoredRole& role, const std::string& text) {
  net::CSFriendSearchRes res;
  constexpr size_t kMostFound = 20;
  for (const WorldRole& other : FindWorldRoles(c, text)) {
    if (res.SearchList.size() >= kMostFound) break;
    res.SearchList.push_back(
        OneFriend(c, role, other.role.roleId, ContactOf(other.role, LiveRole(c, other.role.roleId) != nullptr)));
  }
  for (size_t i = 0; i < Samples().rankPlayers.size() && !text.empty(); ++i) {
    const uint64_t id = kFirstSampleId + i;
    if (res.SearchList.size() >= kMostFound) break;
    if (Samples().rankPlayers[i].name.find(text) != std::string::npos || std::to_string(id) == text) {
      res.SearchList.push_back(OneFriend(c, role, id, *ContactOf(c, id)));
    }
  }
  if (res.SearchList.empty()) res.Result.Ret = kUnknownPlayer;
  return res;
}

// Answers a read of the role's lists with the record `reply` builds; without a role, with an empty one.
template <class Res, class Build>
void Answer(GameContext& c, Build reply) {
  auto role = Role(c);
  if (!role) {
    c.Reply(Res{});
    return;
  }
  c.Reply(reply(*role));
}

// Runs a change of the role's friends, answers with its result and then sends the lists it touched.
template <class Res, class Edit, class Pushes>
void ChangeFriends(GameContext& c, Res res, Edit change, Pushes pushes) {
  auto role = Role(c);
  res.Result.Ret = role ? change(*role) : kResultNoRole;
  const bool changed = res.Result.Ret == 0;
  if (changed) c.accounts.UpdateRole(c.connection.uin, *role);
  c.Reply(std::move(res));
  if (changed) pushes(static_cast<const StoredRole&>(*role));
}

// Changes the friends of another role of the world, a sample player's being none: it keeps the change, and sees
// `pushes` at once when online.
template <class Edit, class Pushes>
void ChangeOthersFriends(const GameContext& c, uint64_t id, Edit change, Pushes pushes) {
  if (IsSample(id)) return;
  ChangeOtherRole(
      c, id, kUnknownPlayer,
      [&](StoredRole& other) {
        Roll(other.friends);
        return change(other);
      },
      pushes);
}

void AddListHandlers(GameService& service) {
  service.Handle(net::CSFriendDataReq::kCmd, [](GameContext& c) {
    if (auto role = Role(c)) PushFriends(c, *role);
  });
  service.Handle(net::CSFriendTiLiListReq::kCmd, [](GameContext& c) {
    if (auto role = Role(c)) PushStamina(c, *role);
  });
  service.Handle(net::CSFriendApplyListReq::kCmd, [](GameContext& c) {
    if (auto role = Role(c)) PushApplications(c, *role);
  });
  service.Handle(net::CSQueryBlackListDataReq::kCmd, [](GameContext& c) {
    if (auto role = Role(c)) PushBlackList(c, *role);
  });
  service.Handle(net::CSFriendRecommendReq::kCmd, [](GameContext& c) {
    Answer<net::CSFriendRecommendRes>(c, [&](const StoredRole& role) {
      auto list = Recommended(c, role);
      return net::CSFriendRecommendRes{.RecommendFriendList = std::move(list)};
    });
  });
  service.Handle(net::CSFriendSearchReq::kCmd, [](GameContext& c) {
    const auto req = Body<net::CSFriendSearchReq>(c);
    const std::string text = req.SearchRoleID != 0 ? std::to_string(req.SearchRoleID) : req.Name;
    Answer<net::CSFriendSearchRes>(c, [&](const StoredRole& role) { return Search(c, role, text); });
  });
  // The players online who may join a team for the level: the players on other connections and the sample players
  // offered for teams (named as samples), those blocked left out.
  service.Handle(net::CSRefreshOnlineListReq::kCmd, [](GameContext& c) {
    Answer<net::CSRefreshOnlineListRes>(c, [&](const StoredRole& role) {
      net::CSRefreshOnlineListRes res;
      for (const GameConnection* other : OtherLiveRoles(c)) {
        if (Has(role.friends.blackList, other->roleId)) continue;
        res.OnlineList.push_back({.RoleBaseData = LiveShowData(c.accounts, *other),
                                  .IsOnline = 1,
                                  .IsBattle = InBattle(c, other->roleId, true)});
      }
      for (size_t i = 0; i < Samples().rankPlayers.size(); ++i) {
        const uint64_t id = kFirstSampleId + i;
        if (!OfferedForTeams(i) || Has(role.friends.blackList, id)) continue;
        net::CSOneFriendData entry = OneFriend(c, role, id, *ContactOf(c, id));
        entry.RoleBaseData.LastLogoutTime = 0;
        entry.IsOnline = 1;
        res.OnlineList.push_back(std::move(entry));
      }
      return res;
    });
  });
  service.Handle(net::CSFriendInviteDataReq::kCmd, [](GameContext& c) {
    Answer<net::CSFriendInviteDataRes>(c, [&](const StoredRole& role) { return InviteData(c, role); });
  });
}

// What reaches the other party of an application: the application itself, or its acceptance.
void OnApplied(GameContext& c, const StoredRole& role, uint64_t id, bool accepted) {
  if (accepted) {
    if (auto contact = ContactOf(c, id)) c.Push(net::CSNotifyAgreeFriend{.RoleName = contact->show.RoleName});
    ChangeOthersFriends(
        c, id, [&](StoredRole& other) { return Befriend(other, role.roleId); },
        [&](GameContext& there, const StoredRole& other) {
          PushTo(there.connection, net::CSNotifyAgreeFriend{.RoleName = role.name});
          PushFriends(there, other);
          PushApplications(there, other);
        });
    return;
  }
  ChangeOthersFriends(
      c, id,
      [&](StoredRole& other) -> int32_t {
        if (Has(other.friends.blackList, role.roleId)) return kBlocked;
        if (!Has(other.friends.applications, role.roleId)) other.friends.applications.push_back(role.roleId);
        return 0;
      },
      [](GameContext& there, const StoredRole& other) {
        PushTo(there.connection, net::CSFriendApplyNotify{.HaveApply = 1});
        PushApplications(there, other);
      });
}

// What reaches the applicants the role accepted (or refused): the friendship on their side too.
void OnProcessed(GameContext& c, const StoredRole& role, const std::vector<uint64_t>& named, bool pass) {
  for (uint64_t id : named) {
    if (!pass) {
      if (auto* live = IsSample(id) ? nullptr : LiveRole(c, id))
        PushTo(*live, net::CSNotifyRefuseFriend{.RoleName = role.name});
      continue;
    }
    ChangeOthersFriends(
        c, id, [&](StoredRole& other) { return Befriend(other, role.roleId); },
        [&](GameContext& there, const StoredRole& other) {
          PushTo(there.connection, net::CSNotifyAgreeFriend{.RoleName = role.name});
          PushFriends(there, other);
        });
  }
}

// A friendship the role ended (by deleting or blocking) ends on the other side too.
void OnUnfriended(GameContext& c, const StoredRole& role, uint64_t id) {
  ChangeOthersFriends(
      c, id,
      [&](StoredRole& other) {
        const bool was = Has(other.friends.friends, role.roleId) || Has(other.friends.applications, role.roleId);
        Unfriend(other, role.roleId);
        return was ? 0 : kNotFriend;
      },
      [](GameContext& there, const StoredRole& other) {
        PushFriends(there, other);
        PushStamina(there, other);
        PushApplications(there, other);
      });
}

// The stamina the role sent waits with each friend who is another role.
void OnGiftsSent(GameContext& c, const StoredRole& role, const std::vector<uint64_t>& sent) {
  for (uint64_t id : sent) {
    ChangeOthersFriends(
        c, id,
        [&](StoredRole& other) -> int32_t {
          if (!Has(other.friends.friends, role.roleId)) return kNotFriend;
          ++other.friends.waiting[role.roleId];
          return 0;
        },
        [](GameContext& there, const StoredRole& other) { PushStamina(there, other); });
  }
}

void AddChangeHandlers(GameService& service) {
  service.Handle(net::CSFriendSendTiLiReq::kCmd, [](GameContext& c) {
    const auto req = Body<net::CSFriendSendTiLiReq>(c);
    std::vector<uint64_t> sent;
    ChangeFriends(
        c, net::CSFriendSendTiLiRes{}, [&](StoredRole& r) { return SendGifts(r, req, sent); },
        [&](const StoredRole& r) {
          PushFriends(c, r);
          OnGiftsSent(c, r, sent);
        });
  });
  service.Handle(net::CSFriendGetTiLiReq::kCmd, [](GameContext& c) {
    const auto req = Body<net::CSFriendGetTiLiReq>(c);
    ChangeFriends(
        c, net::CSFriendGetTiLiRes{.GetedRoleID = req.IsOneClick == 0 ? req.RoleID : 0},
        [&](StoredRole& r) { return Collect(r, req); },
        [&](const StoredRole& r) {
          PushStamina(c, r);
          PushFriends(c, r);
          c.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(r)});
        });
  });
  service.Handle(net::CSFriendDelReq::kCmd, [](GameContext& c) {
    const uint64_t id = Body<net::CSFriendDelReq>(c).DelRoleID;
    ChangeFriends(
        c, net::CSFriendDelRes{.DelFriendID = id},
        [&](StoredRole& r) {
          r.friends.waiting.erase(id);
          return Remove(r.friends.friends, id) ? 0 : kNotFriend;
        },
        [&](const StoredRole& r) {
          PushStamina(c, r);
          OnUnfriended(c, r, id);
        });
  });
  service.Handle(net::CSFriendApplyReq::kCmd, [](GameContext& c) {
    const uint64_t id = Body<net::CSFriendApplyReq>(c).ApplyRoleID;
    bool accepted = false;
    ChangeFriends(
        c, net::CSFriendApplyRes{}, [&](StoredRole& r) { return Apply(c, r, id, accepted); },
        [&](const StoredRole& r) {
          OnApplied(c, r, id, accepted);
          PushFriends(c, r);
          PushApplications(c, r);
        });
  });
  service.Handle(net::CSFriendApplyProcReq::kCmd, [](GameContext& c) {
    const auto req = Body<net::CSFriendApplyProcReq>(c);
    std::vector<uint64_t> named;
    ChangeFriends(
        c, net::CSFriendApplyProcRes{.Proc = req.Proc, .RoleID = req.RoleID},
        [&](StoredRole& r) { return Process(c, r, req, named); },
        [&](const StoredRole& r) {
          PushApplications(c, r);
          PushFriends(c, r);
          const auto proc = static_cast<net::ApplyProcEnum>(req.Proc);
          OnProcessed(c, r, named,
                      proc == net::ApplyProcEnum::APPLY_PROC_PASS || proc == net::ApplyProcEnum::APPLY_PROC_ALLPASS);
        });
  });
  service.Handle(net::CSAddBlackListReq::kCmd, [](GameContext& c) {
    const uint64_t id = Body<net::CSAddBlackListReq>(c).RoleID;
    ChangeFriends(
        c, net::CSAddBlackListRes{}, [&](StoredRole& r) { return Block(c, r, id); },
        [&](const StoredRole& r) {
          PushBlackList(c, r);
          PushFriends(c, r);
          PushStamina(c, r);
          PushApplications(c, r);
          OnUnfriended(c, r, id);
        });
  });
  service.Handle(net::CSDelBlackListReq::kCmd, [](GameContext& c) {
    const uint64_t id = Body<net::CSDelBlackListReq>(c).RoleID;
    ChangeFriends(
        c, net::CSDelBlackListRes{}, [&](StoredRole& r) { return Unblock(r, id); },
        [&](const StoredRole& r) { PushBlackList(c, r); });
  });
  service.Handle(net::CSSetNotAcceptInviteReq::kCmd, [](GameContext& c) {
    const bool refuse = Body<net::CSSetNotAcceptInviteReq>(c).IsSetAccept == 0;
    ChangeFriends(
        c, net::CSSetNotAcceptInviteRes{.IsNotAccept = static_cast<uint8_t>(refuse ? 1 : 0)},
        [&](StoredRole& r) { return (r.friends.refuseInvites = refuse, 0); }, [](const StoredRole&) {});
  });
}

// The role's entry in the list of each friend online, online or away as `online` says, with its level and
// fighting value as they are now.
void PushEntryToFriends(const GameContext& c, const StoredRole& role, bool online) {
  for (uint64_t id : role.friends.friends) {
    GameConnection* live = IsSample(id) ? nullptr : LiveRole(c, id);
    std::optional<WorldRole> other = live == nullptr ? std::nullopt : OtherWorldRole(c, id);
    if (!other || !Has(other->role.friends.friends, role.roleId)) continue;
    Roll(other->role.friends);
    PushTo(*live,
           net::CSFriendDataRes{.IsAll = 0,
                                .SendTotalCnt = static_cast<uint16_t>(other->role.friends.sentToday),
                                .GetTiLiVal = static_cast<uint16_t>(other->role.friends.gotToday),
                                .FriendData = {OneFriend(c, other->role, role.roleId, ContactOf(role, online))}});
  }
}

// The level and fighting value each role online last showed its friends: a change of either shows in their lists at
// once, and a level-up in an invitation list they hold open too, since an invitation's level gap may have closed or
// opened.
struct ShownEntry {
  uint32_t level = 0;
  uint32_t fight = 0;
};
using ShownEntries = std::map<uint64_t, ShownEntry>;

void PushInviteListsOf(const GameContext& c, const StoredRole& role) {
  c.Push(InviteData(c, role));
  for (uint64_t id : role.friends.friends) {
    GameConnection* live = IsSample(id) ? nullptr : LiveRole(c, id);
    std::optional<WorldRole> other = live == nullptr ? std::nullopt : OtherWorldRole(c, id);
    if (other && Has(other->role.friends.friends, role.roleId))
      PushTo(*live, InviteData(ContextOf(c, *live), other->role));
  }
}

void ShowEntryToFriends(ShownEntries& shown, const GameContext& c) {
  if (c.connection.roleId == 0) return;
  auto role = c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
  if (!role || role->roleId != c.connection.roleId) return;
  ShownEntry& entry = shown[role->roleId];
  const bool first = entry.level == 0;  // the login showed the role as it is
  const ShownEntry now{.level = role->level, .fight = RoleFight(*role)};
  if (entry.level == now.level && entry.fight == now.fight) return;
  const bool levelMoved = entry.level != now.level;
  entry = now;
  if (first) return;
  PushEntryToFriends(c, *role, true);
  if (levelMoved) PushInviteListsOf(c, *role);
}

}  // namespace

void PushPresenceToFriends(const GameContext& context, const StoredRole& role) {
  PushEntryToFriends(context, role, true);
}

namespace {

// The friends' day turns at midnight: a role online then is sent its list with the day's gifts counted anew, as its
// next login would show it.
void StartTheFriendsDay(GameContext& c) {
  auto role = c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
  if (!role || role->roleId != c.connection.roleId) return;
  const uint32_t day = role->friends.day;
  Roll(role->friends);
  if (role->friends.day == day) return;
  c.accounts.UpdateRole(c.connection.uin, *role);
  PushFriends(c, *role);
}

}  // namespace

void AddFriendHandlers(GameService& service) {
  AddListHandlers(service);
  AddChangeHandlers(service);
  service.OnNewDay(StartTheFriendsDay);
  // Friends see at once that a role went away, and for how long it has been away.
  auto shown = std::make_shared<ShownEntries>();
  service.AfterEachRequest([shown](GameContext& c) { ShowEntryToFriends(*shown, c); });
  service.OnClose([shown](GameContext& c) {
    shown->erase(c.connection.roleId);
    auto role = c.connection.roleId == 0 ? std::nullopt : c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
    if (!role || role->roleId != c.connection.roleId) return;
    role->lastLogout = Now();
    c.accounts.UpdateRole(c.connection.uin, *role);
    PushEntryToFriends(c, *role, false);
  });
}

}  // namespace devserver
