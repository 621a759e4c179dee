/*
 * Turns PvP UI events into windows. RegUIMessage ties each event to a handler, and an event raised
 * before it has run finds no listener from here. Windows open asynchronously, so those that need
 * data receive it in a callback once they exist. These callbacks capture their data by value and
 * check the window pointer before using it.
 */
#include "GameLogic/combat/pvpui/PvpUIController.h"

#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/combat/pvpui/PvpAwardUI.h"
#include "GameLogic/combat/pvpui/PvpBattleResultUI.h"
#include "GameLogic/combat/pvpui/PvpDailyAwardUI.h"
#include "GameLogic/combat/pvpui/PvpDivisionUpUI.h"
#include "GameLogic/combat/pvpui/PvpDuaWeiUI.h"
#include "GameLogic/combat/pvpui/PvpFightHistoryUI.h"
#include "GameLogic/combat/pvpui/PvpMatchTipUI.h"
#include "GameLogic/combat/pvpui/PvpMatchWaitReadyUI.h"
#include "GameLogic/combat/pvpui/PvpZoneUI.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// For windows that need nothing from the event: they are shown without a callback and gather their
// own data.
template <class Window>
void Open() {
  UISys::Mgr().ShowWindowAsync<Window>();
}

}  // namespace

void PvpUIController::RegUIMessage() {
  AddEventListener(IPvpUI_Event::ShowPvpMatchWaitReadyUI, this, [](const PvpMatchPlayerDataList& players) {
    // The list is copied into the callback, since the event's reference may no longer be valid
    // when the window is ready. InitData writes to the head slots, so it has to wait for the
    // window to exist.
    UISys::Mgr().ShowWindowAsync<PvpMatchWaitReadyUI>([players](PvpMatchWaitReadyUI* window) {
      if (window) window->InitData(players.Datas);
    });
  });
  AddEventListener(IPvpUI_Event::ShowWuLinMengZhuRankHelpUI, this, [] { Open<PvpDuaWeiUI>(); });
  AddEventListener(IPvpUI_Event::ShowWulinMengZhuMatchZone, this, [] { Open<PvpZoneUI>(); });
  AddEventListener(IPvpUI_Event::ShowWulinMengZhuAwardUI, this, [] { Open<PvpAwardUI>(); });
  AddEventListener(IPvpUI_Event::ShowWuLinMengZhuRuleUI, this, [] {
    // The rule text is read when asked for, so a language change shows at once.
    std::string content = TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_PVP_RULE_TIP);
    // Holds its own copy of the text, as the local string is gone once the handler returns.
    UISys::Mgr().ShowWindowAsync<CommonRuleUI>([content](CommonRuleUI* window) {
      if (window) window->InitContent(content);
    });
  });
  AddEventListener(IPvpUI_Event::ShowWuLinMengZhuDaliyUI, this, [] { Open<PvpDailyAwardUI>(); });
  AddEventListener(IPvpUI_Event::ShowBattleResultUIPvp, this, &PvpUIController::ShowBattleResultUIPvp);
  AddEventListener(IPvpUI_Event::ShowPvpMatchTipUI, this, &PvpUIController::ShowPvpMatchTipUI);
  AddEventListener(IPvpUI_Event::ShowPvpFightHistoryUI, this, [] { Open<PvpFightHistoryUI>(); });
  AddEventListener(IPvpUI_Event::ShowPvpDivisionUpUI, this, &PvpUIController::ShowPvpDivisionUpUI);
}

void PvpUIController::ShowBattleResultUIPvp(const net::CSPvpBattleFinRes& res) {
  // Copies the whole result, because the callback can outlive the reference passed in.
  UISys::Mgr().ShowWindowAsync<PvpBattleResultUI>([res](PvpBattleResultUI* window) {
    if (window) window->Init(res);
  });
}

// One event serves both directions: false closes the tip, true opens it.
void PvpUIController::ShowPvpMatchTipUI(bool show) {
  if (!show) {
    UISys::Mgr().CloseWindow<PvpMatchTipUI>();
    return;
  }
  UISys::Mgr().ShowWindowAsync<PvpMatchTipUI>([](PvpMatchTipUI* window) {
    // Init puts the tip back in its closed state, whatever an earlier showing left behind.
    if (window) window->Init();
  });
}

void PvpUIController::ShowPvpDivisionUpUI(int32_t divisionId) {
  UISys::Mgr().ShowWindowAsync<PvpDivisionUpUI>([divisionId](PvpDivisionUpUI* window) {
    if (window) window->Init(divisionId);
  });
}

}  // namespace LumoGame
