/*
 * Draws the rivals held by WuGuanDataMgr and sends the player's choices through WuGuanNetMgr.
 * Asking and drawing are separate: the handlers only request a new list, and the rows change when
 * the match-list event leads to RefreshUI. Two values steer this: the rank last shown, which tells
 * whether a ladder push calls for new rivals, and the time of the last manual refresh, kept in the
 * client's save data for the cool-down. Each row copies its rival's data, so its buttons don't
 * depend on the shared list staying as it was.
 */
#include "GameLogic/martial/wuguan/ui/WuGuanChallengeUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/head/PlayerHeadItem.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using ResDef::WuGuanFuncID;

namespace {

WuGuanCfgMgr& ChallengeCfg() { return WuGuanCfgMgr::Instance(); }

// With no current player the power counts as 0, which keeps the quick battle from being offered
// unless the rival's threshold is 0 or less.
uint32_t OwnFight() {
  const PlayerData* player = CurPlayerData();
  return player ? player->FightVal : 0;
}

// Whole cycles per hour times the amount per cycle: a cycle of 600 and an amount of 5 give 3600 /
// 600 = 6, then 30. The division comes first, so a cycle above 3600 yields 0; a cycle of 0 is
// caught before it.
int32_t HourlyIncome(int32_t bandAmount) {
  const int32_t cycle = ChallengeCfg().GetIntParam(WuGuanFuncID::HangBootyCycleTime);
  return cycle == 0 ? 0 : 3600 / cycle * bandAmount;
}

}  // namespace

// ---- WuGuanChallengeItem

void WuGuanChallengeItem::ScriptGenerator() {
  Bind(m_tfHead, "m_tfHead");
  Bind(m_imgSex, "m_imgSex");
  Bind(m_textName, "m_textName");
  Bind(m_textFight, "fight/m_textFight");
  Bind(m_textRank, "rank/m_textRank");
  Bind(m_btnSweep, "buttons/m_btnSweep");
  Bind(m_imgIncome, "income/m_imgIncome");
  Bind(m_textIncome, "income/m_textIncome");
  // The handlers are bound once and read the members at the tap, so a row that is filled again
  // acts on the rival it shows now.
  OnClick("buttons/m_btnLook", [this] {
    if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanLineupUI(m_data);
  });
  OnClick("buttons/m_btnChallenge", &WuGuanChallengeItem::OnClickChallengeBtn);
  OnClick("buttons/m_btnSweep", [this] { WuGuanNetMgr::Instance().WuGuanSaoDangReq(m_curPlayerRoleId); });
}

void WuGuanChallengeItem::BindMemberProperty() {
  m_playerHeadItem = CreateWidgetByType<PlayerHeadItem>(&m_tfHead->GetTransform(), true);
  if (m_playerHeadItem != nullptr) m_playerHeadItem->BinkAction({this, &WuGuanChallengeItem::OnClickHead});
}

void WuGuanChallengeItem::RefreshUI(const WuGuanInfoData* data) {
  if (data == nullptr) {
    m_textIncome->SetText(G::R(TextDefine::LabelId21180171, 0));
    return;
  }
  // A copy, because the line-up button needs the data long after this call, when the list behind
  // the pointer may have been replaced.
  m_data = *data;
  const WuGuanDataMgr& hall = WuGuanDataMgr::Instance();
  // The limit is inclusive and applies to the role's own rank, not the rival's: with a limit of
  // 50, rank 50 can sweep and rank 51 can't. The rival's data must allow it as well.
  m_btnSweep->SetActive(hall.MyWuGuanRank() <= ChallengeCfg().GetIntParam(WuGuanFuncID::SaoDangMinRank) &&
                        data->CanSaoDang());
  const net::CSRoleBaseShowData* show = data->ShowData();
  UICommonCfg::SetSprite(*m_imgSex, UICommonCfg::GetSexIcon(data->RoleBodyType()));
  m_isRobot = data->IsRobot();
  m_textName->SetText(m_isRobot || show == nullptr
                          ? data->RoleName()
                          : UITextFormatHelper::SetPlayerNameFormat(show->RoleName, show->WorldID));
  // Without show data the head ignores taps and a challenge skips the power comparison, as both
  // test m_showData.
  m_curPlayerRoleId = show ? show->RoleID : 0;
  m_showData = show ? std::optional(*show) : std::nullopt;
  if (show != nullptr && m_playerHeadItem != nullptr) {
    // A robot takes its head from the default head config and never from its show data; if that
    // config is missing, the head is left as it was.
    const auto* defHead = m_isRobot ? HeadConfigMgr::Instance().GetDefHeadCfg(1) : nullptr;
    if (defHead != nullptr) {
      m_playerHeadItem->SetValue(*defHead, 0);
    } else if (!m_isRobot) {
      m_playerHeadItem->SetValue(*show, false);
    }
    m_playerHeadItem->SetLvActive(false);
    // At its anchor's origin as the layout places it: the anchor's pivot is its left edge, so a transform moved to
    // zero would stand half out of the row once the layout had placed it.
    engine::ui::RectTransform::Of(*m_playerHeadItem->gameObject()).SetAnchoredPosition({0, 0});
    m_textFight->SetText(std::to_string(show->FightVal));
  }
  m_textRank->SetText(G::R(TextDefine::LabelId21180163, data->Rank()));
  if (const auto* cfg = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(data->HangCurrencyType())))
    UICommonCfg::SetSprite(*m_imgIncome, cfg->Icon);
  m_textIncome->SetText(G::R(TextDefine::LabelId21180171, HourlyIncome(data->HangCurrencyCnt())));
}

void WuGuanChallengeItem::OnClickHead() {
  if (!m_showData || CurPlayerData() == nullptr) return;
  if (m_isRobot) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180165);
  } else if (m_showData->RoleID == CurPlayerData()->roleid) {
    UIManager::ShowTipMsg(TextDefine::ID_LABLE_CHAT_CLICK_SELF_TIPS);
  } else if (auto* chat = GameEvent::Get<IChatUI>()) {
    chat->ShowPlayerDetail(m_showData->RoleID, m_showData->RoleName, m_showData->WorldID);
  }
}

// Computed in 64 bits, truncating toward zero, as the offer's rule is stated.
bool WuGuanChallengeItem::OffersQuickBattle(uint32_t ownFight, uint32_t rivalFight) {
  // With a percent of 120 and a rival at 1001, 1001 * 120 / 100 truncates to 1201, so a power of
  // 1201 gets the offer and 1200 doesn't.
  const int64_t percent = ChallengeCfg().GetIntParam(WuGuanFuncID::SkipBattleFightPercent);
  return static_cast<int64_t>(ownFight) >= static_cast<int64_t>(rivalFight) * percent / 100;
}

// When the offer is made, nothing is sent from here: the offer window gets the role id and sends
// the request that matches the player's choice.
void WuGuanChallengeItem::OnClickChallengeBtn() {
  if (m_showData && OffersQuickBattle(OwnFight(), m_showData->FightVal)) {
    if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanChallengeTipUI(m_curPlayerRoleId);
    return;
  }
  WuGuanNetMgr::Instance().WuGuanSetBattleRivalReq(m_curPlayerRoleId);
}

// ---- WuGuanChallengeUI

void WuGuanChallengeUI::ScriptGenerator() {
  Bind(m_textRank, "panel/m_textRank");
  Bind(m_textFight, "panel/m_textFight");
  Bind(m_tfItemRoot, "panel/scroll/m_tfItemRoot");
  Bind(m_itemRival, "panel/m_itemRival");
  Bind(m_textCoolTime, "panel/m_btnRefresh/m_textCoolTime");
  Bind(m_textBattleCnt, "panel/m_btnBuy/m_textBattleCnt");
  OnClick("panel/m_btnClose", &WuGuanChallengeUI::Close);
  OnClick("panel/m_btnRefresh", &WuGuanChallengeUI::OnClickRefreshBtn);
  OnClick("panel/m_btnBuy", &WuGuanChallengeUI::OnClickBuyBtn);
}

void WuGuanChallengeUI::RegisterEvent() {
  AddUIEvent(IWuGuanUI_Event::UpdateWuGuanMatchPlayerListData, &WuGuanChallengeUI::RefreshUI);
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChangedByType, &WuGuanChallengeUI::RefreshUIByRank);
  AddUIEvent(IWuGuanUI_Event::UpdateWuGuanData, &WuGuanChallengeUI::UpdateWuGuanData);
}

void WuGuanChallengeUI::OnCreate() {
  // Read before RefreshUI, whose cool-down check treats a value below 1 as no cool-down at all.
  m_refreshBtnCoolTime = ChallengeCfg().GetIntParam(WuGuanFuncID::MatchRefreshTime);
  m_itemRival->SetActive(false);
  RefreshUI();
  // Loaded after RefreshUI, so that first call measures the cool-down from 0; the saved time
  // counts from the next check on.
  m_time = ClientSaveData::Instance().GetSaveData<WuGuanSaveData>().LastWuGuanRefreshMatchBtnTime;
  m_textCoolTime->GetNode().SetActive(false);
}

// The loop timer calls back into this window, so it must not outlive it.
void WuGuanChallengeUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void WuGuanChallengeUI::RefreshUI() {
  // Goes before UpdateWuGuanData, which compares the rank with the one shown. The other way round,
  // a changed rank would make this redraw send another list request.
  ShowRank();
  m_textFight->SetText(G::R(TextDefine::LabelId21180160, OwnFight()));
  UpdateWuGuanData();
  // The timer test keeps a second countdown from starting while one runs. After a manual refresh
  // m_time is the current time, so the redraw for the new list is what starts the countdown.
  if (!CheckRefreshBtn() && !m_gameTimer) {
    m_textCoolTime->GetNode().SetActive(true);
    RefreshCoolTime();
    GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_gameTimer, "WuGuanRefreshMatchBtnTimer", 1,
                                                    Cb(&WuGuanChallengeUI::RefreshCoolTime));
  }
  RefreshMatchList();
}

void WuGuanChallengeUI::RefreshMatchList() {
  const std::vector<WuGuanInfoData>& rivals = WuGuanDataMgr::Instance().WuGuanMatchPlayerList();
  FillList(m_challengeItems, rivals.size(), &m_tfItemRoot->GetTransform(), m_itemRival,
           [&rivals](WuGuanChallengeItem& item, size_t i) {
             // The template was switched off in OnCreate, so a row has to be switched on
             // explicitly.
             item.gameObject()->SetActive(true);
             item.RefreshUI(&rivals[i]);
           });
}

// Strictly greater, to agree with RefreshCoolTime: with a refresh at 1000 and a cool-down of 30,
// second 1030 is still blocked and shows 0 remaining, while at 1031 the remainder is -1, the
// button is free and the countdown ends. Change both together.
bool WuGuanChallengeUI::CheckRefreshBtn() const {
  if (m_refreshBtnCoolTime < 1) return true;
  return TimeUtil::GetServerSeconds() - m_time > m_refreshBtnCoolTime;
}

void WuGuanChallengeUI::RefreshCoolTime() {
  const int32_t remaining = m_time + m_refreshBtnCoolTime - TimeUtil::GetServerSeconds();
  m_textCoolTime->SetText(G::R(TextDefine::LabelId21180162, remaining));
  // RefreshUI also calls this once before the timer exists, to fill the label without waiting for
  // a tick; the timer test covers that call.
  if (remaining < 0 && m_gameTimer) {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_textCoolTime->GetNode().SetActive(false);
  }
}

void WuGuanChallengeUI::ShowRank() {
  m_shownRank = WuGuanDataMgr::Instance().MyWuGuanRank();
  m_textRank->SetText(G::R(TextDefine::LabelId21180159, WuGuanDataMgr::GetRankStr(m_shownRank, false)));
}

// A ladder push may bring another place: one that another player's win took from the role while the list is open
// comes only so. The rank shows at once, and the rivals, who were those above the old place, are asked for again.
void WuGuanChallengeUI::UpdateWuGuanData() {
  m_textBattleCnt->SetText(G::R(TextDefine::LabelId21180158, WuGuanDataMgr::Instance().MyTodayBattleCnt()));
  if (WuGuanDataMgr::Instance().MyWuGuanRank() == m_shownRank) return;
  // Stores the new rank before asking, so further pushes with the same rank don't ask again.
  ShowRank();
  WuGuanNetMgr::Instance().WuGuanGetMatchListReq();
}

void WuGuanChallengeUI::RefreshUIByRank(net::CSRankIDCommonList type) {
  if (type == net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN) WuGuanNetMgr::Instance().WuGuanGetMatchListReq();
}

void WuGuanChallengeUI::OnClickRefreshBtn() {
  if (!CheckRefreshBtn()) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180156);
    return;
  }
  WuGuanNetMgr::Instance().WuGuanGetMatchListReq();
  auto& save = ClientSaveData::Instance().GetSaveData<WuGuanSaveData>();
  // Only this button starts the cool-down; list requests caused by a rank change leave it alone.
  // The time is saved so that it still holds when the window is opened again, and m_time follows
  // it for the checks in this one.
  save.LastWuGuanRefreshMatchBtnTime = TimeUtil::GetServerSeconds();
  save.Save();
  m_time = save.LastWuGuanRefreshMatchBtnTime;
}

void WuGuanChallengeUI::OnClickBuyBtn() {
  if (WuGuanDataMgr::Instance().TodayCanBuyChallengeCnt() > 0) {
    if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanBuyNumUI();
  } else {
    UIManager::ShowTipMsg(TextDefine::LabelId21180157);
  }
}

}  // namespace LumoGame
