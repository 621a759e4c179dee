/*
 * Builds player names for display, adding the world through a configured text format when it is
 * needed.
 */
#include "GameLogic/framework/ui/UITextFormatHelper.h"

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"

namespace LumoGame {

namespace {
std::string Decorated(const std::string& name, uint32_t worldId) {
  return TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_COMM_PLAYRT_NAME_FORMAT,
                                           {lumo::FormatArg(name), lumo::FormatArg(worldId)});
}
}  // namespace

std::string UITextFormatHelper::SetPlayerNameFormat(const std::string& name, uint32_t worldId) {
  return worldId == 0 ? name : Decorated(name, worldId);
}

std::string UITextFormatHelper::SetChatPlayerNameFormat(const std::string& name, uint32_t worldId, int32_t channel) {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) {
    return {};
  }
  // Tested first, so global lines carry the world even for the role's own world or world 0. In
  // other channels only a foreign world is added, and in the world channel none: for a role of
  // world 3, a sender of world 5 is decorated and one of world 3 is not.
  if (channel == kChatGlobal) {
    return Decorated(name, worldId);
  }
  if (channel == kChatWorld || worldId == 0 || worldId == player->WorldID) {
    return name;
  }
  return Decorated(name, worldId);
}

}  // namespace LumoGame
