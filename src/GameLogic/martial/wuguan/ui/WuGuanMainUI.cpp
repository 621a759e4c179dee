/*
 * Runs the ladder's main window: the podium, the idle income clock, the season countdown and
 * today's challenges. OnCreate builds the podium rows and asks for the ranking, then draws the
 * rest from the data at hand. Later, ranking events fill the podium through RefreshTopPlayerData
 * and hall events rerun UpdateWuGuanData, while a one-second timer moves both clocks locally in
 * between. Each podium row and the window itself keep a player record that a click hands to the
 * line-up window.
 */
#include "GameLogic/martial/wuguan/ui/WuGuanMainUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battleui/BattleHud.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IPlayerRankUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectGo.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/wing/WingCfgMgr.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"
#include "GameLogic/martial/wuguan/ui/WuGuanExchangeUI.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using ResDef::WuGuanFuncID;

namespace {

constexpr int32_t kLadderBoard = static_cast<int32_t>(net::CSRankIDCommonList::RANKID_PLAYER_WUGUAN);
// Bounds the ranks whose changes make the window ask for the ranking again; the number of podium
// rows is kPodiumPlaces.
constexpr int32_t kPodiumTop = 10;
constexpr float kModelAnchorScale = 0.35f;
constexpr uint32_t kShowLadderScore = 4096;
constexpr int32_t kCurrencyBarGap = 30;
constexpr int32_t kWeekSeconds = 604800;
constexpr int32_t kDaySeconds = 86400;
constexpr int32_t kEquipWeaponPos = 1;

WuGuanCfgMgr& Cfg() { return WuGuanCfgMgr::Instance(); }
WuGuanDataMgr& Data() { return WuGuanDataMgr::Instance(); }

// Income an hour of a band: whole cycles an hour times the band's amount; nothing without a cycle.
int32_t IncomePerHour(int32_t bandAmount) {
  // The division truncates before the multiplication: a cycle of 1000 and an amount of 20 give 3 *
  // 20 = 60, not 72. A cycle longer than 3600 gives 0.
  const int32_t cycle = Cfg().GetIntParam(WuGuanFuncID::HangBootyCycleTime);
  return cycle == 0 ? 0 : 3600 / cycle * bandAmount;
}

void SetCurrencyIcon(engine::ui::Image& image, int32_t currencyType) {
  // A currency without a config row leaves the image's sprite as it was.
  if (const auto* cfg = ItemConfigMgr::Instance().GetCurrencyTypeCfg(static_cast<uint32_t>(currencyType)))
    UICommonCfg::SetSprite(image, cfg->Icon);
}

// The weapon worn: a weapon fashion of the current kind, else the equipped weapon's item.
uint32_t WornWeapon(const PlayerData& player) {
  const PlayerFashionData& fashion = player.FashionData();
  // A fashion id of 0 means none is worn, and only then does the equipped item count.
  if (uint32_t worn = fashion.GetWearingWeaponFashion(fashion.GetCurWearWeaponFashionType()); worn != 0) return worn;
  const GoodsInfoPtr& item = player.EquipData().GetEquippedEquipDataByPos(kEquipWeaponPos);
  // An empty weapon position gives 0, so callers must accept a role without a weapon.
  return GoodsInfo::IsNull(item.get()) ? 0 : item->ItemID();
}

// A rank of 0 or below lies outside, so it is not mistaken for a place near the top.
bool InTopTen(int32_t rank) { return rank >= 1 && rank <= kPodiumTop; }

}  // namespace

// Shared by the podium and the line-up window, so the role looks the same in both. A wing appears
// only while WingDataMgr says one is worn; otherwise 0 is passed and, unlike for other players, no
// stage wing is put in its place.
void DrawOwnHallModel(UIActorWidget& model, const PlayerData& player) {
  const uint32_t wing = WingDataMgr::Instance().IsWearWing() ? player.WingFashionID() : 0;
  model.UpdatePlayerModel(player.BodyType, player.FashionData().GetWearingClothFashion(), WornWeapon(player), 0, 0,
                          wing, 0, 0, true);
}

// ---- WuGuanMainUIPlayerItem

void WuGuanMainUIPlayerItem::ScriptGenerator() {
  Bind(m_imgRank, "m_imgRank");
  Bind(m_tfModel, "m_tfModel");
  Bind(m_goInfo, "info");
  Bind(m_textName, "info/m_textName");
  Bind(m_textRankLabel, "info/m_textRankLabel");
  Bind(m_textRank, "info/m_textRank");
  Bind(m_textFight, "info/m_textFight");
  Bind(m_goRobot, "m_goRobot");
  OnClick("m_btnPlayer", [this] {
    // The record is read at the moment of the click, so the window opens on whoever the latest
    // RefreshData put in this place.
    if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanLineupUI(m_infoData);
  });
}

void WuGuanMainUIPlayerItem::BindMemberProperty() {
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_tfModel->GetTransform(), true);
}

// The plate waits hidden for the place's entry of the ranking, so that no place reads a rank and a power that
// nobody holds.
void WuGuanMainUIPlayerItem::Init(const std::string& iconStr, float scaleNum, int32_t posX, int32_t posY) {
  m_goInfo->SetActive(false);
  m_textRankLabel->SetText(G::R(TextDefine::LabelId21180184));
  UICommonCfg::SetSprite(*m_imgRank, iconStr);
  m_imgRank->GetNode().GetTransform().SetLocalScale({scaleNum, scaleNum, scaleNum});
  engine::ui::RectTransform::Of(*gameObject())
      .SetAnchoredPosition({static_cast<float>(posX), static_cast<float>(posY)});
}

// The entry is copied: a wing drawn for a player without one never changes the ranking's data.
void WuGuanMainUIPlayerItem::RefreshData(int32_t rankNum, const net::CSRoleBaseShowData& playerData) {
  m_goInfo->SetActive(true);
  m_tfModel->GetTransform().SetLocalScale({kModelAnchorScale, kModelAnchorScale, kModelAnchorScale});
  m_textRank->SetText(std::to_string(rankNum));
  // A ranking entry without a weapon is taken for a robot; this is the sole mark used here.
  m_isRobot = playerData.WeaponID == 0;
  // Stored before the robot branch returns, so a click on a robot's place hands over its record as
  // well.
  m_infoData.RefreshData(&playerData, rankNum, false, m_isRobot);
  m_textFight->SetText(std::to_string(playerData.FightVal));
  // Both branches set the robot figure and the model node, since a place can pass from a robot to
  // a player or back between two rankings.
  if (m_isRobot) {
    m_textName->SetText(G::R(TextDefine::LabelId21180185));
    m_goRobot->SetActive(true);
    m_tfModel->SetActive(false);
    return;
  }
  if (m_mainActorModel == nullptr) return;
  m_tfModel->SetActive(true);
  m_textName->SetText(playerData.RoleName);
  m_goRobot->SetActive(false);
  DrawModel(playerData);
}

void WuGuanMainUIPlayerItem::DrawModel(const net::CSRoleBaseShowData& data) {
  const PlayerData* player = CurPlayerData();
  // The role's own place is drawn from live data, so its look does not depend on how fresh the
  // ranking entry is.
  if (player != nullptr && data.RoleID == player->roleid) return DrawOwnHallModel(*m_mainActorModel, *player);
  uint32_t wingId = data.WingID;
  // For a player without a wing, the fashion wing of WingDataMgr's current stage is drawn; if that
  // stage has no config row the id stays 0.
  if (wingId == 0) {
    if (const auto* stage = WingCfgMgr::Instance().GetWingStageCfgByStage(WingDataMgr::Instance().CurWingStage()))
      wingId = stage->WingFashionID;
  }
  m_mainActorModel->UpdatePlayerModel(data.BodyType, static_cast<uint32_t>(data.ClothID),
                                      static_cast<uint32_t>(data.WeaponID), 0, data.EquipSuitStarLv, wingId, 0, 0,
                                      true);
}

// ---- WuGuanMainUI

void WuGuanMainUI::ScriptGenerator() {
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_tfPlayerRoot, "m_rectContainer/m_tfPlayerRoot");
  Bind(m_itemPlayer, "m_rectContainer/m_itemPlayer");
  Bind(m_textSeason, "m_rectContainer/season/m_textSeason");
  Bind(m_textCountDown, "m_rectContainer/season/m_textCountDown");
  Bind(m_goCurrencyParent, "m_rectContainer/m_goCurrencyParent");
  Bind(m_imgHangFill, "m_rectContainer/hang/bar/m_imgHangFill");
  Bind(m_imgHangBadge, "m_rectContainer/hang/m_btnHangUp/m_imgHangBadge");
  Bind(m_textHangTime, "m_rectContainer/hang/m_btnHangUp/m_textHangTime");
  Bind(m_imgHangCurrency, "m_rectContainer/hang/m_imgHangCurrency");
  Bind(m_textHangSpeed, "m_rectContainer/hang/m_textHangSpeed");
  Bind(m_goIconTipNode, "m_rectContainer/hang/m_goIconTipNode");
  Bind(m_imgTipCurrency, "m_rectContainer/hang/m_goIconTipNode/m_btnIconTip/m_imgTipCurrency");
  Bind(m_textChallenge, "m_rectContainer/buttons/m_btnChallenge/m_textChallenge");
  Bind(m_textRecord, "m_rectContainer/buttons/m_btnRecord/m_textRecord");
  Bind(m_textExchange, "m_rectContainer/buttons/m_btnExchange/m_textExchange");
  Bind(m_textMyself, "m_rectContainer/buttons/m_btnMyself/m_textMyself");
  Bind(m_textBattleCnt, "m_rectContainer/m_textBattleCnt");
  Bind(m_tfRedPoint, "m_rectContainer/buttons/m_btnMyself/m_tfRedPoint");
  Bind(m_tfBattleRedPoint, "m_rectContainer/buttons/m_btnChallenge/m_tfBattleRedPoint");
  OnClick("m_rectContainer/m_btnClose", &WuGuanMainUI::Close);
  OnClick("m_rectContainer/season/m_btnRule", [] {
    if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanRuleUI();
  });
  OnClick("m_rectContainer/m_btnAward", [] { UISys::Mgr().ShowWindowAsync<WuGuanAwardUI>(); });
  OnClick("m_rectContainer/hang/m_btnHangUp", &WuGuanMainUI::OnClickHangUpBtn);
  OnClick("m_rectContainer/hang/m_goIconTipNode/m_btnIconTip", &WuGuanMainUI::OnClickIconTipNodeBtn);
  OnClick("m_rectContainer/buttons/m_btnChallenge", &WuGuanMainUI::OnClickChallengeBtn);
  OnClick("m_rectContainer/buttons/m_btnRecord", [] {
    if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanRecordUI();
  });
  OnClick("m_rectContainer/buttons/m_btnExchange", [] {
    if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanExchangeUI();
  });
  OnClick("m_rectContainer/buttons/m_btnMyself", &WuGuanMainUI::OnClickMyselfBtn);
}

void WuGuanMainUI::BindMemberProperty() {
  BattleHud::LayoutNotch(*m_goNotchTop, *m_rectContainer);
  m_goNotchTop->SetActive(false);
  m_itemPlayer->SetActive(false);
  m_effectRedPoint =
      UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfRedPoint->GetTransform());
  m_effectBattleRedPoint =
      UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfBattleRedPoint->GetTransform());
  AddUIEffect(m_effectRedPoint);
  AddUIEffect(m_effectBattleRedPoint);
  // The effects hang under these two nodes, so switching a node shows or hides its red point. Both
  // wait hidden until UpdateWuGuanData has checked the data.
  m_tfRedPoint->SetActive(false);
  m_tfBattleRedPoint->SetActive(false);
}

void WuGuanMainUI::RegisterEvent() {
  AddUIEvent(IPlayerRankUI_Event::OnPlayerRankChangedByType, &WuGuanMainUI::OnRankChanged);
  AddUIEvent(IWuGuanUI_Event::UpdateWuGuanData, &WuGuanMainUI::UpdateWuGuanData);
  AddUIEvent(IWuGuanUI_Event::UpdateWuGuanLastTopThreeData, &WuGuanMainUI::ShowWuGuanLastTopThree);
}

void WuGuanMainUI::OnCreate() {
  m_textSeason->SetText(G::R(TextDefine::LabelId21180176));
  m_textChallenge->SetText(G::R(TextDefine::LabelId21180177));
  m_textRecord->SetText(G::R(TextDefine::LabelId21180178));
  m_textExchange->SetText(G::R(TextDefine::LabelId21180179));
  m_textMyself->SetText(G::R(TextDefine::LabelId21180180));
  AdjustIconNum(m_playerList, kPodiumPlaces, &m_tfPlayerRoot->GetTransform(), m_itemPlayer);
  for (size_t i = 0; i < m_playerList.size(); ++i) {
    m_playerList[i]->gameObject()->SetActive(true);
    // Row i stands for rank i + 1, so the first row takes the config of rank 1.
    // RefreshTopPlayerData counts the same way.
    if (const auto* row = Cfg().GetWuGuanUICfg(static_cast<int32_t>(i + 1)))
      m_playerList[i]->Init(row->Icon, row->MainScale, row->PosX, row->PosY);
  }
  AskRanking();
  // Both limits must be read before UpdateWuGuanData runs: it clamps the idle time to the maximum
  // and shows the icon tip from the minimum on.
  m_drawHangTimeMin = Cfg().GetIntParam(WuGuanFuncID::HangDrawMinTime);
  m_drawHangTimeMax = Cfg().GetIntParam(WuGuanFuncID::HangMaxTime);
  // Taken before the first UpdateWuGuanData, so that call sees no change of rank and does not ask
  // for the ranking a second time.
  m_myselfOldRank = Data().GetWuGuanRank();
  UpdateWuGuanData();
  RefreshTimeData();
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goCurrencyParent->GetTransform(), true)) {
    bar->SetShowType(kShowLadderScore);
    bar->SetAlignment(engine::TextAnchor::MiddleRight);
    bar->SetGroupPosition(PaddingMode::Bottom, kCurrencyBarGap);
  }
}

// Without this the loop timer could go on calling TimeLoop on a window that is gone.
void WuGuanMainUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_countDownTimer); }

void WuGuanMainUI::AskRanking() { PlayerRankNetMgr::Instance().PlayerRankReq(kLadderBoard, 0); }

void WuGuanMainUI::UpdateWuGuanData() {
  WuGuanDataMgr& data = Data();
  const int32_t rank = data.GetWuGuanRank();
  const int32_t since = TimeUtil::GetServerSeconds() - data.GetLastDrawHangBootyTime();
  // A last draw later than the server's clock counts as 0, and a long absence stops at the
  // maximum: with a maximum of 28800, 30000 elapsed seconds become 28800.
  m_drawHangTime = std::min(m_drawHangTimeMax, std::max(0, since));
  if (const auto* band = Cfg().GetWuGuanUICfg(rank)) UICommonCfg::SetSprite(*m_imgHangBadge, band->Icon);
  const int32_t currency = Cfg().GetWuGuanBaseHangCurrencyType(rank);
  SetCurrencyIcon(*m_imgHangCurrency, currency);
  SetCurrencyIcon(*m_imgTipCurrency, currency);
  const int32_t left = data.GetTodayCanChallengeCnt();
  // The daily count plus what has been bought so far, as the purchases allowed less those still
  // open. With 5 a day, 3 purchasable and 1 of them still open, the total is 5 + 3 - 1 = 7.
  const int32_t total = Cfg().GetIntParam(WuGuanFuncID::TodayWuGuanBattleCnt) +
                        Cfg().GetIntParam(WuGuanFuncID::TodayCanBuyChallengeCnt) - data.TodayCanBuyChallengeCnt();
  m_textBattleCnt->SetText(G::R(left > 0 ? TextDefine::LabelId21180182 : TextDefine::LabelId21180181, left, total));
  m_textHangSpeed->SetText(G::R(TextDefine::LabelId21180171, IncomePerHour(Cfg().GetWuGuanBaseHangCurrencyCnt(rank))));
  ShowHangTime();
  RefreshSelfInfo();
  if (rank != m_myselfOldRank) {
    // The podium can change only near the top, so a move from 12 to 9 or from 9 to 12 asks again
    // while one from 40 to 30 does not. The old rank is updated in both cases, or the same move
    // would be seen at the next event.
    if (InTopTen(m_myselfOldRank) || InTopTen(rank)) AskRanking();
    m_myselfOldRank = rank;
  }
  m_tfRedPoint->SetActive(data.CheckHaveUnitCanUnLock());
  m_tfBattleRedPoint->SetActive(data.CheckToDayNeedClickBattleBtn());
}

void WuGuanMainUI::ShowHangTime() {
  m_textHangTime->SetText(TimeUtil::GetFormatTime(m_drawHangTime, FormatTimeType::DayToHourMinSecType, ":"));
  // The cast keeps the division from truncating to 0: 7200 of 28800 fills 0.25 of the bar. A
  // maximum of 0 leaves it empty.
  m_imgHangFill->SetFillAmount(m_drawHangTimeMax > 0 ? static_cast<float>(m_drawHangTime) / m_drawHangTimeMax : 0.f);
  // The same threshold as in OnClickHangUpBtn, so the tip is visible exactly when a draw would be
  // requested.
  m_goIconTipNode->SetActive(m_drawHangTime >= m_drawHangTimeMin);
}

// Builds the role's own record from live data, so the button for its own hall works even when the
// role has no entry in the ranking. Without a current player the earlier record stays.
void WuGuanMainUI::RefreshSelfInfo() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  net::CSRoleBaseShowData show;
  show.RoleID = player->roleid;
  show.RoleNO = player->roleNo;
  show.RoleName = player->roleName;
  show.Level = player->Level();
  show.FightVal = player->FightVal;
  show.BodyType = static_cast<uint8_t>(player->BodyType);
  show.ClothID = static_cast<int32_t>(player->FashionData().GetWearingClothFashion());
  show.WeaponID = static_cast<int32_t>(WornWeapon(*player));
  show.HorseID = 0;
  show.WingID = static_cast<int32_t>(player->WingFashionID());
  show.WorldID = static_cast<uint16_t>(player->WorldID);
  // The robot flag is passed as false outright: a role without a weapon has WeaponID 0 and would
  // count as a robot under the podium's rule.
  m_selfInfoData.emplace().RefreshData(&show, WuGuanDataMgr::GetRankVal(Data().GetWuGuanRank()), false, false);
}

// A season ends at the weekly reset: on weekday w at o seconds past midnight, server-local.
WuGuanMainUI::Season WuGuanMainUI::SeasonAt(double localSeconds, int32_t resetWeekDay, int32_t resetOffset) {
  const auto now = static_cast<int64_t>(std::floor(localSeconds));
  // Rounds down for times before the epoch as well, where plain division would round towards zero:
  // -1 gives day -1, not day 0.
  const int64_t dayIndex = now >= 0 ? now / kDaySeconds : (now - kDaySeconds + 1) / kDaySeconds;
  const int64_t weekDay = ((dayIndex + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday
  // Midnight of the reset weekday within the current week, which runs from Sunday as 0 to Saturday
  // as 6. It may lie before or after now; the branch below sorts that out.
  const int64_t thisReset = (dayIndex + (resetWeekDay - weekDay)) * kDaySeconds;
  const int64_t nextReset = thisReset + 7 * kDaySeconds;
  Season season;
  int64_t seasonStart = 0;
  // Take a reset on Monday at 18000 seconds past midnight. On Wednesday noon the next reset is
  // 388800 + 18000 = 406800 seconds away, within a week, so the season began this Monday. On
  // Monday at 04:00 the sum is 608400, over a week, so the coming reset is today's, 18000 - 14400
  // = 3600 seconds away, and the season began a week earlier. At the very moment of the reset the
  // sum is exactly one week, so the new season already counts.
  if (nextReset - now + resetOffset <= kWeekSeconds) {
    season.countdown = static_cast<int32_t>(nextReset - now + resetOffset);
    seasonStart = thisReset;
  } else {
    season.countdown = static_cast<int32_t>(thisReset - now + resetOffset);
    seasonStart = thisReset - 7 * kDaySeconds;
  }
  const DateTime first{static_cast<double>(seasonStart)};
  // Year, month and day packed into decimal digits compare as plain integers in calendar order,
  // which RefreshTimeData relies on. The reset's offset within the day plays no part in it.
  season.startDate = first.Year() * 10000 + first.Month() * 100 + first.Day();
  return season;
}

void WuGuanMainUI::RefreshTimeData() {
  ParamConfigMgr& params = ParamConfigMgr::Instance();
  const Season season = SeasonAt(TimeUtil::GetSvrDateTime(true).seconds,
                                 params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::WeekResetWDay)),
                                 params.GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::WeekResetTimeOffset)));
  m_distanceEndTime = season.countdown;
  m_textCountDown->SetText(G::R(TextDefine::LabelId21180183,
                                TimeUtil::GetFormatTime(m_distanceEndTime, FormatTimeType::DayHourMinSecType, ":")));
  // This method runs again at the end of each countdown, so the timer is created only if it does
  // not exist yet.
  if (!m_countDownTimer)
    GameTimerMgr::Instance().CreateLoopTimer(m_countDownTimer, "WuGuanMainUiTime", 1, Cb(&WuGuanMainUI::TimeLoop));
  if (CurPlayerData() == nullptr) return;
  auto& save = ClientSaveData::Instance().GetSaveData<WuGuanSaveData>();
  // The save holds the start date of the last season for which the top three were asked. A later
  // start date means a new season, so the request goes out once for each season and not at every
  // opening.
  if (save.LastWuGuanLastTopThreeData < season.startDate) {
    // The date is saved before the request is sent, so opening the window again while waiting does
    // not send another.
    save.LastWuGuanLastTopThreeData = season.startDate;
    save.Save();
    WuGuanNetMgr::Instance().WuGuanLastTopThreeReq(0);
  }
}

void WuGuanMainUI::TimeLoop() {
  if (m_distanceEndTime > 0) {
    --m_distanceEndTime;
    // At 0 the next season begins, and RefreshTimeData sets a new countdown before the text below
    // is written, so the text shows the new value and not 0.
    if (m_distanceEndTime == 0) RefreshTimeData();
    m_textCountDown->SetText(G::R(TextDefine::LabelId21180183,
                                  TimeUtil::GetFormatTime(m_distanceEndTime, FormatTimeType::DayHourMinSecType, ":")));
  }
  // The idle clock runs on locally and stops at the maximum; the next UpdateWuGuanData sets it
  // from the server's time again.
  if (m_drawHangTime < m_drawHangTimeMax) {
    ++m_drawHangTime;
    ShowHangTime();
  }
}

void WuGuanMainUI::OnRankChanged(net::CSRankIDCommonList type) { RefreshTopPlayerData(static_cast<int32_t>(type)); }

void WuGuanMainUI::RefreshTopPlayerData(int32_t type) {
  // The event is raised with the board's type, and changes of other boards must not touch the
  // podium.
  if (type != kLadderBoard) return;
  PlayerRankDataMgr::RankListPtr list = PlayerRankDataMgr::Instance().GetCurTypeRankList(kLadderBoard);
  if (!list || list->empty()) return;
  // With fewer entries than places, the places left over are not touched. The rank shown is the
  // entry's position in the list plus one, so the list has to be in rank order.
  const size_t count = std::min(m_playerList.size(), list->size());
  for (size_t i = 0; i < count; ++i) m_playerList[i]->RefreshData(static_cast<int32_t>(i + 1), (*list)[i].BaseData);
}

void WuGuanMainUI::ShowWuGuanLastTopThree() {
  // The event can come with no last season's top to show; then no window opens.
  if (Data().GetWuGuanLastSeasonTop() == nullptr) return;
  if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanTopShowUI();
}

void WuGuanMainUI::OnClickHangUpBtn() {
  if (m_drawHangTime >= m_drawHangTimeMin) {
    // The clock is not reset here: it goes back when UpdateWuGuanData reads a newer time of the
    // last draw.
    WuGuanNetMgr::Instance().WuGuanDrawHangBootyReq(0);
  } else {
    UIManager::ShowTipMsg(TextDefine::LabelId21180174);
  }
}

void WuGuanMainUI::OnClickChallengeBtn() {
  WuGuanDataMgr& data = Data();
  // The first click that counts stores the server time and clears the red point at once, whether
  // or not a challenge is still open today. The UpdateWuGuanRedPoint call passes the change on
  // beyond this window.
  if (data.CheckToDayNeedClickBattleBtn()) {
    auto& save = ClientSaveData::Instance().GetSaveData<WuGuanSaveData>();
    save.LastClickTime = TimeUtil::GetServerSeconds();
    save.Save();
    m_tfBattleRedPoint->SetActive(false);
    if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->UpdateWuGuanRedPoint();
  }
  auto* ui = GameEvent::Get<IWuGuanUI>();
  if (ui == nullptr) return;
  // Remaining challenges come first, then the chance to buy more; the tip appears when neither is
  // left.
  if (data.GetTodayCanChallengeCnt() != 0) {
    ui->ShowWuGuanChallengeUI();
  } else if (data.TodayCanBuyChallengeCnt() >= 1) {
    ui->ShowWuGuanBuyNumUI();
  } else {
    UIManager::ShowTipMsg(TextDefine::LabelId21180175);
  }
}

void WuGuanMainUI::OnClickMyselfBtn() {
  // Until RefreshSelfInfo has found a current player there is no record to hand over, and the
  // click does nothing.
  if (!m_selfInfoData) return;
  if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanLineupUI(*m_selfInfoData);
}

}  // namespace LumoGame
