#include "GameLogic/equipment/EquipUIController.h"

#include "GameLogic/equipment/EquipPage.h"
#include "GameLogic/home/GameMainUI.h"

namespace LumoGame {

// The listeners live for the whole process, across role logouts.
void EquipUIController::RegUIMessage() {
  GameMainUI::SetPageMaker(BtnRole, [](GameMainUI& window, engine::Transform& strip) -> HomeChildPage* {
    return window.CreateWidgetByType<EquipPage>(&strip, true);
  });
  // TODO(forge): IEquipUI.ShowXiLianUI(gid) shows EquipXiLianUI (reused when open) and calls Init(gid).
  // TODO(forge): IEquipUI.CloseXiLianUI closes EquipXiLianUI.
  // TODO(forge): IEquipUI.ShowWakeUpUI shows EquipWakeUpUI and calls Init.
  // TODO(growth): IEquipUI.ShowUseGoodsUI(param) shows the batch-use window UseGoodsUI and calls Init(param).
}

}  // namespace LumoGame
