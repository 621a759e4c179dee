/*
 * Merges pushed martial arts with the config table and works out what the role can learn, level up
 * or equip. An update runs in a fixed order: pushed entries, slots, unlearnt arts from the table,
 * then the lists by kind, which share their records with the id map. The kind queries filter those
 * lists into the single m_tempList, so a result lasts only until the next such query, including
 * one made inside the CanOperate checks. The checks combine the records with the role's items,
 * gold and level, and the sorting reuses them as keys.
 */
#include "GameLogic/framework/player/PlayerWuXueData.h"

#include <algorithm>
#include <tuple>

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// AddTableArts tests the range from the first to the last of these three values, so they must stay
// contiguous.
constexpr uint32_t kMenPaiActive = 1;
constexpr uint32_t kSuiPianActive = 2;
constexpr uint32_t kDianCangActive = 3;
constexpr uint32_t kItemLevelUp = 2;

WuXueConfigType KindOf(const WuXueInfo& info) {
  // An art without config data falls back to kind 1.
  return static_cast<WuXueConfigType>(info.WuXueBaseConfigData() ? info.WuXueBaseConfigData()->WuXueType() : 1);
}

uint32_t ActiveKindOf(const WuXueInfo& info) {
  // The fallback matters to callers: any other result proves that the config data exists, so they
  // may dereference it.
  return info.WuXueBaseConfigData() ? info.WuXueBaseConfigData()->ActiveType() : kMenPaiActive;
}

uint32_t ShowTypeOf(const WuXueInfo& info) {
  const auto* data = info.WuXueBaseConfigData();
  return data && data->WuXueBaseConfig() ? data->WuXueBaseConfig()->ShowType : 0;
}

uint32_t ShowParamOf(const WuXueInfo& info) {
  const auto* data = info.WuXueBaseConfigData();
  return data && data->WuXueBaseConfig() ? static_cast<uint32_t>(data->WuXueBaseConfig()->ShowTypeParam) : 0;
}

// The test comes before the cast because a negative id would turn into a huge unsigned one.
uint32_t HeldCount(int32_t itemId) { return itemId <= 0 ? 0 : ActorHelper::GetItemNum(static_cast<uint32_t>(itemId)); }

bool IsTop(const WuXueInfo& info) {
  // Either a missing level row or a required role level of -1 marks the top. A false result
  // therefore also guarantees that the level row is not null.
  return info.WuXueLevelUpConfigData() == nullptr || info.WuXueLevelUpConfigData()->NeedRoleLevel() == -1;
}

}  // namespace

void PlayerWuXueData::UpdateWuXueData(const net::CSNotifyWuXueData& data) {
  for (const net::CSWuXueEntry& entry : data.WuXueList) MergeEntry(entry);
  // Without slot data in the push the current slots stay as they are.
  if (data.WuXuePosData) ApplySlots(*data.WuXuePosData);
  AddTableArts();
  FillTypeLists();
}

void PlayerWuXueData::MergeEntry(const net::CSWuXueEntry& entry) {
  WuxueInfoParam param{entry.WuXueID, entry.WuXueLevel, true};
  if (WuXueInfoPtr* held = m_dictWuXueInfoMaps.Find(entry.WuXueID)) {
    // The new param does not carry the slot, so the held one is copied in; otherwise a plain level
    // change could move the art out of its slot.
    param.m_wuXueInstallPos = (*held)->WuXueInstallPos();
    (*held)->UpdateInfo(param);
    return;
  }
  WuXueInfoPtr info = WuXueInfo::Create(entry.WuXueID);
  info->UpdateInfo(param);
  m_dictWuXueInfoMaps.Set(entry.WuXueID, info);
  // Reached only for an id not held before. An unlearnt art already added from the table takes the
  // branch above and leaves the flags alone.
  SetCheckLevelUpRed(KindOf(*info), true);
  SetCheckLevelUpRed(WuXueConfigType::WuXueNone, true);
}

void PlayerWuXueData::ApplySlots(const net::CSWuXuePosData& slots) {
  for (const auto& [id, info] : m_dictWuXueInfoMaps) {
    // The slot list is a full replacement: each art is cleared first, so one the list omits ends
    // up in no slot. If an id appears twice, the later entry wins.
    info->UpdatePos(net::WuXueInstallPos::WUXUE_INSTALL_POS_NONE);
    for (const net::CSWuXuePosEntry& pos : slots.WuXuePosList) {
      if (pos.WuXueID == id) info->UpdatePos(static_cast<net::WuXueInstallPos>(pos.Pos));
    }
  }
}

void PlayerWuXueData::AddTableArts() {
  for (const auto& [id, row] : WuXueConfigMgr::Instance().GetWuXueBaseCfg().Data()) {
    bool learnable = row->ActiveType >= kMenPaiActive && row->ActiveType <= kDianCangActive;
    // Skipping held arts keeps a learnt art from being overwritten by the unlearnt level 1 record
    // made below.
    if (!learnable || m_dictWuXueInfoMaps.Contains(static_cast<uint32_t>(row->WuXueID))) continue;
    uint32_t artId = static_cast<uint32_t>(row->WuXueID);
    WuXueInfoPtr info = WuXueInfo::Create(artId);
    info->UpdateInfo(WuxueInfoParam{artId, 1, false});
    m_dictWuXueInfoMaps.Set(artId, info);
  }
}

void PlayerWuXueData::FillTypeLists() {
  for (const auto& [id, info] : m_dictWuXueInfoMaps) {
    WuXueInfoList& list = m_dictWuXueConfigTypeMaps[KindOf(*info)];
    // This runs on every update over all arts, so the id check is what keeps the lists free of
    // duplicates.
    if (!CheckHasSameInfo(list, *info)) list.push_back(info);
  }
}

WuXueInfo* PlayerWuXueData::GetWuXueInfoByWuXueID(uint32_t wuXueId) const {
  const WuXueInfoPtr* held = m_dictWuXueInfoMaps.Find(wuXueId);
  return held ? held->get() : nullptr;
}

bool PlayerWuXueData::CheckIsActive(uint32_t wuXueId) const {
  const WuXueInfo* info = GetWuXueInfoByWuXueID(wuXueId);
  return info && info->IsActive();
}

bool PlayerWuXueData::CheckHasSameInfo(const WuXueInfoList& list, const WuXueInfo& info) {
  return std::any_of(list.begin(), list.end(),
                     [&](const WuXueInfoPtr& held) { return held->WuXueID() == info.WuXueID(); });
}

WuXueInfoList* PlayerWuXueData::GetWuXueInfosByWuXueType(WuXueConfigType type, bool includeNotActive) {
  // Cleared before the lookup, so even a call that returns null empties the list an earlier caller
  // may still point to.
  m_tempList.clear();
  auto found = m_dictWuXueConfigTypeMaps.find(type);
  if (found == m_dictWuXueConfigTypeMaps.end()) return nullptr;
  for (const WuXueInfoPtr& info : found->second) {
    bool listed = info->IsActive();
    if (!listed && includeNotActive) {
      uint32_t kind = ActiveKindOf(*info);
      // An unlearnt art of active kind 2 is listed once at least one of its cost items is held,
      // kind 3 is listed regardless, and kind 1 stays hidden until learnt.
      listed = (kind == kSuiPianActive && HeldCount(info->WuXueBaseConfigData()->ActiveCostItemID()) > 0) ||
               kind == kDianCangActive;
    }
    if (listed) m_tempList.push_back(info);
  }
  return &m_tempList;
}

WuXueInfoList* PlayerWuXueData::GetWuXueShowInfos(WuXueConfigType type) {
  m_tempList.clear();
  auto found = m_dictWuXueConfigTypeMaps.find(type);
  if (found == m_dictWuXueConfigTypeMaps.end()) return nullptr;
  for (const WuXueInfoPtr& info : found->second) {
    uint32_t show = ShowTypeOf(*info);
    // Show type 1 is listed unconditionally, 2 once learnt, and 3 once the level given by the
    // parameter is passed. Arts without config give 0 and are left out.
    if (show == 1 || (show == 2 && info->IsActive()) || (show == 3 && ActorHelper::LevelIsPass(ShowParamOf(*info)))) {
      m_tempList.push_back(info);
    }
  }
  return &m_tempList;
}

std::string PlayerWuXueData::GetWuXueTapName(WuXueConfigType type) {
  // Kinds not matched below keep this text.
  ResDef::TextDefine text = ResDef::TextDefine::ID_LABEL_WUXUE_GONGFA;
  if (type == WuXueConfigType::ZhaoShi) text = ResDef::TextDefine::ID_LABEL_WUXUE_ZHAOSHI;
  if (type == WuXueConfigType::JueXue) text = ResDef::TextDefine::ID_LABEL_WUXUE_JUEXUE;
  if (type == WuXueConfigType::DianCang) text = ResDef::TextDefine::ID_LABEL_WUXUE_DIANCANG;
  return TextConfigMgr::Instance().GetText(text);
}

ActorAttrImpactMgr PlayerWuXueData::GetAllGongFaAttrs() const {
  ActorAttrImpactMgr attrs("PlayerWuXueData");
  for (const auto& [id, info] : m_dictWuXueInfoMaps) {
    // Slots play no part here: each learnt art of this kind adds the rows of its current level.
    if (!info->IsActive() || KindOf(*info) != WuXueConfigType::GongFa) continue;
    const auto* rows = info->WuXueLevelUpConfigData() ? info->WuXueLevelUpConfigData()->ImpactData() : nullptr;
    if (rows == nullptr) continue;
    for (const ResDef::ResAttrImpactData& row : *rows) attrs.AddAttrImpact(row.DataType, row.AddType, row.Value);
  }
  return attrs;
}

WuXueInfo* PlayerWuXueData::GetCurEquipZhaoShiWuXueInfo(net::WuXueInstallPos pos) const {
  // Unplaced arts carry this same value, so without the check the loop would return the first of
  // them as equipped.
  if (pos == net::WuXueInstallPos::WUXUE_INSTALL_POS_NONE) return nullptr;
  for (const auto& [id, info] : m_dictWuXueInfoMaps) {
    if (info->WuXueInstallPos() == pos) return info.get();
  }
  return nullptr;
}

bool PlayerWuXueData::GetCheckLevelUpRed(WuXueConfigType type) const {
  auto found = m_dictCheckLevelUpRed.find(type);
  // A kind without an entry counts as true, so level-up hints show until someone switches them
  // off.
  return found == m_dictCheckLevelUpRed.end() || found->second;
}

bool PlayerWuXueData::CheckCanActive(const WuXueInfo* info) {
  // Ruling out kMenPaiActive also rules out arts without config data, which makes the dereference
  // below valid.
  if (info == nullptr || info->IsActive() || ActiveKindOf(*info) == kMenPaiActive || ShowTypeOf(*info) == 2) {
    return false;
  }
  const auto* base = info->WuXueBaseConfigData();
  uint32_t held = HeldCount(base->ActiveCostItemID());
  // At least one item must be held even if the cost is 0. With a cost of 3, holding 2 fails and 3
  // passes; a negative cost is raised to 0 before the unsigned cast.
  return held > 0 && held >= static_cast<uint32_t>(std::max(base->ActiveCostItemNum(), 0));
}

bool PlayerWuXueData::CheckDianCangCanActive(const WuXueInfo* info) const {
  if (info == nullptr || info->IsActive() || KindOf(*info) != WuXueConfigType::DianCang) return false;
  const auto& collect = info->WuXueBaseConfigData()->CollectSkillList();
  // Unknown ids count as not learnt, while an empty list passes.
  return std::all_of(collect.begin(), collect.end(), [&](uint32_t id) { return CheckIsActive(id); });
}

bool PlayerWuXueData::CheckCanLevelUp(const WuXueInfo* info, bool showNotEnough) {
  // IsTop also filters out a null level row, so it has to stay ahead of the reads of level.
  if (info == nullptr || !info->IsActive() || IsTop(*info)) return false;
  const auto* level = info->WuXueLevelUpConfigData();
  const PlayerData* player = CurPlayerData();
  // With no current player the role counts as level 1.
  int32_t roleLevel = player ? static_cast<int32_t>(player->Level()) : 1;
  if (roleLevel < level->NeedRoleLevel()) return false;
  if (level->LevelUpType() == kItemLevelUp) {
    return showNotEnough || HeldCount(level->CostItemID()) >= static_cast<uint32_t>(std::max(level->CostItemNum(), 0));
  }
  bool goldEnough = ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_GOLD,
                                                     static_cast<uint32_t>(std::max(level->NeedGoldNum(), 0)), false);
  return showNotEnough ? !goldEnough : goldEnough;
}

bool PlayerWuXueData::CheckCanEquipSkill(WuXueConfigType type, size_t count) const {
  if (type != WuXueConfigType::ZhaoShi || count < 1) return false;
  bool leftEmpty = GetCurEquipZhaoShiWuXueInfo(net::WuXueInstallPos::WUXUE_INSTALL_POS_LEFT) == nullptr;
  bool rightEmpty = GetCurEquipZhaoShiWuXueInfo(net::WuXueInstallPos::WUXUE_INSTALL_POS_RIGHT) == nullptr;
  // With a single art, one filled slot means it is already placed, so both must be empty. With two
  // or more, one free slot is enough: left filled and right empty gives true.
  return count == 1 ? leftEmpty && rightEmpty : leftEmpty || rightEmpty;
}

bool PlayerWuXueData::CheckCanOperateByWuXueType(WuXueConfigType type) {
  WuXueInfoList* shared = GetWuXueInfosByWuXueType(type, true);
  if (shared == nullptr || shared->empty()) return false;
  // Copied so that the loop does not depend on m_tempList, which any further kind query would
  // overwrite.
  WuXueInfoList list = *shared;
  if (CheckCanEquipSkill(type, list.size())) return true;
  for (const WuXueInfoPtr& info : list) {
    if (type == WuXueConfigType::DianCang) {
      if (CheckDianCangCanActive(info.get())) return true;
    } else if (CheckCanActive(info.get()) || (CheckCanLevelUp(info.get(), false) && GetCheckLevelUpRed(type))) {
      return true;
    }
  }
  return false;
}

bool PlayerWuXueData::CheckAllCanOperate() {
  bool dianCangOpen = FuncOpenMgr::Instance().CheckFuncOpen(ResDef::FuncType::FUNC_TYPE_DIANCANG, false);
  for (const auto& [id, info] : m_dictWuXueInfoMaps) {
    if (KindOf(*info) == WuXueConfigType::DianCang) {
      // While the feature is closed its arts skip the remaining checks as well.
      if (!dianCangOpen) continue;
      if (CheckDianCangCanActive(info.get())) return true;
    } else if (CheckCanActive(info.get())) {
      return true;
    }
    // Uses the flag of WuXueNone, not that of the art's own kind, so the overall hint can be
    // switched off separately.
    if ((CheckCanLevelUp(info.get(), false) && GetCheckLevelUpRed(WuXueConfigType::WuXueNone)) ||
        CheckCanOperateByWuXueType(WuXueConfigType::ZhaoShi)) {
      return true;
    }
  }
  return false;
}

void PlayerWuXueData::SortWuXueList(WuXueInfoList& list, WuXueConfigType type) const {
  auto keys = [&](const WuXueInfo& info) {
    // Keys are computed anew for each comparison and read the role's items and gold, so these must
    // not change during the sort.
    bool canLevel = CheckCanLevelUp(&info, false);
    bool canActivate = type == WuXueConfigType::DianCang ? CheckDianCangCanActive(&info) : CheckCanActive(&info);
    bool short_ = CheckCanLevelUp(&info, true);
    // Level-up keys are switched off for this kind, leaving activation as its first deciding key.
    if (type == WuXueConfigType::DianCang) canLevel = short_ = false;
    if (type == WuXueConfigType::ZhaoShi) short_ = false;
    // Each key sorts its true side first.
    return std::make_tuple(canLevel, canActivate, short_, !IsTop(info), info.IsActive());
  };
  std::stable_sort(list.begin(), list.end(), [&](const WuXueInfoPtr& a, const WuXueInfoPtr& b) {
    // The earliest differing key decides: art 12 that can level up precedes art 5 that can only be
    // activated. Equal keys fall back to the smaller id.
    auto ka = keys(*a), kb = keys(*b);
    if (ka != kb) return ka > kb;
    return a->WuXueID() < b->WuXueID();
  });
}

void PlayerWuXueData::SortZhaoShiUseList(WuXueInfoList& list) {
  std::stable_sort(list.begin(), list.end(), [](const WuXueInfoPtr& a, const WuXueInfoPtr& b) {
    bool placedA = a->WuXueInstallPos() != net::WuXueInstallPos::WUXUE_INSTALL_POS_NONE;
    bool placedB = b->WuXueInstallPos() != net::WuXueInstallPos::WUXUE_INSTALL_POS_NONE;
    // Placed arts come first, then those of kind DianCang, then smaller ids, so a placed art 9
    // precedes an unplaced art 2.
    if (placedA != placedB) return placedA;
    bool dianA = KindOf(*a) == WuXueConfigType::DianCang, dianB = KindOf(*b) == WuXueConfigType::DianCang;
    if (dianA != dianB) return dianA;
    return a->WuXueID() < b->WuXueID();
  });
}

}  // namespace LumoGame
