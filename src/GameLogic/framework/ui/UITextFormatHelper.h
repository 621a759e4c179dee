#pragma once

// Player names with their server, for lists of players and chat lines, and the colon between a label and its value.

#include <cstdint>
#include <string>

namespace LumoGame {

class UITextFormatHelper {
 public:
  static std::string SetPlayerNameFormat(const std::string& name, uint32_t worldId);
  // Empty without a logged-in role; a sender of another world than the role's carries the world.
  static std::string SetChatPlayerNameFormat(const std::string& name, uint32_t worldId, int32_t channel);

  // Between a label and its value, and a chat line's sender and text: "Health: 150".
  static constexpr const char* kLabelColon = ": ";

  static constexpr int32_t kChatWorld = 2;   // CS_CHAT_WORLD
  static constexpr int32_t kChatGlobal = 4;  // CS_CHAT_GLOBAL
};

}  // namespace LumoGame
