#pragma once

// The role's dice board as the server last pushed it: the board and the marker, the lap awards taken, the board
// currency, the shop's purchases and unlocked tiers, the tasks and the gift purchases. It answers the board
// window's questions and the red points of its four pages and of the home button.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/Common.h"
#include "GameProto/net/EventJiangHuBoard.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

enum class GreatAdventurePageEnum : int32_t {
  GreatAdventurePage = 0,
  GreatAdventureShopPage = 1,
  GreatAdventureTaskPage = 2,
  GreatAdventureGiftPackPage = 3,
  Max = 4,
};

// Asks every board window, tab and the home icon to look at their red points again.
void SendGreatAdventureRefreshRed();

class GreatAdventureDataMgr : public BaseLogicSys<GreatAdventureDataMgr> {
 public:
  static constexpr int32_t kActivityType = 99;
  static constexpr uint32_t kFuncType = 396;
  // The shop red point asks this many tiers for an untaken extra award.
  static constexpr uint32_t kShopRedTiers = 5;

  std::string SystemName() const override { return "GreatAdventureDataMgr"; }
  bool OnInit() override;
  void OnRoleLogout() override;

  // ---- state pushes ----
  void UpadateGreatAdventureData(const net::CSJiangHuChessboardData& board);
  void UpadateGreatAdventureShopData(const net::CSJiangHuExchangeShopData& data);
  void UpadateGreatAdventureTaskData(const net::CSJiangHuTaskData& data);
  void UpadateGreatAdventureGiftData(const net::CSJiangHuActivityGiftData& data);
  void UpadateGreatAdventureRoundAwardData(const net::CSNotifyEachAwardData& data);
  void UpdateCurrency(uint32_t count);
  void UpadateAwardData(const net::CSBootyAwardList& awards);
  // Opens the reward window with the roll's pending reward, when it holds an item.
  void ShowAward();

  // ---- board ----
  const std::optional<net::CSJiangHuChessboardData>& Board() const { return m_JiangHuChessboardData; }
  const net::CSJHEachBootyEntry* GetRecentlyGreatAdventurRoundAward() const;
  bool GetGreatAdventureIsGetRoundAwardByCompleteCnt(int32_t laps) const;
  // The cell entry of a cell number from 1; null without a board or past its cells.
  const net::CSChessboardGridEntry* GetGridEntryData(int32_t cellNumber) const;
  uint32_t GetCurrTotalRound() const { return m_JiangHuChessboardData ? m_JiangHuChessboardData->TotalRound : 0; }
  uint32_t GetCurrTotalStep() const { return m_JiangHuChessboardData ? m_JiangHuChessboardData->CurStep : 1; }
  uint32_t DiceHeld() const;
  bool LapAwardReady() const;

  // ---- shop ----
  uint32_t GetGreatAdventureShopItemBuyNum(uint32_t tier) const;
  bool GetGreatAdventrueShopItemIsUnlock(uint32_t tier) const;
  bool GetGreatAdventrueExtraShopItemIsUnlock(uint32_t tier) const;
  bool GetGreatAdventureShopItemIsGetExtraAwardByTier(uint32_t tier) const;
  int32_t GetGreatAdventureShopItemBuyCntByID(int32_t exchangeId) const;
  bool GetTierShopIsBuy(uint32_t tier) const;
  bool GreatAdventureGetUnlockShopRed(uint32_t tier) const;
  void GreatAdventureClearUnlockShopRed(uint32_t tier);
  bool GreatAdventureGetUnlockIsBuyShopRed(uint32_t tier) const;
  void GreatAdventureClearUnlockShopIsBuyRed(uint32_t tier);
  void SaveData();
  const std::vector<int32_t>& UnlockRedTiers() const { return *m_shopUnlockTierIsRed; }
  uint32_t LastUnlockTier() const { return lastUnlockTier; }

  // ---- tasks and gifts ----
  int32_t GetGreatAdventureGiftItemBuyCntByID(int32_t giftId) const;
  bool AdventrueTaskDataIsHave(uint32_t taskId) const;
  void RefreshGreatAdventrueTaskData();
  const lumo::OrderedMap<uint32_t, net::CSJiangHuTaskEntry>& DayTasks() const { return m_allDayTaskData; }
  const std::vector<net::CSJiangHuTaskEntry>& ActTasks() const { return m_allActTaskData; }
  const std::vector<net::CSJiangHuTaskEntry>& ShownActTasks() const { return m_showActTaskData; }

  bool CountRed(GreatAdventurePageEnum page) const;
  // The home button's red point: the first page whose red point is on.
  bool AnyRed() const;

  // The page's toggles: the skip toggle lasts until logout, the five-dice toggle for the process.
  bool isJumpAni = false;
  bool isFiveDice = false;
  uint32_t currencyChage = 0;
  const std::optional<net::CSBootyAwardList>& AwardData() const { return awardData; }

 private:
  void OnWindowDestroyed(std::string uiType);
  void AddUnlockRedTiers(uint32_t from, uint32_t to);
  bool BoardRed() const;
  bool ShopRed() const;
  bool TaskRed() const;
  bool GiftRed() const;

  std::optional<net::CSJiangHuChessboardData> m_JiangHuChessboardData;
  std::optional<net::CSBootyAwardList> awardData;
  lumo::OrderedMap<int32_t, net::CSJHExchangeShopCommodityEntry> m_shopItemData;
  lumo::OrderedMap<int32_t, net::CSJHExchangeShopFloosEntry> m_shopUnlockTierData;
  // Until the first shop push a list of its own; from then on the device's saved list itself.
  std::vector<int32_t> m_unsavedRed;
  std::vector<int32_t>* m_shopUnlockTierIsRed = &m_unsavedRed;
  std::vector<uint32_t> isShowBuyRed;
  uint32_t lastUnlockTier = 0;
  lumo::OrderedMap<uint32_t, net::CSJiangHuTaskEntry> m_allDayTaskData;
  std::vector<net::CSJiangHuTaskEntry> m_allActTaskData;
  std::vector<net::CSJiangHuTaskEntry> m_showActTaskData;
  lumo::OrderedMap<int32_t, net::CSJHActivityGiftEntry> m_actGiftData;
  lumo::OrderedMap<uint32_t, net::CSEachAwardEntry> m_allRoundData;
};

}  // namespace LumoGame
