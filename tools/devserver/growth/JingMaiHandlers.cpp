// Meridians: practising the current meridian and buying a meridian's extra levels. Each request is checked
// against the role and the client's meridian tables; a success replies, then pushes the meridians with the score,
// the meridian energy and, when something was paid, the bag.

#include <algorithm>

#include "GameProto/net/Meridian.h"
#include "GameProto/res/Realm.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/CultivationRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

const ResDef::JingMaiLevelConfig* MeridianLevelRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::JingMaiLevelConfig>([&](const auto& r) { return r.JingMaiID == id && r.JingMaiLv == level; });
}
const ResDef::JingMaiExtraLevelConfig* ExtraRow(uint32_t id, uint32_t extra) {
  return FindRow<ResDef::JingMaiExtraLevelConfig>(
      [&](const auto& r) { return r.JingMaiID == id && r.JingMaiExtraLv == extra; });
}

// The current meridian: the highest opened, or meridian 1 before the first practice.
std::pair<uint32_t, StoredMeridian*> Current(StoredRole& role) {
  auto& meridians = role.cultivation.meridians;
  if (meridians.empty()) meridians[1] = {};
  auto last = std::prev(meridians.end());
  return {last->first, &last->second};
}

// One practice: pays energy and money, adds experience and moves on through filled levels and meridians.
net::ProtoResult PractiseOnce(StoredRole& role) {
  auto [id, m] = Current(role);
  const ResDef::JingMaiLevelConfig* row = MeridianLevelRow(id, m->level);
  if (row == nullptr || (row->LvFull == 1 && row->FullExp == 0)) return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (role.level < row->MinPlayerLevel) return {Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  if (role.cultivation.maiLuo < row->CostMaiLuo)
    return {Refusal(TextDefine::ID_LABEL_JINGMAI_UI_CURRENCY_UNENOUGH_TIP)};
  if (!PayMoney(role, row->CostMoneyType, row->CostMoneyCnt)) return ShortOfCurrency(row->CostMoneyType);
  role.cultivation.maiLuo -= row->CostMaiLuo;
  m->exp += row->AddExp;
  if (m->exp < row->FullExp) return {};
  m->exp -= row->FullExp;
  if (row->LvFull != 1) {
    ++m->level;
  } else if (MeridianLevelRow(id + 1, 1) != nullptr) {
    m->exp = 0;
    role.cultivation.meridians[id + 1] = {};
  } else {
    m->exp = 0;
  }
  return {};
}

// As many practices as asked and affordable; the first must be.
net::ProtoResult Practise(StoredRole& role, uint32_t times) {
  if (times == 0) return {Refusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
  net::ProtoResult first = PractiseOnce(role);
  if (first.Ret != 0) return first;
  for (uint32_t i = 1; i < times && PractiseOnce(role).Ret == 0; ++i) {
  }
  return {};
}

net::ProtoResult ExtraUp(StoredRole& role, uint32_t id) {
  auto found = role.cultivation.meridians.find(id);
  if (found == role.cultivation.meridians.end()) return {Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  StoredMeridian& m = found->second;
  const ResDef::JingMaiLevelConfig* level = MeridianLevelRow(id, m.level);
  const ResDef::JingMaiExtraLevelConfig* next = ExtraRow(id, m.extra + 1);
  if (level == nullptr || level->LvFull != 1) return {Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  if (next == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (ItemCount(role, next->CostItemID) < next->CostItemCnt) return ShortOfItem(next->CostItemID);
  if (!PayMoney(role, next->CostMoneyType, next->CostMoneyCnt)) return ShortOfCurrency(next->CostMoneyType);
  TakeItems(role, next->CostItemID, next->CostItemCnt);
  ++m.extra;
  return {};
}

// The score: every level and extra level reached.
uint32_t Score(const StoredRole& role) {
  uint32_t score = 0;
  for (const auto& [id, m] : role.cultivation.meridians) {
    if (const auto* row = MeridianLevelRow(id, m.level)) score += row->Score;
    if (const auto* extra = ExtraRow(id, m.extra)) score += extra->Score;
  }
  return score;
}

}  // namespace

void PushMeridians(GameContext& context, const StoredRole& role) {
  net::CSNotifyJingMaiData data{.Score = Score(role), .Total = 1};
  for (const auto& [id, m] : role.cultivation.meridians) {
    data.JingMaiList.push_back({.JingMaiID = id, .JingMaiLv = m.level, .JingMaiExtraLv = m.extra, .JingMaiExp = m.exp});
  }
  context.Push(std::move(data));
  context.Push(net::CSNotifyMaiLuo{.MaiLuo = role.cultivation.maiLuo});
}

void AddJingMaiHandlers(GameService& service) {
  service.Handle(net::CSJingMaiLvUpReq::kCmd, [](GameContext& c) {
    const uint32_t times = RequestBody<net::CSJingMaiLvUpReq>(c).Times;
    ChangeAndPush<net::CSJingMaiLvUpRes>(
        c, [&](StoredRole& role) { return Practise(role, times); }, PushMeridians, true);
  });
  service.Handle(net::CSJingMaiExtraLvUpReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSJingMaiExtraLvUpReq>(c).JingMaiID;
    ChangeAndPush<net::CSJingMaiExtraLvUpRes>(
        c, [&](StoredRole& role) { return ExtraUp(role, id); }, PushMeridians, true);
  });
}

}  // namespace devserver
