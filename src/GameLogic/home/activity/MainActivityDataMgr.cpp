/*
 * Works out whether challenge activities carry a red dot, and passes on changes. Four events from
 * the separate features lead to one refresh event, which carries no state, while IsActRed asks the
 * feature's own manager at the time of the call.
 */
#include "GameLogic/home/activity/MainActivityDataMgr.h"
#include "GameLogic/endless/EndlessDataMgr.h"
#include "GameLogic/grotto/MysticalGrottoDataMgr.h"

#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/ILevelUI.h"
#include "GameLogic/events/IMainActivityUI.h"
#include "GameLogic/events/IMysticalGrottoUI.h"
#include "GameLogic/events/ITeamLogic.h"
#include "GameLogic/events/IWuGuanUI.h"
#include "GameLogic/home/activity/MainActivityConfigMgr.h"
#include "GameLogic/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/wuguan/WuGuanDataMgr.h"

namespace LumoGame {

void MainActivityDataMgr::Init() {
  // Emptied first, so running Init again does not keep earlier entries.
  IsPopPlayTips.clear();
  GameEvent::AddListener(ITeamLogic_Event::OnFirstPassDataChange.Id(), this,
                         &MainActivityDataMgr::RefreshMainActivityRed);
  GameEvent::AddListener(ILevelUI_Event::OnRefrehEndlessRed.Id(), this, &MainActivityDataMgr::RefreshMainActivityRed);
  GameEvent::AddListener(IWuGuanUI_Event::UpdateWuGuanRedPoint.Id(), this,
                         &MainActivityDataMgr::RefreshMainActivityRed);
  GameEvent::AddListener(IMysticalGrottoUI_Event::OnMysticalGrottoRed.Id(), this,
                         &MainActivityDataMgr::RefreshMainActivityRed);
}

// Ids without a case give false. A new case also needs a listener in Init for its feature's change
// event, or the refresh is not sent when its state changes.
bool MainActivityDataMgr::IsActRed(uint32_t challengeId) {
  switch (challengeId) {
    case 102:
      return EndlessDataMgr::Instance().EndLessIsRed();
    case 113:
      return ExperiencHellDataMgr::Instance().IsFirstPassAwardRed();
    case 104:
      return WuGuanDataMgr::Instance().WuGuanIsHaveRed();
    case 114:
      return MysticalGrottoDataMgr::Instance().IsHaveRed();
    default:
      return false;
  }
}

// Stops at the first activity with a dot; an empty table gives false.
bool MainActivityDataMgr::IsAllActRed() {
  for (const auto* row : MainActivityConfigMgr::Instance().GetChallengActivityCfgsList()) {
    if (IsActRed(row->ChallengeID)) return true;
  }
  return false;
}

void MainActivityDataMgr::RefreshMainActivityRed() { GameEvent::Get<IMainActivityUI>()->RefreshMainActivityRed(); }

}  // namespace LumoGame
