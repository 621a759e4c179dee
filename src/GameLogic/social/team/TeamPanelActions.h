#pragma once

// The co-op team's buttons that the mode windows with a team panel share: the pending invitations, the urge, and
// leaving the team, with the confirm window they ask through.

#include <functional>

#include "GameLogic/framework/ui/text/TextPivotType.h"
#include "GameProto/res/TextDefine.h"

namespace engine {
class Node;
}  // namespace engine
namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace LumoGame {

class TeamPanelActions {
 public:
  // A PvP match is being sought.
  static bool PvpMatching();
  // The invite button shows only while invitations wait, with their count; the device buzzes unless switched off.
  static void ShowInvites(engine::Node& button, engine::ui::Text& count);
  // The invitations, unless a PvP match is being sought.
  static void OpenInvites();
  static void Urge();
  // A confirm window with cancel and confirm; confirm runs `confirm`.
  static void AskConfirm(ResDef::TextDefine content, TextPivotType pivot, std::function<void()> confirm);
  // Asks to leave the team; confirming leaves without waiting for the answer, and with `followUp` the chapter type
  // returns to normal before it runs.
  static void AskToLeave(std::function<void()> followUp);
};

}  // namespace LumoGame
