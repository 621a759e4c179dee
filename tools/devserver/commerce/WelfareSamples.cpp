// The welfare activities' sample configuration, which the game server pushes: every tier, day and cell of the
// hub's pages, paid in gold, diamonds and the festival's word items.

#include <ctime>

#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"

namespace devserver {

// Gives the nested struct its own JSON conversions, which the field visitor below relies on when
// it meets such a value. With the default variant, a key missing from stored data leaves that
// member at its default instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WelfareRoleState::MonthCard, buyTime, recvTime, buyPicks, dailyPicks)

// The welfare state has more fields than nlohmann's field macro takes, so it lists them once for both directions.
// The phone code last sent and its mobile are left out: the code is a secret, and a restart asks for a new one.
template <class State, class Visit>
void VisitWelfareFields(State& state, Visit&& visit) {
  // Each string is the key in the stored JSON, so renaming one makes older data load as the
  // default for that field. A new field of the state is kept over a restart only once it is listed
  // here. State is deduced as const when writing and as mutable when reading, which lets one list
  // serve both.
  visit("startDay", state.startDay);
  visit("spent", state.spent);
  visit("diamondsSeen", state.diamondsSeen);
  visit("goldSeen", state.goldSeen);
  visit("consumeClaimed", state.consumeClaimed);
  visit("firstAwardTime", state.firstAwardTime);
  visit("lastChargeTime", state.lastChargeTime);
  visit("secondAwardTime", state.secondAwardTime);
  visit("secondChargeRmb", state.secondChargeRmb);
  visit("cumuTotal", state.cumuTotal);
  visit("cumuClaimed", state.cumuClaimed);
  visit("dailyCharge", state.dailyCharge);
  visit("dailyClaims", state.dailyClaims);
  visit("totalClaims", state.totalClaims);
  visit("chargeDays", state.chargeDays);
  visit("chargeDay", state.chargeDay);
  visit("todayCharge", state.todayCharge);
  visit("successiveRewarded", state.successiveRewarded);
  visit("successiveRound", state.successiveRound);
  visit("levelLimitBought", state.levelLimitBought);
  visit("festivalSigned", state.festivalSigned);
  visit("festivalExchanged", state.festivalExchanged);
  visit("islandDraws", state.islandDraws);
  visit("islandWon", state.islandWon);
  visit("fudaiUnlocked", state.fudaiUnlocked);
  visit("mergeClaims", state.mergeClaims);
  visit("targetReachTime", state.targetReachTime);
  visit("levelGiftReachTime", state.levelGiftReachTime);
  visit("targetBuyTime", state.targetBuyTime);
  visit("chapterGiftBuyTime", state.chapterGiftBuyTime);
  visit("superValueDay", state.superValueDay);
  visit("todayBuyNum", state.todayBuyNum);
  visit("freeBoxTaken", state.freeBoxTaken);
  visit("groupClicked", state.groupClicked);
  visit("specialSaleOffered", state.specialSaleOffered);
  visit("specialSaleBought", state.specialSaleBought);
  visit("signedDays", state.signedDays);
  visit("lastSignDay", state.lastSignDay);
  visit("signTotalsClaimed", state.signTotalsClaimed);
  visit("superFundBought", state.superFundBought);
  visit("superFundClaimed", state.superFundClaimed);
  visit("growFundBought", state.growFundBought);
  visit("growFundClaimed", state.growFundClaimed);
  visit("weekCardBought", state.weekCardBought);
  visit("weekCardBuyDay", state.weekCardBuyDay);
  visit("weekCardPicks", state.weekCardPicks);
  visit("weekCardClaimed", state.weekCardClaimed);
  visit("weekCardClickDay", state.weekCardClickDay);
  visit("carnivalDrawn", state.carnivalDrawn);
  visit("carnivalGiftBuys", state.carnivalGiftBuys);
  visit("carnivalCountDrawn", state.carnivalCountDrawn);
  visit("monthCards", state.monthCards);
  visit("monthCardClicked", state.monthCardClicked);
  visit("diyBought", state.diyBought);
  visit("diyPicks", state.diyPicks);
  visit("personalBought", state.personalBought);
  visit("personalPicks", state.personalPicks);
  // The rice board's whole progress: the charges per day and in total, the claimed cells including
  // the big award, and the claimed boxes. Losing the last two would let a role claim again after a
  // restart.
  visit("riceDayCharge", state.riceDayCharge);
  visit("riceTotalCharge", state.riceTotalCharge);
  visit("riceCells", state.riceCells);
  visit("riceBoxes", state.riceBoxes);
  visit("reviewAwardTime", state.reviewAwardTime);
  visit("phoneBindTime", state.phoneBindTime);
  visit("phoneAwardDrawn", state.phoneAwardDrawn);
  visit("phoneClicked", state.phoneClicked);
  visit("paidShares", state.paidShares);
  visit("shareDay", state.shareDay);
  visit("todayShares", state.todayShares);
  visit("shareTasksDrawn", state.shareTasksDrawn);
  visit("inviteTasksDrawn", state.inviteTasksDrawn);
  visit("chapterTasksDrawn", state.chapterTasksDrawn);
  visit("groupBuyBought", state.groupBuyBought);
  visit("groupBuyReceived", state.groupBuyReceived);
  visit("groupBuyCaptain", state.groupBuyCaptain);
  visit("groupBuyFull", state.groupBuyFull);
}

void to_json(nlohmann::json& j, const WelfareRoleState& state) {
  // Starts from an empty object, so nothing the target held before survives in the output.
  j = nlohmann::json::object();
  VisitWelfareFields(state, [&j](const char* name, const auto& field) { j[name] = field; });
}

// A field the stored state lacks keeps its default.
void from_json(const nlohmann::json& j, WelfareRoleState& state) {
  // Resets first, because the visitor skips missing keys: without this, a reused object would keep
  // its old values for them.
  state = {};
  VisitWelfareFields(state, [&j](const char* name, auto& field) {
    // Only a missing key is tolerated. A key that is present with a value of the wrong type makes
    // get_to throw.
    if (const auto found = j.find(name); found != j.end()) found->get_to(field);
  });
}

namespace {

// These three are the kinds passed first to Award, and gold and diamonds also serve as the
// currency in prices and spending tiers. Goods need an item id as the second argument, while gold
// and diamonds pass 0.
constexpr int32_t kGoods = 1;
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;
// The word items are the price in FestivalExchangeConfig. The merge-server bags and the daily deal
// give some of them out, so the ids must agree across these configurations.
constexpr uint32_t kWordFu = 7301;
constexpr uint32_t kWordLu = 7302;
constexpr uint32_t kWordShou = 7303;
constexpr uint32_t kSecondsPerDay = 86400;

// An amount of 0 is no award, and no icon shows it.
net::CSBootyAwardList GoldAndDiamonds(int32_t gold, int32_t diamonds) {
  // Gold comes before diamonds when both are given. With 0 for both the list is empty, and a
  // negative amount is dropped like 0.
  net::CSBootyAwardList awards;
  if (gold > 0) awards.AwardItem.push_back(Award(kGold, 0, gold));
  if (diamonds > 0) awards.AwardItem.push_back(Award(kDiamond, 0, diamonds));
  return awards;
}

}  // namespace

// One mutex guards the states of all roles. It is not recursive, and ChangeWelfareState holds it
// while it runs both of its callbacks, so code called from those must not lock it again.
std::mutex& WelfareMutex() {
  static std::mutex mutex;
  return mutex;
}

// Whole days by integer division: second 86399 is day 0 and second 86400 is day 1. The day
// therefore turns at multiples of 86400, with no time zone applied.
int64_t ServerDay(uint32_t seconds) { return seconds / kSecondsPerDay; }

// Takes no lock, so the caller must hold WelfareMutex while using the map. Being a std::map, it
// keeps references to its entries valid when other roles are added.
std::map<uint64_t, WelfareRoleState>& WelfareStates() {
  static std::map<uint64_t, WelfareRoleState> states;
  return states;
}

// Creates the state on a role's first use, so callers never have to handle a missing one. The
// reference points into the shared map and is to be used under the lock.
WelfareRoleState& WelfareStateOf(uint64_t roleId) {
  auto [it, added] = WelfareStates().try_emplace(roleId);
  // Only a new entry gets today as its start day. Setting it on each call would hold WelfareDay at
  // 1 and never let the day-based activities advance.
  if (added) it->second.startDay = ServerDay(Now());
  return it->second;
}

// Hands over the mutex together with the map it guards. The callback empties the two phone fields,
// neither of which VisitWelfareFields lists; a further field that must not be stored has to be
// kept out in both places.
RoleStateKeeper KeepWelfareStates() {
  return KeepStates("welfare", WelfareMutex(), WelfareStates(), [](WelfareRoleState& state) {
    state.phoneCode.clear();  // with the mobile it was sent to, left out of the stored state
    state.phoneCodeMobile.clear();
  });
}

// Counts from 1: with start day 20000, a time on day 20002 gives 3. It has no upper limit and
// falls to 0 or below for a time before the start day, so callers with a fixed number of days must
// clamp it, as BoardDay does.
int32_t WelfareDay(const WelfareRoleState& state, uint32_t now) {
  return static_cast<int32_t>(ServerDay(now) - state.startDay) + 1;
}

const std::vector<int32_t>& WelfareActivityTypes() {
  // The consumption, sign-in, first charge, level gifts, festival sign-in and exchange, cumulative charge, island,
  // value bags, merge server, second charge, successive-day charge, group, daily deal, the two funds and the
  // special sale; the carnival, the super month card, the diamond and the personal DIY gifts, the rice-full
  // board and the time-limited booty; the VIP service, the official account and the official welfare.
  static const std::vector<int32_t> types{2,  3,  5,  7,  8,  9,  10, 15, 18, 19, 25, 53, 57,
                                          58, 59, 60, 68, 33, 78, 39, 30, 77, 94, 95, 100};
  return types;
}

// The spending rank's reward bands: the first place, then places 2 to 3 and 4 to 10.
const net::CSNotifyConsumeRankActCfg& ConsumeRankConfig() {
  // RankHigh holds the larger place number and Ranklow the smaller, so places 4 to 10 are High 10
  // and low 4. The bands neither overlap nor leave a gap, and each has its own minimum spending.
  static const net::CSNotifyConsumeRankActCfg cfg{
      .RankActBootyCfg = {
          {.RankHigh = 1, .Ranklow = 1, .BootyAwardList = GoldAndDiamonds(100000, 1000), .MinConsume = 5000},
          {.RankHigh = 3, .Ranklow = 2, .BootyAwardList = GoldAndDiamonds(50000, 500), .MinConsume = 2000},
          {.RankHigh = 10, .Ranklow = 4, .BootyAwardList = GoldAndDiamonds(20000, 200), .MinConsume = 500},
      }};
  return cfg;
}

// The one source of the activity window here: the consumption tiers, the special sale and the
// tiered charge take their end from it, so they close together.
EventWindow WelfareRound(uint32_t now) { return EventRound(now, 8, 1); }

net::CSGetCumuConsumeConfRes ConsumeConfig(uint32_t now) {
  // The tiers are built once, without an end time. The third counts gold instead of diamonds, so a
  // reader must compare each tier with the spending of its own currency.
  static const net::CSGetCumuConsumeConfRes tiers{.ActivityID = 2001,
                                                  .CumuConsumeActEntries = {
                                                      {.CumuMoneyLevel = 1,
                                                       .CumuMoneyType = kDiamond,
                                                       .CumuMoneyNum = 100,
                                                       .BootyAwardList = GoldAndDiamonds(5000, 20)},
                                                      {.CumuMoneyLevel = 2,
                                                       .CumuMoneyType = kDiamond,
                                                       .CumuMoneyNum = 500,
                                                       .BootyAwardList = GoldAndDiamonds(20000, 80)},
                                                      {.CumuMoneyLevel = 3,
                                                       .CumuMoneyType = kGold,
                                                       .CumuMoneyNum = 50000,
                                                       .BootyAwardList = GoldAndDiamonds(0, 50)},
                                                  }};
  // Works on a copy because the end depends on now: the shared tiers stay unchanged, and each
  // caller gets the current round's end.
  net::CSGetCumuConsumeConfRes cfg = tiers;
  cfg.EndTime = static_cast<int32_t>(WelfareRound(now).end);
  return cfg;
}

const net::CSNotifyFirstChargeActCfg& FirstChargeConfig() {
  static const net::CSNotifyFirstChargeActCfg cfg{.BootyList = GoldAndDiamonds(50000, 300),
                                                  .ShowText = "Top up once for a hero's welcome"};
  return cfg;
}

const net::CSNotifySecondChargeActCfg& SecondChargeConfig() {
  // The amount shown in TitleNum is plain text, not derived from RequiredRmb, so changing one
  // leaves the other as it is.
  static const net::CSNotifySecondChargeActCfg cfg{.BootyList = GoldAndDiamonds(80000, 500),
                                                   .Title = "After the first top-up, top up",
                                                   .TitleNum = "$30",
                                                   .MinTitle = "and take this bundle",
                                                   .ShowText = "Gold and diamonds for a second top-up",
                                                   .RequiredRmb = 3000};
  return cfg;
}

// A jade chest for 300 diamonds, shown as the chest's picture, until the welfare round's end.
net::CSNotifyResSpecialSaleData SpecialSaleConfig(uint32_t now) {
  // Built anew on each call, since the end time follows the round that now falls in.
  net::CSNotifyResSpecialSaleData offer{.ActivitySubID = 6801,
                                        .ModelType = 0,
                                        .ModelScale = 1,
                                        .ModelPath = "icon_chest",
                                        .ModelShowType = 1,
                                        .BootyAwardList = GoldAndDiamonds(120000, 600),
                                        .CurrencyID = kDiamond,
                                        .CurrencyNum = 300,
                                        .Discount = 2.5f,
                                        .EndTime = WelfareRound(now).end};
  return offer;
}

// Two tiers over seven days; days 3, 5 and 7 also reward that many qualifying days.
net::CSNotifyLianXuChargeActCfg LianXuConfig(uint32_t now) {
  // Only the fixed part is static: fourteen entries, the seven days of tier 60 and then those of
  // tier 300. The open and end times are filled into a copy below.
  static const net::CSNotifyLianXuChargeActCfg days = [] {
    net::CSNotifyLianXuChargeActCfg made;
    for (int32_t tier : {60, 300}) {
      for (int32_t day = 1; day <= 7; ++day) {
        // The rewards scale with the tier by integer division: 60 gives 3000 gold and 10 diamonds
        // a day, 300 gives 15000 and 50.
        net::CSLianXuChargeActCfgEntry entry{
            .Diamond = tier,
            .DayIdx = day,
            .DangweiDesc = "Day " + std::to_string(day) + ": top up " + std::to_string(tier),
            .BootyAwardList = GoldAndDiamonds(tier * 50, tier / 6)};
        // Holds for days 3, 5 and 7; the second test keeps day 1 out. The extra reward is 6000
        // gold and 30 diamonds for tier 60, 30000 and 150 for tier 300. On other days the list
        // stays at its default.
        if (day % 2 == 1 && day > 1) entry.DaysBootyAwardList = GoldAndDiamonds(tier * 100, tier / 2);
        made.LianXuChargeActCfgList.push_back(std::move(entry));
      }
    }
    return made;
  }();
  net::CSNotifyLianXuChargeActCfg cfg = days;
  const EventWindow round = WelfareRound(now);
  cfg.OpenTime = static_cast<int32_t>(round.open);
  cfg.EndTime = static_cast<int32_t>(round.end);
  return cfg;
}

const net::CSNotifyLevelLimitGiftCfg& LevelLimitConfig() {
  // The first gift has a price of 0, so buying code must accept a cost of nothing. The second
  // sells gold for diamonds, twice at most, and the third sells diamonds for gold, once.
  static const net::CSNotifyLevelLimitGiftCfg cfg{.GiftDataList = {
                                                      {.DangWei = 1,
                                                       .CurrencyType = kDiamond,
                                                       .CurrencyCnt = 0,
                                                       .BootyAwardList = GoldAndDiamonds(3000, 0),
                                                       .MaxBuyCnt = 1,
                                                       .Title = "Free gift",
                                                       .Discount = 0},
                                                      {.DangWei = 2,
                                                       .CurrencyType = kDiamond,
                                                       .CurrencyCnt = 60,
                                                       .BootyAwardList = GoldAndDiamonds(30000, 0),
                                                       .MaxBuyCnt = 2,
                                                       .Title = "Gold chest",
                                                       .Discount = 5},
                                                      {.DangWei = 3,
                                                       .CurrencyType = kGold,
                                                       .CurrencyCnt = 20000,
                                                       .BootyAwardList = GoldAndDiamonds(0, 60),
                                                       .MaxBuyCnt = 1,
                                                       .Title = "Jade chest",
                                                       .Discount = 8},
                                                  }};
  return cfg;
}

const net::CSNotifyFestivalSignActCfg& FestivalSignConfig() {
  static const net::CSNotifyFestivalSignActCfg cfg = [] {
    net::CSNotifyFestivalSignActCfg made;
    // Gold grows by 2000 a day, from 2000 on day 1 to 10000 on day 5, while the diamonds stay at
    // 10. Only day 1 has the singular title.
    for (uint32_t day = 1; day <= 5; ++day) {
      made.ConfigList.push_back({.Days = day,
                                 .BootyAwardList = GoldAndDiamonds(static_cast<int32_t>(day) * 2000, 10),
                                 .Title = "Log in " + std::to_string(day) + (day == 1 ? " day" : " days")});
    }
    return made;
  }();
  return cfg;
}

const net::CSNotifyFestivalExchangeCfg& FestivalExchangeConfig() {
  // An exchange takes every item in its ConsumeList, and ExchangeCnt limits how often it can be
  // made. Using up all three tiers takes 5 + 3 + 2 = 10 of kWordFu, 3 + 2 = 5 of kWordLu and 2 of
  // kWordShou.
  static const net::CSNotifyFestivalExchangeCfg cfg{
      .ConfigList =
          {
              {.DangWei = 1,
               .BootyAwardList = GoldAndDiamonds(10000, 0),
               .ExchangeCnt = 5,
               .ConsumeList = {{.ItemID = kWordFu, .ItemCnt = 1}}},
              {.DangWei = 2,
               .BootyAwardList = GoldAndDiamonds(30000, 50),
               .ExchangeCnt = 3,
               .ConsumeList = {{.ItemID = kWordFu, .ItemCnt = 1}, {.ItemID = kWordLu, .ItemCnt = 1}}},
              {.DangWei = 3,
               .BootyAwardList = GoldAndDiamonds(0, 300),
               .ExchangeCnt = 1,
               .ConsumeList = {{.ItemID = kWordFu, .ItemCnt = 2},
                               {.ItemID = kWordLu, .ItemCnt = 2},
                               {.ItemID = kWordShou, .ItemCnt = 2}}},
          },
      .Name = "welfare_banner"};
  return cfg;
}

const net::CSGetCumuChargeConfRes& CumuChargeConfig() {
  // Thresholds rise from entry to entry. Unlike the consumption tiers, these carry no level
  // number, so an entry can be told only by its threshold or its place in the list.
  static const net::CSGetCumuChargeConfRes cfg{
      .CumuChargeActEntries = {
          {.CumuMoneyNum = 60, .BootyAwardList = GoldAndDiamonds(10000, 30)},
          {.CumuMoneyNum = 300, .BootyAwardList = GoldAndDiamonds(30000, 100)},
          {.CumuMoneyNum = 980, .BootyAwardList = GoldAndDiamonds(80000, 300)},
          {.CumuMoneyNum = 1980, .BootyAwardList = GoldAndDiamonds(200000, 600)},
      }};
  return cfg;
}

// Ten cells in three grades, priced by ladder 7.
const net::CSNotifyIslandGiftCfg& IslandConfig() {
  static const net::CSNotifyIslandGiftCfg cfg = [] {
    net::CSNotifyIslandGiftCfg made{.LadderPriceID = 7};
    // The empty first title lets the grade, which starts at 1, index the array directly.
    const char* titles[] = {"", "Grand prize", "Treasures", "Supplies"};
    for (uint32_t cell = 1; cell <= 10; ++cell) {
      // Cell 1 is grade 1, cells 2 to 4 are grade 2 and cells 5 to 10 are grade 3.
      const uint32_t grade = cell == 1 ? 1 : cell <= 4 ? 2 : 3;
      // The 0 for grade 3 also selects the gold branch below, where the amount follows the cell:
      // 25000 for cell 5, up to 50000 for cell 10. A cell so pays either diamonds or gold, never
      // both.
      const int32_t diamonds = grade == 1 ? 500 : grade == 2 ? 100 : 0;
      made.CellCfgList.push_back({.CellID = cell,
                                  .DangWei = grade,
                                  .Title = titles[grade],
                                  .BootyList = diamonds > 0
                                                   ? Awards({Award(kDiamond, 0, diamonds)})
                                                   : Awards({Award(kGold, 0, 5000 * static_cast<int32_t>(cell))})});
    }
    return made;
  }();
  return cfg;
}

const net::CSFuDaiActCfg& MergeServerConfig() {
  static const net::CSFuDaiActCfg cfg = [] {
    // The unlock price stands once for the whole activity, not per day. Over the five days the
    // FuDaiBooty lists add up to 250 diamonds and five of kWordFu, beside 25000 gold from the
    // normal ones.
    net::CSFuDaiActCfg made{.UnlockMoneyType = kDiamond, .UnlockMoney = 300, .Picture = "welfare_banner"};
    for (uint32_t day = 1; day <= 5; ++day) {
      made.CfgList.push_back({.Day = day,
                              .NormalBooty = Awards({Award(kGold, 0, 5000)}),
                              .FuDaiBooty = Awards({Award(kDiamond, 0, 50), Award(kGoods, kWordFu, 1)})});
    }
    return made;
  }();
  return cfg;
}

// A function rather than a number inside the configuration, so that code which checks the target
// and the value sent to the client share one source.
uint32_t SuccessiveTarget() { return 600; }

const net::CSNotifyNewLianXuChargeActCfg& SuccessiveConfig() {
  static const net::CSNotifyNewLianXuChargeActCfg cfg = [] {
    net::CSNotifyNewLianXuChargeActCfg made{.ParamCfgList = {{.FuncID = 101, .FuncValue = SuccessiveTarget()}}};
    for (int32_t day = 1; day <= 7; ++day) {
      // Both amounts grow with the day: 10000 gold and 20 diamonds on day 1, 70000 and 140 on day
      // 7.
      made.BootyCfgList.push_back({.Day = day, .BootyAwardList = GoldAndDiamonds(day * 10000, day * 20)});
    }
    return made;
  }();
  return cfg;
}

const net::CSNotifyDailySuperValueGiftCfg& DailySuperValueConfig() {
  // Goods 41 of the shop's sample goods.
  static const net::CSNotifyDailySuperValueGiftCfg cfg{
      .GoodID = 41,
      .DailyLimitBuyCnt = 3,
      .FreeBootyAwardList = GoldAndDiamonds(2000, 5),
      .ChargeBootyAwardList = Awards(
          {Award(kGold, 0, 20000), Award(kDiamond, 0, 60), Award(kGoods, kWordFu, 1), Award(kGoods, kWordLu, 1)})};
  return cfg;
}

// A level gift reached at the role's first login at level 10 or above, on offer for two hours.
net::CSTargetGiftEntry LevelGiftOffer(const WelfareRoleState& state) {
  // Made per call because it carries the role's own times. The price is in the entry itself, 60
  // diamonds with GoodID 0. Mind the field names: the reach time comes from levelGiftReachTime,
  // but the purchase time from targetBuyTime.
  return {.Type = 1,
          .TargetParam = kLevelGiftLevel,
          .GoodID = 0,
          .ReachTime = state.levelGiftReachTime,
          .BuyTime = state.targetBuyTime,
          .DelayTime = 7200,
          .Name = "Level 10 gift",
          .GiftID = 1,
          .CurrencyType = kDiamond,
          .CurrencyCount = 60,
          .BootyList = GoldAndDiamonds(50000, 0),
          .DiscountRate = 400};
}

// The chapter gift of the road's first chapter, sold as the shop's target-gift goods 80011, on offer for a day from
// the moment the chapter is cleared.
net::CSTargetGiftEntry ChapterGiftOffer(const WelfareRoleState& state) {
  // Here GoodID names the shop's goods and the currency fields stay at their defaults, the reverse
  // of the level gift. The times are targetReachTime and chapterGiftBuyTime, so targetBuyTime must
  // not be read as this gift's purchase. GiftID 2 keeps the two offers apart.
  return {.Type = 2,
          .TargetParam = static_cast<uint32_t>(kChapterGiftChapter),
          .GoodID = kChapterGiftGoods,
          .ReachTime = state.targetReachTime,
          .BuyTime = state.chapterGiftBuyTime,
          .DelayTime = 86400,
          .GiftID = 2,
          .BootyList = GoldAndDiamonds(80000, 120),
          .DiscountRate = 300};
}

const net::CSNotifyTimelimitBootyCfg& TimeLimitBootyConfig() {
  // The same for all roles and without a time of its own: the three days appear only in the text.
  static const net::CSNotifyTimelimitBootyCfg cfg{
      .ActivityID = 10201,
      .ActivityNameUp = "Elite hunt",
      .ActivityNameDown = "Double drops for three days",
      .ActivityDesc = "Clear elite chapters while the hunt lasts: every clear drops twice the spirit beads and gold.",
      .JumpID = 7,
      .BootyAwardList = Awards({Award(kGoods, 6101, 2), Award(kGold, 0, 20000), Award(kDiamond, 0, 50)})};
  return cfg;
}

const net::CSNotifyVipServiceCfg& VipServiceConfig() {
  // Fixed texts, each notice pairing a title with its line, and nothing here depends on the role
  // or the time.
  static const net::CSNotifyVipServiceCfg cfg{
      .QQ = 618233009,
      .Url = "http://127.0.0.1/vip",
      .NoticeList = {{.Title = "Hours", .ShowText = "The service team answers from 9 to 23 every day."},
                     {.Title = "Gifts", .ShowText = "Birthday and festival gifts come by mail."},
                     {.Title = "Account", .ShowText = "The team helps you back into an account you cannot open."},
                     {.Title = "Top-ups", .ShowText = "A top-up that did not arrive is looked into and made good."},
                     {.Title = "Ideas", .ShowText = "What you suggest or report goes straight to the developers."}}};
  return cfg;
}

}  // namespace devserver
