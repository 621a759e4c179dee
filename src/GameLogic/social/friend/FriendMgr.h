#pragma once

// The signed-in role's friends: the friend, stamina, application, black, recommendation and online-player
// lists, the two daily stamina counters, the merging rules of the server's replies and the red points.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/social/friend/ContactsData.h"

namespace LumoGame {

// The friend window's tabs, also the lists of FriendMgr::GetFriendData.
enum class FriendUITabType : int32_t {
  MyFriend = 1,
  WXFriend = 2,  // the mini-game friends: only in the mini-game, and its list stays empty
  GetTili = 3,
  ApplyList = 4,
  BlankFriend = 5,
  OnlinePlayer = 6,  // the players offered for a team invitation; never a tab
};

using ContactsList = std::vector<std::shared_ptr<ContactsData>>;

// One search reply, built fresh for each.
class FriendSearchResultData {
 public:
  explicit FriendSearchResultData(const net::CSFriendSearchRes& res);
  const ContactsList& DataList() const { return m_dataList; }

 private:
  ContactsList m_dataList;
};

class FriendMgr : public BaseLogicSys<FriendMgr> {
 public:
  std::string SystemName() const override { return "FriendMgr"; }
  bool OnInit() override;
  void OnRoleLogout() override;
  // Asks for the role's five lists once its login data has arrived.
  void OnLoginData();

  const ContactsList& GetFriendData(FriendUITabType tab) const;
  const ContactsList& GetFindData() const { return m_recommendFriendList; }
  size_t GetFriendCnt() const { return m_friendDataList.size(); }
  size_t GetBlackFriendCnt() const { return m_blackFriendList.size(); }
  bool IsFriend(uint64_t roleId) const;
  bool IsBlack(uint64_t roleId) const;
  bool IsInBlackList(uint64_t roleId) const { return IsBlack(roleId); }
  // Friends who may still be sent stamina today.
  uint32_t CanSendTiLiCnt() const;
  // The applications and stamina points; with sendMessages the home button and the feature entrance hear it.
  bool CheckAllRedNote(bool sendMessages) const;

  uint32_t todaySendCount = 0;
  uint32_t todayGetLitiVal = 0;

  // The server's replies, as FriendNetMsgMgr hands them over.
  void OnFriendData(const net::CSFriendDataRes& res);
  void OnFriendDel(const net::CSFriendDelRes& res);
  void OnTiLiList(const net::CSFriendTiLiListRes& res);
  void OnApplyList(const net::CSFriendApplyListRes& res);
  void OnBlackList(const net::CSQueryBlackListDataRes& res);
  void OnRecommend(const net::CSFriendRecommendRes& res);
  void OnOnlineList(const net::CSRefreshOnlineListRes& res);
  void OnTiLiGot(uint64_t roleId);
  void OnApplyProcessed(uint64_t roleId);

 private:
  void SortFriends();
  void RaiseFriendDataChange() const;

  ContactsList m_friendDataList;
  ContactsList m_wxDataList;
  ContactsList m_friendTiLiList;
  ContactsList m_friendApplyDataList;
  ContactsList m_blackFriendList;
  ContactsList m_recommendFriendList;
  ContactsList m_onlinePlayerList;
};

}  // namespace LumoGame
