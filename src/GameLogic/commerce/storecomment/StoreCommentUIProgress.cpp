/*
 * Runs one step of the home pop-up queue that shows the review window at most once for a saved
 * role record. Init subscribes to three events, and each of them only asks the queue to check
 * again. StartProgress then either ends the step at once or opens the window and leaves the step
 * running until the window closes.
 */
#include "GameLogic/commerce/storecomment/StoreCommentUIProgress.h"

#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/commerce/storecomment/StoreCommentUI.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IStoreCommentUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"

namespace LumoGame {

// The guide is offered once its state, its feature and its activity are all known, which arrive in any order.
void StoreCommentUIProgress::Init() {
  AddEventListener(IStoreCommentUI_Event::UpdateStoreCommentData, this, &StoreCommentUIProgress::OnDataChanged);
  AddEventListener(IFuncOpenLogic_Event::OnFuncOpenDataChange, this, &StoreCommentUIProgress::OnFuncOpenChanged);
  AddEventListener(ICommUI_Event::OnActivityOpenChg, this, &StoreCommentUIProgress::OnDataChanged);
}

// Every path must reach EndProgress: directly when a condition fails, or through OnWindowClosed
// once the window goes away.
void StoreCommentUIProgress::StartProgress() {
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // Without a UI manager this is false, so the step ends without using up the role's one showing.
  const bool homeOpen = UISys::HasMgr() && UISys::Mgr().GetWindow<GameMainUI>() != nullptr;
  const bool reviewOpen = UISys::HasMgr() && UISys::Mgr().GetWindow<StoreCommentUI>() != nullptr;
  if (!StoreCommentDataMgr::Instance().CheckFuncOpen() || save.StoreCommentHasTanChuang == 1 || !homeOpen ||
      reviewOpen) {
    EndProgress();
    return;
  }
  // Saved before the window opens, so quitting the game while it is on screen still counts as
  // shown.
  save.StoreCommentHasTanChuang = 1;
  save.Save();
  // Registered before the show event, so the callback is already in place whenever the window
  // closes.
  StoreCommentUI::OnNextClose({this, &StoreCommentUIProgress::OnWindowClosed});
  GameEvent::Get<IStoreCommentUI>()->ShowStoreCommentUI();
}

}  // namespace LumoGame
