/*
 * Connects the level page's system and social icons to their features: a tap opens the feature's
 * window, and the red dot is worked out afresh from a manager's state whenever a subscribed event
 * arrives. Showing follows the function id given to the shared template, except for mail, which
 * adds a condition of its own. The hero road icon registers no event here; its dot depends on a
 * saved click time, so its tap handler stores the time and refreshes the dot itself.
 */
#include "GameLogic/homeroad/home/icons/MainLvPageSystemBtns.h"
#include "GameLogic/framework/events/IFriendUI.h"
#include "GameLogic/framework/events/IMailUI.h"
#include "GameLogic/social/friend/FriendMgr.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameLogic/social/mail/MailUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IAchieveUI.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameLogic/framework/events/IXiaKeRoadUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UISys.h"

namespace LumoGame {

bool IsNewDaySince(int32_t lastClickTime) {
  // Uses server time, so the device clock does not matter. A click at 23:59 and a check at 00:01
  // differ by a day although two minutes passed, while 00:01 and 23:59 of one day do not. Testing
  // for nonzero keeps the result independent of the difference's sign.
  return TimeUtil::CalcDiffDay(static_cast<uint32_t>(lastClickTime),
                               static_cast<uint32_t>(TimeUtil::GetServerSeconds()), 0) != 0;
}

// ---- Achievements ----

void MainLvPageAchieveBtn::RegisterEvent() {
  AddUIEvent(IAchieveUI_Event::OnAchieveChanged, &MainLvPageAchieveBtn::RefreshRedPoint);
  // The dot also requires the function to be open, so it is worked out again on a level change and
  // not only when achievements change.
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &MainLvPageAchieveBtn::RefreshRedPoint);
}

void MainLvPageAchieveBtn::Onclick(MainLevelPageBtnBase&) {
  // Checked again at the tap, so an icon still on screen cannot open the window while the function
  // is closed.
  if (FuncOpenMgr::Instance().CheckFuncOpenUint(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_ACHIEVE), true))
    GameEvent::Get<IAchieveUI>()->ShowAchieveUI();
}

void MainLvPageAchieveBtn::RefreshRedPoint() {
  // Both parts must hold: a waiting award lights nothing while the function is closed.
  m_goRedPoint->SetActive(FuncOpenMgr::IsOpen(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_ACHIEVE)) &&
                          AchieveInfoMgr::Instance().IsQuickGetAward());
}

// ---- Rankings ----

void MainLvPageRankBtn::Onclick(MainLevelPageBtnBase&) { GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(101, true); }

// ---- Mail ----

void MainLvPageMailBtn::RegisterEvent() { AddUIEvent(IMailUI_Event::UpdateMail, &MainLvPageMailBtn::RefreshRedPoint); }

void MainLvPageMailBtn::Onclick(MainLevelPageBtnBase&) { UISys::Mgr().ShowWindowAsync<MailUI>(); }

// Replaces the template's rule: even with the function open, mail stays hidden while
// IsShieldCharge is true.
void MainLvPageMailBtn::CheckFuncOpen() { ShowWhen(IsFuncOpen(FType()) && !WelfareDataMgr::IsShieldCharge()); }

void MainLvPageMailBtn::RefreshRedPoint() { m_goRedPoint->SetActive(MailDataMgr::Instance().GetUnReadMailCnt() > 0); }

// ---- Friends ----

void MainLvPageFriendBtn::RegisterEvent() {
  // Both events lead to the same full check, because CheckAllRedNote gives one answer for the
  // friend data as a whole.
  AddUIEvent(IFriendUI_Event::UpdateFriendData, &MainLvPageFriendBtn::RefreshRedPoint);
  AddUIEvent(IFriendUI_Event::UpdateRecommonFriend, &MainLvPageFriendBtn::RefreshRedPoint);
}

void MainLvPageFriendBtn::Onclick(MainLevelPageBtnBase&) {
  GameEvent::Get<IFriendUI>()->ShowFriendUI(FriendUITabType::MyFriend);
}

void MainLvPageFriendBtn::RefreshRedPoint() { m_goRedPoint->SetActive(FriendMgr::Instance().CheckAllRedNote(true)); }

// ---- Summon skill map ----

void MainLvPageSkillMapBtn::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MainLvPageSkillMapBtn::RefreshRedPoint);
  AddUIEvent(ISkillMapUI_Event::RefreshCutomShow, &MainLvPageSkillMapBtn::RefreshRedPoint);
}

void MainLvPageSkillMapBtn::Onclick(MainLevelPageBtnBase&) {
  // The tap does nothing when no handler for the interface is available.
  if (auto* ui = GameEvent::Get<ISkillMapUI>()) ui->ShowSkillMapUI();
}

void MainLvPageSkillMapBtn::RefreshRedPoint() {
  m_goRedPoint->SetActive(SkillMapDataMgr::Instance().IsCustomRedDotShown());
}

// ---- Hero road ----

void MainLvXiaKeRoadBtn::OnCreate() {
  MainLvPageFuncBtn::OnCreate();
  // Done after the base step, so nothing in Init can bring the caption back.
  m_textName->GetNode().SetActive(false);
}

void MainLvXiaKeRoadBtn::Onclick(MainLevelPageBtnBase&) {
  if (auto* road = GameEvent::Get<IXiaKeRoadUI>()) road->OnShowXiaKeRoadUI();
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  // Stored on each tap, even if the window's interface was not available. It has to be set before
  // RefreshRedPoint, which reads this value; in the other order the dot would stay lit after the
  // first tap of the day.
  save.LastClickXiaKeRoadTime = TimeUtil::GetServerSeconds();
  save.Save();
  RefreshRedPoint();
}

void MainLvXiaKeRoadBtn::RefreshRedPoint() {
  // A saved time of 0 lies on a different day from now, so the dot is lit for a player who has
  // never tapped the icon.
  m_goRedPoint->SetActive(
      IsNewDaySince(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastClickXiaKeRoadTime));
}

}  // namespace LumoGame
