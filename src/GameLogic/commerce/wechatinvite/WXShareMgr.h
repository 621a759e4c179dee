#pragma once

// The mini-game edition's share cards: the card (title, picture, picture id) and the launch query that names the
// inviter, handed to the host's share dialog. Outside the mini-game the host does nothing.

#include <cstdint>
#include <string>

#include "GameLogic/commerce/wechatinvite/WechatInviteDataMgr.h"

namespace LumoGame {

class WXShareMgr {
 public:
  // The card when a share entry leaves it empty.
  static constexpr const char* kDefaultTitle = "分享";
  static constexpr const char* kDefaultImageUrl = "https://share.lumo.example/card.png";
  static constexpr const char* kDefaultImageUrlId = "lumo-share-card";

  static void Share(WXShellType type, std::string title, std::string imageUrl, std::string imageUrlId,
                    bool toCurrentGroup);
  // Shares a random card of the kind, or the activity's own card when the kind has none.
  static void ShareByType(WXShellType type);
  // The query a shared card starts the game with.
  static std::string Query(WXShellType type);
};

}  // namespace LumoGame
