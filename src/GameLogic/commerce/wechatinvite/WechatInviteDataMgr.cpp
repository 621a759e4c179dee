/*
 * Keeps the share and invitation tasks' configuration and the role's progress as the server last
 * pushed them, and answers from the two whether a reward can be claimed. The net module feeds the
 * pushes into UpdateCfg and UpdateData and sends the claim requests. A claim's answer only shows
 * the rewards; the claim records themselves change when a data push arrives. The red-point checks
 * compute their result from the lists on every call, so they hold no state that could go stale.
 */
#include "GameLogic/commerce/wechatinvite/WechatInviteDataMgr.h"

#include <algorithm>

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

namespace {

// A linear search, used for the claim lists, which hold plain share or invite counts.
template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A tier's signed key as the claims' unsigned one; a negative key matches no claim.
std::optional<uint32_t> Key(int32_t value) {
  return value < 0 ? std::nullopt : std::optional<uint32_t>(static_cast<uint32_t>(value));
}

void ShowRewards(const net::CSBootyAwardList& list) {
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowGetRewardUI(list, false, false, AdType::AD_TYPE_SIGN);
}

}  // namespace

WechatInviteDataMgr& WechatInviteDataMgr::Instance() {
  static WechatInviteDataMgr instance;
  return instance;
}

// Leaves the role's progress alone, so a new configuration push does not lose claims or invited
// players.
void WechatInviteDataMgr::ClearCfg() {
  DailyMaxShareCount = 0;
  IsShowDailyTask = IsShowInviteTask = IsShowFinChapterTask = false;
  m_dailyTaskCfgList.clear();
  m_inviteCfgList.clear();
  m_finChapterCfgList.clear();
  m_inviteShowCfgDic.clear();
  m_typeInviteShowCfgDic.clear();
}

void WechatInviteDataMgr::ClearPlayerData() {
  TodayShareCount = 0;
  m_invitePlayerMaxChapterList.clear();
  m_dailyTaskRewardRecordList.clear();
  m_inviteRewardRecordList.clear();
  m_finChapterRewardRecodeList.clear();
}

// The push replaces the whole configuration. Because everything is cleared first, a parameter
// missing from the push ends up as 0 or false and does not keep its earlier value.
void WechatInviteDataMgr::UpdateCfg(const net::CSNotifyWechatInviteCfg& cfg) {
  ClearCfg();
  for (const auto& param : cfg.ParamCfgList) {
    switch (param.ParamID) {
      case 1:
        DailyMaxShareCount = param.ParamValue;
        break;
      case 2:
        IsShowDailyTask = param.ParamValue > 0;
        break;
      case 3:
        IsShowInviteTask = param.ParamValue > 0;
        break;
      case 4:
        IsShowFinChapterTask = param.ParamValue > 0;
        break;
      // Unknown parameter ids are skipped, so a server that sends more of them does no harm here.
      default:
        break;
    }
  }
  m_dailyTaskCfgList = cfg.DailyTaskCfgList;
  m_inviteCfgList = cfg.InviteCfgList;
  m_finChapterCfgList = cfg.FinChapterCfgList;
  for (const auto& show : cfg.ShowCfgList) {
    // If two cards share an ID, this map keeps the later one, while the list by type below keeps
    // both for the random draw.
    m_inviteShowCfgDic[show.ID] = show;
    m_typeInviteShowCfgDic[show.Type].push_back(show);
  }
}

// A list the push leaves empty keeps what was held, unless the push is whole.
void WechatInviteDataMgr::UpdateData(const net::CSNotifyWechatInviteData& data) {
  // Must come before the copying below. With the flag set, a list that arrives empty really ends
  // up empty; without it the same empty list means no change.
  if (data.IsAll == 1) ClearPlayerData();
  TodayShareCount = data.TodayShareCount;
  if (!data.InvitePlayerList.empty()) {
    // The pushed list replaces the held one and is not added to it, since its length is the
    // invited player count and appending would count players twice.
    m_invitePlayerMaxChapterList.clear();
    for (const auto& player : data.InvitePlayerList) m_invitePlayerMaxChapterList.push_back(player.MaxChapter);
  }
  if (!data.DailyTaskRewardList.empty()) m_dailyTaskRewardRecordList = data.DailyTaskRewardList;
  if (!data.InviteRewardList.empty()) m_inviteRewardRecordList = data.InviteRewardList;
  if (!data.FinChapterRewardList.empty()) m_finChapterRewardRecodeList = data.FinChapterRewardList;
  // Raised last, so listeners that query the red points see the new counts and claims together.
  if (auto* ui = GameEvent::Get<IWelfareUI>()) ui->OnShareActivityDataChange();
}

bool WechatInviteDataMgr::CheckDailyTaskHasTake(uint32_t shareCount) const {
  return Holds(m_dailyTaskRewardRecordList, shareCount);
}

bool WechatInviteDataMgr::CheckInviteRewardHasTake(uint32_t inviteCount) const {
  return Holds(m_inviteRewardRecordList, inviteCount);
}

// A claim is identified by chapter and player count together, as one chapter may have several
// tiers.
bool WechatInviteDataMgr::GetFinChapterAwardHasTake(int32_t chapterId, uint32_t reachNum) const {
  return std::any_of(m_finChapterRewardRecodeList.begin(), m_finChapterRewardRecodeList.end(),
                     [&](const auto& claim) { return claim.ChapterID == chapterId && claim.ReachNum == reachNum; });
}

// Counts the invited players whose highest chapter is at least the given one. With players at
// chapters 3, 5 and 8, chapter 5 gives 2.
size_t WechatInviteDataMgr::GetFinChapterPlayerCnt(int32_t chapterId) const {
  return static_cast<size_t>(std::count_if(m_invitePlayerMaxChapterList.begin(), m_invitePlayerMaxChapterList.end(),
                                           [chapterId](int32_t reached) { return reached >= chapterId; }));
}

// Lit when some tier is reached but not yet claimed. With tiers 1, 3 and 5, three shares today and
// tier 1 claimed, tier 3 lights it; once 3 is claimed as well, tier 5 is still out of reach and
// the result is false.
bool WechatInviteDataMgr::ShowDailyTaskRed() const {
  return std::any_of(m_dailyTaskCfgList.begin(), m_dailyTaskCfgList.end(), [this](const auto& tier) {
    const auto key = Key(tier.ShareCount);
    return key && *key <= TodayShareCount && !CheckDailyTaskHasTake(*key);
  });
}

bool WechatInviteDataMgr::ShowInviteTaskRed() const {
  return std::any_of(m_inviteCfgList.begin(), m_inviteCfgList.end(), [this](const auto& tier) {
    const auto key = Key(tier.InviteCount);
    return key && *key <= GetInvitePlayerCount() && !CheckInviteRewardHasTake(*key);
  });
}

// The count is taken anew for each tier's chapter. If two invited players have reached chapter 5,
// a tier asking for 2 there is lit until claimed, and one asking for 3 is not.
bool WechatInviteDataMgr::ShowFinChapterTaskRed() const {
  return std::any_of(m_finChapterCfgList.begin(), m_finChapterCfgList.end(), [this](const auto& tier) {
    return GetFinChapterPlayerCnt(tier.ChapterID) >= tier.ReachNum &&
           !GetFinChapterAwardHasTake(tier.ChapterID, tier.ReachNum);
  });
}

std::optional<net::CSWechatInviteShowCfgEntry> WechatInviteDataMgr::GetRandomInviteShowCfg(WXShellType type) const {
  auto group = m_typeInviteShowCfgDic.find(static_cast<uint32_t>(type));
  if (group == m_typeInviteShowCfgDic.end() || group->second.empty()) return std::nullopt;
  // The size is passed as the upper bound, so this relies on the draw excluding it; the empty
  // group was ruled out above.
  const int32_t index = ZavUtil::RandomRangeInt(0, static_cast<int32_t>(group->second.size()));
  // Returns a copy, so the caller's card outlives a configuration push that clears the map.
  return group->second[static_cast<size_t>(index)];
}

// The pointer leads into the map and dangles after the next ClearCfg, so it must not be kept
// across pushes. An unknown id gives null.
const net::CSWechatInviteShowCfgEntry* WechatInviteDataMgr::ShowCfg(int32_t id) const {
  auto found = m_inviteShowCfgDic.find(id);
  return found == m_inviteShowCfgDic.end() ? nullptr : &found->second;
}

// ---- WechatInviteNetMgr ----

void WechatInviteNetMgr::Init() {
  OnPush<net::CSNotifyWechatInviteCfg>(&WechatInviteNetMgr::OnCfg);
  OnPush<net::CSNotifyWechatInviteData>(&WechatInviteNetMgr::OnData);
}

// Only reports the share; TodayShareCount is not raised here but follows with the data push.
void WechatInviteNetMgr::ReqWechatInviteShareSuccess() {
  Request<net::CSWechatInviteShareSuccRes>(net::CSWechatInviteShareSuccReq{});
}

void WechatInviteNetMgr::ReqInviteDailyTaskReward(uint32_t shareCount) {
  Request<net::CSWechatInviteTaskRewardRes>(
      net::CSWechatInviteTaskRewardReq{.ShareCount = shareCount},
      {this, [](const net::CSWechatInviteTaskRewardRes& res) { ShowRewards(res.BootyAwardList); }});
}

void WechatInviteNetMgr::ReqInviteReward(uint32_t inviteCount) {
  Request<net::CSWechatInviteInviteRewardRes>(
      net::CSWechatInviteInviteRewardReq{.InviteCount = inviteCount},
      {this, [](const net::CSWechatInviteInviteRewardRes& res) { ShowRewards(res.BootyAwardList); }});
}

void WechatInviteNetMgr::ReqFinChapterReward(uint32_t chapterId, uint32_t reachNum) {
  Request<net::CSWechatInviteChapterRewardRes>(
      net::CSWechatInviteChapterRewardReq{.ChapterID = chapterId, .ReachNum = reachNum},
      {this, [](const net::CSWechatInviteChapterRewardRes& res) { ShowRewards(res.BootyAwardList); }});
}

}  // namespace LumoGame
