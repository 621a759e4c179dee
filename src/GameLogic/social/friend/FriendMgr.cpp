/*
 * Holds the contact lists and brings them up to date from server replies. Login sends the
 * requests, each reply handler stores its entries, and events then tell the windows to read the
 * lists again through the getters. Red notes are worked out from the stored lists and counters, so
 * a handler changes these before its final check. Contacts are shared pointers: a row that still
 * holds one keeps the object alive after a list drops it.
 */
#include "GameLogic/social/friend/FriendMgr.h"

#include <algorithm>
#include <tuple>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IFriendUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameLogic/social/friend/FriendCfgMgr.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// Makes a new object for each entry in reply order and does not look for repeated roles, unlike
// Merge.
template <class Rec>
ContactsList Build(const std::vector<Rec>& entries) {
  ContactsList list;
  for (const Rec& entry : entries) list.push_back(std::make_shared<ContactsData>(entry));
  return list;
}

// Returns the end iterator when the role is not listed, which callers must test before using the
// result.
ContactsList::iterator FindRole(ContactsList& list, uint64_t roleId) {
  return std::find_if(list.begin(), list.end(), [&](const auto& c) { return c->roleId == roleId; });
}

bool HasRole(const ContactsList& list, uint64_t roleId) {
  return std::any_of(list.begin(), list.end(), [&](const auto& c) { return c->roleId == roleId; });
}

size_t RemoveRole(ContactsList& list, uint64_t roleId) {
  return std::erase_if(list, [&](const auto& c) { return c->roleId == roleId; });
}

// Empties the list on a whole reply; then each entry updates the listed object of its role, or is appended.
template <class Rec>
void Merge(ContactsList& list, bool isAll, const std::vector<Rec>& entries) {
  if (isAll) list.clear();
  for (const Rec& entry : entries) {
    ContactsData fresh(entry);
    auto found = FindRole(list, fresh.roleId);
    // The listed object is overwritten in place, so a row holding the same pointer sees the new
    // values. A role repeated within one reply ends up as one entry with the last values.
    if (found != list.end()) {
      **found = std::move(fresh);
    } else {
      list.push_back(std::make_shared<ContactsData>(std::move(fresh)));
    }
  }
}

// Does nothing when no listener is found for the interface, so data may arrive while no window is
// there to hear of it.
template <class Interface, class Method, class... Args>
void Raise(Method method, Args&&... args) {
  if (auto* listener = GameEvent::Get<Interface>()) (listener->*method)(std::forward<Args>(args)...);
}

}  // namespace

FriendSearchResultData::FriendSearchResultData(const net::CSFriendSearchRes& res) : m_dataList(Build(res.SearchList)) {}

bool FriendMgr::OnInit() {
  FriendNetMsgMgr::Instance().Init();
  return true;
}

void FriendMgr::OnRoleLogout() {
  // The day's counters belong to the role as much as the lists do, and the next role gets its own
  // with its friend data.
  todaySendCount = 0;
  todayGetLitiVal = 0;
  for (ContactsList* list : {&m_friendDataList, &m_onlinePlayerList, &m_friendApplyDataList, &m_blackFriendList,
                             &m_recommendFriendList, &m_friendTiLiList}) {
    list->clear();
  }
}

void FriendMgr::OnLoginData() {
  FriendNetMsgMgr& net = FriendNetMsgMgr::Instance();
  net.FriendDataReq();
  net.FriendReCommendReq();
  net.FriendTiLiListReq();
  net.FriendApplyListReq();
  net.FriendBlackListReq();
}

// Tabs without a case of their own, MyFriend among them, get the friend list.
const ContactsList& FriendMgr::GetFriendData(FriendUITabType tab) const {
  switch (tab) {
    case FriendUITabType::WXFriend:
      return m_wxDataList;
    case FriendUITabType::GetTili:
      return m_friendTiLiList;
    case FriendUITabType::ApplyList:
      return m_friendApplyDataList;
    case FriendUITabType::BlankFriend:
      return m_blackFriendList;
    case FriendUITabType::OnlinePlayer:
      return m_onlinePlayerList;
    default:
      return m_friendDataList;
  }
}

bool FriendMgr::IsFriend(uint64_t roleId) const { return HasRole(m_friendDataList, roleId); }

bool FriendMgr::IsBlack(uint64_t roleId) const { return HasRole(m_blackFriendList, roleId); }

// Counts the friends who can still be sent a gift today. With a limit of 0 the count is 0, as no
// unsigned value is below it.
uint32_t FriendMgr::CanSendTiLiCnt() const {
  const uint32_t limit = FriendCfgMgr::Instance().GetMaxSendTiLiCnt();
  return static_cast<uint32_t>(std::count_if(m_friendDataList.begin(), m_friendDataList.end(),
                                             [&](const auto& c) { return c->sendCnt < limit; }));
}

bool FriendMgr::CheckAllRedNote(bool sendMessages) const {
  const bool apply = !m_friendApplyDataList.empty();
  Raise<IFriendUI>(&IFriendUI::UpdateApplyRedNote, apply);
  FriendCfgMgr& cfg = FriendCfgMgr::Instance();
  const uint32_t val = cfg.GetSendTiLiVal();
  // Stamina is worth a note while gifts are waiting and the daily maximum is not reached. With 5
  // per gift and a maximum of 10, nine taken gives 45 < 50 and shows it, ten gives 50 < 50 and
  // does not. A gift value of 0 makes both sides 0, so the note stays off.
  const bool tili = todayGetLitiVal * val < cfg.GetMaxGetTiLi() * val && !m_friendTiLiList.empty();
  Raise<IFriendUI>(&IFriendUI::UpdateGetTiLiRedNote, tili);
  const bool any = apply || tili;
  // The entry notes are raised on request; the two notes inside the friend window are raised on
  // each call.
  if (sendMessages) {
    Raise<IFriendUI>(&IFriendUI::UpdateHomeRedNote, any);
    Raise<IFuncOpenLogic>(&IFuncOpenLogic::UpdateEnterRedNote, ResDef::FuncType::FUNC_TYPE_FIREND);
  }
  return any;
}

void FriendMgr::SortFriends() {
  // Descending by online state, then fight value, then level, so an online player with 100 comes
  // before an offline one with 9000. Full ties may land in either order.
  std::sort(m_friendDataList.begin(), m_friendDataList.end(), [](const auto& a, const auto& b) {
    return std::tuple(a->isOnline, a->fightVal, a->level) > std::tuple(b->isOnline, b->fightVal, b->level);
  });
}

void FriendMgr::RaiseFriendDataChange() const { Raise<IFriendUI>(&IFriendUI::UpdateFriendData); }

void FriendMgr::OnFriendData(const net::CSFriendDataRes& res) {
  if (res.IsAll == 1) {
    m_friendDataList = Build(res.FriendData);
  } else {
    for (const net::CSOneFriendData& entry : res.FriendData) {
      // A known role gets a new object here, so a row keeps showing the old one until it is filled
      // again.
      auto fresh = std::make_shared<ContactsData>(entry);
      auto found = FindRole(m_friendDataList, fresh->roleId);
      if (found != m_friendDataList.end()) {
        *found = std::move(fresh);
      } else {
        CheckAllRedNote(true);
        m_friendDataList.push_back(std::move(fresh));
      }
    }
  }
  SortFriends();
  // The totals are stored before the check below, which compares todayGetLitiVal with the daily
  // maximum.
  todaySendCount = res.SendTotalCnt;
  todayGetLitiVal = res.GetTiLiVal;
  CheckAllRedNote(true);
  RaiseFriendDataChange();
}

void FriendMgr::OnFriendDel(const net::CSFriendDelRes& res) {
  std::string name;
  auto found = FindRole(m_friendDataList, res.DelFriendID);
  if (found != m_friendDataList.end()) {
    // The name is copied before the erase, which may destroy the contact, because the tip below
    // still needs it.
    name = (*found)->roleName;
    m_friendDataList.erase(found);
    SortFriends();
    RaiseFriendDataChange();
  }
  CheckAllRedNote(true);
  // The name stays empty when the role was not listed, so a repeated notice shows no second tip.
  if (res.IsPassive == 1 && !name.empty()) {
    UIManager::ShowTipMsg(static_cast<int32_t>(TextDefine::ID_LABEL_FRIEND_DELETE_SUCC), {name});
  }
}

void FriendMgr::OnTiLiList(const net::CSFriendTiLiListRes& res) {
  Merge(m_friendTiLiList, res.IsAll == 1, res.FriendList);
  // Fewest waiting gifts first; the stable sort keeps players with equal counts in their previous
  // order.
  std::stable_sort(m_friendTiLiList.begin(), m_friendTiLiList.end(),
                   [](const auto& a, const auto& b) { return a->sendCnt < b->sendCnt; });
  CheckAllRedNote(true);
  RaiseFriendDataChange();
}

void FriendMgr::OnApplyList(const net::CSFriendApplyListRes& res) {
  Merge(m_friendApplyDataList, res.IsAll == 1, res.ApplyList);
  CheckAllRedNote(true);
  RaiseFriendDataChange();
}

void FriendMgr::OnBlackList(const net::CSQueryBlackListDataRes& res) {
  // This reply replaces the whole list, and it must be stored before the chat is told that the
  // black list changed.
  m_blackFriendList = Build(res.BlackList);
  ChatSys::Instance().UpdateChatNotifyOnBlackUpdate();
  CheckAllRedNote(true);
  RaiseFriendDataChange();
}

void FriendMgr::OnRecommend(const net::CSFriendRecommendRes& res) {
  const PlayerData* player = CurPlayerData();
  // The player's own role is left out of the recommendations. Without player data the id is 0, and
  // then just an entry with role id 0 would be dropped.
  const uint64_t self = player == nullptr ? 0 : player->roleid;
  m_recommendFriendList.clear();
  for (const net::CSOneFriendData& entry : res.RecommendFriendList) {
    if (entry.RoleBaseData.RoleID != self) m_recommendFriendList.push_back(std::make_shared<ContactsData>(entry));
  }
  Raise<IFriendUI>(&IFriendUI::UpdateRecommonFriend);
}

void FriendMgr::OnOnlineList(const net::CSRefreshOnlineListRes& res) {
  m_onlinePlayerList = Build(res.OnlineList);
  // The online players are announced to the team logic, not to the friend windows.
  Raise<ITeamLogic>(&ITeamLogic::OnOnlinePlayerChange);
}

void FriendMgr::OnTiLiGot(uint64_t roleId) {
  // Role id 0 names no single sender, so the list is left as it is and the success tip alone is
  // shown.
  if (roleId != 0) {
    RemoveRole(m_friendTiLiList, roleId);
    RaiseFriendDataChange();
    CheckAllRedNote(true);
  }
  UIManager::ShowTipMsg(TextDefine::ID_TIPS_FRIEND_GETSTMA_SUCC);
}

// Takes the application off the list once it has been dealt with; the note goes out when the last
// one is gone, unless stamina is waiting.
void FriendMgr::OnApplyProcessed(uint64_t roleId) {
  if (roleId == 0) return;
  RemoveRole(m_friendApplyDataList, roleId);
  RaiseFriendDataChange();
  CheckAllRedNote(true);
}

}  // namespace LumoGame
