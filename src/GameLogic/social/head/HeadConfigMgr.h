#pragma once

// The tables of the four personal decorations (heads, head frames, chat frames, titles) and the timing of the title
// display, with the lookups by activating item and the default rows.

#include <cstdint>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Chat.h"
#include "GameLogic/framework/tables/Head.h"
#include "GameLogic/framework/tables/Wing.h"

namespace LumoGame {

// How a head, frame or chat-frame row unlocks (its ActiveType): by an item, or with a costume; and a title row
// that an item unlocks.
inline constexpr uint8_t kHeadActiveItem = 2;     // HEAD_ACTIVE_TYPE_ITEM
inline constexpr uint8_t kHeadActiveFashion = 3;  // HEAD_ACTIVE_TYPE_FASHION
inline constexpr int32_t kTitleActiveByItem = 1;

class HeadConfigMgr : public Singleton<HeadConfigMgr> {
 public:
  HeadConfigMgr();

  ResDictionary<uint64_t, ResDef::HeadConfig>& DicHeadCfg() { return m_dicHeadCfg; }
  ResDictionary<int32_t, ResDef::HeadFrameConfig>& DicHeadFrameCfg() { return m_dicHeadFrameCfg; }
  ResDictionary<int32_t, ResDef::ChatFrameConfig>& DicChatFrameCfg() { return m_dicChatFrameCfg; }
  ResDictionary<uint32_t, ResDef::TitleConfig>& DicTitleFrameCfg() { return m_dicTitleFrameCfg; }

  const ResDef::HeadConfig* GetHeadCfg(uint64_t key) { return m_dicHeadCfg.Find(key); }
  const ResDef::HeadFrameConfig* GetHeadFrameCfg(int32_t id) { return m_dicHeadFrameCfg.Find(id); }
  const ResDef::ChatFrameConfig* GetChatFrameCfg(int32_t id) { return m_dicChatFrameCfg.Find(id); }
  const ResDef::TitleConfig* GetTitleFrameCfg(uint32_t id) { return m_dicTitleFrameCfg.Find(id); }

  // What an item unlocks: the first row, in row order, activated by that item.
  const ResDef::HeadFrameConfig* GetHeadFrameConfigByActiveID(int32_t itemId);
  const ResDef::ChatFrameConfig* GetChatFrameConfigByActiveID(int32_t itemId);
  const ResDef::TitleConfig* GetTitleConfigByActiveId(int32_t itemId);

  // The first head frame owned from the start; 0 when there is none.
  int32_t GetHeadFrameDefaultFrameId();
  // The default chat frame of the player's own messages (true) or of other players' (false).
  const ResDef::ChatFrameConfig* GetChatSelfDefaultFrameCfg(bool self);
  // The first head owned from the start for the body type.
  const ResDef::HeadConfig* GetDefHeadCfg(int32_t bodyType);
  float GetFloatParam(int32_t paramId);

 private:
  ResDictionary<uint64_t, ResDef::HeadConfig> m_dicHeadCfg;
  ResDictionary<int32_t, ResDef::HeadFrameConfig> m_dicHeadFrameCfg;
  ResDictionary<int32_t, ResDef::ChatFrameConfig> m_dicChatFrameCfg;
  ResDictionary<uint32_t, ResDef::TitleConfig> m_dicTitleFrameCfg;
  ResDictionary<uint32_t, ResDef::TitleParamConfig> m_dicTitleParamCfg;
};

}  // namespace LumoGame
