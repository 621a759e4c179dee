// Martial arts: learning an art, raising its level, and placing a move in one of the two slots or taking it out.
// Each checks the role against the client's martial-art tables, answers with a result and, on success, pushes every
// art of the role (and, when it paid, the changed role data) the way the game server does.

#include <algorithm>

#include "GameProto/net/Account.h"
#include "GameProto/net/MartialArt.h"
#include "GameProto/res/MartialArt.h"
#include "GameProto/res/Sect.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

namespace {

constexpr int32_t kErrNoRole = 2;
constexpr int32_t kErrUnknown = 3;  // no such art, level or slot
// The refusals a player can meet are texts of the client's table, which say why.
using ResDef::TextDefine;
constexpr int32_t kErrNotHeld = Refusal(TextDefine::LabelId21180063);
constexpr int32_t kErrNoFragments = Refusal(TextDefine::ID_LABEL_WUXUE_ROLE_ITEM_NOT_ENOUGH_ACTIVE);
constexpr int32_t kErrNoItems = Refusal(TextDefine::ID_LABEL_WUXUE_ROLE_ITEM_NOT_ENOUGH_LEVELUP);
constexpr int32_t kErrRoleLevel = Refusal(TextDefine::ID_LABEL_WUXUE_ROLE_LEVEL_NOT_ENOUGH);
constexpr int32_t kErrNoGold = Refusal(TextDefine::LabelId21180376);
constexpr int32_t kErrSectTeaches = 20230030;  // a sect art, and the role's sect or office does not teach it
constexpr int32_t kErrLearnt = 20230031;
constexpr int32_t kErrTopLevel = 20230032;
constexpr int32_t kErrCollection = 20230033;  // an art the collection gathers is not learnt yet
constexpr int32_t kErrNotAMove = 20230034;
constexpr int32_t kErrEmptySlot = 20230035;

using ResDef::WuXueActiveType;
using ResDef::WuXueConfigType;

const ResDef::WuXueBaseConfig* ArtRow(uint32_t id) {
  return FindRow<ResDef::WuXueBaseConfig>([&](const auto& row) { return static_cast<uint32_t>(row.WuXueID) == id; });
}

const ResDef::WuXueLevelUpConfig* LevelRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::WuXueLevelUpConfig>([&](const auto& row) {
    return static_cast<uint32_t>(row.ID) == id && static_cast<uint32_t>(row.Level) == level;
  });
}

StoredArt* Held(StoredRole& role, uint32_t id) {
  auto found = std::find_if(role.arts.begin(), role.arts.end(), [&](const auto& a) { return a.id == id; });
  return found == role.arts.end() ? nullptr : &*found;
}

// A collected art needs every art of its list learnt first.
bool HoldsCollection(StoredRole& role, const ResDef::WuXueBaseConfig& row) {
  return std::all_of(row.CollectWuXue.begin(), row.CollectWuXue.end(),
                     [&](int32_t id) { return id <= 0 || Held(role, static_cast<uint32_t>(id)) != nullptr; });
}

// A sect art is taught to a member of a sect that lists it, once the member's office reaches its NeedOffice.
bool SectTeaches(const StoredRole& role, uint32_t id) {
  return FindRow<ResDef::MenPaiWuXueConfig>([&](const auto& r) {
           return r.WuXueID == id && r.MenPaiID == role.sect.menPaiId && role.sect.menPaiId != 0 &&
                  role.sect.office >= r.NeedOffice;
         }) != nullptr;
}

int32_t Study(StoredRole& role, uint32_t id) {
  const ResDef::WuXueBaseConfig* row = ArtRow(id);
  if (row == nullptr) return kErrUnknown;
  if (Held(role, id)) return kErrLearnt;
  switch (static_cast<WuXueActiveType>(row->ActiveType)) {
    case WuXueActiveType::SuiPianActive: {
      auto item = static_cast<uint32_t>(std::max(row->ActiveCostItemID, 0));
      auto count = static_cast<uint32_t>(std::max(row->ActiveCostItemNum, 1));
      if (!TakeItems(role, item, count)) return kErrNoFragments;
      break;
    }
    case WuXueActiveType::DianCangActive:
      if (!HoldsCollection(role, *row)) return kErrCollection;
      break;
    case WuXueActiveType::MenPaiActive:
      if (!SectTeaches(role, id)) return kErrSectTeaches;
      break;
    default:
      return kErrUnknown;
  }
  role.arts.push_back({id, 1});
  return 0;
}

// The current level's row names the cost; the next row names the role level it needs.
int32_t LevelUp(StoredRole& role, uint32_t id) {
  StoredArt* art = Held(role, id);
  if (art == nullptr) return kErrNotHeld;
  const ResDef::WuXueLevelUpConfig* current = LevelRow(id, art->level);
  const ResDef::WuXueLevelUpConfig* next = LevelRow(id, art->level + 1);
  if (current == nullptr || next == nullptr) return kErrTopLevel;
  if (static_cast<int64_t>(role.level) < next->NeedRoleLevel) return kErrRoleLevel;
  if (current->LevelUpType == static_cast<uint8_t>(ResDef::WuXueLevelUpType::ItemLevelUp)) {
    auto item = static_cast<uint32_t>(std::max(current->CostItemID, 0));
    if (!TakeItems(role, item, static_cast<uint32_t>(std::max(current->CostItemNum, 0)))) return kErrNoItems;
  } else {
    auto gold = static_cast<uint32_t>(std::max(current->CostGoldNum, 0));
    if (role.gold < gold) return kErrNoGold;
    role.gold -= gold;
    CountPaid(role, &role.gold, gold);
  }
  ++art->level;
  return 0;
}

bool ValidSlot(uint8_t pos) { return pos == 1 || pos == 2; }

// A move placed in the other slot moves over; the art it replaces leaves its slot.
int32_t Install(StoredRole& role, uint32_t id, uint8_t pos) {
  if (!ValidSlot(pos)) return kErrUnknown;
  const ResDef::WuXueBaseConfig* row = ArtRow(id);
  if (Held(role, id) == nullptr || row == nullptr) return kErrNotHeld;
  if (row->WuXueType != static_cast<uint8_t>(WuXueConfigType::ZhaoShi)) return kErrNotAMove;
  for (uint32_t& slot : role.artSlots) {
    if (slot == id) slot = 0;
  }
  role.artSlots[pos - 1] = id;
  return 0;
}

int32_t Uninstall(StoredRole& role, uint8_t pos) {
  if (!ValidSlot(pos)) return kErrUnknown;
  if (role.artSlots[pos - 1] == 0) return kErrEmptySlot;
  role.artSlots[pos - 1] = 0;
  return 0;
}

// Runs `change` on the connection's role, keeps and pushes it when the change succeeds.
template <class Res, class Change>
void ChangeArts(GameContext& context, Change change, bool paid) {
  Res res;
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret = role ? change(*role) : kErrNoRole;
  const bool changed = res.Result.Ret == 0;
  if (changed) context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  if (!changed) return;
  PushMartialArts(context, *role);
  if (paid) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
}

void OnStudy(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSStudyWuXueReq>();
  uint32_t id = req ? req->WuXueID : 0;
  ChangeArts<net::CSStudyWuXueRes>(context, [&](StoredRole& role) { return Study(role, id); }, true);
}

void OnLevelUp(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSUpWuXueLvReq>();
  uint32_t id = req ? req->WuXueID : 0;
  ChangeArts<net::CSUpWuXueLvRes>(context, [&](StoredRole& role) { return LevelUp(role, id); }, true);
}

void OnInstall(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSInstallWuXueReq>();
  uint32_t id = req ? req->WuXueID : 0;
  uint8_t pos = req ? static_cast<uint8_t>(req->Pos) : 0;
  ChangeArts<net::CSInstallWuXueRes>(context, [&](StoredRole& role) { return Install(role, id, pos); }, false);
}

void OnUninstall(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSUninstallWuXueReq>();
  uint8_t pos = req ? static_cast<uint8_t>(req->Pos) : 0;
  ChangeArts<net::CSUninstallWuXueRes>(context, [&](StoredRole& role) { return Uninstall(role, pos); }, false);
}

}  // namespace

net::CSNotifyWuXueData MartialArtsData(const StoredRole& role) {
  net::CSNotifyWuXueData notify;
  notify.IsTotal = 1;
  for (const StoredArt& art : role.arts) notify.WuXueList.push_back({.WuXueID = art.id, .WuXueLevel = art.level});
  net::CSWuXuePosData slots;
  for (uint8_t pos = 1; pos <= 2; ++pos) {
    if (role.artSlots[pos - 1] != 0) {
      slots.WuXuePosList.push_back({.Pos = pos, .WuXueID = role.artSlots[pos - 1]});
    }
  }
  notify.WuXuePosData = slots;
  return notify;
}

void PushMartialArts(GameContext& context, const StoredRole& role) { context.Push(MartialArtsData(role)); }

void AddMartialArtHandlers(GameService& service) {
  service.Handle(net::CSStudyWuXueReq::kCmd, OnStudy);
  service.Handle(net::CSUpWuXueLvReq::kCmd, OnLevelUp);
  service.Handle(net::CSInstallWuXueReq::kCmd, OnInstall);
  service.Handle(net::CSUninstallWuXueReq::kCmd, OnUninstall);
}

}  // namespace devserver
