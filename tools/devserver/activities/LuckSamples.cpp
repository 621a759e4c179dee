/*
 * Builds the fixed configuration messages of the wheel events and hands them out by const
 * reference. Every configuration accessor fills a function-local static on its first call, so
 * later calls share one object that lives as long as the program. The vault and the lucky wheels
 * are laid from one prize table, while the treasure hunt has a table of its own. The vault's
 * tunables are looked up in the built message, and the money tree's required charges are matched
 * to its tiers by position alone.
 */
#include "devserver/activities/LuckSamples.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr int32_t kGoods = 1;
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;
// The same number as kDiamond, but used where a message asks for a currency rather than an award
// item type.
constexpr uint32_t kDiamondCurrency = 3;

// Wraps a single prize in the list form the messages carry. The ids are unsigned constants while
// the message field is signed, hence the cast.
net::CSBootyAwardList One(int32_t type, uint32_t id, int32_t count) {
  return {.AwardItem = {{.AwardItemType = type, .AwardItemID = static_cast<int32_t>(id), .AwardItemCnt = count}}};
}

// The twelve prizes that the vault and each lucky wheel lay round their cells, the grand prize first.
struct Prize {
  int32_t type;
  // Zero for gold and diamonds, which are told apart by type alone; only goods carry an id.
  uint32_t id;
  int32_t count;
  const char* rate;
};
// Order matters here: position gives the cell its id, the first entry becomes the wheels' final
// reward, and a new world's vault feed takes the entries at indexes 1 and 2 as its sample wins.
// The rates are text for show and add up to 100%, so changing one calls for changing another.
constexpr Prize kPrizes[] = {
    {kGoods, kVaultJade, 1, "0.5%"}, {kDiamond, 0, 300, "2%"},          {kGoods, kLuckyCharm, 1, "3%"},
    {kGold, 0, 20000, "10%"},        {kGoods, kFortunePouch, 2, "6%"},  {kDiamond, 0, 60, "8%"},
    {kGold, 0, 5000, "15%"},         {kGoods, kFortunePouch, 1, "10%"}, {kDiamond, 0, 20, "12%"},
    {kGold, 0, 8000, "13.5%"},       {kGoods, kLuckyCharm, 1, "5%"},    {kGold, 0, 2000, "15%"},
};

}  // namespace

const net::CSNotifyXianJunActCfg& VaultConfig() {
  static const net::CSNotifyXianJunActCfg cfg = [] {
    net::CSNotifyXianJunActCfg c;
    // Ids start at 1, so the twelve prizes become cells 1 to 12.
    uint32_t cellId = 1;
    for (const Prize& prize : kPrizes) {
      c.XianJunActCfgList.push_back(
          {.CellID = cellId++, .BootyList = One(prize.type, prize.id, prize.count), .ShowRate = prize.rate});
    }
    // Matched to `needs` by index, and the loop is bounded by `needs`; a threshold added there
    // needs an icon here too, or the read runs past the end.
    const char* icons[] = {"luck/box_small", "luck/box_small", "luck/box_big", "luck/box_big", "luck/box_grand"};
    const uint32_t needs[] = {10, 30, 60, 100, 150};
    for (size_t i = 0; i < std::size(needs); ++i) {
      // The threshold doubles as the diamond count: the box at 10 turns holds 10 diamonds, the one
      // at 150 holds 150, with one pouch beside them.
      c.WeeklyCumuBootyCfgList.push_back(
          {.CumuCnt = needs[i],
           .Icon = icons[i],
           .BootyList = {
               .AwardItem = {
                   {.AwardItemType = kDiamond, .AwardItemCnt = static_cast<int32_t>(needs[i])},
                   {.AwardItemType = kGoods, .AwardItemID = static_cast<int32_t>(kFortunePouch), .AwardItemCnt = 1}}}});
    }
    // Pairs of FuncID and FuncValue, read back through VaultParam: id 102, for example, gives 450.
    c.XianJunActParamCfgList = {{100, kDiamondCurrency}, {101, 50}, {102, 450}, {103, 600}, {107, 10}, {108, 100}};
    return c;
  }();
  return cfg;
}

uint32_t VaultParam(uint32_t id) {
  const auto& params = VaultConfig().XianJunActParamCfgList;
  auto found = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.FuncID == id; });
  // An absent id and a tunable set to 0 look alike to the caller, so a 0 stored in the table could
  // not be told from a missing entry.
  return found == params.end() ? 0 : found->FuncValue;
}

const net::CSNotifyZhaoCaiActCfg& TreeConfig() {
  static const net::CSNotifyZhaoCaiActCfg cfg = [] {
    net::CSNotifyZhaoCaiActCfg c;
    const uint32_t stakes[] = {100, 200, 500};
    // Paired by index with the rates below, which add up to 100%; all three tiers get the same
    // five multiples.
    const float multiples[] = {1.2f, 1.5f, 2.0f, 3.0f, 5.0f};
    const char* rates[] = {"40%", "30%", "18%", "9%", "3%"};
    for (size_t tier = 0; tier < std::size(stakes); ++tier) {
      // Tiers are numbered from 1 in the message but from 0 in the loop: index 0 becomes DangWei 1
      // with a stake of 100.
      net::CSZhaoCaiActDangWeiCfg row{
          .DangWei = static_cast<uint32_t>(tier + 1), .MoneyType = kDiamondCurrency, .MoneyCnt = stakes[tier]};
      for (size_t m = 0; m < std::size(multiples); ++m) {
        row.RatioCfgList.push_back({.ReturnMultiple = multiples[m], .ShowRate = rates[m]});
      }
      c.DangWeiCfgList.push_back(std::move(row));
    }
    return c;
  }();
  return cfg;
}

uint32_t TreeRequiredCharge(size_t tier) {
  constexpr uint32_t kRequired[] = {60, 300, 980};
  // `tier` counts from 0. An index past the table takes the last requirement, so tier 5 asks 980
  // like tier 2.
  return tier < std::size(kRequired) ? kRequired[tier] : kRequired[std::size(kRequired) - 1];
}

const WheelSamples& WheelConfig() {
  static const WheelSamples samples = [] {
    WheelSamples s;
    using Kind = net::TurnTableType;
    const uint32_t kinds[] = {static_cast<uint32_t>(Kind::TURN_TABLE_TYPE_LUCKY),
                              static_cast<uint32_t>(Kind::TURN_TABLE_TYPE_DAREN),
                              static_cast<uint32_t>(Kind::TURN_TABLE_TYPE_CHARGE)};
    // Ten turns at once cost less than ten single ones on the first two wheels: 270 against 300,
    // and 450 against 500. On the third they cost the same, 10. The free intervals are written in
    // seconds, 8 * 3600 being eight hours.
    s.params.TurnTableParamCfgList = {{.TurnTableType = kinds[0],
                                       .MultyTurnCnt = 10,
                                       .CostMoneyType = kDiamondCurrency,
                                       .CostMoneyCntOnce = 30,
                                       .CostMoneyCntMulty = 270,
                                       .FreeInterval = 8 * 3600},
                                      {.TurnTableType = kinds[1],
                                       .MultyTurnCnt = 10,
                                       .CostMoneyType = kDiamondCurrency,
                                       .CostMoneyCntOnce = 50,
                                       .CostMoneyCntMulty = 450,
                                       .FreeInterval = 24 * 3600},
                                      {.TurnTableType = kinds[2],
                                       .MultyTurnCnt = 10,
                                       .CostMoneyType = kDiamondCurrency,
                                       .CostMoneyCntOnce = 1,
                                       .CostMoneyCntMulty = 10,
                                       .FreeInterval = 0}};
    const char* boxIcons[] = {"luck/box_small", "luck/box_small", "luck/box_big", "luck/box_big", "luck/box_grand"};
    const uint32_t needs[] = {10, 30, 60, 100, 150};
    for (uint32_t kind : kinds) {
      uint32_t cellId = 1;
      for (const Prize& prize : kPrizes) {
        const bool grand = cellId == 1;
        // Multiplying the kind by 100 keeps cell ids distinct across wheels while a wheel has
        // fewer than 100 cells; a kind of 2 would number its cells 201 to 212. Only the first cell
        // is the final reward and has non-zero MinimumCnt bounds.
        s.cells.TurnTableCellList.push_back({.TurnTableType = kind,
                                             .CellID = kind * 100 + cellId,
                                             .BootyList = One(prize.type, prize.id, prize.count),
                                             .ShowRate = prize.rate,
                                             .IsFinalReward = static_cast<uint8_t>(grand ? 1 : 0),
                                             .MinimumCntMin = grand ? 100 : 0,
                                             .MinimumCntMax = grand ? 150 : 0,
                                             .CellType = cellId == 1   ? 1
                                                         : cellId == 2 ? 2
                                                                       : 0});
        ++cellId;
      }
      for (size_t i = 0; i < std::size(needs); ++i) {
        // Gold grows with the threshold, 500 a turn: 5000 at 10 turns and 75000 at 150.
        s.boxes.TurnTableBoxBootyCfgList.push_back(
            {.TurnTableType = kind,
             .NeedTurnCnt = needs[i],
             .BootyList = {.AwardItem = {{.AwardItemType = kGold, .AwardItemCnt = static_cast<int32_t>(needs[i]) * 500},
                                         {.AwardItemType = kGoods,
                                          .AwardItemID = static_cast<int32_t>(kFortunePouch),
                                          .AwardItemCnt = 1}}},
             .BoxIcon = boxIcons[i]});
      }
    }
    s.chargeTiers = {
        .ChargeTurnTableCfgList = {{60, 1}, {300, 2}, {600, 3}}, .CircleUnit = 500, .StartCircleBuyDiamondVal = 600};
    return s;
  }();
  return samples;
}

const net::CSNotifyJiangHuActCfg& HuntConfig() {
  static const net::CSNotifyJiangHuActCfg cfg = [] {
    net::CSNotifyJiangHuActCfg c{.RmbToScore = 10, .ScoreToCompass = 100};
    // Nine prizes whose shown rates add up to 100%; changing their number also changes the number
    // of prices below.
    const Prize prizes[] = {
        {kGoods, kVaultJade, 1, "4%"}, {kDiamond, 0, 200, "8%"},          {kGoods, kLuckyCharm, 2, "10%"},
        {kGold, 0, 30000, "12%"},      {kGoods, kFortunePouch, 3, "12%"}, {kDiamond, 0, 80, "14%"},
        {kGold, 0, 10000, "14%"},      {kGoods, kFortunePouch, 1, "13%"}, {kGold, 0, 5000, "13%"}};
    uint32_t cellId = 1;
    for (const Prize& prize : prizes) {
      c.CellList.push_back(
          {.CellID = cellId++, .BootyAwardList = One(prize.type, prize.id, prize.count), .ShowRate = prize.rate});
    }
    // Has to follow the cell loop, since it makes one price for each cell already in the list. The
    // price climbs by 20 a find, from 20 for the first to 180 for the ninth, 900 for all nine.
    for (uint32_t find = 1; find <= c.CellList.size(); ++find) {
      c.ConsumeList.push_back({.FindCnt = find,
                               .MoneyType = kDiamondCurrency,
                               .MoneyCnt = 20 * find,
                               .ItemID = kHuntCompass,
                               .ItemCnt = 1});
    }
    return c;
  }();
  return cfg;
}

const net::CSNotifyReturnDiamondActConfig& ReturnConfig() {
  // Tiers rise by ChargeMoney and begin at 0, so there is no charge amount below the first tier.
  static const net::CSNotifyReturnDiamondActConfig cfg{.RatioCfgList = {{.ChargeMoney = 0, .ReturnRatio = 0.05f},
                                                                        {.ChargeMoney = 100, .ReturnRatio = 0.1f},
                                                                        {.ChargeMoney = 300, .ReturnRatio = 0.15f},
                                                                        {.ChargeMoney = 600, .ReturnRatio = 0.2f}},
                                                       .AwardFeedbackTicketNeedDiamond = 300,
                                                       .FeedbackBootyAwardList = One(kGoods, kFortunePouch, 1),
                                                       .MaxReturnDiamond = 5000};
  return cfg;
}

}  // namespace devserver
