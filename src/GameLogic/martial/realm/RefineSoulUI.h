/*
 * Declares the refining window and the controller that opens it. The window owns the choice of
 * section: tabs lead to the realm and pill pages, while the tribulation and its result are reached
 * through events. It keeps pointers to the sections so that each can be filled before it is shown.
 */
#pragma once

// The refining window: the realm tab with its realm, tribulation and result sections, and the pill tab.

#include <cstdint>
#include <map>

#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class ComposeTabItem;
class HuntDanYaoPage;
class RefineSoulInfuseWidget;
class RefineSoulResultWidget;
class RefineSoulThroughWidget;
class SwitchTabItem;
enum class RefineSuolPageTable : int32_t;

class RefineSoulUI : public UIWindow {
 public:
  static constexpr const char* kName = "RefineSoulUI";
  // One past the last page id, so it matches no tab.
  static constexpr int32_t kTypeMax = 2;

  bool IsFullScreen() const override { return true; }
  // Picks the page to open with; for the page already taken it changes nothing.
  void Init(RefineSuolPageTable type);
  void SwitchTab(int32_t tabType);
  void ShowXiuLianUI();
  void ShowDanYaoUI();
  void ShowDuJieUI();
  void ShowResultUI(bool isSucc);
  void ShowRefineSoulTipUI();
  void CheckRedPoint();

  RefineSoulInfuseWidget* Infuse() const { return m_infuseRoot; }
  RefineSoulThroughWidget* Through() const { return m_throughRoot; }
  RefineSoulResultWidget* Result() const { return m_resultRoot; }
  HuntDanYaoPage* DanYao() const { return m_danYaoRoot; }
  int32_t NowComposeType() const { return m_nowComposeType; }
  // Null for an id without a tab.
  SwitchTabItem* Tab(int32_t id) const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnClickTab(SwitchTabItem& tab);
  void OnClickTipCloseBtn();
  void ShowSections(bool infuse, bool through, bool result, bool danYao);

  RefineSoulInfuseWidget* m_infuseRoot = nullptr;
  RefineSoulThroughWidget* m_throughRoot = nullptr;
  RefineSoulResultWidget* m_resultRoot = nullptr;
  // May stay null when the page could not be made.
  HuntDanYaoPage* m_danYaoRoot = nullptr;
  std::map<int32_t, SwitchTabItem*> m_tabDic;
  // Starts at kTypeMax, so the first SwitchTab to either page is carried out.
  int32_t m_nowComposeType = kTypeMax;
  engine::Node* m_rectParent = nullptr;
  engine::Node* m_rectPerson = nullptr;
  engine::Node* m_goTipUI = nullptr;
  engine::ui::Text* m_textContent = nullptr;
  engine::Node* m_tftab = nullptr;
  engine::Node* m_hlayTab = nullptr;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_goNotchTop = nullptr;
};

// Listens for the request to open the window, so callers need only raise the event with the page
// they want.
class RefineSoulController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowRefineSoulUI(RefineSuolPageTable type);
};

}  // namespace LumoGame
