#pragma once

// The mailbox of the role: the headers the server has listed (newest first), the details read so far and the
// newest send time seen, which the next list query asks from. The five mail requests go out from here and their
// replies are merged here; the windows redraw on IMailUI's events.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Mail.h"

namespace LumoGame {

class MailDataMgr : public DataCenterModule<MailDataMgr>, public NetMgrBase {
 public:
  // One fetch-all request names at most this many mails.
  static constexpr size_t kMostFetchAll = 50;
  // The reward window of a fetch-all shows at most this many items.
  static constexpr size_t kMostRewardItems = 64;

  void Init() override;
  void OnRoleLogout() override;

  void QueryMailList();
  void QueryMailDetail(uint64_t mailId);
  void FetchMailAttach(uint64_t mailId);
  void FetchAllMailAttach();

  bool CheckSame(uint64_t mailId) const;
  int32_t GetUnReadMailCnt() const;
  // The window removes expired headers from this list as it draws it.
  std::vector<net::CSMailListData>& GetMailList() { return m_mailListData; }
  const net::CSMailData* GetMailData(uint64_t mailId) const;
  uint32_t LatestMailTime() const { return m_latestMailTime; }
  // The ids a fetch-all names: the first 50 headers with an unfetched attachment, newest first.
  std::vector<uint64_t> UnfetchedMailIds() const;

  void OnQueryMailList(int32_t result, net::CSPkg* msg);

 private:
  void OnNewMail(const net::CSMailQueryNewNumRes& push);
  void OnQueryMailDetail(int32_t result, net::CSPkg* msg);
  void OnFetchMailAttach(int32_t result, net::CSPkg* msg);
  void OnFetchAllMailAttach(int32_t result, net::CSPkg* msg);
  void KeepDetail(const net::CSMailData& detail);
  void UpdateMailListData(const net::CSMailData& detail);
  void SortList();
  // Sends with the wait window; the member gets the outcome and package, and nothing after a logout.
  template <class Res, class Req>
  void SendFor(Req request, void (MailDataMgr::*member)(int32_t, net::CSPkg*));

  uint32_t m_latestMailTime = 0;
  std::map<uint64_t, net::CSMailData> m_mailData;
  std::vector<net::CSMailListData> m_mailListData;
};

}  // namespace LumoGame
