#pragma once

// The super month card: up to three paid cards, each with purchase rewards granted at once and a daily reward
// claimed once a game day while it lasts; an optional slot offers several rewards, one of which the player picks
// before buying. Everything comes by push; this class answers the entrance, red-point, readiness and claim
// questions, and its net manager sends the claim, the pick and the first click.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/ActivitySuperMonthCard.h"

namespace LumoGame {

class SuperMonthCardDataMgr : public BaseLogicSys<SuperMonthCardDataMgr> {
 public:
  static constexpr uint32_t kBuyBooty = 1;
  static constexpr uint32_t kDailyBooty = 2;
  // The game day turns at 16:00 UTC.
  static constexpr uint32_t kDayOffset = 57600;

  std::string SystemName() const override { return "SuperMonthCardDataMgr"; }
  // The next role starts with nothing: no slots and no pending goods query, and no configuration or cards, so that
  // the entrance stays closed until its pushes come.
  void OnRoleLogout() override;

  void UpdateSuperCardCfg(const net::CSNotifySuperMonthCardCfg& resData);
  void UpdateSuperCardData(const net::CSNotifySuperMonthCardData& resData);
  void OnNotifyYinYeziMoney(const net::CSSuperMonthCardScoreNotify& svrData);

  const std::optional<net::CSNotifySuperMonthCardCfg>& SuperMonthCardCfg() const { return m_cfg; }
  uint32_t GetCurYinYeziMoney() const { return m_svrYinYeziMoney; }
  const net::CSSuperMonthCardDataEntry* GetCardData(uint32_t cardType) const;
  bool CheckIsCardBuy(uint32_t cardType) const;
  bool CheckIsDailyCardGet(uint32_t cardType) const;
  // Whether the daily reward is claimed for today: on this game day, or on a later one that the server's clock has
  // since been set back from.
  static bool ClaimedToday(uint32_t recvTimestamp);
  // Whether a card's daily reward may be claimed now, as the server judges it: bought, on a later game day than the
  // last claim and not before the purchase's.
  static bool DailyClaimable(const net::CSSuperMonthCardDataEntry& card);
  std::optional<std::vector<net::CSSuperMonthCardBootyCfg>> GetSuperMonthCardBootyCfgById(uint32_t cardId,
                                                                                          uint32_t bootyType) const;
  const net::CSSuperMonthCardBootyEntry* GetSuperMonthCardBootyEntryById(uint32_t cardType, uint32_t bootyType,
                                                                         uint32_t field) const;
  const net::CSBootyAwardList* GetSuperMonthCardBootyAwardList(uint32_t cardType, uint32_t bootyType, uint32_t field,
                                                               uint32_t bootyId) const;
  bool CheckCardIsSelectbyType(uint32_t cardType) const;
  bool CheckRedPoint() const;
  bool CheckEntranceOpen() const;
  void CheckRedPointRefreshCondition();
  void UpdateRedPointCondition();
  void GoodQueryFinish();
  bool IsClick() const { return m_isClick; }

  bool IsQueryGoodsFinish = false;
  bool IsStartQueryGood = false;

 private:
  std::optional<net::CSNotifySuperMonthCardCfg> m_cfg = net::CSNotifySuperMonthCardCfg{};
  std::optional<net::CSNotifySuperMonthCardData> m_data = net::CSNotifySuperMonthCardData{};
  std::map<uint32_t, std::vector<net::CSSuperMonthCardBootyCfg>> m_superMonthCardBootyCfgDic;
  uint32_t m_svrYinYeziMoney = 0;
  bool m_isClick = false;
};

class SuperMonthCardNetMgr : public DataCenterModule<SuperMonthCardNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void RequestAwardSuperMonthCard(int32_t monthCardType);
  void RequestClickSuperMonthCard();
  void RequestSuperMonthCardChooseBooty(uint32_t cardType, uint32_t bootyType, uint32_t field, uint32_t bootyId);

 private:
  void NotifySuperMonthCardCfg(const net::CSNotifySuperMonthCardCfg& push);
  void NotifySuperMonthCardData(const net::CSNotifySuperMonthCardData& push);
  void NotifyYinYeziMoney(const net::CSSuperMonthCardScoreNotify& push);
};

}  // namespace LumoGame
