/*
 * Runs a window of task tabs and the rows beneath them. CreateTabs builds the tabs once,
 * RefreshList fills one shared set of rows for the selected tab, and each row's setter stores its
 * kind and threshold before UpdateBtnShow compares them with the invite data. Clicks send requests
 * to WechatInviteNetMgr and change nothing in the row. The OnShareActivityDataChange event then
 * brings rows and red dots up to date.
 */
#include "GameLogic/commerce/welfare/share/ShareActivityUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/wechatinvite/WXShareMgr.h"
#include "GameLogic/commerce/wechatinvite/WechatInviteDataMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Applied to the width and height of each reward icon in a row.
constexpr float kRewardScale = 0.8f;

WechatInviteDataMgr& Invite() { return WechatInviteDataMgr::Instance(); }

}  // namespace

// ---- row

void ShareActivityUIItem::ScriptGenerator() {
  Bind(m_textDesc, "m_textDesc");
  Bind(m_goDontTaked, "m_goDontTaked");
  Bind(m_goTakeOver, "m_goTakeOver");
  Bind(m_btnShare, "m_btnShare");
  Bind(m_btnGetAward, "m_btnGetAward");
  Bind(m_sliderProgress, "m_sliderProgress");
  Bind(m_textProgress, "m_sliderProgress/m_textProgress");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  m_itemReward->SetActive(false);
  OnClick("m_btnShare", &ShareActivityUIItem::OnClickShareBtn);
  OnClick("m_btnGetAward", &ShareActivityUIItem::OnClickGetAwardBtn);
}

// The kind and the threshold must be stored before UpdateBtnShow, which takes no arguments and
// reads them from the row. The other two setters follow the same order.
void ShareActivityUIItem::SetDaily(const net::CSWechatInviteDailyTaskCfgEntry& entry) {
  m_curPageType = ShareTaskType::Daily;
  m_curShareCnt = entry.ShareCount;
  m_textDesc->SetText(G::R(TextDefine::ID_LABEL_WECHAT_EVERYDAY_TASK_DESC, entry.ShareCount));
  UpdateBtnShow();
  SetRewards(entry.BootyList);
}

void ShareActivityUIItem::SetInvite(const net::CSWechatInviteInviteCfgEntry& entry) {
  m_curPageType = ShareTaskType::Invite;
  m_curInviteCnt = entry.InviteCount;
  m_textDesc->SetText(G::R(TextDefine::ID_LABEL_WECHAT_INVITE_TASK_DESC, entry.InviteCount));
  UpdateBtnShow();
  SetRewards(entry.BootyList);
}

// This kind needs two values, the chapter and the number of players who must reach it; together
// they identify the reward.
void ShareActivityUIItem::SetFinChapter(const net::CSWxInviteFinChapterCfgEntry& entry) {
  m_curPageType = ShareTaskType::FinChapter;
  m_curReachNum = entry.ReachNum;
  m_curChapterID = entry.ChapterID;
  m_textDesc->SetText(G::R(TextDefine::ID_LABEL_WECHAT_FIN_CHAPTER_TASK_DESC, entry.ReachNum, entry.ChapterID));
  UpdateBtnShow();
  SetRewards(entry.BootyList);
}

// Sets all four nodes on each call, so a row reused from another tab keeps no button or mark of
// its former task.
void ShareActivityUIItem::SetState(bool share, bool claim, bool taken, bool notReached) {
  m_btnShare->SetActive(share);
  m_btnGetAward->SetActive(claim);
  m_goTakeOver->SetActive(taken);
  m_goDontTaked->SetActive(notReached);
}

// A need of 0 reads as reached, so the bar never divides by it.
void ShareActivityUIItem::SetProgress(size_t count, uint32_t need, bool shown) {
  m_sliderProgress->GetNode().SetActive(shown);
  m_textProgress->SetText(lumo::Format("{0}/{1}", count, need));
  // Both values are converted before dividing, as whole numbers would give 0 for any partial
  // progress: 2 of 5 sets the bar to 0.4.
  m_sliderProgress->SetValueWithoutNotify(need == 0 ? 1.0f : static_cast<float>(count) / static_cast<float>(need));
}

// Chooses what the row offers from three facts: its kind, whether the count has reached the
// threshold, and whether the reward was taken. RefreshList gets here through the setters, so the
// result is worked out again on each fill.
void ShareActivityUIItem::UpdateBtnShow() {
  switch (m_curPageType) {
    case ShareTaskType::Daily: {
      const uint32_t count = Invite().TodayShareCount;
      const bool taken = Invite().CheckDailyTaskHasTake(m_curShareCnt);
      const bool reached = count >= m_curShareCnt;
      // For a daily task of 3 shares, 2 shares show the share button, 3 show the claim button, and
      // 3 with the reward taken show the taken mark. Below the threshold the share button stays,
      // whatever the taken flag says.
      SetState(!reached, reached && !taken, taken && reached, false);
      // The progress text is a child of the slider, so hiding the slider hides both.
      m_sliderProgress->GetNode().SetActive(false);
      break;
    }
    case ShareTaskType::Invite: {
      const size_t count = Invite().GetInvitePlayerCount();
      const bool taken = Invite().CheckInviteRewardHasTake(m_curInviteCnt);
      const bool reached = count >= m_curInviteCnt;
      SetState(!reached, reached && !taken, taken && reached, false);
      // The bar disappears only when the taken mark is shown, so it stays visible while a reached
      // reward waits to be claimed.
      SetProgress(count, m_curInviteCnt, !(taken && reached));
      break;
    }
    case ShareTaskType::FinChapter: {
      const size_t count = Invite().GetFinChapterPlayerCnt(m_curChapterID);
      const bool taken = Invite().GetFinChapterAwardHasTake(m_curChapterID, m_curReachNum);
      const bool reached = count >= m_curReachNum;
      // There is no share button for this kind; an unreached task shows the not-reached mark
      // instead. Here the taken flag alone is enough for the taken mark, without the count being
      // reached.
      SetState(false, reached && !taken, taken, !taken && !reached);
      SetProgress(count, m_curReachNum, !taken);
      break;
    }
  }
}

void ShareActivityUIItem::SetRewards(const net::CSBootyAwardList& list) {
  const auto& awards = list.AwardItem;
  FillList(m_rewardItemList, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEx& icon, size_t i) {
             icon.InitItem(&awards[i], false);
             icon.SetDefalutCB(awards[i]);
             icon.gameObject()->GetTransform().SetLocalScale({kRewardScale, kRewardScale, 1});
           });
}

// The share is reported at once, without waiting for the platform's outcome.
void ShareActivityUIItem::OnClickShareBtn() {
  WXShareMgr::ShareByType(WXShellType::TYPE_ACTIVITYSHELL);
  WechatInviteNetMgr::Instance().ReqWechatInviteShareSuccess();
}

// Sends the same threshold the row was filled with, which tells the server which task of that kind
// is claimed. The row stays as it is until new data arrives.
void ShareActivityUIItem::OnClickGetAwardBtn() {
  auto& net = WechatInviteNetMgr::Instance();
  switch (m_curPageType) {
    case ShareTaskType::Daily:
      net.ReqInviteDailyTaskReward(m_curShareCnt);
      break;
    case ShareTaskType::Invite:
      net.ReqInviteReward(m_curInviteCnt);
      break;
    case ShareTaskType::FinChapter:
      net.ReqFinChapterReward(static_cast<uint32_t>(m_curChapterID), m_curReachNum);
      break;
  }
}

// These three read the nodes themselves, so they report what UpdateBtnShow last displayed.
bool ShareActivityUIItem::ShareShown() const { return m_btnShare->ActiveSelf(); }
bool ShareActivityUIItem::ClaimShown() const { return m_btnGetAward->ActiveSelf(); }
bool ShareActivityUIItem::TakenShown() const { return m_goTakeOver->ActiveSelf(); }

// ---- window

void ShareActivityUI::ScriptGenerator() {
  Bind(m_tfContent, "imgBg/ScrollView/Viewport/m_tfContent");
  Bind(m_itemShare, "imgBg/ScrollView/Viewport/m_tfContent/m_itemShare");
  Bind(m_hlayTabNode, "imgBg/ScrollViewTab/Viewport/m_hlayTabNode");
  Bind(m_itemTab, "imgBg/ScrollViewTab/Viewport/m_hlayTabNode/m_itemTab");
  m_itemShare->SetActive(false);
  m_itemTab->SetActive(false);
  OnClick("imgBg/m_btnClose", &ShareActivityUI::Close);
  OnClick("imgBg/m_btnHelp", &ShareActivityUI::OnClickHelpBtn);
  // Comes last because it uses the tab template and its parent, which are bound above.
  CreateTabs();
}

void ShareActivityUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::OnShareActivityDataChange, &ShareActivityUI::OnDataChange);
}

void ShareActivityUI::CreateTabs() {
  // The show flags are read only here, when the window is built; a later data change does not add
  // or remove tabs.
  const struct {
    ShareTaskType type;
    TextDefine title;
    bool shown;
  } tabs[] = {
      {ShareTaskType::Daily, TextDefine::ID_LABEL_WECHAT_TAB_EVERYDAY_SHARE, Invite().IsShowDailyTask},
      {ShareTaskType::Invite, TextDefine::ID_LABEL_WECHAT_TAB_INVITE_SHARE, Invite().IsShowInviteTask},
      {ShareTaskType::FinChapter, TextDefine::ID_LABEL_WECHAT_TAB_FIN_CHAPTER_SHARE, Invite().IsShowFinChapterTask},
  };
  for (const auto& tab : tabs) {
    if (!tab.shown) continue;
    auto* item = CreateWidgetByPrefab<SwitchTabItem>(*m_itemTab, &m_hlayTabNode->GetTransform(), true);
    // A tab that could not be created is left out of m_tabDic, so the map holds no null pointers.
    if (item == nullptr) continue;
    item->UpdateTabName(G::R(tab.title), false);
    item->SetRedNote(false);
    // Copied by value for the click handler, since the tabs array is gone by the time a click
    // arrives.
    const ShareTaskType type = tab.type;
    item->BindClickEvent([this, type](SwitchTabItem&) { SwitchTab(type); });
    m_tabDic[type] = item;
  }
}

// Needs the tabs from ScriptGenerator, as both the tab state and the red dots are set through
// m_tabDic.
void ShareActivityUI::OnCreate() {
  m_curSelecTabType = ShareTaskType::Daily;
  RefreshTabState();
  RefreshList();
  RefreshTabRed();
}

// Red dots are left alone, because choosing a tab does not change the data they depend on.
void ShareActivityUI::SwitchTab(ShareTaskType type) {
  m_curSelecTabType = type;
  RefreshTabState();
  RefreshList();
}

void ShareActivityUI::RefreshTabState() {
  for (auto& [type, tab] : m_tabDic) tab->SetState(type == m_curSelecTabType);
}

// All three kinds fill the same m_itemList under the same parent, so switching tabs reuses one
// list with the setter that fits the kind.
void ShareActivityUI::RefreshList() {
  auto* parent = &m_tfContent->GetTransform();
  switch (m_curSelecTabType) {
    case ShareTaskType::Daily: {
      const auto& list = Invite().GetDailyTaskCfgList();
      FillList(m_itemList, list.size(), parent, m_itemShare,
               [&](ShareActivityUIItem& row, size_t i) { row.SetDaily(list[i]); });
      break;
    }
    case ShareTaskType::Invite: {
      const auto& list = Invite().GetInviteCfgList();
      FillList(m_itemList, list.size(), parent, m_itemShare,
               [&](ShareActivityUIItem& row, size_t i) { row.SetInvite(list[i]); });
      break;
    }
    case ShareTaskType::FinChapter: {
      const auto& list = Invite().GetFinChapterCfgList();
      FillList(m_itemList, list.size(), parent, m_itemShare,
               [&](ShareActivityUIItem& row, size_t i) { row.SetFinChapter(list[i]); });
      break;
    }
  }
}

void ShareActivityUI::RefreshTabRed() {
  const std::pair<ShareTaskType, bool> reds[] = {{ShareTaskType::Daily, Invite().ShowDailyTaskRed()},
                                                 {ShareTaskType::Invite, Invite().ShowInviteTaskRed()},
                                                 {ShareTaskType::FinChapter, Invite().ShowFinChapterTaskRed()}};
  for (const auto& [type, red] : reds) {
    // Looked up with find because a hidden tab has no entry. Indexing would insert a null pointer,
    // which RefreshTabState would then dereference.
    auto found = m_tabDic.find(type);
    if (found != m_tabDic.end()) found->second->SetRedNote(red);
  }
}

// Keeps the selected tab and redraws only its rows, but updates the dots of all existing tabs,
// since a change may concern a tab that is not selected.
void ShareActivityUI::OnDataChange() {
  RefreshList();
  RefreshTabRed();
}

void ShareActivityUI::OnClickHelpBtn() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_WECHAT_SHARE_UI_HELP_CONTENT));
}

}  // namespace LumoGame
