#pragma once

// Opens the skill catalogue's windows on the catalogue's events.

#include <cstdint>

#include "GameLogic/framework/ui/UISys.h"
#include "Support/Ref.h"

namespace LumoGame {

class SkillMapController : public IUiController, public lumo::Tracked {
 public:
  void RegUIMessage() override;

 private:
  void ShowSkillMapUI();
  void ShowUnlockSkillUI(uint32_t groupId);
  void ShowSkillMapDetailsUI(uint32_t skillId, uint32_t type);
  void ShowSkillMapTipUI();
};

}  // namespace LumoGame
