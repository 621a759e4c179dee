#pragma once

// What the window of rewards just received shows, read as a player reads it: the names under the rows that have
// revealed, once the reveal is over.

#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"

namespace LumoGame::testing {

// The names of the rewards that the open window shows, in its order; it waits for the window and its reveal.
inline std::vector<std::string> RewardNamesShown(Game& game) {
  game.WaitFor(
      [] {
        const GetRewardUI* window = UISys::Mgr().GetWindow<GetRewardUI>();
        return window != nullptr && window->IsCreated() && !window->IsRevealing();
      },
      "the rewards revealed");
  std::vector<std::string> names;
  for (RewardItemEquip* row : UISys::Mgr().GetWindow<GetRewardUI>()->Rows()) {
    if (!row->gameObject()->ActiveInHierarchy() || row->GetRewardItemObject() == nullptr) continue;
    const engine::ui::Text* name = row->GetRewardItemObject()->NameText();
    names.push_back(name != nullptr ? UICommonCfg::RemoveColorFormat(name->GetText()) : std::string());
  }
  return names;
}

}  // namespace LumoGame::testing
