// Friends among the sample players (role ids from 900001, as on the ranking boards): the lists, search,
// recommendations, applications, the black list, the daily stamina gifts and the players offered for a team.
// Each request is checked against the client's friend table and the role's lists; refusals are text ids, and
// a change pushes the lists it touched. A sample player accepts an application at once.

#include <algorithm>
#include <ctime>
#include <optional>

#include "GameProto/net/Account.h"
#include "GameProto/net/Friend.h"
#include "GameProto/res/Friend.h"
#include "devserver/ClientTables.h"
#include "devserver/GameService.h"
#include "devserver/HandlerKit.h"
#include "devserver/LivePlayers.h"
#include "devserver/SampleData.h"

namespace devserver {

namespace {

// An id less this one is the player's index in Samples().rankPlayers: 900003 is index 2.
constexpr uint64_t kFirstSampleId = 900001;
constexpr uint32_t kSecondsPerDay = 86400;

// The refusals, as texts of the friend feature (block 2020 from serial 80).
enum : int32_t {
  // Also the answer to a search that finds nobody, and to unblocking a player who is not on the
  // black list.
  kUnknownPlayer = 20200080,
  kSelf = 20200081,
  kAlready = 20200082,
  kNotFriend = 20200083,
  kListFull = 20200084,
  kBlackFull = 20200085,
  // Given both for befriending a blocked player and for blocking one a second time.
  kBlocked = 20200086,
  kSendLimit = 20200087,
  kGetLimit = 20200088,
  kNoGift = 20200089,
  kNoApply = 20200090,
};

// The limits come from the table's first row. With an empty table a default row stands in, so
// callers read a limit without checking that there is one.
const ResDef::FriendConfig& Config() {
  static const ResDef::FriendConfig kNone{};
  const auto& rows = ClientTable<ResDef::FriendConfig>();
  return rows.empty() ? kNone : rows.front();
}

// The lower bound is checked before the subtraction, which is unsigned and would wrap for a
// smaller id. With 50 sample players the ids 900001 to 900050 pass and 900051 does not.
std::optional<size_t> SampleIndex(uint64_t roleId) {
  const size_t count = Samples().rankPlayers.size();
  if (roleId < kFirstSampleId || roleId >= kFirstSampleId + count) return std::nullopt;
  return static_cast<size_t>(roleId - kFirstSampleId);
}

// Every other sample player is online; the others logged out an hour apart.
bool Online(size_t index) { return index % 2 == 0; }

// The index must be within rankPlayers, as it is not checked here. An online player has a logout
// time of 0; index 1, which is offline, logged out (1 + 1) * 3600 = 7200 seconds ago.
net::CSRoleBaseShowData ShowData(size_t index, int32_t worldId) {
  const RankPlayer& player = Samples().rankPlayers[index];
  const auto now = Now();
  return {.RoleID = kFirstSampleId + index,
          .WorldID = static_cast<uint16_t>(worldId),
          .RoleName = player.name,
          .Level = player.level,
          .FightVal = player.fight,
          .MenPaiID = player.menPai,
          .BodyType = static_cast<uint8_t>(player.bodyType),
          .Stma = 100,
          .LastLogoutTime = Online(index) ? 0 : now - static_cast<uint32_t>(index + 1) * 3600};
}

bool Has(const std::vector<uint64_t>& list, uint64_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Answers whether the id was there, so that a caller can edit the list and learn of a missing
// entry in one step.
bool Remove(std::vector<uint64_t>& list, uint64_t id) { return std::erase(list, id) > 0; }

// The day's counts start again on a new day.
void Roll(StoredFriends& f) {
  // Whole days by integer division: 172799 is still day 1 and 172800 begins day 2.
  const auto today = static_cast<uint32_t>(Now() / kSecondsPerDay);
  if (f.day == today) return;
  f.day = today;
  // Only the day's counts go. The gifts waiting to be collected are left, so they carry over to
  // the next day.
  f.sentTo.clear();
  f.sentToday = 0;
  f.gotToday = 0;
}

// Looks up with find, as operator[] would add a zero entry for every player asked about.
uint32_t CountOf(const std::map<uint64_t, uint32_t>& counts, uint64_t id) {
  auto found = counts.find(id);
  return found == counts.end() ? 0 : found->second;
}

// The id must be a sample player's: the index is taken without a check, so callers test it first
// or build the id from an index.
net::CSOneFriendData OneFriend(const StoredRole& role, uint64_t id, int32_t worldId) {
  const size_t index = *SampleIndex(id);
  return {.RoleBaseData = ShowData(index, worldId),
          .IsOnline = static_cast<uint8_t>(Online(index) ? 1 : 0),
          .SendCnt = static_cast<uint16_t>(CountOf(role.friends.sentTo, id))};
}

std::vector<net::CSOneFriendData> Listed(const StoredRole& role, const std::vector<uint64_t>& ids, int32_t worldId) {
  std::vector<net::CSOneFriendData> list;
  for (uint64_t id : ids) {
    // A stored id beyond the present sample players is passed over, which also keeps to what
    // OneFriend requires.
    if (SampleIndex(id)) list.push_back(OneFriend(role, id, worldId));
  }
  return list;
}

// The role comes back as a copy, with its day's counts already rolled over. Nothing done to it
// lasts until UpdateRole, so a mere read on a new day shows zero counts without storing them.
std::optional<StoredRole> Role(GameContext& context) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (role) Roll(role->friends);
  return role;
}

int32_t World(GameContext& context) { return context.connection.worldId; }

// Sends the whole list each time, with the day's totals beside it, so it serves a request for the
// list and a change to it alike.
void PushFriends(GameContext& c, const StoredRole& role) {
  auto list = Listed(role, role.friends.friends, World(c));
  c.Push(net::CSFriendDataRes{.IsAll = 1,
                              .SendTotalCnt = static_cast<uint16_t>(role.friends.sentToday),
                              .GetTiLiVal = static_cast<uint16_t>(role.friends.gotToday),
                              .FriendData = std::move(list)});
}

void PushStamina(GameContext& c, const StoredRole& role) {
  net::CSFriendTiLiListRes res{.IsAll = 1};
  for (const auto& [id, count] : role.friends.waiting) {
    auto index = SampleIndex(id);
    // Checked here because this list is not built through Listed: unknown ids and senders with
    // nothing waiting are left out.
    if (!index || count == 0) continue;
    res.FriendList.push_back({.RoleBaseData = ShowData(*index, World(c)),
                              .IsOnline = static_cast<uint8_t>(Online(*index) ? 1 : 0),
                              .RecvCnt = static_cast<uint16_t>(count)});
  }
  c.Push(std::move(res));
}

void PushApplications(GameContext& c, const StoredRole& role) {
  auto list = Listed(role, role.friends.applications, World(c));
  c.Push(net::CSFriendApplyListRes{.IsAll = 1, .ApplyList = std::move(list)});
}

void PushBlackList(GameContext& c, const StoredRole& role) {
  auto list = Listed(role, role.friends.blackList, World(c));
  c.Push(net::CSQueryBlackListDataRes{.BlackList = std::move(list)});
}

// Who a request may name as a new friend or a blocked player.
int32_t CheckOther(const StoredRole& role, uint64_t id) {
  // Tested first, so that a role naming itself is told so even though its id is not among the
  // sample players.
  if (id == role.roleId) return kSelf;
  if (!SampleIndex(id)) return kUnknownPlayer;
  return 0;
}

// Answers 0 once the friend is added, or the text id of the refusal with the role unchanged.
int32_t MakeFriend(StoredRole& role, uint64_t id) {
  if (int32_t refused = CheckOther(role, id)) return refused;
  if (Has(role.friends.friends, id)) return kAlready;
  if (Has(role.friends.blackList, id)) return kBlocked;
  // Refuses at the limit itself, as one more is about to be added: with a limit of 50, 49 friends
  // pass and 50 do not.
  if (role.friends.friends.size() >= Config().FriendCntLimit) return kListFull;
  role.friends.friends.push_back(id);
  // An application from the same player is settled by this, and would otherwise stay listed for
  // someone who is a friend already.
  Remove(role.friends.applications, id);
  return 0;
}

int32_t SendGift(StoredRole& role, uint64_t id) {
  StoredFriends& f = role.friends;
  if (!Has(f.friends, id)) return kNotFriend;
  // Two limits hold at once: the gifts of the day to everybody, and those to this one friend. Both
  // counts go up together below, so a refusal leaves neither changed.
  if (f.sentToday >= Config().DailyTiLiCntLimit || CountOf(f.sentTo, id) >= Config().SendOnePlayerTiLiLimit) {
    return kSendLimit;
  }
  ++f.sentTo[id];
  ++f.sentToday;
  return 0;
}

// Sends to one friend, or to every friend that may still receive a gift while the day's gifts last.
int32_t SendGifts(StoredRole& role, const net::CSFriendSendTiLiReq& req) {
  if (req.IsOneClick == 0) return SendGift(role, req.RoleID);
  bool any = false;
  // SendGift stands before `|| any` on purpose: the other way round, the first success would skip
  // the call for every later friend. With three gifts left and five friends who may each receive
  // one, the first three get theirs and the answer is 0.
  for (uint64_t id : role.friends.friends) any = SendGift(role, id) == 0 || any;
  return any ? 0 : kSendLimit;
}

// Collects a friend's waiting gifts one by one up to the day's limit, paying the stamina of each.
int32_t CollectFrom(StoredRole& role, uint64_t id) {
  StoredFriends& f = role.friends;
  // Adds a zero entry when the player has sent nothing, which is why the empty case erases it
  // again. The reference is dead after either erase.
  uint32_t& waiting = f.waiting[id];
  if (waiting == 0) {
    f.waiting.erase(id);
    return kNoGift;
  }
  // The gifts stay waiting, to be collected on a later day.
  if (f.gotToday >= Config().DailyTiLiMaxCnt) return kGetLimit;
  // With a daily limit of 10, 8 collected and 5 waiting, two are paid and three stay.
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
  // The ids are copied first, since CollectFrom erases emptied entries from the very map that
  // would be walked.
  std::vector<uint64_t> from;
  for (const auto& [id, count] : role.friends.waiting) from.push_back(id);
  if (from.empty()) return kNoGift;
  // One sender collected from is enough for success; the limit is reported only when none was.
  int32_t result = kGetLimit;
  for (uint64_t id : from) {
    if (CollectFrom(role, id) == 0) result = 0;
  }
  return result;
}

int32_t Process(StoredRole& role, const net::CSFriendApplyProcReq& req) {
  StoredFriends& f = role.friends;
  const auto proc = static_cast<net::ApplyProcEnum>(req.Proc);
  // Two questions are read out of one value: whether to accept, and whether it concerns every
  // application. A value that is neither of the accepting ones refuses.
  const bool pass = proc == net::ApplyProcEnum::APPLY_PROC_PASS || proc == net::ApplyProcEnum::APPLY_PROC_ALLPASS;
  const bool all = proc == net::ApplyProcEnum::APPLY_PROC_ALLPASS || proc == net::ApplyProcEnum::APPLY_PROC_ALLREFUSE;
  if (!all && !Has(f.applications, req.RoleID)) return kNoApply;
  if (all && f.applications.empty()) return kNoApply;
  // A copy, because the loop below removes from f.applications while it walks the names.
  const std::vector<uint64_t> named = all ? f.applications : std::vector<uint64_t>{req.RoleID};
  // All or nothing: with a limit of 50, 48 friends and three applications, 51 is too many and none
  // is accepted, rather than the first two.
  if (pass && f.friends.size() + named.size() > Config().FriendCntLimit) {
    return kListFull;
  }
  for (uint64_t id : named) {
    Remove(f.applications, id);
    // An applicant who is a friend by now is not listed twice.
    if (pass && !Has(f.friends, id)) f.friends.push_back(id);
  }
  return 0;
}

// Every check comes before the first edit, so a refused block changes nothing.
int32_t Block(StoredRole& role, uint64_t id) {
  if (int32_t refused = CheckOther(role, id)) return refused;
  StoredFriends& f = role.friends;
  if (Has(f.blackList, id)) return kBlocked;
  if (f.blackList.size() >= Config().BlackCntLimit) return kBlackFull;
  f.blackList.push_back(id);
  // A blocked player leaves the friends, the applications and the waiting gifts together. The
  // day's count in sentTo stays, so blocking, unblocking and befriending someone again gives no
  // fresh gifts.
  Remove(f.friends, id);
  Remove(f.applications, id);
  f.waiting.erase(id);
  return 0;
}

// Only lifts the block: a friendship that blocking ended does not come back.
int32_t Unblock(StoredRole& role, uint64_t id) { return Remove(role.friends.blackList, id) ? 0 : kUnknownPlayer; }

// The sample players who are neither friends, blocked nor the role, up to the table's count.
std::vector<net::CSOneFriendData> Recommended(const StoredRole& role, int32_t worldId) {
  std::vector<net::CSOneFriendData> list;
  // Walks the players in table order and stops once the list is full, so the same ones are offered
  // until the role's lists change.
  for (size_t i = 0; i < Samples().rankPlayers.size() && list.size() < Config().RecommendPlayerCnt; ++i) {
    const uint64_t id = kFirstSampleId + i;
    if (!Has(role.friends.friends, id) && !Has(role.friends.blackList, id))
      list.push_back(OneFriend(role, id, worldId));
  }
  return list;
}

// Answers a read of the role's lists with the record `reply` builds; without a role, with an empty one.
template <class Res, class Build>
void Answer(GameContext& c, Build reply) {
  auto role = Role(c);
  if (!role) {
    // Still replies, because a request without an answer ends as a time-out at the client.
    c.Reply(Res{});
    return;
  }
  c.Reply(reply(*role));
}

// Runs a change of the role's friends, answers with its result and then sends the lists it touched.
template <class Res, class Edit, class Pushes>
void ChangeFriends(GameContext& c, Res res, Edit change, Pushes pushes) {
  // The change works on a copy, which is stored only when the result is 0. An edit may therefore
  // touch the role before it finds a reason to refuse: what it did is dropped with the copy.
  auto role = Role(c);
  res.Result.Ret = role ? change(*role) : kResultNoRole;
  // Read before the reply, which moves res away.
  const bool changed = res.Result.Ret == 0;
  if (changed) c.accounts.UpdateRole(c.connection.uin, *role);
  c.Reply(std::move(res));
  // The lists follow the result and are built from the role just stored. It is passed as const,
  // since an edit made here would no longer be written.
  if (changed) pushes(static_cast<const StoredRole&>(*role));
}

// The four plain lists are sent as pushes, the same ones that follow a change, and send nothing
// when there is no role. The others reply through Answer.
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
      auto list = Recommended(role, World(c));
      return net::CSFriendRecommendRes{.RecommendFriendList = std::move(list)};
    });
  });
  service.Handle(net::CSFriendSearchReq::kCmd, [](GameContext& c) {
    const std::string name = Body<net::CSFriendSearchReq>(c).Name;
    Answer<net::CSFriendSearchRes>(c, [&](const StoredRole& role) {
      net::CSFriendSearchRes res;
      // An empty name would be found in every player's name, so it searches nothing and ends as an
      // unknown player.
      for (size_t i = 0; i < Samples().rankPlayers.size() && !name.empty(); ++i) {
        if (Samples().rankPlayers[i].name.find(name) != std::string::npos) {
          res.SearchList.push_back(OneFriend(role, kFirstSampleId + i, World(c)));
        }
      }
      if (res.SearchList.empty()) res.Result.Ret = kUnknownPlayer;
      return res;
    });
  });
  // The players online who may join a team for the level: the players on other connections and the online sample
  // players, those blocked left out.
  service.Handle(net::CSRefreshOnlineListReq::kCmd, [](GameContext& c) {
    Answer<net::CSRefreshOnlineListRes>(c, [&](const StoredRole& role) {
      net::CSRefreshOnlineListRes res;
      // These are real players, so their data comes from their connection and the account store,
      // not from the sample table.
      for (const GameConnection* other : OtherLiveRoles(c)) {
        if (Has(role.friends.blackList, other->roleId)) continue;
        res.OnlineList.push_back({.RoleBaseData = LiveShowData(c.accounts, *other), .IsOnline = 1});
      }
      for (size_t i = 0; i < Samples().rankPlayers.size(); ++i) {
        const uint64_t id = kFirstSampleId + i;
        if (Online(i) && !Has(role.friends.blackList, id)) res.OnlineList.push_back(OneFriend(role, id, World(c)));
      }
      return res;
    });
  });
  service.Handle(net::CSFriendInviteDataReq::kCmd, [](GameContext& c) {
    Answer<net::CSFriendInviteDataRes>(c, [&](const StoredRole& role) {
      auto list = Listed(role, role.friends.friends, World(c));
      return net::CSFriendInviteDataRes{.InviteData = std::move(list)};
    });
  });
}

// Each handler reads its request, names the edit and lists the pushes for what that edit may
// touch. The lambdas may capture locals by reference, as ChangeFriends runs them before it
// returns.
void AddChangeHandlers(GameService& service) {
  service.Handle(net::CSFriendSendTiLiReq::kCmd, [](GameContext& c) {
    const auto req = Body<net::CSFriendSendTiLiReq>(c);
    ChangeFriends(
        c, net::CSFriendSendTiLiRes{}, [&](StoredRole& r) { return SendGifts(r, req); },
        [&](const StoredRole& r) { PushFriends(c, r); });
  });
  service.Handle(net::CSFriendGetTiLiReq::kCmd, [](GameContext& c) {
    const auto req = Body<net::CSFriendGetTiLiReq>(c);
    // Names the one friend collected from, or 0 when the request was for all of them.
    ChangeFriends(
        c, net::CSFriendGetTiLiRes{.GetedRoleID = req.IsOneClick == 0 ? req.RoleID : 0},
        [&](StoredRole& r) { return Collect(r, req); },
        [&](const StoredRole& r) {
          // Collecting alters three things the client shows: the waiting gifts, the day's count
          // and the role's stamina.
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
          // Gifts from a deleted friend are lost. If the player turns out not to be a friend, the
          // refusal below discards this erase too.
          r.friends.waiting.erase(id);
          return Remove(r.friends.friends, id) ? 0 : kNotFriend;
        },
        [&](const StoredRole& r) { PushStamina(c, r); });
  });
  service.Handle(net::CSFriendApplyReq::kCmd, [](GameContext& c) {
    const uint64_t id = Body<net::CSFriendApplyReq>(c).ApplyRoleID;
    ChangeFriends(
        c, net::CSFriendApplyRes{}, [&](StoredRole& r) { return MakeFriend(r, id); },
        [&](const StoredRole& r) {
          // The index is there for certain: pushes run only after MakeFriend succeeded, which
          // needs a sample player's id.
          c.Push(net::CSNotifyAgreeFriend{.RoleName = Samples().rankPlayers[*SampleIndex(id)].name});
          PushFriends(c, r);
          PushApplications(c, r);
        });
  });
  service.Handle(net::CSFriendApplyProcReq::kCmd, [](GameContext& c) {
    const auto req = Body<net::CSFriendApplyProcReq>(c);
    ChangeFriends(
        c, net::CSFriendApplyProcRes{.Proc = req.Proc, .RoleID = req.RoleID},
        [&](StoredRole& r) { return Process(r, req); },
        [&](const StoredRole& r) {
          // Both lists are sent after a refusal too, though only the applications have changed
          // then.
          PushApplications(c, r);
          PushFriends(c, r);
        });
  });
  service.Handle(net::CSAddBlackListReq::kCmd, [](GameContext& c) {
    const uint64_t id = Body<net::CSAddBlackListReq>(c).RoleID;
    ChangeFriends(
        c, net::CSAddBlackListRes{}, [&](StoredRole& r) { return Block(r, id); },
        [&](const StoredRole& r) {
          // Blocking can take the player out of each of the other three lists, so all four are
          // sent.
          PushBlackList(c, r);
          PushFriends(c, r);
          PushStamina(c, r);
          PushApplications(c, r);
        });
  });
  service.Handle(net::CSDelBlackListReq::kCmd, [](GameContext& c) {
    const uint64_t id = Body<net::CSDelBlackListReq>(c).RoleID;
    ChangeFriends(
        c, net::CSDelBlackListRes{}, [&](StoredRole& r) { return Unblock(r, id); },
        [&](const StoredRole& r) { PushBlackList(c, r); });
  });
  service.Handle(net::CSSetNotAcceptInviteReq::kCmd, [](GameContext& c) {
    // The request says whether invitations are accepted while the role and the reply hold the
    // opposite: IsSetAccept 1 stores false and answers IsNotAccept 0.
    const bool refuse = Body<net::CSSetNotAcceptInviteReq>(c).IsSetAccept == 0;
    // The edit's comma expression sets the flag and yields 0, so with a role it succeeds every
    // time. No list depends on it, hence the empty push.
    ChangeFriends(
        c, net::CSSetNotAcceptInviteRes{.IsNotAccept = static_cast<uint8_t>(refuse ? 1 : 0)},
        [&](StoredRole& r) { return (r.friends.refuseInvites = refuse, 0); }, [](const StoredRole&) {});
  });
}

}  // namespace

// The game service calls this before it wraps the registered handlers, and that wrapping is what
// holds their sends back until the store has kept the change.
void AddFriendHandlers(GameService& service) {
  AddListHandlers(service);
  AddChangeHandlers(service);
}

}  // namespace devserver
