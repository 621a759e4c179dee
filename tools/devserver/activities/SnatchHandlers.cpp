// Snatch treasure: its activity in the open-activity list, the cells' configuration, the role's rounds and its
// tickets pushed at role login and on request, and the puts (a first put of at least the cell's least, at most its
// most a round, no more than the round has left, paid in snatch tickets), the ticket fetches and the records. A
// round that fills is drawn at once among its numbers; the next round opens a minute later. The development
// server runs each role's rounds apart, with other players' tickets as samples.

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <random>

#include "GameProto/net/Account.h"
#include "GameProto/net/ActivitySnatchTreasure.h"
#include "GameProto/net/Task.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Seconds between a draw and the opening of the cell's next round.
constexpr uint32_t kSnatchRoundPause = 60;
constexpr uint32_t kSnatchPointsPerTicket = 10;
// The number of a round's first ticket. Numbers run on without gaps, so a round of 20 tickets
// spans 10000001 to 10000020.
constexpr int32_t kSnatchFirstNumber = 10000001;
// Covers several refusals of a put: an unknown cell, no tickets named, a round still pausing, and
// a first put below the cell's least. It also answers a fetch when nothing waits.
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrFull = Refusal(TextDefine::ID_LABEL_SNATCH_TREASURE_MAX_BUY_NUM);
const int32_t kErrTickets = Refusal(TextDefine::ID_LABEL_SNATCH_TREASURE_TICKET);

struct SnatchRound {
  net::CSDuoBaoActCellDataEntry cell;
  // Only the role's own numbers are stored. A number missing from this list counts as another
  // player's when the round is drawn.
  std::vector<int32_t> numbers;  // the role's numbers in the running round
};
// Defined ahead of the role state's conversion, which holds a list of rounds. A field left out of
// the list is not stored, and a key missing from stored data takes its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SnatchRound, cell, numbers)

struct SnatchRoleState {
  // Stored with the rest, so a role restored from the store is not given its starting tickets
  // again.
  bool seeded = false;
  uint32_t tickets = 0;
  uint32_t points = 0;
  // Tickets earned but not yet spendable; SnatchFetch moves them into `tickets`.
  uint32_t toFetch = 0;
  std::vector<SnatchRound> rounds;
  std::vector<net::CsDuoBaoPlayerRecordEntry> records;
  // Newest first, unlike `records`, which grows at the back.
  std::vector<net::CsDuoBaoRecordEntry> draws;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SnatchRoleState, seeded, tickets, points, toFetch, rounds, records,
                                                draws)

std::mutex& SnatchMutex() {
  // Guards the whole map of role states. It is not recursive, so a function that locks it must not
  // call another that does.
  static std::mutex mutex;
  return mutex;
}

uint32_t SnatchNow() { return Now(); }

net::CSBootyAwardList SnatchAwards(std::initializer_list<net::CSBootyAwardItem> items) {
  net::CSBootyAwardList list;
  list.AwardItem.assign(items);
  return list;
}

const net::CSNotifyDuoBaoActCfg& SnatchConfig() {
  // Award items are written as type, id and count. SeedSnatch opens rounds for the first three
  // cells only; the last two are announced as coming next, and a put into them is refused for want
  // of a round.
  static const net::CSNotifyDuoBaoActCfg cfg{.CfgList = {{.CellID = 83201,
                                                          .BootyList = SnatchAwards({{3, 0, 888}}),
                                                          .Round = 5,
                                                          .TotalTicketNum = 20,
                                                          .MinTicketNum = 5,
                                                          .MaxTicketNum = 10},
                                                         {.CellID = 83202,
                                                          .BootyList = SnatchAwards({{1, 7001, 10}}),
                                                          .Round = 3,
                                                          .TotalTicketNum = 30,
                                                          .MinTicketNum = 1,
                                                          .MaxTicketNum = 15},
                                                         {.CellID = 83203,
                                                          .BootyList = SnatchAwards({{2, 0, 100000}}),
                                                          .Round = 4,
                                                          .TotalTicketNum = 10,
                                                          .MinTicketNum = 2,
                                                          .MaxTicketNum = 5},
                                                         {.CellID = 83204,
                                                          .BootyList = SnatchAwards({{1, 1001, 20}, {2, 0, 20000}}),
                                                          .Round = 2,
                                                          .TotalTicketNum = 15,
                                                          .MinTicketNum = 1,
                                                          .MaxTicketNum = 5},
                                                         {.CellID = 83205,
                                                          .BootyList = SnatchAwards({{3, 0, 2000}}),
                                                          .Round = 6,
                                                          .TotalTicketNum = 50,
                                                          .MinTicketNum = 5,
                                                          .MaxTicketNum = 20}},
                                             .RmbToTicket = 1,
                                             .DiamondToTicket = 1};
  return cfg;
}

// The pointer leads into the static configuration, so it stays valid; an unknown id gives null,
// which callers have to check.
const net::CSDuoBaoActCfgEntry* SnatchCell(uint32_t cellId) {
  for (const auto& cfg : SnatchConfig().CfgList) {
    if (cfg.CellID == cellId) return &cfg;
  }
  return nullptr;
}

// The first login brings a few tickets to put in, some to fetch, and a cell whose round was just drawn.
void SeedSnatch(SnatchRoleState& s) {
  // Runs on every access to the state through SnatchStateOf, so this test is what keeps spent
  // tickets from coming back.
  if (s.seeded) return;
  s.seeded = true;
  s.tickets = 12;
  s.toFetch = 5;
  // Read once, so that the drawn cell's two times lie exactly kSnatchRoundPause apart.
  const uint32_t now = SnatchNow();
  // The eight tickets already in cell 83201 stand for other players' numbers 10000001 to 10000008,
  // so the role's first number there is 10000009.
  s.rounds = {{.cell = {.CellID = 83201, .CurrRound = 1, .TicketNum = 8}},
              {.cell = {.CellID = 83202,
                        .CurrRound = 4,
                        .AwardTime = now,
                        .NextRoundTime = now + kSnatchRoundPause,
                        .RoleName = "Autumn Crane",
                        .WorldID = 1}},
              {.cell = {.CellID = 83203, .CurrRound = 2, .TicketNum = 3}}};
  // Matches the second cell above: round 3 has been drawn, and the cell stands at round 4, waiting
  // to open.
  s.draws = {{.CellID = 83202,
              .Round = 3,
              .AwardNum = 10000017,
              .AwardRoleID = 1,
              .AwardRoleName = "Autumn Crane",
              .AwardWorldID = 1}};
}

net::CSNotifyDuoBaoActData SnatchData(const SnatchRoleState& s) {
  net::CSNotifyDuoBaoActData data{.NextCellIdList = {83204, 83205}};
  // Only the cell entries go out; the role's numbers reach the client through the put's answer and
  // the records.
  for (const auto& round : s.rounds) data.CurrCellDataList.push_back(round.cell);
  return data;
}

net::CSNotifyDuoBaoActPlayerData SnatchPlayerData(const SnatchRoleState& s) {
  return {.DuoBaoPoint = s.points, .DuoBaoTicket = s.tickets, .ToFetchDuoBaoTicket = s.toFetch};
}

void PushSnatchState(GameContext& context, const SnatchRoleState& s) {
  // The configuration goes ahead of the data, which names its cells by id.
  context.Push(SnatchConfig());
  context.Push(SnatchData(s));
  context.Push(SnatchPlayerData(s));
}

std::map<uint64_t, SnatchRoleState>& SnatchStates() {
  // A std::map keeps references to its elements valid while other roles are added, so a state
  // reference survives later insertions. Access still needs SnatchMutex.
  static std::map<uint64_t, SnatchRoleState> states;
  return states;
}

SnatchRoleState& SnatchStateOf(uint64_t roleId) {
  // Makes an empty state for a role not seen before, which the next line then seeds. The caller
  // must hold SnatchMutex.
  SnatchRoleState& s = SnatchStates()[roleId];
  SeedSnatch(s);
  return s;
}

// A full round is drawn among every ticket's number; the role's own record and the server's draw list keep it.
void DrawRound(SnatchRound& round, const net::CSDuoBaoActCfgEntry& cfg, SnatchRoleState& s, StoredRole& role) {
  // One generator serves all roles. It is not thread-safe by itself and relies on the caller
  // holding SnatchMutex.
  static std::mt19937 random{std::random_device{}()};
  const uint32_t now = SnatchNow();
  // Both ends of the range are included, hence the minus one: 20 tickets give 0 to 19. A total of
  // 0 would make the range invalid.
  std::uniform_int_distribution<int32_t> pick(0, static_cast<int32_t>(cfg.TotalTicketNum) - 1);
  const int32_t winning = kSnatchFirstNumber + pick(random);
  // Has to be worked out before the numbers are cleared at the end.
  const bool won = std::find(round.numbers.begin(), round.numbers.end(), winning) != round.numbers.end();
  if (won) CreditAwards(role, cfg.BootyList);
  // Matches by the round being drawn, so it must run before the cell moves on to the next one.
  for (auto& record : s.records) {
    if (record.CellID != cfg.CellID || record.Round != round.cell.CurrRound) continue;
    record.IsAward = 1;
    record.IsPlayerAward = won ? 1 : 0;
    record.AwardNum = static_cast<uint32_t>(winning);
  }
  const std::string winner = won ? role.name : "Autumn Crane";
  s.draws.insert(s.draws.begin(), {.CellID = cfg.CellID,
                                   .Round = round.cell.CurrRound,
                                   .AwardNum = static_cast<uint32_t>(winning),
                                   .AwardRoleName = winner,
                                   .AwardWorldID = static_cast<uint32_t>(role.worldId)});
  // The whole entry is replaced, and fields not named here, the ticket counts among them, fall
  // back to their defaults, so the next round starts empty. The right side is built in full before
  // it is assigned, so CurrRound is still the old round when 1 is added.
  round.cell = {.CellID = cfg.CellID,
                .CurrRound = round.cell.CurrRound + 1,
                .AwardTime = now,
                .NextRoundTime = now + kSnatchRoundPause,
                .RoleName = winner,
                .WorldID = static_cast<uint32_t>(role.worldId)};
  round.numbers.clear();
}

// There is one record for a cell and round, so further puts into the same round extend it. The
// reference points into a vector and holds only until the next record is added.
net::CsDuoBaoPlayerRecordEntry& RecordOf(SnatchRoleState& s, const SnatchRound& round) {
  for (auto& record : s.records) {
    if (record.CellID == round.cell.CellID && record.Round == round.cell.CurrRound) return record;
  }
  s.records.push_back({.CellID = round.cell.CellID, .Round = round.cell.CurrRound});
  return s.records.back();
}

int32_t PutTickets(StoredRole& role, SnatchRoleState& s, const net::CSDuoBaoActInputReq& req,
                   net::CSDuoBaoActInputRes& out) {
  auto round =
      std::find_if(s.rounds.begin(), s.rounds.end(), [&](const auto& r) { return r.cell.CellID == req.CellID; });
  const auto* cfg = SnatchCell(req.CellID);
  if (round == s.rounds.end() || cfg == nullptr || req.TicketNum == 0) return kErrNotReached;
  // A cell that has not been drawn has no NextRoundTime, so it passes. A round drawn at second
  // 1000 opens again at 1060 exactly, as only a later time is refused.
  if (round->cell.NextRoundTime > SnatchNow()) return kErrNotReached;
  const uint32_t mine = round->cell.PlayerTicketNum;
  // The least applies to the first put alone: in cell 83201 a first put of 4 is refused, but after
  // one of 5 a single ticket may follow.
  if (mine == 0 && req.TicketNum < cfg->MinTicketNum) return kErrNotReached;
  // Two limits share one answer: the role's most for the round and the room left in it. With 6
  // tickets in cell 83201, 4 more pass the role's limit of 10 and 5 do not.
  if (mine + req.TicketNum > cfg->MaxTicketNum || round->cell.TicketNum + req.TicketNum > cfg->TotalTicketNum) {
    return kErrFull;
  }
  if (s.tickets < req.TicketNum) return kErrTickets;
  // Everything above only reads, so a refusal leaves the tickets, the round and the records as
  // they were.
  s.tickets -= req.TicketNum;
  const uint32_t points = req.TicketNum * kSnatchPointsPerTicket;
  s.points += points;
  auto& record = RecordOf(s, *round);
  // TicketNum has to stay unchanged until the loop ends, as the numbers count on from it: with 8
  // tickets in, a put of 5 gets 10000009 to 10000013. The same numbers go to the round, the record
  // and the answer.
  for (uint32_t i = 0; i < req.TicketNum; ++i) {
    const int32_t number = kSnatchFirstNumber + static_cast<int32_t>(round->cell.TicketNum + i);
    round->numbers.push_back(number);
    record.RandNumList.push_back(number);
    out.RandNumList.push_back(number);
  }
  round->cell.TicketNum += req.TicketNum;
  round->cell.PlayerTicketNum += req.TicketNum;
  round->cell.AwardTime = 0;
  record.TotalTicketNum = round->cell.TicketNum;
  // The answer gives the points of this put alone, 50 for five tickets; the role's total goes out
  // with the player data.
  out.DuoBaoPoint = points;
  // Comes last, because drawing replaces the cell and empties the numbers that the lines above
  // have just written.
  if (round->cell.TicketNum >= cfg->TotalTicketNum) DrawRound(*round, *cfg, s, role);
  return 0;
}

// Binds the shared change routine to this event's mutex, state lookup and pushes. The
// configuration is not sent again, since a change touches only the rounds and the ticket counts.
template <class Res, class Change>
void ChangeSnatch(GameContext& context, Res res, Change change) {
  ChangeRoleState(context, SnatchMutex(), SnatchStateOf, std::move(res), change, [&](const SnatchRoleState& state) {
    context.Push(SnatchData(state));
    context.Push(SnatchPlayerData(state));
  });
}

void SnatchDataReq(GameContext& c) {
  // Held until the pushes are done, as they read the state by reference.
  std::lock_guard lock(SnatchMutex());
  PushSnatchState(c, SnatchStateOf(c.connection.roleId));
}

void SnatchPlayerRecords(GameContext& c) {
  std::lock_guard lock(SnatchMutex());
  c.Reply(net::CSNotifyDuoBaoActPlayerRecord{.RecordList = SnatchStateOf(c.connection.roleId).records});
}

void SnatchServerRecords(GameContext& c) {
  std::lock_guard lock(SnatchMutex());
  // The list comes from the role's own state, so two roles asking get different draws.
  c.Reply(net::CSNotifyDuoBaoActRecord{.RecordList = SnatchStateOf(c.connection.roleId).draws});
}

void SnatchPut(GameContext& c) {
  const auto* req = c.request.Body.Get<net::CSDuoBaoActInputReq>();
  // A request without a body becomes an empty one, which PutTickets refuses because it names no
  // known cell.
  const net::CSDuoBaoActInputReq body = req == nullptr ? net::CSDuoBaoActInputReq{} : *req;
  ChangeSnatch(c, net::CSDuoBaoActInputRes{},
               [&](StoredRole& role, SnatchRoleState& s, auto& out) { return PutTickets(role, s, body, out); });
}

void SnatchFetch(GameContext& c) {
  ChangeSnatch(c, net::CSDuoBaoActFetchTicketRes{}, [](StoredRole&, SnatchRoleState& s, auto&) {
    if (s.toFetch == 0) return kErrNotReached;
    // A role fresh from seeding goes from 12 tickets to 17 here. The amount must be added before
    // it is zeroed.
    s.tickets += s.toFetch;
    s.toFetch = 0;
    return 0;
  });
}

}  // namespace

void AppendSnatchActivities(std::vector<net::CSActivityOpenEntry>& list) {
  // Eight days from the day before the world's first.
  const EventWindow run = EventRun(8, 1);
  list.push_back({.ActivityID = 83026, .ActivityType = 26, .OpenTime = run.open, .EndTime = run.end});
}

// Login takes the same path as a request, so a role's first login also seeds its state.
void PushSnatchAtLogin(GameContext& context) { SnatchDataReq(context); }

// A charge earns tickets to fetch at the charge rate, a unit of money at a time.
void OnSnatchCharge(GameContext& context, int32_t price) {
  // Must precede the cast to unsigned below, where a negative price would turn into a huge number
  // of tickets.
  if (price <= 0) return;
  std::lock_guard lock(SnatchMutex());
  SnatchRoleState& s = SnatchStateOf(context.connection.roleId);
  // At the rate of 1, a charge of 30 adds 30 tickets to fetch; none can be put in before the role
  // fetches them.
  s.toFetch += static_cast<uint32_t>(price) * SnatchConfig().RmbToTicket;
  context.Push(SnatchPlayerData(s));
}

void AddSnatchHandlers(GameService& service) {
  // The keeper gets the same mutex and map that the handlers use, so both work on one set of
  // states.
  service.KeepRoleState(KeepStates("snatch", SnatchMutex(), SnatchStates()));
  service.Handle(net::CSDuoBaoActDataReq::kCmd, SnatchDataReq);
  service.Handle(net::CSDuoBaoActPlayerRecordReq::kCmd, SnatchPlayerRecords);
  service.Handle(net::CSDuoBaoActRecordReq::kCmd, SnatchServerRecords);
  service.Handle(net::CSDuoBaoActInputReq::kCmd, SnatchPut);
  service.Handle(net::CSDuoBaoActFetchTicketReq::kCmd, SnatchFetch);
}

}  // namespace devserver
