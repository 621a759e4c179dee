// The five-element cellar: floors of face-down cards dealt per role and floor, the explore items that turn them,
// what each turned card gives (a buff, a spirit buff, rewards, the way down, the final award), the purchase of
// explore items, the floor's news and the gift offers. Each request is checked against the role's own cellar:
// a card is turned only while a floor is explored, with an item left, and once.

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"
#include "GameProto/res/XianDao.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/frame/LivePlayers.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"
#include "devserver/store/SampleData.h"

namespace devserver {

namespace {

using ResDef::TextDefine;
using ResDef::WuXingDungeonFuncID;
using Kind = net::WXDungeonEventTypeGroup;

constexpr int32_t kErrNoItem = Refusal(TextDefine::ID_LABEL_FIVE_ELEM_EXPLORE_ITEM_EMPTY);
constexpr int32_t kErrItemsLeft = Refusal(TextDefine::ID_LABEL_FIVE_ELEM_EXPLORE_ITEM_ENOUGH);
constexpr int32_t kErrNotExploring = 4106;
constexpr int32_t kErrBadCard = 4107;
constexpr int32_t kErrNoWayDown = 4108;
constexpr int32_t kErrExploring = 4109;
constexpr int32_t kErrGiftTaken = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
constexpr int32_t kErrBossClosed = Refusal(TextDefine::ID_TIPS_SRV_CELLAR_BOSS_CLOSED);
constexpr int32_t kErrNoFightLeft = 4111;

constexpr int32_t kFloorBuff = 8701;   // a share more damage
constexpr int32_t kSpiritBuff = 8702;  // more health
constexpr int32_t kBossMonster = 103;
constexpr int32_t kGold = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_GOLD);
constexpr int32_t kDiamond = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND);

// The gift goods of the cellar's window: a paid supply pack and a free one, with their limits.
struct CellarGift {
  uint32_t goodsId;
  int32_t limit;
};
constexpr std::array<CellarGift, 2> kGifts{{{87101, 3}, {87102, 1}}};

constexpr size_t kMaxDefeats = 20;

// The boss fights under way, by battle, with the floor each was begun on; and the players' boss defeats, oldest
// first, which the floor's news shows after the samples.
struct CellarBossFight {
  uint64_t roleId = 0;
  int32_t floor = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CellarBossFight, roleId, floor)

std::mutex g_bossMutex;
std::map<uint64_t, CellarBossFight> g_bossFights;  // kept with its role
std::deque<net::CSWuXingDungeonRecord> g_defeats;

int32_t Param(WuXingDungeonFuncID id) {
  const auto* row =
      FindRow<ResDef::WuXingDungeonParamConfig>([id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
  return row ? static_cast<int32_t>(row->FuncVal) : 0;
}

int32_t MaxFloor() { return std::max(Param(WuXingDungeonFuncID::WX_DUNGEON_MAX_FLOOR_COUNT), 1); }

// The cards of a floor before the shuffle: the boss, the buffs, rewards and the way down (the final award on the
// last floor), filled with rewards to the floor's count.
std::vector<int32_t> Deck(int32_t floor) {
  std::vector<int32_t> kinds{static_cast<int32_t>(Kind::WX_DUNGEON_EVENT_TYPE_BOSS),
                             static_cast<int32_t>(Kind::WX_DUNGEON_EVENT_TYPE_BUFF),
                             static_cast<int32_t>(Kind::WX_DUNGEON_EVENT_TYPE_SPIRIT_BUFF),
                             static_cast<int32_t>(floor >= MaxFloor() ? Kind::WX_DUNGEON_EVENT_TYPE_FINALAWARD
                                                                      : Kind::WX_DUNGEON_EVENT_TYPE_PORTAL)};
  const size_t count = static_cast<size_t>(std::max(Param(WuXingDungeonFuncID::WX_DUNGEON_ONE_FLOOR_EVENT_COUNT), 4));
  while (kinds.size() < count) kinds.push_back(static_cast<int32_t>(Kind::WX_DUNGEON_EVENT_TYPE_BOOTY));
  return kinds;
}

net::CSBootyAwardList Awards(int32_t type, int32_t count) {
  return {.AwardItem = {{.AwardItemType = type, .AwardItemCnt = count}}};
}

// What a card of a kind holds on a floor.
net::CSWuXingDungeonEventData EventOf(int32_t kind, int32_t floor) {
  net::CSWuXingDungeonEventData event{.EventType = static_cast<uint8_t>(kind)};
  switch (static_cast<Kind>(kind)) {
    case Kind::WX_DUNGEON_EVENT_TYPE_BOSS:
      event.Icon = "icon_dragon";
      event.EventVal = kBossMonster;
      break;
    case Kind::WX_DUNGEON_EVENT_TYPE_BUFF:
      event.Icon = "icon_flame";
      event.Desc = "Damage+10%";
      event.EventVal = kFloorBuff;
      break;
    case Kind::WX_DUNGEON_EVENT_TYPE_SPIRIT_BUFF:
      event.Icon = "icon_heart";
      event.Desc = "Health+200";
      event.EventVal = kSpiritBuff;
      break;
    case Kind::WX_DUNGEON_EVENT_TYPE_BOOTY:
      event.BootyAwardList = Awards(kGold, 300 * floor);
      break;
    case Kind::WX_DUNGEON_EVENT_TYPE_PORTAL:
      event.Icon = "icon_key";
      break;
    case Kind::WX_DUNGEON_EVENT_TYPE_FINALAWARD:
      event.Icon = "icon_chest";
      event.BootyAwardList = Awards(kDiamond, 100);
      break;
    default:
      break;
  }
  return event;
}

StoredCellar& CellarOf(StoredRole& role) {
  StoredCellar& cellar = role.elementModes.cellar;
  if (cellar.items < 0) cellar.items = Param(WuXingDungeonFuncID::WX_DUNGEON_INIT_ITEM_COUNT);
  cellar.floor = std::clamp(cellar.floor, 1, MaxFloor());
  return cellar;
}

bool Turned(const StoredCellar& cellar, Kind kind) {
  return std::any_of(cellar.cards.begin(), cellar.cards.end(),
                     [kind](const auto& c) { return c.turned && c.kind == static_cast<int32_t>(kind); });
}

// What the floor's boss gives when it falls.
net::CSBootyAwardList BossAwards() {
  return {
      .AwardItem = {{.AwardItemType = kGold, .AwardItemCnt = 1000}, {.AwardItemType = kDiamond, .AwardItemCnt = 30}}};
}

std::string BossName(int32_t floor) { return "Stone guardian of floor " + std::to_string(floor); }

net::CSNotifyWXDungeonFloorShowData ShowPush(StoredRole role) {
  const StoredCellar& cellar = CellarOf(role);
  net::CSNotifyWXDungeonFloorShowData push{.CurrFloorID = cellar.floor,
                                           .BossID = kBossMonster,
                                           .BossBootyList = BossAwards(),
                                           .BossDesc = BossName(cellar.floor)};
  for (int32_t kind : Deck(cellar.floor)) push.ShowEventList.push_back(EventOf(kind, cellar.floor));
  return push;
}

net::CSNotifyWXDungeonFloorData FloorPush(StoredRole role) {
  const StoredCellar& cellar = CellarOf(role);
  net::CSNotifyWXDungeonFloorData push{
      .CurrFloorID = cellar.floor,
      .HeZuiChu = cellar.items,
      .IsExplore = static_cast<uint8_t>(cellar.exploring ? 1 : 0),
      .BossState = static_cast<uint8_t>(cellar.bossDefeated                                ? 2
                                        : Turned(cellar, Kind::WX_DUNGEON_EVENT_TYPE_BOSS) ? 1
                                                                                           : 0),
      .IsAwardFinalBoss = static_cast<uint8_t>(cellar.finalTaken ? 1 : 0),
      .BuffList = cellar.buffs,
      .SpiritBuffList = cellar.spiritBuffs};
  for (const StoredCellarCard& card : cellar.cards)
    push.EventList.push_back(card.turned ? EventOf(card.kind, cellar.floor) : net::CSWuXingDungeonEventData{});
  return push;
}

net::CSNotifyWXDungeonGiftData GiftPush(StoredRole role) {
  net::CSNotifyWXDungeonGiftData push;
  const StoredCellar& cellar = CellarOf(role);
  for (const CellarGift& gift : kGifts) {
    auto found = cellar.giftsBought.find(gift.goodsId);
    push.GiftList.push_back({.GoodsID = gift.goodsId,
                             .LimitCnt = gift.limit,
                             .BuyCnt = found == cellar.giftsBought.end() ? 0 : found->second});
  }
  return push;
}

void PushFloor(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  context.Push(FloorPush(role));
}

int32_t BeginExplore(StoredRole& role) {
  StoredCellar& cellar = CellarOf(role);
  if (cellar.exploring) return kErrExploring;
  std::vector<int32_t> kinds = Deck(cellar.floor);
  std::mt19937_64 engine{role.roleId * 131 + static_cast<uint64_t>(cellar.floor)};
  std::shuffle(kinds.begin(), kinds.end(), engine);
  cellar.cards.clear();
  for (int32_t kind : kinds) cellar.cards.push_back({.kind = kind});
  cellar.exploring = true;
  return 0;
}

// Turns a card with one explore item and gives what it holds.
int32_t Explore(StoredRole& role, int32_t index, net::CSExploreWXDungeonRes& res) {
  StoredCellar& cellar = CellarOf(role);
  if (!cellar.exploring) return kErrNotExploring;
  if (index < 0 || index >= static_cast<int32_t>(cellar.cards.size())) return kErrBadCard;
  StoredCellarCard& card = cellar.cards[static_cast<size_t>(index)];
  if (card.turned) return kErrBadCard;
  if (cellar.items < 1) return kErrNoItem;
  --cellar.items;
  card.turned = true;
  const net::CSWuXingDungeonEventData event = EventOf(card.kind, cellar.floor);
  if (card.kind == static_cast<int32_t>(Kind::WX_DUNGEON_EVENT_TYPE_BUFF)) cellar.buffs.push_back(event.EventVal);
  if (card.kind == static_cast<int32_t>(Kind::WX_DUNGEON_EVENT_TYPE_SPIRIT_BUFF))
    cellar.spiritBuffs.push_back(event.EventVal);
  if (card.kind == static_cast<int32_t>(Kind::WX_DUNGEON_EVENT_TYPE_BOOTY)) GrantAwards(role, event.BootyAwardList);
  res.EventIndex = index;
  res.Event = event;
  return 0;
}

int32_t NextFloor(StoredRole& role) {
  StoredCellar& cellar = CellarOf(role);
  if (!cellar.exploring || cellar.floor >= MaxFloor() || !Turned(cellar, Kind::WX_DUNGEON_EVENT_TYPE_PORTAL))
    return kErrNoWayDown;
  ++cellar.floor;
  cellar.exploring = false;
  cellar.bossFights = 0;
  cellar.bossDefeated = false;
  cellar.cards.clear();
  cellar.buffs.clear();
  cellar.spiritBuffs.clear();
  return 0;
}

net::ProtoResult BuyItems(StoredRole& role, int32_t count) {
  StoredCellar& cellar = CellarOf(role);
  if (cellar.items > 0) return {kErrItemsLeft};
  if (count != 1) return {kErrBadCard};
  const int32_t price = Param(WuXingDungeonFuncID::WX_DUNGEON_BUY_EXPLORE_ITEM_MONEY_COUNT);
  net::ProtoResult paid = PayOrShort(role, Param(WuXingDungeonFuncID::WX_DUNGEON_BUY_EXPLORE_ITEM_MONEY_TYPE), price);
  if (paid.Ret == 0) cellar.items += Param(WuXingDungeonFuncID::WX_DUNGEON_BUY_EXPLORE_ITEM_COUNT);
  return paid;
}

int32_t FinalReward(StoredRole& role, net::CSBootyAwardList& awards) {
  StoredCellar& cellar = CellarOf(role);
  if (cellar.finalTaken || !Turned(cellar, Kind::WX_DUNGEON_EVENT_TYPE_FINALAWARD)) return kErrBadCard;
  awards = EventOf(static_cast<int32_t>(Kind::WX_DUNGEON_EVENT_TYPE_FINALAWARD), cellar.floor).BootyAwardList;
  GrantAwards(role, awards);
  cellar.finalTaken = true;
  return 0;
}

// The roles of the world on the floor, the player's own among them; a role that never entered the cellar (it has not
// been given its starting items) is on no floor.
int32_t PlayersOnFloor(const GameContext& context, int32_t floor) {
  int32_t count = 0;
  for (auto& [uin, role] : context.accounts.RolesOfWorld(context.connection.worldId)) {
    const bool entered = uin == context.connection.uin || role.elementModes.cellar.items >= 0;
    if (entered && CellarOf(role).floor == floor) ++count;
  }
  return count;
}

// The cellar's window asks for the floor's news as it opens: a role that asks has entered the cellar, and is kept
// with its starting items, so that it stands on its floor in the count of every other player from then on. Answers
// whether it entered now.
bool EnterCellar(GameContext& context, StoredRole& role) {
  if (role.elementModes.cellar.items >= 0) return false;
  CellarOf(role);
  context.accounts.UpdateRole(context.connection.uin, role);
  return true;
}

// The news of the role's floor: no battle of the cellar is kept here, so the news tells of the server's sample
// players (the ranking boards' own, under their own ids), never of a player who did nothing of the kind, and then of
// the players' boss defeats, the latest first.
net::CSGetWXDungeonRecordRes NewsOf(const GameContext& context, StoredRole role) {
  const int32_t floor = CellarOf(role).floor;
  net::CSGetWXDungeonRecordRes res{.CurrFloorID = floor, .CurrFloorPlayerCnt = PlayersOnFloor(context, floor)};
  const uint32_t now = ElementModeNow();
  const auto& samples = Samples().rankPlayers;
  const std::array<std::pair<const char*, net::CSBootyAwardList>, 2> news{
      {{"Stone guardian", Awards(kGold, 1000)}, {"Flame warden", Awards(kDiamond, 30)}}};
  for (size_t i = 0; i < news.size() && i < samples.size(); ++i) {
    res.RecordList.push_back({.DefeatTime = now - static_cast<uint32_t>(600 - 300 * i),
                              .BossID = kBossMonster,
                              .BossName = news[i].first,
                              .RoleID = kFirstSamplePlayerId + i,
                              .RoleName = SampleFeedName(samples[i]),
                              .BootyAwardList = news[i].second});
  }
  std::lock_guard lock(g_bossMutex);
  res.RecordList.insert(res.RecordList.end(), g_defeats.rbegin(), g_defeats.rend());
  return res;
}

// Every other player online in the cellar whose floor `concerned` takes gets its floor's news anew, unasked, so that
// an open cellar window shows what the world holds.
template <class Concerned>
void TellTheCellar(const GameContext& context, Concerned concerned) {
  for (GameConnection* other : OtherLiveRoles(context)) {
    std::optional<StoredRole> role = context.accounts.RoleOf(other->uin, other->worldId);
    if (!role || role->roleId != other->roleId || role->elementModes.cellar.items < 0) continue;
    if (!concerned(CellarOf(*role).floor)) continue;
    ContextOf(context, *other).Push(NewsOf(ContextOf(context, *other), *role));
  }
}

// A role has come onto the floors or left one of them: the players on those floors count the heroes on theirs anew.
void TellTheFloors(const GameContext& context, std::initializer_list<int32_t> floors) {
  TellTheCellar(context,
                [floors](int32_t floor) { return std::find(floors.begin(), floors.end(), floor) != floors.end(); });
}

void HandleBegin(GameContext& context) {
  ChangeRole(context, net::CSWXDungeonBeginExploreRes{}, BeginExplore,
             [&context](const StoredRole& role) { context.Push(FloorPush(role)); });
}

void HandleExplore(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSExploreWXDungeonReq>();
  net::CSExploreWXDungeonRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret = !role ? kResultNoRole : !req ? kErrBadCard : Explore(*role, req->EventIndex, res);
  const bool changed = res.Result.Ret == 0;
  if (changed) context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(changed ? std::move(res) : net::CSExploreWXDungeonRes{.Result = res.Result});
  if (changed) PushFloor(context, *role);
}

void HandleNextFloor(GameContext& context) {
  ChangeRole(context, net::CSEnterWXDungeonNextFloorRes{}, NextFloor, [&context](const StoredRole& role) {
    context.Push(ShowPush(role));
    context.Push(FloorPush(role));
    const int32_t floor = role.elementModes.cellar.floor;
    TellTheFloors(context, {floor - 1, floor});
  });
}

void HandleBuy(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSBuyWXDungeonExploreItemReq>();
  const int32_t count = req ? req->BuyCount : 0;
  ChangeRole(
      context, net::CSBuyWXDungeonExploreItemRes{}, [count](StoredRole& role) { return BuyItems(role, count); },
      [&context](const StoredRole& role) { PushFloor(context, role); });
}

void HandleFinal(GameContext& context) {
  net::CSAwardWXDungeonFinalBossRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret = !role ? kResultNoRole : FinalReward(*role, res.BootyAwardList);
  const bool paid = res.Result.Ret == 0;
  if (paid) context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(paid ? std::move(res) : net::CSAwardWXDungeonFinalBossRes{.Result = res.Result});
  if (paid) PushFloor(context, *role);
}

void HandleRecord(GameContext& context) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return context.Reply(net::CSGetWXDungeonRecordRes{.Result = {kResultNoRole}});
  const bool entered = EnterCellar(context, *role);
  context.Reply(NewsOf(context, *role));
  if (entered) TellTheFloors(context, {CellarOf(*role).floor});
}

// A fight of the floor's boss: while the floor is explored, with its boss turned and standing, a fight left and the
// explore items it costs, which it takes.
int32_t BeginBossFight(StoredRole& role) {
  StoredCellar& cellar = CellarOf(role);
  if (!cellar.exploring || !Turned(cellar, Kind::WX_DUNGEON_EVENT_TYPE_BOSS) || cellar.bossDefeated)
    return kErrBossClosed;
  const int32_t fights = Param(WuXingDungeonFuncID::WX_DUNGEON_MAX_CHALLENGE_COUNT);
  if (fights > 0 && cellar.bossFights >= fights) return kErrNoFightLeft;
  const int32_t cost = std::max(Param(WuXingDungeonFuncID::WX_DUNGEON_CHALLENGE_ITEM_COST), 0);
  if (cellar.items < cost) return kErrNoItem;
  cellar.items -= cost;
  ++cellar.bossFights;
  return 0;
}

}  // namespace

std::deque<net::CSWuXingDungeonRecord> CellarDefeats() {
  std::lock_guard lock(g_bossMutex);
  return g_defeats;
}

void SetCellarDefeats(std::deque<net::CSWuXingDungeonRecord> defeats) {
  std::lock_guard lock(g_bossMutex);
  g_defeats = std::move(defeats);
}

bool IsCellarBossLevel(uint32_t levelId) {
  const int32_t chapter = Param(WuXingDungeonFuncID::WX_DUNGEON_CHAPTER_ID);
  const auto* row = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  return chapter != 0 && row != nullptr && row->ChapterID == chapter;
}

int32_t StartCellarBattle(GameContext& context, uint32_t levelId, uint64_t battleGid) {
  if (!IsCellarBossLevel(levelId)) return 0;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return kResultNoRole;
  const int32_t refused = BeginBossFight(*role);
  if (refused != 0) return refused;
  context.accounts.UpdateRole(context.connection.uin, *role);
  {
    std::lock_guard lock(g_bossMutex);
    // The new battle replaces the role's earlier one, whose fight no report settles any more.
    std::erase_if(g_bossFights, [&](const auto& entry) { return entry.second.roleId == role->roleId; });
    g_bossFights[battleGid] = {.roleId = role->roleId, .floor = CellarOf(*role).floor};
  }
  PushFloor(context, *role);
  return 0;
}

void SettleCellarBattle(GameContext& context, StoredRole& role, const ServerBattle& battle, bool win,
                        net::CSFinLevelRes& res) {
  int32_t floor = 0;
  {
    std::lock_guard lock(g_bossMutex);
    auto found = g_bossFights.find(battle.battleGid);
    if (found == g_bossFights.end()) return;
    floor = found->second.floor;
    g_bossFights.erase(found);
  }
  StoredCellar& cellar = CellarOf(role);
  // A win counts for the floor it was begun on, once: a floor left meanwhile keeps its new boss.
  if (!win || cellar.floor != floor || cellar.bossDefeated) return;
  cellar.bossDefeated = true;
  const net::CSBootyAwardList awards = BossAwards();
  GrantAwards(role, awards);
  res.BootyList.AwardItem.insert(res.BootyList.AwardItem.end(), awards.AwardItem.begin(), awards.AwardItem.end());
  {
    std::lock_guard lock(g_bossMutex);
    // A settling that the store does not keep names nobody in the floors' news.
    WhenNotKept([before = g_defeats] {
      std::lock_guard lock(g_bossMutex);
      g_defeats = before;
    });
    g_defeats.push_back({.DefeatTime = ElementModeNow(),
                         .BossID = kBossMonster,
                         .BossName = BossName(floor),
                         .RoleID = role.roleId,
                         .RoleName = role.name,
                         .BirthSvrID = static_cast<uint16_t>(role.worldId),
                         .BootyAwardList = awards});
    if (g_defeats.size() > kMaxDefeats) g_defeats.pop_front();
  }
  context.Push(FloorPush(role));
  // The defeat leads the news of every floor: the banners open in the cellar, the winner's own among them, show it.
  context.Push(NewsOf(context, role));
  TellTheCellar(context, [](int32_t) { return true; });
}

bool ClaimCellarGift(GameContext& context, uint32_t goodsId) {
  const auto gift =
      std::find_if(kGifts.begin(), kGifts.end(), [goodsId](const auto& g) { return g.goodsId == goodsId; });
  const net::CSGoodsInfoEntry* goods = gift == kGifts.end() ? nullptr : SampleGoods(goodsId);
  if (goods == nullptr || goods->Price != 0) return false;
  net::CSXianJieActGiftAwardRes res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  int32_t* bought = role ? &CellarOf(*role).giftsBought[goodsId] : nullptr;
  res.Result.Ret = !role ? kResultNoRole : *bought >= gift->limit ? kErrGiftTaken : 0;
  if (res.Result.Ret == 0) {
    ++*bought;
    res.BootyAwardList = goods->BootyList;
    GrantAwards(*role, res.BootyAwardList);
    context.accounts.UpdateRole(context.connection.uin, *role);
  }
  const bool paid = res.Result.Ret == 0;
  context.Reply(std::move(res));
  if (!paid) return true;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  context.Push(GiftPush(*role));
  return true;
}

int32_t CellarChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  const auto gift =
      std::find_if(kGifts.begin(), kGifts.end(), [goodsId](const auto& g) { return g.goodsId == goodsId; });
  if (gift == kGifts.end()) return 0;
  const auto& bought = role.elementModes.cellar.giftsBought;
  const auto found = bought.find(goodsId);
  const int64_t made = (found == bought.end() ? 0 : found->second) + int64_t{waiting};
  return made >= gift->limit ? kErrGiftTaken : 0;
}

void OnCellarCharge(GameContext& context, uint32_t goodsId) {
  const auto gift =
      std::find_if(kGifts.begin(), kGifts.end(), [goodsId](const auto& g) { return g.goodsId == goodsId; });
  if (gift == kGifts.end()) return;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return;
  int32_t& bought = CellarOf(*role).giftsBought[goodsId];
  bought = std::min(bought + 1, gift->limit);
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(GiftPush(*role));
}

void AddCellarHandlers(GameService& service) {
  service.KeepRoleState(KeepByBattle("cellarBossFights", g_bossMutex, g_bossFights));
  service.Handle(net::CSWXDungeonBeginExploreReq::kCmd, HandleBegin);
  service.Handle(net::CSExploreWXDungeonReq::kCmd, HandleExplore);
  service.Handle(net::CSEnterWXDungeonNextFloorReq::kCmd, HandleNextFloor);
  service.Handle(net::CSBuyWXDungeonExploreItemReq::kCmd, HandleBuy);
  service.Handle(net::CSAwardWXDungeonFinalBossReq::kCmd, HandleFinal);
  service.Handle(net::CSGetWXDungeonRecordReq::kCmd, HandleRecord);
}

// A role that entered the cellar gets its floor's news too: a client that comes back, its window still open, missed
// the heroes who came and went meanwhile.
void PushCellarAtLogin(GameContext& context, const StoredRole& role) {
  context.Push(ShowPush(role));
  context.Push(FloorPush(role));
  context.Push(GiftPush(role));
  if (role.elementModes.cellar.items >= 0) context.Push(NewsOf(context, role));
}

}  // namespace devserver
