/*
 * Looks up the own role's skill levels and keeps a caller's star row at the right length. The star
 * vector belongs to the caller and has to be the same one in each call, as AdjustIconNum works
 * from it.
 */
#include "GameLogic/combat/skilloffer/RandomSkillView.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelLogicVisual.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/ui/widget/ProgressBarUI.h"

namespace LumoGame::RandomSkillView {

uint64_t OwnRoleId() {
  const PlayerData* player = CurPlayerData();
  return player ? player->roleid : 0;
}

int32_t PlayerSkillLevel(int32_t libraryId) {
  return BattleSys::Instance().LogicVisual().GetPlayerSkillLevel(OwnRoleId(), static_cast<uint32_t>(libraryId));
}

void ShowStars(UIWindowBase& owner, std::vector<StarItemTemp*>& stars, engine::Node& root, const engine::Node& proto,
               int32_t libraryId, int32_t lit) {
  const int32_t count = SkillConfigMgr::Instance().GetRandomSkillLibraryMaxLevel(static_cast<uint32_t>(libraryId));
  // A negative maximum would turn into a huge size_t, hence the clamp to 0.
  owner.AdjustIconNum(stars, static_cast<size_t>(std::max(count, 0)), &root.GetTransform(), &proto);
  for (size_t i = 0; i < stars.size(); ++i) {
    // With five levels and lit = 3, stars 0 to 2 get the lit sprite; a lit of 0 or less lights
    // none.
    if (static_cast<int32_t>(i) < lit) stars[i]->SetSprite(kActiveStar);
  }
}

void ClearStars(UIWindowBase& owner, std::vector<StarItemTemp*>& stars, engine::Node& root, const engine::Node& proto) {
  owner.AdjustIconNum(stars, 0, &root.GetTransform(), &proto);
}

}  // namespace LumoGame::RandomSkillView
