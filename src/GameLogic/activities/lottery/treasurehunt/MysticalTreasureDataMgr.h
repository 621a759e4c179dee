#pragma once

// The treasure hunt: the nine prize cells and the price of each find, the role's score, compass item and finds,
// the prize of the latest find, and the entry's red dot, which opening the window clears for the session.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/EventTreasureHunt.h"

namespace LumoGame {

class MysticalTreasureDataMgr : public BaseLogicSys<MysticalTreasureDataMgr> {
 public:
  void OnRoleLogout() override;

  void UpdateTreasureConfig(const net::CSNotifyJiangHuActCfg& msg);
  void UpdateTreasureData(const net::CSNotifyJiangHuActData& msg);
  void UpdateBootyAward(const net::CSBootyAwardList& list);

  const net::CSJiangHuActConsumeEntry* GetConsumeEntry() const;
  bool CurrencyAndItemCheck() const;
  bool ExchangeCompassCheck() const;
  // The cell id of the latest find, or -1 before the first.
  int32_t GetAwardCellId() const;
  void SetAwardState() { m_isAwardUpdate = true; }
  // True when a configuration with cells is present: the home button shows only then.
  bool IsConfigNull() const { return !m_cfgList.empty(); }
  bool EntranceRedPointCheck() const { return !m_redFirstViewed || !m_redViewed; }
  // True clears the dot for the session; false lights it again only while the window is open.
  void SetRedViewed(bool value);

  const std::vector<net::CSJiangHuActCellEntry>& ConfigList() const { return m_cfgList; }
  const std::vector<net::CSJiangHuActConsumeEntry>& ConsumeList() const { return m_consumeList; }
  const std::vector<net::CSJiangHuActBootyEntry>& AwardTreasureList() const { return m_awardTreasureList; }
  const net::CSBootyAwardList& AwardList() const { return m_awardList; }
  uint32_t RmbToScore() const { return m_rmbToScore; }
  uint32_t ScoreToCompass() const { return m_scoreToCompass; }
  uint32_t TreasureScore() const { return m_treasureScore; }
  uint32_t TreasureCompass() const { return m_treasureCompass; }
  uint32_t PurchasedCnt() const { return m_purchasedCnt; }
  bool IsAwardUpdate() const { return m_isAwardUpdate; }
  bool IsFindTreasure() const { return m_isFindTreasure; }
  void SetIsFindTreasure(bool value) { m_isFindTreasure = value; }

 private:
  std::vector<net::CSJiangHuActCellEntry> m_cfgList;
  std::vector<net::CSJiangHuActConsumeEntry> m_consumeList;
  std::vector<net::CSJiangHuActBootyEntry> m_awardTreasureList;
  net::CSBootyAwardList m_awardList;
  uint32_t m_rmbToScore = 0;
  uint32_t m_scoreToCompass = 0;
  uint32_t m_treasureScore = 0;
  uint32_t m_treasureCompass = 0;
  uint32_t m_purchasedCnt = 0;
  bool m_isAwardUpdate = false;
  bool m_isFindTreasure = false;
  bool m_redFirstViewed = false;
  bool m_redViewed = false;
};

}  // namespace LumoGame
