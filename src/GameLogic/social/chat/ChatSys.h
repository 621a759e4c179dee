#pragma once

// Chat: the messages of each channel and private conversation, the combined queue that the home preview shows,
// unread counts, the player's sending, conversation deletion, the cross-server channel's settings, and the last
// other role fetched for the player-detail window. Messages enter the lists only when the server delivers them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameLogic/social/chat/ChatData.h"
#include "GameProto/net/Chat.h"
#include "GameProto/net/RoleDetail.h"
#include "Support/OrderedMap.h"

namespace net {
struct CSGetHeadInfoRes;
}

namespace LumoGame {

class OtherPlayerData;

class ChatSys : public BaseLogicSys<ChatSys>, public NetMgrBase {
 public:
  // A queue drops its oldest message only once it holds more than this, so a full queue holds 61.
  static constexpr size_t m_chatMsgLimitNum = 60;
  using RoleDetailCallback = std::function<void(const std::shared_ptr<OtherPlayerData>&)>;

  ChatSys();
  ~ChatSys() override;
  std::string SystemName() const override { return "ChatSys"; }
  bool OnInit() override;
  void OnRoleLogout() override;

  uint32_t GetChatId(uint32_t time) const;
  void AddChatData(const ChatDataPtr& data);
  void AddUnRead(uint64_t key, const ChatDataPtr& data);
  void RemoveUnRead(uint64_t key, uint32_t chatId);
  size_t UnReadCount(uint64_t key) const;
  size_t UnAllReadCount(uint64_t key) const;

  std::vector<ChatDataPtr> GetChatData(int32_t channel) const;
  const std::vector<ChatDataPtr>* GetPrivateChatData(uint64_t roleId) const;
  const std::vector<ChatDataPtr>& GetHomePageChatData() const { return m_realtimeChatList; }
  std::vector<ChatDataPtr> GetChannalListData() const;

  void CreatePrivateChatChannal(const ChatBaseData& other);
  void RemovePrivateChatChannal(uint64_t roleId);
  void DelectChatData(uint64_t roleId);
  void UpdateChatNotifyOnBlackUpdate();

  void SendChatMsgReq(const ChatMsgParam& param, std::function<void()> callback = {});
  void RequestSetReadChat(uint64_t roleId);
  void RequestDeleteChat(uint64_t roleId);
  void RequestRoleDetail(uint64_t roleId, uint32_t worldId, RoleDetailCallback callback = {});

  void AddUnSendText(ChatInputType type, std::string text) { m_unSendTextBuffer[type] = std::move(text); }
  std::string GetUnSendText(ChatInputType type) const;
  void AddTranslateChatId(uint32_t chatId) { m_transChatIdList.insert(chatId); }
  bool IsTranslatedChatId(uint32_t chatId) const { return m_transChatIdList.count(chatId) != 0; }

  int32_t curChatChannel() const { return m_curChatChannel; }
  void SetCurChatChannel(int32_t channel) { m_curChatChannel = channel; }
  const std::optional<net::CSNotifyGlobalChatCfg>& GlobalChatCfg() const { return m_globalChatCfg; }
  int32_t TotalFreeChatCnt() const { return m_totalFreeChatCnt; }
  // Free cross-server messages left: never below 0.
  int32_t FreeGlobalChatLeft() const;
  const std::shared_ptr<OtherPlayerData>& GetOtherPlayerData() const { return m_otherPlayerData; }
  void ClearOtherPlayerData() { m_otherPlayerData.reset(); }

  // Handlers, public for the tests that feed them records.
  void HandleChatNotifySpeak(const net::CSChatNotifySpeak& push);
  void HandleDelectChatData(const net::CSNotifyDelChatData& push) { DelectChatData(push.RoleID); }
  void HandleGlobalChatCfg(const net::CSNotifyGlobalChatCfg& push);
  void HandleGlobalChatData(const net::CSNotifyGlobalChatData& push);
  void UpdateChatBaseData(const net::CSGetHeadInfoRes& push);
  void HandleChatMsgRes(const net::CSChatSpeakRes& res);
  void HandleRoleDetail(const net::CSRoleDetailRes& res, const RoleDetailCallback& callback);

 private:
  void AddChatDataToCombineQueue(const ChatDataPtr& data);
  void AddChatDataToQueue(int32_t channel, const ChatDataPtr& data);
  void AddPrivateChatData(const ChatDataPtr& data);
  void RaiseChanged() const;

  std::map<int32_t, std::vector<ChatDataPtr>> m_chatDataDic;
  std::vector<ChatDataPtr> m_realtimeChatList;
  lumo::OrderedMap<uint64_t, std::vector<ChatDataPtr>> m_privateChatDic;
  std::set<uint32_t> m_chatIdSet;
  lumo::OrderedMap<uint64_t, std::vector<ChatDataPtr>> m_unReadChatDic;
  std::vector<ChatDataPtr> m_lastInfoList;
  std::map<ChatInputType, std::string> m_unSendTextBuffer;
  std::set<uint32_t> m_transChatIdList;
  std::function<void()> m_sendChatMsgCallback;
  int32_t m_curChatChannel = ChatChannel::World;
  std::shared_ptr<OtherPlayerData> m_otherPlayerData;
  std::optional<net::CSNotifyGlobalChatCfg> m_globalChatCfg;
  int32_t m_totalFreeChatCnt = 0;
  std::vector<int32_t> chatTypeList{ChatChannel::World, ChatChannel::Global};
};

// Builds the client's message from a delivered record; the player is the one logged in, or none.
ChatDataPtr MakeChatData(const net::CSChatItemData& item, uint32_t chatId);

}  // namespace LumoGame
