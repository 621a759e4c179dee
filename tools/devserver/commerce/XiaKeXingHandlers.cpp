// The season pass (function 313): the round's sample level list with its awards, each role's pass (kept with the
// role), the pushes at login, the claims (one award or all), and
// the hero token bought through the shop's pay route, which also switches the privileges of the client's privilege
// table on for the role.

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <utility>

#include "GameProto/net/Account.h"
#include "GameProto/net/EventRecall.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/XianDao.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/ShopRules.h"

namespace devserver {

namespace {

using net::XiaKeXingAwardType;
using ResDef::TextDefine;

constexpr uint32_t kSecondsPerDay = 86400;
constexpr uint32_t kLevels = 10;
constexpr uint32_t kPointsPerLevel = 100;
constexpr uint32_t kRoundDays = 20;
constexpr uint8_t kHeroTokenGoods = 3;
constexpr int32_t kGoods = 1;
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
const int32_t kErrNoToken = Refusal(TextDefine::ID_LABEL_QYL_WINE_BUY_XIAKELING);

// Level by level: gold or diamonds and a few stones on the free side, more of them behind the token. Level 1's
// token cell stands for the token itself and holds nothing.
net::CSXiaKeXingConfigEntry LevelEntry(uint32_t level) {
  const auto n = static_cast<int32_t>(level);
  net::CSXiaKeXingConfigEntry entry{.XiaKeLevel = level, .UpNeedStma = level == kLevels ? 0 : kPointsPerLevel};
  entry.NormalBootyList = level % 2 == 1 ? Awards({{.AwardItemType = kGold, .AwardItemCnt = 1000 * n}})
                                         : Awards({{.AwardItemType = kGoods, .AwardItemID = 40103, .AwardItemCnt = n}});
  if (level != 1) {
    entry.LingPaiBootyList = level % 3 == 0
                                 ? Awards({{.AwardItemType = kDiamond, .AwardItemCnt = 20 * n}})
                                 : Awards({{.AwardItemType = kGoods, .AwardItemID = 40001, .AwardItemCnt = 2 * n}});
  }
  return entry;
}

const net::CSNotifyXiaKeXingCfg& SampleConfig() {
  static const net::CSNotifyXiaKeXingCfg cfg = [] {
    net::CSNotifyXiaKeXingCfg out;
    for (uint32_t level = 1; level <= kLevels; ++level) out.XiaKeCfgList.push_back(LevelEntry(level));
    return out;
  }();
  return cfg;
}

using PassState = StoredSeasonPass;

// The round begins at the role's first look at the pass.
PassState& PassOf(StoredRole& role) {
  if (role.seasonPass.endTime == 0) role.seasonPass.endTime = Now() + kRoundDays * kSecondsPerDay;
  return role.seasonPass;
}

uint8_t TypeByte(XiaKeXingAwardType type) { return static_cast<uint8_t>(type); }

bool Claimed(const PassState& s, uint32_t level, XiaKeXingAwardType type) {
  if (level == 1 && type == XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI) return s.bought;
  return s.claims.count({level, TypeByte(type)}) != 0;
}

net::CSNotifyXiaKeXingData PassData(const PassState& s) {
  net::CSNotifyXiaKeXingData data{.IsSysOpen = 1,
                                  .CurrRound = 1,
                                  .CurrRoundEndTime = s.endTime,
                                  .IsCurrRoundBought = static_cast<uint8_t>(s.bought ? 1 : 0),
                                  .XiaKeLevel = s.level,
                                  .XiaKeStma = s.points};
  for (const auto& [key, time] : s.claims) {
    data.XiaKeAwardList.push_back({.XiaKeLevel = key.first, .XiaKeAwardType = key.second, .AwardTime = time});
  }
  return data;
}

// Every privilege of the client's table while the token is held, its value in ten-thousandths.
net::CSNotifyPrivilegeData Privileges(const PassState& s) {
  net::CSNotifyPrivilegeData data;
  if (s.bought) {
    for (const auto& row : ClientTable<ResDef::XiaKeXingPrivilegeConfig>()) {
      data.PrivilegeList.push_back({.PrivilegeType = static_cast<uint8_t>(row.Type),
                                    .Val = static_cast<uint32_t>(std::max(0.0f, row.Param) * 10000.0f + 0.5f)});
    }
  }
  return data;
}

const net::CSBootyAwardList& AwardOf(uint32_t level, XiaKeXingAwardType type) {
  const auto& entry = SampleConfig().XiaKeCfgList[level - 1];
  return type == XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI ? entry.LingPaiBootyList : entry.NormalBootyList;
}

// Claims one award into `paid`: refused when the level is not reached, the token award without the token, or
// the award already claimed.
int32_t ClaimOne(PassState& s, uint32_t level, XiaKeXingAwardType type, uint32_t now, net::CSBootyAwardList& paid) {
  if (level < 1 || level > kLevels || level > s.level) return kErrNotReached;
  const bool token = type == XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI;
  if (token && !s.bought) return kErrNoToken;
  if (Claimed(s, level, type)) return kErrClaimed;
  s.claims[{level, TypeByte(type)}] = now;
  const auto& award = AwardOf(level, type).AwardItem;
  paid.AwardItem.insert(paid.AwardItem.end(), award.begin(), award.end());
  return 0;
}

// Every award the role can claim now; refused when there is none.
int32_t ClaimAll(PassState& s, uint32_t now, net::CSBootyAwardList& paid) {
  bool any = false;
  for (uint32_t level = 1; level <= s.level && level <= kLevels; ++level) {
    for (auto type : {XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL, XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI}) {
      if (type == XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI && !s.bought) continue;
      if (!Claimed(s, level, type)) any = ClaimOne(s, level, type, now, paid) == 0 || any;
    }
  }
  return any ? 0 : kErrNotReached;
}

// Claims on a copy of the pass, kept only when the claim is paid: a refusal changes nothing.
void ClaimAward(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSXiaKeXingAwardReq>();
  const net::CSXiaKeXingAwardReq body = req == nullptr ? net::CSXiaKeXingAwardReq{} : *req;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSXiaKeXingAwardRes res;
  if (!role) {
    context.Reply(net::CSXiaKeXingAwardRes{.Result = {.Ret = kResultNoRole}});
    return;
  }
  PassState after = PassOf(*role);
  const uint32_t now = Now();
  res.Result.Ret =
      body.GetAllAward == 1
          ? ClaimAll(after, now, res.BootyList)
          : ClaimOne(after, body.XiaKeLevel, static_cast<XiaKeXingAwardType>(body.AwardType), now, res.BootyList);
  if (res.Result.Ret != 0) {
    context.Reply(net::CSXiaKeXingAwardRes{.Result = res.Result});
    return;
  }
  role->seasonPass = std::move(after);
  CreditAwards(*role, res.BootyList);
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  context.Push(PassData(role->seasonPass));
}

}  // namespace

// A role's first look at the pass starts its round. The round is stored on a fresh copy of the role: the login's
// copy may predate what the pushes before this one stored.
void PushXiaKeXingAtLogin(GameContext& context, StoredRole& role) {
  if (role.seasonPass.endTime == 0) {
    if (auto stored = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
      PassOf(*stored);
      context.accounts.UpdateRole(context.connection.uin, *stored);
      role.seasonPass = stored->seasonPass;
    }
  }
  const PassState& state = PassOf(role);
  context.Push(SampleConfig());
  context.Push(PassData(state));
  context.Push(Privileges(state));
}

bool HoldsXiaKeLing(const StoredRole& role) { return role.seasonPass.bought; }

// Each point of stamina spent while the round runs is a pass point; a level's need met raises the level and the
// rest counts toward the next. The top level gathers nothing more.
bool CountPassStamina(StoredRole& role, uint32_t stamina) {
  PassState& s = PassOf(role);
  if (stamina == 0 || Now() >= s.endTime || s.level >= kLevels) return false;
  s.points += stamina;
  while (s.level < kLevels && s.points >= SampleConfig().XiaKeCfgList[s.level - 1].UpNeedStma) {
    s.points -= SampleConfig().XiaKeCfgList[s.level - 1].UpNeedStma;
    ++s.level;
  }
  if (s.level >= kLevels) s.points = 0;
  return true;
}

void PushPass(GameContext& context, const StoredRole& role) { context.Push(PassData(role.seasonPass)); }

int32_t XiaKeXingChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  const net::CSGoodsInfoEntry* goods = SampleGoods(goodsId);
  const bool held = role.seasonPass.bought || waiting > 0;
  return goods != nullptr && goods->GoodType == kHeroTokenGoods && held ? kErrClaimed : 0;
}

// Paying for the hero token (goods type 3) buys the round's token once; it switches the privileges on.
void OnXiaKeXingCharge(GameContext& context, uint32_t goodsId) {
  const net::CSGoodsInfoEntry* goods = SampleGoods(goodsId);
  if (goods == nullptr || goods->GoodType != kHeroTokenGoods) return;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || role->seasonPass.bought) return;
  PassState& state = PassOf(*role);
  state.bought = true;
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(PassData(state));
  context.Push(Privileges(state));
}

void AddXiaKeXingHandlers(GameService& service) { service.Handle(net::CSXiaKeXingAwardReq::kCmd, ClaimAward); }

}  // namespace devserver
