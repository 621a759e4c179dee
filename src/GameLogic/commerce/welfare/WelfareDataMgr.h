/*
 * Keeps one role's welfare state in a single manager and answers questions about it. Data enters
 * through the update and hand methods, which copy a server message into members, and leaves
 * through getters and checks that work out their answer on each call. Configuration and progress
 * mostly arrive in separate messages, so a check that needs both treats a missing part as empty or
 * as "no". References and pointers handed out refer to the stored members, so a later push or a
 * logout can change or invalidate what they show.
 */
#pragma once

// The state of every welfare activity as the game server pushes it: sign-in, limit-time consumption, first,
// second, cumulative, continuous and successive-day charge, level-limit and daily super-value gifts, festival
// sign-in and exchange, the island gift, the merge-server bag, target gifts, the funds, the lucky week card and the
// minor activities. Nothing comes from tables; each push replaces its part and raises an IWelfareUI event, and the
// hub, its pages and the home icons read the checks below. A logout resets everything to the constructed state.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameLogic/commerce/welfare/AstrologyActData.h"
#include "GameLogic/commerce/welfare/diy/DiyGiftData.h"
#include "GameLogic/commerce/welfare/fullrice/FullRiceActData.h"
#include "GameLogic/framework/core/ILogicSys.h"
#include "GameProto/net/ActivityChargeGift.h"
#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityFund.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/ActivityLuckyBag.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/net/EventCommunity.h"
#include "GameProto/net/EventDailySign.h"
#include "GameProto/net/EventFestival.h"
#include "GameProto/net/EventIslandGift.h"
#include "GameProto/net/Shop.h"
#include "GameProto/net/Task.h"

namespace LumoGame {

// A forward declaration is enough for the return type of GetChaozhiGiftData below; code that calls
// it needs the full definition.
struct GiftBagData;

// The activity types of the welfare activities, as the open-activity list names them.
enum class WelfareActivity : int32_t {
  // Open casts these values to int32_t and hands them to ActivityDataMgr unchanged, so they must
  // agree with the ids in the open-activity list. Renumbering one would ask about another
  // activity.
  ConsumeGift = 2,
  SignAct = 3,
  FirstCharge = 5,
  LevelLimitGift = 7,
  FestivalSign = 8,
  FestivalExchange = 9,
  ChargeGift = 10,
  IslandGift = 15,
  ChaoZhiLiBao = 18,
  MergeServer = 19,
  SecondCharge = 25,
  // Works as a switch rather than an offer: IsShieldCharge reads it together with an SDK setting.
  ShieldCharge = 28,
  CustomBag = 30,
  PersonDiamondDiy = 39,
  NewLianXuCharge = 53,
  JoinGroup = 57,
  DailySuperValueGift = 58,
  SuperValueFund = 59,
  GrowFund = 60,
  SpecialSale = 68,
  RiceFull = 77,
  TimeLimitBooty = 102,
};

// One limit-time consumption tier and its place in the configuration.
class LimitChargeEntry {
 public:
  // Copies the entry, so the response it came from may go away afterwards. The sort value is the
  // entry's index in that response.
  void Update(const net::CSCumuConsumeActEntry* entry, int32_t sort);
  // The method has the same name as the message type, so inside this class the type has to be
  // written with its net:: prefix. The optional is empty until Update has received an entry.
  const std::optional<net::CSCumuConsumeActEntry>& CSCumuConsumeActEntry() const { return m_cumuConsumeActEntry; }
  int32_t Sort() const { return m_sort; }
  // Asks the manager on each call instead of storing a result, so a new spending push takes effect
  // without touching the entries. An entry never filled is not done.
  bool IsDone() const;
  // Also looked up live, in the manager's award records; an entry never filled counts as not
  // drawn.
  bool HaveDrawn() const;
  // Drawn tiers after the others, then done tiers first, then configuration order.
  static bool Before(const LimitChargeEntry& a, const LimitChargeEntry& b);

 private:
  std::optional<net::CSCumuConsumeActEntry> m_cumuConsumeActEntry;
  int32_t m_sort = 0;
};

// A single instance shared through Instance(). Logout assigns a newly constructed manager over it,
// so the initial value of each member is also its value for the next role. A new member needs an
// initial value that means "nothing received yet".
class WelfareDataMgr : public BaseLogicSys<WelfareDataMgr> {
 public:
  // Logout builds a temporary manager with this constructor and assigns it over the live one.
  WelfareDataMgr() = default;
  std::string SystemName() const override { return "WelfareDataMgr"; }
  // A role's welfare state is its own: the next role starts from the constructed state.
  void OnRoleLogout() override;
  // The login requests: the cumulative charge's configuration and state while activity 10 is open.
  void OnLoginData();

  static bool Open(WelfareActivity type);

  // ---- Sign-in ----
  void UpdateSignInData(const net::CSGetDailySignActDataRes& res);
  int32_t CurSignDayNum() const { return m_curSignDayNum; }
  // Changes the displayed day locally without an event. IsSignInEnd is not affected, as it reads
  // the day in the stored response, and the next sign-in push overwrites the value.
  void SetCurSignDayNum(int32_t day) { m_curSignDayNum = day; }
  // With isdaily true just the daily entries count; with false a claimable total sign-in reward is
  // enough too. After the end of sign-in it is false for both.
  bool IsCanSignIn(bool isdaily) const;
  bool IsSignInEnd() const;
  // The reference stays bound to the member, but its elements are replaced by the next sign-in
  // push.
  const std::vector<net::CSSignActAwardDataEntry>& DaySignInData() const { return m_DaySignInData; }
  const std::vector<net::CSSignActAwardDataEntry>& TotalSignInData() const { return m_TotalSignInData; }

  // ---- Limit-time consumption ----
  void UpdateLimitChargeData(const net::CSGetCumuConsumeConfRes& res);
  // Brings spending and claims, while the tiers come with UpdateLimitChargeData. The two may
  // arrive in either order, since the tiers look their progress up when asked.
  void UpdateCumuConsumeData(const net::CSGetCumuConsumeDataRes& res);
  // Not const, so that a caller can reorder the tiers in place, for instance with
  // LimitChargeEntry::Before. The next configuration push rebuilds the list in its own order.
  std::vector<LimitChargeEntry>& LimitChargeList() { return m_limitChargeList; }
  int32_t CurCostActiveTime() const { return m_curCostActiveTime; }
  // A currency without a record counts as 0 spent.
  int32_t GetCostNumByCurrencyType(uint32_t currencyType) const;
  bool GetIsAwardByCostLevel(const net::CSCumuConsumeActEntry& entry) const;
  bool IsHavaDoneActive() const;

  // ---- First charge ----
  void UpdataFirstChargeCfg(const net::CSNotifyFirstChargeActCfg* cfg);
  void UpdataFirstChargeData(const net::CSNotifyFirstChargeActData& data);
  // A plain public flag that lives in memory; logout puts it back to false.
  bool ForceHideFirstTime = false;
  // Static because the flag lives in the client save data, not in this object, so the reset at
  // logout does not touch it.
  static bool IsNeedShowFirstCharge();
  static void SetIsNeedShowFirstCharge(bool value);
  const std::optional<net::CSNotifyFirstChargeActCfg>& FirstChargeActCfg() const { return m_firstChargeActCfg; }
  const std::vector<net::CSBootyAwardItem>& FirstChargeAwardItems() const { return m_firstChargeAwardItems; }
  // Before the first data push this is false, so "not drawn" may also mean "not known yet". A
  // nonzero AwardTime is what marks the claim.
  bool HaveDrawFirCharge() const { return m_FirstChargeActData && m_FirstChargeActData->AwardTime != 0; }
  bool CheckIsHaveCharge() const { return m_FirstChargeActData && m_FirstChargeActData->LastChargeTime != 0; }

  // ---- Level-limit gift ----
  void UpdataLevelLimitGiftRes(const net::CSNotifyLevelLimitGiftCfg& cfg);
  void HandLevelLimitGiftData(const net::CSNotifyLevelLimitGiftData& data);
  std::vector<net::CSLevelLimitGiftCfgEntry>& LevelLimitGiftCfgs() { return m_LevelLimitGiftCfgs; }
  // A tier missing from the purchase data counts as bought 0 times.
  uint32_t GetBuyCntByDangwei(uint32_t dangWei) const;
  bool IsNeedLevelLimitGiftRed() const;

  // ---- Daily super-value gift ----
  void UpdateDailySuperValueGiftCfg(const net::CSNotifyDailySuperValueGiftCfg& cfg);
  void UpdateDailySuperValueGiftData(const net::CSNotifyDailySuperValueGiftData& data);
  // Holds default values until the first configuration push; HasDailySuperValueGiftCfg tells the
  // two cases apart.
  const net::CSNotifyDailySuperValueGiftCfg& DailySuperValueGiftCfg() const { return m_dailySuperValueGiftCfg; }
  const net::CSNotifyDailySuperValueGiftData& DailySuperValueGiftData() const { return m_dailySuperValueGiftData; }
  bool HasDailySuperValueGiftCfg() const { return m_hasDailySuperValueGiftCfg; }
  bool CheckDailySuperValueGiftRed() const;

  // ---- Cumulative charge ----
  void UpdataCumuChargeActEntry(const net::CSGetCumuChargeConfRes& res);
  void UpdataCumuChargeActData(const net::CSGetCumuChargeDataRes& res);
  std::vector<net::CSCumuChargeActEntry>& CumuChargeActEntryList() { return m_cumuChargeActEntrys; }
  int32_t CurCumuMoneyNum() const { return m_curCumuMoneyNum; }
  // The argument is the tier's threshold amount, not its position in the list.
  bool GetGiftIsRwardByDangwei(int32_t amount) const;
  // False while the activity is closed, even if a reached tier is still unclaimed.
  bool CheckIsCanGetChargeEntry() const;

  // ---- Second charge ----
  void UpdateSecondChargeCfg(const net::CSNotifySecondChargeActCfg& cfg);
  void UpdateSecondChargeData(const net::CSNotifySecondChargeActData& data);
  const std::optional<net::CSNotifySecondChargeActCfg>& SecondChargeActCfg() const { return m_secondChargeActCfg; }
  const std::vector<net::CSBootyAwardItem>& SecondChargeAwardItems() const { return m_secondChargeAwardItems; }
  uint32_t SecondChargeRequiredRmb() const { return m_secondChargeRequiredRmb; }
  void SetSecondChargeRequiredRmb(uint32_t value) { m_secondChargeRequiredRmb = value; }
  // Claimed means a nonzero AwardTime; without data it reads as not claimed.
  bool HaveDrawSecondCharge() const { return m_secondChargeActData && m_secondChargeActData->AwardTime != 0; }
  uint32_t SecondChargeCurRmb() const { return m_secondChargeActData ? m_secondChargeActData->ChargeRmb : 0; }
  // Compares amounts alone: with 30 required, 29 fails and 30 passes. It stays true after the
  // claim, so HaveDrawSecondCharge is needed to tell whether the reward is still there.
  bool CheckSecondChargeCanTake() const { return SecondChargeCurRmb() >= m_secondChargeRequiredRmb; }

  // ---- Special sale ----
  void UpdateSpecialSaleData(const net::CSNotifyResSpecialSaleData& data);
  const net::CSNotifyResSpecialSaleData& GetSpecialSaleData() const { return m_notifySpecialSaleActData; }
  // Null when the open-activity list has no entry for the special sale, so the result has to be
  // tested before use.
  static const net::CSActivityOpenEntry* GetSpecialSaleOpenEntry();
  // Needs the function unlocked, an activity entry whose end time is still ahead, and a sale not
  // yet bought.
  bool CheckSpecialSaleGiftOpen() const;

  // The SDK setting "isShieldCharge" is "1" and activity 28 is open: every way to charge is hidden.
  static bool IsShieldCharge();

  // ---- Diamond-tier continuous charge ----
  void UpdataLianXuChargeCfg(const net::CSNotifyLianXuChargeActCfg& cfg);
  void UpdataLianXuChargeData(const net::CSNotifyLianXuChargeActData& data);
  // Arrives apart from the charge records. Until it does, CheckDayCanAward is false even for a day
  // whose target was met.
  void UpdataLianXuChargeAwardData(const net::CSNotifyLianXuChargeAwardData& data);
  // Tiers in the order the configuration first named them.
  const std::vector<std::pair<int32_t, std::vector<net::CSLianXuChargeActCfgEntry>>>& GetLianXuChargeCfgDic() const {
    return m_lianXuChargeCfgDIc;
  }
  // Null for a tier the configuration does not name. The pointer is good until the next
  // configuration push.
  const std::vector<net::CSLianXuChargeActCfgEntry>* GetLianXuChargeListByDiamond(int32_t diamond) const;
  int32_t LianxuChargeOpenTime() const { return m_lianxuChargeOpenTime; }
  int32_t LianxuChargeEndTime() const { return m_lianxuChargeEndTime; }
  bool CheckDayHasCharge(const net::CSLianXuChargeActCfgEntry& entry) const;
  bool CheckDayCanAward(const net::CSLianXuChargeActCfgEntry& entry) const;
  bool CheckDailyHasAward(const net::CSLianXuChargeActCfgEntry& entry) const;
  int32_t CheckDayHasChargeValue(const net::CSLianXuChargeActCfgEntry& entry) const;
  bool CheckDayIsOpen(const net::CSLianXuChargeActCfgEntry& entry) const;
  bool CheckDayIsDied(const net::CSLianXuChargeActCfgEntry& entry) const;
  int32_t CheckDaysByDiamond(int32_t diamond) const;
  bool CheckTotalHasAward(int32_t diamond, int32_t targetDays) const;
  // Needs charge data, enough days at or above the tier, and no claim for this pair of tier and
  // day count.
  bool CheckCanGetTotalAward(int32_t diamond, int32_t targetDays) const;
  bool CheckCanAwardByDiamond(int32_t diamond) const;
  // Looks at the tiers and records alone and does not ask whether the activity is open.
  bool CheckLianXuRedNode() const;

  // ---- Successive-day charge ----
  void UpdataNewLianXuChargeCfg(const net::CSNotifyNewLianXuChargeActCfg& cfg);
  void UpdataNewLianXuChargeData(const net::CSNotifyNewLianXuChargeActData& data);
  // Hands out the stored list for changes in place; the next configuration push replaces it.
  std::vector<net::CSNewLianXuChargeActCfgEntry>& NewLianXuChargeCfList() { return m_newLianXuChargeCfList; }
  uint32_t CurRoundDayChargeTarget() const { return m_curRoundDayChargeTarget; }
  uint32_t NewLianXuChargeNextRoundTime() const;
  // 0 before the first data push, so no day from 1 upwards counts as completed.
  int32_t NewLianXuChargedDays() const;
  int32_t CurDay() const;
  bool IsDayRewarded(int32_t day) const;
  // Days are completed from the first onwards, so the count alone decides: with 3 charged days, 1
  // to 3 are completed and 4 is not. GetDayCharged uses the same comparison.
  bool IsDayTargetCompleted(int32_t day) const { return NewLianXuChargedDays() >= day; }
  uint32_t GetDayCharged(int32_t day) const;
  // Stays false until the activity is open and both configuration and data have arrived.
  bool CheckSuccessiveChargeDayRed() const;

  // ---- Festival sign-in and exchange ----
  void UpdtaFestivalSignActCfg(const net::CSNotifyFestivalSignActCfg& cfg);
  void UpdtaFestivalSignActData(const net::CSNotifyFestivalSignActData& data);
  std::vector<net::CSFestivalSignActCfgEntry>& FestivalSignActCfgList() { return m_festivalSignActCfgs; }
  uint32_t GetFestivalSignStateByDay(uint32_t day) const;
  bool IsNeedFestivalSignRed() const;
  void UpdataFestivalExchangeCfg(const net::CSNotifyFestivalExchangeCfg& cfg);
  void UpdataFestivalExchangeData(const net::CSNotifyFestivalExchangeData& data);
  std::vector<net::CSFestivalExchangeCfgEntry>& FestivalExchangeCfgList() { return m_festivalExchangeCfg; }
  const std::string& FestivalExchangeImageName() const { return m_festivalExchangeImageName; }
  // Takes the name by value and moves it in, so a caller with a temporary pays for no copy. No
  // event is raised.
  void SetFestivalExchangeImageName(std::string name) { m_festivalExchangeImageName = std::move(name); }
  uint32_t GetGiftExchangeCountByDangwei(uint32_t dangWei) const;
  bool CheckCanGetFestivalExchange() const;

  // ---- Island gift ----
  void UpdataIslandGiftCfg(const net::CSNotifyIslandGiftCfg& cfg);
  void UpdataIslandGiftData(const net::CSNotifyIslandGiftData& data);
  // Stores the latest draw result over the one before and raises no event itself, so whoever calls
  // it has to announce the result.
  void HandIslandGiftDrawRes(const net::CSIslandGiftDrawRes& res) { m_curIslandGiftDrawRes = res; }
  const std::optional<net::CSIslandGiftDrawRes>& CurIslandGiftDrawRes() const { return m_curIslandGiftDrawRes; }
  int32_t GetIslandGiftLadderPriceId() const { return m_islandGiftLadderPriceId; }
  uint32_t GetIslandGiftTotalDrawCnt() const { return m_islandGiftTotalDrawCnt; }
  // Cells grouped by grade, grades in the order the configuration first named them.
  const std::vector<std::pair<uint32_t, std::vector<net::CSIslandGiftCellCfgEntry>>>& GetIslandGiftCellCfgs() const {
    return m_dictislandGiftCfg;
  }
  const std::vector<net::CSIslandGiftCellAwardEntry>& GetIslandGiftAwardList() const { return m_islandGiftAwardList; }
  const net::CSIslandGiftCellAwardEntry* GetIslandGiftCellAwardEntry(uint32_t cellId) const;
  bool CheckCanOperateIslandGift() const;

  // ---- Merge server ----
  void UpdateMergeServerActCfg(const net::CSFuDaiActCfg& cfg);
  void UpdateMergeServerData(const net::CSFuDaiActData& data);
  const net::CSFuDaiActCfg& MergeServerActCfg() const { return m_csMergeServerActCfg; }
  const net::CSFuDaiActData& MergeServerActData() const { return m_csMergeServerActData; }
  int32_t MergeServerDay() const { return m_mergeServerDay; }
  const std::vector<std::pair<uint32_t, net::CSFuDaiActCfgEntry>>& GetMergeServerActCfgDic() const {
    return m_mergeServerActCfgDic;
  }
  const net::CSFuDaiActDataEntry* GetDataEntryByDay(uint32_t day) const;
  uint8_t GetMergeServerStateByDay(uint32_t day) const;
  const net::CSFuDaiActCfgEntry* GetCfgEntryByDay(uint32_t day) const;
  // Returned by value, so the caller may merge or reorder the items without changing the stored
  // configuration.
  std::vector<net::CSBootyAwardItem> GetUnlockFuDaiAwardList() const;
  bool CheckCanOperateMergeServer() const;

  // ---- Value gift bags ----
  void HandChaoZhiGifts(const net::CSNotifyChaoZhiLiBaoActCfg& cfg);
  const std::vector<uint32_t>& CurListGiftIds() const { return m_curListGiftIds; }
  // The offered bags that the shop knows, by SortVal.
  std::vector<GiftBagData> GetChaozhiGiftData() const;

  // ---- Target gifts ----
  void UpdateTargetGiftData(const net::CSNotifyTargetGiftData& data);
  const net::CSTargetGiftEntry* GetTargetGiftEntry(uint32_t giftType) const;
  bool CheckTargetGiftOpen(uint32_t giftType) const;
  // Seconds until the type's offer runs out: 0 without an offer.
  int32_t TargetGiftLeftSeconds(uint32_t giftType) const;
  // Empties the offers without an event. The flags below are separate members and keep their
  // values.
  void ClearTargetGiftData() { m_notifyTargetGiftData = {}; }
  bool m_breakLevel = false;
  bool m_breakChapter = false;
  bool m_loseChapter = false;
  bool NewbieFashion = false;
  bool Growth = false;
  bool m_levelRank = false;
  // Starts true, unlike the flags around it, and logout brings it back to true, so the next role
  // counts as entering for the first time again.
  bool m_isFirstEnterGame = true;
  bool m_IsTodayFirst = false;

  // ---- Questionnaire, free buy, group join, mini-game address ----
  void HandQuestionCfg(const net::CSQuestionnaireCfg& cfg);
  void HandQuestionData(const net::CSQuestionnaireData& data);
  bool IsShowQuestionRed = false;
  // False until the data has arrived, and for any IsAward value other than 1.
  bool IsDoneQuestionAward() const { return m_questionnaireData && m_questionnaireData->IsAward == 1; }
  const std::optional<net::CSQuestionnaireCfg>& GetQuestionnaireCfg() const { return m_questionnaireCfg; }
  void HandFreeBuyCfg(const net::CSNotifyFreeBuyActCfg& cfg);
  void HandFreeBuyData(const net::CSNotifyFreeBuyActData& data);
  // This setter and the two below store the value without raising an event.
  void UpdateQQGroupString(std::string qq) { JoinQQGroupString = std::move(qq); }
  void UpdateJoinQQGroupRed(bool showRed) { ShowJoinQQGroupRed = showRed; }
  void UpdateH5GameUrl(std::string url) { H5GameUrl = std::move(url); }
  std::string JoinQQGroupString;
  bool ShowJoinQQGroupRed = false;
  std::string H5GameUrl;

  // ---- DIY gifts ----
  void HandPersonalCfg(const net::CSNotifyCustomBagConfig& cfg);
  void HandPersonalData(const net::CSCustomBagDataRes& data);
  void SetPersonalGiftRed(bool red);
  // Open here means that the list has entries; the open-activity list is not asked.
  bool PerosonalGiftOpen() const { return !m_personalGiftLst.empty(); }
  bool IsNeedPersonalGiftRed() const;
  std::vector<PersonalGiftData>& GetPersonalGiftList() { return m_personalGiftLst; }
  PersonalGiftData* GetPersonalGift(uint32_t id);
  // The bag, the box in it and the new booty are named separately because a refused change must be
  // undone for that one box.
  void ChangeGiftBoxBooty(uint32_t bag, uint32_t kuangId, uint32_t booty);
  void HandleDiamondGiftsCfg(const net::CSNotifyDiamondDiyConfig& cfg);
  void HandleDiamondData(const net::CSDiamondDiyDataRes& data);
  void SetDiamondGiftRed(bool red);
  // As with the personal gifts, a non-empty list is what counts as open.
  bool DiamondGiftOpen() const { return !m_diamondGiftDataLst.empty(); }
  bool IsNeedDiamondGiftRed() const;
  std::vector<DiamondGiftData>& GetDiamondGiftList() { return m_diamondGiftDataLst; }
  DiamondGiftData* GetDiamondGift(uint32_t id);
  void ChangeDiamondGiftBoxBooty(uint32_t bag, uint32_t kuangId, uint32_t booty);
  // The server's answer to the oldest pick change; a refusal puts back the choice the box had before it.
  void OnPersonalPickAnswered(bool refused);
  // Diamond picks have their own waiting list, so an answer must go to the method of its own kind,
  // once per request. A skipped or doubled call would pair later answers with the wrong pick.
  void OnDiamondPickAnswered(bool refused);
  bool IsRedPersonalGift = true;
  bool IsRedDiamondGift = true;

  // The sub-state is owned here and handed out for changes. Logout assigns over it in place, so
  // the reference stays valid but shows the reset state.
  AstrologyActData& Astrology() { return m_astrologyActData; }
  FullRiceActData& FullRiceAct() { return m_fullRiceActData; }

  // ---- Funds ----
  void UpdateSuperValueFundCfg(const net::CSNotifySuperValueFundCfg& cfg);
  void UpdateSuperValueFundData(const net::CSNotifySuperValueFundData& data);
  bool CheckCanSuperFundGetAward() const;
  bool CheckAllSuperFundRewarded() const;
  // Another name for the same test: the sign-in part of this fund ends when each of its rewards is
  // claimed.
  bool IsSuperValueFundSignEnd() const { return CheckAllSuperFundRewarded(); }
  bool CheckCanOperateSuperValueFund() const;
  int32_t SuperFundCurDay() const { return m_superFundCurDay; }
  bool IsBuySuperValueFund() const { return m_isBuySuperValueFund; }
  // The configuration as a whole message; the list that pages may reorder is the separate one
  // below.
  const net::CSNotifySuperValueFundCfg& AllSuperValueFundCfg() const { return m_superValueFundCfg; }
  // The pages sort these in place.
  std::vector<net::CSSuperFundAwardCfgEntry>& SuperValueFundCfgList() { return m_superValueFundCfgList; }
  const net::CSSuperFundAwardDataEntry* GetSuperFundAwardDataEntry(int32_t day) const;
  const net::CSSuperFundAwardCfgEntry* GetSuperFundAwardCfgEntry(int32_t day) const;
  void UpdateGrowFundCfg(const net::CSNotifyGrowFundCfg& cfg);
  void UpdateGrowFundData(const net::CSNotifyGrowFundData& data);
  bool CheckCanGrowFundGetAward() const;
  bool CheckAllGrowFundRewarded() const;
  // Follows CheckAllGrowFundRewarded directly, so a change there changes this as well.
  bool IsGrowFundSignEnd() const { return CheckAllGrowFundRewarded(); }
  bool CheckCanOperateGrowFund() const;
  int32_t GrowFundCurLevel() const { return m_growFundCurLevel; }
  bool IsBuyGrowFund() const { return m_isBuyGrowValueFund; }
  const net::CSFundParamConfig& GrowFundParamCfg() const { return m_growFundParamCfg; }
  std::vector<net::CSGrowFundAwardCfgEntry>& GrowFundCfgList() { return m_growFundCfgList; }
  const net::CSGrowFundAwardDataEntry* GetGrowFundAwardDataEntry(int32_t level) const;
  const net::CSGrowFundAwardCfgEntry* GetGrowFundAwardCfgEntry(int32_t level) const;
  // The seen key of a fund page: account, role and activity type in decimal, without separators.
  static std::string FundSeenKey(int32_t activityType);

  // ---- Lucky week card ----
  void UpdateLuckyWeekCardCfg(const net::CSNotifyLuckyWeekCardCfg& cfg);
  void UpdateLuckyWeekCardData(const net::CSNotifyLuckyWeekCardData& data);
  // Marks today's click in memory alone: no request is sent and no event is raised here.
  void UpdateClickState() { LuckyWeekCardDailyClick = 1; }
  void ClearLuckyWeekCardData();
  bool CheckLuckyWeekCardCanTakeAward(int32_t day) const;
  bool CheckLuckyWeekCardHasTaked(int32_t day) const;
  bool HaveAwardGet() const;
  bool CheckLuckyWeekCardIsOpen() const;
  // The box picked for an optional day: 0 when none.
  uint32_t GetLuckyWeekCardDayBootyID(int32_t day) const;
  // The optional day whose box is being picked (LuckyWeekCardChangeDay), or null.
  const net::CSLuckyWeekCardCfgEntry* GetIsOptionalWeekCardCfgEntry() const;
  // The day's reward for its tip: the picked box's first item, or a fixed day's first box's first item.
  const net::CSBootyAwardItem* GetLuckyWeekCardAwardItem(int32_t day) const;
  // This and the fields below are public, so they can be changed without any event being raised.
  net::CSNotifyLuckyWeekCardCfg LuckyWeekCardCfg;
  int32_t LuckyWeekCardNowDay = 0;
  bool LuckyWeekCardIsBuy = false;
  int32_t LuckyWeekCardActEndTime = 0;
  int32_t LuckyWeekCardDailyClick = 0;
  // Has to be set before GetIsOptionalWeekCardCfgEntry is asked, which finds its entry by this
  // day.
  int32_t LuckyWeekCardChangeDay = 0;

 private:
  // Whether everything is claimed and whether something is claimable come in as arguments, so the
  // rule itself is not tied to one fund's data.
  bool CanFundBeSeen(int32_t activityType, bool allClaimed, bool canClaim) const;

  // Sign-in.
  int32_t m_curSignDayNum = 0;
  std::vector<net::CSSignActAwardDataEntry> m_DaySignInData;
  std::vector<net::CSSignActAwardDataEntry> m_TotalSignInData;
  // The untouched response; its SignDay can differ from m_curSignDayNum after SetCurSignDayNum.
  net::CSGetDailySignActDataRes m_CurSignInResData;
  // Limit-time consumption.
  std::vector<LimitChargeEntry> m_limitChargeList;
  int32_t m_curCostActiveTime = 0;
  // Amount spent, by currency type.
  std::map<uint32_t, int32_t> m_currencyCostDic;
  // Claims by consumption level. Currency and amount in the record are compared too before a tier
  // counts as claimed.
  std::map<int32_t, net::CSCumuConsumeActAwardRecord> m_AwardRecordDic;
  // First charge.
  std::vector<net::CSBootyAwardItem> m_firstChargeAwardItems;
  // Empty means that no data has come yet, and the checks read that as neither charged nor drawn.
  std::optional<net::CSNotifyFirstChargeActData> m_FirstChargeActData;
  std::optional<net::CSNotifyFirstChargeActCfg> m_firstChargeActCfg;
  // Level-limit gift.
  std::vector<net::CSLevelLimitGiftCfgEntry> m_LevelLimitGiftCfgs;
  // Purchases made, by DangWei; a missing key means none.
  std::map<uint32_t, uint32_t> m_LevelLimitGiftDatas;
  // Daily super-value gift.
  net::CSNotifyDailySuperValueGiftCfg m_dailySuperValueGiftCfg;
  net::CSNotifyDailySuperValueGiftData m_dailySuperValueGiftData;
  bool m_hasDailySuperValueGiftCfg = false;
  // Separate from the configuration flag, since the two pushes arrive independently.
  bool m_hasDailySuperValueGiftData = false;
  // Cumulative charge.
  std::vector<net::CSCumuChargeActEntry> m_cumuChargeActEntrys;
  // Threshold amounts of the tiers already claimed.
  std::vector<int32_t> m_getGiftInfos;
  int32_t m_curCumuMoneyNum = 0;
  // Second charge.
  std::vector<net::CSBootyAwardItem> m_secondChargeAwardItems;
  std::optional<net::CSNotifySecondChargeActData> m_secondChargeActData;
  std::optional<net::CSNotifySecondChargeActCfg> m_secondChargeActCfg;
  // A working copy of the configured amount that can be set on its own.
  uint32_t m_secondChargeRequiredRmb = 0;
  // Special sale.
  net::CSNotifyResSpecialSaleData m_notifySpecialSaleActData;
  // Diamond-tier continuous charge.
  std::vector<std::pair<int32_t, std::vector<net::CSLianXuChargeActCfgEntry>>> m_lianXuChargeCfgDIc;
  // The day checks compare DayIdx with the number of records in here, which relies on one record
  // per day, starting at day 1 and without gaps.
  std::optional<net::CSNotifyLianXuChargeActData> m_lianXuChargeActData;
  std::optional<net::CSNotifyLianXuChargeAwardData> m_lianXuChargeAwardData;
  int32_t m_lianxuChargeOpenTime = 0;
  int32_t m_lianxuChargeEndTime = 0;
  int32_t m_lianxuChargeDelayTime = 0;
  // Successive-day charge.
  std::vector<net::CSNewLianXuChargeActCfgEntry> m_newLianXuChargeCfList;
  // Keeps its last value when a configuration push does not carry the daily target.
  uint32_t m_curRoundDayChargeTarget = 0;
  std::optional<net::CSNotifyNewLianXuChargeActData> m_newLianXuChargeActData;
  // A copy of the award list in the data above; both are set by the same push and must stay in
  // step, since IsDayRewarded consults both.
  std::vector<int32_t> m_newLianXuChargeActAwardList;
  // Festival sign-in and exchange.
  std::vector<net::CSFestivalSignActCfgEntry> m_festivalSignActCfgs;
  std::map<uint32_t, uint32_t> m_festivalSignActDic;
  std::vector<net::CSFestivalExchangeCfgEntry> m_festivalExchangeCfg;
  std::map<uint32_t, uint32_t> m_festivalExchangeDataDic;
  std::string m_festivalExchangeImageName;
  // Island gift.
  std::vector<std::pair<uint32_t, std::vector<net::CSIslandGiftCellCfgEntry>>> m_dictislandGiftCfg;
  std::vector<net::CSIslandGiftCellAwardEntry> m_islandGiftAwardList;
  std::optional<net::CSIslandGiftDrawRes> m_curIslandGiftDrawRes;
  int32_t m_islandGiftLadderPriceId = 0;
  uint32_t m_islandGiftTotalDrawCnt = 0;
  // Merge server.
  net::CSFuDaiActCfg m_csMergeServerActCfg;
  net::CSFuDaiActData m_csMergeServerActData;
  std::map<uint8_t, net::CSFuDaiActDataEntry> m_mergeServerDataDic;
  std::vector<std::pair<uint32_t, net::CSFuDaiActCfgEntry>> m_mergeServerActCfgDic;
  int32_t m_mergeServerDay = 0;
  // Value gift bags.
  std::vector<uint32_t> m_curListGiftIds;
  // Target gifts.
  net::CSNotifyTargetGiftData m_notifyTargetGiftData;
  // Questionnaire and free buy.
  std::optional<net::CSQuestionnaireCfg> m_questionnaireCfg;
  std::optional<net::CSQuestionnaireData> m_questionnaireData;
  std::vector<net::CSFreeBuyActCfgEntry> m_freeBuyList;
  std::vector<net::CSFreeBuyActDataEntry> m_freeBuyDataList;
  std::map<int32_t, bool> m_freeBuyDatas;
  uint32_t m_freeBuyActTime = 0;
  AstrologyActData m_astrologyActData;
  FullRiceActData m_fullRiceActData;
  // DIY gifts, in push order; a pick waiting for the server's answer keeps the choice it replaced.
  struct PendingPick {
    // Bag and box together find the place whose choice is waiting for an answer.
    uint32_t bag = 0;
    uint32_t box = 0;
    // The choice to put back if the server refuses.
    uint32_t previous = 0;
  };
  std::vector<PersonalGiftData> m_personalGiftLst;
  std::vector<DiamondGiftData> m_diamondGiftDataLst;
  // Must stay in the order in which the picks were made, because an answer carries no id here and
  // is matched to the oldest. After picks in box 1 and then box 2, the first answer belongs to box
  // 1.
  std::vector<PendingPick> m_personalPending;
  std::vector<PendingPick> m_diamondPending;
  // Funds.
  net::CSNotifySuperValueFundCfg m_superValueFundCfg;
  // A list apart from m_superValueFundCfg, so sorting it for a page leaves the stored message in
  // its pushed order.
  std::vector<net::CSSuperFundAwardCfgEntry> m_superValueFundCfgList;
  std::map<int32_t, net::CSSuperFundAwardDataEntry> m_superValueFundDataDic;
  int32_t m_superFundCurDay = 0;
  bool m_isBuySuperValueFund = false;
  net::CSFundParamConfig m_growFundParamCfg;
  std::vector<net::CSGrowFundAwardCfgEntry> m_growFundCfgList;
  // Progress by level, kept apart from the configuration list, so sorting that list does not
  // disturb the lookup.
  std::map<int32_t, net::CSGrowFundAwardDataEntry> m_growFundDataDic;
  int32_t m_growFundCurLevel = 0;
  bool m_isBuyGrowValueFund = false;
  // Lucky week card.
  std::vector<int32_t> m_luckyWeekCardAwardDayList;
  std::map<uint32_t, uint32_t> m_luckyWeekCardOptBoxDataDic;
};

}  // namespace LumoGame
