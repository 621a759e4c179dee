#pragma once

// The festival event's state as the server last pushed it, strand by strand: the theme and the sprite names made
// from it, the consumption and charge tiers with the amounts spent and charged and the tiers claimed, the
// consecutive daily charge, the gift tiers with their purchases and the word exchanges with those made. It answers
// the red points of the festival window and the home icon. A role's state is its own: logout clears it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/activities/holiday/HolidayActTypes.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameProto/net/ActivityChargeGift.h"
#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/EventFestival.h"

namespace LumoGame {

// One cumulative-consumption tier and its place in the push.
class HolidayLimitConsumeEntry {
 public:
  HolidayLimitConsumeEntry(const net::CSFestCumuConsumeActEntry& entry, int32_t sort)
      : m_cumuConsumeActEntry(entry), m_sort(sort) {}
  const net::CSFestCumuConsumeActEntry& Entry() const { return m_cumuConsumeActEntry; }
  int32_t Sort() const { return m_sort; }
  bool HaveDrawn() const;
  bool IsDone() const;
  // Undrawn tiers first, then done ones, then push order.
  static bool Before(const HolidayLimitConsumeEntry& a, const HolidayLimitConsumeEntry& b);

 private:
  net::CSFestCumuConsumeActEntry m_cumuConsumeActEntry;
  int32_t m_sort = 0;
};

// Cleared at logout by its net module, which the data center lists.
class HolidayActDataMgr : public Singleton<HolidayActDataMgr> {
 public:
  void OnRoleLogout() { *this = HolidayActDataMgr(); }
  static bool Open(HolidayActivity type);

  // ---- Updates, from the net manager's pushes ----
  void UpdateFestActCfg(const net::CSNotifyFestActCfg& cfg);
  void UpdateLimitChargeData(const net::CSGetFestCumuConsumeConfRes& res);
  void UpdateCumuConsumeData(const net::CSGetFestCumuConsumeDataRes& res);
  void UpdataCumuChargeActEntry(const net::CSGetFestCumuChargeConfRes& res);
  void UpdataCumuChargeActData(const net::CSGetFestCumuChargeDataRes& res);
  void UpdataLianXuChargeCfg(const net::CSNotifyFestLianXuChargeCfg& cfg);
  void UpdataLianXuChargeData(const net::CSNotifyFestLianXuChargeData& data);
  void UpdataLianXuChargeAwardData(const net::CSNfFestLianXuChargeAwardData& data);
  void UpdataLevelLimitGiftRes(const net::CSNotifyFestLevelLimitGiftCfg& cfg);
  void HandLevelLimitGiftData(const net::CSNotifyFestLevelLimitGiftData& data);
  void UpdataFestivalExchangeCfg(const net::CSNotifyFestivalJiziCfg& cfg);
  void UpdataFestivalExchangeData(const net::CSNotifyFestivalJiziData& data);

  // ---- The theme ----
  const std::optional<net::CSNotifyFestActCfg>& FestActCfg() const { return m_festActCfg; }
  const std::string& ImgBgStr() const { return m_imgBgStr; }
  const std::string& ImgLowBgStr() const { return m_imgLowBgStr; }
  const std::string& ImgBannerStr() const { return m_imgBannerStr; }
  const std::string& ImgBannerBottomStr() const { return m_imgBannerBottomStr; }
  const std::string& ImgTabNoSelectStr() const { return m_imgTabNoSelectStr; }
  const std::string& ImgTabSelectStr() const { return m_imgTabSelectStr; }
  const std::string& ImgCloseStr() const { return m_imgCloseStr; }
  const std::string& ItemBgStr() const { return m_itemBgStr; }

  // ---- Cumulative consumption ----
  std::vector<HolidayLimitConsumeEntry>& LimitChargeList() { return m_limitChargeList; }
  // The end of the consumption strand in whole server seconds.
  int32_t CurCostActiveTime() const { return m_curCostActiveTime; }
  int32_t GetCostNumByCurrencyType(uint8_t type) const;
  bool GetIsAwardByCostLevel(const net::CSFestCumuConsumeActEntry& entry) const;
  bool IsHavaDoneActive() const;

  // ---- Cumulative charge ----
  std::vector<net::CSFestCumuChargeActEntry>& CumuChargeActEntryList() { return m_cumuChargeActEntrys; }
  int32_t CurCumuMoneyNum() const { return m_curCumuMoneyNum; }
  bool GetGiftIsRwardByDangwei(int32_t money) const;
  bool CheckIsCanGetChargeEntry() const;

  // ---- Consecutive daily charge ----
  bool CheckDayHasCharge(const net::CSFestLianXuChargeCfgEntry& entry) const;
  bool CheckDayCanAward(const net::CSFestLianXuChargeCfgEntry& entry) const;
  int32_t CheckDaysByDiamond(int32_t diamond) const;
  bool CheckTotalHasAward(int32_t diamond, int32_t days) const;
  bool CheckCanGetTotalAward(int32_t diamond, int32_t days) const;
  bool CheckCanAwardByDiamond(int32_t diamond) const;
  bool CheckLianXuRedNode() const;

  // ---- Level-limited gifts ----
  std::vector<net::CSFestLevelLimitGiftCfgEntry>& LevelLimitGiftCfgs() { return m_LevelLimitGiftCfgs; }
  uint32_t GetBuyCntByDangwei(uint32_t dangWei) const;
  bool CheckLevelLimitRedPoint(const net::CSFestLevelLimitGiftCfgEntry& entry) const;
  bool IsNeedLevelLimitGiftRed() const;

  // ---- Word collecting ----
  std::vector<net::CSFestivalJiziCfgEntry>& FestivalExchangeCfgList() { return m_festivalExchangeCfg; }
  uint32_t GetGiftExchangeCountByDangwei(uint32_t dangWei) const;
  bool CheckCanGetFestivalExchange() const;
  uint32_t MaxItemAwardCnt() const { return m_maxItemAwardCnt; }
  void SetMaxItemAwardCnt(uint32_t count) { m_maxItemAwardCnt = count; }

 private:
  std::optional<net::CSNotifyFestActCfg> m_festActCfg;
  std::string m_imgBgStr;
  std::string m_imgLowBgStr;
  std::string m_imgBannerStr;
  std::string m_imgBannerBottomStr;
  std::string m_imgTabNoSelectStr;
  std::string m_imgTabSelectStr;
  std::string m_imgCloseStr;
  std::string m_itemBgStr;

  std::vector<HolidayLimitConsumeEntry> m_limitChargeList;
  int32_t m_curCostActiveTime = 0;
  std::map<uint8_t, int32_t> m_currencyCostDic;
  std::map<int32_t, net::CSFestCumuConsumeActAwardRecord> m_AwardRecordDic;

  std::vector<net::CSFestCumuChargeActEntry> m_cumuChargeActEntrys;
  std::vector<int32_t> m_getGiftInfos;
  int32_t m_curCumuMoneyNum = 0;

  // Diamond tier to its entries, in push order.
  std::map<int32_t, std::vector<net::CSFestLianXuChargeCfgEntry>> m_lianXuChargeCfgDIc;
  std::optional<net::CSNotifyFestLianXuChargeData> m_lianXuChargeActData;
  std::optional<net::CSNfFestLianXuChargeAwardData> m_lianXuChargeAwardData;

  std::vector<net::CSFestLevelLimitGiftCfgEntry> m_LevelLimitGiftCfgs;
  std::map<uint32_t, uint32_t> m_LevelLimitGiftDatas;

  std::vector<net::CSFestivalJiziCfgEntry> m_festivalExchangeCfg;
  std::map<uint32_t, uint32_t> m_festivalExchangeDataDic;
  uint32_t m_maxItemAwardCnt = 0;
};

}  // namespace LumoGame
