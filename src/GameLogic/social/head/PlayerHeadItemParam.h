#pragma once

// One selectable head, photo, head frame, chat frame or title of the role: its table row, the server's entry when
// there is one, and the states the settings pages show.

#include <cstdint>
#include <memory>
#include <optional>

#include "GameProto/net/Head.h"
#include "GameProto/net/Title.h"
#include "GameProto/res/Chat.h"
#include "GameProto/res/Head.h"
#include "GameProto/res/Wing.h"

namespace LumoGame {

enum class HeadUIType : int32_t {
  Head_IconPage = 0,
  head_BorderPage = 1,
  Chat_IconPage = 2,
  Title_IconPage = 3,
};

class PlayerHeadItemParam {
 public:
  uint64_t m_id = 0;
  HeadUIType m_headImgSelectPageType = HeadUIType::Head_IconPage;
  bool m_isCustom = false;
  const ResDef::HeadConfig* m_headConfig = nullptr;
  const ResDef::HeadFrameConfig* m_headFrameConfig = nullptr;
  const ResDef::ChatFrameConfig* m_chatFrameConfig = nullptr;
  const ResDef::TitleConfig* m_titleConfig = nullptr;
  std::optional<net::CSSysHeadEntry> m_headEntry;
  std::optional<net::CSHeadFrameEntry> m_headFrameEntry;
  std::optional<net::CSChatFrameEntry> m_chatFrameEntry;
  std::optional<net::CSPhotoEntry> m_photoEntry;
  std::optional<net::CSTitleEntry> m_titleEntry;

  // Owned: the server's entry says so; a photo never counts.
  bool IsActive() const;
  bool IsCanActive() const;
  bool CanShow() const;
  // An owned entry whose validity has run out.
  bool OutTime() const;
};

using PlayerHeadItemParamPtr = std::shared_ptr<PlayerHeadItemParam>;

}  // namespace LumoGame
