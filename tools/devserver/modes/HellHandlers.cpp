// The hell level's skill offer: drawn by the server as the battle is entered, re-rolled for the ladder's price and
// confirmed once. Only the server's own offer counts: a request for another event, a re-roll or a confirm after
// the confirm, and a short wallet are refused and change nothing.

#include "devserver/modes/HellHandlers.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <random>
#include <vector>

#include "GameProto/battle/RandomSkill.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Level.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/Hell.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/frame/KeptState.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::HellFuncIdDef;
using ResDef::TextDefine;

constexpr int32_t kErrNoBattle = 4102;
constexpr int32_t kErrOfferClosed = Refusal(static_cast<TextDefine>(95100));
constexpr int32_t kDefaultOfferSize = 3;

// The offer of one hell battle.
struct HellOffer {
  uint64_t roleId = 0;
  uint32_t levelId = 0;
  uint32_t eventGid = 0;
  std::vector<int32_t> skills;
  int32_t reRolls = 0;
  bool confirmed = false;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HellOffer, roleId, levelId, eventGid, skills, reRolls, confirmed)

std::mutex g_hellMutex;
std::map<uint64_t, HellOffer> g_offers;  // by battle id, kept with its role
uint32_t g_nextEventGid = 0;

float HellParam(HellFuncIdDef id) {
  const auto* row =
      FindRow<ResDef::HellFuncParamConfig>([id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
  return row ? row->FuncVal : 0.0f;
}

// Distinct skills of the level's pool that need no handbook and can be taken at the start, shuffled, as many as
// the parameter asks.
std::vector<int32_t> DrawHellOffer(uint32_t levelId) {
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  std::vector<int32_t> pool;
  for (const auto& row : ClientTable<BattleCore::RandomSkillConfig>()) {
    if (!level || row.RandomSkiilPoolID != level->RandomSkiilPoolID || row.IsDependHandbook != 0) continue;
    if (!OfferableAtStart(row.RandomSkillLibraryId)) continue;
    if (std::find(pool.begin(), pool.end(), row.RandomSkillLibraryId) == pool.end())
      pool.push_back(row.RandomSkillLibraryId);
  }
  std::mt19937 engine{static_cast<uint32_t>(NewBattleSeed())};
  std::shuffle(pool.begin(), pool.end(), engine);
  const int32_t wanted = static_cast<int32_t>(HellParam(HellFuncIdDef::HellLevelRandomSkillNum));
  pool.resize(std::min(pool.size(), static_cast<size_t>(wanted > 0 ? wanted : kDefaultOfferSize)));
  return pool;
}

// The open offer of the role's running battle for that event, or null; called with the offers locked.
HellOffer* OpenOffer(const AccountStore& world, uint64_t roleId, uint32_t eventGid, int32_t& ret) {
  const std::optional<uint64_t> battle = RunningBattleOf(world, roleId);
  auto found = battle ? g_offers.find(*battle) : g_offers.end();
  if (found == g_offers.end()) {
    ret = kErrNoBattle;
    return nullptr;
  }
  HellOffer& offer = found->second;
  ret = offer.roleId != roleId || offer.eventGid != eventGid || offer.confirmed ? kErrOfferClosed : 0;
  return ret == 0 ? &offer : nullptr;
}

// The next re-roll's step of the ladder of parameter 1, paid from the role's wallet; a ladder without steps makes
// re-rolls free, as the client shows them.
net::ProtoResult PayReRoll(StoredRole& role, int32_t step) {
  const int32_t ladder = static_cast<int32_t>(HellParam(HellFuncIdDef::HellLevelReRandSkillPriceID));
  const ResDef::LadderPriceConfig* price = LadderPrice(ladder, step);
  if (price == nullptr || price->CurrencyNum <= 0) return {};
  return PayOrShort(role, price->CurrencyType, price->CurrencyNum);
}

void ReRandSkill(GameContext& context) {
  const auto& req = Body<net::CSHellLevelReRandSkillReq>(context);
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  net::CSHellLevelReRandSkillRes res;
  std::lock_guard lock(g_hellMutex);
  HellOffer* offer = role ? OpenOffer(context.accounts, role->roleId, req.EventGID, res.Result.Ret) : nullptr;
  if (!role) res.Result.Ret = kResultNoRole;
  if (offer != nullptr) res.Result = PayReRoll(*role, offer->reRolls + 1);
  if (res.Result.Ret != 0) return context.Reply(res);
  ++offer->reRolls;
  offer->skills = DrawHellOffer(offer->levelId);
  context.accounts.UpdateRole(context.connection.uin, *role);
  res.EventData = {.EventGID = offer->eventGid, .SkillList = offer->skills};
  res.ReRandNum = offer->reRolls;
  context.Reply(std::move(res));
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
}

// The confirmed skills join the server's record of the battle, which its re-run starts from.
void ConfirmSkill(GameContext& context) {
  const auto& req = Body<net::CSHellLevelConfirmSkillReq>(context);
  net::CSHellLevelConfirmSkillRes res;
  std::lock_guard lock(g_hellMutex);
  HellOffer* offer = OpenOffer(context.accounts, context.connection.roleId, req.EventGID, res.Result.Ret);
  if (offer != nullptr) {
    std::vector<uint32_t> skills(offer->skills.begin(), offer->skills.end());
    const bool marked = MarkRunningBattle(context.accounts, offer->roleId,
                                          [&skills](ServerBattle& battle) { battle.startSkills = skills; });
    res.Result.Ret = marked ? 0 : kErrNoBattle;
  }
  if (res.Result.Ret == 0) {
    offer->confirmed = true;
    res.SkillList = offer->skills;
  }
  context.Reply(std::move(res));
}

}  // namespace

// A reward, a supply or a super weapon has nothing to show or to take at the start.
bool OfferableAtStart(int32_t libraryId) {
  const auto* first = FindRow<ResDef::RandomSkillLibraryConfig>(
      [libraryId](const auto& r) { return static_cast<int32_t>(r.ID) == libraryId && r.Level == 1; });
  return first != nullptr && (first->ClasifyType == 1 || first->ClasifyType == 2) && first->DependSkills[0].ID == 0 &&
         first->DependSkills[1].ID == 0;
}

bool IsHellLevel(uint32_t levelId) {
  const auto* level = FindRow<ResDef::LevelBaseConfig>([levelId](const auto& r) { return r.LevelID == levelId; });
  const auto* chapter =
      level ? FindRow<ResDef::ChapterConfig>([level](const auto& r) { return r.ChapterID == level->ChapterID; })
            : nullptr;
  return chapter && chapter->Difficult == static_cast<int32_t>(ResDef::LevelDifficultType::DifficultHell);
}

void OfferHellSkills(GameContext& context, uint64_t battleGid, uint32_t levelId) {
  if (!IsHellLevel(levelId)) return;
  net::CSHellLevelReRandSkillRes push;
  {
    std::lock_guard lock(g_hellMutex);
    // A role plays one battle at a time: the offers of its earlier battles are done with.
    std::erase_if(g_offers, [&](const auto& entry) { return entry.second.roleId == context.connection.roleId; });
    HellOffer& offer = g_offers[battleGid];
    offer = {.roleId = context.connection.roleId,
             .levelId = levelId,
             .eventGid = ++g_nextEventGid,
             .skills = DrawHellOffer(levelId)};
    push.EventData = {.EventGID = offer.eventGid, .SkillList = offer.skills};
  }
  context.Push(std::move(push));
}

void AddHellHandlers(GameService& service) {
  service.KeepRoleState(KeepByBattle("hellOffers", g_hellMutex, g_offers));
  service.Handle(net::CSHellLevelReRandSkillReq::kCmd, ReRandSkill);
  service.Handle(net::CSHellLevelConfirmSkillReq::kCmd, ConfirmSkill);
}

}  // namespace devserver
