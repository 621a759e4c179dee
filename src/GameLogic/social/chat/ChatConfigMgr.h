#pragma once

// The chat tables: channels, the chat emoji formats, and the battle emojis shown over players in multi-player
// battles. Every emoji frame is registered with the rich text, so an emoji's format animates wherever it is shown.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Chat.h"
#include "GameLogic/framework/tables/PlayerLevel.h"

namespace LumoGame {

class ChatConfigMgr : public Singleton<ChatConfigMgr> {
 public:
  ChatConfigMgr();

  const std::vector<std::string>& GetFaceFormats() const { return m_listChatFaces; }
  bool InitCfg() const { return m_init; }
  const ResDef::ChatChannelConfig* GetChannelCfg(int32_t channel);
  // The world (2) and system (1) channels have names; every other channel an empty one.
  static std::string GetChannelName(int32_t channel);
  // One row per battle emoji: its first frame, in table order.
  const std::vector<const ResDef::MultiplayerExpressionConfig*>& GetBattleEmojiList() const {
    return m_m_battleEmjioList;
  }
  // The first frame of a battle emoji, or null.
  const ResDef::MultiplayerExpressionConfig* GetBattleEmoji(int32_t emojiId);

  void LoadChatFaceConfig();
  void LoadBattleEmojiRes();

 private:
  std::vector<std::string> m_listChatFaces;
  ResDictionary<int32_t, ResDef::ChatChannelConfig> m_chatChannelCfgDic;
  ResDictionary<uint64_t, ResDef::MultiplayerExpressionConfig> m_battleEmjioDic;
  std::vector<const ResDef::MultiplayerExpressionConfig*> m_m_battleEmjioList;
  bool m_init = false;
};

}  // namespace LumoGame
