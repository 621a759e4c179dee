#pragma once

// The welfare activities of the development server: their sample configuration, and each role's progress in them,
// kept per role with the role in the store. Days follow the server clock, counted from the
// role's first login of the run.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameProto/net/ActivityChargeGift.h"
#include "GameProto/net/ActivityCumulative.h"
#include "GameProto/net/ActivityFund.h"
#include "GameProto/net/ActivityLevelGift.h"
#include "GameProto/net/ActivityLuckyBag.h"
#include "GameProto/net/ActivityReturnDiamond.h"
#include "GameProto/net/ActivityThemeMall.h"
#include "GameProto/net/ActivityVipService.h"
#include "GameProto/net/EventCommunity.h"
#include "GameProto/net/EventFestival.h"
#include "GameProto/net/EventIslandGift.h"
#include "GameProto/net/EventThreeDay.h"
#include "GameProto/net/Shop.h"
#include "GameProto/net/Task.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

struct GameContext;
class GameService;
struct RoleStateKeeper;
struct StoredRole;

struct WelfareRoleState {
  int64_t startDay = 0;                      // the server day of the role's first login
  std::map<uint8_t, int32_t> spent;          // per currency type
  uint64_t diamondsSeen = kSpendingNotSeen;  // the role's diamonds spent when `spent` last counted them
  uint64_t goldSeen = kSpendingNotSeen;      // and its gold spent
  std::set<int32_t> consumeClaimed;          // consumption levels
  uint32_t firstAwardTime = 0;
  uint32_t lastChargeTime = 0;
  uint32_t secondAwardTime = 0;
  uint32_t secondChargeRmb = 0;
  int32_t cumuTotal = 0;
  std::set<int32_t> cumuClaimed;                      // tier amounts
  std::map<int32_t, int32_t> dailyCharge;             // activity day to diamonds charged
  std::set<std::pair<int32_t, int32_t>> dailyClaims;  // (day, tier)
  std::set<std::pair<int32_t, int32_t>> totalClaims;  // (days, tier)
  int32_t chargeDays = 0;                             // successive-day charge: days that met the target
  int64_t chargeDay = -1;                             // the server day of todayCharge
  int32_t todayCharge = 0;
  std::set<int32_t> successiveRewarded;
  uint32_t successiveRound = 0;  // the opening of the welfare round that chargeDays counts in; 0 before any
  std::map<uint32_t, uint32_t> levelLimitBought;
  std::set<uint32_t> festivalSigned;
  std::map<uint32_t, uint32_t> festivalExchanged;
  uint32_t islandDraws = 0;
  std::vector<uint32_t> islandWon;
  bool fudaiUnlocked = false;
  std::map<uint8_t, uint8_t> mergeClaims;  // day to 2 (normal taken) or 3 (all taken)
  uint32_t targetReachTime = 0;
  uint32_t levelGiftReachTime = 0;  // the first login at the level gift's level or above
  uint32_t targetBuyTime = 0;
  uint32_t chapterGiftBuyTime = 0;
  int64_t superValueDay = -1;
  int32_t todayBuyNum = 0;
  bool freeBoxTaken = false;
  bool groupClicked = false;
  bool specialSaleOffered = false;  // from the login after the first charge
  bool specialSaleBought = false;
  // Sign-in, the two funds and the lucky week card.
  std::set<int32_t> signedDays;
  int64_t lastSignDay = -1;  // the server day of the last daily claim
  std::set<int32_t> signTotalsClaimed;
  bool superFundBought = false;
  std::set<int32_t> superFundClaimed;  // login days
  bool growFundBought = false;
  std::set<int32_t> growFundClaimed;  // role levels
  bool weekCardBought = false;
  int64_t weekCardBuyDay = 0;
  std::map<uint32_t, uint32_t> weekCardPicks;  // optional day to box
  std::set<int32_t> weekCardClaimed;
  int64_t weekCardClickDay = -1;
  // The seven-day carnival.
  std::set<std::pair<uint32_t, uint32_t>> carnivalDrawn;  // (task, sub-task)
  std::map<uint32_t, uint32_t> carnivalGiftBuys;          // gift to purchases
  std::set<int32_t> carnivalCountDrawn;
  // The super month card, by card type.
  struct MonthCard {
    uint32_t buyTime = 0;
    uint32_t recvTime = 0;
    std::map<uint32_t, uint32_t> buyPicks;    // purchase slot to choice
    std::map<uint32_t, uint32_t> dailyPicks;  // daily slot to choice
  };
  std::map<uint32_t, MonthCard> monthCards;
  bool monthCardClicked = false;
  // The diamond DIY: purchases and picks by gift.
  std::map<uint32_t, int32_t> diyBought;
  std::map<uint32_t, std::map<uint32_t, uint32_t>> diyPicks;  // gift to box to choice
  // The personal DIY gift: purchases and picks by gift.
  std::map<uint32_t, int32_t> personalBought;
  std::map<uint32_t, std::map<uint32_t, uint32_t>> personalPicks;
  // The rice-full board: diamonds charged by board day and in all, claimed cells and boxes.
  std::map<uint32_t, uint32_t> riceDayCharge;
  uint32_t riceTotalCharge = 0;
  std::set<uint32_t> riceCells;
  std::set<uint32_t> riceBoxes;
  uint32_t reviewAwardTime = 0;  // the store-review reward's claim
  // Phone binding: the code last sent, the binding, the claim and the red dot's report.
  std::string phoneCode;
  std::string phoneCodeMobile;
  uint32_t phoneBindTime = 0;
  bool phoneAwardDrawn = false;
  bool phoneClicked = false;
  // Sharing: paid shares made, and the invite service's daily shares and tasks drawn.
  int32_t paidShares = 0;
  int64_t shareDay = -1;  // the server day of todayShares
  uint32_t todayShares = 0;
  std::set<uint32_t> shareTasksDrawn;
  std::set<uint32_t> inviteTasksDrawn;
  std::set<std::pair<int32_t, uint32_t>> chapterTasksDrawn;  // (chapter, players)
  // Group buying: the goods bought, the reward claimed, the captain of the role's group (0 none), and whether the
  // group the role tried to join was full.
  bool groupBuyBought = false;
  bool groupBuyReceived = false;
  uint64_t groupBuyCaptain = 0;
  bool groupBuyFull = false;
};

std::mutex& WelfareMutex();
// The role's progress, made at its first use; callers hold the mutex.
WelfareRoleState& WelfareStateOf(uint64_t roleId);
// The roles' states, kept with each role in the store.
RoleStateKeeper KeepWelfareStates();
int64_t ServerDay(uint32_t seconds);
// The activity's day, from 1 on the role's first day.
int32_t WelfareDay(const WelfareRoleState& state, uint32_t now);

// The welfare's activities run in rounds of eight days, the first from the day before the world's first day.
EventWindow WelfareRound(uint32_t now);

// The sample configuration. The consumption, the successive-day charge and the special sale end with the round.
net::CSGetCumuConsumeConfRes ConsumeConfig(uint32_t now);
const net::CSNotifyConsumeRankActCfg& ConsumeRankConfig();
const net::CSNotifyFirstChargeActCfg& FirstChargeConfig();
const net::CSNotifySecondChargeActCfg& SecondChargeConfig();
net::CSNotifyLianXuChargeActCfg LianXuConfig(uint32_t now);
const net::CSNotifyLevelLimitGiftCfg& LevelLimitConfig();
const net::CSNotifyFestivalSignActCfg& FestivalSignConfig();
const net::CSNotifyFestivalExchangeCfg& FestivalExchangeConfig();
const net::CSGetCumuChargeConfRes& CumuChargeConfig();
const net::CSNotifyIslandGiftCfg& IslandConfig();
const net::CSFuDaiActCfg& MergeServerConfig();
const net::CSNotifyNewLianXuChargeActCfg& SuccessiveConfig();
const net::CSNotifyDailySuperValueGiftCfg& DailySuperValueConfig();
net::CSNotifyResSpecialSaleData SpecialSaleConfig(uint32_t now);
// The target gifts: a level gift in diamonds and a chapter gift sold as goods.
constexpr uint32_t kChapterGiftGoods = 80011;
// The chapter whose clearing offers the chapter gift: the main road's first.
constexpr int32_t kChapterGiftChapter = 101;
constexpr uint32_t kLevelGiftLevel = 10;
net::CSTargetGiftEntry LevelGiftOffer(const WelfareRoleState& state);
net::CSTargetGiftEntry ChapterGiftOffer(const WelfareRoleState& state);
uint32_t SuccessiveTarget();
// The activity types that the sample opens, with the consumption's end.
const std::vector<int32_t>& WelfareActivityTypes();

// The sign-in, the funds and the lucky week card at login, and a charge that buys one of them; callers hold the
// mutex.
void PushWelfareCards(GameContext& context, const StoredRole& role, WelfareRoleState& state, uint32_t now);
void OnWelfareCardCharge(GameContext& context, WelfareRoleState& state, uint32_t goodsId, uint32_t now);
// A fund or the card bought already is not sold again.
int32_t WelfareCardChargeRefusal(const WelfareRoleState& state, uint32_t goodsId, uint32_t waiting);
// The carnival and the super month card at login, and a charge that buys a month card; callers hold the mutex.
void PushWelfareOffers(GameContext& context, const StoredRole& role, WelfareRoleState& state, uint32_t now);
void OnWelfareOfferCharge(GameContext& context, WelfareRoleState& state, uint32_t goodsId, uint32_t now);
// A month card bought already is not sold again.
int32_t WelfareOfferChargeRefusal(const WelfareRoleState& state, uint32_t goodsId, uint32_t waiting);
// The DIY gifts' configuration and the personal gift's state at login, and a charge that buys a personal gift;
// callers hold the mutex.
void PushWelfareDiy(GameContext& context, const WelfareRoleState& state);
void OnWelfareDiyCharge(GameContext& context, WelfareRoleState& state, uint32_t goodsId);
// A paid personal gift is sold only with every pick made and within its limit.
int32_t WelfareDiyChargeRefusal(const WelfareRoleState& state, uint32_t goodsId, uint32_t waiting);
void AddWelfareDiyHandlers(GameService& service);
// The rice-full board's configuration and the role's state at login, and a charge of `amount` diamonds on the
// board's day; callers hold the mutex.
void PushWelfareRice(GameContext& context, const WelfareRoleState& state, uint32_t now);
void OnWelfareRiceCharge(GameContext& context, WelfareRoleState& state, uint32_t amount, uint32_t now);
void AddWelfareRiceHandlers(GameService& service);
// The VIP service's notices and the store-review reward at login; callers hold the mutex.
void PushWelfareServices(GameContext& context, const WelfareRoleState& state);
void AddWelfareServiceHandlers(GameService& service);
// The official welfare (the official account and the VIP service pages), sharing and invitations, and the phone
// binding at login; callers hold the mutex.
void PushWelfareSocial(GameContext& context, WelfareRoleState& state, uint32_t now);
void AddWelfareSocialHandlers(GameService& service);
// Group buying's configuration and the role's group at login, and a charge that buys the group goods; callers
// hold the mutex.
constexpr uint32_t kGroupBuyGoods = 96001;
void PushWelfareGroupBuy(GameContext& context, const WelfareRoleState& state);
void OnWelfareGroupBuyCharge(GameContext& context, WelfareRoleState& state, uint32_t goodsId);
// The group goods bought already are not sold again.
int32_t WelfareGroupBuyChargeRefusal(const WelfareRoleState& state, uint32_t goodsId, uint32_t waiting);
void AddWelfareGroupBuyHandlers(GameService& service);
// The player whose invitation card started the account's client, from its account login (0 none).
void NoteGroupBuyInviter(uint32_t uin, uint64_t inviterRoleId);
// A role logging in, whose account's invitation card opens group buying.
void NoteWelfareLogin(uint32_t uin, uint64_t roleId);
bool GroupBuyShownTo(uint64_t roleId);
// Puts players of other clients into a group, captain first, for a role to join through the captain's invitation.
void SetGroupBuyGroup(uint64_t captain, std::vector<net::CSGroupBuyingPlayerEntry> members);
// The development server's stand-in for the phone service: a code "sent" to a number is kept for the role, and a
// binding with the same number and code binds the role's account and pushes its state. Empty when it went through,
// else the reason; `code` is the code made.
std::string SendPhoneCode(GameContext& context, const std::string& mobile, std::string& code);
std::string BindPhone(GameContext& context, const std::string& mobile, const std::string& code);

// Whether the first-charge activity is open, which offers its window by itself on a new role's home screen; on
// unless switched off (the game tests switch it off, but for the welfare tests, so that it covers no other screen).
void SetFirstChargeOffered(bool on);
// Whether the time-limited booty's activity is open, which pops its window up once a login on the home screen; on
// unless switched off (the game tests switch it off, but for its own test).
void SetTimeLimitBootyOffered(bool on);
// The booty's announcement: the elite chapters' drops, with the way to them.
const net::CSNotifyTimelimitBootyCfg& TimeLimitBootyConfig();
// The VIP service's notices and page.
const net::CSNotifyVipServiceCfg& VipServiceConfig();

}  // namespace devserver
