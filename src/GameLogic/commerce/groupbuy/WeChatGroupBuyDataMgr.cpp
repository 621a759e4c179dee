/*
 * Stores the group-buying configuration and the state of the role's group as the server pushes
 * them, and answers the window's questions from that store. The net module forwards both pushes; a
 * state push ends in an event that lets the window redraw, while a configuration push raises none.
 * When IsBtnClickOpenUI is set, the next state push also opens the window, so it starts with fresh
 * data.
 */
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

WeChatGroupBuyDataMgr& WeChatGroupBuyDataMgr::Instance() {
  static WeChatGroupBuyDataMgr instance;
  return instance;
}

void WeChatGroupBuyDataMgr::ClearCfg() {
  m_groupBuyParamCfgDict.clear();
  m_groupBuyShowCfgDict.clear();
  m_typeGroupBuyShowCfgDict.clear();
}

void WeChatGroupBuyDataMgr::ClearData() {
  m_isBuy = m_isReceive = m_isFull = false;
  m_captainRoleId = 0;
  m_groupBuyPlayerDataDict.Clear();
  IsBtnClickOpenUI = false;
}

// A push replaces the whole configuration. If a ParamID or ID repeats, the maps keep the last
// entry, while the list per type keeps them all.
void WeChatGroupBuyDataMgr::UpdateCfg(const net::CSNotifyGroupBuyingCfg& cfg) {
  ClearCfg();
  for (const auto& param : cfg.ParamCfgList) m_groupBuyParamCfgDict[static_cast<uint32_t>(param.ParamID)] = param;
  for (const auto& show : cfg.ShowCfgList) {
    m_groupBuyShowCfgDict[show.ID] = show;
    m_typeGroupBuyShowCfgDict[show.Type].push_back(show);
  }
}

// Without member data the members stay as they were.
void WeChatGroupBuyDataMgr::UpdateData(const net::CSNotifyGroupBuyingData& data) {
  m_isBuy = data.IsBuy != 0;
  m_isReceive = data.IsReceive != 0;
  m_captainRoleId = data.CaptainRoleID;
  m_isFull = data.IsFull != 0;
  if (data.HavePlayerData != 0) {
    m_groupBuyPlayerDataDict.Clear();
    for (const auto& member : data.PlayerList) m_groupBuyPlayerDataDict.Set(member.RoleID, member);
  }
  auto* ui = GameEvent::Get<IWelfareUI>();
  // The flag is cleared before the call, so one request opens the window once, and it is used up
  // even if nobody handles the event. Showing comes before the change event, so a window that
  // registers while being shown gets that event too.
  if (IsBtnClickOpenUI) {
    IsBtnClickOpenUI = false;
    if (ui != nullptr) ui->ShowGroupActivityUI();
  }
  if (ui != nullptr) ui->OnGroupBuyActivityDataChange();
}

// The pointer leads into the map and is dead after the next configuration push or logout, so
// callers should use it at once and not keep it. Null means the parameter was not pushed.
const net::CSGroupBuyingParamCfgEntry* WeChatGroupBuyDataMgr::GetParamCfgEntry(uint32_t paramId) const {
  auto found = m_groupBuyParamCfgDict.find(paramId);
  return found == m_groupBuyParamCfgDict.end() ? nullptr : &found->second;
}

std::optional<net::CSGroupBuyingShowCfgEntry> WeChatGroupBuyDataMgr::GetRandomGroupBuyShowCfg(uint32_t type) const {
  auto group = m_typeGroupBuyShowCfgDict.find(type);
  if (group == m_typeGroupBuyShowCfgDict.end() || group->second.empty()) return std::nullopt;
  // The size is passed as the upper bound, which must be exclusive: with three cards the index has
  // to be 0, 1 or 2. The empty check above keeps the range from being 0 to 0.
  const int32_t index = ZavUtil::RandomRangeInt(0, static_cast<int32_t>(group->second.size()));
  return group->second[static_cast<size_t>(index)];
}

std::vector<net::CSGroupBuyingPlayerEntry> WeChatGroupBuyDataMgr::GetGroupBuyDataList() const {
  std::vector<net::CSGroupBuyingPlayerEntry> members;
  for (const auto& [roleId, member] : m_groupBuyPlayerDataDict) members.push_back(member);
  return members;
}

// With a needed count of 3, two members are not enough and the third opens the claim, provided the
// role has bought and not yet claimed. Without the parameter the answer is false.
bool WeChatGroupBuyDataMgr::CheckCanReceiveReward() const {
  const auto* need = GetParamCfgEntry(kNeedPersonCntParam);
  return m_isBuy && !m_isReceive && need != nullptr &&
         static_cast<int64_t>(m_groupBuyPlayerDataDict.Size()) >= need->ParamValue;
}

// ---- WeChatGroupBuyNetMgr ----

void WeChatGroupBuyNetMgr::Init() {
  OnPush<net::CSNotifyGroupBuyingCfg>(&WeChatGroupBuyNetMgr::OnCfg);
  OnPush<net::CSNotifyGroupBuyingData>(&WeChatGroupBuyNetMgr::OnData);
  OnPush<net::CSGroupBuyingJoinGroupRes>(&WeChatGroupBuyNetMgr::OnJoin);
}

// Sent without a response handler; the group state enters the store through the
// CSNotifyGroupBuyingData push.
void WeChatGroupBuyNetMgr::GroupBuyDataReq() { Send(net::CSGroupBuyingGetDataReq{}); }

void WeChatGroupBuyNetMgr::GroupBuyReceiveReq() {
  Request<net::CSGroupBuyingReceiveRes>(net::CSGroupBuyingReceiveReq{},
                                        {this, [](const net::CSGroupBuyingReceiveRes& res) {
                                           // The answer shows the rewards only. The claimed flag
                                           // changes with the next state push.
                                           if (auto* comm = GameEvent::Get<ICommUI>()) {
                                             comm->ShowGetRewardUI(res.BootyAwardList, false, false,
                                                                   AdType::AD_TYPE_SIGN);
                                           }
                                         }});
}

}  // namespace LumoGame
