#pragma once

// Player names with their server, for lists of players and chat lines.

#include <cstdint>
#include <optional>
#include <string>

namespace LumoGame {

class UITextFormatHelper {
 public:
  static std::string SetPlayerNameFormat(const std::string& name, uint32_t worldId);
  // `playerWorld` is the current player's world, absent without a player.
  // TODO(login): the current player's world comes from PlayerData::WorldID; callers pass it until then.
  static std::string SetChatPlayerNameFormat(const std::string& name, uint32_t worldId, int32_t channel,
                                             std::optional<uint32_t> playerWorld);

  static constexpr int32_t kChatWorld = 2;   // CS_CHAT_WORLD
  static constexpr int32_t kChatGlobal = 4;  // CS_CHAT_GLOBAL
};

}  // namespace LumoGame
