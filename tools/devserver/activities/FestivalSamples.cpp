// The festival's and the fireworks lottery's sample configuration: a lantern theme, three tiers each of
// spending and charging, a three-day consecutive charge, a free, a diamond and a charged gift, three word
// exchanges over the welfare's festival words, and a nine-cell lottery with six stages, three tasks and two offers.

#include <ctime>
#include <set>
#include <utility>
#include <vector>

#include "devserver/activities/FestivalStore.h"
#include "devserver/frame/KeptState.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

// The names listed become the JSON keys, and a missing key leaves its field at the default.
// Renaming a field therefore drops its stored value, and fireworksGained is also read by name in
// StoredFireworksGained.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FestivalRoleState, seeded, spent, diamondsSeen, goldSeen,
                                                consumeClaimed, charged, chargeClaimed, dailyCharged, giftsBought,
                                                exchanged, fireworksGained, stagesClaimed, taskProgress)

namespace {

constexpr uint32_t kFestivalDays = 7;
// Must equal the id that the request handlers take for draws and give for purchases.
constexpr uint32_t kFirework = 86001;
// The login samples give these three word ids as plain numbers, so a change here has to be made
// there too.
constexpr uint32_t kWordLuck = 7301;
constexpr uint32_t kWordWealth = 7302;
constexpr uint32_t kWordLife = 7303;
constexpr uint32_t kJadeBundleGoods = 32;

net::CSBootyAwardList Awards(std::initializer_list<net::CSBootyAwardItem> items) {
  net::CSBootyAwardList list;
  list.AwardItem.assign(items);
  return list;
}

// The award types are 1 for an item, 2 for gold and 3 for diamonds; only items carry an id. The
// spending tiers below use the same 2 and 3 for their currency.
net::CSBootyAwardItem Gold(int32_t count) { return {.AwardItemType = 2, .AwardItemCnt = count}; }
net::CSBootyAwardItem Diamond(int32_t count) { return {.AwardItemType = 3, .AwardItemCnt = count}; }
net::CSBootyAwardItem Goods(uint32_t id, int32_t count) {
  return {.AwardItemType = 1, .AwardItemID = static_cast<int32_t>(id), .AwardItemCnt = count};
}

}  // namespace

std::mutex& FestivalMutex() {
  static std::mutex mutex;
  return mutex;
}

// A std::map keeps its elements in place when others are added, so a role's state reference
// outlives the insertion of further roles.
std::map<uint64_t, FestivalRoleState>& FestivalStates() {
  static std::map<uint64_t, FestivalRoleState> states;
  return states;
}

// Indexing creates a default state for a role seen for the first time. The caller holds
// FestivalMutex, since both the insertion and the use of the reference touch shared data.
FestivalRoleState& FestivalStateOf(uint64_t roleId) { return FestivalStates()[roleId]; }

// The name given here is the one StoredFireworksGained looks up in the stored role; the two must
// match, or the server's total would miss the stored gains.
RoleStateKeeper KeepFestivalStates() { return KeepStates("festival", FestivalMutex(), FestivalStates()); }

uint32_t& ServerFireworks() {
  // Other players of the sample server have lit some already.
  static uint32_t total = 1200;
  return total;
}

namespace {

// The fireworks the role had gained when its festival state was last kept; none without one that reads.
uint32_t StoredFireworksGained(const StoredRole& role) {
  const auto stored = role.states.find("festival");
  if (stored == role.states.end()) return 0;
  // With exceptions switched off, unreadable text gives a discarded value, which is not an object
  // and ends in 0. The object check also has to precede value(), which throws on other kinds.
  const nlohmann::json state = nlohmann::json::parse(stored->second, nullptr, false);
  if (!state.is_object()) return 0;
  const nlohmann::json gained = state.value("fireworksGained", nlohmann::json(0));
  // Only an unsigned number is accepted, so a negative or textual entry counts as 0 instead of
  // throwing or wrapping.
  return gained.is_number_unsigned() ? gained.get<uint32_t>() : 0;
}

}  // namespace

// Rebuilds the total from the stored roles, as the total itself lives only in memory. With stored
// gains of 7 and 5 in the first world read, 1200 becomes 1212. The caller holds FestivalMutex,
// because the set and the total are both shared.
uint32_t& ServerFireworks(const AccountStore& accounts, int32_t worldId) {
  static std::set<std::pair<uint64_t, int32_t>> read;  // by store and world
  uint32_t& total = ServerFireworks();
  // A store and world already read return at once. Without this, each call would add the same
  // stored gains again, on top of what GainFireworks has added since.
  if (!read.insert({accounts.Serial(), worldId}).second) return total;
  for (const auto& [uin, role] : accounts.RolesOfWorld(worldId)) total += StoredFireworksGained(role);
  return total;
}

// The single source of the festival's window: the activity list, the day numbers, the charge
// claims and the spending EndTime all derive from it.
EventWindow FestivalRun() { return EventRun(kFestivalDays, 0); }

const std::vector<int32_t>& FestivalActivityTypes() {
  static const std::vector<int32_t> types{17, 34, 35, 36, 37, 38};
  return types;
}

net::CSNotifyFestActCfg FestivalTheme() {
  return {.ActivityID = 86001,
          .EntranceName = "Lantern Festival",
          .EntranceIcon = "holiday/icon_lantern_fest",
          .BottomFrame = "lantern",
          .Banner = "lantern_banner",
          .BottomBanner = "lantern_banner_bottom",
          .SelectTextColor = "3a1408",
          .SelectStrokeColor = "ffe08a",
          .UnSelectTextColor = "f5ece0",
          .UnSelectStrokeColor = "3a1408"};
}

// Built anew on each call so that EndTime follows the current run; the configurations below are
// static and carry no time. Claims are stored by CumuMoneyLevel, so a level must stay unique and
// keep its number.
net::CSGetFestCumuConsumeConfRes FestivalConsumeConfig(uint32_t now) {
  net::CSGetFestCumuConsumeConfRes cfg{.ActivityID = 86002, .EndTime = static_cast<int32_t>(FestivalRun().end)};
  cfg.FestCumuConsumeActEntries = {{.CumuMoneyLevel = 1,
                                    .CumuMoneyType = 3,
                                    .CumuMoneyNum = 100,
                                    .BootyAwardList = Awards({Gold(20000)}),
                                    .ShowText = "Spend 100 diamonds"},
                                   {.CumuMoneyLevel = 2,
                                    .CumuMoneyType = 3,
                                    .CumuMoneyNum = 500,
                                    .BootyAwardList = Awards({Goods(kWordLuck, 2), Gold(50000)}),
                                    .ShowText = "Spend 500 diamonds"},
                                   {.CumuMoneyLevel = 3,
                                    .CumuMoneyType = 2,
                                    .CumuMoneyNum = 100000,
                                    .BootyAwardList = Awards({Diamond(50)}),
                                    .ShowText = "Spend 100,000 gold"}};
  return cfg;
}

// The amount is also the key under which a claim is stored. Changing 300 to 320 would make that
// tier claimable again by roles that had already taken it.
const net::CSGetFestCumuChargeConfRes& FestivalChargeConfig() {
  static const net::CSGetFestCumuChargeConfRes cfg{
      .FestCumuChargeActEntries = {
          {.CumuMoneyNum = 60, .BootyAwardList = Awards({Gold(30000)}), .ShowText = "Top up 60 diamonds"},
          {.CumuMoneyNum = 300,
           .BootyAwardList = Awards({Goods(kWordWealth, 2), Diamond(30)}),
           .ShowText = "Top up 300 diamonds"},
          {.CumuMoneyNum = 1280,
           .BootyAwardList = Awards({Goods(kWordLife, 2), Diamond(128)}),
           .ShowText = "Top up 1,280 diamonds"}}};
  return cfg;
}

// Each day carries its own award for 60 diamonds; the last entry adds the award for all three
// days.
const net::CSNotifyFestLianXuChargeCfg& FestivalLianXuConfig() {
  static const net::CSNotifyFestLianXuChargeCfg cfg{
      .LianXuChargeCfgList = {
          {.Diamond = 60, .DayIdx = 1, .DangweiDesc = "Top up 60 a day", .BootyAwardList = Awards({Gold(10000)})},
          {.Diamond = 60, .DayIdx = 2, .DangweiDesc = "Top up 60 a day", .BootyAwardList = Awards({Gold(10000)})},
          {.Diamond = 60,
           .DayIdx = 3,
           .DangweiDesc = "Top up 60 on three days",
           .BootyAwardList = Awards({Gold(10000)}),
           .DaysBootyAwardList = Awards({Diamond(100)})}}};
  return cfg;
}

// DangWei is the key of the role's purchase counts. The price fields matter for BuyType 1 and
// GoodsID for BuyType 2. The awards of the charged gift are only shown from here, since its
// purchase is counted but not paid out by the festival.
const net::CSNotifyFestLevelLimitGiftCfg& FestivalGiftConfig() {
  static const net::CSNotifyFestLevelLimitGiftCfg cfg{
      .GiftDataList = {{.DangWei = 1,
                        .BuyType = 0,
                        .BootyAwardList = Awards({Gold(8000), Goods(kWordLuck, 1)}),
                        .MaxBuyCnt = 1,
                        .Title = "Festival greeting"},
                       {.DangWei = 2,
                        .BuyType = 1,
                        .CurrencyType = 3,
                        .CurrencyCnt = 60,
                        .BootyAwardList = Awards({Goods(kWordWealth, 1), Goods(kFirework, 3)}),
                        .MaxBuyCnt = 3,
                        .Title = "Lantern bundle",
                        .Discount = 50},
                       {.DangWei = 3,
                        .BuyType = 2,
                        .GoodsID = kJadeBundleGoods,
                        .BootyAwardList = Awards({Diamond(300), Goods(kWordLuck, 2)}),
                        .MaxBuyCnt = 1,
                        .Title = "Jade bundle",
                        .Discount = 35}}};
  return cfg;
}

// ExchangeCnt is the total number of exchanges a role may make of an entry, and ConsumeList is the
// cost of one. Entry 2 can be taken once, for 2, 2 and 1 of the words.
const net::CSNotifyFestivalJiziCfg& FestivalWordConfig() {
  static const net::CSNotifyFestivalJiziCfg cfg{
      .ConfigList = {{.DangWei = 1,
                      .BootyAwardList = Awards({Gold(50000)}),
                      .ExchangeCnt = 5,
                      .ConsumeList = {{kWordLuck, 1}, {kWordWealth, 1}}},
                     {.DangWei = 2,
                      .BootyAwardList = Awards({Diamond(200)}),
                      .ExchangeCnt = 1,
                      .ConsumeList = {{kWordLuck, 2}, {kWordWealth, 2}, {kWordLife, 1}}},
                     {.DangWei = 3,
                      .BootyAwardList = Awards({Goods(kFirework, 5)}),
                      .ExchangeCnt = 2,
                      .ConsumeList = {{kWordLife, 3}}}}};
  return cfg;
}

const net::CSNotifyYanHuaActCfg& FireworksConfig() {
  static const net::CSNotifyYanHuaActCfg cfg = [] {
    net::CSNotifyYanHuaActCfg c;
    c.YanHuaActParamCfg = {.YanHuaItemID = kFirework, .ChouJiangMulCnt = 5};
    // Each pair is the server's target and the role's own. A stage is claimed by its place in this
    // list, so new stages belong at the end; inserting one earlier would shift the claims already
    // stored.
    const uint32_t stages[][2] = {{500, 5}, {1000, 10}, {2000, 20}, {4000, 40}, {8000, 80}, {16000, 160}};
    int32_t gold = 10000;
    for (const auto& stage : stages) {
      // Gold doubles from stage to stage and the diamonds are a 500th of it: 10000 and 20 for
      // stage 1, 320000 and 640 for stage 6.
      c.StageBootyCfgList.push_back(
          {.SvrTarget = stage[0], .PersonalTarget = stage[1], .BootyList = Awards({Gold(gold), Diamond(gold / 500)})});
      gold *= 2;
    }
    const net::CSBootyAwardItem cells[] = {Diamond(500), Gold(5000),          Gold(10000),
                                           Diamond(20),  Goods(kWordLuck, 1), Goods(kWordWealth, 1),
                                           Gold(20000),  Goods(kWordLife, 1), Diamond(50)};
    const char* rates[] = {"1%", "20%", "15%", "12%", "14%", "12%", "10%", "8%", "8%"};
    // Cells and rates are matched by position, and both arrays need an entry for each of the 9
    // rounds. Cell ids start at 1.
    for (uint32_t i = 0; i < 9; ++i) {
      c.YanHuaActCellList.push_back({.CellID = i + 1, .BootyList = Awards({cells[i]}), .ShowRate = rates[i]});
    }
    // Param is the progress a collection takes off and ItemCnt the fireworks it pays. The goal is
    // written into Desc as well, so the two have to be changed together.
    c.GetItemCfgList = {{.GetType = 1, .Param = 3, .ItemCnt = 2, .Desc = "Clear {0}/3 stamina stages"},
                        {.GetType = 2, .Param = 5, .ItemCnt = 3, .Desc = "Defeat {0}/5 bosses"},
                        {.GetType = 3, .Param = 1, .ItemCnt = 5, .Desc = "Win {0}/1 bronze-man trial"}};
    // An offer is found by its BuyCnt, so no two may share one. Ten at once cost 180, against 200
    // bought singly.
    c.BuyItemCfgList = {{.BuyCnt = 1, .MoneyType = 3, .MoneyCnt = 20}, {.BuyCnt = 10, .MoneyType = 3, .MoneyCnt = 180}};
    return c;
  }();
  return cfg;
}

}  // namespace devserver
