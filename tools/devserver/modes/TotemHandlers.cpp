// The totem challenge: its award configuration and the role's scores, claims and challenges pushed at role login,
// the score-award claims (reached today and not yet claimed) and the purchase of challenges (within the day's
// limit of the client's parameter, at the stepped price of its ladder). The mode's battle is not played here, so
// the scores are the samples a role starts with. The day's counts start again at 05:00.

#include <algorithm>
#include <ctime>
#include <map>
#include <mutex>
#include <set>

#include "GameProto/net/Account.h"
#include "GameProto/net/Totem.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/modes/TotemHandlers.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kTotemDaySeconds = 86400;
constexpr uint32_t kTotemResetSecond = 5 * 3600;
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);

struct TotemRoleState {
  int64_t day = -1;
  uint32_t maxScore = 1800;
  uint32_t dailyMaxScore = 0;
  std::set<uint32_t> claimed;
  int32_t bought = 0;
  int32_t fought = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TotemRoleState, day, maxScore, dailyMaxScore, claimed, bought, fought)

std::mutex& TotemMutex() {
  static std::mutex mutex;
  return mutex;
}

int64_t TotemDay(uint32_t now) { return (static_cast<int64_t>(now) - kTotemResetSecond) / kTotemDaySeconds; }

constexpr uint32_t kSampleDailyBest = 900;

// A new day forgets the day's best, claims and counts; the sample role has played three challenges of it.
std::map<uint64_t, TotemRoleState>& TotemStates() {
  static std::map<uint64_t, TotemRoleState> states;
  return states;
}

TotemRoleState& TotemStateOf(uint64_t roleId) {
  TotemRoleState& s = TotemStates()[roleId];
  const int64_t today = TotemDay(Now());
  if (IsLaterDay(s.day, today)) {
    s = TotemRoleState{.day = today, .maxScore = s.maxScore, .dailyMaxScore = kSampleDailyBest, .fought = 3};
  }
  return s;
}

int32_t TotemParam(ResDef::FuncIdDef id) {
  const auto* row =
      FindRow<ResDef::FuncParamConfig>([id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
  return row ? static_cast<int32_t>(row->FuncVal) : 0;
}

const ResDef::LadderPriceConfig* TotemPrice(int32_t num) {
  return LadderPrice(TotemParam(ResDef::FuncIdDef::PengPengTuTengBuyBattleID), num);
}

net::CSBootyAwardList TotemAwards(std::initializer_list<net::CSBootyAwardItem> items) {
  net::CSBootyAwardList list;
  list.AwardItem.assign(items);
  return list;
}

const net::CSNotifyPPTTCfg& TotemConfig() {
  static const net::CSNotifyPPTTCfg cfg{
      .ChapterAwardList = {{.FinChapterID = 101, .BootyList = TotemAwards({{2, 0, 20000}, {1, 1001, 2}})},
                           {.FinChapterID = 102, .BootyList = TotemAwards({{2, 0, 40000}, {3, 0, 50}})},
                           {.FinChapterID = 103, .BootyList = TotemAwards({{3, 0, 100}, {1, 7001, 2}})}},
      .ScoreAwardList = {
          {.ID = 1, .NeedDailyMaxScore = 500, .Desc = "Best of the day 500", .BootyList = TotemAwards({{2, 0, 5000}})},
          {.ID = 2,
           .NeedDailyMaxScore = 800,
           .Desc = "Best of the day 800",
           .BootyList = TotemAwards({{3, 0, 20}, {1, 1001, 1}})},
          {.ID = 3,
           .NeedDailyMaxScore = 1500,
           .Desc = "Best of the day 1500",
           .BootyList = TotemAwards({{3, 0, 60}})}}};
  return cfg;
}

net::CSNotifyPPTTData TotemData(const TotemRoleState& s) {
  return {.MaxScore = s.maxScore,
          .DailyMaxScore = s.dailyMaxScore,
          .ScoreAwardList = {s.claimed.begin(), s.claimed.end()},
          .BuyBattleNum = s.bought,
          .TodayBattleNum = s.fought};
}

template <class Req>
const Req& TotemBody(GameContext& context) {
  static const Req kEmpty{};
  const Req* req = context.request.Body.Get<Req>();
  return req == nullptr ? kEmpty : *req;
}

// Runs `change` on the role and its totem state under the lock; a success keeps the role, answers and pushes the
// role and the new state. A refusal pays nothing and answers with its result alone.
template <class Res, class Change>
void ChangeTotem(GameContext& context, Res res, Change change) {
  ChangeRoleState(context, TotemMutex(), TotemStateOf, std::move(res), change,
                  [&](const TotemRoleState& state) { context.Push(TotemData(state)); });
}

void ClaimScoreAward(GameContext& c) {
  const auto& req = TotemBody<net::CSPPTTScoreAwardReq>(c);
  ChangeTotem(c, net::CSPPTTScoreAwardRes{}, [&](StoredRole& role, TotemRoleState& s, auto& out) {
    for (const auto& award : TotemConfig().ScoreAwardList) {
      if (req.IsAll == 0 && award.ID != req.ID) continue;
      if (s.dailyMaxScore < award.NeedDailyMaxScore || s.claimed.count(award.ID) != 0) {
        if (req.IsAll == 0) return s.claimed.count(award.ID) != 0 ? kErrClaimed : kErrNotReached;
        continue;
      }
      s.claimed.insert(award.ID);
      for (const auto& item : award.BootyList.AwardItem) out.BootyAwardList.AwardItem.push_back(item);
    }
    if (out.BootyAwardList.AwardItem.empty()) return kErrNotReached;
    CreditAwards(role, out.BootyAwardList);
    return 0;
  });
}

void BuyTotemChallenge(GameContext& c) {
  ChangeTotem(c, net::CSBuyPPTTBattleCountRes{}, [&](StoredRole& role, TotemRoleState& s, auto& out) {
    if (s.bought >= TotemParam(ResDef::FuncIdDef::PengPengTuTengMaxBuyBattleNum)) return kErrLimit;
    const auto* price = TotemPrice(s.bought + 1);
    if (price == nullptr) return kErrLimit;  // the price ladder ends: no further challenge is sold
    if (!equip::PayCurrency(role, price->CurrencyType, price->CurrencyNum)) {
      return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(price->CurrencyType)));
    }
    ++s.bought;
    return 0;
  });
}

}  // namespace

int32_t TotemBoardValue(uint64_t roleId) {
  std::lock_guard lock(TotemMutex());
  const auto found = TotemStates().find(roleId);
  const bool today = found != TotemStates().end() && !IsLaterDay(found->second.day, TotemDay(Now()));
  return static_cast<int32_t>(today ? found->second.dailyMaxScore : kSampleDailyBest);
}

void PushTotemAtLogin(GameContext& context) {
  std::lock_guard lock(TotemMutex());
  context.Push(TotemConfig());
  context.Push(TotemData(TotemStateOf(context.connection.roleId)));
}

void AddTotemHandlers(GameService& service) {
  service.KeepRoleState(KeepStates("totem", TotemMutex(), TotemStates()));
  service.Handle(net::CSPPTTScoreAwardReq::kCmd, ClaimScoreAward);
  service.Handle(net::CSBuyPPTTBattleCountReq::kCmd, BuyTotemChallenge);
}

}  // namespace devserver
