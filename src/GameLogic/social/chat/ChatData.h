#pragma once

// A chat message as the client keeps it, the role it shows for each side, and a message about to be sent.

#include <cstdint>
#include <memory>
#include <string>

namespace LumoGame {

// The channels of the wire's CS_CHAT_TYPE, as integers.
namespace ChatChannel {
constexpr int32_t System = 1;
constexpr int32_t World = 2;
constexpr int32_t Private = 3;
constexpr int32_t Global = 4;
constexpr int32_t GlobalPrivate = 5;
}  // namespace ChatChannel

inline bool IsPrivateChannel(int32_t channel) {
  return channel == ChatChannel::Private || channel == ChatChannel::GlobalPrivate;
}

enum class ChatInputType : int32_t { None = 0, Chat = 1, Speaker = 2, Friend = 3, Center = 4 };

// One role as a chat shows it.
struct ChatBaseData {
  uint64_t roleId = 0;
  std::string roleName;
  uint32_t worldID = 0;
  bool HaveXiaKeLing = false;
  int32_t bodyType = 0;
  uint32_t level = 0;
  uint32_t roleNo = 0;
  uint64_t HeadID = 0;  // head id in the high half, head sex in the low half
  int32_t HeadFrameiD = 0;
  bool IsCustom = false;
  std::string IconUrl;
  int32_t ChatFrameId = 0;
};

// One message, shared by every list that holds it.
struct ChatData {
  int32_t chatType = 0;
  uint32_t time = 0;
  std::string chatText;
  std::string voiceId;
  std::string voiceUrl;
  int32_t voiceTime = 0;
  bool isSelfSend = false;
  bool isSender = false;
  bool showAsSys = false;
  uint32_t chatId = 0;
  ChatBaseData senderData;
  ChatBaseData receiverData;
  bool isPrivateRead = false;
  uint64_t roleID = 0;  // the sender of a channel message, the other party of a private one
  uint32_t worldID = 0;
  uint32_t titleID = 0;
};
using ChatDataPtr = std::shared_ptr<ChatData>;

// The unread list a message counts in: 0 for the world channel, 1 for the cross-server one, else the role.
inline uint64_t UnReadKeyOf(int32_t chatType, uint64_t roleID) {
  if (chatType == ChatChannel::World) return 0;
  if (chatType == ChatChannel::Global) return 1;
  return roleID;
}

struct ChatMsgParam {
  int32_t chatType = 0;
  std::string text;
  uint64_t toRoleId = 0;
  uint32_t toWorld = 0;
  std::string voiceId;
  std::string url;
  int32_t time = 0;
  bool useMoney = false;
  ChatInputType inputType = ChatInputType::None;

  ChatMsgParam(int32_t channel, std::string content) : chatType(channel), text(std::move(content)) {}
};

}  // namespace LumoGame
