#pragma once

// A do-it-yourself gift: a bag of up to three boxes, each fixed (one reward) or optional (the player picks one
// reward of a pool before buying), with a price and a purchase limit. The diamond and the personal gifts are the
// same model over their own records.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameProto/net/ActivityCustomBag.h"

namespace LumoGame {

// One box of a gift: its pool of rewards and the current choice (0: none picked).
template <class Content>
class DiyGiftDiyEntry {
 public:
  DiyGiftDiyEntry(uint32_t bagId, uint32_t boxId, int32_t boxType) : BagId(bagId), BoxID(boxId), ItemBoxType(boxType) {}

  // A fixed box ends with the last entry of its pool as its reward.
  void HandBootyAwardList(const std::vector<Content>& arr) {
    for (const Content& entry : arr) {
      if (BootyListsDic.contains(entry.BootyID)) continue;
      BootyListsDic.emplace(entry.BootyID, entry);
      m_bootyLst.push_back(entry);
      if (ItemBoxType == 0) bootyID = entry.BootyID;
    }
  }
  const std::vector<Content>& GetPoolList() const { return m_bootyLst; }
  const net::CSBootyAwardItem* GetAwardItemByBooty(uint32_t booty) const {
    auto it = BootyListsDic.find(booty);
    if (it == BootyListsDic.end() || it->second.BootyList.AwardItem.empty()) return nullptr;
    return &it->second.BootyList.AwardItem.front();
  }
  const net::CSBootyAwardItem* GetCurAwardItem() const { return GetAwardItemByBooty(bootyID); }
  bool IsOptional() const { return ItemBoxType == 1; }

  uint32_t BagId = 0;
  uint32_t BoxID = 0;
  int32_t ItemBoxType = 0;
  uint32_t bootyID = 0;
  std::map<uint32_t, Content> BootyListsDic;

 private:
  std::vector<Content> m_bootyLst;
};

template <class Box, class Content, class Bought>
class DiyGiftDataT {
 public:
  using Entry = DiyGiftDiyEntry<Content>;

  void Init(uint32_t id, std::string name, uint32_t price, int32_t limit) {
    GiftID = id;
    GoodName = std::move(name);
    Price = price;
    LimitBuyCnt = limit;
  }
  void HandlGiftDiyEntry(const std::vector<Box>& entryArr) {
    for (const Box& box : entryArr) {
      if (GetDiyItem(box.ItemBoxID) != nullptr) continue;
      Entry entry(GiftID, box.ItemBoxID, box.ItemBoxType);
      entry.HandBootyAwardList(box.BootyData);
      personalGiftDiyEntryLst.push_back(std::move(entry));
    }
  }
  void HandDiftData(const Bought& data) {
    BuyCnt = data.BuyCnt;
    for (const auto& pick : data.OptBoxData) {
      if (Entry* entry = GetDiyItem(pick.ItemBoxID)) entry->bootyID = pick.ItemID;
    }
  }
  std::vector<Entry>& GetDiyItems() { return personalGiftDiyEntryLst; }
  const std::vector<Entry>& GetDiyItems() const { return personalGiftDiyEntryLst; }
  Entry* GetDiyItem(uint32_t id) {
    for (Entry& entry : personalGiftDiyEntryLst) {
      if (entry.BoxID == id) return &entry;
    }
    return nullptr;
  }
  std::vector<Entry*> GetUnSelectDiyItems() {
    std::vector<Entry*> optional;
    for (Entry& entry : personalGiftDiyEntryLst) {
      if (entry.IsOptional()) optional.push_back(&entry);
    }
    return optional;
  }
  bool IsFree() const { return Price == 0; }
  bool IsBootyAllSelect() const {
    for (const Entry& entry : personalGiftDiyEntryLst) {
      if (entry.bootyID == 0) return false;
    }
    return true;
  }
  bool IsCanBuy() const { return IsBootyAllSelect(); }
  bool SoldOut() const { return BuyCnt >= LimitBuyCnt; }

  uint32_t GiftID = 0;
  std::string GoodName;
  uint32_t Price = 0;
  int32_t LimitBuyCnt = 0;
  int32_t BuyCnt = 0;

 private:
  // The boxes in configuration order; a box id is looked up in it.
  std::vector<Entry> personalGiftDiyEntryLst;
};

using DiamondGiftDiyEntry = DiyGiftDiyEntry<net::CSDiamondItemContentEntry>;
using DiamondGiftData =
    DiyGiftDataT<net::CSDiamondItemBoxEntry, net::CSDiamondItemContentEntry, net::CSBuyDiamondDiyDataEntry>;
using PersonalGiftDiyEntry = DiyGiftDiyEntry<net::CSItemContentEntry>;
using PersonalGiftData = DiyGiftDataT<net::CSItemBoxEntry, net::CSItemContentEntry, net::CSBuyDataEntry>;

}  // namespace LumoGame
