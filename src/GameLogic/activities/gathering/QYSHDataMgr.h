#pragma once

// The gathering of heroes: everything the server pushes of the event (the shared picture's stages and progress,
// the personal milestones, the scratch cards with their recharge tiers and count boxes, the gift shop, the
// sign-in calendar and the parameters), the role's progress in each, the cards drawn for the ticket slots, and
// the rules and red points the windows and the home button ask for. All of it goes at logout.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/EventGatheringOfHeroes.h"
#include "Support/OrderedMap.h"

namespace LumoGame {

class QYSHDataMgr : public DataCenterModule<QYSHDataMgr> {
 public:
  // The slot value of a scratch of all shown tickets at once.
  static constexpr uint32_t kAllSlots = 3;
  static constexpr int32_t kActivityType = 103;
  // A reward list holds at most this many items.
  static constexpr size_t kMostAwardItems = 64;
  // A card's type: a winning card shows its prize three times, a pair card a pair, a mixed card three apart.
  static constexpr int32_t kWinningCard = 1;
  static constexpr int32_t kPairCard = 2;
  static constexpr int32_t kMixedCard = 3;

  void OnRoleLogout() override;

  void UpdateQYSHAllSvrRepairStageCfg(const net::CSSendGlobalRepairProgressCfg& cfg);
  void UpdateQYSHPerairProCfg(const net::CSSendSelfRepairProgressCfg& cfg);
  void UpdateGlobalDrawOfHeroseProgress(const net::CSSendGlobalDrawOfHeroesPrg& progress);
  void UpdateQYSHPerairProData(const net::CSSendDrawOfHeroesData& data);
  void UpdateQYSHScratchTicketCfg(const net::CSSendScratchTicketCfg& cfg);
  void UpdateQYSHScratchTicketChargeCfg(const net::CSSendScratchTicketChargeCfg& cfg);
  void UpdateQYSHScratchTicketCntCfg(const net::CSSendScratchTicketCntCfg& cfg);
  void UpdateQYSHScratchTicketData(const net::CSSendScratchTicketData& data);
  void UpdateQYSHGiftCfg(const net::CSSendGatheringOfHeroesGiftCfg& cfg);
  void UpdateQYSHGiftData(const net::CSSendGatheringOfHeroesGiftData& data);
  void UpdateQYSHSignCfg(const net::CSSendGatheringOfHeroesSignCfg& cfg);
  void UpdateQYSHSignData(const net::CSSendGatheringOfHeroesSignData& data);
  void UpdateQYSHParamCfg(const net::CSSendGatheringOfHeroesParamCfg& cfg);
  void UpdateQYSHScratchTicketAwardData(const net::CSUseScratchCardRes& res);

  // Open while the activity's entry lasts: its open time has come and its end, in whole seconds, has not.
  bool IsQYSHOpen();
  int64_t ActOpenTime() const { return m_actOpenTime; }
  int64_t ActEndTime() const { return m_actEndTime; }
  bool IsTenCommit() const { return m_isTenCommit; }
  void SetIsTenCommit(bool on) { m_isTenCommit = on; }
  uint32_t MineCommitCnt() const { return m_mineCommitCnt; }

  bool CheckPictureRedPoint() const;
  bool CheckCanFixRedPoint() const;
  bool CheckCanGetContributeRewardRedPoint() const;
  bool CheckCanGetGlobalAward() const;
  bool CheckGuaGuaLeRedPoint() const;
  bool CheckGuaGuaLeCumulativeRechargeRedPoint() const;
  bool CheckGuaGuaLeContAwardRedPoint() const;
  bool CheckGiftRedPoint() const;
  bool CheckSignRedPoint() const;
  bool AnyRedPoint() const;

  bool IsCanGetGlobalAward(int32_t stage) const;
  bool IsAllSvrBoxCanHaveDrawn(int32_t stage) const;
  bool SelfRepairCfgEntryIsGet(int32_t stage) const;
  const net::CSRepairStageCfgEntry* GetAllSvrQYSHPicStageCfgByRepairStage(int32_t stage) const;
  const net::CSSelfRepairCfgEntry* GetSelfRepairStageCfgByRepairStage(int32_t stage) const;
  const net::CSRepairStageCfgEntry* GetCurAllSvrRepairStageCfg() const;
  const net::CSRepairStageCfgEntry* GetAllSvrMaxRepairCfg() const;
  const net::CSDrawOfHeroesStageAwardEntry* GetIsNotGetRewardEntry() const;
  const net::CSGatheringOfHeroesParamCfg* GetTenLianCommitCondition() const;
  const net::CSGatheringOfHeroesParamCfg* GetParamByID(int32_t funcId) const;
  // A parameter's value as an integer, by truncation; 0 without the parameter.
  int32_t ParamInt(int32_t funcId) const;
  // The fragment item: the parameter at position 4.
  uint32_t FragmentItemId() const;
  uint32_t TicketItemId() const { return static_cast<uint32_t>(ParamInt(kTicketParam)); }
  // The role's bag count of an item; 0 without a role.
  static uint32_t HeldCount(uint32_t itemId);

  bool CheckCurrScratchTicketIsStart(uint32_t slot) const { return m_currAward.Contains(slot); }
  uint32_t GetScratchTicketShowAwardID(uint32_t slot) const;
  const net::CSBootyAwardList* GetScratchTicketShowAwardList(uint32_t slot) const;
  net::CSBootyAwardList GetScratchTicketShowAwardList() const;
  void ClearScratchTicketShowAward(uint32_t slot) { m_currAward.Erase(slot); }
  void ClearAllScratchTicketShowAward() { m_currAward.Clear(); }
  const lumo::OrderedMap<uint32_t, net::CSScratchCardEntry>& CurrAward() const { return m_currAward; }
  // The three symbols on a card's face, or nothing for a card not configured.
  std::optional<std::vector<net::CSBootyAwardItem>> GetShowAward(int32_t cardId) const;
  const std::vector<net::CSBootyAwardItem>& SymbolPool() const { return m_awards; }

  bool ScratchCardUseAwardEntryIsGet(int32_t count) const;
  bool ScratchTicketChargeAwardEntryIsGet(uint32_t money) const;
  std::vector<net::CSScratchTicketChargeCfgEntry> GetCurrDayScratchTicketChargeCfg() const;
  const net::CSJHActivityGiftCfg* GetQYSHGiftCfgByID(int32_t giftId) const;
  uint32_t GetQYSHGiftItemBuyCntByID(int32_t giftId) const;
  bool CheckHasGetReward(int32_t day) const;
  bool CheckIsGetReward(int32_t day) const { return int64_t{m_curDay} >= day; }

  const net::CSSendGlobalRepairProgressCfg& AllSvrRepairProgressCfg() const { return m_allSvrRepairProgressCfg; }
  const net::CSSendSelfRepairProgressCfg& SelfRepairProgressCfg() const { return m_selfRepairProgressCfg; }
  const std::optional<net::CSSendGlobalDrawOfHeroesPrg>& GlobalProgress() const { return m_globalDrawOfHeroesProgress; }
  const net::CSSendScratchTicketCfg& ScratchTicketCfg() const { return m_scratchTicketCfg; }
  const lumo::OrderedMap<int32_t, net::CSScratchCardCfgEntry>& ScratchCardsById() const {
    return m_scratchTicketChargeCfgByID;
  }
  const lumo::OrderedMap<int32_t, net::CSScratchTicketCntCfgEntry>& ScratchTicketCntCfg() const {
    return m_scratchTicketCntCfg;
  }
  uint32_t UsedScratchCardCnt() const { return m_usedScratchCardCnt; }
  uint32_t TotalChageMoney() const { return m_totalChageMoney; }
  uint32_t CurDay() const { return m_curDay; }
  const net::CSSendGatheringOfHeroesGiftCfg& GiftCfg() const { return m_giftCfg; }
  const std::optional<net::CSSendGatheringOfHeroesSignCfg>& SignCfg() const { return m_signCfg; }
  uint32_t CurrUseIndex() const { return currUseIndex; }
  void SetCurrUseIndex(uint32_t slot) { currUseIndex = slot; }
  std::vector<uint32_t>& CurrUseIndexs() { return currUseIndexs; }

 private:
  static constexpr int32_t kTicketParam = 4;

  int64_t m_actOpenTime = -1;
  int64_t m_actEndTime = -1;
  bool m_isTenCommit = false;
  uint32_t m_mineCommitCnt = 0;
  std::optional<net::CSSendGlobalDrawOfHeroesPrg> m_globalDrawOfHeroesProgress;
  net::CSSendGlobalRepairProgressCfg m_allSvrRepairProgressCfg;
  net::CSSendSelfRepairProgressCfg m_selfRepairProgressCfg;
  std::optional<std::vector<net::CSDrawOfHeroesStageAwardEntry>> m_selfAwardDataList;
  std::optional<std::vector<net::CSDrawOfHeroesStageAwardEntry>> m_globalAwardDataList;
  net::CSSendScratchTicketCfg m_scratchTicketCfg;
  lumo::OrderedMap<int32_t, net::CSScratchCardCfgEntry> m_scratchTicketChargeCfgByID;
  std::vector<net::CSBootyAwardItem> m_awards;
  net::CSSendScratchTicketChargeCfg m_scratchTicketChargeCfg;
  lumo::OrderedMap<int32_t, net::CSScratchTicketCntCfgEntry> m_scratchTicketCntCfg;
  uint32_t m_usedScratchCardCnt = 0;
  uint32_t m_totalChageMoney = 0;
  uint32_t m_curDay = 0;
  std::map<uint32_t, net::CSScratchTicketChargeAwardEntry> m_scratchTicketChargeAwardEntryByID;
  std::map<int32_t, net::CSScratchCardUseAwardEntry> m_scratchCardUseAwardEntryByID;
  lumo::OrderedMap<uint32_t, net::CSScratchCardEntry> m_currAward;
  uint32_t currUseIndex = kAllSlots;
  std::vector<uint32_t> currUseIndexs;
  net::CSSendGatheringOfHeroesGiftCfg m_giftCfg;
  std::map<int32_t, net::CSGatheringOfHeroesGiftEntry> m_actGiftData;
  std::optional<net::CSSendGatheringOfHeroesSignCfg> m_signCfg;
  std::optional<std::vector<net::CSGatheringOfHeroesSignEntry>> m_signList;
  net::CSSendGatheringOfHeroesParamCfg m_paramCfg;
  std::map<int32_t, net::CSGatheringOfHeroesParamCfg> m_paramCfgByID;
};

inline QYSHDataMgr& QYSHData() { return QYSHDataMgr::Instance(); }

}  // namespace LumoGame
