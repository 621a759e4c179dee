// The equipment advice of the bag and equipment data, and the fight value of one piece.

#include <algorithm>

#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/ResTables.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/growth/danyao/DanYaoConfigMgr.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/equipment/ImpactValues.h"
#include "GameLogic/growth/horse/HorseSys.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

float FightWeight(int32_t attrId) {
  const auto* row = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attrId);
  return row ? row->FightValWeight : 1.0f;
}

uint32_t RoleLevel() {
  const PlayerData* player = CurPlayerData();
  return player ? player->Level() : 1;
}

const ResDef::EquipConfig* EquipRow(const GoodsInfo& info) {
  return info.ConfigData() ? info.ConfigData()->EquipCfg() : nullptr;
}

bool Wearable(const GoodsInfo& info) { return info.ConfigData() && info.ConfigData()->WearMinLv() <= RoleLevel(); }

float BaseAttrFight(const GoodsInfo& info, const ResDef::EquipConfig& row, uint32_t level) {
  auto& cfg = ItemConfigMgr::Instance();
  const auto* prefix = info.GetEquipPrefixParamConfig();
  const float levelParam = prefix ? prefix->LevelParam : 0.0f;
  const auto* capRow = cfg.GetEquipMaxUpLevelConfig(static_cast<uint32_t>(row.PinJie));
  const uint32_t cap = capRow ? capRow->MaxLevel : 0;
  const uint32_t lv = std::min(level != 0 ? level : info.Level(), cap);
  const auto* levelRow = cfg.GetEquipUpLevelCfg(static_cast<uint32_t>(row.Type), lv);
  const auto* starRow = info.GetEquipUpStarLvConfig();
  float sum = 0;
  for (const auto& r : row.ImpactData) {
    const auto type = static_cast<int32_t>(r.DataType);
    if (type == 0) continue;
    const float levelValue = levelRow ? LastImpactValue(levelRow->ImpactData, type) : 0.0f;
    const float addRate = starRow ? starRow->AttrAddRate : 0.0f;
    const float starValue = starRow ? SumImpactValue(starRow->ImpactData, type) : 0.0f;
    const float a = (levelParam + 1) * r.Value;
    sum += FightWeight(type) * ((levelValue + a) + (starValue + addRate * a));
  }
  return sum;
}

float StoneFight(const GoodsInfo& info) {
  float sum = 0;
  const auto& stones = info.EquipHoleStone();
  const size_t count = std::min(stones.size(), static_cast<size_t>(std::max(info.StoneCnt(), 0)));
  for (size_t i = 0; i < count; ++i) {
    const auto* gem = stones[i].StoneID != 0 ? ItemConfigMgr::Instance().GetStoneCfg(stones[i].StoneID) : nullptr;
    if (!gem) continue;
    for (const auto& r : gem->ImpactData) {
      if (static_cast<int32_t>(r.DataType) > 0) sum += FightWeight(static_cast<int32_t>(r.DataType)) * r.Value;
    }
  }
  return sum;
}

float ExtraAttrFight(const GoodsInfo& info) {
  if (!info.ExtraAttrData()) return 0;
  const auto* prefix = info.GetEquipPrefixParamConfig();
  const float attach = (prefix ? prefix->AttachAttrParam : 0.0f) + 1;
  float sum = 0;
  for (const auto& entry : info.ExtraAttrData()->ExtraAttrList) {
    if (entry.AttrValue > 0 && entry.ZhaoShiID == 0) sum += entry.AttrValue * attach * FightWeight(entry.AttrID);
  }
  return sum;
}

}  // namespace

float PlayerEquipData::GetFightByGoodsInfo(const GoodsInfo& info, uint32_t level, bool includeStone) {
  float sum = 0;
  if (const auto* row = EquipRow(info)) sum += BaseAttrFight(info, *row, level);
  if (includeStone && info.StoneCnt() > 0) sum += StoneFight(info);
  return sum + ExtraAttrFight(info);
}

GoodsInfoPtr PlayerEquipData::GetEquipItemDataByPos(int32_t position) const {
  for (const auto& entry : GetItemListByType(ITEM_EQUIP)) {
    const auto* row = EquipRow(*entry);
    if (row && row->Type == position) return entry;
  }
  return nullptr;
}

bool PlayerEquipData::CheckCanEquipByPos(int32_t position) const {
  if (IsWornSlot(position)) return false;
  const auto piece = GetEquipItemDataByPos(position);
  return piece && Wearable(*piece);
}

bool PlayerEquipData::CheckCanEquip() const {
  for (int32_t pos = 1; pos < kSlotCount; ++pos) {
    if (CheckCanEquipByPos(pos)) return true;
  }
  return false;
}

bool PlayerEquipData::CheckCanLevelUpByData(const GoodsInfo& info) const {
  if (!GoodsInfo::IsEquip(&info)) return false;
  const auto* row = EquipRow(info);
  const auto* cap = row ? ItemConfigMgr::Instance().GetEquipMaxUpLevelConfig(static_cast<uint32_t>(row->PinJie),
                                                                             static_cast<uint32_t>(info.EquipQuality()))
                        : nullptr;
  if (cap && info.Level() >= cap->MaxLevel) return false;
  const auto* levelRow = info.GetEquipUpLevelConfig();
  if (!levelRow) return false;
  return CurPlayerData() != nullptr &&
         ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(levelRow->MoneyType),
                                          static_cast<uint32_t>(std::max(levelRow->MoneyNum, 0)), false);
}

bool PlayerEquipData::CheckCanInlayByData(const GoodsInfo& info) const {
  const auto* row = GoodsInfo::IsEquip(&info) ? EquipRow(info) : nullptr;
  if (!row) return false;
  PlayerEquipData* mine = CurrentPlayerEquipData();
  for (size_t i = 0; i < row->OpenHoleList.size(); ++i) {
    const auto& hole = row->OpenHoleList[i];
    if (static_cast<int32_t>(hole.StoneType) == 0) continue;
    const auto& stones = info.EquipHoleStone();
    const bool filled = std::any_of(stones.begin(), stones.end(), [&](const auto& s) { return s.HoleID == i + 1; });
    if (filled) continue;
    if (static_cast<int64_t>(info.Level()) >= hole.OpenLevel && mine &&
        !mine->GetStoneConfigsByStoneType(static_cast<uint32_t>(hole.StoneType)).empty()) {
      return true;
    }
  }
  return false;
}

bool PlayerEquipData::CheckCanInlay() const {
  for (const auto& worn : GetEquippedData()) {
    if (CheckCanInlayByData(*worn)) return true;
  }
  return false;
}

bool PlayerEquipData::CheckCanStronger() const {
  for (int32_t pos = 1; pos < kSlotCount; ++pos) {
    if (CheckCanLevelUpByData(*m_equipList[pos])) return true;
  }
  return CheckCanInlay();
}

bool PlayerEquipData::CheckCanCompoundByData(const GoodsInfo& info) const {
  if (info.ItemType() == ITEM_EQUIP || !GoodsInfo::IsStone(info)) return false;
  const auto* goods = info.ConfigData() ? info.ConfigData()->GoodsConfig() : nullptr;
  if (!goods || goods->CanCompose != 1 || !ItemConfigMgr::Instance().GetItemComposCfg(info.ItemID())) return false;
  const auto need =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::StoneCompoundNeedNum));
  return static_cast<int64_t>(GetItemCountByItemId(info.ItemID())) >= need;
}

bool PlayerEquipData::CheckCanCombound() const {
  for (const auto& entry : GetItemListByType(ITEM_GOODS)) {
    if (CheckCanCompoundByData(*entry)) return true;
  }
  return false;
}

namespace {

bool CanCookAnyPill(const PlayerEquipData& equip) {
  for (const ResDef::DanYaoConfig* row : DanYaoConfigMgr::Instance().GetDanYaoCfgList()) {
    const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(row->DanYaoItemID));
    if (goods == nullptr || goods->CanCompose != 1) continue;
    const bool held = std::all_of(
        row->DanYaoComposeItemList.begin(), row->DanYaoComposeItemList.end(),
        [&](const auto& part) { return part.ItemID == 0 || equip.GetItemNum(part.ItemID) >= part.ItemCnt; });
    if (held) return true;
  }
  return false;
}

}  // namespace

// 1 gems, 2 pills whose every ingredient is held, 3 mount skill books.
bool PlayerEquipData::CheckCanCompoundByType(int32_t composeType) const {
  switch (composeType) {
    case 1:
      return CheckCanCombound();
    case 2:
      return CanCookAnyPill(*this);
    case 3:
      return HorseSys::CanCompoundSkillBooks();
    default:
      return false;
  }
}

bool PlayerEquipData::CheckHasSameEquipEquippedByPos(int32_t position) const {
  for (int32_t pos = 1; pos < kSlotCount; ++pos) {
    if (IsWornSlot(pos) && m_equipList[pos]->EquipPos() == position) return true;
  }
  return false;
}

bool PlayerEquipData::CheckCanChangeEquippingEquip(const GoodsInfo& info) const {
  if (!GoodsInfo::IsEquip(&info) || !Wearable(info)) return false;
  const auto& worn = GetEquippedEquipDataByPos(info.EquipPos());
  const uint32_t wornLevel = worn->ItemGID() != 0 ? worn->Level() : 0;
  const float fight = GetFightByGoodsInfo(info, std::max(info.Level(), wornLevel), false);
  const float wornFight = GetFightByGoodsInfo(*worn, 0, false);
  for (const auto& other : GetAllEquipDatas()) {
    if (other->EquipPos() != info.EquipPos()) continue;
    if (fight < GetFightByGoodsInfo(*other, std::max(other->Level(), wornLevel), false) && Wearable(*other)) {
      return false;
    }
  }
  return fight > wornFight;
}

}  // namespace LumoGame
