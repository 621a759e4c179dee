/*
 * Returns either the bare name or the name and world id put through a configured text format.
 */
#include "GameLogic/ui/UITextFormatHelper.h"

#include "GameLogic/config/TextConfigMgr.h"

namespace LumoGame {

namespace {
std::string Decorated(const std::string& name, uint32_t worldId) {
  return TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_COMM_PLAYRT_NAME_FORMAT,
                                           {lumo::FormatArg(name), lumo::FormatArg(worldId)});
}
}  // namespace

// World 0 stands for no world to show and gives the bare name.
std::string UITextFormatHelper::SetPlayerNameFormat(const std::string& name, uint32_t worldId) {
  return worldId == 0 ? name : Decorated(name, worldId);
}

std::string UITextFormatHelper::SetChatPlayerNameFormat(const std::string& name, uint32_t worldId, int32_t channel,
                                                        std::optional<uint32_t> playerWorld) {
  // Without a current player the result is an empty string, not the bare name.
  if (!playerWorld) {
    return {};
  }
  // Tested before the world checks, so a global line is decorated even for world 0 or the player's
  // own world.
  if (channel == kChatGlobal) {
    return Decorated(name, worldId);
  }
  if (channel == kChatWorld || worldId == 0 || worldId == *playerWorld) {
    return name;
  }
  return Decorated(name, worldId);
}

}  // namespace LumoGame
