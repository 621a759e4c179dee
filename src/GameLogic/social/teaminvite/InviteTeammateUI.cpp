/*
 * Lists friends or online players and sends invitations to one of them or to many at once.
 * SwitchTab refills m_dataCache: online players come straight from FriendMgr, while friends are
 * requested and arrive later through UpdateFriendInviteData. ShowRows then makes the list view ask
 * OnGetItemByIndex for rows, which share their ContactsData with the window. Each row takes its
 * state from TeamSys, team events run the current tab again, and a loop timer keeps the
 * count-downs moving.
 */
#include "GameLogic/social/teaminvite/InviteTeammateUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ITeamLogic.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/friend/FriendNetMsgMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameProto/net/Level.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::FuncIdDef;
using ResDef::TextDefine;

constexpr int32_t kChapterTypeGodTree = 8;
// The platform SDK's message type of custom events.
constexpr int kSdkMessage = 1000;

float Param(FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }

int32_t InviteLevelDifficulty() {
  const SelectChapterDataMgr& chapter = SelectChapterDataMgr::Instance();
  // The selected difficulty counts only for this chapter type; for all others the request carries
  // 1.
  return chapter.CurChapterType == kChapterTypeGodTree ? chapter.CurSelectGodTreeLevelDiffcult : 1;
}

void SetShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}

}  // namespace

// ---- InviteTeammateUIItem ----

void InviteTeammateUIItem::ScriptGenerator() {
  Bind(m_tfHead, "m_tfHead");
  Bind(m_imgSex, "m_imgSex");
  Bind(m_textName, "m_textName");
  Bind(m_textFightVal, "m_textFightVal");
  Bind(m_goOnline, "m_goOnline");
  Bind(m_goOffline, "m_goOffline");
  Bind(m_btnOperation, "m_btnOperation");
  Bind(m_textOperation, "m_btnOperation/m_textOperation");
  Bind(m_textLimit, "m_textLimit");
  Bind(m_goExtraAward, "m_goExtraAward");
  OnClick("m_btnOperation", &InviteTeammateUIItem::OnClickOperationBtn);
}

void InviteTeammateUIItem::UpdataItem(std::shared_ptr<ContactsData> data) {
  m_dataCache = std::move(data);
  // Going back to eNone makes UpdataState draw the row for its new player. Without it, a reused
  // row whose old and new players are both in eInvite would look unchanged and skip DrawState.
  m_state = InviteTeammateUIState::eNone;
  if (!m_dataCache) return;
  const ContactsData& c = *m_dataCache;
  // The head widget is made once per row and refilled afterwards. Its own click is turned off.
  if (m_headItem == nullptr) {
    m_headItem = CreateWidgetByType<PlayerHeadItem>(&m_tfHead->GetTransform(), true);
    if (m_headItem != nullptr) m_headItem->SetIconBtnCanClick(false);
  }
  if (m_headItem != nullptr) {
    m_headItem->SetValue(c, true);
    m_headItem->SetLvActive(true);
  }
  UICommonCfg::SetSprite(*m_imgSex, UICommonCfg::GetSexIcon(c.BodyType), true);
  m_textName->SetText(UITextFormatHelper::SetPlayerNameFormat(c.roleName, c.worldID));
  m_textFightVal->SetText(std::to_string(c.fightVal));
  UpdataState();
}

// A row redraws only when its state changed; the extra-award mark is checked every time.
void InviteTeammateUIItem::UpdataState() {
  if (!m_dataCache) return;
  const InviteTeammateUIState state = TeamSys::Instance().CalcState(m_dataCache.get());
  if (state != m_state) {
    m_state = state;
    SetShown(m_goOnline, m_dataCache->isOnline);
    SetShown(m_goOffline, !m_dataCache->isOnline);
    DrawState();
  }
  const PlayerData* player = CurPlayerData();
  // The mark needs a player clearly stronger than the row. With a parameter of 0.2 the limit is
  // 1.2: 1500 against 1000 gives 1.5 and shows the mark, 1100 against 1000 gives 1.1 and does not.
  // The casts keep the fraction that an integer division would drop, and the test for 0 guards the
  // divisor.
  const bool offer = (m_state == InviteTeammateUIState::eWaiting || m_state == InviteTeammateUIState::eInvite) &&
                     player != nullptr && m_dataCache->fightVal != 0 &&
                     static_cast<float>(player->FightVal) / static_cast<float>(m_dataCache->fightVal) >=
                         Param(FuncIdDef::LeadStudentFightValDiff) + 1 &&
                     TeamSys::Instance().HaveExtraAwardTimes();
  SetShown(m_goExtraAward, offer);
}

void InviteTeammateUIItem::DrawState() {
  const bool button = m_state == InviteTeammateUIState::eWaiting || m_state == InviteTeammateUIState::eInvite;
  // Button and limit text are both reset before the switch, so nothing of the former state stays
  // behind. A state that falls to the default case shows neither.
  SetShown(m_btnOperation, button);
  m_textLimit->GetNode().SetActive(false);
  switch (m_state) {
    case InviteTeammateUIState::eLevelLimit:
      m_textLimit->SetText(
          G::R(TextDefine::ID_LABEL_TEAM_LV_LIMIT, static_cast<int32_t>(Param(FuncIdDef::FriendBattleLevelMaxDiff))));
      m_textLimit->GetNode().SetActive(true);
      break;
    case InviteTeammateUIState::eSTMALimit:
      m_textLimit->SetText(G::R(TextDefine::ID_LABEL_TEAM_STMA_LIMIT));
      m_textLimit->GetNode().SetActive(true);
      break;
    case InviteTeammateUIState::eInBattle:
      m_textLimit->SetText(G::R(TextDefine::ID_TEAM_ALREADY_IN_BATTLE));
      m_textLimit->GetNode().SetActive(true);
      break;
    case InviteTeammateUIState::eWaiting:
      UISpriteHelper::SetGray(*m_btnOperation, true);
      m_textOperation->SetText(G::R(TextDefine::ID_LABEL_TEAM_INVITE));
      // The label set above is overwritten by the count-down while time is left. Passing false
      // keeps a cool-down that has already passed from calling UpdataState again in the middle of
      // this drawing.
      RefreshTime(false);
      break;
    case InviteTeammateUIState::eInvite:
      UISpriteHelper::SetGray(*m_btnOperation, false);
      if (auto* image = m_btnOperation->GetComponent<engine::ui::Image>()) {
        UICommonCfg::SetSprite(*image, "common_btn_small_green");
      }
      m_textOperation->SetText(G::R(TextDefine::ID_LABEL_TEAM_INVITE));
      break;
    default:
      break;
  }
}

void InviteTeammateUIItem::RefreshTime(bool check) {
  if (!m_dataCache || m_state != InviteTeammateUIState::eWaiting) return;
  // The cool time is an end time in server seconds. With an end of 1000 and a clock of 970 the
  // button shows 30 seconds; at 1000 nothing is left, and with check set the state is worked out
  // afresh. Widening before the subtraction lets a passed end time come out as zero or negative.
  const int64_t left =
      static_cast<int64_t>(TeamSys::Instance().GetInviteCoolTime(m_dataCache->roleId)) - TimeUtil::GetServerSeconds();
  if (left > 0) {
    m_textOperation->SetText("(" + TimeUtil::SecondsLabel(left) + ")");
  } else if (check) {
    UpdataState();
  }
}

void InviteTeammateUIItem::OnClickOperationBtn() {
  // The button is also visible in eWaiting, where it is grey and shows the count-down. This test
  // makes a touch do nothing then.
  if (!m_dataCache || m_state != InviteTeammateUIState::eInvite) return;
  const SelectChapterDataMgr& chapter = SelectChapterDataMgr::Instance();
  TeamNetMsgMgr::Instance().InviteFriendBattleReq(m_dataCache->roleId, static_cast<int32_t>(chapter.GetInviteLevel()),
                                                  chapter.CurSelectDiffcult, m_dataCache->worldID,
                                                  InviteLevelDifficulty());
  // The invitation has already gone out at this point. Only the TW area goes on to report a custom
  // event to the platform SDK.
  if (BaseConfigInfo::localAreaType != LocalAreaType::TW) return;
  ZJsonData data;
  data.AddDictData("CustomDataType", "invite_friend_fighting");
  ZZavLib::DealMessage(kSdkMessage, ZJson::Serialize(data).value_or(""));
}

// ---- InviteTeammateUI ----

void InviteTeammateUI::ScriptGenerator() {
  m_loopListViewWidget = CreateWidget<InviteTeammateList>("m_rectScrollView");
  // The order must follow InviteTeammateUITab, friends at 0 and online players at 1, because
  // SwitchTab uses the tab's value as the index. It also walks both lists with one counter, so
  // they need the same length.
  m_selectObjList = {&Require("m_goFriendSelect"), &Require("m_goOnlineSelect")};
  m_noSelectObjList = {&Require("m_btnFriendNoSelect"), &Require("m_btnOnlineNoSelect")};
  Bind(m_goNoData, "m_goNoData");
  Bind(m_textNoData, "m_goNoData/m_textNoData");
  Bind(m_btnRefreshList, "m_btnRefreshList");
  Bind(m_textRefreshList, "m_btnRefreshList/m_textRefreshList");
  Bind(m_textExtraAwardTips, "m_textExtraAwardTips");
  OnClick("m_btnClose", &InviteTeammateUI::Close);
  OnClick("m_btnFriendNoSelect", &InviteTeammateUI::OnClickFriendNoSelectBtn);
  OnClick("m_btnOnlineNoSelect", &InviteTeammateUI::OnClickOnlineNoSelectBtn);
  OnClick("m_btnRefreshList", &InviteTeammateUI::OnClickRefreshBtn);
  OnClick("m_btnInviteAll", &InviteTeammateUI::OnClickOneInviteAllBtn);
}

void InviteTeammateUI::RegisterEvent() {
  // These three events run the whole tab again, which on the friends tab sends a new request. The
  // reply event below therefore has its own handler: tied to RedrawTab, each reply would ask for
  // the next one without end.
  AddUIEvent(ITeamLogic_Event::OnInviteInfoChange, &InviteTeammateUI::RedrawTab);
  AddUIEvent(ITeamLogic_Event::OnInviteTimeChange, &InviteTeammateUI::RedrawTab);
  AddUIEvent(ITeamLogic_Event::OnOnlinePlayerChange, &InviteTeammateUI::RedrawTab);
  AddUIEvent(ITeamLogic_Event::UpdateFriendInviteData, &InviteTeammateUI::UpdateFriendInviteData);
}

void InviteTeammateUI::OnCreate() {
  if (m_loopListViewWidget != nullptr) {
    // The list starts with no rows and gets its count from ShowRows, so this has to come before
    // the SwitchTab call below.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &InviteTeammateUI::OnGetItemByIndex});
  }
  // The tip shows the same threshold that UpdataState tests, and the awards left out of the daily
  // number. With 5 a day and 2 used it says 3; the clamp shows 0 when more than 5 were used.
  const int32_t most = static_cast<int32_t>(Param(FuncIdDef::LeadStudentDailyMaxCount));
  m_textExtraAwardTips->SetText(G::R(TextDefine::ID_TIPS_TEAM_EXTRA_AWARD_TIPS,
                                     Param(FuncIdDef::LeadStudentFightValDiff) + 1,
                                     static_cast<int32_t>(Param(FuncIdDef::LeadStudentAwardCount)),
                                     std::max(0, most - ActorHelper::GetLeadStudentBootyCount()), most));
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "InviteTeammateUI", 1, {this, &InviteTeammateUI::Tick});
  SwitchTab(InviteTeammateUITab::TAB_FRIEND);
  ManualRefreshTimer();
}

// The timer's callback is bound to this window, so the timer must not outlive it.
void InviteTeammateUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void InviteTeammateUI::SwitchTab(InviteTeammateUITab tab) {
  m_curTab = tab;
  const auto selected = static_cast<size_t>(tab);
  for (size_t i = 0; i < m_selectObjList.size(); ++i) {
    m_selectObjList[i]->SetActive(i == selected);
    m_noSelectObjList[i]->SetActive(i != selected);
  }
  // Clearing first leaves the friends tab empty, with its no-data text, until the reply arrives.
  // The online tab is filled again below before anything is drawn.
  m_dataCache.clear();
  if (tab == InviteTeammateUITab::TAB_ONLINE_PLAYER) {
    m_dataCache = FriendMgr::Instance().GetFriendData(FriendUITabType::OnlinePlayer);
    std::stable_sort(m_dataCache.begin(), m_dataCache.end(), [](const auto& a, const auto& b) {
      // Equal fight values fall back to the role id, which keeps the order the same from one
      // redraw to the next. Roles 7, 9 and 4 with values 500, 900 and 900 come out as 4, 9, 7.
      if (a->fightVal != b->fightVal) return a->fightVal > b->fightVal;
      return a->roleId < b->roleId;
    });
  } else {
    const uint32_t level = SelectChapterDataMgr::Instance().GetSelectLevel();
    // A level without a configuration sends no request, so the friends tab then stays empty.
    if (LevelCfgMgr::Instance().GetLevelCfg(level) != nullptr) {
      FriendNetMsgMgr::Instance().FriendInviteDataReq(static_cast<int32_t>(level));
    }
  }
  ShowRows();
  m_btnRefreshList->SetActive(tab == InviteTeammateUITab::TAB_ONLINE_PLAYER);
}

// The friends come in the reply's order.
void InviteTeammateUI::UpdateFriendInviteData(const net::CSFriendInviteDataRes& res) {
  // The reply replaces the rows instead of adding to them, so a repeated reply brings no
  // duplicates. Each entry gets a shared object of its own, which row widgets can go on holding
  // after the cache is cleared.
  m_dataCache.clear();
  for (const net::CSOneFriendData& entry : res.InviteData) m_dataCache.push_back(std::make_shared<ContactsData>(entry));
  ShowRows();
}

void InviteTeammateUI::ShowRows() {
  if (m_loopListViewWidget != nullptr) {
    engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
    // m_dataCache must already hold the new rows here, since the view's callback reads it by
    // index. The refresh that follows also redraws the rows on screen when the count has not
    // changed.
    view->SetListItemCount(static_cast<int>(m_dataCache.size()), true);
    view->RefreshAllShownItem();
  }
  m_goNoData->SetActive(m_dataCache.empty());
  m_textNoData->SetText(G::R(m_curTab == InviteTeammateUITab::TAB_ONLINE_PLAYER
                                 ? TextDefine::ID_LABEL_TEAM_NO_ONLINE_PLAYER
                                 : TextDefine::ID_LABEL_TEAM_NO_FRIEND));
}

engine::Node* InviteTeammateUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  // The negative test comes before the cast, which would turn -1 into a huge number. An index
  // outside the cache yields no row.
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  InviteTeammateUIItem* row = m_loopListViewWidget->CreateItem("m_itemTeammate");
  if (row == nullptr) return nullptr;
  // Two methods with nearly the same name: the inherited UpdateItem takes the index, while
  // UpdataItem takes the player's data.
  row->UpdateItem(index);
  row->UpdataItem(m_dataCache[static_cast<size_t>(index)]);
  return row->gameObject();
}

std::vector<InviteTeammateUIItem*> InviteTeammateUI::Items() const {
  return m_loopListViewWidget != nullptr ? m_loopListViewWidget->GetItemList() : std::vector<InviteTeammateUIItem*>{};
}

void InviteTeammateUI::Tick() {
  if (m_loopListViewWidget != nullptr) {
    // With check set, a row whose cool-down has just passed asks TeamSys for its state again, so
    // it can become invitable without any event.
    for (InviteTeammateUIItem* row : m_loopListViewWidget->GetItemList()) row->RefreshTime(true);
  }
  if (m_curTab == InviteTeammateUITab::TAB_ONLINE_PLAYER) ManualRefreshTimer();
}

void InviteTeammateUI::ManualRefreshTimer() {
  const int64_t left = static_cast<int64_t>(TeamSys::Instance().GetManualRefreshCD()) - TimeUtil::GetServerSeconds();
  // The label is visible only while time is left, so it disappears at exactly 0.
  m_textRefreshList->GetNode().SetActive(left > 0);
  if (left > 0) m_textRefreshList->SetText(TimeUtil::SecondsLabel(left));
}

void InviteTeammateUI::OnClickOnlineNoSelectBtn() {
  SwitchTab(InviteTeammateUITab::TAB_ONLINE_PLAYER);
  TeamSys& team = TeamSys::Instance();
  // SwitchTab has already drawn the players known so far; a new list is requested only when both
  // checks pass. The request stays out of SwitchTab because OnOnlinePlayerChange runs that method
  // too, and each change would then ask for another list.
  if (team.CheckCanAutoRefresh() && team.CheckCanManualRefresh(false)) {
    FriendNetMsgMgr::Instance().FriendOnlineListReq(
        static_cast<int32_t>(SelectChapterDataMgr::Instance().GetSelectLevel()));
    team.HandleAutoRefresh();
  }
  ManualRefreshTimer();
}

void InviteTeammateUI::OnClickRefreshBtn() {
  TeamSys& team = TeamSys::Instance();
  // A refused refresh leaves the rows and the count-down alone. Otherwise the refresh is reported
  // to TeamSys before ManualRefreshTimer, which reads the cool-down back from there.
  if (!team.CheckCanManualRefresh(true)) return;
  FriendNetMsgMgr::Instance().FriendOnlineListReq(
      static_cast<int32_t>(SelectChapterDataMgr::Instance().GetSelectLevel()));
  team.HandleManualRefresh();
  ManualRefreshTimer();
}

std::vector<net::CSInviteFriendEntry> InviteTeammateUI::InviteAllEntries() const {
  std::vector<net::CSInviteFriendEntry> entries;
  for (const auto& row : m_dataCache) {
    // The limit counts players named, not rows looked at. Of 150 rows whose first 60 are waiting,
    // the other 90 are all named if they can be invited.
    if (entries.size() == kMostInviteAll) break;
    if (TeamSys::Instance().CalcState(row.get()) == InviteTeammateUIState::eInvite) {
      entries.push_back({.RoleID = row->roleId, .WorldID = static_cast<int32_t>(row->worldID)});
    }
  }
  return entries;
}

void InviteTeammateUI::OnClickOneInviteAllBtn() {
  if (m_dataCache.empty()) return;
  // The level gap keeps players out of a team: the player learns that some were left out for it, as their rows say.
  const bool gapLeftOut = std::ranges::any_of(m_dataCache, [](const auto& row) {
    return TeamSys::Instance().CalcState(row.get()) == InviteTeammateUIState::eLevelLimit;
  });
  // The tip comes before the entries are gathered, so it also appears when nobody is left to
  // invite and no request is sent.
  if (gapLeftOut) {
    UIManager::ShowTipMsg(
        G::R(TextDefine::ID_LABEL_TEAM_LV_LIMIT, static_cast<int32_t>(Param(FuncIdDef::FriendBattleLevelMaxDiff))));
  }
  const std::vector<net::CSInviteFriendEntry> entries = InviteAllEntries();
  if (entries.empty()) return;
  const SelectChapterDataMgr& chapter = SelectChapterDataMgr::Instance();
  // The count always matches the list and is at most kMostInviteAll, so the cast cannot lose
  // anything.
  TeamNetMsgMgr::Instance().OneInviteAllFriendBattleReq(entries, static_cast<int32_t>(chapter.GetInviteLevel()),
                                                        static_cast<int32_t>(entries.size()),
                                                        chapter.CurSelectDiffcult);
}

}  // namespace LumoGame
