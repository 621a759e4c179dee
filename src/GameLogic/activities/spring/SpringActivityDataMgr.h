#pragma once

// The spring festival's state as the server last sent it: the wish pool and the player's wishes, the cumulative
// login gifts, the limited gifts and their shop goods, the week card's days and goods, and the word exchanges.
// It answers the red points of the festival window and its home icon. A role's state is its own: logout clears
// all of it.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "GameLogic/commerce/shop/GiftBagData.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/EventXinChun.h"
#include "GameProto/net/EventXinChunWish.h"

namespace LumoGame {

// The festival window's tabs, by their fixed ids.
enum class SpringActivityPageType : int32_t {
  SpringActivityWish = 0,
  SpringActivityGift = 1,
  SpringActivitySign = 2,
  SpringActivityCollect = 3,
};

// The festival's activity types in the open-activity list.
enum class SpringActivity : int32_t { Collect = 41, LimitGift = 42, WeekCard = 43, Wish = 45 };

// Sign states of a week-card day.
enum class SpringSignState : uint32_t { Signed = 1, Can = 2, Cannot = 3 };

class SpringActivityDataMgr : public BaseLogicSys<SpringActivityDataMgr> {
 public:
  void OnRoleLogout() override { *this = SpringActivityDataMgr(); }
  static bool IsOpen(SpringActivity activity);
  static bool IsOpenAndDelay(SpringActivity activity);

  // ---- Updates from the protocol; each raises SpringActivityDataChange ----
  void UpdtaFestivalWishCfg(const net::CSXinChunWishAwardCfg& cfg);
  void UpdtaFestivalWishData(const net::CSXinChunWishAwardData& data);
  void UpdtaFestivalWishGiftCfg(const net::CSXinChunWishCumuGiftCfgRes& res);
  void HandChaoZhiGifts(const net::CSNotifyXinChunLimitGiftCfg& cfg);
  void UpdtaFestivalSignActCfg(const net::CSNotifyXinChunWeekCardCfg& cfg);
  void UpdtaFestivalSignActData(const net::CSNotifyXinChunWeekCardData& data);
  void UpdataFestivalExchangeCfg(const net::CSNotifyXinChunJiziCfg& cfg);
  void UpdateFestivalExchangeData(const net::CSNotifyXinChunJiziData& data);

  // ---- Updates from the shop's goods list; the shop raises its own event ----
  void UpdateSuperGiftShopData(const net::CSGoodsInfoEntry& entry);
  void UpdateSignActShopData(const net::CSGoodsInfoEntry& entry);

  // ---- Wishes ----
  const net::CSXinChunWishAwardCfg& GetWishCfg() const { return m_festivalWishCfgs; }
  const net::CSXinChunWishAwardData& GetWishData() const { return m_festivalWishData; }
  const net::CSXinChunWishAwardDataEntry* GetWishAwardDataEntry(int32_t day) const;
  size_t GetWishGiftCfgCount() const { return m_festivalWishGiftCfgs.size(); }
  int32_t GetLastBuyCumuDay() const { return m_festivalWishData.LastBuyCumuDay; }
  // The cumulative gift on offer: the first before any is bought, then the one after the last bought, staying on
  // the last gift; 0 when the last bought is not a configured day.
  int32_t GetCurCumuDay() const;
  const net::CSCumuGiftEntryCfg* GetCurWishGiftCfg(int32_t day) const;
  bool CheckHasBuyCumuDay(int32_t day) const;
  bool CheckNeedReceive() const { return m_festivalWishData.IsReveive == 1; }

  // ---- Limited gifts ----
  // The listed gifts whose goods the shop has sent, by sort value.
  std::vector<GiftBagData> GetChaozhiGiftData() const;
  const GiftBagData* GetChaoZhiGiftBagDatas(uint32_t goodsId) const;

  // ---- Week card ----
  const std::vector<net::CSXinChunWeekCardCfgEntry>& FestivalSignActCfgList() const { return m_festivalSignActCfgs; }
  const net::CSNotifyXinChunWeekCardData* GetGetXinChunWeekCardData() const;
  const net::CSXinChunWeekCardCfgEntry* GetXinChunWeekCardCfgEntry(uint32_t day) const;
  // 3 (cannot sign) for a day not held.
  uint32_t GetFestivalSignStateByDay(uint32_t day) const;
  bool IsNeedFestivalSignRed() const;
  uint32_t GetSignActGoodId() const { return m_signActGoodId; }
  const GiftBagData* GetSignActShopData(uint32_t goodsId) const;
  const GiftBagData* GeCurtSignActShopData() const { return GetSignActShopData(m_signActGoodId); }
  bool CheckHasBuySignCard() const;

  // ---- Word exchange ----
  std::vector<net::CSXinChunJiziCfgEntry>& FestivalExchangeCfgList() { return m_festivalExchangeCfg; }
  uint32_t GetGiftExchangeCountByDangwei(uint32_t dangWei) const;
  bool CheckCanGetFestivalExchange() const;

 private:
  static void Changed();

  net::CSXinChunWishAwardCfg m_festivalWishCfgs;
  net::CSXinChunWishAwardData m_festivalWishData;
  std::vector<net::CSCumuGiftEntryCfg> m_festivalWishGiftCfgs;
  std::vector<net::CSXinChunLimitGiftCfgEntry> m_curGiftList;
  std::map<uint32_t, GiftBagData> m_listChaoZhiGoodsDatas;
  std::vector<net::CSXinChunWeekCardCfgEntry> m_festivalSignActCfgs;
  std::optional<net::CSNotifyXinChunWeekCardData> m_festivalSignData;
  std::map<uint32_t, uint32_t> m_festivalSignDataDic;
  std::map<uint32_t, GiftBagData> m_lisSignActGoodsDatas;
  uint32_t m_signActGoodId = 0;
  std::vector<net::CSXinChunJiziCfgEntry> m_festivalExchangeCfg;
  std::map<uint32_t, uint32_t> m_festivalExchangeDataDic;
};

}  // namespace LumoGame
