/*
 * Offers the store comment window by itself, once per saved flag. Init registers for the events
 * that bring late data, and StartProgress checks the conditions, then either ends the step or
 * opens the window with OnWindowClosed waiting for its close.
 */
#include "GameLogic/storecomment/StoreCommentUIProgress.h"

#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/ICommUI.h"
#include "GameLogic/events/IFuncOpenLogic.h"
#include "GameLogic/events/IStoreCommentUI.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/player/FuncOpenMgr.h"
#include "GameLogic/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/storecomment/StoreCommentUI.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/UISys.h"

namespace LumoGame {

// The guide is offered once its state, its feature and its activity are all known, which arrive in any order.
void StoreCommentUIProgress::Init() {
  AddEventListener(IStoreCommentUI_Event::UpdateStoreCommentData, this, &StoreCommentUIProgress::OnDataChanged);
  AddEventListener(IFuncOpenLogic_Event::OnFuncOpenDataChange, this, &StoreCommentUIProgress::OnFuncOpenChanged);
  AddEventListener(ICommUI_Event::OnActivityOpenChg, this, &StoreCommentUIProgress::OnDataChanged);
}

void StoreCommentUIProgress::StartProgress() {
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // HasMgr is asked first so that Mgr is not used without a manager; homeOpen is then false and
  // the step ends.
  const bool homeOpen = UISys::HasMgr() && UISys::Mgr().GetWindow<GameMainUI>() != nullptr;
  const bool reviewOpen = UISys::HasMgr() && UISys::Mgr().GetWindow<StoreCommentUI>() != nullptr;
  if (!StoreCommentDataMgr::Instance().CheckFuncOpen() || save.StoreCommentHasTanChuang == 1 || !homeOpen ||
      reviewOpen) {
    EndProgress();
    return;
  }
  // The flag is saved before the window opens, so quitting while it is open still counts as
  // offered.
  save.StoreCommentHasTanChuang = 1;
  save.Save();
  // The close callback is set before the window is shown, so that its close cannot be missed.
  StoreCommentUI::OnNextClose({this, &StoreCommentUIProgress::OnWindowClosed});
  GameEvent::Get<IStoreCommentUI>()->ShowStoreCommentUI();
}

}  // namespace LumoGame
