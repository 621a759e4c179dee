/*
 * Drives two windows that draw from MiJingDataMgr and the chapter's booty rows. The main window
 * fills itself at once from what is stored, asks for the top player, and redraws when data or
 * equipment events arrive. A one-second timer counts down the activity's remaining time between
 * those redraws. The award window lists the stored rank bands, and through an event hides the main
 * window's model for as long as it is open.
 */
#include "GameLogic/modes/mijing/MiJingMainUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/pvp/PvpSys.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IMiJingUI.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/modes/mijing/MiJingConfigMgr.h"
#include "GameLogic/modes/mijing/MiJingDataMgr.h"
#include "GameLogic/modes/mijing/MiJingNetMgr.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::MiJingFuncID;
using ResDef::TextDefine;

namespace {

constexpr int32_t kMiJingBoard = 112;
// Key of the activity entry whose EndTime feeds the countdown.
constexpr int32_t kMiJingActivity = 24;
// The id of a row in the general parameter table, which holds the turn; it is not the angle
// itself.
constexpr int32_t kModelTurnParam = 174;
constexpr float kModelZ = 350;

const net::CSNotifyPlayerMiJingData& Data() { return MiJingDataMgr::Instance().GetMiJingData(); }

// A score of 0 counts as no score yet and shows the no-rank text, so a real 0 can't be told apart
// from it.
std::string ScoreOrNone(uint32_t score) {
  return score == 0 ? G::R(TextDefine::ID_LABEL_XY_NO_RANK) : std::to_string(score);
}

}  // namespace

// ---- MiJingMainUI

void MiJingMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_textLastTime, "m_textLastTime");
  Bind(m_goModel, "m_goModel");
  Bind(m_goTodayTopNode, "m_goTodayTopNode");
  Bind(m_imgTopSex, "m_imgTopSex");
  Bind(m_textTopName, "m_textTopName");
  Bind(m_textTodayTop, "m_textTodayTop");
  Bind(m_textMyTop, "m_textMyTop");
  Bind(m_textMyTodayTop, "m_textMyTodayTop");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_itemReward, "m_itemReward");
  OnClick("m_btnBack", &MiJingMainUI::Close);
  OnClick("m_btnRank", [] { GameEvent::Get<IPlayerRankUI>()->ShowPlayerRankUI(kMiJingBoard, true); });
  OnClick("m_btnAward", [] { UISys::Mgr().ShowWindowAsync<MiJingAwardUI>(); });
  OnClick("m_btnChange",
          [] { GameEvent::Get<IMenPaiUI>()->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_MIJING); });
  OnClick("m_btnRule", [] { GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_MIJING_RULE)); });
  OnClick("m_btnFight", &MiJingMainUI::OnClickFight);
}

void MiJingMainUI::BindMemberProperty() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  // This node is only the template handed to AdjustIconNum. It stays hidden, and RefreshRewards
  // switches on each cell it fills.
  m_itemReward->SetActive(false);
  m_topPlayerModel = CreateWidgetByType<UIActorWidget>(&m_goModel->GetTransform(), true);
  // The window works without a model: the pointer stays null, and later uses test it first.
  if (m_topPlayerModel == nullptr) return;
  m_topPlayerModel->ChangeRotaY(ParamConfigMgr::Instance().GetFloatParam(kModelTurnParam));
  m_topPlayerModel->ChangeScale(MiJingConfigMgr::Instance().GetMiJingParam(MiJingFuncID::ModelScaleFactor));
  if (engine::Transform* root = m_topPlayerModel->GoModelRootTrans()) {
    // Only the depth is replaced; x and y keep the values the model root came with.
    const engine::Vec3 at = root->LocalPosition();
    m_topPlayerModel->ChangeLocalPos({at.x, at.y, kModelZ});
  }
}

void MiJingMainUI::RegisterEvent() {
  AddUIEvent(IMiJingUI_Event::OnMiJingDataChange, &MiJingMainUI::Refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &MiJingMainUI::Refresh);
  // The top player arrives by this event, apart from the role's own data, so Refresh never touches
  // that part of the window.
  AddUIEvent(ILevelUI_Event::OnMijingTopRankDataChange, &MiJingMainUI::OnTodayTop);
  AddUIEvent(IChatUI_Event::OnShowPlayerDetail, &MiJingMainUI::HideModel);
  AddUIEvent(IChatUI_Event::OnClosePlayerDetail, &MiJingMainUI::ShowModelAgain);
  AddUIEvent(IMiJingUI_Event::OnMiJingModelShow, &MiJingMainUI::ShowModel);
}

void MiJingMainUI::OnCreate() {
  // Hidden until OnTodayTop receives a real player, so the layout's placeholder name and score
  // don't show while the request is under way.
  m_goTodayTopNode->SetActive(false);
  Refresh();
  PlayerRankDataMgr::Instance().RequestMiJingData();
  // Lowered before the entry's red note is updated, so that whatever reads the flag during that
  // call finds it already down.
  MiJingDataMgr::Instance().ShowRedPoint = false;
  if (auto* open = GameEvent::Get<IFuncOpenLogic>()) open->UpdateEnterRedNote(ResDef::FuncType::FUNC_TYPE_MIJING);
}

// The loop timer calls back into this window through a raw pointer, so it must not outlive it.
void MiJingMainUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void MiJingMainUI::Refresh() {
  RefreshPoints();
  RefreshRewards();
  RefreshTime();
}

void MiJingMainUI::RefreshPoints() {
  m_textMyTop->SetText(ScoreOrNone(Data().BestScoreHis));
  m_textMyTodayTop->SetText(ScoreOrNone(Data().BestScoreToday));
}

void MiJingMainUI::RefreshRewards() {
  const ResDef::ChapterConfig* chapter = MiJingDataMgr::GetMiJingChapterConfig();
  // Without a chapter, or without booty rows for it, the count is 0 and the list is adjusted to no
  // cells. The loop indexes m_rewardItems directly and so relies on AdjustIconNum having made at
  // least count cells.
  const auto* rows =
      chapter ? BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<uint32_t>(chapter->BootyID)) : nullptr;
  const size_t count = rows ? rows->size() : 0;
  AdjustIconNum(m_rewardItems, count, &m_rectAwardParent->GetTransform(), m_itemReward);
  for (size_t i = 0; i < count; ++i) {
    const ResDef::BootyConfig* row = (*rows)[i];
    RewardItemEquip* cell = m_rewardItems[i];
    cell->gameObject()->SetActive(true);
    cell->RefreshData(BootyHelper::GetBaseShowData(*row), row->ItemCnt);
    cell->SetTextNumState(false);
    // The lambda keeps the row pointer by value, not a reference to the loop variable, and so
    // needs the booty table's row to stay in place while the cell can be clicked.
    cell->SetCallBack(
        {cell, [row](RewardItemEquip*) { RewardItemEquip::ClickItemFunc(row, nullptr, 0, true, false); }});
  }
}

void MiJingMainUI::RefreshTime() {
  const bool open = FuncOpenMgr::IsOpen(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_MIJING));
  // The label stays while the mode is open or a countdown still has time on it. On the first call
  // m_recoverTime is 0, so only the open state counts. When neither holds, the label is hidden and
  // the timer stopped.
  const bool shown = open || m_recoverTime > 0;
  m_textLastTime->GetNode().SetActive(shown);
  if (shown) {
    StartTimer();
  } else {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  }
}

void MiJingMainUI::StartTimer() {
  // Each call takes the time afresh from the server clock, which corrects any drift of the ticks:
  // an EndTime of 1000 at server second 940 gives 60. The signed 64-bit subtraction lets an end
  // already past come out negative. Without an entry the previous m_recoverTime is kept.
  if (const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kMiJingActivity)) {
    m_recoverTime = static_cast<float>(static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds());
    m_inited = true;
  }
  if (m_recoverTime <= 0) {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_textLastTime->SetText(G::R(TextDefine::ID_LABEL_MIJING_OPEN_TIME));
    return;
  }
  ShowTimeText();
  // Refresh may run many times while the countdown is going; the running timer is kept, so the
  // seconds are not taken off twice.
  if (GameTimer::IsNull(m_gameTimer)) {
    GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "MiJingMainUI", 1, {this, &MiJingMainUI::OnTick});
  }
}

void MiJingMainUI::ShowTimeText() {
  m_textLastTime->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_LEFT_TIME_TIP) + " " +
                          TimeUtil::GetFormatTime(m_recoverTime, FormatTimeType::HourMinSecType, " : "));
}

void MiJingMainUI::OnTick() {
  if (!m_inited) {
    GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    return;
  }
  // One second per tick, matching the timer's interval. At 0 RefreshTime looks at the activity
  // again, and either stops the timer or goes on with a new end time; the opening-time text is set
  // after it because RefreshTime may write the label too.
  m_recoverTime -= 1;
  if (m_recoverTime <= 0) {
    RefreshTime();
    m_textLastTime->SetText(G::R(TextDefine::ID_LABEL_MIJING_OPEN_TIME));
    return;
  }
  ShowTimeText();
}

// An answer without a top player comes as an empty entry.
void MiJingMainUI::OnTodayTop(const net::CSPlayerRankData& data) {
  // Role id 0 marks the empty entry. The node is hidden and the method ends there, leaving the old
  // name, score and model untouched.
  const bool has = data.BaseData.RoleID != 0;
  m_goTodayTopNode->SetActive(has);
  if (!has) return;
  const net::CSRoleBaseShowData& role = data.BaseData;
  m_textTopName->SetText(role.RoleName);
  m_textTodayTop->SetText(data.SpecParam.empty() ? "0" : std::to_string(data.SpecParam.front()));
  UICommonCfg::SetSprite(*m_imgTopSex, UICommonCfg::GetSexIcon(role.BodyType));
  if (m_topPlayerModel == nullptr) return;
  // The list may hold fewer than two treasures; a missing place is passed on as 0 instead of being
  // read past the end.
  const auto treasure = [&role](size_t i) { return i < role.WearFaBaoList.size() ? role.WearFaBaoList[i] : 0u; };
  m_topPlayerModel->UpdatePlayerModel(role.BodyType, static_cast<uint32_t>(role.ClothID),
                                      static_cast<uint32_t>(role.WeaponID), role.HorseID, role.EquipSuitStarLv,
                                      role.WingID, treasure(0), treasure(1));
  // Applies the remembered visibility again, so an answer that arrives while another window hides
  // the model does not bring it back.
  CheckShowModel();
}

void MiJingMainUI::ShowModel(bool show) {
  // Remembered even when there is no model to switch, since ModelShown and later updates read it.
  m_bShowModel = show;
  CheckShowModel();
}

void MiJingMainUI::CheckShowModel() {
  if (m_topPlayerModel != nullptr) m_topPlayerModel->SetActive(m_bShowModel);
}

// The fight is refused while a match is sought and once today's battles are used; otherwise it enters the first
// level of the secret realm's chapter, which the server counts.
void MiJingMainUI::OnClickFight() {
  if (PvpSys::Instance().IsMatching()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PVP_MATCHING_TIP);
    return;
  }
  const float most = MiJingConfigMgr::Instance().GetMiJingParam(MiJingFuncID::MiJingChallengeMaxCount);
  // Free and other battles count together against one limit: with a limit of 3, 1 free and 2
  // others are refused, while 1 and 1 may go on. A missing parameter reads as 0, which refuses
  // every fight.
  if (most <= static_cast<float>(Data().FreeBattleNum + Data().BattleCount)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_MIJING_MAX_CHALLENGE_NUM);
    return;
  }
  const ResDef::ChapterConfig* chapter = MiJingDataMgr::GetMiJingChapterConfig();
  // When the chapter or its level can't be found, the click does nothing and shows no tip.
  const ResDef::LevelBaseConfig* level =
      chapter ? LevelCfgMgr::Instance().GetLevelBaseCfgByChapterID(chapter->ChapterID) : nullptr;
  if (level != nullptr) LevelNetMsgMgr::Instance().StartLevelReq(static_cast<int32_t>(level->LevelID), 1);
}

// ---- MiJingAwartItem

void MiJingAwartItem::ScriptGenerator() {
  Bind(m_imgTop, "m_imgTop");
  Bind(m_goNormal, "m_goNormal");
  Bind(m_textNormal, "m_goNormal/m_textNormal");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_itemReward, "m_itemReward");
  m_itemReward->SetActive(false);
}

void MiJingAwartItem::Init(const net::CSMiJingRankAwardEntry& entry) {
  // A band from 1 to 1 shows the badge for rank 1; a band from 4 to 10 shows the text "4-10".
  // Exactly one of the two nodes is active.
  const bool single = entry.MinRank == entry.MaxRank;
  m_imgTop->GetNode().SetActive(single);
  m_goNormal->SetActive(!single);
  if (single) {
    UICommonCfg::SetSprite(*m_imgTop, UICommonCfg::GetRankImg(entry.MinRank));
  } else {
    m_textNormal->SetText(std::to_string(entry.MinRank) + "-" + std::to_string(entry.MaxRank));
  }
  // The cells and their click handlers keep pointers into this list, so the item holds its own
  // copy and takes it before any pointer is made. Changing m_awards later without refilling the
  // cells would leave those pointers dangling.
  m_awards = entry.BootyAwardList;
  const size_t count = m_awards.AwardItem.size();
  AdjustIconNum(m_items, count, &m_rectAwardParent->GetTransform(), m_itemReward);
  for (size_t i = 0; i < count; ++i) {
    const net::CSBootyAwardItem* award = &m_awards.AwardItem[i];
    RewardItemEquip* cell = m_items[i];
    cell->gameObject()->SetActive(true);
    cell->RefreshData(award);
    cell->SetCallBack(
        {cell, [award](RewardItemEquip*) { RewardItemEquip::ClickItemFunc(nullptr, award, 0, true, false); }});
  }
}

bool MiJingAwartItem::BadgeShown() const { return m_imgTop->GetNode().ActiveSelf(); }
std::string MiJingAwartItem::RangeText() const { return m_textNormal->GetText(); }

// ---- MiJingAwardUI

void MiJingAwardUI::ScriptGenerator() {
  Bind(m_textRank, "panel/m_textRank");
  Bind(m_rectContent, "panel/ScrollView/Viewport/m_rectContent");
  Bind(m_itemAward, "m_itemAward");
  OnClick("panel/m_btnClose", &MiJingAwardUI::Close);
}

void MiJingAwardUI::RegisterEvent() { AddUIEvent(IMiJingUI_Event::OnMiJingDataChange, &MiJingAwardUI::RefreshRank); }

void MiJingAwardUI::OnCreate() {
  m_itemAward->SetActive(false);
  // The main window listens for this and hides its model; OnDestroy raises the opposite, so the
  // two calls must stay paired.
  if (auto* ui = GameEvent::Get<IMiJingUI>()) ui->OnMiJingModelShow(false);
  // The answer comes later as a push, whose change event runs RefreshRank. Until then the rank
  // shown is the stored one.
  MiJingNetMgr::Instance().PlayerMiJingDataReq();
  // The bands are read once, here. A rank-award push that comes while the window is open raises no
  // event, so it shows only at the next opening.
  const auto& entries = MiJingDataMgr::Instance().GetAwardEntries();
  AdjustIconNum(m_items, entries.size(), &m_rectContent->GetTransform(), m_itemAward);
  for (size_t i = 0; i < entries.size(); ++i) {
    m_items[i]->gameObject()->SetActive(true);
    m_items[i]->Init(entries[i]);
  }
  RefreshRank();
}

void MiJingAwardUI::OnDestroy() {
  if (auto* ui = GameEvent::Get<IMiJingUI>()) ui->OnMiJingModelShow(true);
}

void MiJingAwardUI::RefreshRank() {
  // Place 0 means the role is not ranked and shows a text instead of a number.
  const uint16_t rank = Data().Ranking;
  m_textRank->SetText(rank != 0 ? std::to_string(rank) : G::R(TextDefine::ID_LABEL_RANK_NONUM));
}

std::string MiJingAwardUI::RankText() const { return m_textRank->GetText(); }

}  // namespace LumoGame
