// The account and role login, role creation, the screen size and the logout.

#include <atomic>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "Engine/text/NameText.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/ClientText.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/martial/WuGuanHandlers.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/GodTreeHandlers.h"
#include "devserver/modes/GrottoHandlers.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/modes/PveModes.h"
#include "devserver/modes/RoadModes.h"
#include "devserver/modes/TeamModes.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/StageProgress.h"
#include "devserver/store/SampleData.h"
#include "devserver/web/DirService.h"

namespace devserver {

namespace {

constexpr int32_t kErrLoginKey = 1;
constexpr int32_t kErrNoRole = 2;
constexpr int32_t kErrRoleCreate = 3;
constexpr int32_t kErrRandName = 4;
// The logout that shows no dialog.
constexpr int32_t kLogoutReasonSilent = 6;
// The logout of a connection whose role has logged in on another: its client shows kick-out text 1.
constexpr int32_t kLogoutReasonLoggedInElsewhere = 1;

}  // namespace

net::CSRoleData RoleData(const StoredRole& role) {
  net::CSRoleData data;
  net::CSRoleBaseData base;
  base.RoleID = role.roleId;
  base.RoleNO = static_cast<uint32_t>(role.roleId);  // the public number other players see and search for
  base.WorldID = static_cast<uint16_t>(role.worldId);
  base.BirthWorldID = static_cast<uint16_t>(role.worldId);
  base.RoleName = role.name;
  base.Level = static_cast<uint16_t>(role.level);
  base.Exp = role.exp;
  base.Diamond = role.diamond;
  base.Gold = role.gold;
  base.CreateTime = role.createTime;
  base.BodyType = role.bodyType;
  base.FreeRenameTimes = role.freeRenames;
  base.DailyRoleRenameCount = IsLaterDay(role.renameDay, DayOf(Now())) ? 0 : static_cast<int32_t>(role.renamesToday);
  base.Sign = role.sign;
  base.IsFinGuide = 1;
  base.Stma = role.stamina;
  AddHeadsTo(base, role);
  base.DailyBuyStmaCount = role.dailyBuyStmaCount;
  data.BaseData = base;
  net::CSBagData bag;
  bag.IsAll = 1;
  uint32_t gid = 1;
  for (const auto& item : role.items) {
    bag.ItemData.push_back(net::CSItemData{.ItemGID = gid++,
                                           .ItemID = item.itemId,
                                           .StackCnt = item.count,
                                           .ItemType = item.type,
                                           .CreateTime = role.createTime});
  }
  data.BagData = bag;
  net::CSLevelData levels = LevelDataOf(role);
  AppendTeamBossProgress(role, levels);  // the team-boss chapters go with the road's
  data.LevelData = std::move(levels);
  data.FashionData = FashionData(role);
  data.BuyBoxData = BoxData(role, ShopNow());
  AddEquipment(data, role);
  base.FightVal = RoleFight(role);
  data.BaseData = base;
  return data;
}

net::CSRoleData RoleDataBesideTheRoad(const StoredRole& role) {
  net::CSRoleData data = RoleData(role);
  data.LevelData.reset();
  return data;
}

namespace {

void PushServerTime(GameContext& context) { context.Push(net::CSNotifySvrTime{.SvrTime = Now()}); }

// Tells a connection that its role has logged in on another and closes it, so that its client says why and leaves
// the game rather than playing on beside the other.
void LogOutAsElsewhere(GameConnection& connection) {
  connection.SendAtOnce(MakePackage(net::CSActLogoutRes{.GameReason = kLogoutReasonLoggedInElsewhere}, 0));
  connection.Close();
}

// An account, and so its role, plays on one connection at a time, the one opened last: a login takes it from the
// connections opened before its own (`holders`, those where it is logged in), so that one account cannot hold the
// server's connections. A login on a connection opened before the present one is an attempt that its client gave up
// (a reconnect that a stalled server answers only after the client's later one): that connection is the one logged
// out, and the client plays on. False when the context's connection lost so.
bool TakeOver(GameContext& context, const std::vector<GameConnection*>& holders) {
  std::vector<GameConnection*> older;
  for (GameConnection* other : holders) {
    if (other == &context.connection) continue;
    if (other->opened > context.connection.opened) {
      LogOutAsElsewhere(context.connection);
      return false;
    }
    older.push_back(other);
  }
  for (GameConnection* other : older) LogOutAsElsewhere(*other);
  return true;
}

bool TakeAccountOver(GameContext& context, uint32_t uin) {
  return TakeOver(context, context.connection.Service().AccountConnections(uin));
}

bool TakeRoleOver(GameContext& context, uint64_t roleId) {
  std::vector<GameConnection*> holders = context.connection.Service().RoleConnections();
  std::erase_if(holders, [roleId](const GameConnection* other) { return other->roleId != roleId; });
  return TakeOver(context, holders);
}

// An account login on a connection that plays a role starts it over: the role played there leaves the game, as at
// its logout, unless the login resumes that role (`resumed`). Kept, the connection would go on as that role for
// another account's or another world's role, whose kept states no login read.
void LeaveRoleBefore(GameContext& context, uint64_t resumed) {
  GameConnection& connection = context.connection;
  if (connection.roleId == 0 || connection.roleId == resumed) return;
  connection.Service().RoleLeft(connection);
  connection.roleId = 0;
  connection.dailyResets = 0;
}

void ActLogin(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSActLoginReq>();
  net::CSActLoginRes res;
  if (req == nullptr || !context.accounts.CheckLoginKey(req->Uin, req->LoginKey)) {
    res.Result.Ret = kErrLoginKey;
    context.Reply(std::move(res));
    return;
  }
  // A world the directory does not list is none of this server's: a login there would make the account a role of
  // its own there, beside the account's role and under a name taken on a listed world.
  if (!DirService::Lists(req->SvrID)) {
    res.Result.Ret = static_cast<int32_t>(ResDef::TextDefine::ID_TIPS_SVR_STATE_NOT_OPEN);
    context.Reply(std::move(res));
    return;
  }
  if (!TakeAccountOver(context, req->Uin)) return;
  auto role = context.accounts.RoleOf(req->Uin, req->SvrID);
  // A reconnect resumes the role in play, and the client asks no role login again, only where this server holds
  // the role's kept states as the store does. Anywhere else (a server started since) the reply is a plain login,
  // so that the client logs the role in again: that reads its states and sends the client the role anew.
  const bool resumes = req->Reconnect != 0 && role && context.connection.Service().RoleStatesLoaded(role->roleId);
  LeaveRoleBefore(context, resumes ? role->roleId : 0);
  context.connection.uin = req->Uin;
  context.connection.worldId = req->SvrID;
  NoteGroupBuyInviter(req->Uin, req->InviterRoleID);
  res.UinInfo.Uin = req->Uin;
  res.UinInfo.RoleID = role ? role->roleId : 0;
  res.IsHaveRole = role ? 1 : 0;
  res.Reconnect = resumes ? 1 : 0;
  GameService& service = context.connection.Service();
  if (resumes) {
    service.PlayRole(context.connection, *role);
    service.MeetTheDay(context.connection, service.DayMetBy(role->roleId));
  }
  res.SvrOpenTime = WorldOpenTime();
  context.Reply(std::move(res));
  PushServerTime(context);
  if (!resumes) return;
  // The resumed role goes on with the day it last met here, and meets the one that turned while it was away; the
  // charges paid while it was away are counted, as its role login counts them.
  service.RollDaysOf(context.connection);
  CountChargesPaidAway(context);
}

// The refusal of a new role's name, trimmed: against the rules of every name, or taken; 0 for a name that may be
// used.
int32_t RoleNameRefusal(const GameContext& context, const std::string& name) {
  using ResDef::TextDefine;
  if (int32_t refusal = NameRuleRefusal(name); refusal != 0) return refusal;
  if (context.accounts.IsRoleNameTaken(context.connection.worldId, name)) {
    return static_cast<int32_t>(TextDefine::ID_TIPS_ROLE_NAME_TAKEN);
  }
  return 0;
}

void RoleCreate(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRoleCreateReq>();
  net::CSRoleCreateRes res;
  const std::string name = req ? std::string(engine::names::Trim(req->RoleName)) : std::string();
  if (req != nullptr) res.Result.Ret = RoleNameRefusal(context, name);
  if (res.Result.Ret != 0) {
    context.Reply(std::move(res));
    return;
  }
  auto role = req && context.connection.uin != 0
                  ? context.accounts.CreateRole(context.connection.uin, context.connection.worldId, name,
                                                static_cast<int32_t>(req->BodyType))
                  : std::nullopt;
  if (!role) {
    res.Result.Ret = kErrRoleCreate;
  } else {
    res.RoleID = role->roleId;
    res.CreateTime = role->createTime;
    res.RoleName = role->name;
  }
  context.Reply(std::move(res));
}

// A name of the sample list for the body type, different on each ask, that no role of the world has: the player
// who takes it is not refused. Once every name of the list is taken, the list's names carry a number.
std::optional<std::string> FreeSampleName(const GameContext& context, const std::vector<std::string>& names) {
  static std::atomic<size_t> next{0};
  const size_t first = next++;
  for (size_t round = 0; round < 1000; ++round) {
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string& name = names[(first + i) % names.size()];
      std::string candidate = round == 0 ? name : name + " " + std::to_string(round + 1);
      if (!context.accounts.IsRoleNameTaken(context.connection.worldId, candidate)) return candidate;
    }
  }
  return std::nullopt;
}

void RandName(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSQueryRandNameReq>();
  net::CSQueryRandNameRes res;
  const auto& names = Samples().randomNames;
  auto found = req ? names.find(static_cast<int32_t>(req->BodyType)) : names.end();
  std::optional<std::string> name;
  if (found != names.end() && !found->second.empty()) name = FreeSampleName(context, found->second);
  if (!name) {
    res.Result.Ret = kErrRandName;
  } else {
    res.Name = *name;
  }
  context.Reply(std::move(res));
}

// Everything of the role that the client holds beside its role data, as the login pushes it and again on each new
// day, when its daily counts and the day's activities have changed.
void PushRoleState(GameContext& context, StoredRole& role) {
  PushMartialArts(context, role);
  PushFashionBonds(context, role);
  PushSkillHandbook(context, role);
  PushGuideTasksAndTour(context);
  PushSummons(context, role);
  PushSummonFight(context, role);
  PushSummonStove(context, role);
  PushForms(context, role);
  PushFormFight(context, role);
  PushSpirits(context, role);
  PushSpiritSkillSlots(context, role);
  PushSpiritSkillBag(context, role);
  PushSpiritFormats(context, role);
  PushEquipQiHun(context, role);
  PushBagSize(context, role);
  PushHorse(context, role);
  PushSouls(context, role);
  PushWing(context, role);
  PushSpiritRoot(context, role);
  PushPills(context, role);
  PushTalents(context, role);
  PushTianGong(context, role);
  PushSeals(context, role);
  PushTokens(context, role);
  PushMeridians(context, role);
  PushChatAtLogin(context, role);
  PushHeadsAtLogin(context, role);
  PushShopAtLogin(context, role);
  PushSect(context, role);
  PushWelfare(context, role);
  PushPets(context, role);
  PushRealm(context, role);
  PushFormations(context, role);
  PushShenJi(context, role);
  PushSocialAtLogin(context, role);
  PushTreasures(context, role);
  PushPveModesAtLogin(context, role);
  PushTeamModesAtLogin(context, role);
  PushElementModesAtLogin(context, role);
  PushWuGuanAtLogin(context, role);
  PushGrottoAtLogin(context, role);
  PushGodTreeAtLogin(context, role);
  PushAchievementProgress(context, role);
  PushEventsAtLogin(context, role);
  PushLotteryAtLogin(context);
  PushWheelLotteryAtLogin(context);
  PushThreeDayAtLogin(context);
  PushGreatAdventureAtLogin(context);
  PushHeroCardsAtLogin(context);
  PushFestival(context);
  PushXiaKeXingAtLogin(context, role);
  PushSpringAtLogin(context);
  PushTotemAtLogin(context);
  PushSnatchAtLogin(context);
  PushLuckAtLogin(context);
  PushRoadModesAtLogin(context, role);
  PushCelebrationAtLogin(context);
  PushExpressions(context, role);
}

// The shop's daily counts ride on the role data, so a new day clears them before the role is sent.
void StartTheDay(GameContext& context, StoredRole& role) {
  NewShopDay(role, ShopNow());
  context.accounts.UpdateRole(context.connection.uin, role);
  context.connection.Service().MeetTheDay(context.connection, DailyResetsBefore(Now()));
}

// A role logged in across a daily reset meets the new day as a login would show it.
void PushNewDay(GameContext& context) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role || role->roleId != context.connection.roleId) return;
  StartTheDay(context, *role);
  PushServerTime(context);
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleDataBesideTheRoad(*role)});
  PushRoleState(context, *role);
}

void RoleLogin(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSRoleLoginReq>();
  net::CSRoleLoginRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (req == nullptr || !role || role->roleId != req->RoleID) {
    res.Result.Ret = kErrNoRole;
    context.Reply(std::move(res));
    return;
  }
  if (!TakeRoleOver(context, role->roleId)) return;
  context.connection.Service().PlayRole(context.connection, *role);
  NoteWelfareLogin(context.connection.uin, role->roleId);
  if (!role->heads.set) GiveDefaultHeads(*role);
  StartTheDay(context, *role);
  res.UinInfo.Uin = context.connection.uin;
  res.UinInfo.RoleID = role->roleId;
  res.RoleData = RoleData(*role);
  context.Reply(std::move(res));
  PushRoleState(context, *role);
  PushPrivateChatsAtLogin(context, *role);
  PushPresenceToFriends(context, *role);
  CountChargesPaidAway(context);
  TellOfUnfinishedLevel(context);
}

// Kept for the battles, which are laid out for the client's screen.
void ScreenRatio(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSUpdateScreenRatioReq>();
  net::CSUpdateScreenRatioRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (req == nullptr || !role) {
    res.Result.Ret = kErrNoRole;
  } else {
    role->screenWidth = req->Width;
    role->screenHeight = req->Height;
    context.accounts.UpdateRole(context.connection.uin, *role);
  }
  context.Reply(std::move(res));
}

// The role leaves the game at once: its friends see it away and its team goes on without it, though the client
// keeps the connection a moment longer.
void ActLogout(GameContext& context) {
  context.Reply(net::CSActLogoutRes{.GameReason = kLogoutReasonSilent});
  if (context.connection.roleId != 0) context.connection.Service().RoleLeft(context.connection);
  context.connection.uin = 0;
  context.connection.roleId = 0;
}

}  // namespace

void AddLoginHandlers(GameService& service) {
  // What the client sends before its role is logged in: on the login window, the role window and the creation's.
  service.HandleBeforeRoleLogin(net::CSActLoginReq::kCmd, ActLogin);
  service.HandleBeforeRoleLogin(net::CSRoleCreateReq::kCmd, RoleCreate);
  RefuseUndecodableName(service, net::CSRoleCreateReq::kCmd);
  service.HandleBeforeRoleLogin(net::CSQueryRandNameReq::kCmd, RandName);
  service.HandleBeforeRoleLogin(net::CSRoleLoginReq::kCmd, RoleLogin);
  service.HandleBeforeRoleLogin(net::CSActLogoutReq::kCmd, ActLogout);
  service.Handle(net::CSUpdateScreenRatioReq::kCmd, ScreenRatio);
  service.OnNewDay(PushNewDay);
}

}  // namespace devserver
