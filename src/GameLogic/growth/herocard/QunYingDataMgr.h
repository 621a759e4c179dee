#pragma once

// The role's hero cards: the bag, the chapters with their bonds, the summed bonuses and fighting value of the
// activated bonds, the card chips and each draw type's state, and the red-dot questions the home shell, the
// equipment page and the hero-card windows ask.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/growth/herocard/QunYingData.h"
#include "GameProto/net/HeroCard.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class QunYingDataMgr : public DataCenterModule<QunYingDataMgr> {
 public:
  static constexpr uint32_t kFuncCards = 109;
  static constexpr uint32_t kFuncDraws = 110;

  QunYingDataMgr();
  void OnRoleLogout() override;

  std::vector<QunyingChapterData*>& GetQunyingChapterList() { return m_QunyingChapterDataLst; }
  QunyingChapterData* GetQunyingChapterDataById(uint32_t chapterId) const;
  // The bag page sorts this list in place.
  std::vector<CardEntry*>& CardList() { return m_QunYingCardLst; }
  CardEntry* GetCardEntryById(uint32_t cardId) const;
  int32_t CardChipNum() const { return m_cardChipNum; }
  int32_t YuanFenJiFen() const { return m_yuanFenJiFen; }
  float FightVal() const { return m_fightVal; }
  std::vector<ResDef::ResAttrImpactData> GetAllActivedAttrImpactDataList() const;
  bool GetQunyingId(uint32_t bondId) const;
  const std::vector<uint32_t>& ActivedYuanFenIds() const { return AllActivedYuanFenId; }
  const net::CSTakeCardBaseData* TakeCardData(uint8_t drawType) const { return m_takeCardBaseDataDic.Find(drawType); }

  bool IsCanActiveYFUnlockChapter() const;
  bool IsCanFreeTakeCard() const;
  bool IsCanUseItemTakeCard() const;
  bool IsNeedCardById(uint32_t cardId) const;
  // The home shell's and the equipment page's red dot: function 109 open and something to do.
  bool HasEnterRed() const;

  void UpdataCard(const net::CSNotifyCardBagCardData& push);
  void UpdataActivedYuanfen(const net::CSNotifyCardActivatedData& push);
  void UpdatateCardChipNum(int32_t count);
  void UpdateTakeCardData(const net::CSTakeCardDataRes& res);
  void UpdateTakeCardData(const net::CSTakeCardBaseData& data);

  // Called by the chapters as bonds activate.
  void AddActivedResAttrImpactData(const ResDef::ResAttrImpactData& record);
  void AddYuanFenScore(int32_t score) { m_yuanFenJiFen += score; }

 private:
  void LoadChapterData();
  void LoadCardData();

  lumo::OrderedMap<uint32_t, std::unique_ptr<QunyingChapterData>> m_QunyingChapterDatas;
  std::vector<QunyingChapterData*> m_QunyingChapterDataLst;
  lumo::OrderedMap<uint32_t, std::unique_ptr<CardEntry>> m_QunYingCardDic;
  std::vector<CardEntry*> m_QunYingCardLst;
  lumo::OrderedMap<int16_t, ResDef::ResAttrImpactData> AllActivedAttrImpactDataDic;
  std::vector<uint32_t> AllActivedYuanFenId;
  int32_t m_yuanFenJiFen = 0;
  float m_fightVal = 0;
  int32_t m_cardChipNum = 0;
  lumo::OrderedMap<uint8_t, net::CSTakeCardBaseData> m_takeCardBaseDataDic;
};

}  // namespace LumoGame
