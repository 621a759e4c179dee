/*
 * Declares a row that can take on any of three task kinds and a window that reuses such rows for
 * whichever tab is selected. The window calls one of the row's three setters, and the row keeps
 * the kind and thresholds it needs to draw its state and to send the right claim later.
 */
#pragma once

// The share-and-invite window: up to three task tabs (daily shares, invited players, invited players who reached a
// chapter), whose rows share, or claim their rewards from the invite service.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventWechatInvite.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

// Serves both as the row's kind and as the key of the window's tab map. A new value also needs a
// case in the switches over it and an entry in the tab and red dot tables.
enum class ShareTaskType : int32_t { Daily = 0, Invite = 1, FinChapter = 2 };

class ShareActivityUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ShareActivityUIItem";

  void SetDaily(const net::CSWechatInviteDailyTaskCfgEntry& entry);
  void SetInvite(const net::CSWechatInviteInviteCfgEntry& entry);
  void SetFinChapter(const net::CSWxInviteFinChapterCfgEntry& entry);
  // Valid only after one of the three setters, whose stored kind and threshold it reads.
  void UpdateBtnShow();
  void OnClickShareBtn();
  void OnClickGetAwardBtn();
  bool ShareShown() const;
  bool ClaimShown() const;
  bool TakenShown() const;

 protected:
  void ScriptGenerator() override;

 private:
  void SetRewards(const net::CSBootyAwardList& list);
  void SetState(bool share, bool claim, bool taken, bool notReached);
  void SetProgress(size_t count, uint32_t need, bool shown);

  // Decides which of the fields below count: Daily uses m_curShareCnt, Invite uses m_curInviteCnt,
  // and FinChapter uses m_curChapterID with m_curReachNum. The others may still hold values from
  // an earlier fill.
  ShareTaskType m_curPageType = ShareTaskType::Daily;
  uint32_t m_curShareCnt = 0;
  uint32_t m_curInviteCnt = 0;
  int32_t m_curChapterID = 0;
  uint32_t m_curReachNum = 0;
  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_goDontTaked = nullptr;
  engine::Node* m_goTakeOver = nullptr;
  engine::Node* m_btnShare = nullptr;
  engine::Node* m_btnGetAward = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<RewardItemEx*> m_rewardItemList;
};

class ShareActivityUI : public UIWindow {
 public:
  static constexpr const char* kName = "ShareActivityUI";

  void SwitchTab(ShareTaskType type);
  ShareTaskType CurTab() const { return m_curSelecTabType; }
  // Counts the tabs actually created, from 0 to 3.
  size_t TabCount() const { return m_tabDic.size(); }
  const std::vector<ShareActivityUIItem*>& Items() const { return m_itemList; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

 private:
  void CreateTabs();
  void RefreshTabState();
  void RefreshList();
  void RefreshTabRed();
  void OnDataChange();
  void OnClickHelpBtn();

  // Holds only the tabs that were shown and created, so a lookup by kind may find nothing.
  std::map<ShareTaskType, SwitchTabItem*> m_tabDic;
  ShareTaskType m_curSelecTabType = ShareTaskType::Daily;
  // One set of rows shared by all tabs; its contents belong to the kind last filled by
  // RefreshList.
  std::vector<ShareActivityUIItem*> m_itemList;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemShare = nullptr;
  engine::Node* m_hlayTabNode = nullptr;
  engine::Node* m_itemTab = nullptr;
};

}  // namespace LumoGame
