#pragma once

// The hero-card collection's model: a card of the bag with its held count, a fate bond inside its chapter with its
// needed cards and bonuses, and a chapter with its bonds, unlock rule and bond score.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameProto/res/Card.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class CardEntry {
 public:
  explicit CardEntry(const ResDef::CardConfig& row);

  const ResDef::CardConfig& Config() const { return *m_cardBaseConfig; }
  uint32_t CardId() const { return m_id; }
  int32_t HadNum() const { return m_num; }
  void UpdateHadNum(int32_t count) { m_num = count; }
  bool isHave() const { return m_num > 0; }
  // The card's bonds that are active, counted against AllActivedYuanFenId.
  int32_t ActiveYuanfen() const;
  // Held cards first, then quality, count and id ascending; negative when this card goes first.
  int32_t CompareTo(const CardEntry& other) const;

  std::vector<uint32_t> CardSkillList;
  std::vector<uint32_t> CardYuanFenList;

 private:
  const ResDef::CardConfig* m_cardBaseConfig;
  uint32_t m_id;
  int32_t m_num = 0;
};

class QunyingChapterEntry {
 public:
  explicit QunyingChapterEntry(const ResDef::CardYuanfenConfig& row);

  const ResDef::CardYuanfenConfig& Config() const { return *m_baseConfig; }
  const std::vector<ResDef::YuanFenNeedCardEntry>& NeedCards() const { return m_CardEntries; }
  // Every needed card is held at least NeedCnt times.
  bool IsDone() const { return isAllHaveNeedCard(); }
  bool isAllHaveNeedCard() const;
  // Bonds not yet active first, then those whose cards are all held, then SortIndex.
  int32_t CompareTo(const QunyingChapterEntry& other) const;

  std::vector<ResDef::ResAttrImpactData> resAttrImpactDatas;
  bool isActive = false;

 private:
  const ResDef::CardYuanfenConfig* m_baseConfig;
  std::vector<ResDef::YuanFenNeedCardEntry> m_CardEntries;
};

class QunyingChapterData {
 public:
  explicit QunyingChapterData(const ResDef::CardCombineConfig& row);

  const ResDef::CardCombineConfig& Config() const { return *m_cardChapterConfig; }
  // The bonds in the chapter's list order; the bond window sorts it in place.
  std::vector<QunyingChapterEntry*>& YuanfenDataList() { return m_yuanfenCfgLst; }
  const std::vector<QunyingChapterEntry*>& YuanfenDataList() const { return m_yuanfenCfgLst; }
  // Null for a chapter without bonds.
  const std::vector<ResDef::ResAttrImpactData>* ChapterAttrs() const {
    return m_hasBonds ? &resAttrImpactDatas : nullptr;
  }
  int32_t YuanFenScore() const { return m_yuanFenScore; }
  bool UnLock() const;
  // Activates the chapter's bond of that id, adding its bonuses, and the chapter's once the last bond is active.
  void UpdateData(uint32_t bondId);
  bool IsActivedAll() const { return GetActivedCount() == static_cast<int32_t>(m_yuanfenCfgLst.size()); }
  int32_t GetActivedCount() const;
  bool GetIsCanAtive() const;

 private:
  const ResDef::CardCombineConfig* m_cardChapterConfig;
  lumo::OrderedMap<uint32_t, std::unique_ptr<QunyingChapterEntry>> YuanfenCfgDic;
  std::vector<QunyingChapterEntry*> m_yuanfenCfgLst;
  std::vector<ResDef::ResAttrImpactData> resAttrImpactDatas;
  bool m_hasBonds = false;
  int32_t m_yuanFenScore = 0;
};

}  // namespace LumoGame
