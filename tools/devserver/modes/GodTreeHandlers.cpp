// The god tree: choosing the ShenJi and the skill taken into battle (a skill costs diamonds on a ladder and is
// limited per day), buying award tickets (limited), setting how many the next run uses, claiming achievements and
// achievement levels, and the battle's start block and pay. Each request is checked against the client's god-tree
// tables and the role's state; a success keeps the role and pushes what changed.

#include "devserver/modes/GodTreeHandlers.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "GameProto/net/Task.h"
#include "GameProto/res/GodTree.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using nlohmann::json;
using ResDef::GodTreeFuncID;
using ResDef::TextDefine;

// Result codes for refused requests; 0 is success. This one covers both the daily skill limit and
// the ticket limit.
constexpr int32_t kErrNoLeft = static_cast<int32_t>(TextDefine::LabelId21180360);
constexpr int32_t kErrNotOwned = 94001;
constexpr int32_t kErrNoSkill = 94002;
constexpr int32_t kErrTickets = 94003;
constexpr int32_t kErrNotDone = 94004;
constexpr int32_t kErrDrawn = 94005;
constexpr int32_t kErrNotOpen = 94006;

// Used twice below: as the activity's type and, added to 9400, as its id, giving 9507.
constexpr int32_t kActivityType = 107;
constexpr uint32_t kRoundDays = 7;  // the activity's round: a week
// The activity that runs on this server: map 1 with ShenJi library 1 and bed plan 1.
constexpr uint32_t kActiveMap = 1;
constexpr uint32_t kActiveLibrary = 40;
constexpr uint32_t kActivePlan = 1;
// Added to both achieveVal and historyVal on a win; achieveVal is what LevelOf turns into an
// achievement level.
constexpr uint32_t kWinValue = 10;
// These four ids must match rows of GodTreeAchieveConfig. Without a row, AddProgress still counts,
// but no completion time is set and ClaimAchieve, which walks the table, has nothing to claim.
constexpr uint32_t kAchieveWin = 9401;
constexpr uint32_t kAchieveMachines = 9402;
constexpr uint32_t kAchieveKills = 9403;
constexpr uint32_t kAchieveTopDifficulty = 9404;
constexpr uint32_t kTopDifficulty = 3;

// The table holds floats, so a fraction is cut off: 2.9 reads as 2. A parameter with no row reads
// as 0, which turns a daily limit into a refusal and a starting count into no free default.
int32_t Param(GodTreeFuncID id) {
  float value = 0;
  for (const auto& row : ClientTable<ResDef::GodTreeParamConfig>()) {
    if (row.FuncID == static_cast<uint32_t>(id)) value = row.FuncParam;  // a later row replaces an earlier one
  }
  return static_cast<int32_t>(value);
}

// Picks the row with the highest Num that is not above the step, whatever the table's order. With
// rows 1, 2 and 5, step 4 takes row 2 and step 9 takes row 5. Null when the ladder has no row at
// or below the step.
const ResDef::LadderPriceConfig* LadderRow(int32_t ladder, int32_t step) {
  const ResDef::LadderPriceConfig* best = nullptr;
  for (const auto& row : ClientTable<ResDef::LadderPriceConfig>()) {
    // A step past the ladder's last costs what the last one does.
    if (row.PriceID == ladder && row.Num <= step && (best == nullptr || row.Num > best->Num)) best = &row;
  }
  return best;
}

// Steps count from 1, so callers pass the number already bought plus one. The result goes back
// whole, letting a failed payment reach the client as PayLadderStep reported it.
net::ProtoResult PayLadder(StoredRole& role, GodTreeFuncID ladder, int32_t step) {
  return PayLadderStep(role, LadderRow(Param(ladder), step));
}

const ResDef::GodTreeAchieveConfig* AchieveRow(uint32_t id) {
  return FindRow<ResDef::GodTreeAchieveConfig>([id](const auto& r) { return r.ID == id; });
}

// Looks only within the active map, unlike IsGodTreeLevel, which accepts a level of any map. The
// gap between the two is what lets StartGodTreeBattle refuse a god-tree level that is not open.
const ResDef::GodTreeMapBaseConfig* MapRow(uint32_t levelId, int32_t difficulty) {
  return FindRow<ResDef::GodTreeMapBaseConfig>([&](const auto& r) {
    return r.MapID == kActiveMap && r.LevelID == levelId && static_cast<int32_t>(r.Difficult) == difficulty;
  });
}

// The highest level whose value the role reached; 0 below the first.
uint32_t LevelOf(uint32_t value) {
  uint32_t level = 0;
  for (const auto& row : ClientTable<ResDef::GodTreeAchieveLevelAwardConfig>()) {
    // Taking the maximum means the rows need not be sorted by level or by value.
    if (row.NeedAchieveVal <= value) level = std::max(level, row.Level);
  }
  return level;
}

// A role that chose nothing yet takes the first god-tree skill and its first ShenJi, free.
StoredGodTree WithDefaults(const StoredRole& role) {
  // Works on a copy: the defaults last only if the caller stores the result, as ChangeGodTree
  // does. Login and battle start use the copy without saving it.
  StoredGodTree g = role.godTree;
  const auto& skills = ClientTable<ResDef::GodTreeSkillConfig>();
  // 0 stands for no choice, so a choice already made is never replaced. A parameter of 0 or an
  // empty list leaves it at 0, and the pushes then send an empty list.
  if (g.warSkill == 0 && Param(GodTreeFuncID::INITSKILLCNT) > 0 && !skills.empty())
    g.warSkill = static_cast<uint32_t>(skills.front().SkillID);
  if (g.warShenJi == 0 && Param(GodTreeFuncID::INITSHENJICNT) > 0 && !role.shenJi.pieces.empty())
    g.warShenJi = role.shenJi.pieces.begin()->first;
  return g;
}

// Only the count of skill choices starts over with a new day; tickets, the tickets set for the
// next run and achievements carry over.
void NewGodTreeDay(StoredGodTree& g) {
  if (MoveToLaterDay(g.day, Now() / kDaySeconds)) g.selectSkills = 0;
}

bool Done(const StoredGodTree& g, const ResDef::GodTreeAchieveConfig& row) {
  auto found = g.achieves.find(row.ID);
  // The sign is tested before the cast because -1 as unsigned would be 4294967295 and pass any
  // maximum. An achievement already drawn no longer counts as done, which keeps a second claim
  // from paying.
  return found != g.achieves.end() && !found->second.drawn && found->second.progress >= 0 &&
         static_cast<uint32_t>(found->second.progress) >= row.MaxProgress;
}

// ---- pushes

net::CSGodTreeAchieveData AchievePush(const StoredGodTree& g) {
  // Sends the full list of stored entries rather than a change. An achievement the role has no
  // entry for is left out, and one whose table row is gone goes out with a maximum of 0.
  net::CSGodTreeAchieveData push{.bIsAll = 1};
  for (const auto& [id, a] : g.achieves) {
    const ResDef::GodTreeAchieveConfig* row = AchieveRow(id);
    push.AchieveList.push_back({.AchieveID = id,
                                .Progress = a.progress,
                                .CompleteTime = a.completeTime,
                                .IsGetAward = static_cast<uint8_t>(a.drawn ? 1 : 0),
                                .MaxProgress = row ? static_cast<int32_t>(row->MaxProgress) : 0});
  }
  push.HistoryAchieveVal = g.historyVal;
  push.AchieveVal = g.achieveVal;
  push.AchieveLevel = LevelOf(g.achieveVal);
  return push;
}

net::CSGodTreeAchieveLevelAwardData LevelAwardPush(const StoredGodTree& g) {
  net::CSGodTreeAchieveLevelAwardData push;
  const uint32_t reached = LevelOf(g.achieveVal);
  for (const auto& row : ClientTable<ResDef::GodTreeAchieveLevelAwardConfig>()) {
    // Levels above the reached one are left out entirely, so the flag below only separates claimed
    // levels from those still waiting to be claimed.
    if (row.Level > reached) continue;
    const bool claimed = std::find(g.claimedLevels.begin(), g.claimedLevels.end(), row.Level) != g.claimedLevels.end();
    push.AchieveLevelAwardData.push_back({.AchieveLevel = row.Level, .IsGetAward = static_cast<uint8_t>(claimed)});
  }
  return push;
}

// The client takes this as a reset of its ticket choice, so think before adding it to another
// request; EnterLevelInfo avoids it for that reason.
net::CSGodTreeData CountsPush(const StoredGodTree& g) {
  return {.SelectSkillCnt = g.selectSkills, .BuyAwardTicketCnt = g.tickets};
}

net::CSGodTreeBattleShenJiData ShenJiPush(const StoredGodTree& g) {
  net::CSGodTreeBattleShenJiData push;
  if (g.warShenJi != 0) push.ShenJiData.push_back({.ShenJiID = g.warShenJi});
  return push;
}

net::CSGodTreeBattleSkillData SkillPush(const StoredGodTree& g) {
  net::CSGodTreeBattleSkillData push;
  if (g.warSkill != 0) push.SkillData.push_back({.SkillID = g.warSkill});
  return push;
}

// Runs a request against the connection's role; a success keeps the role, answers, pushes the role's data and
// then what `pushes` sends.
template <class Res, class Change, class Pushes>
void ChangeGodTree(GameContext& context, Res res, Change change, Pushes pushes) {
  // `change` returns either a plain code or a ProtoResult, and may fill the answer it is given.
  // `pushes` gets the god-tree state after the change.
  ChangeRole(
      context, std::move(res),
      [&](StoredRole& role, Res& answer) {
        // Defaults and the day change come before `change`, so its limits compare today's count.
        // In the other order yesterday's choices would use up today's limit. Both are stored along
        // with a successful request.
        role.godTree = WithDefaults(role);
        NewGodTreeDay(role.godTree);
        return change(role, answer);
      },
      [&](const StoredRole& role) {
        context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
        pushes(role.godTree);
      });
}

// ---- requests

void SelectShenJi(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGodTreeSelectShenJiReq>();
  ChangeGodTree(
      context, net::CSGodTreeSelectShenJiRes{},
      [req](StoredRole& role, auto&) {
        // A missing body is refused like a piece the role does not own. Choosing a ShenJi has no
        // price and no daily count.
        if (req == nullptr || !role.shenJi.pieces.contains(req->ShenJiID)) return kErrNotOwned;
        role.godTree.warShenJi = req->ShenJiID;
        return 0;
      },
      [&context](const StoredGodTree& g) { context.Push(ShenJiPush(g)); });
}

void SelectSkill(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGodTreeSelectSkillReq>();
  ChangeGodTree(
      context, net::CSGodTreeSelectSkillRes{},
      [req](StoredRole& role, auto&) -> net::ProtoResult {
        StoredGodTree& g = role.godTree;
        const bool listed = req != nullptr && FindRow<ResDef::GodTreeSkillConfig>([req](const auto& r) {
                                                return static_cast<uint32_t>(r.SkillID) == req->SkillID;
                                              }) != nullptr;
        if (!listed) return {kErrNoSkill};
        if (g.selectSkills >= Param(GodTreeFuncID::DAILYSELECTSKILLCNT)) return {kErrNoLeft};
        // The step is the choice about to be made: with 2 made today, this one pays step 3, and
        // the first after a day change pays step 1 again.
        net::ProtoResult paid = PayLadder(role, GodTreeFuncID::SELECTSKILLPRICEID, g.selectSkills + 1);
        if (paid.Ret != 0) return paid;
        // Counted and set only after the payment went through, so a refused payment uses up no
        // choice and leaves the old skill in place.
        ++g.selectSkills;
        g.warSkill = req->SkillID;
        return {};
      },
      [&context](const StoredGodTree& g) {
        context.Push(SkillPush(g));
        context.Push(CountsPush(g));
      });
}

void BuyTicket(GameContext& context) {
  ChangeGodTree(
      context, net::CSGodTreeBuyAwardTicketRes{},
      [](StoredRole& role, auto&) -> net::ProtoResult {
        StoredGodTree& g = role.godTree;
        // Both the limit and the price step read the number of tickets held. With 2 held, the next
        // one pays step 3; the count rises only once that is paid.
        if (g.tickets >= Param(GodTreeFuncID::BUYTODAYREWARDVOUCHERCNT)) return {kErrNoLeft};
        net::ProtoResult paid = PayLadder(role, GodTreeFuncID::AWARDTICKETPRICEID, g.tickets + 1);
        if (paid.Ret == 0) ++g.tickets;
        return paid;
      },
      [&context](const StoredGodTree& g) { context.Push(CountsPush(g)); });
}

// The answer alone: a push of the counts would reset the client's choice and bring this request again.
void EnterLevelInfo(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSEnterGodTreeLevelInfoReq>();
  net::CSEnterGodTreeLevelInfoRes res;
  ChangeRole(
      context, res,
      [req](StoredRole& role) {
        // Negative holdings are raised to 0 before the cast, otherwise they would turn into a huge
        // unsigned number and allow any request. Asking for 0 tickets is valid and clears an
        // earlier choice.
        if (req == nullptr || req->UseTicketCnt > static_cast<uint32_t>(std::max(role.godTree.tickets, 0)))
          return kErrTickets;
        // Only the wish is recorded here; the tickets are taken when a battle is won, in
        // SettleGodTreeBattle.
        role.godTree.useTickets = req->UseTicketCnt;
        return 0;
      },
      [](const StoredRole&) {});
}

// One achievement, or every one that can be claimed; each pays its booty once.
void ClaimAchieve(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGetGodTreeAcheveAwardReq>();
  ChangeGodTree(
      context, net::CSGetGodTreeAcheveAwardRes{},
      [req](StoredRole& role, net::CSGetGodTreeAcheveAwardRes& res) {
        if (req == nullptr) return kErrNotDone;
        StoredGodTree& g = role.godTree;
        // Claims are gathered first and paid afterwards, so an empty result can be refused before
        // anything on the role changes.
        std::vector<const ResDef::GodTreeAchieveConfig*> claims;
        for (const auto& row : ClientTable<ResDef::GodTreeAchieveConfig>()) {
          if ((req->IsGetAll == 1 || row.ID == req->AchieveID) && Done(g, row)) claims.push_back(&row);
        }
        if (claims.empty()) {
          auto found = g.achieves.find(req->AchieveID);
          // "Already drawn" is answered only for a single achievement that was claimed before.
          // Claiming all with nothing ready, an unknown id and an unfinished achievement all
          // answer "not done".
          return req->IsGetAll != 1 && found != g.achieves.end() && found->second.drawn ? kErrDrawn : kErrNotDone;
        }
        for (const ResDef::GodTreeAchieveConfig* row : claims) {
          // Done has already found this entry, so the lookup does not create one. The flag is what
          // makes Done refuse the same row next time.
          g.achieves[row->ID].drawn = true;
          const net::CSBootyAwardList paid = BootyAwards(static_cast<int32_t>(row->BootyID));
          res.BootyList.AwardItem.insert(res.BootyList.AwardItem.end(), paid.AwardItem.begin(), paid.AwardItem.end());
        }
        // The booty of all claimed rows is granted in one go, from the same list the client is
        // shown.
        GrantAwards(role, res.BootyList);
        return 0;
      },
      [&context](const StoredGodTree& g) { context.Push(AchievePush(g)); });
}

void ClaimLevel(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGetGodTreeAcheveLevelAwardReq>();
  ChangeGodTree(
      context, net::CSGetGodTreeAcheveLevelAwardRes{},
      [req](StoredRole& role, net::CSGetGodTreeAcheveLevelAwardRes& res) {
        StoredGodTree& g = role.godTree;
        const auto* row = req ? FindRow<ResDef::GodTreeAchieveLevelAwardConfig>(
                                    [req](const auto& r) { return r.Level == req->Level; })
                              : nullptr;
        // The null test must come first: a missing body or an unknown level both end up here with
        // no row. Reached levels are worked out from achieveVal each time, not stored.
        if (row == nullptr || row->Level > LevelOf(g.achieveVal)) return kErrNotDone;
        if (std::find(g.claimedLevels.begin(), g.claimedLevels.end(), row->Level) != g.claimedLevels.end())
          return kErrDrawn;
        // The list of claimed levels is the only record of a payout; the check above relies on it,
        // and LevelAwardPush reads it for the claimed flag.
        g.claimedLevels.push_back(row->Level);
        res.BootyList = BootyAwards(static_cast<int32_t>(row->BootyID));
        GrantAwards(role, res.BootyList);
        return 0;
      },
      [&context](const StoredGodTree& g) { context.Push(LevelAwardPush(g)); });
}

void AddProgress(StoredGodTree& g, uint32_t id, int32_t amount) {
  // Creates the entry on first use, even when the amount is 0, so a battle without kills still
  // makes the achievement show up in AchievePush.
  StoredGodTreeAchieve& a = g.achieves[id];
  const ResDef::GodTreeAchieveConfig* row = AchieveRow(id);
  // Must be read before the progress changes, since the completion time is set only when the
  // maximum is crossed. With a maximum of 100, going from 95 to 105 stamps the time; going from
  // 105 to 108 leaves it alone.
  const bool wasDone = row != nullptr && a.progress >= static_cast<int32_t>(row->MaxProgress);
  // The sum is made in 64 bits and capped, so a long-running counter stays at INT32_MAX instead of
  // overflowing.
  a.progress = static_cast<int32_t>(std::min<int64_t>(int64_t{a.progress} + amount, INT32_MAX));
  if (!wasDone && row != nullptr && a.progress >= static_cast<int32_t>(row->MaxProgress)) a.completeTime = Now();
}

}  // namespace

json GodTreeJson(const StoredGodTree& g) {
  json achieves = json::object();
  // Each achievement is stored as an array of progress, completion time and drawn flag.
  // ReadGodTree reads them by position, so both must change together. Ids become strings because
  // JSON object keys have to be.
  for (const auto& [id, a] : g.achieves) achieves[std::to_string(id)] = {a.progress, a.completeTime, a.drawn};
  return {{"warShenJi", g.warShenJi},        {"warSkill", g.warSkill},         {"tickets", g.tickets},
          {"useTickets", g.useTickets},      {"selectSkills", g.selectSkills}, {"day", g.day},
          {"achieveVal", g.achieveVal},      {"historyVal", g.historyVal},     {"achieves", achieves},
          {"claimedLevels", g.claimedLevels}};
}

void ReadGodTree(const json& record, StoredGodTree& g) {
  const json j = record.value("godTree", json::object());
  // Starts from an empty state so nothing of the earlier content survives. A record without a god
  // tree, or without one of the fields, gets zeros and empty lists, which lets older records load.
  g = {};
  g.warShenJi = j.value("warShenJi", 0u);
  g.warSkill = j.value("warSkill", 0u);
  g.tickets = j.value("tickets", 0);
  g.useTickets = j.value("useTickets", 0u);
  g.selectSkills = j.value("selectSkills", 0);
  g.day = j.value("day", 0u);
  g.achieveVal = j.value("achieveVal", 0u);
  g.historyVal = j.value("historyVal", 0u);
  g.claimedLevels = j.value("claimedLevels", std::vector<uint32_t>{});
  const json achieves = j.value("achieves", json::object());
  for (const auto& [id, a] : achieves.items()) {
    // An entry of another shape is skipped, which drops that achievement's progress but keeps the
    // rest of the record.
    if (!a.is_array() || a.size() != 3) continue;
    g.achieves[static_cast<uint32_t>(std::stoul(id))] = {a[0].get<int32_t>(), a[1].get<uint32_t>(), a[2].get<bool>()};
  }
}

bool IsGodTreeLevel(uint32_t levelId) {
  return FindRow<ResDef::GodTreeMapBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; }) != nullptr;
}

int32_t StartGodTreeBattle(GameContext& context, uint32_t levelId, int32_t difficulty, net::CSNotifyEnterLevel& push) {
  // A level outside the god tree is no error: 0 comes back and the push stays as it was, so this
  // can be called for any level.
  if (!IsGodTreeLevel(levelId)) return 0;
  const ResDef::GodTreeMapBaseConfig* row = MapRow(levelId, difficulty);
  // The level belongs to the god tree, but the active map has no row for it at this difficulty.
  if (row == nullptr) return kErrNotOpen;
  push.HasGodTree = 1;
  push.GodTreeData = {.AtkRatio = row->AtkRatio,
                      .HPRatio = row->HPRatio,
                      .ReduceDamageRatio = row->ReduceDamageRatio,
                      .ShenJiLibraryID = kActiveLibrary,
                      .PlanID = kActivePlan};
  (void)context;
  return 0;
}

net::CSBattleGodTreePlayerData GodTreePlayerOf(const StoredRole& role) {
  // A role that never chose still fights with the free defaults, though they are not written to
  // the role here.
  const StoredGodTree g = WithDefaults(role);
  net::CSBattleGodTreePlayerData data{.TeamIndex = 0};
  if (g.warSkill != 0) data.SkillList.push_back({.SkillID = static_cast<int32_t>(g.warSkill), .Level = 1});
  if (g.warShenJi != 0) data.ShenJiList.push_back({.ShenJiID = g.warShenJi});
  return data;
}

void SettleGodTreeBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, uint64_t kills,
                         uint32_t machines, bool win, net::CSFinLevelRes& res) {
  StoredGodTree& g = role.godTree;
  // Capped before the cast: 5000000000 kills count as 2147483647 instead of wrapping to some other
  // number. Kills and machines count whether the battle was won or lost.
  AddProgress(g, kAchieveKills, static_cast<int32_t>(std::min<uint64_t>(kills, INT32_MAX)));
  AddProgress(g, kAchieveMachines, static_cast<int32_t>(std::min<uint32_t>(machines, INT32_MAX)));
  // A loss pays nothing and leaves the tickets and the number set for the next run untouched.
  if (win) {
    const ResDef::GodTreeMapBaseConfig* row = MapRow(battle.levelId, battle.difficulty);
    // Checked again against the tickets held now. With 3 set but 1 held, 1 is used; this also
    // keeps the subtraction below from going under 0.
    const uint32_t used = std::min(g.useTickets, static_cast<uint32_t>(std::max(g.tickets, 0)));
    if (row != nullptr) {
      // The loop includes `used`: one payout for the win itself and one more per ticket, so 2
      // tickets give 3. BootyAwards is called anew for each payout.
      for (uint32_t i = 0; i <= used; ++i) {
        const net::CSBootyAwardList paid = BootyAwards(static_cast<int32_t>(row->BootyID));
        GrantAwards(role, paid);
        res.BootyList.AwardItem.insert(res.BootyList.AwardItem.end(), paid.AwardItem.begin(), paid.AwardItem.end());
      }
    }
    g.tickets -= static_cast<int32_t>(used);
    // The choice holds for one win; the next run uses no tickets until EnterLevelInfo sets a
    // number again.
    g.useTickets = 0;
    g.achieveVal += kWinValue;
    g.historyVal += kWinValue;
    AddProgress(g, kAchieveWin, 1);
    if (battle.difficulty >= static_cast<int32_t>(kTopDifficulty)) AddProgress(g, kAchieveTopDifficulty, 1);
  }
  // Sent after all changes, so the client sees the new progress, any level just reached and the
  // tickets left.
  context.Push(AchievePush(g));
  context.Push(LevelAwardPush(g));
  context.Push(CountsPush(g));
}

// The same value that decides the achievement level, so each win raises it by kWinValue.
int32_t GodTreeBoardValue(const StoredRole& role) { return static_cast<int32_t>(role.godTree.achieveVal); }

void AddGodTreeHandlers(GameService& service) {
  service.Handle(net::CSGetGodTreeAcheveLevelAwardReq::kCmd, ClaimLevel);
  service.Handle(net::CSGodTreeSelectSkillReq::kCmd, SelectSkill);
  service.Handle(net::CSGodTreeSelectShenJiReq::kCmd, SelectShenJi);
  service.Handle(net::CSGetGodTreeAcheveAwardReq::kCmd, ClaimAchieve);
  service.Handle(net::CSEnterGodTreeLevelInfoReq::kCmd, EnterLevelInfo);
  service.Handle(net::CSGodTreeBuyAwardTicketReq::kCmd, BuyTicket);
}

void PushGodTreeAtLogin(GameContext& context, const StoredRole& role) {
  // The role is read-only here: the client sees the defaults and today's count, while the stored
  // state catches up with the next request that succeeds through ChangeGodTree.
  StoredGodTree g = WithDefaults(role);
  NewGodTreeDay(g);
  context.Push(AchievePush(g));
  context.Push(ShenJiPush(g));
  context.Push(SkillPush(g));
  context.Push(LevelAwardPush(g));
  context.Push(CountsPush(g));
  // Names the same library and plan that StartGodTreeBattle puts into the battle's start block;
  // both use the shared constants so they cannot drift apart.
  context.Push(net::CSNotifyGodTreeInfo{
      .CurActMapID = kActiveMap, .CurActShenJiLibraryID = kActiveLibrary, .CurActPlanID = kActivePlan});
}

void AddGodTreeActivity(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  // The end is derived from the round's start, not from `now`, so logins during the same round see
  // the same times.
  const uint32_t weekStart = RoundStartOf(now, kRoundDays);
  activities.ActivityList.push_back({.ActivityID = 9400 + kActivityType,
                                     .ActivityType = kActivityType,
                                     .OpenTime = weekStart,
                                     .EndTime = weekStart + kRoundDays * kDaySeconds});
}

}  // namespace devserver
