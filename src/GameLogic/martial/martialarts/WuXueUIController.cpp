#include "GameLogic/martial/martialarts/WuXueUIController.h"

#include <memory>

#include "GameLogic/framework/events/IWuXueUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/martial/martialarts/WuXueInfo.h"
#include "GameLogic/martial/martialarts/WuXuePage.h"
#include "GameLogic/martial/martialarts/WuXueRuleUI.h"
#include "GameLogic/martial/martialarts/WuXueWindows.h"

namespace LumoGame {

// The item window, the detail's source form and the detail's close are events without a method or an argument
// in the interface; nothing sends them, and the windows are reached by their own calls.
void WuXueUIController::RegUIMessage() {
  GameMainUI::SetPageMaker(BtnWuXue, [](GameMainUI& window, engine::Transform& strip) -> HomeChildPage* {
    return window.CreateWidgetByType<WuXuePage>(&strip, true);
  });
  AddEventListener(IWuXueUI_Event::ShowRuleUI, this, &WuXueUIController::ShowRuleUI);
  AddEventListener(IWuXueUI_Event::ShowWuXueDetailUI, this, &WuXueUIController::ShowWuXueDetailUI);
  AddEventListener(IWuXueUI_Event::ShowWuXueZhaoShiUseUI, this, &WuXueUIController::ShowWuXueZhaoShiUseUI);
}

void WuXueUIController::ShowRuleUI(const std::string& content) {
  UISys::Mgr().ShowWindowAsync<WuXueRuleUI>([content](WuXueRuleUI* window) {
    if (window != nullptr) window->InitContent(content);
  });
}

// An art given with the event (another player's) is shown as it is; an empty one means the role's own.
void WuXueUIController::ShowWuXueDetailUI(uint32_t wuxueId, const WuXueInfo& info) {
  std::shared_ptr<WuXueInfo> given;
  if (info.WuXueID() != 0) {
    given = std::make_shared<WuXueInfo>();
    given->UpdateInfo({.m_wuxueId = info.WuXueID(),
                       .m_wuxueLevel = info.WuXueLevel(),
                       .m_isActive = info.IsActive(),
                       .m_wuXueInstallPos = info.WuXueInstallPos()});
  }
  UISys::Mgr().ShowWindowAsync<WuXueDetailUI>([wuxueId, given](WuXueDetailUI* window) {
    if (window == nullptr) return;
    if (given != nullptr) {
      window->Init(*given);
    } else {
      window->Init(wuxueId);
    }
  });
}

void WuXueUIController::ShowWuXueZhaoShiUseUI(net::WuXueInstallPos pos) {
  UISys::Mgr().ShowWindowAsync<WuXueZhaoShiUseUI>([pos](WuXueZhaoShiUseUI* window) {
    if (window != nullptr) window->Init(pos);
  });
}

}  // namespace LumoGame
