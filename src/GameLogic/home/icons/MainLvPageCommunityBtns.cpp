/*
 * Decides when the community buttons of the main page are shown, what a click does and when their
 * red dots light. Visibility goes through one path: CheckFuncOpen hands a callback to an event,
 * and the callback evaluates the button's ShowCondition and applies it. Dots are handled apart
 * from this by RefreshRedPoint, so an event that affects both has to trigger both. State is read
 * from the data managers on each call rather than kept in the buttons.
 */
#include "GameLogic/home/icons/MainLvPageCommunityBtns.h"

#include "GameLogic/activity/ActivityDataMgr.h"
#include "GameLogic/core/ClientSaveData.h"
#include "GameLogic/core/GameEvent.h"
#include "GameLogic/events/ICommUI.h"
#include "GameLogic/events/IFBActUI.h"
#include "GameLogic/events/IMainPageLvCommunityUI.h"
#include "GameLogic/events/IStoreCommentUI.h"
#include "GameLogic/events/IWelfareUI.h"
#include "GameLogic/fbact/FBActDataMgr.h"
#include "GameLogic/fbact/FBActUI.h"
#include "GameLogic/foundation/audio/AudioSys.h"
#include "GameLogic/home/icons/MainLvPageSystemBtns.h"
#include "GameLogic/model/DataCenterSys.h"
#include "GameLogic/player/CurrentPlayer.h"
#include "GameLogic/player/PlayerData.h"
#include "GameLogic/session/WorldDirMgr.h"
#include "GameLogic/storecomment/StoreCommentDataMgr.h"
#include "GameLogic/ui/effect/UIEffectHelper.h"
#include "GameLogic/welfare/WelfareDataMgr.h"

namespace LumoGame {

namespace {

constexpr uint32_t kOfficialWelfareEffect = 111;

bool ActivityOpen(int32_t type) { return ActivityDataMgr::Instance().IsActivtyOpen(type); }
bool ActivityLingers(int32_t type) { return ActivityDataMgr::Instance().IsActivtyOpenAndDelay(type); }

}  // namespace

// Nothing is shown or hidden here; that happens when the receiver runs the callback. The callback
// is bound to this button, so the button must still exist at that time.
void MainLvPageCommunityBtn::CheckFuncOpen() {
  GameEvent::Get<IMainPageLvCommunityUI>()->OnCheckFuncOpen(
      FType(), lumo::Callback<bool()>(this, &MainLvPageCommunityBtn::OnCheckFuncOpen));
}

// Applies the condition and also returns it, so the caller learns the result without evaluating it
// a second time.
bool MainLvPageCommunityBtn::OnCheckFuncOpen() {
  const bool show = ShowCondition();
  ShowWhen(show);
  return show;
}

// ---- Super VIP ----

void MainLvPageSVIPBtn::BindMemberProperty() {
  MainLevelPageBtnBase::BindMemberProperty();
  // TODO(welfare): IOfficialWelfareUI::UpdateSVIPBtnOpenState runs CheckFuncOpen and RefreshSVIPRed
  // RefreshRedPoint.
}

bool MainLvPageSVIPBtn::ShowCondition() {
  // TODO(welfare): and SVIPSaveData::m_isBlock is not 1 and SVIPDataMgr::m_isOpen.
  return IsFuncOpen(FType()) && ActivityLingers(94) && false;
}

void MainLvPageSVIPBtn::Onclick(MainLevelPageBtnBase&) {
  // TODO(welfare): SVIPSaveData::m_lastClickTime = server seconds, saved; the dot hides;
  // IOfficialWelfareUI::ShowOfficialWelfareUI(Welfare_SVIP).
  m_goRedPoint->SetActive(false);
}

void MainLvPageSVIPBtn::RefreshRedPoint() {
  // TODO(welfare): SVIPDataMgr::CheckSVIPRedPoint.
  m_goRedPoint->SetActive(false);
}

// ---- Official account ----

void MainLvPageOfficialWelfareBtn::RegisterEvent() {
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageOfficialWelfareBtn::CheckFuncOpen);
  // TODO(welfare): IOfficialWelfareUI::UpdateSVIPBtnOpenState runs CheckFuncOpen; RefreshGongZhongHaoRed and
  // RefreshSVIPRed run RefreshRedPoint.
}

// The button's own function and activity 100 must both be open, and then at least one complete
// pair. Pairs do not mix: with function 389 and activity 94 open but 316 and 95 closed, the button
// stays hidden.
bool MainLvPageOfficialWelfareBtn::ShowCondition() {
  if (!IsFuncOpen(FType()) || !ActivityOpen(100)) return false;
  return (IsFuncOpen(389) && ActivityOpen(95)) || (IsFuncOpen(316) && ActivityOpen(94));
}

void MainLvPageOfficialWelfareBtn::InitEffect() {
  // Creation can yield null, so only an effect that exists is added to the button.
  if (UIEffectGo* effect =
          UIEffectHelper::CreateUIEffectGoById(kOfficialWelfareEffect, &m_tfTopEffect->GetTransform())) {
    AddUIEffect(effect);
  }
}

void MainLvPageOfficialWelfareBtn::Onclick(MainLevelPageBtnBase&) {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundClickFirstCharge);
  // TODO(welfare): IOfficialWelfareUI::ShowOfficialWelfareUI(Welfare_GZGZH).
}

void MainLvPageOfficialWelfareBtn::RefreshRedPoint() {
  // TODO(welfare): OfficialWelfareDataMgr::CheckGongZhongHaoRedPoint or SVIPDataMgr::CheckSVIPRedPoint.
  m_goRedPoint->SetActive(false);
}

// ---- Social-network sharing ----

void MainLvPageFBActBtn::RegisterEvent() {
  AddUIEvent(ICommUI_Event::OnActivityOpenChg, &MainLvPageFBActBtn::CheckFuncOpen);
  AddUIEvent(IFBActUI_Event::RefreshFBActUI, &MainLvPageFBActBtn::CheckFuncOpen);
  // The same event is bound twice because it can change both visibility and the dot; RefreshFBRed
  // touches the dot only.
  AddUIEvent(IFBActUI_Event::RefreshFBActUI, &MainLvPageFBActBtn::RefreshRedPoint);
  AddUIEvent(IFBActUI_Event::RefreshFBRed, &MainLvPageFBActBtn::RefreshRedPoint);
}

bool MainLvPageFBActBtn::ShowCondition() { return FBActDataMgr::Instance().IsButtonShown(); }

void MainLvPageFBActBtn::Onclick(MainLevelPageBtnBase&) { FBActUI::Show(); }

void MainLvPageFBActBtn::RefreshRedPoint() { m_goRedPoint->SetActive(FBActDataMgr::Instance().CheckFBActRedPoint()); }

// ---- Questionnaire ----

bool MainLvPageQuestionBtn::ShowCondition() {
  const auto& data = WelfareDataMgr::Instance();
  // The configuration is part of the condition because a click needs its address and title;
  // without one the button is hidden.
  return ActivityOpen(29) && IsFuncOpen(FType()) && !data.IsDoneQuestionAward() && data.GetQuestionnaireCfg();
}

void MainLvPageQuestionBtn::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::UpdateQuestuionData, &MainLvPageQuestionBtn::CheckFuncOpen);
}

// The address carries the role and its world, so that the answers reach the role's rewards.
void MainLvPageQuestionBtn::Onclick(MainLevelPageBtnBase&) {
  auto& data = WelfareDataMgr::Instance();
  const auto& cfg = data.GetQuestionnaireCfg();
  const PlayerData* player = CurPlayerData();
  // Checked again at the click, since visibility was decided earlier. Returning here leaves the
  // dot as it was.
  if (!cfg || player == nullptr) return;
  // The role id is appended directly, with no separator, so the configured address must end where
  // the id can follow. Role 1001 on world 7 adds "1001;7".
  const std::string url = cfg->Url + std::to_string(player->roleid) + ";" +
                          std::to_string(DataCenterSys::Instance().DirMgr().LoginWorldId());
  GameEvent::Get<IWelfareUI>()->ShowQuestionUI(cfg->Title, url, 0);
  // Cleared before the refresh, because RefreshRedPoint reads this flag. It lives in the manager,
  // so it outlasts the button.
  data.IsShowQuestionRed = false;
  RefreshRedPoint();
}

void MainLvPageQuestionBtn::RefreshRedPoint() { m_goRedPoint->SetActive(WelfareDataMgr::Instance().IsShowQuestionRed); }

// ---- Store review ----

void MainLvPageStoreCommentBtn::RegisterEvent() {
  AddUIEvent(IStoreCommentUI_Event::UpdateStoreCommentData, &MainLvPageStoreCommentBtn::OnStoreCommentData);
}

// One data event can change both whether the button shows and whether its dot is lit, so both are
// worked out again.
void MainLvPageStoreCommentBtn::OnStoreCommentData() {
  CheckFuncOpen();
  RefreshRedPoint();
}

bool MainLvPageStoreCommentBtn::ShowCondition() { return StoreCommentDataMgr::Instance().CheckFuncOpen(); }

void MainLvPageStoreCommentBtn::Onclick(MainLevelPageBtnBase&) {
  GameEvent::Get<IStoreCommentUI>()->ShowStoreCommentUI();
  // Runs after the window call, so any change that call makes to the click time or the awards is
  // already counted.
  RefreshRedPoint();
}

void MainLvPageStoreCommentBtn::RefreshRedPoint() {
  // Either reason is enough: a new day since the last recorded click, or an award waiting. A click
  // recorded today therefore does not put the dot out while an award remains.
  m_goRedPoint->SetActive(
      IsNewDaySince(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastStoreCommentClickTime) ||
      StoreCommentDataMgr::Instance().HaveAwardToGet());
}

}  // namespace LumoGame
