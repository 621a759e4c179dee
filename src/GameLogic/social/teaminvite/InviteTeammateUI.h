#pragma once

// The team invitation window: a friends tab (asked of the server for the chosen level) and an online-players tab
// (sorted by fight value, refreshed with a cool-down), one row per player with its invite state, and an
// invite-all button that names at most 100 players.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/friend/ContactsData.h"
#include "GameLogic/social/team/TeamSys.h"

namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui
namespace net {
struct CSFriendInviteDataRes;
struct CSInviteFriendEntry;
}  // namespace net

namespace LumoGame {

class PlayerHeadItem;

enum class InviteTeammateUITab : int32_t { TAB_FRIEND = 0, TAB_ONLINE_PLAYER = 1 };

class InviteTeammateUIItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "InviteTeammateUIItem";

  void UpdataItem(std::shared_ptr<ContactsData> data);
  void UpdataState();
  // Rewrites the waiting count-down; with `check`, a cool-down that has passed redraws the state.
  void RefreshTime(bool check);
  InviteTeammateUIState State() const { return m_state; }
  const ContactsData* Data() const { return m_dataCache.get(); }

 protected:
  void ScriptGenerator() override;

 private:
  void DrawState();
  void OnClickOperationBtn();

  std::shared_ptr<ContactsData> m_dataCache;
  InviteTeammateUIState m_state = InviteTeammateUIState::eNone;
  PlayerHeadItem* m_headItem = nullptr;
  engine::Node* m_tfHead = nullptr;
  engine::ui::Image* m_imgSex = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textFightVal = nullptr;
  engine::Node* m_goOnline = nullptr;
  engine::Node* m_goOffline = nullptr;
  engine::Node* m_btnOperation = nullptr;
  engine::ui::Text* m_textOperation = nullptr;
  engine::ui::Text* m_textLimit = nullptr;
  engine::Node* m_goExtraAward = nullptr;
};

class InviteTeammateList : public UILoopListViewWidget<InviteTeammateUIItem> {};

class InviteTeammateUI : public UIWindow {
 public:
  static constexpr const char* kName = "InviteTeammateUI";
  static constexpr size_t kMostInviteAll = 100;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void SwitchTab(InviteTeammateUITab tab);
  void UpdateFriendInviteData(const net::CSFriendInviteDataRes& res);
  // The entries invite-all names: the shown rows that can be invited now, in order, at most 100.
  std::vector<net::CSInviteFriendEntry> InviteAllEntries() const;
  InviteTeammateUITab CurTab() const { return m_curTab; }
  const std::vector<std::shared_ptr<ContactsData>>& Rows() const { return m_dataCache; }
  // The row widgets made so far.
  std::vector<InviteTeammateUIItem*> Items() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);
  void RedrawTab() { SwitchTab(m_curTab); }
  void ShowRows();
  void Tick();
  void ManualRefreshTimer();
  void OnClickFriendNoSelectBtn() { SwitchTab(InviteTeammateUITab::TAB_FRIEND); }
  void OnClickOnlineNoSelectBtn();
  void OnClickRefreshBtn();
  void OnClickOneInviteAllBtn();

  InviteTeammateUITab m_curTab = InviteTeammateUITab::TAB_FRIEND;
  std::vector<std::shared_ptr<ContactsData>> m_dataCache;
  GameTimerPtr m_gameTimer;
  InviteTeammateList* m_loopListViewWidget = nullptr;
  std::vector<engine::Node*> m_selectObjList;
  std::vector<engine::Node*> m_noSelectObjList;
  engine::Node* m_goNoData = nullptr;
  engine::ui::Text* m_textNoData = nullptr;
  engine::Node* m_btnRefreshList = nullptr;
  engine::ui::Text* m_textRefreshList = nullptr;
  engine::ui::Text* m_textExtraAwardTips = nullptr;
};

}  // namespace LumoGame
