// Formations: activation (6503), insetting a held volume (6505), enhancing to the next step (6507), the one-key
// inlay (6509), waking (6511), composing a slot's volume from chips (6513) and decomposing volumes into chips
// (6515), each checked against the role and the client's formation tables as the client's own checks are. A
// success replies, then pushes the changed formation (a partial 6500), the volumes (6501) and the chips (6502), and
// the role data when items or money were paid.

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>

#include "GameProto/net/Formation.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/MartialArt.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/rules/CultivationRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// The feature id CheckOpen asks about; each of the seven changes is refused while it is closed for
// the role.
constexpr uint32_t kFuncFormation = 402;
// Slots are numbered from 0, so valid ones run from 0 to 5, in requests, in a step's Slot array
// and as keys of the inset map.
constexpr int32_t kSlots = 6;
// Counts the entries of one request as sent, before entries for the same volume are merged.
constexpr size_t kMaxDecomposeKinds = 50;
// Doubles as the general refusal: an unknown or unowned formation, a wrong slot or an unmet
// condition gets it too, not just a closed feature.
constexpr int32_t kRefusedClosed = Refusal(TextDefine::ID_TIPS_NOT_OPEN);
constexpr auto kCurrencyVolumeChip = static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_VOLUME_CHIP);
constexpr int32_t kRefusedAtMax = Refusal(TextDefine::LabelId21180373);
constexpr int32_t kRefusedNotInset = Refusal(TextDefine::LabelId21180374);
constexpr int32_t kRefusedNoVolumes = Refusal(TextDefine::LabelId21180379);

const ResDef::ZhenFaBaseConfig* BaseRow(uint32_t id) {
  return FindRow<ResDef::ZhenFaBaseConfig>([&](const auto& r) { return r.ZhenFaID == id; });
}
// A step is one (star, level) pair of one formation. Its row holds the volumes, items and money
// needed to leave that step, and the attributes it gives.
const ResDef::ZhenFaEnhanceConfig* StepRow(uint32_t id, uint32_t star, uint32_t level) {
  return FindRow<ResDef::ZhenFaEnhanceConfig>(
      [&](const auto& r) { return r.ZhenFaID == id && r.StarLevel == star && r.EnhanceLevel == level; });
}
const ResDef::ZhenFaVolumeBaseConfig* VolumeRow(uint32_t id) {
  return FindRow<ResDef::ZhenFaVolumeBaseConfig>([&](const auto& r) { return r.VolumeID == id; });
}
const ResDef::ZhenFaWakeUpConfig* WakeRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::ZhenFaWakeUpConfig>([&](const auto& r) { return r.ZhenFaID == id && r.WakeUpLevel == level; });
}

// The pointer leads into role.formations, so it must not be kept across anything that adds or
// removes a formation.
StoredFormation* Owned(StoredRole& role, uint32_t id) {
  auto found = std::ranges::find_if(role.formations, [id](const auto& f) { return f.id == id; });
  return found == role.formations.end() ? nullptr : &*found;
}

// Gives 0 when the table has no steps for the formation, which makes AtMax true for it: such a
// formation can't be enhanced.
uint32_t MaxStar(uint32_t id) {
  uint32_t most = 0;
  for (const auto& r : ClientTable<ResDef::ZhenFaEnhanceConfig>()) {
    if (r.ZhenFaID == id) most = std::max(most, r.StarLevel);
  }
  return most;
}
// Each star has its own top level, so the star must be given as well.
uint32_t MaxLevel(uint32_t id, uint32_t star) {
  uint32_t most = 0;
  for (const auto& r : ClientTable<ResDef::ZhenFaEnhanceConfig>()) {
    if (r.ZhenFaID == id && r.StarLevel == star) most = std::max(most, r.EnhanceLevel);
  }
  return most;
}
uint32_t MaxWakeUp(uint32_t id) {
  uint32_t most = 0;
  for (const auto& r : ClientTable<ResDef::ZhenFaWakeUpConfig>()) {
    if (r.ZhenFaID == id) most = std::max(most, r.WakeUpLevel);
  }
  return most;
}

// Tests the level within the current star only; Enhance uses it to choose between the next level
// and the next star.
bool LevelAtMax(const StoredFormation& f) { return f.level >= MaxLevel(f.id, f.star); }
bool AtMax(const StoredFormation& f) { return f.star >= MaxStar(f.id) && LevelAtMax(f); }

// The step's volume for a slot; 0 when the slot takes none now.
uint32_t NeedOf(const StoredFormation& f, int32_t slot) {
  // The last step leads nowhere, so its slots take nothing even if its row names volumes. The slot
  // may come straight from a request, and the range check has to precede its use as an index.
  const ResDef::ZhenFaEnhanceConfig* step = StepRow(f.id, f.star, f.level);
  if (step == nullptr || slot < 0 || slot >= kSlots || AtMax(f)) return 0;
  return step->Slot[static_cast<size_t>(slot)];
}

// Takes one copy. The entry is erased when its count reaches 0, so a used-up volume is no longer
// listed in the volume push.
bool TakeVolume(StoredRole& role, uint32_t volume) {
  auto held = role.volumes.find(volume);
  if (held == role.volumes.end() || held->second == 0) return false;
  if (--held->second == 0) role.volumes.erase(held);
  return true;
}

// 0 means open, so callers can test the result directly and return it as their refusal.
int32_t CheckOpen(const StoredRole& role) { return IsFeatureOpen(role, kFuncFormation, Now()) ? 0 : kRefusedClosed; }

// ---- The changes ----

int32_t Activate(StoredRole& role, uint32_t id) {
  if (const int32_t closed = CheckOpen(role)) return closed;
  const ResDef::ZhenFaBaseConfig* row = BaseRow(id);
  // The null test must stay first, since the rest of the condition and the lines below read the
  // row. A formation already owned is refused, which keeps ids in role.formations unique, as Owned
  // and the push lookups expect.
  if (row == nullptr || row->IsHide == 1 || Owned(role, id) != nullptr) return kRefusedClosed;
  if (static_cast<int64_t>(role.level) < row->NeedLevel) return kRefusedClosed;
  // A PreID of 0 means no formation has to come first. Otherwise the earlier one must be owned and
  // have reached PreStarLevel; its level within that star doesn't matter.
  if (row->PreID != 0) {
    const StoredFormation* pre = Owned(role, row->PreID);
    if (pre == nullptr || pre->star < row->PreStarLevel) return kRefusedClosed;
  }
  // Starts at the first row in table order, not at the lowest star and level, so the order of the
  // table's rows matters here. Without rows the formation keeps its default star and level.
  const auto& steps = ClientTable<ResDef::ZhenFaEnhanceConfig>();
  auto first = std::ranges::find_if(steps, [id](const auto& r) { return r.ZhenFaID == id; });
  StoredFormation made{.id = id};
  if (first != steps.end()) {
    made.star = first->StarLevel;
    made.level = first->EnhanceLevel;
  }
  role.formations.push_back(std::move(made));
  return 0;
}

net::ProtoResult Inset(StoredRole& role, uint32_t id, int32_t slot) {
  if (const int32_t closed = CheckOpen(role)) return {closed};
  StoredFormation* f = Owned(role, id);
  if (f == nullptr) return {kRefusedClosed};
  const uint32_t need = NeedOf(*f, slot);
  // An occupied slot is refused before anything is taken, so a repeated request doesn't use up a
  // second volume.
  if (need == 0 || VolumeRow(need) == nullptr || f->inset.contains(slot)) return {kRefusedClosed};
  // Volumes are held by volume id, but a shortage is reported by item id, hence the lookup of
  // ItemID.
  if (!TakeVolume(role, need)) return ShortOfItem(VolumeRow(need)->ItemID);
  f->inset[slot] = need;
  return {};
}

// Only slots for which the step names a volume count; a 0 in the row needs nothing. A missing row
// gives false, so Enhance can read the row without a null test once this has passed.
bool AllInset(const StoredFormation& f) {
  const ResDef::ZhenFaEnhanceConfig* step = StepRow(f.id, f.star, f.level);
  if (step == nullptr) return false;
  for (int32_t s = 0; s < kSlots; ++s) {
    if (step->Slot[static_cast<size_t>(s)] != 0 && !f.inset.contains(s)) return false;
  }
  return true;
}

net::ProtoResult Enhance(StoredRole& role, uint32_t id) {
  if (const int32_t closed = CheckOpen(role)) return {closed};
  StoredFormation* f = Owned(role, id);
  if (f == nullptr) return {kRefusedClosed};
  if (AtMax(*f)) return {kRefusedAtMax};
  if (!AllInset(*f)) return {kRefusedNotInset};
  const ResDef::ZhenFaEnhanceConfig* step = StepRow(f->id, f->star, f->level);
  if (static_cast<int64_t>(role.level) < step->NeedLevel) return {kRefusedClosed};
  // Items and money are both checked before either is taken, so a role short of money doesn't lose
  // its items.
  if (step->ItemID != 0 && ItemCount(role, step->ItemID) < step->ItemNum) return ShortOfItem(step->ItemID);
  // The wallet may be null for a currency type the role has no purse for; that is refused only
  // when the step really costs money.
  uint32_t* wallet = Wallet(role, step->CurrencyType);
  if (step->CurrencyNum != 0 && (wallet == nullptr || *wallet < step->CurrencyNum)) {
    return ShortOfCurrency(step->CurrencyType);
  }
  if (step->ItemID != 0) TakeItems(role, step->ItemID, step->ItemNum);
  PayMoney(role, step->CurrencyType, step->CurrencyNum);
  // Must be tested before the star changes, as the top level is looked up for the current star.
  // With 10 levels in star 1, (1, 9) becomes (1, 10), and (1, 10) becomes (2, 1).
  if (LevelAtMax(*f)) {
    ++f->star;
    f->level = 1;
  } else {
    ++f->level;
  }
  // The inset volumes are spent by the step. Their attributes aren't lost: FightOf counts the
  // volumes of passed steps from the table.
  f->inset.clear();
  return {};
}

// Every empty slot of the step from a held volume, or composed from chips; all or nothing.
net::ProtoResult AutoInset(StoredRole& role, uint32_t id) {
  if (const int32_t closed = CheckOpen(role)) return {closed};
  StoredFormation* f = Owned(role, id);
  if (f == nullptr || StepRow(f->id, f->star, f->level) == nullptr) return {kRefusedClosed};
  // NeedOf gives 0 for each slot at the last step, so without this test the request would succeed
  // and change nothing.
  if (AtMax(*f)) return {kRefusedAtMax};
  // Works on copies, written back only after the loop. A shortage at the fifth slot therefore
  // leaves the volumes, chips and slots of the role as they were.
  std::map<uint32_t, uint32_t> volumes = role.volumes;
  uint32_t chips = role.volumeChips;
  std::map<int32_t, uint32_t> inset = f->inset;
  for (int32_t s = 0; s < kSlots; ++s) {
    const uint32_t need = NeedOf(*f, s);
    const ResDef::ZhenFaVolumeBaseConfig* volume = need == 0 ? nullptr : VolumeRow(need);
    if (volume == nullptr || inset.contains(s)) continue;
    // Held volumes go before chips, and the copy keeps count between slots. If two slots need the
    // same volume, one is held, and composing costs 20 of 30 chips, the first slot takes the held
    // one and the second leaves 10 chips.
    if (auto held = volumes.find(need); held != volumes.end() && held->second > 0) {
      if (--held->second == 0) volumes.erase(held);
    } else if (chips >= volume->ComposeNeedChipNum) {
      chips -= volume->ComposeNeedChipNum;
    } else {
      return ShortOfItem(volume->ItemID);  // none held, and too few chips to compose one
    }
    inset[s] = need;
  }
  role.volumes = std::move(volumes);
  role.volumeChips = chips;
  f->inset = std::move(inset);
  return {};
}

// The row of the current wake-up level holds the conditions and the cost of the next.
net::ProtoResult WakeUp(StoredRole& role, uint32_t id) {
  if (const int32_t closed = CheckOpen(role)) return {closed};
  StoredFormation* f = Owned(role, id);
  if (f == nullptr) return {kRefusedClosed};
  const ResDef::ZhenFaWakeUpConfig* row = WakeRow(id, f->wakeUp);
  // The top level may have a row of its own, so finding a row isn't enough to allow another
  // wake-up.
  if (row == nullptr || f->wakeUp >= MaxWakeUp(id)) return {kRefusedAtMax};
  if (static_cast<int64_t>(role.level) < row->NeedLevel || f->star < row->PreStarLevel) return {kRefusedClosed};
  // The last check and the payment in one, so it has to come after the level and star conditions.
  if (!TakeItems(role, row->ItemID, row->ItemNum)) return ShortOfItem(row->ItemID);
  ++f->wakeUp;
  return {};
}

// The composed volume goes straight into the slot that asked for it.
net::ProtoResult Compose(StoredRole& role, const net::CSZhenFaComposeReq& req) {
  if (const int32_t closed = CheckOpen(role)) return {closed};
  StoredFormation* f = Owned(role, req.ZhanFaID);
  if (f == nullptr) return {kRefusedClosed};
  const uint32_t need = NeedOf(*f, req.Slot);
  const ResDef::ZhenFaVolumeBaseConfig* volume = VolumeRow(need);
  // The request names both the slot and the volume; the volume must be the one the current step
  // wants there, so chips can't buy a volume for another step.
  if (need == 0 || need != req.VolumeID || volume == nullptr || f->inset.contains(req.Slot)) return {kRefusedClosed};
  // Reports missing chips as a currency, where AutoInset reports the missing volume's item.
  if (role.volumeChips < volume->ComposeNeedChipNum) return ShortOfCurrency(kCurrencyVolumeChip);
  role.volumeChips -= volume->ComposeNeedChipNum;
  f->inset[req.Slot] = need;
  return {};
}

net::ProtoResult Decompose(StoredRole& role, const net::CSZhenFaDecomposeReq& req) {
  if (const int32_t closed = CheckOpen(role)) return {closed};
  if (req.DecomposeList.empty() || req.DecomposeList.size() > kMaxDecomposeKinds) return {kRefusedNoVolumes};
  // Entries for the same volume are added up before the held count is checked. With 5 held,
  // entries of 3 and 4 would each pass alone, but their sum of 7 is refused.
  std::map<uint32_t, uint32_t> wanted;
  for (const net::CSDecomposeEntry& e : req.DecomposeList) {
    // Refusing zero and negative counts here is what lets the next line convert to unsigned.
    if (e.VolumeNum <= 0 || VolumeRow(e.VolumeID) == nullptr) return {kRefusedNoVolumes};
    wanted[e.VolumeID] += static_cast<uint32_t>(e.VolumeNum);
  }
  // All volumes are checked before the next loop takes any, so a shortage of one leaves the others
  // alone.
  for (const auto& [id, count] : wanted) {
    auto held = role.volumes.find(id);
    if (held == role.volumes.end() || held->second < count) return ShortOfItem(VolumeRow(id)->ItemID);
  }
  for (const auto& [id, count] : wanted) {
    if ((role.volumes[id] -= count) == 0) role.volumes.erase(id);
    // A negative yield in the table counts as 0. Seven volumes that yield 10 chips each add 70.
    role.volumeChips += count * static_cast<uint32_t>(std::max(VolumeRow(id)->DecomposeObtainChipNum, 0));
  }
  return {};
}

// ---- Pushes ----

// The fight value: each attribute of the formation's steps and inset volumes, woken, times its weight.
uint32_t FightOf(const StoredFormation& f) {
  std::map<int16_t, float> attrs;
  auto add = [&](const ResDef::ResAttrImpactData& a) {
    if (a.DataType != 0) attrs[a.DataType] += a.Value;
  };
  auto addVolume = [&](uint32_t id) {
    if (const auto* v = VolumeRow(id)) add(v->VolumeAttr);
  };
  for (const auto& r : ClientTable<ResDef::ZhenFaEnhanceConfig>()) {
    // Keeps the steps up to and including the current one. At star 2, level 3 that is all of star
    // 1 and levels 1 to 3 of star 2.
    if (r.ZhenFaID != f.id || r.StarLevel > f.star || (r.StarLevel == f.star && r.EnhanceLevel > f.level)) continue;
    for (const auto& a : r.EnhanceAttr) add(a);
    // Steps already passed had all their volumes inset, so these are counted from the table; the
    // current step's come from f.inset below. At star 2, level 3, the row (2, 3) adds its own
    // attributes but not its volumes.
    if (r.StarLevel < f.star || r.EnhanceLevel < f.level) {
      for (uint32_t v : r.Slot) addVolume(v);
    }
  }
  for (const auto& [slot, volume] : f.inset) addVolume(volume);
  const ResDef::ZhenFaWakeUpConfig* wake = WakeRow(f.id, f.wakeUp);
  // Raises every attribute alike; without a wake-up row nothing is added.
  const float ratio = wake == nullptr ? 0 : wake->WakeUpRatio;
  float fight = 0;
  for (const auto& [type, value] : attrs) {
    const auto* def = FindRow<ResDef::AttrDataConfig>([type](const auto& r) { return r.AttrID == type; });
    // An attribute without a row weighs 1. A value of 100 with a ratio of 0.1 and a weight of 2
    // adds 220.
    fight += value * (1 + ratio) * (def == nullptr ? 1.0f : def->FightValWeight);
  }
  // Clamped first, because converting a negative float to an unsigned integer is undefined.
  return static_cast<uint32_t>(std::max(fight, 0.0f));
}

net::CSZhenFaEntry EntryOf(const StoredFormation& f) {
  net::CSZhenFaEntry entry{
      .ZhenFaID = f.id, .StarLevel = f.star, .EnhanceLevel = f.level, .WakeUpLevel = f.wakeUp, .FightVal = FightOf(f)};
  for (const auto& [slot, volume] : f.inset) entry.InsetList.push_back({.Slot = slot, .VolumeID = volume});
  return entry;
}

void PushVolumesAndChips(GameContext& context, const StoredRole& role) {
  net::CSNotifyVolumeData volumes;
  for (const auto& [id, count] : role.volumes) volumes.VolumeList.push_back({.VolumeID = id, .VolumeNum = count});
  context.Push(std::move(volumes));
  context.Push(net::CSNotifyVolumeChipData{.VolumeChip = role.volumeChips});
}

// Replies, then pushes the formation that changed, the volumes, the chips and, when paid, the role data.
template <class Res, class Change>
void ChangeFormation(GameContext& context, uint32_t id, bool paid, Change change) {
  // The lookup runs on the changed role, so a formation just activated is found and sent with its
  // new fight value.
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) {
    net::CSNotifyZhenFaData push{.IsAll = 0};
    auto f = std::ranges::find_if(role.formations, [id](const auto& e) { return e.id == id; });
    if (f != role.formations.end()) push.ZhenFaList.push_back(EntryOf(*f));
    // Decomposing passes 0 as the id, which matches no formation, so only the volumes and chips
    // are pushed then.
    if (!push.ZhenFaList.empty()) context.Push(std::move(push));
    PushVolumesAndChips(context, role);
    if (paid) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  });
}

}  // namespace

uint32_t FormationsFight(const StoredRole& role) {
  uint32_t sum = 0;
  for (const StoredFormation& f : role.formations) sum += FightOf(f);
  return sum;
}

// Sends the full list, marked by IsAll = 1, even when the role has no formations; after a single
// change ChangeFormation sends a partial one with IsAll = 0.
void PushFormations(GameContext& context, const StoredRole& role) {
  net::CSNotifyZhenFaData all{.IsAll = 1};
  for (const StoredFormation& f : role.formations) all.ZhenFaList.push_back(EntryOf(f));
  context.Push(std::move(all));
  PushVolumesAndChips(context, role);
}

// Only enhancing and waking pass true for `paid`, as they alone take items or money; the others
// touch just formations, volumes and chips, which have their own pushes.
void AddFormationHandlers(GameService& service) {
  service.Handle(net::CSZhenFaActivateReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSZhenFaActivateReq>(c).ZhanFaID;
    ChangeFormation<net::CSZhenFaActivateRes>(c, id, false, [&](StoredRole& r) { return Activate(r, id); });
  });
  service.Handle(net::CSZhenFaInsetReq::kCmd, [](GameContext& c) {
    const net::CSZhenFaInsetReq& req = RequestBody<net::CSZhenFaInsetReq>(c);
    ChangeFormation<net::CSZhenFaInsetRes>(c, req.ZhanFaID, false,
                                           [&](StoredRole& r) { return Inset(r, req.ZhanFaID, req.Slot); });
  });
  service.Handle(net::CSZhenFaEnhanceReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSZhenFaEnhanceReq>(c).ZhanFaID;
    ChangeFormation<net::CSZhenFaEnhanceRes>(c, id, true, [&](StoredRole& r) { return Enhance(r, id); });
  });
  service.Handle(net::CSZhenFaAutoInsetReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSZhenFaAutoInsetReq>(c).ZhanFaID;
    ChangeFormation<net::CSZhenFaAutoInsetRes>(c, id, false, [&](StoredRole& r) { return AutoInset(r, id); });
  });
  service.Handle(net::CSZhenFaWakeUpReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSZhenFaWakeUpReq>(c).ZhanFaID;
    ChangeFormation<net::CSZhenFaWakeUpRes>(c, id, true, [&](StoredRole& r) { return WakeUp(r, id); });
  });
  service.Handle(net::CSZhenFaComposeReq::kCmd, [](GameContext& c) {
    const net::CSZhenFaComposeReq& req = RequestBody<net::CSZhenFaComposeReq>(c);
    ChangeFormation<net::CSZhenFaComposeRes>(c, req.ZhanFaID, false, [&](StoredRole& r) { return Compose(r, req); });
  });
  service.Handle(net::CSZhenFaDecomposeReq::kCmd, [](GameContext& c) {
    const net::CSZhenFaDecomposeReq& req = RequestBody<net::CSZhenFaDecomposeReq>(c);
    ChangeFormation<net::CSZhenFaDecomposeRes>(c, 0, false, [&](StoredRole& r) { return Decompose(r, req); });
  });
}

}  // namespace devserver
