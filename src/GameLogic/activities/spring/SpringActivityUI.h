#pragma once

// The spring festival window: a tab for each festival activity open when the window is made, at the tab's fixed
// place in the row, each with its red point, over the activity's page, and the selected activity's time left in
// the banner. Its controller opens it on ShowSpringActivityUI; a second controller opens the comment, bind-account
// and social-task windows on their show events.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ResDef {
enum class FuncType : int32_t;
}  // namespace ResDef

namespace LumoGame {

class SpringActivityTogItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "SpringActivityTogItem";
};

class SpringActivityUI : public UIWindow {
 public:
  static constexpr const char* kName = "SpringActivityUI";

  bool CheckIsOpen(SpringActivityPageType type) const;
  void RefreshLeftTime(int32_t tabId);
  const std::vector<SpringActivityPageType>& TabTypes() const { return m_annCelTypes; }
  int32_t CurSelPageIndex() const { return m_curSelPageIndex; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  SwitchTabItem* Tab(SpringActivityPageType type) const;
  engine::ui::Text* LeftTimeText() const { return m_textLeftTime; }
  bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }

  void RefreshRedPoint();
  void RefreshWishRed();
  void RefreshSignRed();
  void RefreshCollectWordRed();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override { CreateSwitch(); }
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void CreateSwitch();
  template <class Page>
  void BindTab(SpringActivity activity, SpringActivityPageType type, ResDef::TextDefine title);
  void SortTagPos();
  void SetTabRed(SpringActivityPageType type, bool show);
  void OnDataChange();
  void OnFuncOpen(ResDef::FuncType type);
  void SetTimeText();
  void StartTimer();
  void StopTimer();
  void UpdateTime();
  void ShowLeft();

  engine::ui::Text* m_textLeftTime = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfActivityPanel = nullptr;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  std::vector<SpringActivityPageType> m_annCelTypes;
  int32_t m_curSelPageIndex = 0;
  GameTimerPtr m_gameTimer;
  bool m_inited = false;
  int64_t m_recoverTime = 0;  // whole seconds left
};

class SpringActivityUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowSpringActUI();
};

// Opens the comment, bind-account and social-task windows on their show events.
class SpringGameActUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowPingLunActUI();
  void ShowBindAccountActUI();
  void ShowFBActUI();
};

}  // namespace LumoGame
