#include "GameLogic/social/chat/ChatSys.h"

#include <algorithm>

#include "GameLogic/commerce/xiakexing/XiaKeXingDataMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IPPTuTengUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"
#include "GameLogic/social/chat/ChatConfigMgr.h"
#include "GameLogic/social/chat/ChatLinkParam.h"
#include "GameLogic/social/chat/voice/ChatVoiceMgr.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/head/HeadDataMgr.h"
#include "GameLogic/social/playerinfo/OtherPlayerData.h"
#include "GameProto/net/Head.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

uint64_t HeadKey(uint32_t head, uint32_t sex) { return (static_cast<uint64_t>(head) << 32) | sex; }

ChatBaseData SelfBaseData(const PlayerData& player) {
  const PlayerHeadInfo& head = player.HeadInfo();
  ChatBaseData data;
  data.roleId = player.roleid;
  data.roleName = player.roleName;
  data.worldID = player.WorldID;
  data.HaveXiaKeLing = XiaKeXingDataMgr::Instance().HaveBuyXiaKeLing();
  data.bodyType = player.BodyType;
  data.level = player.Level();
  data.HeadID = head.HeadID;
  data.HeadFrameiD = head.HeadFrameiD;
  data.IsCustom = head.IsCustom;
  data.IconUrl = head.IconUrl;
  data.ChatFrameId = head.ChatFrameID;
  return data;
}

ChatBaseData OtherBaseData(const net::CSRoleBaseShowData& base) {
  ChatBaseData data;
  data.roleId = base.RoleID;
  data.roleName = base.RoleName;
  data.worldID = base.WorldID;
  data.bodyType = static_cast<int32_t>(base.BodyType);
  data.level = base.Level;
  data.HeadID = HeadKey(base.Head, base.HeadSex);
  data.HeadFrameiD = base.HeadFrame;
  data.IsCustom = base.Head == 0;
  data.IconUrl = base.HeadURL;
  data.ChatFrameId = base.ChatFrame;
  return data;
}

bool IsBlackListed(uint64_t roleId) { return FriendMgr::Instance().IsInBlackList(roleId); }

// Appends to a bounded queue: the oldest goes only once the queue holds more than the bound. Returns the
// message that left, or null.
ChatDataPtr PushBounded(std::vector<ChatDataPtr>& queue, const ChatDataPtr& data) {
  ChatDataPtr removed;
  if (queue.size() > ChatSys::m_chatMsgLimitNum) {
    removed = queue.front();
    queue.erase(queue.begin());
  }
  queue.push_back(data);
  return removed;
}

template <class Pred>
void RemoveIf(std::vector<ChatDataPtr>& list, Pred pred) {
  list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

}  // namespace

ChatDataPtr MakeChatData(const net::CSChatItemData& item, uint32_t chatId) {
  auto data = std::make_shared<ChatData>();
  const net::CSRoleBaseShowData& base = item.RoleBaseData;
  const PlayerData* player = CurPlayerData();
  data->roleID = base.RoleID;
  data->worldID = base.WorldID;
  data->chatType = static_cast<int32_t>(item.ChatType);
  data->time = item.Time;
  data->chatText = item.Text;
  data->voiceId = item.VoiceID;
  data->voiceUrl = item.VoiceUrl;
  data->voiceTime = item.VoiceTime;
  data->chatId = chatId;
  const bool self = item.IsSender == 1 || (player != nullptr && base.RoleID == player->roleid);
  data->isSender = self;
  data->isSelfSend = self;
  data->isPrivateRead = item.IsRead == 1;
  data->titleID = self ? HeadDataMgr::Instance().GetWearTitleID() : base.TitleID;
  if (self && player != nullptr) {
    data->senderData = SelfBaseData(*player);
    data->senderData.roleNo = item.SenderRoleNO;
    data->receiverData = OtherBaseData(base);
  } else {
    data->senderData = OtherBaseData(base);
    data->senderData.HaveXiaKeLing = base.IsBuyXaiKeLing == 1;
    data->senderData.roleNo = item.SenderRoleNO;
    if (player != nullptr) data->receiverData = SelfBaseData(*player);
  }
  return data;
}

ChatSys::ChatSys() = default;
ChatSys::~ChatSys() = default;

bool ChatSys::OnInit() {
  ChatConfigMgr::Instance();
  RichTextCfgHelper::SetCreateLinkParamFunc(std::make_shared<ChatLinkParamCreator>());
  OnPush<net::CSChatNotifySpeak>(&ChatSys::HandleChatNotifySpeak);
  OnPush<net::CSNotifyDelChatData>(&ChatSys::HandleDelectChatData);
  OnPush<net::CSGetHeadInfoRes>(&ChatSys::UpdateChatBaseData);
  OnPush<net::CSNotifyGlobalChatCfg>(&ChatSys::HandleGlobalChatCfg);
  OnPush<net::CSNotifyGlobalChatData>(&ChatSys::HandleGlobalChatData);
  return true;
}

// Everything of the role goes, the drafts and the viewed player included, so that the next role sees none of it.
void ChatSys::OnRoleLogout() {
  m_chatDataDic.clear();
  m_chatIdSet.clear();
  m_realtimeChatList.clear();
  m_lastInfoList.clear();
  m_transChatIdList.clear();
  m_privateChatDic.Clear();
  m_unReadChatDic.Clear();
  m_unSendTextBuffer.clear();
  m_globalChatCfg.reset();
  m_totalFreeChatCnt = 0;
  m_otherPlayerData.reset();
  m_sendChatMsgCallback = nullptr;
  m_curChatChannel = ChatChannel::System;
  ChatVoiceMgr::Instance().OnRoleLogout();
}

uint32_t ChatSys::GetChatId(uint32_t time) const {
  uint32_t id = time - DataCenterSys::Instance().SvrOpenTime();
  while (m_chatIdSet.count(id) != 0) ++id;
  return id;
}

void ChatSys::HandleChatNotifySpeak(const net::CSChatNotifySpeak& push) {
  if (CurPlayerData() == nullptr) return;
  m_lastInfoList.clear();
  for (const net::CSChatItemData& item : push.ChatItemData) {
    if (IsBlackListed(item.RoleBaseData.RoleID)) continue;
    ChatDataPtr data = MakeChatData(item, GetChatId(item.Time));
    AddUnRead(UnReadKeyOf(data->chatType, data->roleID), data);
    m_lastInfoList.push_back(data);
    AddChatData(data);
  }
  if (!m_lastInfoList.empty()) RaiseChanged();
}

void ChatSys::AddChatData(const ChatDataPtr& data) {
  AddChatDataToCombineQueue(data);
  if (IsPrivateChannel(data->chatType)) {
    AddPrivateChatData(data);
  } else {
    AddChatDataToQueue(data->chatType, data);
  }
}

void ChatSys::AddChatDataToCombineQueue(const ChatDataPtr& data) { PushBounded(m_realtimeChatList, data); }

void ChatSys::AddChatDataToQueue(int32_t channel, const ChatDataPtr& data) {
  if (ChatDataPtr removed = PushBounded(m_chatDataDic[channel], data)) m_chatIdSet.erase(removed->chatId);
  m_chatIdSet.insert(data->chatId);
}

void ChatSys::AddPrivateChatData(const ChatDataPtr& data) { m_privateChatDic[data->roleID].push_back(data); }

void ChatSys::AddUnRead(uint64_t key, const ChatDataPtr& data) {
  if (IsPrivateChannel(data->chatType) && data->isPrivateRead) return;
  if (data->isSelfSend) {
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->SendChatInfo();
    return;
  }
  m_unReadChatDic[key].push_back(data);
}

void ChatSys::RemoveUnRead(uint64_t key, uint32_t chatId) {
  if (chatId == 0) {
    m_unReadChatDic.Erase(key);
    return;
  }
  std::vector<ChatDataPtr>* list = m_unReadChatDic.Find(key);
  if (list == nullptr) return;
  RemoveIf(*list, [chatId](const ChatDataPtr& data) { return data->chatId == chatId; });
  if (list->empty()) m_unReadChatDic.Erase(key);
}

size_t ChatSys::UnReadCount(uint64_t key) const {
  const std::vector<ChatDataPtr>* list = m_unReadChatDic.Find(key);
  return list == nullptr ? 0 : list->size();
}

size_t ChatSys::UnAllReadCount(uint64_t key) const {
  size_t count = 0;
  for (const auto& [other, list] : m_unReadChatDic) {
    if (other != key && !list.empty()) ++count;
  }
  return count;
}

std::vector<ChatDataPtr> ChatSys::GetChatData(int32_t channel) const {
  std::vector<ChatDataPtr> out;
  auto found = m_chatDataDic.find(channel);
  if (found == m_chatDataDic.end()) return out;
  for (const ChatDataPtr& data : found->second) {
    if (!data->chatText.empty()) out.push_back(data);
  }
  return out;
}

const std::vector<ChatDataPtr>* ChatSys::GetPrivateChatData(uint64_t roleId) const {
  return m_privateChatDic.Find(roleId);
}

std::vector<ChatDataPtr> ChatSys::GetChannalListData() const {
  std::vector<ChatDataPtr> heads;
  for (int32_t channel : chatTypeList) {
    std::vector<ChatDataPtr> list = GetChatData(channel);
    if (!list.empty()) {
      heads.push_back(list.back());
    } else {
      auto placeholder = std::make_shared<ChatData>();
      placeholder->chatType = channel;
      heads.push_back(placeholder);
    }
  }
  for (const auto& [roleId, list] : m_privateChatDic) {
    if (!list.empty()) heads.push_back(list.back());
  }
  std::stable_sort(heads.begin(), heads.end(),
                   [](const ChatDataPtr& a, const ChatDataPtr& b) { return a->time > b->time; });
  return heads;
}

void ChatSys::CreatePrivateChatChannal(const ChatBaseData& other) {
  if (IsBlackListed(other.roleId)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_CHAT_ISBLACK_NOW);
    return;
  }
  if (m_privateChatDic.Contains(other.roleId)) return;
  auto placeholder = std::make_shared<ChatData>();
  placeholder->receiverData = other;
  m_privateChatDic.Set(other.roleId, {placeholder});
}

// Only that role's messages leave the combined queue, as the server's deletion push does: the world and
// cross-server messages of the home preview stay.
void ChatSys::RemovePrivateChatChannal(uint64_t roleId) {
  RequestDeleteChat(roleId);
  m_unReadChatDic.Erase(roleId);
  m_privateChatDic.Erase(roleId);
  RemoveIf(m_realtimeChatList, [roleId](const ChatDataPtr& data) { return data->roleID == roleId; });
  RaiseChanged();
}

void ChatSys::DelectChatData(uint64_t roleId) {
  m_unReadChatDic.Erase(roleId);
  auto ofRole = [roleId](const ChatDataPtr& data) { return data->roleID == roleId; };
  for (auto& [channel, queue] : m_chatDataDic) RemoveIf(queue, ofRole);
  RemoveIf(m_realtimeChatList, ofRole);
  m_privateChatDic.Erase(roleId);
  RaiseChanged();
}

void ChatSys::UpdateChatNotifyOnBlackUpdate() {
  auto black = [](const ChatDataPtr& data) { return IsBlackListed(data->roleID); };
  for (auto& [key, list] : m_unReadChatDic) RemoveIf(list, black);
  RemoveIf(m_realtimeChatList, black);
  for (auto& [roleId, list] : m_privateChatDic) RemoveIf(list, black);
  for (auto& [channel, queue] : m_chatDataDic) {
    for (const ChatDataPtr& data : queue) {
      if (black(data)) m_chatIdSet.erase(data->chatId);
    }
    RemoveIf(queue, black);
  }
  RaiseChanged();
}

void ChatSys::UpdateChatBaseData(const net::CSGetHeadInfoRes& push) {
  for (auto& [channel, queue] : m_chatDataDic) {
    for (const ChatDataPtr& data : queue) {
      if (data->isSelfSend) data->senderData.HeadFrameiD = static_cast<int32_t>(push.HeadFrameID);
    }
  }
  RaiseChanged();
}

void ChatSys::HandleGlobalChatCfg(const net::CSNotifyGlobalChatCfg& push) {
  if (CurPlayerData() == nullptr) return;
  m_globalChatCfg = push;
}

void ChatSys::HandleGlobalChatData(const net::CSNotifyGlobalChatData& push) {
  if (CurPlayerData() == nullptr) return;
  m_totalFreeChatCnt = push.TotalFreeChatCnt;
  if (auto* ui = GameEvent::Get<IChatUI>()) ui->UpdateGlobalChatData();
}

int32_t ChatSys::FreeGlobalChatLeft() const {
  if (!m_globalChatCfg) return 0;
  return std::max(0, m_globalChatCfg->FreeGlobalChatCnt - m_totalFreeChatCnt);
}

void ChatSys::SendChatMsgReq(const ChatMsgParam& param, std::function<void()> callback) {
  std::string text = param.inputType != ChatInputType::None ? UICommonCfg::RemoveColorFormat(param.text) : param.text;
  net::CSChatSpeakReq req;
  req.ChatType = static_cast<uint8_t>(param.chatType);
  req.Text = std::move(text);
  req.ToRoleID = param.toRoleId;
  req.ToWorldID = param.toWorld;
  req.VoiceID = param.voiceId;
  req.VoiceUrl = param.url;
  req.VoiceTime = param.time;
  req.ShoutUseJin = param.useMoney ? 1 : 0;
  m_sendChatMsgCallback = std::move(callback);
  Request<net::CSChatSpeakRes>(std::move(req), {this, &ChatSys::HandleChatMsgRes});
}

void ChatSys::HandleChatMsgRes(const net::CSChatSpeakRes& /*res*/) {
  if (auto* ui = GameEvent::Get<IChatUI>()) ui->ClearContentInput();
  if (m_sendChatMsgCallback) {
    auto callback = std::move(m_sendChatMsgCallback);
    m_sendChatMsgCallback = nullptr;
    callback();
  }
}

void ChatSys::RequestSetReadChat(uint64_t roleId) { Send(net::CSChatIsRead{.RoleID = roleId}); }

void ChatSys::RequestDeleteChat(uint64_t roleId) {
  Request<net::CSChatDelRes>(net::CSChatDelReq{.RoleID = roleId}, {}, false);
}

void ChatSys::RequestRoleDetail(uint64_t roleId, uint32_t worldId, RoleDetailCallback callback) {
  Request<net::CSRoleDetailRes>(net::CSRoleDetailReq{.RoleID = roleId, .WorldID = worldId},
                                {this, [this, callback = std::move(callback)](const net::CSRoleDetailRes& res) {
                                   HandleRoleDetail(res, callback);
                                 }});
}

void ChatSys::HandleRoleDetail(const net::CSRoleDetailRes& res, const RoleDetailCallback& callback) {
  auto other = std::make_shared<OtherPlayerData>();
  other->ProcessRoleData(res.RoleData);
  m_otherPlayerData = other;
  if (callback) callback(other);
  if (auto* totem = GameEvent::Get<IPPTuTengUI>()) totem->RefreshPPTTModel(*other);
}

std::string ChatSys::GetUnSendText(ChatInputType type) const {
  auto found = m_unSendTextBuffer.find(type);
  return found == m_unSendTextBuffer.end() ? std::string() : found->second;
}

void ChatSys::RaiseChanged() const {
  if (auto* ui = GameEvent::Get<IChatUI>()) ui->AddChatDetailMsg();
}

}  // namespace LumoGame
