// The realm: practising (13301, answered by the push 13302) and the tribulation (13303, answered by 13304), each
// checked against the role and the client's realm tables; a success then pushes the realm (13300), and the
// tribulation the role data with its bag. The state a practice moves to and the tribulation's outcome are drawn
// from the role's own seeded sequence, so that a replayed session draws the same.

#include <algorithm>
#include <ctime>
#include <map>

#include "GameProto/net/Realm.h"
#include "GameProto/res/DuJie.h"
#include "GameProto/res/Realm.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/rules/CultivationRules.h"
#include "devserver/rules/RoleDraws.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kFuncRealm = 203;
constexpr uint8_t kMaxPractices = 10;
constexpr uint8_t kStates = 5;

const ResDef::JingJieExpConfig* LevelRow(uint32_t level) {
  return FindRow<ResDef::JingJieExpConfig>([&](const auto& r) { return r.Level == static_cast<int32_t>(level); });
}
const ResDef::JingJieStateConfig* StateRow(uint32_t realm, uint8_t state) {
  return FindRow<ResDef::JingJieStateConfig>(
      [&](const auto& r) { return r.JingJieID == realm && r.StatusID == state; });
}
const ResDef::DuJieConfig* TribulationRow(uint32_t realm) {
  return FindRow<ResDef::DuJieConfig>([&](const auto& r) { return r.JingJieID == realm; });
}

float Draw(StoredRealm& realm, uint64_t roleId) { return RoleDraw(roleId, DrawStream::Realm, realm.rolls++); }

int32_t CheckOpen(const StoredRole& role) {
  return IsFeatureOpen(role, kFuncRealm, Now()) ? 0 : Refusal(TextDefine::ID_TIPS_NOT_OPEN);
}

// The next level; a new realm starts in its first state.
void Advance(StoredRealm& realm, const ResDef::JingJieExpConfig& from, const ResDef::JingJieExpConfig& to) {
  realm.level = static_cast<uint32_t>(to.Level);
  realm.exp = 0;
  if (to.JingJieID != from.JingJieID) realm.state = 1;
}

// The state after a practice: stays, rises or falls by the chances of the state it was in.
void MoveState(StoredRealm& realm, uint64_t roleId, const ResDef::JingJieStateConfig& row) {
  const float roll = Draw(realm, roleId);
  if (roll < row.StayRate) return;
  if (roll < row.StayRate + row.UpRate) {
    realm.state = static_cast<uint8_t>(std::min<int>(realm.state + 1, kStates));
  } else if (roll < row.StayRate + row.UpRate + row.DownRate) {
    realm.state = static_cast<uint8_t>(std::max<int>(realm.state - 1, 1));
  }
}

// One practice; 0 when it was made.
int32_t PractiseOnce(StoredRole& role) {
  StoredRealm& realm = role.realm;
  const ResDef::JingJieExpConfig* row = LevelRow(realm.level);
  if (row == nullptr) return Refusal(TextDefine::ID_LABEL_HUNT_LEVELLIMIT);
  if (row->Operate == 1 && realm.exp >= row->UpNeed) return Refusal(TextDefine::ID_LABEL_HUNT_MINFULLTIP);
  const ResDef::JingJieExpConfig* next = LevelRow(realm.level + 1);
  if (next == nullptr) return Refusal(TextDefine::ID_LABEL_HUNT_LEVELLIMIT);
  if (static_cast<int32_t>(role.level) < row->MinPlayerLevel) return Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH);
  if (realm.xiuWei < row->UpCost) return Refusal(TextDefine::ID_LABEL_HUNT_XIUWEI);
  const ResDef::JingJieStateConfig* state = StateRow(static_cast<uint32_t>(row->JingJieID), realm.state);
  if (state == nullptr) return Refusal(TextDefine::ID_LABEL_HUNT_LEVELLIMIT);
  realm.xiuWei -= row->UpCost;
  realm.exp = std::min(realm.exp + state->Exp, row->UpNeed);
  MoveState(realm, role.roleId, *state);
  if (realm.exp >= row->UpNeed && row->Operate != 1) Advance(realm, *row, *next);
  return 0;
}

// As many practices as asked and affordable, up to ten; the first must be.
int32_t Practise(StoredRole& role, uint8_t times) {
  if (const int32_t closed = CheckOpen(role)) return closed;
  if (times == 0 || times > kMaxPractices) return Refusal(TextDefine::ID_LABEL_HUNT_XIUWEI);
  const int32_t first = PractiseOnce(role);
  if (first != 0) return first;
  for (uint8_t i = 1; i < times && PractiseOnce(role) == 0; ++i) {
  }
  return 0;
}

// The items asked for, summed by id; empty with `ok` false when one is not a breakthrough item of the row.
std::map<uint32_t, uint32_t> Wanted(const ResDef::DuJieConfig& row, const net::CSJingJiePojingReq& req, bool& ok) {
  std::map<uint32_t, uint32_t> wanted;
  ok = true;
  for (const net::CSJingJieItem& item : req.ItemList) {
    const bool listed = item.ItemID != 0 && std::any_of(row.TupoCfg.begin(), row.TupoCfg.end(),
                                                        [&](const auto& e) { return e.ItemID == item.ItemID; });
    if (!listed || item.ItemNum == 0) {
      ok = false;
      return {};
    }
    wanted[item.ItemID] += item.ItemNum;
  }
  return wanted;
}

float Chance(const ResDef::DuJieConfig& row, const std::map<uint32_t, uint32_t>& wanted) {
  float chance = row.TupoRate;
  for (const auto& entry : row.TupoCfg) {
    auto found = wanted.find(entry.ItemID);
    if (entry.ItemID != 0 && found != wanted.end()) chance += entry.AddRate * static_cast<float>(found->second);
  }
  return chance;
}

int32_t Tribulation(StoredRole& role, const net::CSJingJiePojingReq& req, bool& succeeded) {
  if (const int32_t closed = CheckOpen(role)) return closed;
  StoredRealm& realm = role.realm;
  const ResDef::JingJieExpConfig* row = LevelRow(realm.level);
  if (row == nullptr || row->Operate != 1 || realm.exp < row->UpNeed) {
    return Refusal(TextDefine::ID_LABEL_HUNT_TOCHANLLENGERED);
  }
  const ResDef::JingJieExpConfig* next = LevelRow(realm.level + 1);
  const ResDef::DuJieConfig* tribulation = TribulationRow(static_cast<uint32_t>(row->JingJieID));
  if (next == nullptr || tribulation == nullptr) return Refusal(TextDefine::ID_LABEL_HUNT_LEVELLIMIT);
  bool ok = false;
  const std::map<uint32_t, uint32_t> wanted = Wanted(*tribulation, req, ok);
  const bool held =
      std::all_of(wanted.begin(), wanted.end(), [&](const auto& w) { return ItemCount(role, w.first) >= w.second; });
  if (!ok || !held) return Refusal(TextDefine::ID_LABEL_HUNT_CANCELUP);
  for (const auto& [itemId, count] : wanted) TakeItems(role, itemId, count);
  succeeded = Draw(realm, role.roleId) < Chance(*tribulation, wanted);
  if (succeeded) {
    Advance(realm, *row, *next);
  } else {
    realm.exp -= std::min(realm.exp, tribulation->TupoFailSubExp);
  }
  return 0;
}

}  // namespace

void PushRealm(GameContext& context, const StoredRole& role) {
  context.Push(net::CSJingJieDataNotify{
      .XiuWei = role.realm.xiuWei, .Exp = role.realm.exp, .State = role.realm.state, .Level = role.realm.level});
}

void AddRealmHandlers(GameService& service) {
  service.Handle(net::CSJingJiePracticeReq::kCmd, [](GameContext& c) {
    const uint8_t times = RequestBody<net::CSJingJiePracticeReq>(c).Num;
    ChangeRole(
        c, net::CSJingJiePracticeRes{}, [&](StoredRole& role) { return Practise(role, times); },
        [&](const StoredRole& role) { PushRealm(c, role); });
  });
  service.Handle(net::CSJingJiePojingReq::kCmd, [](GameContext& c) {
    const net::CSJingJiePojingReq& req = RequestBody<net::CSJingJiePojingReq>(c);
    bool succeeded = false;
    auto role = c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
    net::CSJingJiePojingRes res;
    res.Result.Ret = role ? Tribulation(*role, req, succeeded) : kResultNoRole;
    res.IsSucc = succeeded ? 1 : 0;
    const bool changed = role && res.Result.Ret == 0;
    if (changed) c.accounts.UpdateRole(c.connection.uin, *role);
    c.Reply(std::move(res));
    if (!changed) return;
    PushRealm(c, *role);
    c.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  });
}

}  // namespace devserver
