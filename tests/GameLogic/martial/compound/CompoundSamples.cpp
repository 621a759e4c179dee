/*
 * Gives the current player a level 20 role with a stocked bag and opened functions, then shows the
 * compound window or its result window over that state. Both openers refill the samples first, so
 * neither depends on an earlier call.
 */
#include "CompoundSamples.h"

#include "../../framework/player/PlayerTables.h"
#include "Engine/ui/Selectable.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/forge/CompoundItems.h"
#include "GameLogic/martial/compound/StoneCompoundResultUI.h"
#include "GameLogic/martial/compound/StoneCompoundUI.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"

namespace LumoGame::testing {

void FillCompoundSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = 9000}, false);
  player.UpdateBagItemData(net::CSBagData{.IsAll = 1,
                                          .ItemData = {lumo::test::Goods(1, 4001, 5), lumo::test::Goods(2, 6221, 2),
                                                       lumo::test::Goods(3, 6222, 2), lumo::test::Goods(4, 6403, 4)}});
  FuncOpenMgr::Instance().OnRoleLogout();
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {205, 211, 212, 216}});
}

void OpenCompound(UIManager& mgr, int tab) {
  FillCompoundSamples();
  // The window is shown asynchronously, so the tab can only be switched in the callback, once
  // there is a window; a null one is left alone.
  mgr.ShowWindowAsync<StoneCompoundUI>([tab](StoneCompoundUI* window) {
    if (window == nullptr) return;
    window->SwitchTab(static_cast<ComposeType>(tab));
  });
}

void OpenCompoundResult(UIManager& mgr) {
  FillCompoundSamples();
  mgr.ShowWindowAsync<StoneCompoundResultUI>([](StoneCompoundResultUI* window) {
    // The pair is a ruby and the flawless ruby that three of them compose into.
    if (window != nullptr) window->Init(4001, 4002);
  });
}

}  // namespace LumoGame::testing
