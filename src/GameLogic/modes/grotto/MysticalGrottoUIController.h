#pragma once

// Opens the grotto's windows on the events of its interface, and the notices that the data manager shows after a
// dig (the buff and skill notices and the reward window), each with the action to run when it closes.

#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UISys.h"

namespace net {
struct CSBootyAwardItem;
}  // namespace net

namespace ResDef {
struct MysticalGrottoCostConfig;
struct RandomSkillLibraryConfig;
}  // namespace ResDef

namespace LumoGame {

class MysticalGrottoUIController : public IUiController {
 public:
  void RegUIMessage() override;

  static void ShowBuffTip(std::vector<const ResDef::MysticalGrottoCostConfig*> buffs, std::function<void()> onClose);
  static void ShowSkillTip(std::vector<const ResDef::RandomSkillLibraryConfig*> skills, std::function<void()> onClose);
  // The reward window without experience entries.
  static void ShowRewards(std::vector<net::CSBootyAwardItem> awards, std::function<void()> onClose);
  // The skill draw window is open: skill notices wait while it is.
  static bool IsGetSkillUIOpen();
  // The grotto's own window is open: what a dig brought is told only there.
  static bool IsMainUIOpen();

 private:
  void ShowMysticalGrottoUI();
  void ShowMysticalGrottoSkillUI();
  void ShowMysticalGrottoGiftUI();
  void ShowMysticalGrottoRewardUI();
  void ShowMysticalGrottoGetSkillUI();
};

}  // namespace LumoGame
