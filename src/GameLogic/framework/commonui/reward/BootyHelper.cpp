/*
 * Turns rewards from several sources into one display record. Each path settles the item id, fills
 * picture and text from the item record, and then, for rows and awards of the two equipment types,
 * lets the equipment tables overwrite them. Type and count are copied from the source. The order
 * of these steps matters, because later ones replace what earlier ones wrote. Quality goes through
 * SetQuality so that its frame name follows it.
 */
#include "GameLogic/framework/commonui/reward/BootyHelper.h"

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigData.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/growth/herocard/CardConfigMgr.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Equip.h"

namespace LumoGame {
namespace {

constexpr int32_t kEquip = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EQUIP);
constexpr int32_t kFixAttrEquip = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_FIX_ATTR_EQUIP);

// Declared ahead because ShowCard uses it before its definition.
void SetQuality(BootyBaseShowData& data, int32_t quality);

// An id that names no item is a hero card: its portrait, name, quality and poem.
void ShowCard(BootyBaseShowData& data, int32_t cardId) {
  const auto* card = CardConfigMgr::Instance().GetCardCfgById(static_cast<uint32_t>(cardId));
  // An id that is no card either leaves the record as it was.
  if (card == nullptr) return;
  data.Icon = card->CardIcon;
  data.ItemName = card->CardName;
  data.Des = card->PeomDesc;
  SetQuality(data, static_cast<int32_t>(card->Quality));
}

// Sets level and frame name together; writing Quality alone would leave the frame of an earlier
// level.
void SetQuality(BootyBaseShowData& data, int32_t quality) {
  data.Quality = quality;
  data.QualityIconName = UICommonCfg::GetItemQualityImgName(quality);
}

// Female roles see an equipment's female icon where it has one.
std::string EquipIcon(const ResDef::EquipConfig& equip) {
  // The player data is checked first, so the body type is only asked for when a role exists.
  // Without one the common icon is used.
  bool female = CurPlayerData() != nullptr && CurrentPlayerBodyType() != 1 && !equip.IconFemale.empty();
  return female ? equip.IconFemale : equip.Icon;
}

// Fills picture, name, description and grade from the item record; false without one.
std::shared_ptr<ItemConfigData> FillFromItem(BootyBaseShowData& data, int32_t itemId) {
  std::shared_ptr<ItemConfigData> item = ItemConfigDataMgr::Instance().GetItemConfig(static_cast<uint32_t>(itemId));
  if (item != nullptr) {
    data.Icon = item->IconName();
    data.ItemName = item->ItemName();
    data.Des = item->Desc();
  }
  // Hands back the record itself, so that callers can read quality and grade from it; on null the
  // data is unchanged.
  return item;
}

// The table's row and the server's copy of it have the same fields, so both show alike.
template <class Row>
BootyBaseShowData FromBootyRow(const Row& row) {
  BootyBaseShowData data;
  int32_t p0 = row.ItemParam[0];
  int32_t quality = static_cast<int32_t>(row.BootyQuality);
  // A row without an item id shows the item that stands for its type.
  data.ItemId = row.ItemID != 0 ? row.ItemID : BootyHelper::GetItemIdByBootyItemType(row.ItemType);
  if (std::shared_ptr<ItemConfigData> item = FillFromItem(data, data.ItemId)) {
    SetQuality(data, static_cast<int32_t>(item->Quality()));
  }
  ItemConfigMgr& cfg = ItemConfigMgr::Instance();
  if (row.ItemType == kFixAttrEquip) {
    // Here the id names an equipment booty row, not the equipment. It is used for this lookup
    // before EquipID replaces it below.
    if (const ResDef::EquipBootyConfig* booty = cfg.GetEquipBootyCfg(static_cast<uint32_t>(data.ItemId))) {
      data.EqBtyCfg = booty;
      if (const ResDef::EquipConfig* equip = cfg.GetEquipCfg(booty->EquipID)) {
        data.Icon = equip->Icon;
        data.ItemName = equip->Name;
      }
      data.ItemId = static_cast<int32_t>(booty->EquipID);
      // A non-zero first parameter overrides the row's quality: 5 with a row quality of 3 gives 5,
      // and 0 gives 3. Either way the item's own quality set above is replaced.
      SetQuality(data, p0 != 0 ? p0 : quality);
    }
  } else if (row.ItemType == kEquip) {
    if (const ResDef::EquipConfig* equip = cfg.GetEquipCfg(static_cast<uint32_t>(row.ItemID))) {
      data.Icon = EquipIcon(*equip);
      data.ItemName = equip->Name;
      data.ItemId = row.ItemID;
      SetQuality(data, p0 != 0 ? p0 : quality);
    }
  }
  data.type = row.ItemType;
  data.Num = row.ItemCnt;
  return data;
}

}  // namespace

BootyBaseShowData BootyHelper::GetBaseShowData(const ResDef::BootyConfig& row) { return FromBootyRow(row); }

BootyBaseShowData BootyHelper::GetBaseShowData(const net::CSBootyConfigEntry& row) { return FromBootyRow(row); }

std::unique_ptr<BootyBaseShowDataList> BootyHelper::GetBootyBaseShowDataList(const net::CSBootyAwardList* list,
                                                                             bool isShowExp) {
  // Null is returned only for a null list; a list whose awards are all left out gives an empty
  // record list.
  if (list == nullptr) {
    return nullptr;
  }
  constexpr int32_t kExp = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_EXP);
  auto shown = std::make_unique<BootyBaseShowDataList>();
  for (const net::CSBootyAwardItem& award : list->AwardItem) {
    if (isShowExp || award.AwardItemType != kExp) {
      shown->List.push_back(GetBaseShowData(award));
    }
  }
  return shown;
}

int32_t BootyHelper::GetItemIdByBootyItemType(int32_t type) {
  return static_cast<int32_t>(ItemConfigMgr::Instance().GetItemIdByBootyItemType(static_cast<uint32_t>(type)));
}

// Quality comes from the run parameter where the server set one, otherwise from the tables. The
// generic lookup comes first, and the equipment branches then refine it.
BootyBaseShowData BootyHelper::GetBaseShowData(const net::CSBootyAwardItem& award) {
  BootyBaseShowData data;
  int32_t q0 = award.AwardItemRunParam[0];
  data.ItemId = award.AwardItemID != 0 ? award.AwardItemID : GetItemIdByBootyItemType(award.AwardItemType);
  // Stays as the quality when no lookup below finds anything.
  data.Quality = q0;
  if (award.AwardItemType == kFixAttrEquip) {
    // For this type the first parameter carries the id used for the item lookup, while AwardItemID
    // names the equipment booty row read further down. If that row is found, its EquipID becomes
    // the final id.
    data.ItemId = award.AwardItemParam[0];
  }
  std::shared_ptr<ItemConfigData> item = FillFromItem(data, data.ItemId);
  if (item != nullptr) {
    data.Pinjie = static_cast<int32_t>(item->Pinjie());
    SetQuality(data, q0 != 0 ? q0 : static_cast<int32_t>(item->Quality()));
  } else {
    ShowCard(data, data.ItemId);
  }
  ItemConfigMgr& cfg = ItemConfigMgr::Instance();
  if (award.AwardItemType == kFixAttrEquip) {
    if (const ResDef::EquipBootyConfig* booty = cfg.GetEquipBootyCfg(static_cast<uint32_t>(award.AwardItemID))) {
      data.EqBtyCfg = booty;
      if (const ResDef::EquipConfig* equip = cfg.GetEquipCfg(booty->EquipID)) {
        data.Icon = equip->Icon;
        data.ItemName = equip->Name;
      }
      data.ItemId = static_cast<int32_t>(booty->EquipID);
      SetQuality(data, q0 != 0 ? q0 : booty->EquipQuality);
    }
  } else if (award.AwardItemType == kEquip) {
    if (const ResDef::EquipConfig* equip = cfg.GetEquipCfg(static_cast<uint32_t>(award.AwardItemID))) {
      data.Icon = EquipIcon(*equip);
      data.ItemName = equip->Name;
      data.ItemId = award.AwardItemID;
      int32_t p0 = award.AwardItemParam[0];
      int32_t fallback = item != nullptr ? static_cast<int32_t>(item->Quality()) : 0;
      // The first parameter wins, then the run parameter, then the item's quality, then 0. With
      // parameters 0 and 4 and an item of quality 2, the result is 4.
      SetQuality(data, p0 != 0 ? p0 : (q0 != 0 ? q0 : fallback));
    }
  }
  data.type = award.AwardItemType;
  data.Num = award.AwardItemCnt;
  return data;
}

BootyBaseShowData BootyHelper::GetBaseShowData(int32_t itemId, int32_t num, int32_t bootyType) {
  BootyBaseShowData data;
  data.type = bootyType;
  if (bootyType == kFixAttrEquip) {
    if (const auto* booty = ItemConfigMgr::Instance().GetEquipBootyCfg(static_cast<uint32_t>(itemId))) {
      data.EqBtyCfg = booty;
      data.ItemId = static_cast<int32_t>(booty->EquipID);
    }
  } else {
    data.ItemId = itemId;
  }
  if (std::shared_ptr<ItemConfigData> item = FillFromItem(data, itemId)) {
    SetQuality(data, static_cast<int32_t>(item->Quality()));
  } else {
    ShowCard(data, itemId);
  }
  data.Num = num;
  return data;
}

}  // namespace LumoGame
