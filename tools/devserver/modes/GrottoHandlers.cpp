// The grotto: a run's start and skill draws, smashing cells next to opened ones for stamina, using the special
// items found, the boss level of each tier, stamina purchases, resets and the gifts. Each request is checked
// against the client's grotto tables and the role's run; a success keeps the role and pushes the run (9130).

#include "devserver/modes/GrottoHandlers.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <random>

#include "GameProto/net/Account.h"
#include "GameProto/net/Grotto.h"
#include "GameProto/res/Grotto.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;
using GridType = net::MysticalGrottoGridType;
using GridState = net::MysticalGrottoGridState;
using Param = ResDef::MysticalGrottoParam;

constexpr int32_t kErrNotStarted = Refusal(TextDefine::LabelId21180299);
constexpr int32_t kErrUnreachable = Refusal(TextDefine::LabelId21180291);
constexpr int32_t kErrNoStamina = Refusal(TextDefine::ID_TIPS_EXTRA_STMA_NOT_ENOUGH);
constexpr int32_t kErrBuyLimit = Refusal(TextDefine::LabelId21180296);
constexpr int32_t kErrNoReset = Refusal(TextDefine::LabelId21180294);
constexpr int32_t kErrGiftLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
constexpr int32_t kErrNoRolls = Refusal(TextDefine::ID_LABEL_MYSTICALGROTTO_HOW_COUNT_NUM);
constexpr int32_t kErrNotBeaten = Refusal(TextDefine::LabelId21180304);
constexpr int32_t kErrBadCell = 4102;

constexpr uint8_t kDirtySkill = 1;
constexpr uint8_t kDirtyGrid = 2;
constexpr uint8_t kDirtyGift = 4;
constexpr uint8_t kDirtyAll = 255;
constexpr int32_t kActivityType = 98;
constexpr uint32_t kRoundDays = 30;  // the activity's round
constexpr uint32_t kSmashCost = 1;
constexpr uint32_t kCrystalPerBooty = 10;
constexpr uint32_t kCrystalPerBoss = 50;
constexpr uint32_t kResetsPerRun = 1;
constexpr size_t kOfferSize = 3;
constexpr uint32_t kItemBomb = 1;
constexpr uint32_t kItemCompass = 2;

// The sample layouts' contents, cell by cell in the layout's order: the cost rows of the grotto content. The first
// tier's boss (91010) waits in 9101's top left corner, the second's, the sect master (91011), in 9103's top right.
constexpr uint32_t kEntrance = 91001;
constexpr std::array<uint32_t, 20> kFirstTierContents = {91010, 91002, 91009, 91004,     91002, 91006, 91008,
                                                         91003, 91002, 91005, 91008,     91002, 91007, 91008,
                                                         91009, 91002, 91008, kEntrance, 91002, 91008};
constexpr std::array<uint32_t, 20> kSecondTierContents = {91008, 91002, 91009, 91002,     91011, 91002, 91004,
                                                          91008, 91006, 91008, 91005,     91008, 91007, 91003,
                                                          91002, 91009, 91002, kEntrance, 91008, 91002};
constexpr uint32_t kFirstTierGrid = 9101;
constexpr uint32_t kSecondTierGrid = 9103;

int32_t GrottoParam(Param id) {
  const auto* row = FindRow<ResDef::MysticalGrottoParamConfig>(
      [id](const auto& r) { return r.ParamID == static_cast<uint32_t>(id); });
  return row ? row->ParamValue : 0;
}

const ResDef::MysticalGrottoCostConfig* CostRow(uint32_t id) {
  return FindRow<ResDef::MysticalGrottoCostConfig>([id](const auto& r) { return r.ID == id; });
}

const ResDef::MysticalGrottoBaseConfig* TierRow(uint32_t tier) {
  return FindRow<ResDef::MysticalGrottoBaseConfig>([tier](const auto& r) { return r.Tier == tier; });
}

const ResDef::MysticalGrottoGridWeightConfig* LayoutRow(uint32_t gridId) {
  return FindRow<ResDef::MysticalGrottoGridWeightConfig>([gridId](const auto& r) { return r.GridID == gridId; });
}

const ResDef::MysticalGrottoSpecialItemConfig* ItemRow(uint32_t id) {
  return FindRow<ResDef::MysticalGrottoSpecialItemConfig>([id](const auto& r) { return r.SpecialItemID == id; });
}

const ResDef::LadderPriceConfig* LadderRow(int32_t ladder, int32_t step) {
  return FindRow<ResDef::LadderPriceConfig>([&](const auto& r) { return r.PriceID == ladder && r.Num == step; });
}

// The cell type a cost row stands for: the grotto's cost rows carry the grid type of their content.
uint32_t TypeOf(uint32_t costId) {
  const ResDef::MysticalGrottoCostConfig* row = CostRow(costId);
  return row ? row->Type : static_cast<uint32_t>(GridType::MYSTICAL_GROTTO_GRID_TYPE_EMPTY);
}

// The skills a tier offers, drawn from the attack and buff rows of the random-skill library.
std::vector<uint32_t> DrawOffer(uint32_t seed) {
  std::vector<uint32_t> pool;
  for (const auto& row : ClientTable<ResDef::RandomSkillLibraryConfig>()) {
    if (row.Level != 1 || row.IsSuperWeapon == 1 || (row.ClasifyType != 1 && row.ClasifyType != 2)) continue;
    const auto id = static_cast<uint32_t>(row.SkillID > 0 ? row.SkillID : row.BuffID);
    if (id != 0 && std::find(pool.begin(), pool.end(), id) == pool.end()) pool.push_back(id);
  }
  std::mt19937 engine{seed};
  std::shuffle(pool.begin(), pool.end(), engine);
  if (pool.size() > kOfferSize) pool.resize(kOfferSize);
  return pool;
}

// A grotto day begins at 12:00 UTC, as the grotto window counts its days: the day's stamina purchases start again.
constexpr uint32_t kGrottoDayStart = 43200;

void NewGrottoDay(StoredGrotto& g) {
  if (MoveToLaterDay(g.day, (Now() - kGrottoDayStart) / kDaySeconds)) g.buyStma = 0;
}

// The layout a tier digs: the heaviest of its grid group's layouts (the samples give each group one that is ever
// drawn), or the first tier's when the group has none.
uint32_t TierLayout(uint32_t tier) {
  const ResDef::MysticalGrottoBaseConfig* row = TierRow(tier);
  uint32_t grid = kFirstTierGrid;
  uint32_t weight = 0;
  for (const auto& layout : ClientTable<ResDef::MysticalGrottoGridWeightConfig>()) {
    if (row == nullptr || layout.GridGroupID != row->GridGroupID || layout.Weight <= weight) continue;
    grid = layout.GridID;
    weight = layout.Weight;
  }
  return grid;
}

const std::array<uint32_t, 20>& LayoutContents(uint32_t gridId) {
  return gridId == kSecondTierGrid ? kSecondTierContents : kFirstTierContents;
}

// A new grid for the tier: only the entrance is open; the boss cell is known but closed.
void LayTier(StoredGrotto& g, uint32_t tier) {
  g.tier = tier;
  g.gridId = TierLayout(tier);
  g.levelId = 0;
  g.succ = false;
  g.cells.clear();
  const ResDef::MysticalGrottoGridWeightConfig* layout = LayoutRow(g.gridId);
  const int32_t width = layout ? static_cast<int32_t>(layout->GridNumX) : 5;
  const std::array<uint32_t, 20>& contents = LayoutContents(g.gridId);
  for (size_t i = 0; i < contents.size(); ++i) {
    const uint32_t cost = contents[i];
    const uint32_t type = TypeOf(cost);
    const bool entrance = cost == kEntrance;
    const bool boss = type == static_cast<uint32_t>(GridType::MYSTICAL_GROTTO_GRID_TYPE_LEVEL);
    if (!entrance && !boss) continue;
    const auto index = static_cast<int32_t>(i);
    g.cells.push_back({.x = index % width + 1,
                       .y = index / width + 1,
                       .type = type,
                       .state = entrance ? static_cast<int32_t>(GridState::MYSTICAL_GROTTO_GRID_STATE_COMMON_OPEN) : 0,
                       .id = cost});
  }
  const ResDef::MysticalGrottoBaseConfig* row = TierRow(tier);
  if (row != nullptr && row->IsReset != 0) {
    g.skills = DrawOffer(++g.draws);
    g.rolls = 0;
  }
}

StoredGrottoCell* CellAt(StoredGrotto& g, int32_t x, int32_t y) {
  auto found = std::find_if(g.cells.begin(), g.cells.end(), [&](const auto& c) { return c.x == x && c.y == y; });
  return found == g.cells.end() ? nullptr : &*found;
}

// A cell opened by smashing, a bomb or an item's use lets its neighbours be smashed; obstacles and cells opened by
// an item or an obstacle do not, as the client draws it.
bool OpensNeighbours(const StoredGrottoCell& c) {
  return c.state > 0 && c.type != static_cast<uint32_t>(GridType::MYSTICAL_GROTTO_GRID_TYPE_OBSTACLE);
}

bool Reachable(StoredGrotto& g, int32_t x, int32_t y) {
  constexpr int32_t kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (const auto& step : kSteps) {
    const StoredGrottoCell* next = CellAt(g, x + step[0], y + step[1]);
    if (next != nullptr && OpensNeighbours(*next)) return true;
  }
  return false;
}

bool InGrid(const StoredGrotto& g, int32_t x, int32_t y) {
  const ResDef::MysticalGrottoGridWeightConfig* layout = LayoutRow(g.gridId);
  return layout != nullptr && x >= 1 && y >= 1 && x <= static_cast<int32_t>(layout->GridNumX) &&
         y <= static_cast<int32_t>(layout->GridNumY);
}

uint32_t ContentAt(const StoredGrotto& g, int32_t x, int32_t y) {
  const ResDef::MysticalGrottoGridWeightConfig* layout = LayoutRow(g.gridId);
  const int32_t width = layout ? static_cast<int32_t>(layout->GridNumX) : 5;
  const auto index = static_cast<size_t>((y - 1) * width + (x - 1));
  const std::array<uint32_t, 20>& contents = LayoutContents(g.gridId);
  return index < contents.size() ? contents[index] : 0;
}

// A skill cell adds a skill the run does not hold yet; once it holds them all, it raises the weapon skill.
void GainSkill(StoredGrotto& g) {
  for (uint32_t skill : DrawOffer(++g.draws)) {
    if (std::find(g.skills.begin(), g.skills.end(), skill) != g.skills.end() || g.skills.size() >= 10) continue;
    g.skills.push_back(skill);
    return;
  }
  ++g.weaponLevel;
}

// Opens a closed cell with `state` and pays what it holds into the role and `awards`.
void OpenCell(StoredRole& role, int32_t x, int32_t y, int32_t state, net::CSBootyAwardList& awards) {
  StoredGrotto& g = role.grotto;
  StoredGrottoCell* cell = CellAt(g, x, y);
  if (cell == nullptr) {
    g.cells.push_back({.x = x, .y = y, .type = TypeOf(ContentAt(g, x, y)), .state = 0, .id = ContentAt(g, x, y)});
    cell = &g.cells.back();
  }
  const auto type = static_cast<GridType>(cell->type);
  cell->state = type == GridType::MYSTICAL_GROTTO_GRID_TYPE_SPECIAL_ITEM
                    ? static_cast<int32_t>(GridState::MYSTICAL_GROTTO_GRID_STATE_ITEM_NOT_USE)
                    : state;
  const ResDef::MysticalGrottoCostConfig* cost = CostRow(cell->id);
  if (type == GridType::MYSTICAL_GROTTO_GRID_TYPE_BOOTY && cost != nullptr) {
    const net::CSBootyAwardList paid = BootyAwards(static_cast<int32_t>(cost->ConcreteID));
    GrantAwards(role, paid);
    awards.AwardItem.insert(awards.AwardItem.end(), paid.AwardItem.begin(), paid.AwardItem.end());
    g.crystal += kCrystalPerBooty;
  }
  if (type == GridType::MYSTICAL_GROTTO_GRID_TYPE_SKILL) GainSkill(g);
  if (type == GridType::MYSTICAL_GROTTO_GRID_TYPE_LEVEL && cost != nullptr)
    g.levelId = static_cast<int32_t>(cost->ConcreteID);
}

}  // namespace

net::CSNotifyMysticalGrottoData GrottoPush(const StoredGrotto& g, uint8_t dirty) {
  net::CSNotifyMysticalGrottoData push{.DirtyBit = dirty,
                                       .IsStart = static_cast<uint8_t>(g.started ? 1 : 0),
                                       .Tier = g.tier,
                                       .GridID = g.gridId,
                                       .LevelID = g.levelId,
                                       .IsSucc = static_cast<uint8_t>(g.succ ? 1 : 0),
                                       .WeaponLevel = g.weaponLevel,
                                       .Stma = g.stma,
                                       .BuyStmaCnt = g.buyStma,
                                       .RandomSkillCnt = g.rolls,
                                       .ResetCnt = g.resets,
                                       .Crystal = g.crystal,
                                       .SkillList = g.skills};
  for (const StoredGrottoCell& c : g.cells)
    push.GridList.push_back({.PosX = c.x, .PosY = c.y, .Type = c.type, .State = c.state, .ID = c.id});
  for (const auto& [goods, bought] : g.gifts) push.GiftList.push_back({.GoodsID = goods, .BuyCnt = bought});
  return push;
}

namespace {

// Runs a grotto request against the connection's role: `change` gives 0 or a refusal text; a success keeps the
// role, answers and pushes the run with `dirty`. The grotto's activity stays open on this server (see
// AddGrottoActivity), so no request is refused for its time.
template <class Res, class Change>
void ChangeGrotto(GameContext& context, Res res, const uint8_t& dirty, Change change) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) {
    res.Result.Ret = kResultNoRole;
  } else {
    NewGrottoDay(role->grotto);
    res.Result.Ret = change(*role, res);
  }
  const bool changed = res.Result.Ret == 0;
  if (changed) context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  if (!changed) return;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  context.Push(GrottoPush(role->grotto, dirty));
}

// Pays the ladder's step; a refusal goes into `result` with the currency it names.
int32_t PayLadder(StoredRole& role, Param ladder, uint32_t step, net::ProtoResult& result) {
  const ResDef::LadderPriceConfig* price = LadderRow(GrottoParam(ladder), static_cast<int32_t>(step));
  return RefuseWith(result, PayLadderStep(role, price));
}

void Start(GameContext& context) {
  ChangeGrotto(context, net::CSMysticalGrottoStartRes{}, kDirtyAll, [](StoredRole& role, auto&) {
    StoredGrotto& g = role.grotto;
    if (g.started) return 0;  // a second start changes nothing and pushes the run again
    g.started = true;
    g.stma = static_cast<uint32_t>(std::max(GrottoParam(Param::MYSTICAL_GROTTO_PARAM_INIT_STMA), 0));
    g.resets = kResetsPerRun;
    g.weaponLevel = 1;
    LayTier(g, 1);
    return 0;
  });
}

void RandomSkill(GameContext& context) {
  ChangeGrotto(context, net::CSMysticalGrottoRandomSkillRes{}, kDirtySkill, [](StoredRole& role, auto& res) {
    StoredGrotto& g = role.grotto;
    if (!g.started) return kErrNotStarted;
    const int32_t allowed = GrottoParam(Param::MYSTICAL_GROTTO_PARAM_RANDOM_SKILL_NUM);
    if (static_cast<int32_t>(g.rolls) >= allowed) return kErrNoRolls;
    if (const int32_t ret = PayLadder(role, Param::MYSTICAL_GROTTO_PARAM_RANDOM_SKILL_PRICEID, g.rolls + 1, res.Result))
      return ret;
    ++g.rolls;
    g.skills = DrawOffer(++g.draws);
    return 0;
  });
}

// The skills travel with a dig only when it changed them, so that the client announces what was gained.
uint8_t DigDirty(const StoredGrotto& before, const StoredGrotto& after) {
  const bool skills = before.skills != after.skills || before.weaponLevel != after.weaponLevel;
  return static_cast<uint8_t>(kDirtyGrid | (skills ? kDirtySkill : 0));
}

void Smash(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSMysticalGrottoSmashGridReq>();
  uint8_t dirty = kDirtyGrid;
  ChangeGrotto(context, net::CSMysticalGrottoSmashGridRes{}, dirty,
               [req, &dirty](StoredRole& role, net::CSMysticalGrottoSmashGridRes& res) {
                 StoredGrotto& g = role.grotto;
                 if (!g.started) return kErrNotStarted;
                 if (req == nullptr || !InGrid(g, req->PosX, req->PosY)) return kErrBadCell;
                 const StoredGrottoCell* cell = CellAt(g, req->PosX, req->PosY);
                 if (cell != nullptr && cell->state != 0) return kErrBadCell;
                 if (!Reachable(g, req->PosX, req->PosY)) return kErrUnreachable;
                 if (g.stma < kSmashCost) return kErrNoStamina;
                 const StoredGrotto before = g;
                 g.stma -= kSmashCost;
                 OpenCell(role, req->PosX, req->PosY,
                          static_cast<int32_t>(GridState::MYSTICAL_GROTTO_GRID_STATE_COMMON_OPEN), res.BootyAwardList);
                 dirty = DigDirty(before, g);
                 return 0;
               });
}

// A bomb breaks the closed cells of its area; a compass shows the tier's boss cell.
int32_t UseItem(StoredRole& role, StoredGrottoCell& cell, net::CSBootyAwardList& awards) {
  const ResDef::MysticalGrottoCostConfig* cost = CostRow(cell.id);
  const ResDef::MysticalGrottoSpecialItemConfig* item = cost ? ItemRow(cost->ConcreteID) : nullptr;
  if (item == nullptr) return kErrBadCell;
  cell.state = static_cast<int32_t>(GridState::MYSTICAL_GROTTO_GRID_STATE_ITEM_ALREADY_USE);
  const int32_t x = cell.x;
  const int32_t y = cell.y;
  StoredGrotto& g = role.grotto;
  if (item->SpecialItemType == kItemBomb) {
    const auto p1 = static_cast<int32_t>(item->Param1);
    const auto p2 = static_cast<int32_t>(item->Param2);
    const int32_t x0 = x - (p1 + 1) / 2 + 1;
    const int32_t y0 = y - (p2 + 1) / 2 + 1;
    for (int32_t cy = y0; cy < y0 + p2; ++cy) {
      for (int32_t cx = x0; cx < x0 + p1; ++cx) {
        const StoredGrottoCell* near = CellAt(g, cx, cy);
        if (!InGrid(g, cx, cy) || (near != nullptr && near->state != 0)) continue;
        // A blasted boss could not be tapped to start its level; it stays closed to be smashed.
        if (TypeOf(ContentAt(g, cx, cy)) == static_cast<uint32_t>(GridType::MYSTICAL_GROTTO_GRID_TYPE_LEVEL)) continue;
        OpenCell(role, cx, cy, static_cast<int32_t>(GridState::MYSTICAL_GROTTO_GRID_STATE_USE_BOMB_OPEN), awards);
      }
    }
  } else if (item->SpecialItemType == kItemCompass) {
    for (StoredGrottoCell& boss : g.cells) {
      if (boss.type != static_cast<uint32_t>(GridType::MYSTICAL_GROTTO_GRID_TYPE_LEVEL) || boss.state != 0) continue;
      OpenCell(role, boss.x, boss.y, static_cast<int32_t>(GridState::MYSTICAL_GROTTO_GRID_STATE_USE_ITEM_OPEN), awards);
      break;
    }
  }
  return 0;
}

void UseItemReq(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSMysticalGrottoUseItemReq>();
  uint8_t dirty = kDirtyGrid;
  ChangeGrotto(
      context, net::CSMysticalGrottoUseItemRes{}, dirty,
      [req, &dirty](StoredRole& role, net::CSMysticalGrottoUseItemRes& res) {
        StoredGrotto& g = role.grotto;
        if (!g.started) return kErrNotStarted;
        StoredGrottoCell* cell = req ? CellAt(g, req->PosX, req->PosY) : nullptr;
        if (cell == nullptr || cell->state != static_cast<int32_t>(GridState::MYSTICAL_GROTTO_GRID_STATE_ITEM_NOT_USE))
          return kErrBadCell;
        const StoredGrotto before = g;
        const int32_t ret = UseItem(role, *cell, res.BootyAwardList);
        dirty = DigDirty(before, g);
        return ret;
      });
}

void NextTier(GameContext& context) {
  ChangeGrotto(context, net::CSMysticalGrottoNextTierRes{}, kDirtyAll, [](StoredRole& role, auto&) {
    StoredGrotto& g = role.grotto;
    if (!g.started) return kErrNotStarted;
    if (!g.succ) return kErrNotBeaten;
    // Past the last tier the last one is dug again.
    LayTier(g, TierRow(g.tier + 1) ? g.tier + 1 : g.tier);
    return 0;
  });
}

void BuyStma(GameContext& context) {
  ChangeGrotto(context, net::CSMysticalGrottoBuyStmaRes{}, 0, [](StoredRole& role, auto& res) {
    StoredGrotto& g = role.grotto;
    if (!g.started) return kErrNotStarted;
    const int32_t limit = GrottoParam(Param::MYSTICAL_GROTTO_PARAM_DAY_BUY_STMA_NUM);
    if (static_cast<int32_t>(g.buyStma) >= limit) return kErrBuyLimit;
    if (const int32_t ret = PayLadder(role, Param::MYSTICAL_GROTTO_PARAM_BUY_STMA_PRICEID, g.buyStma + 1, res.Result))
      return ret;
    ++g.buyStma;
    g.stma += static_cast<uint32_t>(std::max(GrottoParam(Param::MYSTICAL_GROTTO_PARAM_BUY_STMA), 0));
    return 0;
  });
}

const ResDef::MysticalGrottoGiftConfig* GiftRow(uint32_t goodId) {
  return FindRow<ResDef::MysticalGrottoGiftConfig>(
      [goodId](const auto& r) { return static_cast<uint32_t>(r.GoodID) == goodId; });
}

// Only a free gift is claimed here, once per purchase left; paid gifts go through the charge.
void BuyFreeGift(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSMysticalGrottoBuyFreeGiftReq>();
  ChangeGrotto(context, net::CSMysticalGrottoBuyFreeGiftRes{}, kDirtyGift,
               [req](StoredRole& role, net::CSMysticalGrottoBuyFreeGiftRes& res) {
                 const ResDef::MysticalGrottoGiftConfig* gift = req ? GiftRow(req->GoodID) : nullptr;
                 if (gift == nullptr || gift->Price != 0) return kErrBadCell;
                 uint32_t& bought = role.grotto.gifts[req->GoodID];
                 if (static_cast<int32_t>(bought) >= gift->LimitCnt) return kErrGiftLimit;
                 ++bought;
                 res.BootyAwardList = BootyAwards(static_cast<int32_t>(gift->BootyID));
                 GrantAwards(role, res.BootyAwardList);
                 return 0;
               });
}

void Reset(GameContext& context) {
  ChangeGrotto(context, net::CSMysticalGrottoResetRes{}, kDirtyAll, [](StoredRole& role, auto&) {
    StoredGrotto& g = role.grotto;
    if (!g.started) return kErrNotStarted;
    if (g.resets == 0) return kErrNoReset;
    --g.resets;
    LayTier(g, 1);
    return 0;
  });
}

// The random-skill library id of a skill the run holds (a skill or buff id of the library's first level), which
// the battle learns it by; 0 for one the library lacks.
int32_t LibraryIdOf(uint32_t skill) {
  for (const auto& row : ClientTable<ResDef::RandomSkillLibraryConfig>()) {
    if (row.Level != 1) continue;
    const auto id = static_cast<uint32_t>(row.SkillID > 0 ? row.SkillID : row.BuffID);
    if (id == skill) return static_cast<int32_t>(row.ID);
  }
  return 0;
}

}  // namespace

bool IsGrottoLevel(uint32_t levelId) {
  for (const auto& cost : ClientTable<ResDef::MysticalGrottoCostConfig>()) {
    if (cost.Type == static_cast<uint32_t>(GridType::MYSTICAL_GROTTO_GRID_TYPE_LEVEL) && cost.ConcreteID == levelId)
      return true;
  }
  return false;
}

int32_t StartGrottoBattle(GameContext& context, uint32_t levelId, net::CSNotifyEnterLevel& push) {
  if (!IsGrottoLevel(levelId)) return 0;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return kResultNoRole;
  const StoredGrotto& g = role->grotto;
  // Only the run's own boss, once found and while not yet beaten, is fought.
  if (!g.started || g.succ || g.levelId != static_cast<int32_t>(levelId)) return kErrUnreachable;
  net::CSBattleLevelMysticalGrottoData block{.Tier = g.tier, .FightRatioID = 0, .WeaponLevel = g.weaponLevel};
  for (const StoredGrottoCell& c : g.cells) {
    if (c.state > 0 && c.type == static_cast<uint32_t>(GridType::MYSTICAL_GROTTO_GRID_TYPE_BUFF) &&
        block.BuffList.size() < 10) {
      block.BuffList.push_back(c.id);
    }
  }
  // The battle learns the run's skills by their library ids, at their first level.
  for (uint32_t skill : g.skills) {
    if (block.SkillList.size() >= 10) break;
    if (const int32_t library = LibraryIdOf(skill); library != 0)
      block.SkillList.push_back({.SkillID = library, .Level = 1});
  }
  push.HasMysticalGrotto = 1;
  push.MysticalGrottoData = block;
  return 0;
}

void SettleGrottoBattle(GameContext& context, StoredRole& role, bool win) {
  StoredGrotto& g = role.grotto;
  if (!win || !g.started) return;
  g.succ = true;
  g.crystal += kCrystalPerBoss;
  context.Push(GrottoPush(g, kDirtyGrid));
}

int32_t GrottoChargeRefusal(const StoredRole& role, uint32_t goodsId, uint32_t waiting) {
  const ResDef::MysticalGrottoGiftConfig* gift = GiftRow(goodsId);
  if (gift == nullptr || gift->Price == 0) return 0;
  StoredGrotto grotto = role.grotto;
  NewGrottoDay(grotto);
  const auto bought = grotto.gifts.find(goodsId);
  const int64_t made = (bought == grotto.gifts.end() ? 0 : int64_t{bought->second}) + int64_t{waiting};
  return made >= gift->LimitCnt ? kErrGiftLimit : 0;
}

void OnGrottoCharge(GameContext& context, uint32_t goodsId) {
  const ResDef::MysticalGrottoGiftConfig* gift = GiftRow(goodsId);
  if (gift == nullptr || gift->Price == 0) return;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  if (!role) return;
  ++role->grotto.gifts[goodsId];
  context.accounts.UpdateRole(context.connection.uin, *role);
  context.Push(GrottoPush(role->grotto, kDirtyGift));
}

int32_t GrottoBoardValue(const StoredRole& role) { return static_cast<int32_t>(role.grotto.tier); }

void AddGrottoHandlers(GameService& service) {
  service.Handle(net::CSMysticalGrottoStartReq::kCmd, Start);
  service.Handle(net::CSMysticalGrottoRandomSkillReq::kCmd, RandomSkill);
  service.Handle(net::CSMysticalGrottoSmashGridReq::kCmd, Smash);
  service.Handle(net::CSMysticalGrottoUseItemReq::kCmd, UseItemReq);
  service.Handle(net::CSMysticalGrottoNextTierReq::kCmd, NextTier);
  service.Handle(net::CSMysticalGrottoBuyStmaReq::kCmd, BuyStma);
  service.Handle(net::CSMysticalGrottoBuyFreeGiftReq::kCmd, BuyFreeGift);
  service.Handle(net::CSMysticalGrottoResetReq::kCmd, Reset);
}

void PushGrottoAtLogin(GameContext& context, const StoredRole& role) {
  StoredGrotto grotto = role.grotto;
  NewGrottoDay(grotto);
  context.Push(GrottoPush(grotto, kDirtyAll));
  context.Push(net::CSNotifyMysticalGrottoGiftData{});
}

void AddGrottoActivity(net::CSNotifyActivityOpenConfig& activities, uint32_t now) {
  const uint32_t monthStart = RoundStartOf(now, kRoundDays);
  activities.ActivityList.push_back({.ActivityID = 9100 + kActivityType,
                                     .ActivityType = kActivityType,
                                     .OpenTime = monthStart,
                                     .EndTime = monthStart + kRoundDays * kDaySeconds});
}

}  // namespace devserver
