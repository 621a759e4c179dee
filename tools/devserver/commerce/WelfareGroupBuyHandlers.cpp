// Group buying: a role that pays for the group goods opens a group of its own, or joins the group of the player
// whose invitation started its client while that group has a seat, which its members online then see; once the
// group has its members, each buyer claims the group's reward once. The groups are held in memory; what each buyer
// bought and whose group it joined is kept with its welfare state, from which a restarted server reads them again.

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareRequests.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

const int32_t kErrNotReached = static_cast<int32_t>(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = static_cast<int32_t>(TextDefine::ID_LABEL_FB_ALREADY_GET);
constexpr int32_t kNeedMembers = 3;
constexpr uint32_t kGroupShareCard = 8;

// Captain to members, the captain first; under the welfare mutex.
std::map<uint64_t, std::vector<net::CSGroupBuyingPlayerEntry>>& Groups() {
  static std::map<uint64_t, std::vector<net::CSGroupBuyingPlayerEntry>> groups;
  return groups;
}

std::map<uint32_t, uint64_t>& Inviters() {
  static std::map<uint32_t, uint64_t> inviters;
  return inviters;
}

// Roles at their last login, by whether their account came through an invitation card.
std::map<uint64_t, bool>& InvitedRoles() {
  static std::map<uint64_t, bool> invited;
  return invited;
}

uint64_t InviterOf(uint32_t uin) {
  const auto found = Inviters().find(uin);
  return found == Inviters().end() ? 0 : found->second;
}

const net::CSNotifyGroupBuyingCfg& GroupBuyConfig() {
  using P = net::GroupBuyingParam;
  constexpr auto id = [](P param) { return static_cast<uint32_t>(param); };
  static const net::CSNotifyGroupBuyingCfg cfg{
      .ParamCfgList = {{.ParamID = id(P::GROUP_BUYING_PARAM_NEED_PERSON_CNT), .ParamValue = kNeedMembers},
                       {.ParamID = id(P::GROUP_BUYING_PARAM_GOODS_ID),
                        .ParamValue = static_cast<int32_t>(kGroupBuyGoods)},
                       {.ParamID = id(P::GROUP_BUYING_PARAM_ZHEKOU), .ParamValue = 5}},
      .ShowCfgList = {{.ID = 1,
                       .Type = kGroupShareCard,
                       .Desc = "A feast box at half price: join my group!",
                       .UrlID = "lumo-group-card",
                       .Url = "https://share.lumo.example/group.png"}},
  };
  return cfg;
}

const net::CSBootyAwardList& GroupReward() {
  static const net::CSBootyAwardList awards = WelfareAwards(30000, 60);
  return awards;
}

net::CSGroupBuyingPlayerEntry MemberOf(const StoredRole& role, int32_t worldId) {
  return {.RoleID = role.roleId,
          .WorldID = static_cast<uint32_t>(worldId),
          .Head = static_cast<uint16_t>(role.heads.headId),
          .HeadSex = static_cast<uint8_t>(role.bodyType)};
}

size_t MemberCount(uint64_t captain) {
  const auto group = Groups().find(captain);
  return group == Groups().end() ? 0 : group->second.size();
}

// The captain of the group the player is in.
uint64_t CaptainOf(uint64_t member) {
  if (member == 0) return 0;
  for (const auto& [captain, members] : Groups()) {
    if (std::ranges::any_of(members, [&](const auto& m) { return m.RoleID == member; })) return captain;
  }
  return 0;
}

// Whether a role bought the group goods and whose group it joined, as its welfare state kept with it says (a
// request's change keeps it before the next request reads it).
std::optional<std::pair<bool, uint64_t>> BoughtInGroup(const StoredRole& role) {
  const auto stored = role.states.find("welfare");
  if (stored == role.states.end()) return std::nullopt;
  const nlohmann::json state = nlohmann::json::parse(stored->second, nullptr, false);
  if (!state.is_object()) return std::nullopt;
  return std::pair{state.value("groupBuyBought", false), state.value("groupBuyCaptain", uint64_t{0})};
}

// The groups of the world's buyers, read once from each store (a restarted server's is a new one) into those held:
// a group whose members paid before a restart is whole after it, its captain first.
void ReadGroups(const AccountStore& accounts, int32_t worldId) {
  static std::set<std::pair<uint64_t, int32_t>> read;  // by store and world
  if (!read.insert({accounts.Serial(), worldId}).second) return;
  for (const auto& [uin, role] : accounts.RolesOfWorld(worldId)) {
    const auto bought = BoughtInGroup(role);
    if (!bought || !bought->first || bought->second == 0) continue;
    auto& members = Groups()[bought->second];
    if (std::ranges::any_of(members, [&](const auto& m) { return m.RoleID == role.roleId; })) continue;
    const auto at = role.roleId == bought->second ? members.begin() : members.end();
    members.insert(at, MemberOf(role, worldId));
  }
}

// The role's own group; before it has one, the group of the player who invited it, which it may join.
void PushGroupBuyData(GameContext& context, const WelfareRoleState& s) {
  ReadGroups(context.accounts, context.connection.worldId);
  const uint64_t captain = s.groupBuyCaptain != 0 ? s.groupBuyCaptain : CaptainOf(InviterOf(context.connection.uin));
  net::CSNotifyGroupBuyingData data{.IsBuy = static_cast<uint8_t>(s.groupBuyBought ? 1 : 0),
                                    .IsReceive = static_cast<uint8_t>(s.groupBuyReceived ? 1 : 0),
                                    .CaptainRoleID = captain,
                                    .IsFull = static_cast<uint8_t>(s.groupBuyFull ? 1 : 0),
                                    .HavePlayerData = 1};
  if (const auto group = Groups().find(captain); group != Groups().end()) data.PlayerList = group->second;
  context.Push(std::move(data));
}

// The group as it now stands to its other members online, whom a new buyer joined.
void PushGroupToOtherMembers(const GameContext& context, uint64_t captain) {
  const auto group = Groups().find(captain);
  if (group == Groups().end()) return;
  for (const net::CSGroupBuyingPlayerEntry& member : group->second) {
    if (GameConnection* live = LiveRole(context, member.RoleID)) {
      GameContext there = ContextOf(context, *live);
      PushGroupBuyData(there, WelfareStateOf(member.RoleID));
    }
  }
}

// The inviter's group when it has a seat left; else a group of the role's own, with the full flag when the
// inviter's group had none. A purchase that the store does not keep gives the seat back.
void SeatBuyer(WelfareRoleState& s, const net::CSGroupBuyingPlayerEntry& self, uint64_t inviter) {
  uint64_t captain = CaptainOf(inviter);
  s.groupBuyFull = captain != 0 && MemberCount(captain) >= static_cast<size_t>(kNeedMembers);
  if (captain == 0 || s.groupBuyFull) captain = self.RoleID;
  s.groupBuyCaptain = captain;
  std::vector<net::CSGroupBuyingPlayerEntry>& members = Groups()[captain];
  WhenNotKept([captain, before = members] {
    std::lock_guard lock(WelfareMutex());
    if (before.empty()) {
      Groups().erase(captain);
    } else {
      Groups()[captain] = before;
    }
  });
  members.push_back(self);
}

void GroupBuyData(GameContext& c) {
  std::lock_guard lock(WelfareMutex());
  PushGroupBuyData(c, WelfareStateOf(c.connection.roleId));
}

void ClaimGroupBuy(GameContext& c) {
  ChangeWelfareState(
      c, net::CSGroupBuyingReceiveRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        ReadGroups(c.accounts, c.connection.worldId);
        if (!s.groupBuyBought || MemberCount(s.groupBuyCaptain) < static_cast<size_t>(kNeedMembers)) {
          return kErrNotReached;
        }
        if (s.groupBuyReceived) return kErrClaimed;
        s.groupBuyReceived = true;
        out.BootyAwardList = GroupReward();
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushGroupBuyData(c, s); });
}

}  // namespace

void PushWelfareGroupBuy(GameContext& context, const WelfareRoleState& state) {
  context.Push(GroupBuyConfig());
  PushGroupBuyData(context, state);
}

int32_t WelfareGroupBuyChargeRefusal(const WelfareRoleState& s, uint32_t goodsId, uint32_t waiting) {
  return goodsId == kGroupBuyGoods && (s.groupBuyBought || waiting > 0) ? kErrClaimed : 0;
}

void OnWelfareGroupBuyCharge(GameContext& context, WelfareRoleState& s, uint32_t goodsId) {
  if (goodsId != kGroupBuyGoods || s.groupBuyBought) return;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return;
  ReadGroups(context.accounts, context.connection.worldId);
  s.groupBuyBought = true;
  SeatBuyer(s, MemberOf(*role, context.connection.worldId), InviterOf(context.connection.uin));
  context.Push(net::CSGroupBuyingJoinGroupRes{});
  PushGroupBuyData(context, s);
  PushGroupToOtherMembers(context, s.groupBuyCaptain);
}

void NoteGroupBuyInviter(uint32_t uin, uint64_t inviterRoleId) {
  std::lock_guard lock(WelfareMutex());
  Inviters()[uin] = inviterRoleId;
}

void NoteWelfareLogin(uint32_t uin, uint64_t roleId) {
  std::lock_guard lock(WelfareMutex());
  InvitedRoles()[roleId] = InviterOf(uin) != 0;
}

bool GroupBuyShownTo(uint64_t roleId) {
  std::lock_guard lock(WelfareMutex());
  const auto found = InvitedRoles().find(roleId);
  return found != InvitedRoles().end() && found->second;
}

void SetGroupBuyGroup(uint64_t captain, std::vector<net::CSGroupBuyingPlayerEntry> members) {
  std::lock_guard lock(WelfareMutex());
  Groups()[captain] = std::move(members);
}

void AddWelfareGroupBuyHandlers(GameService& service) {
  service.Handle(net::CSGroupBuyingGetDataReq::kCmd, GroupBuyData);
  service.Handle(net::CSGroupBuyingReceiveReq::kCmd, ClaimGroupBuy);
}

}  // namespace devserver
