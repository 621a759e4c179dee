/*
 * Puts the shared player, function-opening and formation managers into one known state by handing
 * them the messages a server would push, then opens a formation window chosen by name. The
 * managers are single instances, so what earlier code left in them is cleared before the new data
 * goes in. OpenFormationWindow refills the samples on each call, so a window does not depend on
 * the one opened before it.
 */
#include "FormationSamples.h"

#include <string_view>

#include "../../framework/player/PlayerTables.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IZhenFaUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaEnhanceUI.h"

namespace LumoGame::testing {

// The slots start empty and callers add their own. The fighting value grows with the id, so
// formation 2 gets 240 and the two samples can be told apart.
net::CSZhenFaEntry SampleFormation(uint32_t id, uint32_t star, uint32_t level, uint32_t wakeUp) {
  return net::CSZhenFaEntry{
      .ZhenFaID = id, .StarLevel = star, .EnhanceLevel = level, .WakeUpLevel = wakeUp, .FightVal = 120 * id};
}

void FillFormationSamples() {
  PlayerData& player = CreateCurPlayerData();
  player.UpdateRoleBaseData({.Level = 20, .Gold = 9000}, false);
  player.UpdateBagItemData(
      net::CSBagData{.IsAll = 1, .ItemData = {lumo::test::Goods(1, 6510, 3), lumo::test::Goods(2, 6511, 2)}});
  FuncOpenMgr::Instance().OnRoleLogout();
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {402}});
  ZhenFaDataMgr& data = ZhenFaDataMgr::Instance();
  // Clears formations, volumes, chips and the shown list; it has to come before the pushes below,
  // or it would wipe them.
  data.OnRoleLogout();
  net::CSZhenFaEntry crane = SampleFormation(1, 1, 1);
  // Only slot 0 is set, which leaves slot 1 open for the volume 102 held below.
  crane.InsetList.push_back({.Slot = 0, .VolumeID = 101});
  net::CSNotifyZhenFaData all{.IsAll = 1, .ZhenFaList = {crane, SampleFormation(2, 1, 1)}};
  data.UpdateZhenFaData(&all);
  net::CSNotifyVolumeData volumes{.VolumeList = {{.VolumeID = 102, .VolumeNum = 1},
                                                 {.VolumeID = 103, .VolumeNum = 3},
                                                 {.VolumeID = 105, .VolumeNum = 1}}};
  data.UpdateVolumeData(&volumes);
  net::CSNotifyVolumeChipData chips{.VolumeChip = 30};
  data.UpdateVolumeChipData(&chips);
}

// A name that matches none of the cases opens nothing, though the samples are still filled.
void OpenFormationWindow(UIManager& mgr, const char* which) {
  FillFormationSamples();
  IZhenFaUI* ui = GameEvent::Get<IZhenFaUI>();
  const std::string_view name = which;
  if (name == "select") ui->ShowZhenFaSelectUI();
  if (name == "enhance") {
    ui->ShowZhenFaSelectUI();  // publishes the held list for the arrows
    ui->ShowZhenFaEnhanceUI(1);
  }
  if (name == "wakeup") {
    // The window may arrive later, so the page is turned in its callback, and a null window is
    // passed over. Init gives the window its formation before the page is switched.
    mgr.ShowWindowAsync<ZhenFaEnhanceUI>([](ZhenFaEnhanceUI* window) {
      if (window == nullptr) return;
      window->Init(1, false);
      window->Pages()->SwichPage(ZhenFaEnhanceUI::kWakeUpPage);
    });
  }
  if (name == "tip") ui->ShowZhenFaEnhanceTipUI(1);
  if (name == "inlay") ui->ShowZhenFaInlayAndComposeUI(1, 0, 0);
  if (name == "compose") ui->ShowZhenFaInlayAndComposeUI(1, 1, 1);
  if (name == "decompose") ui->ShowZhenFaVolumeDecomposeUI();
  if (name == "property") ui->ShowZhenFaPropertyDetailUI(1);
  if (name == "rule") ui->ShowZhenFaRuleUI(2);
}

}  // namespace LumoGame::testing
