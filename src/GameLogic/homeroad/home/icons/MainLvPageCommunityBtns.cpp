/*
 * Decides when each icon of the welfare group shows, what its click opens and when its red dot is
 * lit. A visibility check does not act directly: CheckFuncOpen sends an event carrying a callback,
 * and the icon evaluates its ShowCondition and shows or hides itself when that callback is called.
 * The facts behind conditions and dots live in the data managers and the save data, so the icons
 * keep no copy. Each icon registers for the events that announce changes in those facts and then
 * asks again.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageCommunityBtns.h"

#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/fbact/FBActDataMgr.h"
#include "GameLogic/activities/fbact/FBActUI.h"
#include "GameLogic/commerce/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareTypes.h"
#include "GameLogic/commerce/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/commerce/welfare/official/SVIPDataMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IFBActUI.h"
#include "GameLogic/framework/events/IMainPageLvCommunityUI.h"
#include "GameLogic/framework/events/IOfficialWelfareUI.h"
#include "GameLogic/framework/events/IStoreCommentUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/WorldDirMgr.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/homeroad/home/icons/MainLvPageSystemBtns.h"

namespace LumoGame {

namespace {

constexpr uint32_t kOfficialWelfareEffect = 111;

bool ActivityOpen(int32_t type) { return ActivityDataMgr::Instance().IsActivtyOpen(type); }

}  // namespace

void MainLvPageCommunityBtn::CheckFuncOpen() {
  // Nothing is shown or hidden until the receiver of this event calls the callback. If no one
  // handles the event, the icon stays as it was.
  GameEvent::Get<IMainPageLvCommunityUI>()->OnCheckFuncOpen(
      FType(), lumo::Callback<bool()>(this, &MainLvPageCommunityBtn::OnCheckFuncOpen));
}

bool MainLvPageCommunityBtn::OnCheckFuncOpen() {
  const bool show = ShowCondition();
  // The answer is applied to the icon and also returned, so the caller learns whether it shows
  // without looking at the node.
  ShowWhen(show);
  return show;
}

// ---- Super VIP ----

void MainLvPageSVIPBtn::RegisterEvent() {
  AddUIEvent(IOfficialWelfareUI_Event::UpdateSVIPBtnOpenState, &MainLvPageSVIPBtn::CheckFuncOpen);
  AddUIEvent(IOfficialWelfareUI_Event::UpdateSVIPBtnOpenState, &MainLvPageSVIPBtn::RefreshRedPoint);
  AddUIEvent(IOfficialWelfareUI_Event::RefreshSVIPRed, &MainLvPageSVIPBtn::RefreshRedPoint);
}

bool MainLvPageSVIPBtn::ShowCondition() { return SVIPDataMgr::Instance().IsEntranceShown(); }

void MainLvPageSVIPBtn::Onclick(MainLevelPageBtnBase&) {
  auto& save = ClientSaveData::Instance().GetSaveData<SVIPSaveData>();
  // The click time is stored before the panel opens. The dot is put out directly, without asking
  // SVIPDataMgr; a later red dot event asks it again and may light the dot once more.
  save.m_lastClickTime = TimeUtil::GetServerSeconds();
  save.Store();
  m_goRedPoint->SetActive(false);
  GameEvent::Get<IOfficialWelfareUI>()->ShowOfficialWelfareUI(OfficialWelfareType::Welfare_SVIP);
}

void MainLvPageSVIPBtn::RefreshRedPoint() { m_goRedPoint->SetActive(SVIPDataMgr::Instance().CheckSVIPRedPoint()); }

// ---- Official account ----

void MainLvPageOfficialWelfareBtn::RegisterEvent() {
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageOfficialWelfareBtn::CheckFuncOpen);
  AddUIEvent(IOfficialWelfareUI_Event::UpdateSVIPBtnOpenState, &MainLvPageOfficialWelfareBtn::CheckFuncOpen);
  AddUIEvent(IOfficialWelfareUI_Event::RefreshGongZhongHaoRed, &MainLvPageOfficialWelfareBtn::RefreshRedPoint);
  // This icon's dot also covers the super VIP's, so it has to follow that icon's red dot event as
  // well as its own.
  AddUIEvent(IOfficialWelfareUI_Event::RefreshSVIPRed, &MainLvPageOfficialWelfareBtn::RefreshRedPoint);
}

bool MainLvPageOfficialWelfareBtn::ShowCondition() {
  // The icon needs its own function and activity 100, and then at least one complete pair:
  // function 389 with activity 95, or function 316 with activity 94. Halves do not combine: with
  // 389 and 94 open but 95 and 316 closed, the icon stays hidden.
  if (!IsFuncOpen(FType()) || !ActivityOpen(100)) return false;
  return (IsFuncOpen(389) && ActivityOpen(95)) || (IsFuncOpen(316) && ActivityOpen(94));
}

void MainLvPageOfficialWelfareBtn::InitEffect() {
  // If the effect cannot be created, the icon simply goes without it.
  if (UIEffectGo* effect =
          UIEffectHelper::CreateUIEffectGoById(kOfficialWelfareEffect, &m_tfTopEffect->GetTransform())) {
    AddUIEffect(effect);
  }
}

void MainLvPageOfficialWelfareBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundClickFirstCharge);
  GameEvent::Get<IOfficialWelfareUI>()->ShowOfficialWelfareUI(OfficialWelfareType::Welfare_GZGZH);
}

void MainLvPageOfficialWelfareBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(OfficialWelfareDataMgr::Instance().CheckGongZhongHaoRedPoint() ||
                          SVIPDataMgr::Instance().CheckSVIPRedPoint());
}

// ---- Social-network sharing ----

void MainLvPageFBActBtn::RegisterEvent() {
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageFBActBtn::CheckFuncOpen);
  AddUIEvent(IFBActUI_Event::RefreshFBActUI, &MainLvPageFBActBtn::CheckFuncOpen);
  // New data can change both the visibility and the dot, so this event has two handlers;
  // RefreshFBRed touches the dot alone.
  AddUIEvent(IFBActUI_Event::RefreshFBActUI, &MainLvPageFBActBtn::RefreshRedPoint);
  AddUIEvent(IFBActUI_Event::RefreshFBRed, &MainLvPageFBActBtn::RefreshRedPoint);
}

bool MainLvPageFBActBtn::ShowCondition() { return FBActDataMgr::Instance().IsButtonShown(); }

void MainLvPageFBActBtn::Onclick(MainLevelPageBtnBase&) { FBActUI::Show(); }

void MainLvPageFBActBtn::RefreshRedPoint() { m_goRedPoint->SetActive(FBActDataMgr::Instance().CheckFBActRedPoint()); }

// ---- Questionnaire ----

bool MainLvPageQuestionBtn::ShowCondition() {
  const auto& data = WelfareDataMgr::Instance();
  // The icon disappears once the award is done, and also while there is no questionnaire config,
  // since a click would then have nothing to open.
  return ActivityOpen(29) && IsFuncOpen(FType()) && !data.IsDoneQuestionAward() && data.GetQuestionnaireCfg();
}

void MainLvPageQuestionBtn::RegisterEvent() {
  // This event checks the visibility only. The dot is refreshed by the click and by the page's
  // pass over all red dots.
  AddUIEvent(IWelfareUI_Event::UpdateQuestuionData, &MainLvPageQuestionBtn::CheckFuncOpen);
}

// The address carries the role and its world, so that the answers reach the role's rewards.
void MainLvPageQuestionBtn::Onclick(MainLevelPageBtnBase&) {
  auto& data = WelfareDataMgr::Instance();
  const auto& cfg = data.GetQuestionnaireCfg();
  const PlayerData* player = CurPlayerData();
  // The config or the player data may be gone by the time of the click. Then nothing opens and the
  // dot keeps its state.
  if (!cfg || player == nullptr) return;
  // The role id is joined straight onto Url, so Url must end where a value can follow. An Url
  // ending in "id=" with role 1001 and world 7 ends in "id=1001;7".
  const std::string url = cfg->Url + std::to_string(player->roleid) + ";" +
                          std::to_string(DataCenterSys::Instance().DirMgr().LoginWorldId());
  GameEvent::Get<IWelfareUI>()->ShowQuestionUI(cfg->Title, url, 0);
  // The flag is cleared before RefreshRedPoint reads it; the other way round, the dot would stay
  // lit. It belongs to the data manager, so the dot stays out on later refreshes until the flag is
  // set again.
  data.IsShowQuestionRed = false;
  RefreshRedPoint();
}

void MainLvPageQuestionBtn::RefreshRedPoint() { m_goRedPoint->SetActive(WelfareDataMgr::Instance().IsShowQuestionRed); }

// ---- Store review ----

void MainLvPageStoreCommentBtn::RegisterEvent() {
  AddUIEvent(IStoreCommentUI_Event::UpdateStoreCommentData, &MainLvPageStoreCommentBtn::OnStoreCommentData);
}

// One event updates both the visibility and the dot, so a single handler does the two in turn.
void MainLvPageStoreCommentBtn::OnStoreCommentData() {
  CheckFuncOpen();
  RefreshRedPoint();
}

bool MainLvPageStoreCommentBtn::ShowCondition() { return StoreCommentDataMgr::Instance().CheckFuncOpen(); }

void MainLvPageStoreCommentBtn::Onclick(MainLevelPageBtnBase&) {
  GameEvent::Get<IStoreCommentUI>()->ShowStoreCommentUI();
  // The dot is worked out after the panel call, so whatever has changed by then in the click time
  // or the awards is counted.
  RefreshRedPoint();
}

void MainLvPageStoreCommentBtn::RefreshRedPoint() {
  // Either reason is enough: a new day since the last saved click, or an award waiting. An
  // unclaimed award therefore keeps the dot lit even after a click today.
  m_goRedPoint->SetActive(
      IsNewDaySince(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastStoreCommentClickTime) ||
      StoreCommentDataMgr::Instance().HaveAwardToGet());
}

}  // namespace LumoGame
