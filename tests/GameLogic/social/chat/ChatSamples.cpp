/*
 * Puts the process-wide player and chat system into one known state through the handlers that take
 * net messages. The player is set first, then a logout clears the chat, and only then do settings,
 * messages and the selected channel go in, so a second call does not pile up on the first.
 */
#include "ChatSamples.h"

#include <ctime>
#include <string>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/chat/ChatSys.h"

namespace LumoGame::testing {

namespace {

net::CSChatItemData Item(uint8_t channel, uint64_t roleId, const std::string& name, std::string text, uint32_t time) {
  net::CSChatItemData item;
  item.ChatType = channel;
  item.Time = time;
  item.Text = std::move(text);
  item.RoleBaseData.RoleID = roleId;
  item.RoleBaseData.RoleName = name;
  item.RoleBaseData.Level = 20;
  // Even ids get 1 and odd ids 2, so the two partners, 900002 and 900003, differ.
  item.RoleBaseData.BodyType = roleId % 2 == 0 ? 1 : 2;
  return item;
}

}  // namespace

void FillChatSamples() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) player = &CreateCurPlayerData();
  player->roleid = 7001;
  player->roleName = "Swift Crane";
  auto& chat = ChatSys::Instance();
  chat.OnRoleLogout();
  // The samples count back from now and are passed oldest first, from 300 to 30 seconds ago.
  const auto now = static_cast<uint32_t>(std::time(nullptr));
  chat.HandleGlobalChatCfg({.FreeGlobalChatCnt = 3, .GlobalChatCostItemID = 6391});
  chat.HandleGlobalChatData({.TotalFreeChatCnt = 1});
  net::CSChatItemData own = Item(2, 7001, "Swift Crane", "Anyone up for the tiger's den? [#smile]", now - 60);
  // Item never sets this flag; the role id 7001 alone would not mark the message as sent.
  own.IsSender = 1;
  net::CSChatItemData voice = Item(2, 900003, "Iron Ox", "meet me at the gate", now - 100);
  voice.VoiceID = "5001";
  voice.VoiceUrl = "http://127.0.0.1:8080/voice/clip/5001";
  voice.VoiceTime = 4;
  chat.HandleChatNotifySpeak(
      {.ChatItemData = {
           Item(2, 900002, "Jade Lotus", "Good morning, heroes!", now - 300),
           Item(2, 900003, "Iron Ox", "Selling a [1|Iron Sword|100001|3|0|900003] cheap", now - 200),
           voice,
           own,
           Item(3, 900002, "Jade Lotus", "Shall we team up later?", now - 30),
       }});
  chat.SetCurChatChannel(2);
}

}  // namespace LumoGame::testing
