/*
 * Ties the god tree's interface events to the windows that answer them. RegUIMessage registers a
 * method for each event it lists, and these methods pass the request to UISys, which opens or
 * closes a window by its type. The controller holds no window and no state of its own: what a
 * window needs travels in the event's arguments and is handed over in a callback once the window
 * is there. The two selection windows also have a close event, so they can be closed without a
 * pointer to them.
 */
#include "GameLogic/modes/godtree/GodTreeUIController.h"

#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/modes/godtree/GodTreeAchieveUI.h"
#include "GameLogic/modes/godtree/GodTreeAwardUI.h"
#include "GameLogic/modes/godtree/GodTreeBuyTipUI.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"
#include "GameLogic/modes/godtree/GodTreePauseUI.h"
#include "GameLogic/modes/godtree/GodTreeSelectUI.h"

namespace LumoGame {

void GodTreeUIController::RegUIMessage() {
  using Ev = IGodTreeUI_Event;
  using C = GodTreeUIController;
  AddEventListener(Ev::ShowGodTreeMainUI, this, &C::ShowGodTreeMainUI);
  AddEventListener(Ev::ShowGodTreeRuleUI, this, &C::ShowGodTreeRuleUI);
  AddEventListener(Ev::ShowGodTreeAwardUI, this, &C::ShowGodTreeAwardUI);
  AddEventListener(Ev::ShowGodTreeAchieveUI, this, &C::ShowGodTreeAchieveUI);
  AddEventListener(Ev::ShowGodTreeAchieveLevelAwardUI, this, &C::ShowGodTreeAchieveLevelAwardUI);
  AddEventListener(Ev::ShowGodTreeBuyTipUI, this, &C::ShowGodTreeBuyTipUI);
  AddEventListener(Ev::ShowGodTreeShenJiSelectUI, this, &C::ShowGodTreeShenJiSelectUI);
  AddEventListener(Ev::CloseGodTreeShenJiSelectUI, this, &C::CloseGodTreeShenJiSelectUI);
  AddEventListener(Ev::ShowGodTreeSkillSelectUI, this, &C::ShowGodTreeSkillSelectUI);
  AddEventListener(Ev::CloseGodTreeSkillSelectUI, this, &C::CloseGodTreeSkillSelectUI);
  // The pause window's id has no method to raise it: nothing in the game sends it.
  GameEvent::AddListener(Ev::ShowGodTreePauseUI.Id(), this, &C::ShowGodTreePauseUI);
}

// Level and difficulty are captured by value because the window opens asynchronously and the
// callback may run after this method has returned. Being static, the method can be called directly
// with a chosen level, while the event leads here with 0 and 0.
void GodTreeUIController::ShowMainUI(uint32_t level, int32_t difficult) {
  UISys::Mgr().ShowWindowAsync<GodTreeMainUI>([level, difficult](GodTreeMainUI* window) {
    // The callback can be handed null, and then there is nothing to fill.
    if (window != nullptr) window->InitData(level, difficult);
  });
}

void GodTreeUIController::ShowGodTreeRuleUI() {
  // CommonRuleUI is not a god-tree class, so the god-tree content has to be picked in the
  // callback, after the window exists.
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* window) {
    if (window != nullptr) window->InitGodTreeRule();
  });
}

void GodTreeUIController::ShowGodTreeAwardUI() { UISys::Mgr().ShowWindowAsync<GodTreeAwardUI>(); }

void GodTreeUIController::ShowGodTreeAchieveUI() { UISys::Mgr().ShowWindowAsync<GodTreeAchieveUI>(); }

void GodTreeUIController::ShowGodTreeAchieveLevelAwardUI() {
  UISys::Mgr().ShowWindowAsync<GodTreeAchieveLevelAwardUI>();
}

void GodTreeUIController::ShowGodTreeBuyTipUI(GodTreeBuyTipEnum tipType, uint32_t skillId) {
  UISys::Mgr().ShowWindowAsync<GodTreeBuyTipUI>([tipType, skillId](GodTreeBuyTipUI* window) {
    if (window != nullptr) window->Init(tipType, skillId);
  });
}

void GodTreeUIController::ShowGodTreeShenJiSelectUI() { UISys::Mgr().ShowWindowAsync<GodTreeShenJiSelectUI>(); }

void GodTreeUIController::CloseGodTreeShenJiSelectUI() { UISys::Mgr().CloseWindow<GodTreeShenJiSelectUI>(); }

void GodTreeUIController::ShowGodTreeSkillSelectUI() { UISys::Mgr().ShowWindowAsync<GodTreeSkillSelectUI>(); }

void GodTreeUIController::CloseGodTreeSkillSelectUI() { UISys::Mgr().CloseWindow<GodTreeSkillSelectUI>(); }

void GodTreeUIController::ShowGodTreePauseUI() { UISys::Mgr().ShowWindowAsync<GodTreePauseUI>(); }

}  // namespace LumoGame
