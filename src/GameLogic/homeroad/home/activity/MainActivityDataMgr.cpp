/*
 * Works out the red dot of each challenge mode by asking that mode's own data manager, and relays
 * their change events to the UI. The four events registered in Init all end in one
 * RefreshMainActivityRed call, which carries no mode id, so receivers query the dots again.
 * Nothing is cached here: IsActRed and IsAllActRed compute their answer on every call.
 */
#include "GameLogic/homeroad/home/activity/MainActivityDataMgr.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IMainActivityUI.h"
#include "GameLogic/framework/events/IMysticalGrottoUI.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityConfigMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"

namespace LumoGame {

void MainActivityDataMgr::Init() {
  IsPopPlayTips.clear();
  GameEvent::AddListener(ITeamLogic_Event::OnFirstPassDataChange.Id(), this,
                         &MainActivityDataMgr::RefreshMainActivityRed);
  GameEvent::AddListener(ILevelUI_Event::OnRefrehEndlessRed.Id(), this, &MainActivityDataMgr::RefreshMainActivityRed);
  GameEvent::AddListener(IWuGuanUI_Event::UpdateWuGuanRedPoint.Id(), this,
                         &MainActivityDataMgr::RefreshMainActivityRed);
  GameEvent::AddListener(IMysticalGrottoUI_Event::OnMysticalGrottoRed.Id(), this,
                         &MainActivityDataMgr::RefreshMainActivityRed);
}

// A mode not yet open has nothing to do: its card shows the lock, not the dot, whatever its own data holds (the
// grotto's first-start dot comes with every new role's login push).
bool MainActivityDataMgr::IsActRed(uint32_t challengeId) {
  if (!FuncOpenMgr::Instance().CheckFuncOpenUint(challengeId)) return false;
  // A mode gets a dot only through a case here; any other id is never red. A new case also needs
  // its change event registered in Init, or the dot stays as it was until something else refreshes
  // it.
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

bool MainActivityDataMgr::IsAllActRed() {
  // The list includes previewed modes that are still locked, but IsActRed turns those down, so
  // they cannot light the combined dot.
  for (const auto* row : MainActivityConfigMgr::Instance().GetChallengActivityCfgsList()) {
    if (IsActRed(row->ChallengeID)) return true;
  }
  return false;
}

void MainActivityDataMgr::RefreshMainActivityRed() { GameEvent::Get<IMainActivityUI>()->RefreshMainActivityRed(); }

}  // namespace LumoGame
