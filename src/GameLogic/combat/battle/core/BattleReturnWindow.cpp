// The modes whose chapters share the road's chapter type, or have a type of their own that the way home does not
// name, start their battles from their own windows; the window open when the battle is entered is the one the
// result's way home opens again.

#include "GameLogic/combat/battle/core/BattleReturnWindow.h"

#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICustomBossUI.h"
#include "GameLogic/framework/events/IFiveElementCellarUI.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/modes/customboss/CustomBossMainUI.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUI.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/mijing/MiJingMainUI.h"
#include "GameLogic/modes/xiandao/XDXDMainUI.h"

namespace LumoGame::BattleReturnWindow {

namespace {

template <typename Window>
bool IsOpen() {
  return UISys::Mgr().CheckWindowValid<Window>();
}

}  // namespace

std::function<void()> OpenerOfOpenWindow() {
  if (!UISys::HasMgr()) return {};
  if (IsOpen<CustomBossMainUI>()) return [] { ICustomBossUI_Event::ShowCustomBossUI.Send(); };
  if (IsOpen<FiveElementCellarUI>()) return [] { IFiveElementCellarUI_Event::ShowFiveElementCellarUI.Send(); };
  if (IsOpen<GodTreeMainUI>())
    return [] {
      if (auto* ui = GameEvent::Get<IGodTreeUI>()) ui->ShowGodTreeMainUI();
    };
  if (IsOpen<MiJingMainUI>())
    return [] {
      if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowMiJingMainUI();
    };
  if (IsOpen<XDXDMainUI>())
    return [] {
      if (auto* ui = GameEvent::Get<IXDXDUI>()) ui->ShowXDXDMainUI();
    };
  return {};
}

}  // namespace LumoGame::BattleReturnWindow
