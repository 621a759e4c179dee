/*
 * Loads the chat tables once, when the singleton is built, and answers lookups from memory
 * afterwards. Two kinds of emoji rows, chat faces and battle emojis, go through the same steps:
 * each table row is one animation frame, each frame is handed to the rich text, and a shorter list
 * with one entry per emoji is kept for display. The battle emoji list points into the battle emoji
 * dictionary, so that dictionary has to be filled first.
 */
#include "GameLogic/social/chat/ChatConfigMgr.h"

#include <algorithm>

#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/text/RichTextCfgHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr int32_t kChannelSystem = 1;
constexpr int32_t kChannelWorld = 2;
constexpr uint8_t kFirstFrame = 1;

// Rows of one emoji share a GifID, so the frame number has to be part of the key; frames 1 and 2
// of emoji 7 get separate entries. Filling and lookup must both build their keys here.
uint64_t EmojiKey(int32_t gifId, uint32_t frameNo) {
  return ResBinUtil::Make64Key(static_cast<uint32_t>(gifId), frameNo);
}

}  // namespace

ChatConfigMgr::ChatConfigMgr() {
  LoadChatFaceConfig();
  m_chatChannelCfgDic.Init([](const ResDef::ChatChannelConfig& r) { return r.ChannelId; });
  m_init = true;
  m_battleEmjioDic.Init([](const ResDef::MultiplayerExpressionConfig& r) { return EmojiKey(r.GifID, r.FrameNo); });
  // Must follow the Init of m_battleEmjioDic, whose rows it walks.
  LoadBattleEmojiRes();
}

const ResDef::ChatChannelConfig* ChatConfigMgr::GetChannelCfg(int32_t channel) {
  return m_chatChannelCfgDic.Find(channel);
}

std::string ChatConfigMgr::GetChannelName(int32_t channel) {
  using ResDef::TextDefine;
  if (channel == kChannelWorld) return TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_CHAT_CHANNEL_WORLD);
  if (channel == kChannelSystem) return TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_CHAT_CHANNEL_SYSTEM);
  return {};
}

const ResDef::MultiplayerExpressionConfig* ChatConfigMgr::GetBattleEmoji(int32_t emojiId) {
  return m_battleEmjioDic.Find(EmojiKey(emojiId, kFirstFrame));
}

// The face list is read once; the rows are the frames of each face, registered with the rich text in order.
void ChatConfigMgr::LoadChatFaceConfig() {
  // A non-empty list means the table was already read. After a failed read the list stays empty,
  // so a later call tries again.
  if (!m_listChatFaces.empty()) return;
  auto rows = ResBinUtil::ReadResBin<ResDef::ChatExpressionConfig>();
  if (!rows) return;
  for (const ResDef::ChatExpressionConfig& row : *rows) {
    // A face with three frames comes as three rows with one FormatStr: the list gets it once, at
    // its first row, while all three frames are registered below.
    if (std::find(m_listChatFaces.begin(), m_listChatFaces.end(), row.FormatStr) == m_listChatFaces.end())
      m_listChatFaces.push_back(row.FormatStr);
    RichTextCfgHelper::AddExpressData(row.FormatStr, row.AtlasName, row.IconName, row.FrameNo);
  }
}

void ChatConfigMgr::LoadBattleEmojiRes() {
  // Emptied first so that a second call does not list each emoji twice.
  m_m_battleEmjioList.clear();
  for (const ResDef::MultiplayerExpressionConfig& row : m_battleEmjioDic.RawList()) {
    // The list stores addresses of rows held by the dictionary, so refilling the dictionary means
    // rebuilding this list.
    if (row.FrameNo == kFirstFrame) m_m_battleEmjioList.push_back(&row);
    RichTextCfgHelper::AddExpressData(row.FormatStr, row.AtlasName, row.IconName, row.FrameNo);
  }
}

}  // namespace LumoGame
