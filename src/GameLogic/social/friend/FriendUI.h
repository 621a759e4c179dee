#pragma once

// The friend window: a tab per list (my friends, the mini-game friends in the mini-game only, stamina waiting,
// applications, the black list), a recycled list of player rows, the tab's own bottom bar and the empty mark.
// The lists are the friend manager's; the window asks the server again whenever a tab is chosen.

#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/friend/FriendItem.h"
#include "GameLogic/social/friend/FriendMgr.h"

namespace engine::ui {
class Button;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class MyFriendPage;

class FriendTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "FriendTabItem";
};

class FriendList : public UILoopListViewWidget<FriendItem> {};

// The stamina tab's bar: the collections left today and collect-all.
class GetTiliPage : public UIWindowWidget {
 public:
  void Init();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void RefreshButton();
  engine::ui::Text* m_textGetCnt = nullptr;
  engine::ui::Button* m_btnYiGet = nullptr;
};

// The applications tab's bar: refuse all and accept all.
class ApplyListPage : public UIWindowWidget {
 protected:
  void ScriptGenerator() override;
};

// The black-list tab's bar: the blocked count against the limit.
class BlankFriendPage : public UIWindowWidget {
 public:
  void Init();

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textFriendCnt = nullptr;
};

// The mini-game friends tab's bar.
class WXFriendPage : public UIWindowWidget {
 public:
  void Init();
  bool IsAuth() const { return m_isAuth; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickAuth();
  engine::ui::Text* m_textSendCnt = nullptr;
  engine::ui::Text* m_textFriendCnt = nullptr;
  engine::Node* m_btnAuth = nullptr;
  bool m_isAuth = false;
};

class FriendUI : public UIWindow {
 public:
  static constexpr const char* kName = "FriendUI";

  bool NeedBlur() const override { return true; }
  void Init(FriendUITabType tab);
  void ShowDelete(bool show);
  FriendUITabType CurTab() const { return m_curTabType; }
  // The tab buttons in creation order.
  const std::vector<FriendTabItem*>& Tabs() const { return m_listType; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void CreateTabs();
  void OnClickTabItem(FriendUITabType tab);
  void UpdateInfo();
  void InitPage();
  void UpdateRedNote(FriendUITabType tab, bool show);
  void OnApplyRedNote(bool show) { UpdateRedNote(FriendUITabType::ApplyList, show); }
  void OnGetTiLiRedNote(bool show) { UpdateRedNote(FriendUITabType::GetTili, show); }
  engine::Node* CreateItem(engine::ui::LoopListView& list, int index);

  FriendUITabType m_curTabType = FriendUITabType::MyFriend;
  const ContactsList* m_itemList = nullptr;
  std::vector<FriendTabItem*> m_listType;
  bool m_showDelec = false;
  engine::ui::ScrollRect* m_scrollRect = nullptr;
  FriendList* m_loopScrollWidget = nullptr;
  engine::Node* m_tftabroot = nullptr;
  engine::Node* m_itemTab = nullptr;
  engine::Node* m_goMyFriend = nullptr;
  engine::Node* m_goWXFriend = nullptr;
  engine::Node* m_goGetTili = nullptr;
  engine::Node* m_goControl = nullptr;
  engine::Node* m_goHeiMingDan = nullptr;
  engine::Node* m_goEmpty = nullptr;
  engine::ui::Text* m_textEmpty = nullptr;
  engine::Node* m_goBottomLine = nullptr;
  MyFriendPage* m_myFriendPage = nullptr;
  WXFriendPage* m_wxFriendPage = nullptr;
  GetTiliPage* m_getTiliPage = nullptr;
  BlankFriendPage* m_blankFriendPage = nullptr;
};

// Opens the friend window on its tab.
class FriendUIController : public IUiController {
 public:
  void RegUIMessage() override;

 private:
  void ShowFriendUI(FriendUITabType tab);
};

}  // namespace LumoGame
